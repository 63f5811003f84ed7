// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Developer aids: the text dump of the whole game state and the cheat button
// whose caption names the option every draw keeps.

#include <string>

#include "engine/etat.h"
#include "engine/minuteries.h"

namespace debug {

// The dump, lines ended by a carriage return.
std::string TexteTrace(const engine::EtatJeu& e, const engine::Minuteries& t);

// Caption after a click on the cheat button: 0, 1, ..., 15, 0.
std::string LegendeTricheSuivante(const std::string& legende);

}  // namespace debug
