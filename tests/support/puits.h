// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The well as a fresh level builds it: the frame of walls (both sides, the
// floor and the two-cell bump under the entry) around an empty well.

#include "engine/puits.h"

namespace banc {

// The frame standing and every cell inside it empty.
inline void ViderPuits(engine::EtatJeu& e) {
    for (int x = 0; x < engine::NbColonnes; ++x)
        for (int y = 0; y < engine::NbLignes; ++y)
            e.Case(x, y) = engine::EstCadre(x, y) ? engine::CaseMur : engine::CaseVide;
}

}  // namespace banc
