// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/splash.h"

#include <gtest/gtest.h>

#include "window/fenetre.h"

namespace {

// Feeds the splash timer invented times in milliseconds, so nothing waits, and checks the
// whole-number scaling of the face against screen height.
TEST(MinuterieSplash, TogglesAtMostEvery81MsAndClosesAfter1250) {
    window::MinuterieSplash m(100000);
    EXPECT_TRUE(m.Basculer(100001));  // the first call toggles at once
    // Only 80 ms after the last toggle; the next line, at 81, is accepted.
    EXPECT_FALSE(m.Basculer(100081));
    EXPECT_TRUE(m.Basculer(100082));
    EXPECT_FALSE(m.PeutFermer(101250));
    EXPECT_TRUE(m.PeutFermer(101251));
}

TEST(FacteurEntier, ScalesTheFaceByWholeFactorsOnTallScreens) {
    EXPECT_EQ(window::FacteurEntier(1.0, 768), 1);
    EXPECT_EQ(window::FacteurEntier(1.0, 1080), 1);
    EXPECT_EQ(window::FacteurEntier(1.0, 2160), 2);
    EXPECT_EQ(window::FacteurEntier(2.0, 1080), 1);  // Qt already doubles it
}

}  // namespace
