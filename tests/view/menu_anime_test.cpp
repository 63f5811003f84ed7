// SPDX-License-Identifier: GPL-3.0-or-later
// The menu's animation on the face: a frame shows the menu down to its moving
// edge and the well below it; a repaint ends the animation in its final look;
// a lit line is drawn over the menu and the plain one puts it back exactly.

#include <gtest/gtest.h>

#include "face_banc.h"
#include "platform/core/touches.h"

namespace {

// The face a moment into the unrolling, taken from a timer as a paint would.
QImage FaceA(FaceBanc& b, int ms, bool repeindre = false) {
    QImage vue;
    platform::Timer t(b.scheduler, "photo", ms, true);
    t.setHandler([&] {
        t.stop();
        vue = b.face().copy();
        if (repeindre) b.jeu.affichage().FormPaint();
    });
    b.jeu.FormKeyDown(platform::vk::Enter, {});
    return vue;
}

TEST(MenuAnime, AFrameCoversTheWellDownToTheMenusEdgeOnly) {
    FaceBanc b;
    const QImage moitie = FaceA(b, 150);  // three frames: 114 rows of the menu shown
    const QRect dessous(167, 24 + 130, 162, 200);
    EXPECT_EQ(Partie(moitie, dessous), Partie(b.skin(), dessous));  // the empty well, still
    EXPECT_NE(Partie(moitie, QRect(167, 24 + 60, 162, 40)),
              Partie(b.skin(), QRect(167, 24 + 60, 162, 40)));
    EXPECT_EQ(b.e().MenuAffiche, 1);
    const QRect menu = view::ZoneMenu;
    EXPECT_EQ(Partie(b.face(), menu).copy(0, 376 - 40, 162, 40),
              SurFond(b.skin(), menu, b.MenuEntier().BmpMenu).copy(0, 376 - 40, 162, 40));
}

TEST(MenuAnime, ARepaintDuringTheUnrollingEndsItOpen) {
    FaceBanc b;
    b.bureau.takeEvents();
    FaceA(b, 100, true);
    EXPECT_EQ(b.e().MenuAffiche, 1);
    EXPECT_EQ(b.e().OuvertureMenu, 0);
    const QRect menu = view::ZoneMenu;
    // The whole menu, and no frame drawn after the repaint: the loop saw the flag and stopped.
    EXPECT_EQ(Partie(b.face(), menu), SurFond(b.skin(), menu, b.MenuEntier().BmpMenu));
}

TEST(MenuAnime, ALitLineIsDrawnOverTheMenuAndThePlainOneRestoresIt) {
    FaceBanc b;
    b.jeu.FormKeyDown(platform::vk::Enter, {});
    b.loop.advance(20);
    const QImage avant = b.face().copy();
    b.jeu.souris().Evenement(shell::EvenementSouris::Deplacement, shell::BoutonSouris::Gauche, 200,
                             210);
    const QRect ligne(167, 206, 162, 13);
    EXPECT_NE(Partie(b.face(), ligne), Partie(avant, ligne));
    b.jeu.souris().Evenement(shell::EvenementSouris::Deplacement, shell::BoutonSouris::Gauche, 200,
                             190);
    EXPECT_EQ(Partie(b.face(), ligne), Partie(avant, ligne));
}

}  // namespace
