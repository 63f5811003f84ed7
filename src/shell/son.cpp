// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/son.h"

#include <algorithm>
#include <cstdlib>

namespace shell {
namespace {

// Filters sound requests by the sound switch and by the last accepted sound and its time. A
// dropped request changes neither, so it does not prolong the guard.
bool ExplosionDansLePuits(const engine::EtatJeu& e) {
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 19; ++y)
            if (engine::EstExplosion(e.Case(x, y))) return true;
    return false;
}

}  // namespace

std::optional<engine::Son> JoueurSons::Accepter(engine::Son son, std::uint32_t maintenant,
                                                const engine::EtatJeu& e) {
    if (e.Son != 1) return std::nullopt;
    const std::int64_t d = std::llabs(static_cast<std::int64_t>(maintenant) -
                                      static_cast<std::int64_t>(DernierSonInstant));
    if (d < 15 && son > DernierSon) return std::nullopt;
    // Swapped after the guard: the request is judged by the removal's code, but the explosion's
    // code is kept for comparison with the next request.
    if (son == engine::Son::Suppression && ExplosionDansLePuits(e)) son = engine::Son::Explosion;
    DernierSon = son;
    DernierSonInstant = maintenant;
    return son;
}

bool SonConnu(engine::Son son) {
    return std::any_of(engine::Sons.begin(), engine::Sons.end(),
                       [son](const engine::SonFichier& s) { return s.son == son; });
}

}  // namespace shell
