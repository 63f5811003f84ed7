// SPDX-License-Identifier: GPL-3.0-or-later
// The menu pictures: each line's text in its font, centred by its width, the
// lit pictures, the whole menu built from them, and its transparency.

#include "view/images_menu.h"

#include <gtest/gtest.h>

#include <QFontInfo>

#include "view/dessin.h"
#include "view/face_banc.h"
#include "view/polices.h"

namespace {

// Builds the menu pictures from a game state and a language, then measures their pixels instead of
// keeping reference images. A test sets fields of e and calls Construire; Encre then takes the
// background away to leave the text, whose width is compared with the same text drawn alone by
// LargeurEncre. The tests at the end go through FaceBanc instead, with clicks and repaints of the
// face, to check when rebuilt pictures reach the screen.
struct Menu : testing::Test {
    // Prete sets up the Qt application before any picture or font is used. The shared atlas is
    // copied, so what Construire writes stays within one test.
    Menu() : atlas(FaceBanc::Prete()) {
        langue.InitialiserLangue(false);
        e.Langue = 2;
        e.Son = 1;
    }
    void Construire() { view::ConstruireImagesMenu(atlas, e, langue); }
    // The menu background under a zone, transparent where it is red.
    QImage Fond(int y, int h) const { return view::Transparente(atlas.ImgMenu).copy(0, y, 162, h); }
    // Where a picture differs from the background it was drawn on.
    QRect Encre(const QImage& image, int y) const {
        // Row 0 of the picture is row y of the menu, so a wrong y would count background as ink.
        // The result is in the picture's own coordinates.
        return Difference(image, Fond(y, image.height()));
    }

    view::Atlas atlas;
    lang::TabLangue langue;
    engine::EtatJeu e;
};

// Measures the pixels really touched, not the font's advance, to match what Encre returns. The
// text starts at x = 20 in a 400-pixel image, so a longer one would be cut and measured short.
int LargeurEncre(const std::string& cp1252, const QFont& police) {
    QImage vide(400, 40, QImage::Format_ARGB32_Premultiplied);
    vide.fill(Qt::transparent);
    QImage image = vide.copy();
    QPainter p(&image);
    p.setFont(police);
    p.setPen(Qt::white);
    p.drawText(QPoint(20, 30), view::VersQt(cp1252));
    p.end();
    return Difference(image, vide).width();
}

// Only opaque pure white counts, as qRgb sets alpha to 255; the blended edge of a white letter
// does not.
bool ABlanc(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == qRgb(255, 255, 255)) return true;
    return false;
}

TEST_F(Menu, TextIsDrawnInTheEmbeddedFace) {
    ASSERT_TRUE(view::EnregistrerPolices());
    EXPECT_EQ(QFontInfo(view::Verdana(11, false)).family(),
              QString::fromLatin1(view::FamilleVerdana));
    EXPECT_TRUE(QFontInfo(view::Verdana(11, true)).bold());
}

TEST_F(Menu, TheSoundLineSwitchesItsTextAndIsCentredByItsOwnWidth) {
    const view::BandeMenu zone = view::ZonesLignes[1];
    // Indexed by son. An empty picture ends the test at the ASSERT, so the final comparison never
    // reads an unset width.
    int largeurs[2];
    for (int son : {1, 0}) {
        SCOPED_TRACE(son);
        e.Son = son;
        Construire();
        const std::string& texte = langue.Texte(son ? lang::TxtMenuSonOn : lang::TxtMenuSonOff, 2);
        const QRect encre = Encre(atlas.BmpLignesMenu[1], zone.y);
        ASSERT_FALSE(encre.isEmpty());
        EXPECT_NEAR(encre.width(), LargeurEncre(texte, view::Verdana(11, false)), 2);
        // Columns run from 0 to 161, so equal margins mean left = 161 - right: ink from 50 to 111
        // leaves 50 on both sides.
        EXPECT_NEAR(encre.left(), 161 - encre.right(), 2);
        largeurs[son] = encre.width();
    }
    EXPECT_NE(largeurs[0], largeurs[1]);
}

TEST_F(Menu, LitPicturesAreWhiteAndPlainOnesAreNot) {
    Construire();
    for (std::size_t i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(ABlanc(atlas.BmpLignesMenuSurvol[i]));
        EXPECT_FALSE(ABlanc(atlas.BmpLignesMenu[i]));
        EXPECT_FALSE(Encre(atlas.BmpLignesMenuSurvol[i], view::ZonesLignes[i].y).isEmpty());
    }
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(ABlanc(atlas.BmpCreditsSurvol[i]));
        EXPECT_FALSE(ABlanc(atlas.BmpCredits[i]));
    }
}

TEST_F(Menu, TheMenuHoldsEachPlainPictureAtItsZone) {
    Construire();
    for (std::size_t i = 0; i < 7; ++i) {
        const view::BandeMenu z = view::ZonesLignes[i];
        EXPECT_EQ(atlas.BmpMenu.copy(0, z.y, 162, z.hauteur), atlas.BmpLignesMenu[i])
            << "line " << i;
    }
    for (std::size_t i = 0; i < 3; ++i) {
        const view::BandeMenu z = view::ZonesCredits[i];
        EXPECT_EQ(atlas.BmpMenu.copy(0, z.y, 162, z.hauteur), atlas.BmpCredits[i])
            << "credit " << i;
    }
    for (int l = 1; l <= 7; ++l) {
        // Flags are 18 wide, one every 21 pixels from x = 9: flag 1 covers 9 to 26 and flag 7
        // covers 135 to 152, leaving 9 columns at the right too.
        QImage attendu = Fond(105, 12).copy(9 + 21 * (l - 1), 0, 18, 12);
        view::Poser(attendu, 0, 0, atlas.BmpDrapeau[static_cast<std::size_t>(l)]);
        EXPECT_EQ(atlas.BmpMenu.copy(9 + 21 * (l - 1), 105, 18, 12), attendu) << "flag " << l;
    }
}

TEST_F(Menu, TheRecordLineShowsLevelAndPoints) {
    const struct {
        int niveau, score;
        // The stored values are not the printed ones: level 30 prints as 10 and score 500 as 100.
        // The space after \x95 also ends the hex escape, which would otherwise swallow a following
        // digit.
        const char* texte;
    } cas[] = {{0, 0, "0 \x95 0"}, {30, 500, "10 \x95 100"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.texte);
        e.RecordNiveau = c.niveau;
        e.RecordScore = c.score;
        Construire();
        const QRect encre = Encre(atlas.BmpMenu.copy(0, 326, 162, 13), 326);
        EXPECT_NEAR(encre.width(), LargeurEncre(c.texte, view::Verdana(11, true)), 2);
    }
}

TEST_F(Menu, TextNeverTouchesTheTransparentPixels) {
    e.RecordNom = std::string(60, 'W');  // wider than the menu, cut at both sides
    Construire();
    const QImage& fond = atlas.ImgMenu;
    const QImage& menu = atlas.BmpMenu;
    for (int y = 0; y < menu.height(); ++y)
        for (int x = 0; x < menu.width(); ++x) {
            const int alpha = qAlpha(menu.pixel(x, y));
            // Checks both directions: ink on a red pixel would raise its alpha above 0, and a
            // half-transparent pixel elsewhere would fall below 255.
            ASSERT_EQ(alpha, fond.pixel(x, y) == view::Rouge ? 0 : 255) << x << "," << y;
        }
}

TEST(MenuOuvert, ASoundClickShowsTheNewLineAtOnceAndAClosedMenuIsLeftAlone) {
    FaceBanc b;
    const QRect ligne(view::ZoneMenu.x(), view::ZoneMenu.y() + 195, 162, 13);
    const QImage ferme = b.face().copy();
    b.jeu.commandes().LienMenuSonClick();
    EXPECT_EQ(b.face(), ferme);

    b.e().MenuAffiche = 1;
    b.jeu.affichage().FormPaint();
    const QImage avant = Partie(b.face(), ligne);
    b.jeu.commandes().LienMenuSonClick();
    EXPECT_NE(Partie(b.face(), ligne), avant);
    // MenuEntier builds the expected line after the click, so from the new sound setting, and
    // SurFond lays it over the skin because the picture has transparent pixels.
    EXPECT_EQ(Partie(b.face(), ligne), SurFond(b.skin(), ligne, b.MenuEntier().BmpLignesMenu[1]));
}

// The pictures are drawn when the menu is next shown, from the game as it was
// when they were asked for: a change nobody asked to show stays out of them.
TEST(MenuOuvert, PicturesShowTheGameAsItWasWhenAskedFor) {
    FaceBanc b;
    const QRect ligne(view::ZoneMenu.x(), view::ZoneMenu.y() + 195, 162, 13);
    // Closes the menu and repaints before returning, so the next call opens it afresh and has to
    // show the pictures newly asked for.
    auto montre = [&](int son) {
        b.e().Son = son;
        b.vue.ConstruireImagesMenu();
        b.e().MenuAffiche = 1;
        b.jeu.affichage().FormPaint();
        const QImage vu = Partie(b.face(), ligne);
        b.e().MenuAffiche = 0;
        b.jeu.affichage().FormPaint();
        return vu;
    };
    const QImage avecSon = montre(1), sansSon = montre(0);
    // If the two lines looked alike, the last comparison could not tell which state was drawn.
    ASSERT_NE(avecSon, sansSon);

    b.e().Son = 1;
    b.vue.ConstruireImagesMenu();
    b.e().Son = 0;  // changed without asking for new pictures
    b.e().MenuAffiche = 1;
    b.jeu.affichage().FormPaint();
    EXPECT_EQ(Partie(b.face(), ligne), avecSon);
}

}  // namespace
