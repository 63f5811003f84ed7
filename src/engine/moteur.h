// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of play: level set-up, the falling pair, marking and removal of
// lines, the fall of loose halves, level end, game over and the clock. Each
// operation carries the name the game gives it.

#include "engine/etat.h"
#include "engine/minuteries.h"
#include "engine/operations.h"
#include "platform/core/random.h"

namespace engine {

// The moves a player asks of the falling pair; the game tick asks for Bas.
enum class Sens : char { Gauche = 'G', Droite = 'D', Bas = 'B', Haut = 'H' };

class Moteur {
public:
    Moteur(EtatJeu& etat, Operations& ops, Minuteries& tmr, platform::Random& hasard)
        : e_(etat), ops_(ops), tmr_(tmr), hasard_(hasard) {}

    // New game and level set-up.
    void InitJeu(bool restaurer, int niveau, int points);
    void InitNiveau(bool restaurer);

    // The falling pair.
    void InitNouvellePieceCourante();
    void TmrJeuTimer();
    void Mouvement(Sens sens);

    // Marking and removal.
    void MarquagePuisSuppression(bool premier);
    void Suppression(bool premier);
    void TmrEffacementTimer();
    void DecollerAutour(int x, int y);

    // Fall, level end and the end of a settle.
    void Descente(bool premier);
    void TmrDescenteTimer();
    void FinDeTassement();
    // Game-over test of the end of a settle; true when the game has just been lost.
    bool TestPartiePerdue();

    // The one-second clock.
    void TmrChronoTimer();

    EtatJeu& etat() { return e_; }

private:
    void ReconstruireGrille();
    void PlacerSmilies();
    void FinInitNiveau();
    bool CommandeLibre(Sens sens) const;
    void DeplacerPiece(Sens sens);
    bool ExploserBombes();
    bool MarquerAlignements();
    bool MarquerDepuis(int x, int y, int dx, int dy, int& n);
    void AvancerEffacement(int x, int y, bool& actif);
    int DescendreCase(int x, int c);
    int CompterSmilies() const;
    void Ecrire(int x, int y, int code) { ops_.AffSmilies(x, y, code, true); }
    void ArreterMinuteriesMoteur();

    EtatJeu& e_;
    Operations& ops_;
    Minuteries& tmr_;
    platform::Random& hasard_;
};

}  // namespace engine
