// SPDX-License-Identifier: GPL-3.0-or-later
// A new game from F2: the confirmation, the level choice and the record thresholds.

#include <gtest/gtest.h>

#include "jeu_banc.h"
#include "platform/core/touches.h"

namespace {

using platform::ModalResult;

// Starts new games through the JeuBanc bench and checks which dialogs appear and what state
// results. A test queues the dialog answers in reponses before it presses F2 or clicks the menu
// link, then reads the event log and the game state. The state holds multiples of what the player
// sees: five per point in Score and RecordScore, three per level in Niveau, so level 1 is stored
// as 3. A game in progress brings the confirmation first; the level choice needs a high enough
// record.
TEST(NouveauJeu, BelowFiveHundredRecordPointsOnlyTheConfirmationIsAsked) {
    JeuBanc b;
    b.e().Niveau = 12;
    b.reponses = {ModalResult::Ok};
    b.jeu.FormKeyDown(platform::vk::F2, {});
    b.FinirAttentes();
    const auto ev = b.Evenements();
    EXPECT_EQ(std::count_if(ev.begin(), ev.end(), [](auto& s) { return s.starts_with("dialog"); }),
              1);
    EXPECT_EQ(ev[0], "dialog Do you want to stop the play in progress ? [ OK Cancel ]");
    EXPECT_EQ(b.e().Niveau, 3);
    EXPECT_EQ(b.e().Score, 0);
    EXPECT_TRUE(b.jeu.affichage().banniere().Visible());
}

TEST(NouveauJeu, TheRecordOpensStartingLevelsOneByOne) {
    // Each button stands for a level: Ok for 1, No for 5, Abort for 15, Ignore for 25. Records and
    // points are in displayed units.
    const struct {
        int record;
        ModalResult choix;
        int niveau, points;
        const char* boutons;
    } cas[] = {
        {500, ModalResult::No, 5, 100, "[ 1 5 10(off) 15(off) 20(off) 25(off) Cancel ]"},
        {10000, ModalResult::Ignore, 25, 5000, "[ 1 5 10 15 20 25 Cancel ]"},
        {2500, ModalResult::Abort, 15, 1000, "[ 1 5 10 15 20(off) 25(off) Cancel ]"},
        {999, ModalResult::Ok, 1, 0, "[ 1 5 10(off) 15(off) 20(off) 25(off) Cancel ]"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.record);
        JeuBanc b;
        b.e().RecordScore = 5 * c.record;
        b.e().Perdu = 1;  // after a lost game the confirmation is skipped
        b.reponses = {c.choix};
        b.jeu.commandes().LienMenuNouveauJeuClick();
        const auto ev = b.Evenements();
        ASSERT_FALSE(ev.empty());
        EXPECT_EQ(ev[0], std::string("dialog On which level do you want to start ? ") + c.boutons);
        // With a record of 500 and No, level 5 and its 100 starting points are stored as 15 and
        // 500.
        EXPECT_EQ(b.e().Niveau, 3 * c.niveau);
        EXPECT_EQ(b.e().Score, 5 * c.points);
        EXPECT_EQ(b.e().Perdu, 0);
    }
}

TEST(NouveauJeu, CancellingKeepsTheOldGamePausedWithTheMenu) {
    // The second list accepts the confirmation and gives up at the level choice, which a record of
    // 600 points brings up.
    for (const auto& reponses : {std::vector<ModalResult>{ModalResult::Cancel},
                                 std::vector<ModalResult>{ModalResult::Ok, ModalResult::Cancel}}) {
        JeuBanc b;
        b.e().RecordScore = 5 * 600;
        b.jeu.FormKeyDown('A', {});
        b.e().Niveau = 9;
        // A marker in the grid: it would vanish if the game were reset before the last answer.
        b.e().Case(2, 15) = -111;
        b.reponses = reponses;
        b.jeu.commandes().LienMenuNouveauJeuClick();
        EXPECT_EQ(b.e().Niveau, 9);
        EXPECT_EQ(b.e().Case(2, 15), -111);
        EXPECT_EQ(b.e().Pause, 1);
        EXPECT_EQ(b.e().MenuAffiche, 1);
    }
}

TEST(NouveauJeu, FrenchSaysAnnuler) {
    JeuBanc b;
    b.e().Langue = lang::LangueFrancais;
    b.reponses = {ModalResult::Cancel};
    b.jeu.commandes().LienMenuNouveauJeuClick();
    const auto ev = b.Evenements();
    EXPECT_TRUE(ev.back().ends_with("[ OK Annuler ]")) << ev.back();
}

}  // namespace
