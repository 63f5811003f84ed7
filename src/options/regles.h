// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One game's rules bound to it: the engine and the options, with the option
// cycle between them. A copy of a game (a Partie) gets rules of its own, and
// can be played in the head with the waits taken at once.

#include <string>

#include "engine/deroulement.h"
#include "engine/moteur.h"
#include "options/options.h"

namespace options {

class Regles final : public engine::CycleOptions {
public:
    explicit Regles(engine::Partie& partie)
        : moteur_(partie, *this), options_(partie, moteur_, triche_) {}
    Regles(const Regles&) = delete;
    Regles& operator=(const Regles&) = delete;

    engine::Moteur& moteur() { return moteur_; }
    Options& options() { return options_; }
    engine::Partie& partie() { return moteur_.partie(); }

    void InitOptions(int veille) override { options_.InitOptions(veille); }
    void IncrementerOption() override { options_.IncrementerOption(); }
    void DebuterOption() override { options_.DebuterOption(); }
    void TerminerOption() override { options_.TerminerOption(); }
    void ContinuerAttente() override { options_.ContinuerAttente(); }

    // Fires the rules' timer due first (the game tick, the erase, the fall,
    // the end of a wait, in that order at the same time) if it is due by
    // `fin`, with the game's time moved to it. False when none is.
    bool FaireProchain(platform::Ms fin);
    // Plays on until the board is at rest: no erase, no fall, no wait left.
    // Bounded: a board never needs `limite` events to settle.
    void Tasser(int limite = 100000);
    // One pair played in the head: `quarts` quarter turns, moved to column
    // `colonne`, dropped to its landing, and the whole settle after it. False
    // when the game was not in play or the pair could not get there (it is
    // played all the same, from where it got).
    bool JouerPiece(int colonne, int quarts);

    // The caption of the debug cheat button: "0", or the option the draw
    // favours.
    const std::string& triche() const { return triche_; }
    void setTriche(std::string legende) { triche_ = std::move(legende); }

private:
    std::string triche_ = "0";
    engine::Moteur moteur_;
    Options options_;
};

}  // namespace options
