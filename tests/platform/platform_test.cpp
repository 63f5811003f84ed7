// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <Qt>

#include "platform/core/langid.h"
#include "platform/core/random.h"
#include "platform/core/scheduler.h"
#include "platform/qt/keys.h"

namespace {

using platform::Ms;

TEST(Timer, FiresOncePerPeriodAndRestartsWhenRetimedOrEnabled) {
    platform::Scheduler s;
    platform::VirtualLoop loop(s, 1000);
    std::vector<Ms> tirs;
    // The loop starts at 1000, so the handler subtracts that and the recorded times count from the
    // start of the test.
    platform::Timer t(s, "t", 100, true, [&] { tirs.push_back(loop.now() - 1000); });
    loop.advance(350);
    EXPECT_EQ(tirs, (std::vector<Ms>{100, 200, 300}));
    t.setInterval(100);  // the same period changes nothing
    // The next tick was already due at 400. Had the repeated interval restarted the period at 350,
    // it would have moved to 450, past the 410 reached here.
    loop.advance(60);    // now 410
    EXPECT_EQ(tirs.back(), 400);
    t.setInterval(50);  // a new period counts from now
    loop.advance(60);   // now 470
    EXPECT_EQ(tirs.back(), 460);
    t.stop();
    loop.advance(500);
    EXPECT_EQ(tirs.size(), 5u);
    t.start();
    // The clock stood at 970 when the timer was started again, so its tick is due at 1020: 49 ms
    // stop just short of it. The time spent stopped earns no ticks.
    loop.advance(49);
    EXPECT_EQ(tirs.size(), 5u);
    loop.advance(1);
    EXPECT_EQ(tirs.size(), 6u);
}

TEST(Timer, ALateTimerTicksOnceInsteadOfCatchingUp) {
    platform::Scheduler s;
    platform::VirtualLoop loop(s);
    int tirs = 0;
    platform::Timer lent(s, "lent", 100, true, [&] {
        ++tirs;
        // Only the first tick waits, or each nested tick would open a wait of its own. The clock
        // leaves this handler at 450 ms, past the 100 the outer advance asked for.
        if (tirs == 1) loop.advance(350);  // a handler that waits a long time inside
    });
    platform::Timer autre(s, "autre", 1000, false);
    loop.advance(100);
    EXPECT_EQ(tirs, 4);  // the nested wait let it tick at 200, 300, 400
    const Ms apres = loop.now();
    loop.advance(100);
    EXPECT_EQ(tirs, 5);
    EXPECT_EQ(loop.now(), apres + 100);
}

TEST(Delay, NestedWaitsDispatchTimersAndReturnAfterTheirTime) {
    platform::Scheduler s;
    platform::VirtualLoop loop(s);
    int tirs = 0;
    platform::Timer t(s, "t", 10, true, [&] { ++tirs; });
    const Ms debut = loop.now();
    // The ticks at 10, 20, 30, 40 and 50 ms fall inside the wait, which ends between two ticks.
    s.delay(55);
    EXPECT_EQ(loop.now() - debut, 55);
    EXPECT_EQ(tirs, 5);
}

TEST(Delay, AQuitEndsOpenWaitsButTimedWaitsStillLetTheirTimePass) {
    platform::Scheduler s;
    platform::VirtualLoop loop(s);
    int tirs = 0;
    platform::Timer t(s, "t", 10, true, [&] {
        if (++tirs == 3) loop.requestQuit();
    });
    // The run has no time limit, so the third tick's quit is what ends it.
    loop.run(platform::kNever);
    EXPECT_EQ(tirs, 3);
    const Ms debut = loop.now();
    s.delay(150);
    EXPECT_EQ(loop.now() - debut, 150);
}

TEST(Scheduler, TickCountStartsWellAboveZero) {
    platform::Scheduler s;
    platform::VirtualLoop loop(s);
    EXPECT_GT(s.tickCount(), 1000000u);
}

TEST(Random, IsUniformAndReproducibleFromItsSeed) {
    platform::Random a(42), b(42);
    std::vector<int> compte(7);
    for (int i = 0; i < 70000; ++i) {
        const int r = a(7);
        ASSERT_EQ(r, b(7));
        // The range checks must be fatal: r indexes the seven counters just below.
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 7);
        ++compte[r];
    }
    // 70000 draws over 7 values average 10000 each. The seed is fixed, so the counts do not vary
    // between runs.
    for (int c : compte) EXPECT_NEAR(c, 10000, 500);
    EXPECT_EQ(a(0), 0);
    EXPECT_EQ(a(-3), 0);
    EXPECT_EQ(a(1), 0);
}

TEST(LangId, ComesFromTheLocaleName) {
    // The low ten bits hold the language and the bits above them the region: 0x0C0C is region 3 of
    // language 0x0C. An unknown region falls back to the language's default, and a name without a
    // language to US English.
    const std::pair<const char*, int> cas[] = {
        {"fr_CA.UTF-8", 0x0C0C},
        {"fr_FR.UTF-8", 0x040C},
        {"fr", 0x040C},
        {"de_AT@euro", 0x0C07},
        {"ar_DZ.UTF-8", 0x1401},
        {"ja_JP.UTF-8", 0x0411},
        {"pt_PT", 0x0816},
        {"pt_BR", 0x0416},
        {"C", 0x0409},
        {"POSIX", 0x0409},
        {"", 0x0409},
        {"nl_BE.UTF-8", 0x0813},
        {"es_AR", 0x2C0A},
        {"it_CH", 0x0810},
        {"fr_XX", 0x040C},
    };
    for (const auto& [nom, id] : cas) EXPECT_EQ(platform::langIdFromLocaleName(nom), id) << nom;
}

TEST(Keys, MapQtKeysToVirtualKeyCodes) {
    // The keypad flag separates the digits: 5 gives 96 + 5 = 101 on the keypad but 53 on the main
    // row. Arrows and Enter keep one code in both places, and an unknown key gives 0.
    const struct {
        int qt;
        bool keypad;
        int vk;
    } cas[] = {
        {Qt::Key_Left, false, 37},     {Qt::Key_Up, false, 38},
        {Qt::Key_Right, false, 39},    {Qt::Key_Down, false, 40},
        {Qt::Key_Space, false, 32},    {Qt::Key_Return, false, 13},
        {Qt::Key_Enter, true, 13},     {Qt::Key_Escape, false, 27},
        {Qt::Key_F2, false, 113},      {Qt::Key_F5, false, 116},
        {Qt::Key_0, true, 96},         {Qt::Key_5, true, 101},
        {Qt::Key_8, true, 104},        {Qt::Key_5, false, 53},
        {Qt::Key_A, false, 65},        {Qt::Key_NumLock, false, 144},
        {Qt::Key_CapsLock, false, 20}, {Qt::Key_ScrollLock, false, 145},
        {Qt::Key_Left, true, 37},      {Qt::Key_unknown, false, 0},
    };
    for (const auto& c : cas) EXPECT_EQ(platform::virtualKeyFromQt(c.qt, c.keypad), c.vk) << c.qt;
}

}  // namespace
