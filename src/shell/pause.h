// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pause: the game's tick stops and the menu unrolls over the well (or,
// for a level's banner and a lost game, the well stays in sight); resuming
// rolls the menu up and starts the game again.

#include "engine/etat.h"
#include "engine/minuteries.h"
#include "shell/banniere.h"
#include "shell/menu.h"
#include "shell/operations.h"
#include "shell/souris.h"

namespace shell {

class Pause {
public:
    // The message and whether the window shows come from the operation table.
    Pause(engine::EtatJeu& etat, engine::Minuteries& tmr, Menu& menu, Banniere& banniere,
          RouteurSouris& souris, Operations& operations)
        : etat_(etat),
          tmr_(tmr),
          menu_(menu),
          banniere_(banniere),
          souris_(souris),
          operations_(operations) {}

    void Activation(bool avecMenu);
    void Desactivation();

private:
    engine::EtatJeu& etat_;
    engine::Minuteries& tmr_;
    Menu& menu_;
    Banniere& banniere_;
    RouteurSouris& souris_;
    Operations& operations_;
};

}  // namespace shell
