// SPDX-License-Identifier: GPL-3.0-or-later
// The option cycle: its phases tick by tick, the cheat caption, the orderings
// within one game tick, and a cycle restored damaged.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <functional>

#include "options/options.h"
#include "phases.h"
#include "support/banc.h"

namespace {

using banc::Annoncer;
using banc::Lancer;
using engine::Son;
namespace o = options;

// Starts each test on an emptied board with the options attached. Tic steps the cycle alone, with
// no pair falling, so phases can be counted exactly; the tests about order within a game tick call
// TmrJeuTimer instead, which lands the pair first and steps the cycle after.
struct Cycle : ::testing::Test {
    Cycle() {
        b.Vider();
        b.AvecOptions();
    }
    void Tic() { b.opts->IncrementerOption(); }
    // Counts over the sounds recorded since the list was last cleared, so a test clears it after
    // its set-up.
    int Compter(Son son) const {
        return int(std::count(b.ops.sons.begin(), b.ops.sons.end(), son));
    }

    // A pair lying on the bottom wall at columns 1-2: the next game tick lands it.
    void PaireAuFond() {
        engine::EtatJeu& e = b.e;
        e.PieceCouranteType = 2;
        e.PieceCouranteX = 1;
        e.PieceCouranteY = 19;
        // Each half is written both in the grid and in the pair's own colour field, so that the
        // two agree when the pair lands.
        e.Case(1, 19) = e.PieceCouranteCouleur1 = 112;
        e.Case(2, 19) = e.PieceCouranteCouleur2 = 134;
    }

    banc::Banc b;
};

TEST_F(Cycle, IdleWaitEndsThenFourteenCrossOutsChooseTheSurvivorInTheLastOne) {
    b.opts->InitOptions(1);
    b.ops.sons.clear();
    b.ops.options.clear();

    Tic();  // brings the idle wait to 0, nothing else
    EXPECT_EQ(b.e.OptionVeilleDuree, 0);
    EXPECT_EQ(b.e.NbOptionsRestantes, 15);
    EXPECT_TRUE(b.ops.sons.empty());

    for (int n = 1; n <= 14; ++n) {
        Tic();
        EXPECT_EQ(b.e.NbOptionsRestantes, 15 - n);
        EXPECT_EQ(Compter(Son::OptionSelection), n);
        // No option is in progress while several remain; the 14th cross-out leaves one of the 15
        // and names it in that same tick.
        EXPECT_EQ(b.e.OptionEnCours == 0, n < 14) << "after cross-out " << n;
    }
    const int k = b.e.OptionEnCours;
    ASSERT_GE(k, 1);
    EXPECT_EQ(b.e.TabOptions[k], 1);
    EXPECT_EQ(b.e.OptionClignotementDebutDuree, 1);
    EXPECT_EQ(b.ops.options.back(), k);  // announced in the same tick
    EXPECT_EQ(b.ops.sons.size(), 14u);   // no sound of its own for the choice

    // The choosing tick already set the announcement count to 1 in silence, so the first blink
    // sound comes with 2.
    Tic();
    EXPECT_EQ(b.e.OptionClignotementDebutDuree, 2);
    EXPECT_EQ(b.ops.sons.back(), Son::OptionClignotement);
    EXPECT_EQ(b.ops.options.back(), k);
    EXPECT_TRUE(options::CycleCoherent(b.e));
}

TEST_F(Cycle, CheatCaptionMakesItsOptionTheSurvivorOfEveryDraw) {
    for (int k = 1; k <= 15; ++k) {
        b.triche = std::to_string(k);
        // With no idle wait the first tick already crosses out, so 14 ticks make a full draw,
        // against 15 in the test above.
        b.opts->InitOptions(0);
        for (int n = 0; n < 14; ++n) Tic();
        EXPECT_EQ(b.e.OptionEnCours, k);
    }
}

TEST_F(Cycle, WithoutCheatEveryOptionCanSurvive) {
    // Options are numbered from 1, so entry 0 would count the draws that ended with no survivor.
    std::array<int, 16> survivantes{};
    for (int tirage = 0; tirage < 450; ++tirage) {
        b.opts->InitOptions(0);
        for (int n = 0; n < 14; ++n) Tic();
        ++survivantes[b.e.OptionEnCours];
    }
    EXPECT_EQ(survivantes[0], 0);
    for (int k = 1; k <= 15; ++k) {
        // With 450 draws at one chance in 15 the standard deviation is about 5.3, so the bounds
        // lie nearly four deviations or more from the mean: a fair draw stays inside, a skewed one
        // shows.
        EXPECT_GT(survivantes[k], 10) << "option " << k;  // 30 expected
        EXPECT_LT(survivantes[k], 55) << "option " << k;
    }
}

TEST_F(Cycle, RunningTimeFillsTheGaugeThenTheEndAnnouncementBlinks) {
    Lancer(b.e, o::OptionAlignement5, 1, 20);
    for (int n = 0; n < 19; ++n) Tic();
    EXPECT_EQ(b.e.OptionTraitementDuree, 20);  // gauge full
    EXPECT_EQ(b.ops.jauges, 19);
    // The count stops one past its maximum: 21 out of 20 means the time has run out. This tick
    // still reports the gauge but does not blink; the blinks start with the next one and leave the
    // gauge alone, hence 20 reports in all.
    Tic();
    EXPECT_EQ(b.e.OptionTraitementDuree, 21);
    EXPECT_EQ(b.e.OptionClignotementFinDuree, 0);
    EXPECT_TRUE(b.ops.sons.empty());

    b.ops.options.clear();
    Tic();
    Tic();
    EXPECT_EQ(b.e.OptionTraitementDuree, 21);
    EXPECT_EQ(b.e.OptionClignotementFinDuree, 2);
    EXPECT_EQ(b.ops.sons, (std::vector<Son>{Son::OptionClignotement, Son::OptionClignotement}));
    EXPECT_EQ(b.ops.options, (std::vector<int>{o::OptionAlignement5, o::OptionAlignement5}));
    EXPECT_EQ(b.ops.jauges, 20);
}

// What one game tick does when its landing ends a settle at an option's start or end.
TEST_F(Cycle, LandingThatStartsATimedOptionAlsoAdvancesItsRunningTime) {
    PaireAuFond();
    Annoncer(b.e, o::OptionAlignement5, 5);
    b.moteur->TmrJeuTimer();
    EXPECT_EQ(b.ops.debuts, 1);
    EXPECT_EQ(b.ops.fins, 0);
    // The landing's settle starts the option at 1, then the cycle's step later in the same tick
    // makes it 2.
    EXPECT_EQ(b.e.OptionTraitementDuree, 2);
    EXPECT_EQ(b.e.LgAlignement, 5);
    EXPECT_TRUE(b.tmr.TmrJeu.enabled());
}

TEST_F(Cycle, LandingThatEndsAnOptionAlsoTakesATickOffTheNewIdleWait) {
    PaireAuFond();
    Lancer(b.e, o::OptionAlignement5, 21, 20, 3);
    // The option's effect is put in place by hand, so that the 4 checked below shows the end
    // undoing it.
    b.e.LgAlignement = 5;
    b.moteur->TmrJeuTimer();
    EXPECT_EQ(b.ops.fins, 1);
    ASSERT_EQ(b.ops.veilles.size(), 1u);
    EXPECT_GE(b.ops.veilles[0], 40);
    EXPECT_LE(b.ops.veilles[0], 99);
    // The end draws the new wait during the landing and the same tick then takes one off: a draw
    // of 40 reads 39 here.
    EXPECT_EQ(b.e.OptionVeilleDuree, b.ops.veilles[0] - 1);
    EXPECT_EQ(b.e.LgAlignement, 4);
    EXPECT_TRUE(b.tmr.TmrJeu.enabled());
}

TEST_F(Cycle, OptionActingAtOnceStartsAndEndsInOneSettleWithoutFillingTheGauge) {
    PaireAuFond();
    Annoncer(b.e, o::OptionSoleil, 4);
    b.moteur->TmrJeuTimer();
    EXPECT_EQ(b.ops.debuts, 1);
    EXPECT_EQ(b.ops.fins, 1);
    EXPECT_EQ(b.ops.jauges, 1);  // the reset's empty gauge only
    // The landing, then the effect.
    EXPECT_EQ(b.ops.sons, (std::vector<Son>{Son::Pose, Son::OptionDeclenchement}));
    EXPECT_EQ(b.e.OptionEnCours, 0);
    EXPECT_EQ(b.e.OptionVeilleDuree, b.ops.veilles.back() - 1);
}

TEST_F(Cycle, LandingThatCompletesALineStillCountsItsTickThoughTheTickStops) {
    b.Placer({"H1", "H1", "H1"});
    b.e.PieceCouranteType = 2;
    b.e.PieceCouranteX = 1;
    // Row 16 is right on top of the three halves in rows 17 to 19 of column 1, so the pair lands
    // at once and its first half makes a line of four.
    b.e.PieceCouranteY = 16;
    b.e.Case(1, 16) = b.e.PieceCouranteCouleur1 = 112;
    b.e.Case(2, 16) = b.e.PieceCouranteCouleur2 = 134;
    b.opts->InitOptions(10);
    b.moteur->TmrJeuTimer();
    EXPECT_TRUE(b.tmr.TmrEffacement.enabled());
    EXPECT_FALSE(b.tmr.TmrJeu.enabled());
    // The erasing has stopped the game timer, yet the tick under way runs to its end and brings
    // the wait from 10 to 9.
    EXPECT_EQ(b.e.OptionVeilleDuree, 9);
}

// Damaged cycles as a saved game could bring them back.
struct CycleAbime {
    const char* nom;
    std::function<void(engine::EtatJeu&)> abimer;
    // Options start at 1, so "0" favours none; a case sets this only when its damage depends on
    // the cheat.
    const char* triche = "0";
};

TEST_F(Cycle, DamagedCycleStartsAfreshAtTheNextTickOrSettleWithoutLoopingOrCrashing) {
    const CycleAbime cas[] = {
        {"option in progress with no slot at 1",
         [](engine::EtatJeu& e) {
             Annoncer(e, 7, 3);
             e.TabOptions.fill(0);
             e.NbOptionsRestantes = 0;
         }},
        {"option number beyond 15", [](engine::EtatJeu& e) { Annoncer(e, 16); }},
        {"negative option number running",
         [](engine::EtatJeu& e) {
             Lancer(e, 3, 5, 3);
             e.OptionEnCours = -2;
         }},
        {"remaining count out of range",
         [](engine::EtatJeu& e) {
             e.TabOptions.fill(1);
             e.NbOptionsRestantes = 40;
             // With no wait left the next step is a cross-out, which is where the wrong count
             // would be used; otherwise the tick would only shorten the wait.
             e.OptionVeilleDuree = 0;
         }},
        {"slot holding neither 0 nor 1",
         [](engine::EtatJeu& e) {
             Annoncer(e, 4);
             e.TabOptions[4] = 7;
         }},
        {"announcement counter at its limit", [](engine::EtatJeu& e) { Annoncer(e, 3, INT_MAX); }},
        {"running time far past its maximum", [](engine::EtatJeu& e) { Lancer(e, 2, 500, 20); }},
        {"negative idle wait", [](engine::EtatJeu& e) { e.OptionVeilleDuree = -5; }},
        {"announced and running at once",
         [](engine::EtatJeu& e) {
             Lancer(e, 5, 3, 20);
             e.OptionClignotementDebutDuree = 2;
         }},
        {"draw with only the favoured option left",
         [](engine::EtatJeu& e) {
             // Back in the draw with slot 7 alone and 7 favoured, nothing may be crossed out: a
             // search for another slot would never end.
             Annoncer(e, 7);
             e.OptionEnCours = 0;
             e.OptionClignotementDebutDuree = 0;
         },
         "7"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        // A damaged cycle can first be met by the tick or by the end of a settle, so each case
        // goes through both, on a new bench each time.
        for (bool parFinDeTassement : {false, true}) {
            banc::Banc bc;
            bc.Vider();
            bc.AvecOptions();
            bc.opts->InitOptions(20);
            bc.triche = c.triche;
            c.abimer(bc.e);
            // The cycle was sound before the damage, so this proves that the case really breaks it
            // and the recovery is not tested on nothing.
            ASSERT_FALSE(options::CycleCoherent(bc.e));
            if (parFinDeTassement)
                bc.moteur->MarquagePuisSuppression(true);  // nothing to mark: end of a settle
            else
                bc.opts->IncrementerOption();
            bc.Tasser();
            EXPECT_TRUE(bc.tmr.TmrJeu.enabled());  // play goes on
            bc.opts->IncrementerOption();
            EXPECT_TRUE(options::CycleCoherent(bc.e));
            // The fresh cycle gets to a survivor in due course.
            for (int n = 0; n < 120; ++n) bc.opts->IncrementerOption();
            // The longest wait seen above is 99 ticks and a draw takes 14, so 113 are enough and
            // 120 leave a margin. The survivor is still there afterwards, since no settle comes to
            // start it and the ticks only prolong its announcement.
            EXPECT_NE(bc.e.OptionEnCours, 0);
            EXPECT_TRUE(options::CycleCoherent(bc.e));
        }
    }
}

}  // namespace
