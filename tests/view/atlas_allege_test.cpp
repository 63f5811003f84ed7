// SPDX-License-Identifier: GPL-3.0-or-later
// The real program lets go of the sheets its sprites were cut from: what it
// draws from the lightened atlas must be exactly what the whole one draws.

#include <gtest/gtest.h>

#include "face_banc.h"

namespace {

// Cells of several codes, some under the menu's notch, and a record to show.
void Remplir(FaceBanc& b) {
    b.e().Case(1, 19) = -121;
    b.e().Case(8, 18) = 243;
    b.e().Case(3, 4) = 985;
    b.e().Case(6, 12) = 112;
    b.e().RecordScore = 1234;
    b.e().RecordNiveau = 7;
}

TEST(AtlasAllege, DrawsTheSameFacesAsTheWholeAtlas) {
    FaceBanc complet(view::ModeAtlas::Entier), allege(view::ModeJoueur);
    EXPECT_TRUE(allege.atlas.ImgSkin.isNull());
    EXPECT_TRUE(allege.atlas.ImgMenu.isNull());
    EXPECT_TRUE(allege.atlas.BmpMenu.isNull());

    for (FaceBanc* b : {&complet, &allege}) {
        Remplir(*b);
        b->jeu.affichage().FormPaint();
    }
    EXPECT_EQ(allege.face(), complet.face());

    // The menu, open, in two languages in turn: its background is read again each time.
    for (int langue : {1, 3}) {
        for (FaceBanc* b : {&complet, &allege}) {
            b->e().Langue = langue;
            b->e().MenuAffiche = 1;
            b->vue.ConstruireImagesMenu();
            b->jeu.affichage().FormPaint();
        }
        EXPECT_EQ(allege.face(), complet.face()) << "language " << langue;
        // Once on the face, the whole menu picture is let go of.
        EXPECT_TRUE(allege.atlas.BmpMenu.isNull());
        // Only the two lines that blink at rest keep their pictures.
        for (std::size_t i : {0u, 4u}) {
            EXPECT_EQ(allege.atlas.BmpLignesMenu[i], complet.atlas.BmpLignesMenu[i]);
            EXPECT_EQ(allege.atlas.BmpLignesMenuSurvol[i], complet.atlas.BmpLignesMenuSurvol[i]);
        }
        EXPECT_TRUE(allege.atlas.BmpLignesMenu[2].isNull());
        EXPECT_TRUE(allege.atlas.ImgMenu.isNull());
    }

    // Every line and credit lit then plain again, whether its pictures were
    // kept or are made when hovered.
    for (int zone = 0; zone < static_cast<int>(shell::ZonesChaudes.size()); ++zone) {
        for (bool survol : {true, false}) {
            for (FaceBanc* b : {&complet, &allege}) b->vue.AffZoneMenu(zone, survol);
            EXPECT_EQ(allege.face(), complet.face())
                << "zone " << zone << (survol ? " lit" : " plain");
        }
    }
    EXPECT_TRUE(allege.atlas.BmpLignesMenuSurvol[1].isNull());

    // A lit line, then a repaint: the menu on the face stays as it is shown.
    for (FaceBanc* b : {&complet, &allege}) {
        b->vue.AffZoneMenu(11, true);
        b->jeu.affichage().FormPaint();
    }
    EXPECT_EQ(allege.face(), complet.face());
    EXPECT_TRUE(allege.atlas.BmpMenu.isNull());

    // Frames of the menu's animation, closing and opening.
    for (int image : {1, 9, 17}) {
        for (FaceBanc* b : {&complet, &allege}) b->vue.AffImageFermetureMenu(image);
        EXPECT_EQ(allege.face(), complet.face()) << "closing frame " << image;
    }
    for (int h : {40, 200, 376}) {
        for (FaceBanc* b : {&complet, &allege}) b->vue.AffImageOuvertureMenu(h);
        EXPECT_EQ(allege.face(), complet.face()) << "opening height " << h;
    }
}

// Let go of, the celebration's frames are read from the embedded skin as
// they are shown: each is the frame the whole atlas cut.
TEST(AtlasAllege, ReadsEachCelebrationFrameAsTheWholeAtlasCutIt) {
    FaceBanc complet(view::ModeAtlas::Entier), allege(view::ModeJoueur);
    EXPECT_TRUE(allege.atlas.TabYoupiMdr[1].isNull());
    const int nombre[] = {11, 12, 42, 15};
    for (int phase = 0; phase < 4; ++phase) {
        for (int image = 0; image <= nombre[phase] + 1; ++image) {
            const QImage attendu = complet.atlas.CadreYoupi(phase, image);
            EXPECT_EQ(attendu.isNull(), image < 1 || image > nombre[phase]);
            EXPECT_EQ(allege.atlas.CadreYoupi(phase, image), attendu) << phase << " " << image;
        }
    }
    EXPECT_TRUE(allege.atlas.CadreYoupi(4, 1).isNull());
    EXPECT_EQ(complet.atlas.CadreYoupi(2, 22), complet.atlas.TabYoupiMdr[22]);
}

}  // namespace
