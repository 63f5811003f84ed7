// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The panic: the game hides in the notification area, paused, and comes back
// from there; its icon there blinks while a lost game waits unseen.

#include "engine/etat.h"
#include "engine/minuteries.h"
#include "platform/core/desktop.h"
#include "platform/core/random.h"
#include "shell/operations.h"

namespace shell {

class Panic {
public:
    // The pause and the sounds come from the operation table.
    Panic(engine::EtatJeu& etat, engine::Minuteries& tmr, platform::Random& hasard,
          platform::DesktopServices& bureau, Operations& operations)
        : etat_(etat), tmr_(tmr), hasard_(hasard), bureau_(bureau), operations_(operations) {}

    void Activation();
    void Desactivation();
    // One step of the icon's blinking.
    void ClignoterIcone();
    // The icon's menu, with the window brought to the front.
    void MenuIcone();

private:
    engine::EtatJeu& etat_;
    engine::Minuteries& tmr_;
    platform::Random& hasard_;
    platform::DesktopServices& bureau_;
    Operations& operations_;

    int phaseIcone_ = 0;  // 2 while the icon shows its other picture
};

}  // namespace shell
