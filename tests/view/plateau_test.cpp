// SPDX-License-Identifier: GPL-3.0-or-later
// The well and the whole face: each cell drawn at its place over the bare
// well, the cells that are stored but never drawn, and the full repaint.

#include <gtest/gtest.h>

#include "view/face_banc.h"

namespace {

using view::RectCase;

TEST(Plateau, DrawsEachCellAtItsPlaceOverTheBareWellAndReportsIt) {
    FaceBanc b;
    const struct {
        int x, y, code;
    } cas[] = {
        {1, 1, -111},  // smiley, top-left cell
        {8, 19, 142},  // half, bottom-right cell
        {4, 10, 985},  // obstacle tile
        {5, 7, 257},   // explosion frame
        {6, 3, 978},   // empty: the bare well
    };
    QImage autour = b.face().copy();
    for (const auto& c : cas) b.jeu.affichage().AffSmilies(c.x, c.y, c.code, true);
    for (const auto& c : cas) {
        SCOPED_TRACE(c.code);
        const QRect place(153 + 19 * c.x, 15 + 19 * c.y, 19, 19);
        const QImage& sprite = c.code >= 981 ? b.atlas.Obstacle(c.code) : b.atlas.Sprite(c.code);
        EXPECT_EQ(Partie(b.face(), place), SurFond(b.skin(), place, sprite));
    }
    EXPECT_EQ(b.sales.size(), std::size(cas));
    EXPECT_EQ(b.sales.front(), QRect(172, 34, 19, 19));
    // Nothing else of the face moved.
    QImage face = b.face().copy();
    QPainter pf(&face), pa(&autour);
    for (const auto& c : cas) {
        pf.fillRect(RectCase(c.x, c.y), Qt::black);
        pa.fillRect(RectCase(c.x, c.y), Qt::black);
    }
    pf.end();
    pa.end();
    EXPECT_EQ(face, autour);
}

TEST(Plateau, StoresWallsAndEntryRowCellsWithoutDrawingThem) {
    FaceBanc b;
    b.jeu.affichage().AffSmilies(4, 10, 123, true);
    const QImage avant = b.face().copy();
    b.sales.clear();

    b.jeu.affichage().AffSmilies(4, 10, engine::CaseMur, true);  // the half stays on screen
    b.jeu.affichage().AffSmilies(3, 0, 112, true);
    b.jeu.affichage().AffSmilies(6, 0, engine::CaseVide, true);

    EXPECT_EQ(b.e().Case(4, 10), engine::CaseMur);
    EXPECT_EQ(b.e().Case(3, 0), 112);
    EXPECT_EQ(b.face(), avant);
    EXPECT_TRUE(b.sales.empty());
}

TEST(Plateau, UnderTheMenuCellsAreStoredAndShowAtTheRepaintAfterIt) {
    FaceBanc b;
    const QRect place = RectCase(2, 5);
    for (auto drapeau : {&engine::EtatJeu::MenuAffiche, &engine::EtatJeu::OuvertureMenu,
                         &engine::EtatJeu::FermetureMenu}) {
        b.e().*drapeau = 1;
        const QImage avant = b.face().copy();
        b.jeu.affichage().AffSmilies(2, 5, 121, true);
        EXPECT_EQ(b.e().Case(2, 5), 121);
        EXPECT_EQ(b.face(), avant);
        // The menu's frames still get the cell composed off the face.
        b.atlas.BmpCase.fill(Qt::black);
        b.jeu.affichage().AffSmilies(2, 5, 121, false);
        EXPECT_EQ(b.atlas.BmpCase.convertToFormat(QImage::Format_RGB32),
                  SurFond(b.skin(), place, b.atlas.Sprite(121)));
        EXPECT_EQ(b.face(), avant);
        b.e().*drapeau = 0;
    }
    b.jeu.affichage().FormPaint();
    EXPECT_EQ(Partie(b.face(), place), SurFond(b.skin(), place, b.atlas.Sprite(121)));
}

TEST(Plateau, PreviewShowsTheNextPairLeftAndRight) {
    FaceBanc b;
    b.e().PieceSuivanteCouleur1 = 132;
    b.e().PieceSuivanteCouleur2 = -114;  // a pair turned into smilies
    b.jeu.affichage().AffPieceSuivante();
    QImage attendu = SurFond(b.skin(), view::PbxPiece, b.atlas.Sprite(132));
    QPainter(&attendu).drawImage(19, 0, b.atlas.Sprite(-114));
    EXPECT_EQ(Partie(b.face(), view::PbxPiece), attendu);
}

TEST(FormPaint, ShowsTheMenuInsteadOfTheCellsAndCountsTheRepaint) {
    FaceBanc b;
    b.e().Case(3, 4) = -121;
    const int avant = b.e().NbRepaint;
    b.e().MenuAffiche = 1;
    b.jeu.affichage().FormPaint();
    EXPECT_EQ(b.e().NbRepaint, avant + 1);
    EXPECT_EQ(Partie(b.face(), view::ZoneMenu),
              SurFond(b.skin(), view::ZoneMenu, b.MenuEntier().BmpMenu));
    EXPECT_EQ(b.sales, std::vector<QRect>{QRect(0, 0, 496, 458)});

    b.e().MenuAffiche = 0;
    b.jeu.affichage().FormPaint();
    EXPECT_EQ(Partie(b.face(), RectCase(3, 4)),
              SurFond(b.skin(), RectCase(3, 4), b.atlas.Sprite(-121)));
}

TEST(FormPaint, EndsAnInterruptedMenuAnimationInItsFinalStateWithOneRepaint) {
    FaceBanc b;
    const int avant = b.e().NbRepaint;
    b.e().OuvertureMenu = 1;
    b.jeu.affichage().FormPaint();
    EXPECT_EQ(b.e().OuvertureMenu, 0);
    EXPECT_EQ(b.e().MenuAffiche, 1);
    EXPECT_EQ(b.e().NbRepaint, avant + 1);
    EXPECT_EQ(Partie(b.face(), view::ZoneMenu),
              SurFond(b.skin(), view::ZoneMenu, b.MenuEntier().BmpMenu));

    b.e().FermetureMenu = 1;
    b.jeu.affichage().FormPaint();
    EXPECT_EQ(b.e().FermetureMenu, 0);
    EXPECT_EQ(b.e().MenuAffiche, 0);
    EXPECT_EQ(b.e().NbRepaint, avant + 2);
    EXPECT_EQ(Partie(b.face(), view::ZoneMenu), Partie(b.skin(), view::ZoneMenu));
}

TEST(FormPaint, PutsHoveredAndPressedButtonsBackToNormal) {
    FaceBanc b;
    // Hovered and pressed: the game keeps the states, the view draws them.
    b.e().EtatIconMenu = 2;
    b.vue.AffIconMenu(2);
    b.e().EtatIconQuit = 3;
    b.vue.AffIconQuit(3);
    EXPECT_EQ(b.e().EtatIconQuit, 3);
    EXPECT_EQ(Partie(b.face(), view::PbxIconQuit), b.atlas.BmpIconQuit[3]);
    b.jeu.affichage().FormPaint();
    EXPECT_EQ(b.e().EtatIconMenu, 1);
    EXPECT_EQ(b.e().EtatIconQuit, 1);
    EXPECT_EQ(Partie(b.face(), view::PbxIconMenu), b.atlas.BmpIconMenu[1]);
    EXPECT_EQ(Partie(b.face(), view::PbxIconQuit), b.atlas.BmpIconQuit[1]);
}

// Until the menu unrolls frame by frame it opens and closes at once.
TEST(MenuSansAnimation, OpensOverTheWellAndClosesOnTheCellsAtOnce) {
    FaceBanc b;
    b.e().Case(2, 6) = 131;
    b.jeu.affichage().FormPaint();
    b.jeu.PauseActivation(true);
    ASSERT_EQ(b.e().MenuAffiche, 1);
    // The middle of the menu, away from its top edge and its notch.
    const QRect milieu(0, 40, 162, 280);
    EXPECT_EQ(Partie(b.face(), milieu.translated(view::ZoneMenu.topLeft())),
              SurFond(b.skin(), milieu.translated(view::ZoneMenu.topLeft()), b.MenuEntier().BmpMenu,
                      QPoint(0, -40)));

    b.jeu.affichage().AffSmilies(7, 12, -112, true);  // a settle goes on under the menu
    b.jeu.PauseDesactivation();
    EXPECT_EQ(Partie(b.face(), RectCase(2, 6)),
              SurFond(b.skin(), RectCase(2, 6), b.atlas.Sprite(131)));
    EXPECT_EQ(Partie(b.face(), RectCase(7, 12)),
              SurFond(b.skin(), RectCase(7, 12), b.atlas.Sprite(-112)));
    EXPECT_EQ(Partie(b.face(), RectCase(5, 12)), Partie(b.skin(), RectCase(5, 12)));
}

TEST(Banniere, IsPaintedOverTheFaceWhileShownAndLeavesTheFaceAlone) {
    FaceBanc b;
    const QImage avant = b.face().copy();
    b.jeu.affichage().AfficherBanniereNiveau(7);
    EXPECT_EQ(b.face(), avant);

    const QImage ecran = b.vue.Ecran().copy();
    EXPECT_TRUE(view::LblMessage.contains(Difference(ecran, b.face())));
    EXPECT_EQ(ecran.pixel(view::LblMessage.topLeft()), qRgb(53, 62, 72));
    EXPECT_EQ(ecran.pixel(view::LblMessage.bottomRight()), qRgb(53, 62, 72));
    for (const QRect r :
         {view::LblMessage.adjusted(-5, -5, 5, 5), view::LblMessage.adjusted(20, 10, -20, -10)})
        EXPECT_EQ(b.vue.Composer(r), ecran.copy(r)) << r.x() << "," << r.y();
    QRect blanc;  // the white text, centred both ways
    for (int y = view::LblMessage.top(); y <= view::LblMessage.bottom(); ++y)
        for (int x = view::LblMessage.left(); x <= view::LblMessage.right(); ++x)
            if (ecran.pixel(x, y) == qRgb(255, 255, 255)) blanc |= QRect(x, y, 1, 1);
    ASSERT_FALSE(blanc.isEmpty());
    EXPECT_NEAR(blanc.center().x(), view::LblMessage.center().x(), 2);
    EXPECT_NEAR(blanc.center().y(), view::LblMessage.center().y(), 3);

    // A smiley pulling a face under the banner changes the face, not the banner.
    b.jeu.affichage().AffSmilies(3, 2, -125, true);
    EXPECT_EQ(Partie(b.face(), RectCase(3, 2)),
              SurFond(b.skin(), RectCase(3, 2), b.atlas.Sprite(-125)));
    EXPECT_EQ(b.vue.Ecran(), ecran);

    b.e().Pause = 1;
    b.jeu.PauseDesactivation();  // a key starts the level and hides the banner
    EXPECT_EQ(b.vue.Ecran(), b.face());
}

}  // namespace

TEST(PnlRecord, ShowsOverTheWellWithItsBoxAndLinksAndLeavesTheFaceAlone) {
    FaceBanc b;
    b.e().Pause = 1;
    b.jeu.PauseDesactivation();  // no level banner
    ASSERT_EQ(b.vue.Ecran(), b.face());
    const QImage avant = b.face().copy();
    b.e().Perdu = 1;
    b.jeu.panneauRecord().Ouvrir();
    EXPECT_EQ(b.face(), avant);
    const QRect panneau(172, 34, 152, 361);
    const QImage ecran = b.vue.Ecran().copy();
    EXPECT_TRUE(panneau.contains(Difference(ecran, b.face())));
    // The box is white at its right end, beyond the proposed name.
    EXPECT_EQ(ecran.pixel(172 + 130, 34 + 143), qRgb(255, 255, 255));
    // A cell drawn under the panel stays hidden.
    b.jeu.affichage().AffSmilies(4, 8, -125, true);
    EXPECT_EQ(b.vue.Ecran(), ecran);
    // The window composes what it shows part by part: any part, across the
    // panel's edge or inside it, is that part of the whole.
    for (const QRect r :
         {QRect(160, 20, 40, 40), QRect(172 + 100, 34 + 130, 60, 30), QRect(0, 0, 496, 458)})
        EXPECT_EQ(b.vue.Composer(r), ecran.copy(r)) << r.x() << "," << r.y();

    // The link under the mouse turns white.
    const QRect lienOK(172, 34 + 298, 152, 13);
    const auto blancs = [&b](const QRect& r) {
        const QImage vu = b.vue.Ecran();
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) n += vu.pixel(x, y) == qRgb(255, 255, 255);
        return n;
    };
    EXPECT_EQ(blancs(lienOK), 0);
    b.jeu.panneauRecord().LienMouseEnter(shell::LienRecord::OK);
    EXPECT_GT(blancs(lienOK), 10);

    b.jeu.panneauRecord().LienRecordOKClick();
    EXPECT_EQ(b.vue.Ecran(), b.face());
}
