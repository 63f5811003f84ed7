// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real game on the Qt desktop, its settings in memory and no sound
// server needed: for the tests of the desktop's dialogs as the game fills them.

#include "platform/core/random.h"
#include "platform/core/scheduler.h"
#include "platform/core/settings_store.h"
#include "platform/qt/qt_desktop.h"
#include "platform/sound/sound_output.h"
#include "shell/partie.h"

struct JeuQt {
    JeuQt() : hasard(3), bureau(bdr, son), partie(scheduler, hasard, bureau), jeu(partie.jeu()) {
        jeu.FormCreate("");
    }
    platform::Scheduler scheduler;
    platform::Random hasard;
    platform::MemorySettingsStore bdr;
    platform::SoundOutput son;
    platform::QtDesktop bureau;
    shell::Partie partie;
    shell::Jeu& jeu;
};
