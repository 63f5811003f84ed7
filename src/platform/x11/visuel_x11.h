// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether the pictures of this program (32-bit words 0xffRRGGBB in the
// machine's byte order) can go to an X screen as they are.

#include <xcb/xcb.h>

namespace platform {

// The root window's visual has 24-bit depth, its pixels are 32-bit words
// 0x00RRGGBB in the machine's byte order (nearly every X server today).
bool VisuelDirect(const xcb_setup_t* setup, const xcb_screen_t* ecran);

}  // namespace platform
