// The real clock, on real time: waits are for events with generous limits.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <memory>

#include "platform/qt/real_clock.h"

namespace {

int argc = 1;
char nom[] = "test";
char* argv[] = {nom, nullptr};

TEST(RealClock, RunsTimersAndNestedDelaysOnTheEventLoop) {
    std::unique_ptr<QCoreApplication> app;
    if (QCoreApplication::instance() == nullptr) app = std::make_unique<QCoreApplication>(argc, argv);
    platform::Scheduler s;
    platform::RealClock horloge(s);
    EXPECT_GT(s.tickCount(), 0u);

    int tirs = 0;
    platform::Ms debutDelay = 0, finDelay = 0;
    QEventLoop fin;
    platform::Timer rapide(s, "rapide", 5, true, [&] { ++tirs; });
    platform::Timer lent(s, "lent", 20, true, [&] {
        lent.stop();
        debutDelay = s.now();
        s.delay(50);  // timers keep running inside the wait
        finDelay = s.now();
        fin.quit();
    });
    QTimer::singleShot(10000, &fin, &QEventLoop::quit);  // a generous limit, not a measure
    fin.exec();
    EXPECT_GE(finDelay - debutDelay, 50);
    EXPECT_GT(tirs, 3);

    // With every timer stopped the clock arms nothing: no wake-ups while idle.
    rapide.stop();
    QCoreApplication::processEvents();
    EXPECT_EQ(s.nextDue(), platform::kNever);
}

// A timer's handler re-arms the clock itself when it is done (no posted
// re-arm): what it changes before a wait must still run during the wait, and
// what it changes after must run after.
TEST(RealClock, ChangesMadeByATimersHandlerTakeEffectAroundItsWait) {
    std::unique_ptr<QCoreApplication> app;
    if (QCoreApplication::instance() == nullptr) app = std::make_unique<QCoreApplication>(argc, argv);
    platform::Scheduler s;
    platform::RealClock horloge(s);

    int pendant = 0, apres = 0;
    QEventLoop fin;
    platform::Timer aide(s, "aide", 5, false, [&] { ++pendant; });
    platform::Timer tard(s, "tard", 10, false, [&] {
        if (++apres == 2) fin.quit();
    });
    platform::Timer chef(s, "chef", 10, true, [&] {
        chef.stop();
        aide.start();
        s.delay(60);
        aide.stop();
        tard.start();
    });
    QTimer::singleShot(10000, &fin, &QEventLoop::quit);  // a generous limit, not a measure
    fin.exec();
    EXPECT_GE(pendant, 3) << "enabled before the wait, it ticked during it";
    EXPECT_EQ(apres, 2) << "enabled after the wait, it ticked after it";
    EXPECT_FALSE(chef.enabled());
}

}  // namespace
