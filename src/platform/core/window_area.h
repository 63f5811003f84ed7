// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How far the window may be moved: a drag may take it past a screen's edge,
// but enough of it stays on the screen to be seen and grabbed again.

#include <algorithm>

namespace platform {

// The window's face in its own pixels (before the size factor).
inline constexpr int kFaceWidth = 496;
inline constexpr int kFaceHeight = 458;

// A rectangle in screen pixels.
struct ScreenRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// How much of a moved window stays on the screen's free area, across and down.
inline constexpr int kWindowKeptOnArea = 48;

// `window` moved the least that keeps kWindowKeptOnArea pixels of its part
// `solid` (a rectangle of it, from its top-left; all of that part if it is
// smaller) across and down on `area`. A shaped window names a part that it
// fills, so what stays on the screen is some of the window, not its margin.
inline ScreenRect keptOnArea(ScreenRect window, const ScreenRect& area, const ScreenRect& solid) {
    const int across = std::min(kWindowKeptOnArea, solid.width);
    const int down = std::min(kWindowKeptOnArea, solid.height);
    const int left = window.left + solid.left;
    const int top = window.top + solid.top;
    window.left += std::max(area.left + across - solid.width,
                            std::min(left, area.left + area.width - across)) -
                   left;
    window.top +=
        std::max(area.top + down - solid.height, std::min(top, area.top + area.height - down)) -
        top;
    return window;
}

}  // namespace platform
