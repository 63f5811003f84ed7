// SPDX-License-Identifier: GPL-3.0-or-later
// The fall of loose halves, chains, level end, game over and the clock.

#include <gtest/gtest.h>

#include "support/banc.h"

namespace {

using banc::Banc;
using engine::Son;

// Drives the engine on a test bench through what follows a removal: loose halves falling, the new
// marking pass a fall leads to, the ways a settle can end, and the clock that counts seconds.
// Boards are written as text rows or cell by cell, and falls and settles start from Descente or
// MarquagePuisSuppression. The tests then call the fall handler by hand, let Tasser run the chain
// out, or move the loop's clock where periods matter. Results are read from the game state and
// from the calls recorded in ops.
struct CasChute {
    const char* nom;
    std::vector<std::string> avant, apres;  // rows ending at row 19
};

TEST(TmrDescente, OnlyLooseHalvesAndWholePairsFall) {
    const CasChute cas[] = {
        {"a lone half falls to the bottom",
         {"H1 . . . . . . .", ". . . . . . . .", ". . . . . . . .", ". . . # # . . ."},
         {". . . . . . . .", ". . . . . . . .", ". . . . . . . .", "H1 . . # # . . ."}},
        {"a column of lone halves sinks as a whole",
         {"H1 . . . . . . .", "H2 . . . . . . .", ". . . . . . . .", ". . . # # . . ."},
         {". . . . . . . .", ". . . . . . . .", "H1 . . . . . . .", "H2 . . # # . . ."}},
        {"a horizontal pair with one free cell under it stays",
         {". . 112 124 . . . .", ". . . # # . . ."},
         {". . 112 124 . . . .", ". . . # # . . ."}},
        {"a horizontal pair falls when both cells are free",
         {"112 124 . . . . . .", ". . . . . . . .", ". . . # # . . ."},
         {". . . . . . . .", ". . . . . . . .", "112 124 . # # . . ."}},
        {"a vertical pair falls as a whole",
         {". . . . . . 113 .", ". . . . . . 125 .", ". . . . . . . .", ". . . # # . . ."},
         {". . . . . . . .", ". . . . . . . .", ". . . . . . 113 .", ". . . # # . 125 ."}},
        {"halves rest on smilies, smilies never fall",
         {"H1 . . . . . . .", "S1 . . . . . . .", ". . . . . . . .", ". . . # # . . ."},
         {"H1 . . . . . . .", "S1 . . . . . . .", ". . . . . . . .", ". . . # # . . ."}},
        {"nothing falls through the middle walls",
         {". . . H1 H2 . . .", ". . . # # . . ."},
         {". . . H1 H2 . . .", ". . . # # . . ."}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Banc b;
        b.Vider();
        b.e.Case(8, 10) = -111;  // a smiley elsewhere, so the level goes on
        b.Placer(c.avant);
        b.moteur->Descente(true);
        int ticks = 0;
        // The fall timer switches itself off once nothing moves. The limit of 50 keeps a fall that
        // never ends from hanging the test.
        while (b.tmr.TmrDescente.enabled() && ticks < 50) {
            b.moteur->TmrDescenteTimer();
            ++ticks;
        }
        // The expected rows go through the same Vider and Placer on a second bench, so walls and
        // the extra smiley match on both sides and any difference comes from the fall.
        Banc attendu;
        attendu.Vider();
        attendu.e.Case(8, 10) = -111;
        attendu.Placer(c.apres);
        for (int x = 1; x <= 8; ++x)
            for (int y = 0; y <= 19; ++y)
                EXPECT_EQ(b.e.Case(x, y), attendu.e.Case(x, y)) << x << "," << y;
    }
}

TEST(TmrDescente, BombHalvesFallLikePairsAndExplodeAtTheNextPass) {
    Banc b;
    b.Vider();
    b.e.Case(8, 10) = -111;
    b.Placer({". 152 154 . . . . .", ". . . . . . . .", ". . . # # . . ."});
    b.moteur->Descente(true);
    while (b.tmr.TmrDescente.enabled()) b.moteur->TmrDescenteTimer();
    // The pair starts in row 17 and lands in row 19. Nobody calls the marking here: the end of the
    // fall starts it, and that pass turns both halves into exploding cells.
    EXPECT_EQ(b.e.Case(2, 19), 255);
    EXPECT_EQ(b.e.Case(3, 19), 255);
    EXPECT_TRUE(b.tmr.TmrEffacement.enabled());
}

TEST(TmrDescente, PeriodsShortenFrom80To1AndTheLandingSoundsOnceAtTheEnd) {
    Banc b;
    b.Vider();
    b.e.Case(8, 10) = -111;
    b.e.Case(2, 1) = 111;  // falls 18 rows
    b.moteur->Descente(true);
    std::vector<platform::Ms> instants;
    platform::Ms avant = b.loop.now();
    while (b.tmr.TmrDescente.enabled()) {
        // The due time is read before the loop runs, because the handler may change the period for
        // the next tick. Each stored value is thus the gap between two ticks.
        const platform::Ms due = b.tmr.TmrDescente.due();
        b.loop.run(due);
        instants.push_back(due - avant);
        avant = due;
    }
    // A fatal check, since the lines below index six entries and reading past the end of the
    // vector would be undefined.
    ASSERT_GE(instants.size(), 6u);
    EXPECT_EQ(instants[0], 100);  // the first fall since start waits the declared 100 ms
    EXPECT_EQ(instants[1], 80);
    EXPECT_EQ(instants[2], 60);
    EXPECT_EQ(instants[3], 40);
    EXPECT_EQ(instants[4], 20);
    // The periods drop by 20 ms a tick, and the one after 20 is 1, not 0.
    EXPECT_EQ(instants[5], 1);
    EXPECT_EQ(b.e.Case(2, 19), 111);
    EXPECT_EQ(std::count(b.ops.sons.begin(), b.ops.sons.end(), Son::Pose), 1);

    // The next fall starts with the period the previous one left.
    b.e.Case(2, 10) = 111;
    b.moteur->Descente(true);
    // The period is not reset to 100 or 80 when a new fall starts, so a later fall in the chain
    // begins at full speed.
    EXPECT_EQ(b.tmr.TmrDescente.interval(), 1);
}

TEST(TmrDescente, AFallThatMovesNothingEndsAtOnceWithoutSound) {
    Banc b;
    b.Vider();
    b.e.Case(8, 10) = -111;
    b.moteur->Descente(true);
    b.moteur->TmrDescenteTimer();
    EXPECT_FALSE(b.tmr.TmrDescente.enabled());
    EXPECT_TRUE(b.ops.sons.empty());
    EXPECT_EQ(b.e.NbSmilies, 1);
}

TEST(Enchainement, ALineFormedByAFallScoresInTheSecondPass) {
    Banc b;
    b.Vider();
    // With Pause at 1 the settle would leave TmrJeu stopped, and the last two checks would fail.
    b.e.Pause = 0;
    // Removing the four halves of colour 2 drops the smiley-coloured half into a line of smilies.
    b.Placer({
        "H1 . . . . . . .",
        "H2 . . . . . . .",
        "H2 . . . . . . .",
        "H2 . . . . . . .",
        "H2 S1 S1 S1 . . . .",
        "S3 S2 S2 # # . . S3",
    });
    // The column of colour 2 fills rows 15 to 18 and the H1 sits in row 14. Once the four are
    // erased, the H1 drops four rows, next to the three S1 of row 18.
    b.moteur->MarquagePuisSuppression(true);
    b.Tasser();
    // Pass 1: halves only. Pass 2: three smilies and a half in row 18: 2 × (1 + 2 + 3) points.
    EXPECT_EQ(b.e.Score, 5 * 12);
    // Seven smilies were placed and three left with row 18. The two S2 and two S3 of row 19
    // remain.
    EXPECT_EQ(b.e.NbSmilies, 4);
    EXPECT_TRUE(b.tmr.TmrJeu.enabled());  // the settle ends by resuming play
    EXPECT_EQ(b.tmr.TmrJeu.interval(), b.e.IntervalleJeu);
}

TEST(FinDeTassement, TheLastSmileyEndsTheLevelAfterTheFall) {
    Banc b;
    b.Vider();
    // Score holds five times the points shown. The line of four smilies adds 1 + 2 + 3 + 4 = 10
    // points, which takes 40 to 50.
    b.e.Score = 5 * 40;
    b.e.Chrono = 99;
    b.tmr.TmrChrono.stop();  // the clock's own counting is tested apart
    b.Placer({"S1 S1 S1 S1 . . . .", ". . . # # . . ."});
    b.moteur->MarquagePuisSuppression(true);
    b.Tasser();
    // Niveau holds three times the level number, so 6 is level 2, matching its ten smilies and the
    // banner below.
    EXPECT_EQ(b.e.Niveau, 6);
    EXPECT_EQ(b.e.NbSmilies, 10);
    EXPECT_EQ(b.e.Score, 5 * 50);  // kept, plus the line
    EXPECT_EQ(b.e.Chrono, 99);
    EXPECT_EQ(b.ops.bannieres, std::vector<int>{2});
}

// Score and record are in points here; the test multiplies them by five for the state.
struct CasPerdu {
    const char* nom;
    int score, record;
    Son son;
    int panneaux;
};

TEST(FinDeTassement, ABlockedEntryLosesTheGameAndABeatenRecordOpensThePanel) {
    const CasPerdu cas[] = {
        {"a new record", 101, 100, Son::Record, 1},
        {"equal to the record is no record", 100, 100, Son::PartiePerdue, 0},
        {"below the record", 20, 100, Son::PartiePerdue, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Banc b;
        b.Vider();
        b.e.Pause = 0;
        // The extra 4 stays below one point. In the middle case 504 stands against 500, yet both
        // are worth 100 points, so no record is beaten.
        b.e.Score = 5 * c.score + 4;  // compared in points
        b.e.RecordScore = 5 * c.record;
        b.e.Case(4, 1) = 111;
        // This smiley holds up the half that blocks the entry, and it keeps the board from
        // counting as a finished level.
        b.e.Case(4, 2) = -111;
        // No run is marked and nothing can fall, so the whole settle ends inside this call and no
        // timer has to be stepped.
        b.moteur->MarquagePuisSuppression(true);
        EXPECT_EQ(b.e.Perdu, 1);
        EXPECT_EQ(b.ops.pauses, std::vector<bool>{false});
        EXPECT_EQ(b.ops.sons.back(), c.son);
        EXPECT_EQ(b.ops.panneauxRecord, c.panneaux);
        EXPECT_TRUE(b.tmr.TmrYoupiMdr.enabled());
        EXPECT_FALSE(b.tmr.TmrJeu.enabled());
    }
}

TEST(FinDeTassement, APairStandingOnTheEntryCellsIsNotAGameOver) {
    Banc b;
    b.Vider();
    b.e.Pause = 0;
    // Row 1 is occupied as in the lost game above, but by the current pair itself, and the entry
    // test must not take it for an obstacle.
    b.e.PieceCouranteY = 1;
    b.e.Case(4, 1) = 112;
    b.e.Case(5, 1) = 124;
    b.e.Case(7, 10) = -111;
    b.moteur->MarquagePuisSuppression(true);
    EXPECT_EQ(b.e.Perdu, 0);
    EXPECT_TRUE(b.tmr.TmrJeu.enabled());
}

TEST(FinDeTassement, ASettleEndingInAPauseLeavesTheGameTickStopped) {
    Banc b;
    b.Vider();
    b.e.Pause = 1;
    b.e.Case(7, 10) = -111;
    b.moteur->MarquagePuisSuppression(true);
    EXPECT_FALSE(b.tmr.TmrJeu.enabled());
}

TEST(FinDeTassement, HandsOverToTheOptionsBeforeTheGameOverTest) {
    Banc b;
    b.Vider();
    // The same blocked entry that loses the game in the test above, so only the option running out
    // can explain Perdu staying 0.
    b.e.Case(4, 1) = 111;
    b.e.Case(4, 2) = -111;
    // A duration equal to its maximum makes the option end during this settle.
    b.e.OptionTraitementDuree = 20;
    b.e.OptionTraitementDureeMax = 20;
    b.moteur->MarquagePuisSuppression(true);
    EXPECT_EQ(b.ops.fins, 1);
    EXPECT_EQ(b.e.Perdu, 0);  // the option's end runs first and stops the settle here
}

TEST(TmrChrono, CountsUnpausedSecondsAndPausesWhenTheWindowIsNotActive) {
    Banc b;
    b.Vider();
    b.e.Pause = 0;
    b.loop.advance(3000);
    EXPECT_EQ(b.e.Chrono, 3);
    b.active = false;
    b.loop.advance(1000);
    EXPECT_EQ(b.e.Chrono, 3);  // the tick that pauses does not count its second
    EXPECT_EQ(b.ops.pauses, std::vector<bool>{true});
    b.active = true;
    // Getting the window back does not lift the pause, so these five seconds are not counted.
    b.loop.advance(5000);
    EXPECT_EQ(b.e.Chrono, 3);
    // The pause is cleared so that Perdu alone can be what holds the clock.
    b.e.Pause = 0;
    b.e.Perdu = 1;
    b.loop.advance(5000);
    EXPECT_EQ(b.e.Chrono, 3);  // a lost game stops the clock
}

}  // namespace
