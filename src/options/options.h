// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The option cycle (idle wait, draw, announcement, running time, end
// announcement) and the start and end effects of the fifteen options.

#include <string>

#include "engine/deroulement.h"
#include "engine/etat.h"
#include "engine/moteur.h"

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
    Options(engine::Partie& partie, engine::Moteur& moteur, const std::string& legendeTriche)
        : p_(partie),
          e_(partie.etat),
          moteur_(moteur),
          hasard_(partie.hasard),
          triche_(legendeTriche) {}

    void InitOptions(int veille);
    void IncrementerOption();
    void DebuterOption();
    void TerminerOption();
    // The wait of an effect is over: the effect goes on.
    void ContinuerAttente();

private:
    // Cycle.
    void Tirage();
    int OptionsEnJeu() const;
    int OptionFavorisee() const;
    bool RelancerCycleSiIncoherent();
    int DureeTraitement(int option);
    // What an option's end does after its effect on the board: the engine
    // settles the board, and a new idle wait begins.
    void FinirOption(int option);

    // Rule changes and the next pair.
    void DebuterQuatriemeCouleur();
    void TerminerQuatriemeCouleur();
    void PieceSuivanteBombe();
    void PieceSuivanteSmilies();

    // Board effects.
    void PoserObstacle();
    void EnleverObstacle();
    // The effects that wait: each begins, then goes on after each wait.
    void MelangerCouleursSmilies();
    void ContinuerMelange(engine::Attente& a);
    void MonterGrille();
    void ContinuerMontee(engine::Attente& a);
    void ExploserTout();
    void PoserCaillou();
    void CouperLigne();
    void DonnerCadeau();
    void ContinuerCadeau(engine::Attente& a);
    void Afficher(engine::Evenement::Quoi q, int a = 0) { p_.Noter(q, a); }
    void ExploserCouleur();
    void Exploser(int x, int y);
    void Ecrire(int x, int y, int code) { p_.Ecrire(x, y, code); }

    engine::Partie& p_;
    engine::EtatJeu& e_;
    engine::Moteur& moteur_;
    platform::Random& hasard_;
    const std::string& triche_;
};

}  // namespace options
