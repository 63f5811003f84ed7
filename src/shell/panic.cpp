// SPDX-License-Identifier: GPL-3.0-or-later
// The panic that hides the game in the notification area.

#include "shell/panic.h"

namespace shell {

void Panic::Activation() {
    // A desktop without a notification area could never give a hidden window
    // back (and a second copy would not start): the game goes to the task bar.
    if (!bureau_.trayAvailable()) {
        bureau_.minimiseWindow();
        if (!etat_.Pause) operations_.PauseActivation(true);
        return;
    }
    bureau_.showTaskbarButton(false);
    bureau_.showWindow(false);
    if (!etat_.Pause) operations_.PauseActivation(true);
    tmr_.TmrAnim.stop();
    bureau_.trayAdd("Bouncelot3", 1);
}

void Panic::Desactivation() {
    tmr_.TmrAnim.start();
    bureau_.showWindow(true);
    bureau_.showTaskbarButton(true);
    bureau_.trayDelete();
    operations_.JouerSon(engine::Son::Evenement);
}

void Panic::ClignoterIcone() {
    if (phaseIcone_ == 2) {
        bureau_.trayModify(1);
        phaseIcone_ = 1;
    } else if (hasard_(15) == 0) {
        bureau_.trayModify(2);
        phaseIcone_ = 2;
    }
}

void Panic::MenuIcone() {
    bureau_.bringToFront();
    bureau_.trayPopup();
}

}  // namespace shell
