// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game wired to its services: the game, and its saved game kept in the
// desktop's settings store. Every program and test builds the game through
// this (with its pictures, through view::Assemblage); without a view the
// game draws nothing, which is what a program without toolkit needs. The
// game sees the desktop through its recorder, which keeps the game as a
// replay.

#include "platform/core/desktop.h"
#include "platform/core/headless_desktop.h"
#include "platform/core/random.h"
#include "platform/core/scheduler.h"
#include "replay/enregistrement.h"
#include "shell/jeu.h"
#include "store/stockage.h"

namespace shell {

class Partie {
public:
    Partie(platform::Scheduler& scheduler, platform::Random& hasard,
           platform::DesktopServices& bureau)
        : enregistreur_(scheduler, hasard),
          bureau_(bureau, enregistreur_),
          stockage_(bureau_.bureau().settingsStore()),
          jeu_(scheduler, hasard, bureau_.bureau()) {
        jeu_.sauvegarde().setStockage(&stockage_);
        jeu_.porte().setEnregistreur(&enregistreur_);
    }
    Partie(const Partie&) = delete;
    Partie& operator=(const Partie&) = delete;

    Jeu& jeu() { return jeu_; }
    const Jeu& jeu() const { return jeu_; }

    replay::Enregistreur& enregistreur() { return enregistreur_; }

private:
    replay::Enregistreur enregistreur_;
    replay::BureauEnregistre bureau_;
    store::StockageBdr stockage_;  // outlives the game, which writes to it to the end
    Jeu jeu_;
};

// Jeu::Demarrer on a desktop without a window (headless play, a replay, the
// tests): the window is hidden while the game is built, then shown and active.
inline void DemarrerSansFenetre(Jeu& jeu, platform::HeadlessDesktop& bureau,
                                const std::string& argument) {
    bureau.setVisible(false);
    jeu.Demarrer(argument, [&bureau] {
        bureau.setVisible(true);
        bureau.setActive(true);
    });
}

}  // namespace shell
