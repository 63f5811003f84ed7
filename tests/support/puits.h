#pragma once
// The well as a fresh level builds it: the frame of walls (both sides, the
// floor and the two-cell bump under the entry) around an empty well.

#include "engine/etat.h"

namespace banc {

// Whether (x, y) is a wall of the frame.
inline bool Cadre(int x, int y) {
    return x == 0 || x == 9 || y == 20 || (y == 19 && (x == 4 || x == 5));
}

// The frame standing and every cell inside it empty.
inline void ViderPuits(engine::EtatJeu& e) {
    for (int x = 0; x < engine::NbColonnes; ++x)
        for (int y = 0; y < engine::NbLignes; ++y)
            e.Case(x, y) = Cadre(x, y) ? engine::CaseMur : engine::CaseVide;
}

}  // namespace banc
