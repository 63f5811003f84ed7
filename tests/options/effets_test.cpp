// SPDX-License-Identifier: GPL-3.0-or-later
// Starting and ending options: running times, rule changes, the next pair,
// the two effects that live in the engine, and the rules after a restore.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "options/options.h"
#include "phases.h"
#include "support/banc.h"

namespace {

using banc::Annoncer;
using banc::Lancer;
namespace o = options;
using engine::Son;

// The shared bench suits tests with a single scenario; those that loop over cases build their own,
// so that no state or recorded sound passes from one case to the next.
struct Effets : ::testing::Test {
    Effets() {
        b.Vider();
        b.AvecOptions();
        b.tmr.TmrJeu.stop();  // as at the end of a settle
    }
    // Ends option k from its end announcement, with the rule value it had set.
    void Terminer(int k) {
        // Tick 21 of 20 is the end announcement. Lancer doesn't touch LgAlignement or NbCouleurs,
        // so the calling test must first set the value the option would have left. Waits are not
        // played out here.
        Lancer(b.e, k, 21, 20, 2);
        b.opts->TerminerOption();
    }
    banc::Banc b;
};

struct CasDebut {
    int option;
    int etendue, base;  // running time Random(etendue) + base; 0: acts at once
    int lgAlignement, nbCouleurs;
};

TEST_F(Effets, StartSetsTheRunningTimeAndTheRuleValuesAndSoundsOnlyForTimedOptions) {
    const CasDebut cas[] = {
        {o::OptionBombe, 0, 1, 4, 3},
        {o::OptionCadenas, 30, 15, 4, 3},
        {o::OptionAlignement3, 40, 20, 3, 3},
        {o::OptionMelange, 0, 1, 4, 3},
        {o::OptionObstacle, 30, 15, 4, 3},
        {o::OptionMontee, 0, 1, 4, 3},
        {o::OptionQuatriemeCouleur, 40, 20, 4, 4},
        {o::OptionPorteSortie, 0, 1, 4, 3},
        {o::OptionCaillou, 0, 1, 4, 3},
        {o::OptionCiseaux, 0, 1, 4, 3},
        {o::OptionCadeau, 0, 1, 4, 3},
        {o::OptionBombeCouleur, 0, 1, 4, 3},
        {o::OptionIvresse, 20, 10, 4, 3},
        {o::OptionAlignement5, 40, 20, 5, 3},
        {o::OptionSoleil, 0, 1, 4, 3},
    };
    for (const CasDebut& c : cas) {
        SCOPED_TRACE(c.option);
        banc::Banc bc(static_cast<unsigned>(c.option));
        bc.Vider();
        bc.AvecOptions();
        // The announcement counter starts at 6 rather than 0, so the check further down that it is
        // 0 proves that the start cleared it.
        Annoncer(bc.e, c.option, 6);
        // A copy of the generator, taken before the option starts, predicts its draw without using
        // it up. This holds only while the running time is the first number DebuterOption draws;
        // another draw placed ahead of it would break the timed cases.
        platform::Random avant = bc.hasard;
        const int attendu = c.etendue ? avant(c.etendue) + c.base : 1;

        bc.opts->DebuterOption();
        EXPECT_EQ(bc.e.OptionTraitementDureeMax, attendu);
        // The count starts at 1, not 0, which is what tells a running option from an announced
        // one. An option that acts at once is therefore already at its maximum, 1 of 1.
        EXPECT_EQ(bc.e.OptionTraitementDuree, 1);
        EXPECT_EQ(bc.e.OptionClignotementDebutDuree, 0);
        EXPECT_EQ(bc.e.OptionEnCours, c.option);
        EXPECT_EQ(bc.e.LgAlignement, c.lgAlignement);
        EXPECT_EQ(bc.e.NbCouleurs, c.nbCouleurs);
        ASSERT_FALSE(bc.ops.options.empty());
        EXPECT_EQ(bc.ops.options.front(), c.option);  // the icon shows steadily
        const bool temporisee = c.etendue != 0;
        // Comparing whole lists also rejects a second sound, or any sound at all for an option
        // that acts at once.
        EXPECT_EQ(bc.ops.sons,
                  temporisee ? std::vector<Son>{Son::OptionDeclenchement} : std::vector<Son>{});
        EXPECT_EQ(bc.ops.jauges, temporisee ? 1 : 0);
        EXPECT_TRUE(o::CycleCoherent(bc.e));
    }
}

TEST_F(Effets, LinesOfThreeGoAtOnceWhenTheOptionStartsAtTheEndOfASettle) {
    b.Placer({"S1 S1 S1 . . . H2 H2"});
    Annoncer(b.e, o::OptionAlignement3);
    b.moteur->MarquagePuisSuppression(true);  // finds no line of 4: the settle ends
    EXPECT_EQ(b.e.LgAlignement, 3);
    // The same call must go on to search again with the new length: the three smileys were no line
    // of 4, but they are one of 3.
    EXPECT_TRUE(b.tmr.TmrEffacement.enabled());
    for (int x = 1; x <= 3; ++x) EXPECT_EQ(b.e.Case(x, 19), 211);
    EXPECT_EQ(b.e.Case(7, 19), 121);  // a run of two stays
    // Three cleared smileys count with rising factors, 5 + 10 + 15 = 30.
    EXPECT_EQ(b.e.Score, 5 * (1 + 2 + 3));
}

TEST_F(Effets, FourthColourGoesToOneHalfOfTheNextPairAndLeavesItWhenTheOptionEnds) {
    int gauche = 0, droite = 0;
    for (unsigned graine = 1; graine <= 20; ++graine) {
        banc::Banc bc(graine);
        bc.Vider();
        bc.AvecOptions();
        bc.e.PieceSuivanteCouleur1 = 112;
        bc.e.PieceSuivanteCouleur2 = 134;
        Annoncer(bc.e, o::OptionQuatriemeCouleur);
        bc.opts->DebuterOption();
        EXPECT_EQ(bc.e.NbCouleurs, 4);
        EXPECT_EQ(bc.ops.piecesSuivantes, 1);
        // Either outcome is accepted, but only one half may change. If neither did, the right half
        // would fail against 144; if both did, it would fail against 134.
        const bool aGauche = bc.e.PieceSuivanteCouleur1 == 142;
        EXPECT_EQ(bc.e.PieceSuivanteCouleur1, aGauche ? 142 : 112);
        EXPECT_EQ(bc.e.PieceSuivanteCouleur2, aGauche ? 134 : 144);
        (aGauche ? gauche : droite)++;
    }
    // The side is drawn at random, so across the 20 seeds each must come up at least once.
    EXPECT_GT(gauche, 0);
    EXPECT_GT(droite, 0);

    b.Placer({"141 . . . . . . ."});
    // Puts the bench in the state the option leaves while it runs: four colours allowed, and here
    // both halves of the next pair in colour 4, so both have to be redrawn.
    b.e.NbCouleurs = 4;
    b.e.PieceSuivanteCouleur1 = 142;
    b.e.PieceSuivanteCouleur2 = 144;
    Terminer(o::OptionQuatriemeCouleur);
    EXPECT_EQ(b.e.NbCouleurs, 3);
    for (int code : {b.e.PieceSuivanteCouleur1, b.e.PieceSuivanteCouleur2}) {
        EXPECT_GE(engine::Dizaine(code), 1);
        EXPECT_LE(engine::Dizaine(code), 3);
    }
    // Only the tens digit is redrawn; the units digits 2 and 4 still mark the left and right
    // halves of one pair.
    EXPECT_EQ(engine::Unite(b.e.PieceSuivanteCouleur1), 2);
    EXPECT_EQ(engine::Unite(b.e.PieceSuivanteCouleur2), 4);
    EXPECT_EQ(b.e.Case(1, 19), 141);  // colour 4 in the well stays
}

// The rule values in force just before the end, which the ending has to bring back to 4 and 3.
struct CasFin {
    int option;
    int lgAvant, nbCouleursAvant;
};

TEST_F(Effets, EndsThatRestoreTheRulesLookForLinesAgainAndStartANewIdleWait) {
    const CasFin cas[] = {
        {o::OptionBombe, 4, 3},
        {o::OptionCadenas, 4, 3},
        {o::OptionAlignement3, 3, 3},
        {o::OptionMelange, 4, 3},
        {o::OptionQuatriemeCouleur, 4, 4},
        {o::OptionIvresse, 4, 3},
        {o::OptionAlignement5, 5, 3},
        {o::OptionSoleil, 4, 3},
    };
    for (const CasFin& c : cas) {
        SCOPED_TRACE(c.option);
        banc::Banc bc;
        bc.Vider();
        bc.AvecOptions();
        bc.tmr.TmrJeu.stop();
        // Four halves of colour 2 on rows 16 to 19 of column 8. Under OptionAlignement5 they are
        // no line, so the erase checked below shows that the length goes back to 4 before the
        // search.
        bc.Placer({". . . . . . . H2", ". . . . . . . H2", ". . . . . . . H2", ". . . . . . . H2"});
        bc.e.LgAlignement = c.lgAvant;
        bc.e.NbCouleurs = c.nbCouleursAvant;
        Lancer(bc.e, c.option, 21, 20, 1);
        bc.opts->TerminerOption();
        bc.FinirAttentes();

        EXPECT_EQ(bc.e.LgAlignement, 4);
        EXPECT_EQ(bc.e.NbCouleurs, 3);
        EXPECT_TRUE(bc.tmr.TmrEffacement.enabled());
        for (int y = 16; y <= 19; ++y) EXPECT_EQ(bc.e.Case(8, y), 221);
        EXPECT_EQ(bc.ops.sons.front(), Son::OptionDeclenchement);
        EXPECT_EQ(bc.e.OptionEnCours, 0);
        // Lancer left one option remaining, the one that ends here, so 15 means that a full set is
        // available again.
        EXPECT_EQ(bc.e.NbOptionsRestantes, 15);
        EXPECT_GE(bc.e.OptionVeilleDuree, 40);
        EXPECT_LE(bc.e.OptionVeilleDuree, 99);
        EXPECT_TRUE(o::CycleCoherent(bc.e));
    }
}

TEST_F(Effets, NextPairBecomesABombPairOrTwoSmiliesWhileTheFallingPairStays) {
    struct {
        // The bomb pair swaps the colour digit for 5 in both halves, 112 to 152 and 134 to 154.
        // The smileys keep their colours and only change sign, 112 to -112. The units digits, and
        // so the link, survive in both cases.
        int option, gauche, droite;
    } cas[] = {{o::OptionBombe, 152, 154}, {o::OptionSoleil, -112, -134}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.option);
        banc::Banc bc;
        bc.Vider();
        bc.AvecOptions();
        bc.e.PieceSuivanteCouleur1 = 112;
        bc.e.PieceSuivanteCouleur2 = 134;
        bc.e.PieceCouranteCouleur1 = 122;
        bc.e.PieceCouranteCouleur2 = 124;
        Lancer(bc.e, c.option, 1, 1);
        bc.opts->TerminerOption();
        EXPECT_EQ(bc.e.PieceSuivanteCouleur1, c.gauche);
        EXPECT_EQ(bc.e.PieceSuivanteCouleur2, c.droite);
        EXPECT_EQ(bc.e.PieceCouranteCouleur1, 122);
        EXPECT_EQ(bc.e.PieceCouranteCouleur2, 124);
        // The display of the next pair is refreshed once for the pair, not once per half.
        EXPECT_EQ(bc.ops.piecesSuivantes, 1);
    }
}

// The padlock holds from the start of the running time until the gauge is full.
TEST_F(Effets, PadlockKeepsLandedLinesOnlyWhileItsRunningTimeIsBelowItsMaximum) {
    // The cases sit on both sides of the limit: 29 of 30 still holds, 30 of 30 no longer does, nor
    // does the end announcement at 31. The last one is only announced, at 0 of 0, and must not
    // hold either.
    struct {
        int debut, duree, max;
        bool suspendu;
    } cas[] = {{0, 1, 30, true},
               {0, 29, 30, true},
               {0, 30, 30, false},
               {0, 31, 30, false},
               {3, 0, 0, false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.duree << "/" << c.max);
        banc::Banc bc;
        bc.Vider();
        bc.Placer({"H1 . . . . . . .", "H1 . . . . . . .", "H1 . . . . . . ."});
        bc.e.PieceCouranteType = 2;
        bc.e.PieceCouranteX = 1;
        bc.e.PieceCouranteY = 16;
        // The falling pair lives both in the grid and in the piece fields, so the two are set
        // together. Its left half completes column 1 on rows 16 to 19; the right one has another
        // colour and joins no line.
        bc.e.Case(1, 16) = bc.e.PieceCouranteCouleur1 = 112;
        bc.e.Case(2, 16) = bc.e.PieceCouranteCouleur2 = 134;
        if (c.debut)
            Annoncer(bc.e, o::OptionCadenas, c.debut);
        else
            Lancer(bc.e, o::OptionCadenas, c.duree, c.max);

        bc.moteur->Mouvement(engine::Sens::Bas);  // lands on the three halves: a column of four
        EXPECT_EQ(bc.tmr.TmrEffacement.enabled(), !c.suspendu);
        // One timer or the other runs, never both: a suspended line lets the game tick go on, a
        // found line stops it for the erase.
        EXPECT_EQ(bc.tmr.TmrJeu.enabled(), c.suspendu);  // the next pair keeps falling
        EXPECT_EQ(bc.e.Case(1, 16), c.suspendu ? 112 : 211);
    }
}

// Scrambled moves: each request has one chance in 20 each of becoming a left,
// right, down or turn, from the start of the running time to the option's end.
TEST_F(Effets, ScrambledMovesReplaceSomeRequestsOnlyWhileTheOptionRuns) {
    // Unlike the padlock, this option still acts at 21 of 20, during its end announcement. It does
    // nothing while it is merely announced.
    struct {
        int debut, duree;
        bool melange;
    } cas[] = {{0, 1, true}, {0, 21, true}, {4, 0, false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.duree);
        banc::Banc bc(7);
        bc.Vider();
        if (c.debut)
            Annoncer(bc.e, o::OptionIvresse, c.debut);
        else
            Lancer(bc.e, o::OptionIvresse, c.duree, 20);
        int gauche = 0, droite = 0, bas = 0, tour = 0;
        for (int essai = 0; essai < 400; ++essai) {
            // Each try starts again from an empty well with the pair in the middle, so that all
            // four moves are possible and a single request can't run into a wall or the floor.
            bc.Vider();
            bc.e.PieceCouranteType = 2;
            bc.e.PieceCouranteX = 4;
            bc.e.PieceCouranteY = 8;
            bc.e.Case(4, 8) = 112;
            bc.e.Case(5, 8) = 124;
            // The request is always a turn, so a turn is the usual result: about 340 of 400,
            // against 20 for each of the other three moves.
            bc.moteur->Mouvement(engine::Sens::Haut);
            if (bc.e.PieceCouranteType == 1)
                ++tour;
            else if (bc.e.PieceCouranteX == 3)
                ++gauche;
            else if (bc.e.PieceCouranteX == 5)
                ++droite;
            else if (bc.e.PieceCouranteY == 9)
                ++bas;
        }
        // The four outcomes are told apart by what changed in the piece, and their sum proves that
        // no request was lost.
        EXPECT_EQ(gauche + droite + bas + tour, 400);
        if (!c.melange) {
            EXPECT_EQ(tour, 400);
            continue;
        }
        // With 400 tries at 1 in 20 the standard deviation is about 4.4, so the limits lie more
        // than three deviations from 20. The fixed seed makes the counts the same on each run.
        for (int n : {gauche, droite, bas}) {  // 20 expected each
            EXPECT_GT(n, 5);
            EXPECT_LT(n, 45);
        }
    }
}

TEST_F(Effets, RestoreReappliesTheRulesOfARunningOptionOnly) {
    // At 41 of 40 the option is in its end announcement and its rule still applies. An option with
    // only debut set has not begun, and OptionObstacle changes neither value, so these expect the
    // usual 4 and 3.
    struct {
        int option, debut, duree;
        int lg, nbCouleurs;
    } cas[] = {
        {0, 0, 0, 4, 3},
        {o::OptionAlignement3, 0, 5, 3, 3},
        {o::OptionQuatriemeCouleur, 0, 41, 4, 4},
        {o::OptionAlignement5, 0, 1, 5, 3},
        {o::OptionAlignement3, 7, 0, 4, 3},
        {o::OptionQuatriemeCouleur, 2, 0, 4, 3},
        {o::OptionObstacle, 0, 9, 4, 3},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.option << " " << c.debut << " " << c.duree);
        engine::EtatJeu e;
        e.LgAlignement = 5;  // whatever the level set-up or a previous game left
        e.NbCouleurs = 4;
        if (c.debut)
            Annoncer(e, c.option, c.debut);
        else if (c.option)
            Lancer(e, c.option, c.duree, 40);
        // Works on a bare state, with no bench or timers: the rules follow from the cycle fields
        // alone, and stale values must be overwritten even when no option is under way.
        o::ReappliquerReglesOption(e);
        EXPECT_EQ(e.LgAlignement, c.lg);
        EXPECT_EQ(e.NbCouleurs, c.nbCouleurs);
    }
}

}  // namespace
