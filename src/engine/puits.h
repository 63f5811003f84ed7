// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the well is made of, written once for the rules, the saved-game
// reader and the checks: the frame of walls, the codes a cell may hold, and
// the blocked entry that ends a game.

#include "engine/etat.h"

namespace engine {

// Whether (x, y) is a wall of the frame: both sides, the floor and the
// two-cell bump under the entry. The rules never move a wall.
constexpr bool EstCadre(int x, int y) {
    return x == 0 || x == NbColonnes - 1 || y == NbLignes - 1 || (y == 19 && (x == 4 || x == 5));
}

// Whether a cell code is one the game defines.
bool CodeDefini(int code);

// The game-over test: a cell under the entry point is taken while the pair
// waits on the entry row.
inline bool EntreeBouchee(const EtatJeu& e) {
    return (e.Case(4, 1) != CaseVide || e.Case(5, 1) != CaseVide) && e.PieceCouranteY == 0;
}

}  // namespace engine
