// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real program: splash, shaped window, real clock, sound, tray.

#include "app/headless.h"

namespace app {

// Runs the game in its window until it closes; the process exit status.
int ExecuterReel(const OptionsHeadless& options, int& argc, char** argv);

}  // namespace app
