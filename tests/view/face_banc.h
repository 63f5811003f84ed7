// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window with its face on the virtual clock: the game of the shell,
// the real view drawing into the face, and helpers that read the face back.

#include <QPainter>
#include <vector>

#include "platform/core/headless_desktop.h"
#include "support/application_qt.h"
#include "support/puits.h"
#include "view/assemblage.h"
#include "view/images_menu.h"
#include "view/places.h"

// Cut once for the whole suite; each bench works on its own copy.
inline const view::Atlas& AtlasDecoupe() {
    static const view::Atlas atlas = view::AtlasDecoupe();
    return atlas;
}

struct FaceBanc {
    // `mode`: how the atlas is held once the view is up, players' by default.
    explicit FaceBanc(view::ModeAtlas mode = view::ModeJoueur)
        : hasard(3),
          loop(scheduler),
          partie(scheduler, hasard, bureau),
          jeu(partie.jeu()),
          vue(partie.Afficher(Prete(), mode)),
          atlas(partie.atlas()) {
        shell::DemarrerSansFenetre(jeu, bureau, "");
        Vider();
        vue.setRafraichir([this](const QRect& r) { sales.push_back(r); });
    }

    static const view::Atlas& Prete() {
        AssurerApplicationQt();
        return AtlasDecoupe();
    }

    // An empty well, no option in the draw, playing; the face repainted whole.
    void Vider() {
        engine::EtatJeu& e = jeu.etat();
        banc::ViderPuits(e);
        e.TabOptions.fill(0);
        e.Pause = e.MenuAffiche = e.OuvertureMenu = e.FermetureMenu = 0;
        jeu.minuteries().TmrAnim.stop();
        jeu.affichage().FormPaint();
        sales.clear();
    }

    engine::EtatJeu& e() { return jeu.etat(); }
    const QImage& face() const { return vue.face(); }
    // The atlas whole as cut, whatever the bench's mode: what the face is
    // compared with. Its skin is the skin as loaded, which a lightened atlas
    // no longer holds.
    static const view::Atlas& Entier() { return Prete(); }
    const QImage& skin() const { return Entier().ImgSkin; }
    // The menu's pictures for the game as it stands, as the whole atlas holds them.
    view::Atlas MenuEntier() {
        view::Atlas a = Entier();
        view::ConstruireImagesMenu(a, e(), jeu.langue());
        return a;
    }

    platform::Scheduler scheduler;
    platform::Random hasard;
    platform::VirtualLoop loop;
    platform::HeadlessDesktop bureau;
    view::Assemblage partie;
    shell::Jeu& jeu;
    view::VueQt& vue;
    view::Atlas& atlas;
    std::vector<QRect> sales;  // rectangles reported as changed
};

// A part of a picture as RGB32, for comparisons.
inline QImage Partie(const QImage& image, const QRect& r) {
    return image.copy(r).convertToFormat(QImage::Format_RGB32);
}

// The skin under `place` with `dessus` drawn over it, its transparent pixels left out.
inline QImage SurFond(const QImage& skin, const QRect& place, const QImage& dessus,
                      QPoint ou = {}) {
    QImage fond = skin.copy(place).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&fond);
    p.drawImage(ou, dessus);
    p.end();
    return fond.convertToFormat(QImage::Format_RGB32);
}

// The smallest rectangle holding every pixel where the two pictures differ (empty if none).
inline QRect Difference(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    QRect r;
    for (int j = 0; j < x.height(); ++j)
        for (int i = 0; i < x.width(); ++i)
            if (x.pixel(i, j) != y.pixel(i, j)) r |= QRect(i, j, 1, 1);
    return r;
}
