// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the presentation reads of the game: its state, its texts, its timers
// and whether the window shows. Read only: drawing never drives the game, and
// whatever a paint changes in the state (the end of the menu's animation, the
// buttons, the repaint count) the game changes before it asks for the paint.

#include "engine/etat.h"
#include "engine/minuteries.h"
#include "lang/langue.h"

namespace shell {

class Contexte {
public:
    virtual ~Contexte() = default;
    virtual const engine::EtatJeu& etat() const = 0;
    virtual const engine::Minuteries& minuteries() const = 0;
    virtual const lang::TabLangue& langue() const = 0;
    virtual bool FenetreVisible() const = 0;
};

}  // namespace shell
