// SPDX-License-Identifier: GPL-3.0-or-later
// The real clock, on real time. Each check waits for events, with a generous
// limit, and none counts how often a timer fired in a span of time: a slow or
// loaded machine only makes things later, never a check fail.

#include "platform/qt/real_clock.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <functional>
#include <memory>

namespace {

int argc = 1;
char nom[] = "test";
char* argv[] = {nom, nullptr};

constexpr int kLimiteMs = 30000;  // a generous limit, not a measure

// The application the clock's timers need, made first when there is none.
struct Application {
    Application() {
        if (QCoreApplication::instance() == nullptr)
            app = std::make_unique<QCoreApplication>(argc, argv);
    }
    std::unique_ptr<QCoreApplication> app;
};

class RealClockTest : public ::testing::Test {
protected:
    RealClockTest() {
        // The limit ends the test's loop, and with it any wait that runs inside it.
        QTimer::singleShot(kLimiteMs, &fin_, [this] {
            limiteAtteinte_ = true;
            fin_.quit();
        });
    }

    // Waits, as a timer's handler does, in short delays until `fait` answers
    // true (or the limit is reached).
    void AttendreDans(const std::function<bool()>& fait) {
        while (!fait() && !limiteAtteinte_) s_.delay(5);
    }

    Application app_;
    platform::Scheduler s_;
    platform::RealClock horloge_{s_};
    QEventLoop fin_;
    bool limiteAtteinte_ = false;
};

TEST_F(RealClockTest, RunsTimersAndNestedDelaysOnTheEventLoop) {
    EXPECT_GT(s_.tickCount(), 0u);

    int tirs = 0, pendant = 0;
    platform::Ms debutDelay = 0, finDelay = 0;
    platform::Timer rapide(s_, "rapide", 5, true, [&] { ++tirs; });
    platform::Timer lent(s_, "lent", 20, true, [&] {
        lent.stop();
        // A wait lasts at least its time, and timers keep running inside it.
        debutDelay = s_.now();
        s_.delay(50);
        finDelay = s_.now();
        const int avant = tirs;
        AttendreDans([&] { return tirs >= avant + 3; });
        pendant = tirs - avant;
        fin_.quit();
    });
    fin_.exec();
    EXPECT_FALSE(limiteAtteinte_);
    EXPECT_GE(finDelay - debutDelay, 50);
    EXPECT_GE(pendant, 3) << "the fast timer ticked inside the slow one's waits";

    // With every timer stopped the clock arms nothing: no wake-ups while idle.
    rapide.stop();
    QCoreApplication::processEvents();
    EXPECT_EQ(s_.nextDue(), platform::kNever);
}

// A timer's handler re-arms the clock itself when it is done (no posted
// re-arm): what it changes before a wait must still run during the wait, and
// what it changes after must run after.
TEST_F(RealClockTest, ChangesMadeByATimersHandlerTakeEffectAroundItsWait) {
    int pendant = 0, apres = 0, aideApres = 0;
    platform::Timer aide(s_, "aide", 5, false, [&] { ++pendant; });
    platform::Timer tard(s_, "tard", 10, false, [&] {
        if (++apres == 2) fin_.quit();
    });
    platform::Timer chef(s_, "chef", 10, true, [&] {
        chef.stop();
        aide.start();
        AttendreDans([&] { return pendant >= 3; });
        aide.stop();
        aideApres = pendant;
        tard.start();
    });
    fin_.exec();
    EXPECT_FALSE(limiteAtteinte_);
    EXPECT_GE(pendant, 3) << "enabled before the wait, it ticked during it";
    EXPECT_EQ(pendant, aideApres) << "stopped after the wait, it ticked no more";
    EXPECT_EQ(apres, 2) << "enabled after the wait, it ticked after it";
    EXPECT_FALSE(chef.enabled());
}

}  // namespace
