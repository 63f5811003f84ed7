// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The option cycle (idle wait, draw, announcement, running time, end
// announcement) and the start and end effects of the fifteen options.

#include <string>

#include "engine/etat.h"
#include "engine/minuteries.h"
#include "engine/moteur.h"
#include "engine/operations.h"
#include "platform/core/random.h"

namespace options {

// The fifteen options by number, named in the engine, which some of them change.
using engine::Option;
using enum engine::Option;

// Whether the option fields can drive the cycle: every field in range, the
// phases exclusive and the draw table matching its count. A game in play always
// passes; a restored game may not, and the cycle then starts afresh.
bool CycleCoherent(const engine::EtatJeu& e);

// Sets the rule values an option changes from its start to its end
// (LgAlignement, NbCouleurs) to what the option in progress asks for, for a
// game just restored from the store. An option only announced has not changed
// the rules yet.
void ReappliquerReglesOption(engine::EtatJeu& e);

class Options {
public:
    // legendeTriche: the caption of the cheat button, "0" or the favoured option.
    Options(engine::EtatJeu& etat, engine::Operations& ops, engine::Moteur& moteur,
            engine::Minuteries& tmr, platform::Random& hasard, const std::string& legendeTriche)
        : e_(etat),
          ops_(ops),
          moteur_(moteur),
          tmr_(tmr),
          hasard_(hasard),
          triche_(legendeTriche) {}

    void InitOptions(int veille);
    void IncrementerOption();
    void DebuterOption();
    void TerminerOption();

private:
    // Cycle.
    void Tirage();
    int OptionsEnJeu() const;
    int OptionFavorisee() const;
    bool RelancerCycleSiIncoherent();
    int DureeTraitement(int option);

    // Rule changes and the next pair.
    void DebuterQuatriemeCouleur();
    void TerminerQuatriemeCouleur();
    void PieceSuivanteBombe();
    void PieceSuivanteSmilies();

    // Board effects.
    void PoserObstacle();
    void EnleverObstacle();
    void MelangerCouleursSmilies();
    void MonterGrille();
    void ExploserTout();
    void PoserCaillou();
    void CouperLigne();
    void DonnerCadeau();
    void ExploserCouleur();
    void Exploser(int x, int y);
    void Ecrire(int x, int y, int code) { ops_.AffSmilies(x, y, code, true); }

    engine::EtatJeu& e_;
    engine::Operations& ops_;
    engine::Moteur& moteur_;
    engine::Minuteries& tmr_;
    platform::Random& hasard_;
    const std::string& triche_;
};

}  // namespace options
