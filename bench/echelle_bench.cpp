// SPDX-License-Identifier: GPL-3.0-or-later
// The face on a window the desktop scales by a fraction: what a repaint costs
// on top of sending the pixels (nothing at a whole factor, where the face's
// own rows are sent), for the whole window, a cell and a counter, and the
// window's shape, made once at start. The argument is the scale in percent;
// at 100 the same pass copies pixel for pixel, for reference.

#include <benchmark/benchmark.h>

#include "view/atlas.h"
#include "view/echelle.h"
#include "view/places.h"
#include "view/region.h"
#include "window/fenetre.h"

namespace {

struct Banc {
    explicit Banc(const benchmark::State& state)
        : echelle(QSize(view::LargeurFace, view::HauteurFace),
                  window::TailleEcran(1, static_cast<double>(state.range(0)) / 100)) {
        view::Atlas a;
        view::ChargerImages(a);
        face = view::FaceNue(a.ImgSkin).convertToFormat(QImage::Format_RGB32);
        echelle.setContour(view::ConstruireRegionFenetre(a.ImgSkin).region);
        image = QImage(echelle.Ecran(), QImage::Format_ARGB32_Premultiplied);
    }
    void Repeindre(const QRect& partie) {
        const QRect zone = echelle.VersEcran(partie);
        echelle.Dessiner(face, QPoint(0, 0), zone, image);
        benchmark::DoNotOptimize(image.constBits());
    }
    view::Echelle echelle;
    QImage face, image;
};

void BM_RepeindreFenetre(benchmark::State& state) {
    Banc b(state);
    for (auto _ : state) b.Repeindre(QRect(0, 0, view::LargeurFace, view::HauteurFace));
}
BENCHMARK(BM_RepeindreFenetre)
    ->Arg(100)
    ->Arg(125)
    ->Arg(150)
    ->Arg(175)
    ->Arg(250)
    ->Unit(benchmark::kMicrosecond);

void BM_RepeindreCase(benchmark::State& state) {
    Banc b(state);
    for (auto _ : state) b.Repeindre(view::RectCase(4, 10));
}
BENCHMARK(BM_RepeindreCase)->Arg(100)->Arg(150)->Unit(benchmark::kMicrosecond);

void BM_RepeindreCompteur(benchmark::State& state) {
    Banc b(state);
    for (auto _ : state) b.Repeindre(view::PbxCptScore);
}
BENCHMARK(BM_RepeindreCompteur)->Arg(100)->Arg(150)->Unit(benchmark::kMicrosecond);

// At a whole factor (the argument) the face's pixels are widened into
// squares as they are sent: the whole window, and a cell.
void BM_AgrandirFenetre(benchmark::State& state) {
    Banc b(state);
    const int k = static_cast<int>(state.range(0)) / 100;
    for (auto _ : state)
        benchmark::DoNotOptimize(view::Agrandir(b.face, b.face.rect(), k).constBits());
}
BENCHMARK(BM_AgrandirFenetre)->Arg(100)->Arg(200)->Arg(300)->Unit(benchmark::kMicrosecond);

void BM_AgrandirCase(benchmark::State& state) {
    Banc b(state);
    const int k = static_cast<int>(state.range(0)) / 100;
    for (auto _ : state)
        benchmark::DoNotOptimize(view::Agrandir(b.face, view::RectCase(4, 10), k).constBits());
}
BENCHMARK(BM_AgrandirCase)->Arg(100)->Arg(200)->Arg(300)->Unit(benchmark::kMicrosecond);

void BM_FormeFenetre(benchmark::State& state) {
    Banc b(state);
    for (auto _ : state) benchmark::DoNotOptimize(b.echelle.Forme());
}
BENCHMARK(BM_FormeFenetre)->Arg(150)->Arg(175)->Unit(benchmark::kMillisecond);

}  // namespace
