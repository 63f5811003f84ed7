// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's side of its recording: every input that enters the game is
// noted here as it arrives, and here the recording of a game is ended, with
// the game's result and the name its player confirmed.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/etat.h"
#include "engine/minuteries.h"
#include "replay/enregistrement.h"

namespace shell {

class Porte {
public:
    Porte(const engine::EtatJeu& etat, const engine::Minuteries& tmr) : etat_(etat), tmr_(tmr) {}

    // Where the inputs are noted; none: nowhere.
    void setEnregistreur(replay::Enregistreur* e) { enregistreur_ = e; }
    replay::Enregistreur* enregistreur() { return enregistreur_; }
    // Told each time the game ends its recording for now (a replay meets its end there).
    void setSurTerminer(std::function<void()> f) { surTerminer_ = std::move(f); }

    void Noter(replay::Entree e) {
        if (enregistreur_) enregistreur_->Noter(std::move(e));
    }
    void Noter(replay::Entree::Sorte sorte, int a, std::string texte = {}, std::string valeur = {});

    // The timer events since the game was built: with the tick, they place
    // a point of the game exactly.
    std::uint64_t Evenements() const;
    // The game's result as its recording's end line keeps it: the counters,
    // the name given in the record panel, whether it is over.
    replay::Resultat Resultat() const;
    // The recording of this game ends here for now: written as it stands.
    // `finie`: the game is over now (lost, or left for a new one); once over
    // it stays so in its file.
    void Terminer(bool finie);
    // The record panel confirmed the player's name ("" for none).
    void Nommer(std::string nom, bool finie) {
        nom_ = std::move(nom);
        Terminer(finie);
    }
    // The next game of the run begins: a recording of its own.
    void NouvellePartie();

private:
    const engine::EtatJeu& etat_;
    const engine::Minuteries& tmr_;
    replay::Enregistreur* enregistreur_ = nullptr;
    std::function<void()> surTerminer_;
    // This game's player, as confirmed in the record panel ("" when none was).
    std::string nom_;
    // This game is over (lost, or left for a new one): it stays so until the next.
    bool finie_ = false;
};

}  // namespace shell
