// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The saved game: written when the program closes, restored at start-up as a
// step of its own and then shown, or refused by the settings-store error path.

#include "store/stockage.h"

namespace shell {

class Jeu;

class Sauvegarde {
public:
    explicit Sauvegarde(Jeu& jeu) : jeu_(jeu) {}

    // Where the game is stored; none: nowhere.
    void setStockage(store::Stockage* s) { stockage_ = s ? s : &stockageNeutre_; }
    // The game as it stands, stored.
    void Ecrire();
    // The stored game into the state, drawn; false when none is stored.
    bool Restaurer();

private:
    // The settings-store error path: the message in the current language, the
    // saved game erased, nothing written at exit, the program stopped.
    void ErreurBdr();

    Jeu& jeu_;
    store::Stockage stockageNeutre_;
    store::Stockage* stockage_ = &stockageNeutre_;
};

}  // namespace shell
