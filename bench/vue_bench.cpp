// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the window face: a full repaint stays under 1 ms; a cell and a
// counter, the two drawings a game makes most often, for scale.

#include <benchmark/benchmark.h>

#include "view/face_banc.h"
#include "view/images_menu.h"

namespace {

// A crowded well with smilies, halves and obstacles, an option running, a
// few options crossed out and a long play time.
void Garnir(FaceBanc& b) {
    engine::EtatJeu& e = b.e();
    const int codes[] = {-111, -125, -139, 112, 124, 133, 145, 121, 981, 990};
    for (int x = 1; x <= 8; ++x)
        for (int y = 4; y <= 19; ++y)
            if (e.Case(x, y) != engine::CaseMur) e.Case(x, y) = codes[(x * 7 + y * 3) % 10];
    for (int k = 1; k <= 15; ++k) e.TabOptions[static_cast<std::size_t>(k)] = k % 4 != 0;
    e.OptionTraitementDuree = 7;
    e.OptionTraitementDureeMax = 20;
    e.Niveau = 3 * 12;
    e.Score = 5 * 48210;
    e.NbSmilies = 23;
    e.Chrono = 3725;
}

void BM_FormPaint(benchmark::State& state) {
    FaceBanc b;
    Garnir(b);
    for (auto _ : state) {
        b.vue.FormPaint();
        benchmark::DoNotOptimize(b.face().constBits());
    }
}
BENCHMARK(BM_FormPaint)->Unit(benchmark::kMicrosecond);

void BM_FormPaintMenuOuvert(benchmark::State& state) {
    FaceBanc b;
    Garnir(b);
    b.e().MenuAffiche = 1;
    for (auto _ : state) {
        b.vue.FormPaint();
        benchmark::DoNotOptimize(b.face().constBits());
    }
}
BENCHMARK(BM_FormPaintMenuOuvert)->Unit(benchmark::kMicrosecond);

void BM_AffSmilies(benchmark::State& state) {
    FaceBanc b;
    int f = 0;
    for (auto _ : state) {
        b.jeu.affichage().AffSmilies(4, 10, -121 - f, true);
        f = (f + 1) % 9;
    }
}
BENCHMARK(BM_AffSmilies)->Unit(benchmark::kMicrosecond);

void BM_AffCptScore(benchmark::State& state) {
    FaceBanc b;
    for (auto _ : state) {
        b.e().Score += 5;
        b.jeu.affichage().AffCptScore();
    }
}
BENCHMARK(BM_AffCptScore)->Unit(benchmark::kMicrosecond);

// One frame of the menu unrolling (the tallest) and one of it rolling up
// (the first, reaching below the well), over a crowded well.
void BM_ImageOuvertureMenu(benchmark::State& state) {
    FaceBanc b;
    Garnir(b);
    for (auto _ : state) b.vue.AffImageOuvertureMenu(376);
}
BENCHMARK(BM_ImageOuvertureMenu)->Unit(benchmark::kMicrosecond);

void BM_ImageFermetureMenu(benchmark::State& state) {
    FaceBanc b;
    Garnir(b);
    for (auto _ : state) b.vue.AffImageFermetureMenu(19);
}
BENCHMARK(BM_ImageFermetureMenu)->Unit(benchmark::kMicrosecond);

// A hover: the lit line drawn over the menu, then the plain one back.
void BM_SurvolLigneMenu(benchmark::State& state) {
    FaceBanc b;
    b.e().MenuAffiche = 1;
    for (auto _ : state) {
        b.vue.AffZoneMenu(11, true);
        b.vue.AffZoneMenu(11, false);
    }
}
BENCHMARK(BM_SurvolLigneMenu)->Unit(benchmark::kMicrosecond);

void BM_ConstruireImagesMenu(benchmark::State& state) {
    FaceBanc b;
    for (auto _ : state) b.jeu.affichage().ConstruireImagesMenu();
}
BENCHMARK(BM_ConstruireImagesMenu)->Unit(benchmark::kMicrosecond);

// Drawing the menu's pictures themselves: background, texts, lines.
void BM_DessinerImagesMenu(benchmark::State& state) {
    FaceBanc b(view::ModeAtlas::Entier);  // the background held, as the view reads it back first
    for (auto _ : state) view::ConstruireImagesMenu(b.atlas, b.e(), b.jeu.langue());
}
BENCHMARK(BM_DessinerImagesMenu)->Unit(benchmark::kMicrosecond);

// The whole window at a fixed factor (the argument) over a crowded well: the
// face as squares of pixels and the level banner drawn at that size, as a
// full repaint composes it.
void BM_RepeindreFacteur(benchmark::State& state) {
    FaceBanc b;
    Garnir(b);
    b.jeu.affichage().AfficherBanniereNiveau(7);
    const int k = static_cast<int>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(b.vue.Composer(b.face().rect(), k).constBits());
}
BENCHMARK(BM_RepeindreFacteur)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

// The banner alone at each factor: its text laid out and drawn at that size.
void BM_BanniereFacteur(benchmark::State& state) {
    FaceBanc b;
    b.jeu.affichage().AfficherBanniereNiveau(7);
    const int k = static_cast<int>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(b.vue.Composer(view::LblMessage, k).constBits());
}
BENCHMARK(BM_BanniereFacteur)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

}  // namespace
