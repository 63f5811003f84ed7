// SPDX-License-Identifier: GPL-3.0-or-later
// How far the window may be moved: some of it always stays on the screen.

#include "platform/core/window_area.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/headless_desktop.h"

namespace {

using platform::ScreenRect;

TEST(WindowArea, AMoveKeeps48PixelsOfTheSolidPartAcrossAndDownOnTheArea) {
    // A second screen's free area, right of a first one and below a top panel.
    const ScreenRect area{1920, 30, 1280, 994};
    const ScreenRect entiere{0, 0, 496, 458};
    const ScreenRect bande{2, 39, 492, 206};  // a shaped window's solid part
    const struct {
        ScreenRect window, solid;
        int left, top;
    } cas[] = {
        {{2000, 100, 496, 458}, entiere, 2000, 100},                      // inside: not moved
        {{1000, 100, 496, 458}, entiere, 1920 + 48 - 496, 100},           // past the left edge
        {{3300, 100, 496, 458}, entiere, 3200 - 48, 100},                 // past the right edge
        {{2000, -900, 496, 458}, entiere, 2000, 30 + 48 - 458},           // above, under the panel
        {{2000, 5000, 496, 458}, entiere, 2000, 1024 - 48},               // below
        {{1472, 30 + 48 - 458, 496, 458}, entiere, 1472, 30 + 48 - 458},  // just 48 on it: kept
        {{9000, 9000, 20, 30}, {0, 0, 20, 30}, 3200 - 20, 1024 - 30},    // smaller: all of it stays
        {{9000, 9000, 496, 458}, bande, 3200 - 48 - 2, 1024 - 48 - 39},  // the band's corner
        {{-9000, -9000, 496, 458}, bande, 1920 + 48 - 494, 30 + 48 - 245},
    };
    for (const auto& c : cas) {
        const ScreenRect r = platform::keptOnArea(c.window, area, c.solid);
        EXPECT_EQ(r.left, c.left) << c.window.left << "," << c.window.top;
        EXPECT_EQ(r.top, c.top) << c.window.left << "," << c.window.top;
        EXPECT_EQ(r.width, c.window.width);
        EXPECT_EQ(r.height, c.window.height);
    }
}

TEST(WindowArea, TheHeadlessWindowKeepsPartOfTheFaceOnItsScreenAtItsSize) {
    platform::HeadlessDesktop bureau;  // 496 x 458 centred on 1280 x 1024
    bureau.moveWindowBy(-5000, 100);
    EXPECT_EQ(bureau.windowLeft(), 48 - 494);
    EXPECT_EQ(bureau.windowTop(), 283 + 100);
    bureau.moveWindowBy(-10, 0);  // no further: no move
    EXPECT_EQ(bureau.takeEvents(), (std::vector<std::string>{"window move -446 383"}));
    // Twice as large, it may go twice as far.
    bureau.setWindowSize(2);
    EXPECT_EQ(bureau.windowTop(), 383 - 229);
    bureau.moveWindowBy(0, -5000);
    EXPECT_EQ(bureau.windowTop(), 48 - 2 * 245);
    EXPECT_EQ(bureau.windowLeft(), -446 - 248);
}

}  // namespace
