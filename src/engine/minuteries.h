// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The seven timers of the main window, with their periods and states at start.
// Handlers are wired by the shell.

#include "engine/etat.h"
#include "platform/core/scheduler.h"

namespace engine {

struct Minuteries {
    explicit Minuteries(platform::Scheduler& s)
        : TmrAnim(s, "TmrAnim", 100, true),
          TmrJeu(s, "TmrJeu", PeriodeJeu, true),
          TmrEffacement(s, "TmrEffacement", 75, false),
          TmrDescente(s, "TmrDescente", 100, false),
          TmrMenuClgt(s, "TmrMenuClgt", 450, false),
          TmrChrono(s, "TmrChrono", 1000, true),
          TmrYoupiMdr(s, "TmrYoupiMdr", 1000, false) {}

    platform::Timer TmrAnim;
    platform::Timer TmrJeu;
    platform::Timer TmrEffacement;
    platform::Timer TmrDescente;
    platform::Timer TmrMenuClgt;
    platform::Timer TmrChrono;
    platform::Timer TmrYoupiMdr;
};

}  // namespace engine
