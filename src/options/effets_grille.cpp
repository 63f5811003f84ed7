// SPDX-License-Identifier: GPL-3.0-or-later
// What the options do to the board: the obstacle, the colour shuffle, the
// rising board, the explosions, the pebble and the gift. Every cell changes
// through AffSmilies; the engine settles the board afterwards.

#include "engine/puits.h"
#include "options/options.h"

namespace options {

using engine::CaseCaillou;
using engine::CaseExplosion;
using engine::CaseMur;
using engine::CaseObstacle;
using engine::CaseVide;
using engine::CodeDemi;
using engine::CodeSmiley;
using engine::Couleur;
using engine::LienSeul;

namespace {

// The large obstacle, row by row and left to right: one tile per cell, its
// code CaseObstacle + tuile.
struct TuileObstacle {
    int x, y, tuile;
};
constexpr TuileObstacle kObstacle[] = {
    {4, 5, 0},  {5, 5, 1},                          //
    {3, 6, 2},  {4, 6, 3},  {5, 6, 4},  {6, 6, 5},  //
    {3, 7, 6},  {4, 7, 7},  {5, 7, 8},  {6, 7, 9},  //
    {3, 8, 10}, {4, 8, 11}, {5, 8, 12}, {6, 8, 13},
};

bool LigneOccupee(const engine::EtatJeu& e, int y) {
    for (int x = 1; x <= 8; ++x)
        if (e.Case(x, y) < CaseVide) return true;
    return false;
}

}  // namespace

// Whatever the obstacle covers is overwritten, and halves linked into it come loose.
void Options::PoserObstacle() {
    for (const TuileObstacle& t : kObstacle) {
        Ecrire(t.x, t.y, CaseObstacle + t.tuile);
        moteur_.DecollerAutour(t.x, t.y);
    }
}

void Options::EnleverObstacle() {
    for (const TuileObstacle& t : kObstacle) {
        Ecrire(t.x, t.y, CaseVide);
        moteur_.DecollerAutour(t.x, t.y);
    }
}

void Options::ContinuerAttente() {
    engine::Attente& a = p_.attentes.back();
    switch (a.sorte) {
        case engine::Attente::Sorte::Melange:
            ContinuerMelange(a);
            break;
        case engine::Attente::Sorte::Montee:
            ContinuerMontee(a);
            break;
        case engine::Attente::Sorte::Cadeau:
            ContinuerCadeau(a);
            break;
        default:
            break;
    }
}

// Fifteen passes 50 ms apart, so the colours flicker; the last pass's
// colours stay, face 1.
void Options::MelangerCouleursSmilies() {
    ContinuerMelange(moteur_.CommencerAttente(engine::Attente::Sorte::Melange));
}

void Options::ContinuerMelange(engine::Attente& a) {
    if (a.etape == 15) {
        moteur_.FinirAttente([this] { FinirOption(OptionMelange); });
        return;
    }
    ++a.etape;
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 19; ++y)
            if (e_.Case(x, y) < 0) Ecrire(x, y, CodeSmiley(hasard_(e_.NbCouleurs) + 1, 1));
    moteur_.Attendre(50);
}

// Half a second, then every column moves up one row: row 1 goes into the
// hidden entry row, and the bottom row is rebuilt empty around the bump's two
// walls; then half a second more.
void Options::MonterGrille() {
    moteur_.CommencerAttente(engine::Attente::Sorte::Montee);
    moteur_.Attendre(500);
}

void Options::ContinuerMontee(engine::Attente& a) {
    if (a.etape == 1) {
        moteur_.FinirAttente([this] { FinirOption(OptionMontee); });
        return;
    }
    a.etape = 1;
    for (int x = 1; x <= 8; ++x)
        for (int y = 0; y <= 18; ++y) Ecrire(x, y, e_.Case(x, y + 1));
    Ecrire(4, 18, CaseVide);  // they have just received the bump's walls
    Ecrire(5, 18, CaseVide);
    for (int x = 1; x <= 8; ++x) Ecrire(x, 19, engine::EstCadre(x, 19) ? CaseMur : CaseVide);
    moteur_.Attendre(500);
}

// An explosion frame that flickers like a bomb's, and unlinks the neighbours.
void Options::Exploser(int x, int y) {
    Ecrire(x, y, CaseExplosion + hasard_(3));
    moteur_.DecollerAutour(x, y);
}

// Every occupied cell, obstacles included, explodes; with the smilies gone the
// level ends once the erase and the fall are over.
void Options::ExploserTout() {
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 19; ++y) {
            const int code = e_.Case(x, y);
            if (code != CaseVide && code != CaseMur) Ecrire(x, y, CaseExplosion + hasard_(3));
        }
}

// A pebble on a random cell, never under the entry, on the bump or on the
// falling pair's second half; whatever the cell held is overwritten.
void Options::PoserCaillou() {
    auto refusee = [this](int x, int y) {
        if ((x == 4 || x == 5) && (y <= 3 || y == 19)) return true;
        if (e_.PieceCouranteType == 1) return x == e_.PieceCouranteX && y == e_.PieceCouranteY + 1;
        return x == e_.PieceCouranteX + 1 && y == e_.PieceCouranteY;
    };
    int x = 0;
    int y = 0;
    do {
        x = hasard_(8) + 1;
        y = hasard_(19) + 1;
    } while (refusee(x, y));
    Ecrire(x, y, CaseCaillou + hasard_(5));
    moteur_.DecollerAutour(x, y);
}

// One random row that holds something explodes whole, its empty cells too.
// With nothing in rows 1..19 there is no row to cut, and the draw would never
// end: the cut is skipped.
void Options::CouperLigne() {
    bool uneOccupee = false;
    for (int y = 1; y <= 19 && !uneOccupee; ++y) uneOccupee = LigneOccupee(e_, y);
    if (!uneOccupee) return;
    int y = 0;
    do {
        y = hasard_(19) + 1;
    } while (!LigneOccupee(e_, y));
    for (int x = 1; x <= 8; ++x)
        if (e_.Case(x, y) != CaseMur) Exploser(x, y);
}

// A lone half of a random colour into every column whose top cell is free,
// 40 ms apart, then 150 ms more. The step counts the columns looked at.
void Options::DonnerCadeau() {
    ContinuerCadeau(moteur_.CommencerAttente(engine::Attente::Sorte::Cadeau));
}

void Options::ContinuerCadeau(engine::Attente& a) {
    if (a.etape > 8) {
        moteur_.FinirAttente([this] { FinirOption(OptionCadeau); });
        return;
    }
    while (a.etape < 8) {
        const int x = ++a.etape;
        if (e_.Case(x, 1) != CaseVide) continue;
        Ecrire(x, 1, CodeDemi(hasard_(e_.NbCouleurs) + 1, LienSeul));
        moteur_.Attendre(40);
        return;
    }
    a.etape = 9;
    moteur_.Attendre(150);
}

// The colour of the first occupied cell, in scan order, explodes everywhere.
void Options::ExploserCouleur() {
    int couleur = -1;
    for (int x = 1; x <= 8 && couleur < 0; ++x)
        for (int y = 1; y <= 19 && couleur < 0; ++y)
            if (e_.Case(x, y) < CaseVide) couleur = Couleur(e_.Case(x, y));
    if (couleur < 0) return;
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 19; ++y)
            if (e_.Case(x, y) < CaseVide && Couleur(e_.Case(x, y)) == couleur) Exploser(x, y);
}

}  // namespace options
