// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/puits.h"

namespace engine {

// Decides whether an integer is a code a cell may hold, by trying the families in turn: the empty
// cell and the wall, obstacles and explosions, negative codes, the 100s with a colour and a link,
// then 201 to 249 with a colour and a step. Whatever fits no family is refused.
bool CodeDefini(int code) {
    if (code == CaseVide || code == CaseMur) return true;
    if (EstObstacle(code) || EstExplosion(code)) return true;
    if (code < 0) {
        const int c = Couleur(code), f = Face(code);
        // The range is checked besides the digits: -5 and -160 are refused whatever colour and
        // face they would give.
        return -code >= 111 && -code <= 159 && c >= 1 && c <= 5 && f >= 1 && f <= 9;
    }
    if (code > 100 && code < 200)
        return Couleur(code) >= 1 && Couleur(code) <= 5 && Lien(code) >= LienSeul &&
               Lien(code) <= LienHaut;
    // Both bounds are strict and the colour stops at 4 here, against 5 in the two families above;
    // a step of 0 is refused.
    if (code > 200 && code < 250)
        return Couleur(code) >= 1 && Couleur(code) <= 4 && Etape(code) >= 1;
    return false;
}

}  // namespace engine
