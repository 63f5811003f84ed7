// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two animations of the face, each on its timer: the smilies pull faces
// at random, and a mascot celebrates a lost game in the box under the well.
// Their counters live in the game state, which the saved game keeps.

#include "engine/etat.h"
#include "engine/minuteries.h"
#include "platform/core/random.h"
#include "shell/operations.h"
#include "shell/panneau_record.h"
#include "shell/vue.h"

namespace shell {

class Animations {
public:
    // `vue` is the game's current view, which the wiring may change later;
    // the smilies are drawn through the operation table, which stores them too.
    Animations(engine::EtatJeu& etat, engine::Minuteries& tmr, platform::Random& hasard,
               Vue* const& vue, Operations& operations, const PanneauRecord& panneauRecord)
        : etat_(etat),
          tmr_(tmr),
          hasard_(hasard),
          vue_(vue),
          operations_(operations),
          panneauRecord_(panneauRecord) {}

    // A tick of TmrAnim: a few smilies of the well change faces.
    void TmrAnimTimer();
    // A tick of TmrYoupiMdr: the celebration's next frame.
    void TmrYoupiMdrTimer();

private:
    engine::EtatJeu& etat_;
    engine::Minuteries& tmr_;
    platform::Random& hasard_;
    Vue* const& vue_;
    Operations& operations_;
    const PanneauRecord& panneauRecord_;
};

}  // namespace shell
