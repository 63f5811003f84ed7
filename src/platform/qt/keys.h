// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt key events as the Windows virtual key codes the keyboard handler is written with.

namespace platform {

// Virtual key code (0..65535) for a Qt key and its modifiers; 0 for keys
// without one. `keypad` is whether the key came from the numeric keypad.
int virtualKeyFromQt(int qtKey, bool keypad);

}  // namespace platform
