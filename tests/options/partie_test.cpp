// SPDX-License-Identifier: GPL-3.0-or-later
// A whole game on the virtual clock with a player pressing keys at random and
// the cheat caption forcing each option in turn: every option starts and ends,
// and the cycle and the engine's timers stay sound between any two events.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "options/options.h"
#include "support/banc.h"

namespace {

using engine::Sens;

// The random player's moves: as many turns as moves either way, and drops.
constexpr Sens kCoups[] = {Sens::Gauche, Sens::Gauche, Sens::Droite, Sens::Droite,
                           Sens::Haut,   Sens::Haut,   Sens::Bas};

TEST(Partie, EveryForcedOptionStartsAndEndsWhileTheCycleStaysCoherent) {
    banc::Banc b(11);
    b.AvecOptions();
    b.moteur->InitJeu(1, 0);

    // The player: resumes whatever pause comes up, starts a new game after a
    // lost one, and otherwise moves the falling pair at random.
    std::mt19937 joueur(5);
    platform::Timer clavier(b.scheduler, "clavier", 230, true, [&] {
        engine::EtatJeu& e = b.e;
        if (e.Perdu) {
            b.moteur->InitJeu(1, 0);
            return;
        }
        if (e.Pause) {
            e.Pause = 0;
            e.NiveauCommence = 1;
            if (!b.tmr.TmrEffacement.enabled() && !b.tmr.TmrDescente.enabled())
                b.tmr.TmrJeu.start();
            return;
        }
        if (!b.tmr.TmrJeu.enabled() || e.PieceCouranteY < 1) return;
        b.moteur->Mouvement(kCoups[joueur() % 7]);
    });

    int fins = 0;
    b.triche = "1";
    const platform::Ms limite = b.loop.now() + 4 * 3600 * 1000;
    b.loop.run(limite, [&] {
        const engine::EtatJeu& e = b.e;
        // Whole whenever no option's end is waiting half-way.
        EXPECT_TRUE(b.tmr.TmrAttente.enabled() || options::CycleCoherent(e))
            << "after option " << b.triche;
        const int moteurs =
            b.tmr.TmrJeu.enabled() + b.tmr.TmrEffacement.enabled() + b.tmr.TmrDescente.enabled();
        EXPECT_LE(moteurs, 1);
        if (b.ops.fins > fins) {
            fins = b.ops.fins;
            b.triche = std::to_string(std::stoi(b.triche) % 15 + 1);
        }
        return fins >= 15 || ::testing::Test::HasFailure();
    });
    EXPECT_EQ(fins, 15);
    // An option cut short by a new level or a lost game comes round again.
    std::vector<int> debutees = b.ops.optionsDebutees;
    debutees.erase(std::unique(debutees.begin(), debutees.end()), debutees.end());
    std::vector<int> attendues;
    for (int k = 1; k <= 15; ++k) attendues.push_back(k);
    EXPECT_EQ(debutees, attendues);
}

}  // namespace
