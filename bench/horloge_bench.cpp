// SPDX-License-Identifier: GPL-3.0-or-later
// The real clock on real time: how long a period of a repeating timer really
// lasts (the game's fastest tick is 1 ms, its slow ones tens of milliseconds),
// the wake-ups of the event loop included.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <chrono>
#include <memory>

#include "platform/qt/real_clock.h"

namespace {

void BM_PeriodeHorlogeReelle(benchmark::State& state) {
    static int argc = 1;
    static char nom[] = "bouncelot3_bench";
    static char* argv[] = {nom, nullptr};
    std::unique_ptr<QCoreApplication> app;
    if (QCoreApplication::instance() == nullptr)
        app = std::make_unique<QCoreApplication>(argc, argv);
    platform::Scheduler s;
    platform::RealClock horloge(s);
    QEventLoop boucle;
    platform::Timer minuterie(s, "minuterie", static_cast<int>(state.range(0)), true,
                              [&] { boucle.quit(); });
    boucle.exec();  // the first period starts with the timer, before the count
    for (auto _ : state) {
        const auto debut = std::chrono::steady_clock::now();
        boucle.exec();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count());
    }
}
BENCHMARK(BM_PeriodeHorlogeReelle)
    ->Arg(1)
    ->Arg(5)
    ->Arg(20)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
