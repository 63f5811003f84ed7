// SPDX-License-Identifier: GPL-3.0-or-later
// Costs of the options that explode many cells at once: the whole settle that
// follows the exit door (every occupied cell) and the colour bomb (one colour),
// on a crowded board, next to the same board settled without an option.

#include <benchmark/benchmark.h>

#include "options/options.h"
#include "options/phases.h"
#include "support/banc.h"

namespace {

// range(0): the option that ends (8 exit door, 12 colour bomb), 0 for a plain settle.
void BM_TassementSousOption(benchmark::State& state) {
    const int option = static_cast<int>(state.range(0));
    banc::Banc b;
    b.AvecOptions();
    b.tmr.TmrChrono.stop();
    b.Encombrer(11);
    const auto grille = b.e.Grille;
    int explosions = 0;
    for (auto _ : state) {
        b.e.Grille = grille;
        b.e.Niveau = 3;  // the exit door wins the level: set it up from level 1 again
        b.e.Pause = 1;
        if (option) {
            banc::Lancer(b.e, option, 1, 1);
            b.opts->TerminerOption();
            explosions = 0;
            for (int x = 1; x <= 8; ++x)
                for (int y = 1; y <= 19; ++y) explosions += engine::Dizaine(b.e.Case(x, y)) == 5;
        } else {
            b.opts->InitOptions(99);
            b.moteur->MarquagePuisSuppression(true);
        }
        b.Tasser();
    }
    state.counters["explosions"] = explosions;
}
BENCHMARK(BM_TassementSousOption)->Arg(0)->Arg(8)->Arg(12)->Unit(benchmark::kMicrosecond);

}  // namespace
