// SPDX-License-Identifier: GPL-3.0-or-later
// Marking and removal: runs in four directions, bombs, scoring and unlinking.

#include <gtest/gtest.h>

#include "support/banc.h"

namespace {

using banc::Banc;

int Marquees(const Banc& b) {
    int n = 0;
    for (int x = 1; x <= 8; ++x)
        for (int y = 0; y <= 19; ++y) n += engine::EstEnEffacement(b.e.Case(x, y));
    return n;
}

struct CasMarquage {
    const char* nom;
    std::vector<std::string> lignes;  // ending at row 19
    int lg;
    int premierPassage;  // CptEnchainement before the call (0: a new chain)
    int points;          // points added (Score grows five times as much)
    int marquees;
};

TEST(MarquagePuisSuppression, FindsRunsAndScoresTheSmiliesInThem) {
    const CasMarquage cas[] = {
        {"a horizontal line of four smilies",
         {"S1 S1 S1 S1 . . . .", ". . . # # . . ."},
         4,
         0,
         10,
         4},
        {"the same line in the second pass",
         {"S1 S1 S1 S1 . . . .", ". . . # # . . ."},
         4,
         1,
         20,
         4},
        {"three smilies are not enough", {"S1 S1 S1 . . . . .", ". . . # # . . ."}, 4, 0, 0, 0},
        {"four halves in a column, no points",
         {"H2 . . . . . . .", "H2 . . . . . . .", "H2 . . . . . . .", "H2 . . # # . . ."},
         4,
         0,
         0,
         4},
        {"a run of six is removed whole",
         {"S2 S2 S2 S2 S2 S2 . .", ". . . # # . . ."},
         4,
         0,
         21,
         6},
        {"a diagonal counts like a straight run",
         {"S3 . . . . . . .", ". S3 . . . . . .", ". . S3 . . . . .", ". . . S3 . . . .",
          ". . . # # . . ."},
         4,
         0,
         10,
         4},
        {"an up-right diagonal",
         {". . . . . . . S3", ". . . . . . S3 .", ". . . . . S3 . .", ". . . . S3 . . .",
          ". . . # # . . ."},
         4,
         0,
         10,
         4},
        {"a cross shares its smiley once",
         {". S1 . . . . . .", ". S1 . . . . . .", "S1 S1 S1 S1 . . . .", ". S1 . . . . . .",
          ". . . # # . . ."},
         4,
         0,
         28,
         7},
        {"halves and smilies mix", {"S1 H1 S1 H1 . . . .", ". . . # # . . ."}, 4, 0, 3, 4},
        {"lines of three", {"S2 S2 S2 . . . . .", ". . . # # . . ."}, 3, 0, 6, 3},
        {"lines of five need five", {"S2 S2 S2 S2 . . . .", ". . . # # . . ."}, 5, 0, 0, 0},
        {"a wall breaks a run", {". . S1 S1 S1 S1 . .", "S2 S2 S2 # # . . ."}, 4, 0, 10, 4},
        {"cells being erased still carry a run",
         {"211 215 S1 S1 . . . .", ". . . # # . . ."},
         4,
         0,
         3,
         4},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Banc b;
        b.Vider();
        b.Placer(c.lignes);
        b.e.LgAlignement = c.lg;
        b.e.CptEnchainement = c.premierPassage;
        b.moteur->MarquagePuisSuppression(c.premierPassage == 0);
        EXPECT_EQ(b.e.Score, 5 * c.points);
        EXPECT_EQ(Marquees(b), c.marquees);
        EXPECT_EQ(b.tmr.TmrEffacement.enabled(), c.marquees > 0);
    }
}

TEST(MarquagePuisSuppression, RunsMayUseTheEntryRow) {
    Banc b;
    b.Vider();
    b.Placer({"H1", "H1", "H1", "H1"}, 3);  // rows 0..3 of column 1
    b.moteur->MarquagePuisSuppression(true);
    EXPECT_EQ(Marquees(b), 4);
    EXPECT_TRUE(engine::EstEnEffacement(b.e.Case(1, 0)));
}

TEST(MarquagePuisSuppression, HalvesWhosePartnerIsRemovedBecomeLoneHalves) {
    Banc b;
    b.Vider();
    // A run of four halves of colour 1; their partners of other colours stay, unlinked.
    b.Placer({
        "123 . . . . . . .",  // partner above (link 3) of the run's top half
        "115 112 124 . . . . .",
        "111 . . . . . . .",
        "111 . . . . . . .",
        "111 . . # # . . .",
    });
    b.e.Case(1, 16) = 115;  // linked to the half above it
    b.moteur->MarquagePuisSuppression(true);
    EXPECT_EQ(b.e.Case(1, 15), 121);  // lost its partner below
    EXPECT_EQ(b.e.Case(2, 16), 112);  // its left neighbour was never its partner
    EXPECT_EQ(Marquees(b), 4);
}

TEST(DecollerAutour, UnlinksOnlyTheNeighboursThatPointAtTheCell) {
    Banc b;
    b.Vider();
    b.e.Case(4, 10) = 978;
    b.e.Case(3, 10) = 112;  // partner to its right: unlinked
    b.e.Case(5, 10) = 134;  // partner to its left: unlinked
    b.e.Case(4, 9) = 123;   // partner below: unlinked
    b.e.Case(4, 11) = 115;  // partner above: unlinked
    b.e.Case(6, 10) = 154;  // not a neighbour
    b.moteur->DecollerAutour(4, 10);
    EXPECT_EQ(b.e.Case(3, 10), 111);
    EXPECT_EQ(b.e.Case(5, 10), 131);
    EXPECT_EQ(b.e.Case(4, 9), 121);
    EXPECT_EQ(b.e.Case(4, 11), 111);

    b.e.Case(3, 5) = 152;  // bomb halves keep their link
    b.e.Case(4, 6) = 113;  // points below, but the cell is not below it
    b.moteur->DecollerAutour(4, 5);
    EXPECT_EQ(b.e.Case(3, 5), 152);
    EXPECT_EQ(b.e.Case(4, 6), 113);

    b.e.Case(2, 0) = 113;  // a half in the entry row keeps its link to row 1
    b.moteur->DecollerAutour(2, 1);
    EXPECT_EQ(b.e.Case(2, 0), 113);
}

TEST(MarquagePuisSuppression, BombsDestroyTheirNeighboursWithoutPoints) {
    Banc b;
    b.Vider();
    b.Placer({
        "S1 S2 . . . . . .",
        "152 154 S3 . . . . .",
        "S1 111 . # # . . .",
    });
    b.moteur->MarquagePuisSuppression(true);
    EXPECT_EQ(b.e.Score, 0);
    EXPECT_EQ(b.e.Case(1, 18), 255);
    EXPECT_EQ(b.e.Case(2, 18), 255);
    EXPECT_EQ(b.e.Case(3, 18), 257);              // the smiley beside the bomb
    EXPECT_EQ(b.e.Case(3, 17), 257);              // an empty cell flashes too
    EXPECT_EQ(b.e.Case(4, 19), engine::CaseMur);  // walls stand
    EXPECT_EQ(b.e.Case(0, 18), engine::CaseMur);
    EXPECT_TRUE(b.tmr.TmrEffacement.enabled());

    // The erase empties every exploded cell, the empty ones included.
    b.Tasser();
    for (int x = 1; x <= 3; ++x)
        for (int y = 17; y <= 19; ++y) EXPECT_FALSE(engine::EstEnEffacement(b.e.Case(x, y)));
}

TEST(TmrEffacement, ALineTakesTwelveToSeventeenTicksAndExplosionsTenToFourteen) {
    // One cell, so that every length the random draws allow shows up.
    for (const int code : {211, 255}) {
        int mini = 100, maxi = 0;
        for (unsigned graine = 1; graine <= 300; ++graine) {
            Banc b(graine);
            b.Vider();
            b.e.Case(3, 10) = code;
            b.moteur->Suppression(false);
            int ticks = 0;
            while (b.tmr.TmrEffacement.enabled() && ticks < 100) {
                b.moteur->TmrEffacementTimer();
                ++ticks;
            }
            EXPECT_EQ(b.e.Case(3, 10), engine::CaseVide);
            mini = std::min(mini, ticks);
            maxi = std::max(maxi, ticks);
        }
        SCOPED_TRACE(code);
        EXPECT_EQ(mini, code == 255 ? 10 : 12);
        EXPECT_EQ(maxi, code == 255 ? 14 : 17);
    }
}

TEST(TmrEffacement, LineCellsBlinkThroughTheirLoopForFiveTicks) {
    Banc b;
    b.Vider();
    b.Placer({"S1 S1 S1 S1 . . . ."}, 10);
    b.moteur->MarquagePuisSuppression(true);
    std::vector<int> etapes;
    for (int i = 0; i < 5; ++i) {
        b.moteur->TmrEffacementTimer();
        etapes.push_back(engine::Unite(b.e.Case(1, 10)));
    }
    EXPECT_EQ(etapes, (std::vector<int>{2, 3, 4, 1, 2}));
    EXPECT_EQ(b.tmr.TmrEffacement.interval(), 75);
}

}  // namespace
