// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One run of the whole program on a settings store that outlives it, its game
// wired as every program wires it (without pictures, so without toolkit):
// started at construction, every message box and dialog answered OK as soon
// as it opens unless told otherwise.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/headless_desktop.h"
#include "platform/core/random.h"
#include "platform/core/scheduler.h"
#include "shell/partie.h"

namespace banc {

struct Programme {
    // How a run starts.
    struct Depart {
        unsigned graine = 1;
        std::string argument;                        // a saved game's name, as on the command line
        std::optional<std::uint16_t> langueSysteme;  // the desktop's own when none
        bool dialoguesOk = true;                     // answered OK as soon as they open
    };

    explicit Programme(platform::SettingsStore& bdr, unsigned graine)
        : Programme(bdr,
                    {.graine = graine, .argument = {}, .langueSysteme = {}, .dialoguesOk = true}) {}
    Programme(platform::SettingsStore& bdr, const Depart& d) : hasard(d.graine), loop(scheduler) {
        bureau.setSettingsStore(&bdr);
        if (d.langueSysteme) bureau.setSystemLanguageId(*d.langueSysteme);
        if (d.dialoguesOk)
            bureau.setModalWait([this](const std::function<bool()>& fini) {
                bureau.answer(platform::ModalResult::Ok);
                loop.run(loop.now() + 1000, fini);
            });
        // The game's store is the desktop's: wired once the desktop has it.
        partie = std::make_unique<shell::Partie>(scheduler, hasard, bureau);
        jeu = &partie->jeu();
        jeu->commandes().setDemandeFermeture([this] { fermeture = true; });
        shell::DemarrerSansFenetre(*jeu, bureau, d.argument);
    }

    platform::Scheduler scheduler;
    platform::Random hasard;
    platform::VirtualLoop loop;
    platform::HeadlessDesktop bureau;
    std::unique_ptr<shell::Partie> partie;
    shell::Jeu* jeu = nullptr;
    bool fermeture = false;
};

}  // namespace banc
