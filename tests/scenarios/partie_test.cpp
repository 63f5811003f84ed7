// SPDX-License-Identifier: GPL-3.0-or-later
// Whole games played through the keyboard on the virtual clock.

#include <gtest/gtest.h>

#include "debug/invariants.h"
#include "platform/core/touches.h"
#include "shell/jeu_banc.h"
#include "support/autojoueur.h"

namespace {

// Plays for at most `ms` of virtual time, letting the player act every 10 ms.
template <class Fin>
void Jouer(JeuBanc& b, banc::AutoJoueur& j, platform::Ms ms, Fin fin) {
    for (platform::Ms t = 0; t < ms && !fin(); t += 10) {
        j.Jouer();
        b.loop.advance(10);
        const std::string faute = debug::VerifierInvariants(b.jeu.etat(), b.jeu.minuteries());
        ASSERT_EQ(faute, "") << "after " << t << " ms";
    }
}

TEST(Partie, APlayerClearsLevelsWithChainsThroughTheKeyboardAlone) {
    int niveauxGagnes = 0, enchainements = 0;
    for (unsigned graine = 1; graine <= 5; ++graine) {
        JeuBanc b(graine);
        banc::AutoJoueur joueur(b.jeu);
        b.Touche('A');  // start level 1 from its banner
        int maxChaine = 0;
        Jouer(b, joueur, 20 * 60 * 1000, [&] {
            maxChaine = std::max(maxChaine, b.e().CptEnchainement);
            if (b.e().Pause && !b.e().Perdu && b.e().Niveau > 3) b.Touche('A');
            return b.e().Niveau >= 12 || b.e().Perdu;
        });
        niveauxGagnes += b.e().Niveau / 3 - 1;
        enchainements += maxChaine >= 2;
        EXPECT_GT(b.e().Score, 0) << graine;
    }
    EXPECT_GE(niveauxGagnes, 10);
    EXPECT_GE(enchainements, 1);
}

TEST(Partie, DroppingEveryPairInTheMiddleLosesTheGame) {
    JeuBanc b(9);
    b.Touche('A');
    for (int i = 0; i < 2000 && !b.e().Perdu; ++i) {
        if (b.e().PieceCouranteY >= 1) b.Touche(platform::vk::Down);
        b.loop.advance(50);
    }
    ASSERT_EQ(b.e().Perdu, 1);
    EXPECT_EQ(b.e().Pause, 1);
    EXPECT_EQ(b.e().MenuAffiche, 0);
    EXPECT_TRUE(b.jeu.minuteries().TmrYoupiMdr.enabled());
    const auto ev = b.Evenements();
    EXPECT_NE(std::find(ev.begin(), ev.end(), "sound 19"), ev.end());  // no points, no record
    // The clock stops and the keys no longer play.
    const int chrono = b.e().Chrono;
    b.Touche('A');
    b.loop.advance(5000);
    EXPECT_EQ(b.e().Chrono, chrono);
}

}  // namespace
