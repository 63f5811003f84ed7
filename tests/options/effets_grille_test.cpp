// SPDX-License-Identifier: GPL-3.0-or-later
// What the options do to the board, each on a small fixture.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "options/options.h"
#include "phases.h"
#include "support/banc.h"

namespace {

using banc::Annoncer;
using banc::Lancer;
using engine::CaseMur;
using engine::CaseVide;
namespace o = options;

// Three codes count as exploding, 255 to 257 inclusive, so a check made through this helper proves
// that a cell explodes without fixing which of the three it holds.
bool Explosion(int code) {
    return code >= 255 && code <= 257;
}

// The bench sits behind a pointer so that one test can go through many of them: Nouveau replaces
// it, and a reference obtained earlier from e() dies with the old one. Call e() again after each
// Nouveau.
struct Grille : ::testing::Test {
    Grille() { Nouveau(1); }
    // A fresh bench on an empty level, its game tick stopped as at the end of a settle.
    void Nouveau(unsigned graine) {
        b = std::make_unique<banc::Banc>(graine);
        b->Vider();
        b->AvecOptions();
        b->tmr.TmrJeu.stop();
    }
    // Skips the announcement and the ticking: the option is put at tick 1 of 1 and ended directly.
    // FinirAttentes then plays out the waits between the steps of the ending, so the board and
    // ops.delais are checked in their final state.
    void Terminer(int k) {
        Lancer(b->e, k, 1, 1);
        b->opts->TerminerOption();
        b->FinirAttentes();
    }
    engine::EtatJeu& e() { return b->e; }
    std::unique_ptr<banc::Banc> b;
};

struct Tuile {
    int x, y, code;
};
// Columns 4 and 5 on row 5, then columns 3 to 6 on rows 6 to 8: 2 + 12 = 14 tiles, numbered 986 to
// 999 in reading order.
const std::vector<Tuile> kObstacle = {
    {4, 5, 986}, {5, 5, 987}, {3, 6, 988}, {4, 6, 989}, {5, 6, 990}, {6, 6, 991}, {3, 7, 992},
    {4, 7, 993}, {5, 7, 994}, {6, 7, 995}, {3, 8, 996}, {4, 8, 997}, {5, 8, 998}, {6, 8, 999},
};

TEST_F(Grille, ObstacleOverwritesItsBlockUnlinksAroundItAndGoesAwayAtTheEnd) {
    // The last string lands on row 6, so these are rows 4 to 6. The block covers 115 at (5, 5) and
    // 134 at (3, 6); their partners 113 and 132 must drop the link digit and become the lone
    // halves 111 and 131.
    b->Placer({". . . . 113 . . .",     // a vertical pair whose lower half the block covers
               ". . . S1 115 . . .",    // a smiley under the block
               ". 132 134 . . . . ."},  // a horizontal pair cut by the block's left tile
              6);
    e().Case(8, 19) = -131;  // keeps the level going once the covered smiley is gone
    Annoncer(e(), o::OptionObstacle);
    b->moteur->MarquagePuisSuppression(true);  // the settle ends: the option starts
    for (const Tuile& t : kObstacle) EXPECT_EQ(e().Case(t.x, t.y), t.code);
    EXPECT_EQ(e().Case(5, 4), 111);
    EXPECT_EQ(e().Case(2, 6), 131);
    EXPECT_TRUE(b->tmr.TmrDescente.enabled());  // loose halves settle at once
    b->Tasser();
    EXPECT_EQ(e().Case(2, 19), 131);
    EXPECT_EQ(e().Case(5, 4), 111);  // rests on the obstacle
    // Only the smiley set at (8, 19) is left: the one at (4, 5) stopped counting when a tile
    // replaced it.
    EXPECT_EQ(e().NbSmilies, 1);

    e().Case(4, 4) = 121;
    // Tick 21 of 20 is max + 1, the end announcement, so the removal is reached without playing
    // through the running time.
    Lancer(e(), o::OptionObstacle, 21, 20);
    b->opts->TerminerOption();
    for (const Tuile& t : kObstacle) EXPECT_EQ(e().Case(t.x, t.y), CaseVide);
    EXPECT_TRUE(b->tmr.TmrDescente.enabled());
    b->Tasser();
    // Columns 4 and 5 have a wall cell on row 19, so what rested on the block stops on row 18.
    EXPECT_EQ(e().Case(4, 18), 121);
    EXPECT_EQ(e().Case(5, 18), 111);
}

TEST_F(Grille, ShuffleGivesEverySmileyARandomColourAndFaceOneAfterFifteenPasses) {
    // The eight units digits all differ and only -131 already ends in 1, so finding 1 everywhere
    // afterwards means the ending rewrote that digit.
    b->Placer({"-123 -119 -135 -112 -127 -131 -118 -134", "H1 . . . . . . 122"});
    const auto avant = e().Grille;
    Terminer(o::OptionMelange);
    int changees = 0;
    for (int x = 1; x <= 8; ++x) {
        const int code = e().Case(x, 18);
        EXPECT_LT(code, 0);
        EXPECT_EQ(engine::Unite(code), 1);
        EXPECT_GE(engine::Dizaine(code), 1);
        EXPECT_LE(engine::Dizaine(code), 3);
        changees += engine::Dizaine(code) != engine::Dizaine(avant[x][18]);
    }
    // A draw may give a smiley the colour it already had, so only one change among the eight is
    // required.
    EXPECT_GT(changees, 0);
    EXPECT_EQ(e().Case(1, 19), 111);  // halves keep their colour
    EXPECT_EQ(e().Case(8, 19), 122);
    EXPECT_EQ(b->ops.delais, std::vector<int>(15, 50));
}

TEST_F(Grille, RisingBoardMovesEveryColumnUpAndRebuildsTheBottomRow) {
    b->Placer({"S1 . . . . . . .", ". . . . . . . H3"}, 2);
    b->Placer({"-124 . 113 . . . . .", "S2 H2 115 # # . . 111"});
    const auto avant = e().Grille;
    Terminer(o::OptionMontee);
    for (int x = 1; x <= 8; ++x)
        for (int y = 0; y <= 17; ++y) EXPECT_EQ(e().Case(x, y), avant[x][y + 1]) << x << "," << y;
    // Index 0 is padding, as columns start at 1. The rest is the old row 19 with the two wall
    // cells read as empty: the bump stays on row 19 and leaves no copy above it. The pair in
    // column 3 keeps its link, 113 on row 17 over 115 on row 18.
    const int bas[] = {0, -121, 121, 115, CaseVide, CaseVide, CaseVide, CaseVide, 111};
    for (int x = 1; x <= 8; ++x) {
        EXPECT_EQ(e().Case(x, 18), bas[x]) << x;
        EXPECT_EQ(e().Case(x, 19), x == 4 || x == 5 ? CaseMur : CaseVide) << x;
    }
    EXPECT_EQ(e().Case(1, 0), -111);  // row 1 went into the hidden entry row
    EXPECT_EQ(b->ops.delais, (std::vector<int>{500, 500}));
    EXPECT_TRUE(b->tmr.TmrDescente.enabled());
}

TEST_F(Grille, ExitDoorExplodesEveryOccupiedCellAndTheLevelEnds) {
    b->Placer({"S1 983 . 990 . . 122 124", "S2 H3 . # # . . S3"});
    Terminer(o::OptionPorteSortie);
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 19; ++y) {
            // Mirrors the fixture by hand. The cells holding 983 and 990 are in the list, so these
            // explode like smileys and halves, while walls and empty cells stay as they were.
            const bool occupee = (y == 18 && x != 3 && x != 5 && x != 6) ||
                                 (y == 19 && (x == 1 || x == 2 || x == 8));
            const int code = e().Case(x, y);
            if (occupee)
                EXPECT_TRUE(Explosion(code)) << x << "," << y << ": " << code;
            else if (y == 19 && (x == 4 || x == 5))
                EXPECT_EQ(code, CaseMur);
            else
                EXPECT_EQ(code, CaseVide) << x << "," << y;
        }
    EXPECT_TRUE(b->tmr.TmrEffacement.enabled());
    b->Tasser();
    EXPECT_EQ(e().Niveau, 6);
}

// The well full of vertical pairs: wherever the pebble goes, a partner comes loose.
TEST_F(Grille, PebbleNeverLandsUnderTheEntryOnTheBumpOrOnTheFallingPairsSecondHalf) {
    const std::set<std::pair<int, int>> interdites = {{4, 1}, {4, 2},  {4, 3},  {5, 1}, {5, 2},
                                                      {5, 3}, {4, 19}, {5, 19}, {3, 6}};
    std::set<std::pair<int, int>> vues;
    for (unsigned graine = 1; graine <= 400; ++graine) {
        Nouveau(graine);
        // Rows 1 to 18 get nine pairs per column, 113 on odd rows over 115 on even ones, and row
        // 19 gets lone halves. Filling only empty cells spares the walls of the bump.
        for (int x = 1; x <= 8; ++x)
            for (int y = 1; y <= 19; ++y)
                if (e().Case(x, y) == CaseVide) e().Case(x, y) = y == 19 ? 111 : y % 2 ? 113 : 115;
        // Type 2 lies flat with its second half one column to the right: (2, 6) and (3, 6), the
        // latter being the last entry of interdites.
        e().PieceCouranteType = 2;
        e().PieceCouranteX = 2;
        e().PieceCouranteY = 6;
        Terminer(o::OptionCaillou);
        std::vector<std::pair<int, int>> cailloux;
        for (int x = 1; x <= 8; ++x)
            for (int y = 1; y <= 19; ++y)
                if (e().Case(x, y) >= 981 && e().Case(x, y) <= 985) cailloux.emplace_back(x, y);
        ASSERT_EQ(cailloux.size(), 1u);
        const auto [x, y] = cailloux[0];
        EXPECT_FALSE(interdites.count(cailloux[0])) << x << "," << y;
        if (y < 19) {
            // An odd row held an upper half, so its partner is below; an even row held a lower
            // half. A pebble on (2, 7) frees (2, 8), and one on (2, 8) frees (2, 7). Row 19 had no
            // pairs.
            EXPECT_EQ(e().Case(x, y % 2 ? y + 1 : y - 1), 111) << x << "," << y;
        }
        vues.insert(cailloux[0]);
        EXPECT_TRUE(b->tmr.TmrDescente.enabled());
    }
    // Rows 1 to 19 have 152 cells; less the 9 forbidden ones, 143 remain. Over 100 different cells
    // in 400 draws shows a wide spread without requiring each one to come up.
    EXPECT_GT(vues.size(), 100u);  // anywhere else, occupied or not
}

struct CasCiseaux {
    const char* nom;
    std::vector<std::string> lignes;
    // Row on which the last string of lignes lands: three strings with 12 fill rows 10 to 12.
    int bas;
    std::set<int> lignesPossibles;  // empty: nothing to cut
};

TEST_F(Grille, ScissorsCutOneOccupiedRowWholeAndKeepItsWalls) {
    const CasCiseaux cas[] = {
        {"a vertical pair across rows 6 and 7",
         {". 113 . . . . . .", ". 115 . . . . . S2"},
         7,
         {6, 7}},
        {"row 19 around the bump", {"H1 . . # # . . ."}, 19, {19}},
        {"a pebble is no reason to cut",
         {"983 . . . . . . .", ". . . . . . . .", ". . S3 . . . . ."},
         12,
         {12}},
        {"nothing in rows 1..19", {}, 19, {}},
    };
    for (const CasCiseaux& c : cas) {
        SCOPED_TRACE(c.nom);
        for (unsigned graine = 1; graine <= 5; ++graine) {
            Nouveau(graine);
            b->Placer(c.lignes, c.bas);
            Terminer(o::OptionCiseaux);
            int coupee = 0;
            // Column 1 is enough to find the cut: it has no wall, and a cut row explodes in its
            // empty cells too.
            for (int y = 1; y <= 19; ++y)
                if (Explosion(e().Case(1, y))) coupee = y;
            EXPECT_EQ(coupee != 0, !c.lignesPossibles.empty());
            if (coupee) {
                EXPECT_TRUE(c.lignesPossibles.count(coupee)) << coupee;
            }
            for (int y = 1; y <= 19; ++y)
                for (int x = 1; x <= 8; ++x) {
                    const int code = e().Case(x, y);
                    if (y == 19 && (x == 4 || x == 5))
                        EXPECT_EQ(code, CaseMur);
                    else
                        EXPECT_EQ(Explosion(code), y == coupee) << x << "," << y;
                }
            // The half of the pair outside the cut row must survive as a lone one, whichever of
            // the two rows was drawn.
            if (coupee == 6) {
                EXPECT_EQ(e().Case(2, 7), 111);
            }
            if (coupee == 7) {
                EXPECT_EQ(e().Case(2, 6), 111);
            }
            EXPECT_TRUE(b->tmr.TmrEffacement.enabled());
            EXPECT_EQ(e().NbOptionsRestantes, 15);  // the option ended normally
        }
    }
}

TEST_F(Grille, GiftDropsALoneHalfIntoEveryFreeTopCellThenLetsThemFall) {
    struct {
        const char* haut;
        // One wait of 40 per free cell of row 1, then one of 150. The first fixture leaves columns
        // 1, 3, 4, 5, 7 and 8 free, hence six times 40.
        std::vector<int> delais;
    } cas[] = {
        {". S1 . . . H2 . .", {40, 40, 40, 40, 40, 40, 150}},
        {"S1 S2 S3 H1 H2 H3 983 990", {150}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.haut);
        Nouveau(5);
        b->Placer({c.haut}, 1);
        const auto avant = e().Grille;
        Terminer(o::OptionCadeau);
        for (int x = 1; x <= 8; ++x) {
            const int code = e().Case(x, 1);
            if (avant[x][1] != CaseVide) {
                EXPECT_EQ(code, avant[x][1]);
                continue;
            }
            EXPECT_TRUE(code == 111 || code == 121 || code == 131) << x << ": " << code;
        }
        EXPECT_EQ(b->ops.delais, c.delais);
        EXPECT_TRUE(b->tmr.TmrDescente.enabled());
    }
}

TEST_F(Grille, ColourBombExplodesEveryCellOfTheFirstOccupiedCellsColour) {
    b->Placer({"S2 . . . 122 134 . .",  // row 15: the first occupied cell in scan order
               ". . . . . . . .", "S1 . 121 . . . . .", ". . . . . . . 983",
               "S3 -129 . # # S2 . 141"});
    Terminer(o::OptionBombeCouleur);
    // The cell at (1, 15) is -121, so the target is colour 2, the tens digit. Sign and units digit
    // don't matter: -129, 121 and 122 all go.
    const std::set<std::pair<int, int>> explosees = {{1, 15}, {5, 15}, {3, 17}, {2, 19}, {6, 19}};
    for (const auto& [x, y] : explosees) EXPECT_TRUE(Explosion(e().Case(x, y))) << x << "," << y;
    EXPECT_EQ(e().Case(6, 15), 131);  // partner exploded
    EXPECT_EQ(e().Case(1, 17), -111);
    EXPECT_EQ(e().Case(1, 19), -131);
    EXPECT_EQ(e().Case(8, 18), 983);
    EXPECT_EQ(e().Case(8, 19), 141);
    EXPECT_TRUE(b->tmr.TmrEffacement.enabled());

    Nouveau(2);  // an empty well: nothing explodes, the erase still runs
    Terminer(o::OptionBombeCouleur);
    // Eight columns of 20 rows, hidden row 0 included, less the two walls: 158 empty cells.
    EXPECT_EQ(b->Compter(CaseVide), 8 * 20 - 2);
    EXPECT_TRUE(b->tmr.TmrEffacement.enabled());
}

}  // namespace
