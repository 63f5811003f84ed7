// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of looking ahead: a game in play copied, one pair played in the
// head to its landing, and the whole settle after it (marking, erasing,
// falls, chains), the waits taken at once. A computer player weighs hundreds
// of these for each pair.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "engine/deroulement.h"
#include "engine/puits.h"
#include "options/regles.h"

namespace {

// A level 5 game at rest with its next pair waiting, on a board where many
// placements make a run: each column holds three of one colour (a smiley
// under two lone halves), the colours going round column by column.
engine::Partie PartieEnCours() {
    engine::Partie p(2024);
    options::Regles r(p);
    r.moteur().InitJeu(5, 0);
    p.etat.NiveauCommence = 1;  // the banner gone: play
    p.tmr.TmrJeu.start(p.maintenant);
    for (int x = 1; x <= 8; ++x) {
        const int couleur = (x - 1) % 3 + 1;
        // Over the bump's walls in columns 4 and 5.
        const int bas = engine::EstCadre(x, 19) ? 18 : 19;
        for (int y = 1; y <= bas; ++y) p.etat.Case(x, y) = engine::CaseVide;
        p.etat.Case(x, bas - 2) = engine::CodeDemi(couleur, engine::LienSeul);
        p.etat.Case(x, bas - 1) = engine::CodeDemi(couleur, engine::LienSeul);
        p.etat.Case(x, bas) = engine::CodeSmiley(couleur, 1);
    }
    p.etat.NbSmilies = 8;
    p.sortie.clear();
    return p;
}

void BM_AnticipationUnePiece(benchmark::State& state) {
    const engine::Partie enCours = PartieEnCours();
    int placement = 0;
    std::int64_t coups = 0, retraits = 0;
    for (auto _ : state) {
        engine::Partie tete = enCours;
        tete.noter = false;
        options::Regles r(tete);
        // Every column and every turn in turn.
        r.JouerPiece(1 + placement % 7, (placement / 7) % 4);
        placement = (placement + 1) % 28;
        ++coups;
        retraits += tete.etat.CptEnchainement > 0 && tete.etat.Grille != enCours.etat.Grille &&
                    tete.etat.Score != enCours.etat.Score;
        benchmark::DoNotOptimize(tete.etat.Score);
    }
    state.counters["niveau"] = enCours.etat.Niveau / 3;
    // The share of placements that removed something (a settle with erases).
    state.counters["retraits"] = coups ? double(retraits) / double(coups) : 0.0;
}
BENCHMARK(BM_AnticipationUnePiece);

}  // namespace
