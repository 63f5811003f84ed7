// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole main window without pixels, on the virtual clock, with the
// headless desktop recording what reaches the desktop (and keeping the saved
// game in memory).

#include <gtest/gtest.h>

#include "platform/core/headless_desktop.h"
#include "shell/partie.h"

struct JeuBanc {
    explicit JeuBanc(unsigned seed = 3)
        : hasard(seed), loop(scheduler), partie(scheduler, hasard, bureau), jeu(partie.jeu()) {
        bureau.setModalWait([this](const std::function<bool()>& done) {
            // Dialogs are answered by the test through `reponses`, in order.
            if (!reponses.empty()) {
                bureau.answer(reponses.front());
                reponses.erase(reponses.begin());
            }
            loop.run(loop.now() + 10000, done);
        });
        shell::DemarrerSansFenetre(jeu, bureau, "");
        bureau.takeEvents();
    }

    void Touche(int vk, shell::Modificateurs m = {}) { jeu.FormKeyDown(vk, m); }
    engine::EtatJeu& e() { return jeu.etat(); }
    std::vector<std::string> Evenements() { return bureau.takeEvents(); }
    // Lets the game's waits pass (a new level's smilies placed one by one).
    void FinirAttentes() {
        loop.run(loop.now() + 10000, [this] { return !jeu.minuteries().TmrAttente.enabled(); });
    }

    platform::Scheduler scheduler;
    platform::Random hasard;
    platform::VirtualLoop loop;
    platform::HeadlessDesktop bureau;
    shell::Partie partie;  // without pictures: a test may plug in a view of its own
    shell::Jeu& jeu;
    std::vector<platform::ModalResult> reponses;
};

// A level started and its pair in row 3.
inline void Demarrer(JeuBanc& b) {
    b.Touche('A');
    b.loop.advance(650 * 3);
    ASSERT_EQ(b.e().PieceCouranteY, 3);
}

// A level started, then found lost with `points` points: the record panel
// opens when they beat the record.
inline void Perdre(JeuBanc& b, int points) {
    b.Touche('A');
    b.e().Score = 5 * points;
    b.e().Niveau = 3 * 4;
    b.e().Chrono = 77;
    b.e().Case(4, 1) = 111;
    b.e().PieceCouranteY = 0;
    b.Evenements();
    bool perdue = false;
    b.jeu.Etape([&](engine::Moteur& m) { perdue = m.TestPartiePerdue(); });
    ASSERT_TRUE(perdue);
}
