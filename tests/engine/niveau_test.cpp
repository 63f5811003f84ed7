// SPDX-License-Identifier: GPL-3.0-or-later
// Level set-up: smilies, rows, tick period, the first pair and the guard.

#include <gtest/gtest.h>

#include "support/banc.h"

namespace {

using banc::Banc;
using engine::Son;

// Checks how a level is set up: InitJeu scales the level and points it is given, then the board is
// framed, smilies are placed and the first pair is prepared, ending in a pause at the banner.
// Placement is immediate while the window is hidden, but when it is visible there is a wait after
// each smiley, during which other events can arrive. The last two tests cover those waits and a
// second set-up that comes in the middle of them.
struct CasNiveau {
    int niveau, smilies, premiereLigne, intervalle;
};

TEST(InitNiveau, PlacesTheLevelsSmiliesInItsRowsAndSetsTheTickPeriod) {
    // A level has five smilies per level number, up to 118: rows 5 to 19 have 120 cells, less the
    // two middle walls. The first row is 14 minus the level, never above row 5. The period is 665
    // - 15 × level, so 44 gives 5, and 45 would give -10 and is held at 1.
    const CasNiveau cas[] = {
        {1, 5, 13, 650},   {2, 10, 12, 635},  {3, 15, 11, 620},  {5, 25, 9, 590},
        {9, 45, 5, 530},   {10, 50, 5, 515},  {20, 100, 5, 365}, {23, 115, 5, 320},
        {24, 118, 5, 305}, {30, 118, 5, 215}, {44, 118, 5, 5},   {45, 118, 5, 1},
        {60, 118, 5, 1},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.niveau);
        // Seeding with the level gives each case its own random placement, the same on every run.
        Banc b(static_cast<unsigned>(c.niveau));
        b.moteur->InitJeu(c.niveau, 0);
        int smilies = 0, horsLignes = 0;
        for (int x = 1; x <= 8; ++x)
            for (int y = 0; y <= 19; ++y)
                if (b.e.Case(x, y) < 0) {
                    ++smilies;
                    // The comparison adds 1 for a smiley placed above the level's first row.
                    horsLignes += y < c.premiereLigne;
                }
        EXPECT_EQ(smilies, c.smilies);
        EXPECT_EQ(b.e.NbSmilies, c.smilies);
        EXPECT_EQ(horsLignes, 0);
        EXPECT_EQ(b.e.IntervalleJeu, c.intervalle);
        EXPECT_EQ(b.tmr.TmrJeu.interval(), c.intervalle);
        EXPECT_FALSE(b.tmr.TmrJeu.enabled());
        EXPECT_EQ(b.e.InitEnCours, 0);
    }
}

TEST(InitNiveau, RebuildsTheFrameAndLeavesTheGamePausedAtItsBanner) {
    Banc b;
    b.e.Case(3, 0) = 111;  // leftovers of an earlier level are swept away
    b.moteur->InitJeu(1, 0);
    for (int y = 0; y <= 20; ++y) {
        EXPECT_EQ(b.e.Case(0, y), engine::CaseMur);
        EXPECT_EQ(b.e.Case(9, y), engine::CaseMur);
    }
    for (int x = 1; x <= 8; ++x) {
        EXPECT_EQ(b.e.Case(x, 20), engine::CaseMur);
        EXPECT_EQ(b.e.Case(x, 0), engine::CaseVide);
    }
    EXPECT_EQ(b.e.Case(4, 19), engine::CaseMur);
    EXPECT_EQ(b.e.Case(5, 19), engine::CaseMur);
    EXPECT_EQ(b.ops.bannieres, std::vector<int>{1});
    EXPECT_EQ(b.ops.pauses, std::vector<bool>{false});
    // The false recorded above is not the pause state: the game is paused after it.
    EXPECT_EQ(b.e.Pause, 1);
    EXPECT_EQ(b.ops.sons, std::vector<Son>{Son::Evenement});
    // The first pair is the preview's copy, waiting in the entry row, not in the board.
    EXPECT_EQ(b.e.PieceCouranteCouleur1, b.e.PieceSuivanteCouleur1);
    EXPECT_EQ(b.e.PieceCouranteCouleur2, b.e.PieceSuivanteCouleur2);
    EXPECT_EQ(engine::Unite(b.e.PieceCouranteCouleur1), 2);
    EXPECT_EQ(engine::Unite(b.e.PieceCouranteCouleur2), 4);
    EXPECT_EQ(b.e.PieceCouranteY, 0);
    // A fresh option cycle with a quiet period of 30..99 ticks.
    EXPECT_GE(b.e.OptionVeilleDuree, 30);
    EXPECT_LE(b.e.OptionVeilleDuree, 99);
}

TEST(InitJeu, ScalesLevelAndPointsAndResetsTheClock) {
    Banc b;
    b.e.Chrono = 77;
    b.e.Perdu = 1;
    b.moteur->InitJeu(10, 500);
    EXPECT_EQ(b.e.Niveau, 30);
    EXPECT_EQ(b.e.Score, 2500);
    EXPECT_EQ(b.e.Chrono, 0);
    EXPECT_EQ(b.e.Perdu, 0);
    // The smilies follow the level as passed in, 10 × 5, not the tripled 30.
    EXPECT_EQ(b.e.NbSmilies, 50);
}

TEST(InitNiveau, PlacementWaitsOnlyWhileTheWindowIsVisibleAndShrinksItsPauses) {
    Banc b;
    b.moteur->InitJeu(1, 0);
    EXPECT_TRUE(b.ops.delais.empty());

    Banc v;
    v.visible = true;
    v.moteur->InitJeu(24, 0);
    v.Tasser();
    // One wait per smiley, starting at 50 ms and one shorter each time, until the fiftieth reaches
    // 1 and the rest stay there.
    ASSERT_EQ(v.ops.delais.size(), 118u);
    EXPECT_EQ(v.ops.delais[0], 50);
    EXPECT_EQ(v.ops.delais[1], 49);
    EXPECT_EQ(v.ops.delais[49], 1);
    EXPECT_EQ(v.ops.delais[117], 1);
}

TEST(InitNiveau, AnotherSetUpArrivingDuringThePlacementChangesNothing) {
    Banc b;
    b.visible = true;
    // A key that starts a new game at level 5 arrives while level 1 is being set up.
    int appels = 0;
    // Five smilies wait 50 + 49 + 48 + 47 + 46 = 240 ms, so a 60 ms timer comes due while they are
    // being placed.
    platform::Timer intrus(b.scheduler, "intrus", 60, true, [&] {
        ++appels;
        b.moteur->InitJeu(5, 100);
        b.moteur->InitNiveau();
        b.Pauser(true);
    });
    b.moteur->InitJeu(1, 0);
    b.Tasser();
    intrus.stop();
    // Without this check the test would also pass if the intruder had never run.
    EXPECT_GT(appels, 0);
    EXPECT_EQ(b.e.Niveau, 3);
    EXPECT_EQ(b.e.Score, 0);
    EXPECT_EQ(b.e.NbSmilies, 5);
    EXPECT_EQ(b.ops.sons, std::vector<Son>{Son::Evenement});  // one set-up, one sound
    EXPECT_EQ(b.ops.pauses, std::vector<bool>{false});        // the set-up's own pause decides
    EXPECT_EQ(b.e.MenuAffiche, 0);
}

}  // namespace
