// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The seven timers of the main window, with their periods and states at
// start, and the end of the rules' waits. The rules' own timers run on the
// game's state; handlers are wired by the shell.

#include "engine/deroulement.h"
#include "engine/etat.h"
#include "platform/core/scheduler.h"

namespace engine {

struct Minuteries {
    Minuteries(platform::Scheduler& s, MinuteriesMoteur& moteur)
        : TmrAnim(s, "TmrAnim", 100, true),
          TmrJeu(s, "TmrJeu", moteur.TmrJeu),
          TmrEffacement(s, "TmrEffacement", moteur.TmrEffacement),
          TmrDescente(s, "TmrDescente", moteur.TmrDescente),
          TmrMenuClgt(s, "TmrMenuClgt", 450, false),
          TmrChrono(s, "TmrChrono", 1000, true),
          TmrYoupiMdr(s, "TmrYoupiMdr", 1000, false),
          TmrAttente(s, "TmrAttente", moteur.TmrAttente) {
        TmrAttente.setLast(true);
    }

    platform::Timer TmrAnim;
    platform::Timer TmrJeu;
    platform::Timer TmrEffacement;
    platform::Timer TmrDescente;
    platform::Timer TmrMenuClgt;
    platform::Timer TmrChrono;
    platform::Timer TmrYoupiMdr;
    // Not one of the window's: it ends a wait of the rules, and counts
    // as no timer event of the game.
    platform::Timer TmrAttente;
};

}  // namespace engine
