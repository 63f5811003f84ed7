// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// `bouncelot3 --replay FILE` with a display: the recorded game watched in
// the game's window, without the player's game, store or lock.

#include <string>

namespace app {

// Watches `fichier` at `vitesse` in a window and prints the status line
// where it ends; 0 at its end or when the player ends it, 1 with one line on
// standard error when the file is refused (no window then) or the replay
// goes astray.
int RegarderReel(const std::string& fichier, int vitesse, int& argc, char** argv);

}  // namespace app
