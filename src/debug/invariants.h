// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The invariant checker of the game state: walls in place, every code defined,
// at most one engine timer running, option fields consistent. Debug builds of
// the headless driver and the soak tests run it after every step.

#include <string>

#include "engine/etat.h"
#include "engine/minuteries.h"

namespace debug {

// The first broken invariant in words, or "" when the state is sound.
std::string VerifierInvariants(const engine::EtatJeu& e, const engine::Minuteries& t);

}  // namespace debug
