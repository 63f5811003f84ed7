// SPDX-License-Identifier: GPL-3.0-or-later
// The smilies' changing faces: how many change per tick, what may change,
// and when nothing does.

#include <gtest/gtest.h>

#include <vector>

#include "jeu_banc.h"

namespace {

// Records the cells the view is asked to draw.
struct VueComptee : shell::Vue {
    struct Dessin {
        int x, y, code;
        bool stocke;  // the board already held the code
    };
    explicit VueComptee(const engine::EtatJeu& e) : etat(e) {}
    // The board is compared during the call, through the live reference, so stocke tells whether
    // the code was stored before the draw was asked for; a look after the tick could not show that
    // order.
    void AffSmilies(int x, int y, int code, bool) override {
        cases.push_back({x, y, code, etat.Case(x, y) == code});
    }
    const engine::EtatJeu& etat;
    void AffPieceSuivante() override { ++previews; }
    std::vector<Dessin> cases;
    int previews = 0;
};

struct Anim : JeuBanc {
    Anim() : vue(jeu.etat()) {
        jeu.setVue(&vue);
        // Stopped here so that faces change only inside Tick(), when the test asks.
        jeu.minuteries().TmrAnim.stop();
    }
    // Every cell of the well a smiley of colour 1..3, face 1.
    void Remplir() {
        // A negative code is a smiley, its tens the colour and its units the face: x = 1, y = 1
        // gives -(100 + 30 + 1) = -131.
        for (int x = 1; x <= 8; ++x)
            for (int y = 1; y <= 19; ++y) e().Case(x, y) = -(100 + 10 * (1 + (x + y) % 3) + 1);
    }
    // Both records are emptied first, so what a test reads afterwards belongs to this tick alone.
    void Tick() {
        vue.cases.clear();
        vue.previews = 0;
        jeu.minuteries().TmrAnim.start();
        loop.advance(100);
        jeu.minuteries().TmrAnim.stop();
    }
    VueComptee vue;
};

TEST(AnimationSmilies, ChangesUpToSixFacesByTheSmiliesLeftKeepingTheirColour) {
    const struct {
        // From one smiley on, half the count rounded down plus one, six at most: 3 gives 2, 9
        // gives 5, 40 stays at 6.
        int nbSmilies, faces;
    } cas[] = {{0, 0}, {1, 1}, {2, 2}, {3, 2}, {5, 3}, {7, 4}, {9, 5}, {10, 6}, {40, 6}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nbSmilies);
        Anim a;
        a.Remplir();
        // A copy, since the tick rewrites the board and the old colours are needed below.
        const engine::EtatJeu avant = a.e();
        // Set by hand, apart from the 152 smilies on the board: the full well lets the exact
        // number of faces be expected.
        a.e().NbSmilies = c.nbSmilies;
        a.Tick();
        ASSERT_EQ(static_cast<int>(a.vue.cases.size()), c.faces);
        for (const auto& d : a.vue.cases) {
            EXPECT_TRUE(d.stocke);
            EXPECT_EQ(engine::Dizaine(d.code), engine::Dizaine(avant.Case(d.x, d.y)));
            EXPECT_EQ(engine::Centaine(d.code), 1);
            EXPECT_LT(d.code, 0);
            EXPECT_GE(engine::Unite(d.code), 1);
        }
    }
}

TEST(AnimationSmilies, LeavesEverythingButSmiliesAndStopsUnderTheMenuOrTheRecordPanel) {
    Anim a;
    a.e().NbSmilies = 12;
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 19; ++y) a.e().Case(x, y) = 100 + 10 * (1 + x % 3) + 1;
    a.e().Case(3, 7) = -121;
    int vus = 0;
    for (int i = 0; i < 20; ++i) {
        a.Tick();
        for (const auto& d : a.vue.cases) EXPECT_TRUE(d.x == 3 && d.y == 7);
        vus += static_cast<int>(a.vue.cases.size());
    }
    EXPECT_GT(vus, 0);  // one smiley among 152 cells is found in some ticks

    // With smilies everywhere again, an empty list can only come from the menu or the panel.
    a.Remplir();
    a.e().MenuAffiche = 1;
    a.Tick();
    EXPECT_TRUE(a.vue.cases.empty());
    // Closed first, so that the record panel alone holds the faces still.
    a.e().MenuAffiche = 0;
    a.jeu.panneauRecord().Ouvrir();
    a.Tick();
    EXPECT_TRUE(a.vue.cases.empty());
}

TEST(AnimationSmilies, ANextPairOfSmiliesPullsFacesTooAndAPlainOneDoesNot) {
    Anim a;
    a.e().NbSmilies = 3;
    a.e().PieceSuivanteCouleur1 = -131;
    a.e().PieceSuivanteCouleur2 = -112;
    a.Tick();
    EXPECT_EQ(a.vue.previews, 1);
    EXPECT_EQ(engine::Dizaine(a.e().PieceSuivanteCouleur1), 3);
    EXPECT_EQ(engine::Dizaine(a.e().PieceSuivanteCouleur2), 1);
    // Still negative, with a face of at least 1: -130 would be face 0.
    EXPECT_LT(a.e().PieceSuivanteCouleur1, -130);

    // Positive codes are plain pieces, so neither a redraw nor a new code is expected.
    a.e().PieceSuivanteCouleur1 = 112;
    a.e().PieceSuivanteCouleur2 = 124;
    a.Tick();
    EXPECT_EQ(a.vue.previews, 0);
    EXPECT_EQ(a.e().PieceSuivanteCouleur1, 112);
}

}  // namespace
