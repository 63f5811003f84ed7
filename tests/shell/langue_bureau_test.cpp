// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop is told the game's language (its own standard texts follow it):
// the system's at start, each flag pressed, and a saved game's when it comes back.

#include <gtest/gtest.h>

#include "platform/core/touches.h"
#include "support/programme.h"

namespace {

void Drapeau(banc::Programme& p, int langue) {
    if (p.jeu->etat().MenuAffiche != 1) {
        p.jeu->FormKeyDown(platform::vk::Enter, {});
        p.loop.advance(1000);
    }
    ASSERT_EQ(p.jeu->etat().MenuAffiche, 1);
    p.jeu->souris().Evenement(shell::EvenementSouris::Appui, shell::BoutonSouris::Gauche,
                              176 + 21 * (langue - 1) + 8, 135);
    ASSERT_EQ(p.jeu->etat().Langue, langue);
}

TEST(LangueDuBureau, FollowsTheSystemTheFlagsAndTheSavedGame) {
    platform::MemorySettingsStore bdr;
    {
        banc::Programme p(
            bdr, {.graine = 1, .argument = {}, .langueSysteme = 0x0407, .dialoguesOk = true});
        EXPECT_EQ(p.bureau.language(), "de");
        const char* codes[] = {"fr", "en", "de", "nl", "es", "pt", "it"};
        for (int langue : {2, 5, 1, 4, 6, 3, 7}) {
            Drapeau(p, langue);
            EXPECT_EQ(p.bureau.language(), codes[langue - 1]) << langue;
        }
        p.jeu->FormDestroy();
    }
    // Started again on a Spanish system, the saved game brings Italian back.
    banc::Programme p(bdr,
                      {.graine = 1, .argument = {}, .langueSysteme = 0x0C0A, .dialoguesOk = true});
    ASSERT_EQ(p.jeu->etat().Langue, lang::LangueItalien);
    EXPECT_EQ(p.bureau.language(), "it");
}

}  // namespace
