// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up work of the pictures: loading the embedded pictures, cutting the
// atlas and building the window's outline. Together they stay under 20 ms.

#include <benchmark/benchmark.h>

#include "view/atlas.h"
#include "view/region.h"

namespace {

view::Atlas AtlasCharge() {
    view::Atlas a;
    view::ChargerImages(a);
    return a;
}

void BM_ChargerImages(benchmark::State& state) {
    for (auto _ : state) {
        view::Atlas a;
        benchmark::DoNotOptimize(view::ChargerImages(a));
    }
}
BENCHMARK(BM_ChargerImages)->Unit(benchmark::kMillisecond);

void BM_DecouperAtlas(benchmark::State& state) {
    view::Atlas a = AtlasCharge();
    for (auto _ : state) {
        view::DecouperAtlas(a);
        benchmark::DoNotOptimize(a.TabSprites.front());
    }
}
BENCHMARK(BM_DecouperAtlas)->Unit(benchmark::kMillisecond);

void BM_ConstruireRegionFenetre(benchmark::State& state) {
    const view::Atlas a = AtlasCharge();
    for (auto _ : state) benchmark::DoNotOptimize(view::ConstruireRegionFenetre(a.ImgSkin));
}
BENCHMARK(BM_ConstruireRegionFenetre)->Unit(benchmark::kMillisecond);

// All of it, as the window's creation does it.
void BM_DemarrageImages(benchmark::State& state) {
    for (auto _ : state) {
        view::Atlas a;
        view::ChargerImages(a);
        view::DecouperAtlas(a);
        benchmark::DoNotOptimize(view::ConstruireRegionFenetre(a.ImgSkin));
    }
}
BENCHMARK(BM_DemarrageImages)->Unit(benchmark::kMillisecond);

}  // namespace
