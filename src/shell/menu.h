// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The menu over the well: it unrolls like a blind when the game pauses with
// it and rolls up when play resumes, and while it is open the line that
// leads on blinks as long as the window is active.

#include "engine/etat.h"
#include "shell/operations.h"
#include "shell/vue.h"

namespace shell {

class Menu {
public:
    // `vue` is the game's current view, which the wiring may change later;
    // the sounds, the waits between frames and whether the window is active
    // come from the operation table.
    Menu(engine::EtatJeu& etat, Vue* const& vue, Operations& operations)
        : etat_(etat), vue_(vue), operations_(operations) {}

    // The animations run in the state's OuvertureMenu and FermetureMenu;
    // each stops early when its flag is cleared meanwhile.
    void AnimerOuverture();
    void AnimerFermeture();
    // A repaint of the window ends an animation in its final state.
    void TerminerAnimation();
    // A tick of TmrMenuClgt.
    void Clignoter();

private:
    engine::EtatJeu& etat_;
    Vue* const& vue_;
    Operations& operations_;

    bool clignotementActif_ = false;
    int phaseClignotement_ = 0;  // 1 lit, 0 plain
};

}  // namespace shell
