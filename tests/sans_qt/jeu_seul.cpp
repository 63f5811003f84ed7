// SPDX-License-Identifier: GPL-3.0-or-later
// The game library on its own: built with no toolkit header on its include
// path and linked with no toolkit library, so that a toolkit dependency
// slipping into the game fails the build. It plays a game on the virtual
// clock, closes it, and starts again on what was saved.

#include <cstdio>
#include <string>

#include "support/programme.h"

namespace {

int Echec(const char* quoi) {
    std::fprintf(stderr, "jeu_seul: %s\n", quoi);
    return 1;
}

}  // namespace

int main() {
    platform::MemorySettingsStore bdr;
    engine::EtatJeu joue;
    {
        banc::Programme p(bdr, 5);
        p.jeu->FormKeyDown(32, {});  // the level starts from its banner
        for (int i = 0; i < 40; ++i) {
            p.jeu->FormKeyDown(i % 3 == 0 ? 38 : 40, {});
            p.loop.advance(400);
        }
        if (p.jeu->etat().Chrono == 0) return Echec("the clock did not run");
        p.jeu->FormDestroy();
        joue = p.jeu->etat();
    }
    banc::Programme suite(bdr, 6);
    if (suite.fermeture) return Echec("the saved game was refused");
    const engine::EtatJeu& relu = suite.jeu->etat();
    if (relu.Grille != joue.Grille || relu.Score != joue.Score || relu.Chrono != joue.Chrono)
        return Echec("the restored game differs");
    return 0;
}
