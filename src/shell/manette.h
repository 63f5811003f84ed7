// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The gamepads' side of the game: what a held button or stick is doing, and
// the timer that repeats a held direction like the keyboard's auto-repeat.

#include <map>
#include <memory>
#include <optional>

#include "platform/core/desktop.h"
#include "platform/core/gamepads.h"
#include "platform/core/scheduler.h"
#include "shell/reglages.h"

namespace shell {

// The left stick moves once past a third of its travel.
inline constexpr int ZoneMorteStick = 32767 / 3;

struct EtatManette {
    explicit EtatManette(platform::Scheduler& scheduler)
        : repetition(scheduler, "TmrManette", 400, false) {}

    // What repeats: a pad's button, or its stick (no button).
    struct Source {
        int pad = 0;
        std::optional<platform::PadButton> bouton;
        bool operator==(const Source&) const = default;
    };
    platform::Timer repetition;
    std::optional<Source> repetee;
    Action actionRepetee = Action::Gauche;
    bool premiereRepetition = false;
    // Each pad's stick: -1 left, 0 in the dead zone, 1 right.
    std::map<int, int> sticks;
    // While a choice dialog of the game is open: the result of its button A.
    std::optional<platform::ModalResult> boutonA;
    // The menu's line the d-pad lit (1..7), or 0.
    int ligneMenu = 0;
    // While the settings window is open: where the pads' buttons go.
    std::shared_ptr<platform::SettingsDialog::PadHooks> reglages;
};

}  // namespace shell
