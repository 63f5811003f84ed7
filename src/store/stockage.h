#pragma once
// The saved game in the settings store: written when the program closes,
// read back by the first level set-up.

#include <string>

#include "shell/vue.h"

namespace shell {
class Jeu;
}

namespace store {

class StockageBdr : public shell::Stockage {
public:
    explicit StockageBdr(shell::Jeu& jeu) : jeu_(jeu) {}

    // Restores the game stored under NomSauvegarde. False when none is stored,
    // and also when the stored game is damaged: the error path has then run
    // and the program is stopping.
    bool RestaurerSauvegarde() override;
    void EcrireSauvegarde() override;

private:
    shell::Jeu& jeu_;
};

// What the player is told at start when the store cannot be written, in
// language 1..7, naming the folder (given in UTF-8).
std::string TextePasDeSauvegarde(int langue, const std::string& dossierUtf8);

// The settings-store error path: the message in the current language, the
// saved game erased, nothing written at exit, the program stopped.
void ErreurBdr(shell::Jeu& jeu);

}  // namespace store
