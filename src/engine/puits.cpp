// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/puits.h"

namespace engine {

bool CodeDefini(int code) {
    if (code == CaseVide || code == CaseMur) return true;
    if (EstObstacle(code) || EstExplosion(code)) return true;
    if (code < 0) {
        const int c = Dizaine(code), f = Unite(code);
        return -code >= 111 && -code <= 159 && c >= 1 && c <= 5 && f >= 1 && f <= 9;
    }
    if (code > 100 && code < 200)
        return Dizaine(code) >= 1 && Dizaine(code) <= 5 && Unite(code) >= 1 && Unite(code) <= 5;
    if (code > 200 && code < 250)
        return Dizaine(code) >= 1 && Dizaine(code) <= 4 && Unite(code) >= 1;
    return false;
}

}  // namespace engine
