// SPDX-License-Identifier: GPL-3.0-or-later
// Costs of the rules: one game tick, one marking pass on a crowded board, one whole settle.

#include <benchmark/benchmark.h>

#include "support/banc.h"

namespace {

void BM_TickDeJeu(benchmark::State& state) {
    banc::Banc b;
    b.AvecOptions();
    b.Vider();
    b.e.Case(1, 19) = -111;
    b.tmr.TmrChrono.stop();
    b.opts->InitOptions(1000000);
    b.e.PieceCouranteY = 1;
    for (auto _ : state) {
        b.moteur->TmrJeuTimer();
        if (b.e.PieceCouranteY >= 15) {
            // Take the pair back up before it lands.
            b.e.Case(4, b.e.PieceCouranteY) = engine::CaseVide;
            b.e.Case(5, b.e.PieceCouranteY) = engine::CaseVide;
            b.e.PieceCouranteY = 1;
        }
    }
}
BENCHMARK(BM_TickDeJeu);

void BM_MarquagePleineGrille(benchmark::State& state) {
    banc::Banc b;
    b.Encombrer(11);
    const auto grille = b.e.Grille;
    for (auto _ : state) {
        b.e.Grille = grille;
        b.e.Score = 0;
        b.moteur->MarquagePuisSuppression(true);
        benchmark::DoNotOptimize(b.e.Score);
    }
}
BENCHMARK(BM_MarquagePleineGrille);

void BM_TassementComplet(benchmark::State& state) {
    banc::Banc b;
    b.Encombrer(11);
    b.tmr.TmrChrono.stop();
    b.e.Pause = 1;
    const auto grille = b.e.Grille;
    int passes = 0;
    for (auto _ : state) {
        b.e.Grille = grille;
        b.moteur->MarquagePuisSuppression(true);
        b.Tasser();
        passes = b.e.CptEnchainement;
    }
    state.counters["passes"] = passes;
}
BENCHMARK(BM_TassementComplet);

}  // namespace
