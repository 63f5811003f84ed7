// SPDX-License-Identifier: GPL-3.0-or-later
// A game is a value: a copy plays on as the game itself does, and a pair can
// be played in the head.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/deroulement.h"
#include "options/regles.h"
#include "phases.h"
#include "support/banc.h"

namespace {

using engine::Partie;

// What a player would see of a game: everything but the clock, which the
// window's one-second timer keeps and a game played in the head does not.
void MemeCours(const Partie& a, const Partie& b) {
    EXPECT_EQ(a.etat.Grille, b.etat.Grille);
    EXPECT_EQ(a.etat.Score, b.etat.Score);
    EXPECT_EQ(a.etat.Niveau, b.etat.Niveau);
    EXPECT_EQ(a.etat.NbSmilies, b.etat.NbSmilies);
    EXPECT_EQ(a.etat.CptEnchainement, b.etat.CptEnchainement);
    EXPECT_EQ(a.etat.PieceSuivanteCouleur1, b.etat.PieceSuivanteCouleur1);
    EXPECT_EQ(a.etat.PieceSuivanteCouleur2, b.etat.PieceSuivanteCouleur2);
    EXPECT_EQ(a.etat.TabOptions, b.etat.TabOptions);
    EXPECT_EQ(a.etat.OptionVeilleDuree, b.etat.OptionVeilleDuree);
    EXPECT_EQ(a.hasard.draws(), b.hasard.draws());
}

// Two copies taken mid-course play on step by step to the same events and
// the same states; the game itself, played on by the window's clock, ends
// where they end.
TEST(Copie, ACopyPlaysOnAsTheGameItselfMidChainAndMidWait) {
    const struct {
        const char* nom;
        std::function<void(banc::Banc&)> lancer;
    } cas[] = {
        {"mid-chain",
         [](banc::Banc& b) {
             // The smilies' line goes, the halves fall onto the smiley's
             // colour: a second pass of the chain.
             b.Placer({"H2 H2 H2 H2 . . . .", "S1 S1 S1 S1 S2 . . ."});
             b.moteur->MarquagePuisSuppression(true);
             b.loop.run(b.loop.now() + 300);
             ASSERT_TRUE(b.tmr.TmrEffacement.enabled());
         }},
        {"mid-wait of the rising board",
         [](banc::Banc& b) {
             b.Placer({"S1 S1 S1 . . . . .", "H1 . . . . . . ."});
             banc::Lancer(b.e, options::OptionMontee, 1, 1);
             b.opts->TerminerOption();
             b.loop.run(b.loop.now() + 600);
             ASSERT_TRUE(b.tmr.TmrAttente.enabled());
         }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        banc::Banc b(7);
        b.AvecOptions();
        b.Vider();
        b.tmr.TmrJeu.stop();
        b.tmr.TmrChrono.stop();
        c.lancer(b);
        b.partie.sortie.clear();

        Partie une = b.partie;
        Partie autre = b.partie;
        options::Regles ru(une);
        options::Regles ra(autre);
        int pas = 0;
        while (ru.FaireProchain(une.maintenant + 5000) && pas < 1000) {
            ++pas;
            ASSERT_TRUE(ra.FaireProchain(autre.maintenant + 5000));
            ASSERT_EQ(une.maintenant, autre.maintenant);
            ASSERT_EQ(une.sortie, autre.sortie) << "step " << pas;
            une.sortie.clear();
            autre.sortie.clear();
            if (une.AuRepos()) break;
        }
        EXPECT_GE(pas, 3);  // the wait's end or the chain's passes, and the falls
        MemeCours(une, autre);

        b.Tasser();
        MemeCours(b.partie, une);
    }
}

// A pair played in the head changes the copy alone, and lands where it was
// sent: here on the three halves of its colour, which makes a line of four.
TEST(Copie, APairPlayedInTheHeadLeavesTheGameAsItWas) {
    banc::Banc b(3);
    b.AvecOptions();
    b.Vider();
    b.Placer({"H1", "H1", "H1"});
    b.e.Case(8, 19) = -121;  // a smiley keeps the level going
    // A pair of colour 1 falling in row 1.
    b.e.PieceCouranteY = 1;
    b.e.Case(4, 1) = b.e.PieceCouranteCouleur1 = 112;
    b.e.Case(5, 1) = b.e.PieceCouranteCouleur2 = 114;
    b.partie.sortie.clear();
    const engine::EtatJeu avant = b.e;

    Partie tete = b.partie;
    tete.noter = false;
    options::Regles r(tete);
    EXPECT_TRUE(r.JouerPiece(1, 1));
    for (int y = 15; y <= 19; ++y)  // turned, in column 1, a run of five that went
        EXPECT_EQ(tete.etat.Case(1, y), engine::CaseVide) << y;
    EXPECT_EQ(tete.etat.NbSmilies, 1);
    EXPECT_TRUE(tete.tmr.TmrJeu.enabled);  // at rest, the next pair falling
    EXPECT_TRUE(tete.sortie.empty());
    EXPECT_EQ(b.e.Grille, avant.Grille);
    EXPECT_EQ(b.e.PieceCouranteX, avant.PieceCouranteX);
}

}  // namespace
