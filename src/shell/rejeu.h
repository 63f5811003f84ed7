// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Watching a recorded game: the game built afresh from the file's header on
// a virtual clock of its own, its inputs given at their ticks, up to the
// point where the recording ended. Nothing it does reaches the player's
// store, settings or desktop: it has a desktop and a store of its own.

#include <functional>
#include <string>

#include "platform/core/headless_desktop.h"
#include "replay/fichier.h"
#include "shell/jeu.h"

namespace shell {

// Called once, with the game as it stands where the recording ended.
using FinRejeu = std::function<void(const Jeu&, const platform::HeadlessDesktop&)>;

// Plays `f` to its end; "" when it got there, else why not (the game went
// another way than the recorded one: an answer with no dialog open, the end
// passed without being met).
std::string Rejouer(const replay::Fichier& f, const FinRejeu& fin);

}  // namespace shell
