#pragma once
// The main window with its face on the virtual clock: the game of the shell,
// the real view drawing into the face, and helpers that read the face back.

#include <QPainter>
#include <vector>

#include "platform/core/headless_desktop.h"
#include "shell/jeu.h"
#include "support/application_qt.h"
#include "support/puits.h"
#include "view/atlas.h"
#include "view/places.h"
#include "view/vue_qt.h"

// Cut once for the whole suite; each bench works on its own copy.
inline const view::Atlas& AtlasDecoupe() {
    static const view::Atlas atlas = [] {
        view::Atlas a;
        view::ChargerImages(a);
        view::DecouperAtlas(a);
        return a;
    }();
    return atlas;
}

struct FaceBanc {
    FaceBanc()
        : hasard(3),
          loop(scheduler),
          jeu(scheduler, hasard, bureau),
          atlas(Prete()),
          vue(jeu, atlas) {
        jeu.setVue(&vue);
        jeu.FormCreate("");
        bureau.setVisible(true);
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
        jeu.FormPaint();
        sales.clear();
    }

    engine::EtatJeu& e() { return jeu.etat(); }
    const QImage& face() const { return vue.face(); }
    const QImage& skin() const { return atlas.ImgSkin; }

    platform::Scheduler scheduler;
    platform::Random hasard;
    platform::VirtualLoop loop;
    platform::HeadlessDesktop bureau;
    shell::Jeu jeu;
    view::Atlas atlas;
    view::VueQt vue;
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
