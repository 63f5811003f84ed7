// SPDX-License-Identifier: GPL-3.0-or-later
// The face's three buttons in their three states, and the language flags.

#include <QLinearGradient>

#include "artgen.h"
#include "face.h"
#include "menu_couleurs.h"
#include "outils.h"

namespace artgen {

namespace {

// Paints the three face buttons in a given state, and the small language flags, each as a finished
// picture. ImageBouton takes its colours from StyleBouton and its rectangle from Place, copies
// that rectangle out of the face background and paints over the copy, so the real background still
// shows around the rounded corners. Drapeau paints a rounded ground, has DessinDrapeau lay the
// cloth on it, mostly through Bandes, then adds an outline and a shine. In both, later strokes
// cover earlier ones, so the order of the drawing calls is part of the result.
struct Style {
    QColor haut, bas, bord, signe;
    bool ombre;  // a shadow under the sign
};

// Any state other than 2 and 3 gets the normal look, so 1 needs no case of its own. The pressed
// style turns the gradient round, with 170, 200, 232 at the top and the paler 214, 232, 250 at the
// bottom, which makes the button look hollow where the others bulge.
Style StyleBouton(int etat) {
    switch (etat) {
        case 2:  // hovered: warm orange
            return {QColor(255, 206, 120), QColor(236, 122, 12), QColor(120, 50, 0),
                    QColor(255, 255, 255), true};
        case 3:  // pressed: pale blue, sunk
            return {QColor(170, 200, 232), QColor(214, 232, 250), QColor(56, 80, 116),
                    QColor(36, 60, 96), false};
        default:  // normal: blue-grey
            return {QColor(150, 168, 194), QColor(76, 92, 118), QColor(28, 34, 46),
                    QColor(244, 248, 252), true};
    }
}

// Quit goes through the default so that every path returns a rectangle.
QRect Place(Bouton b) {
    switch (b) {
        case Bouton::Menu:
            return BoiteMenu;
        case Bouton::Panic:
            return BoitePanic;
        default:
            return BoiteQuit;
    }
}

}  // namespace

QImage ImageBouton(Bouton b, int etat) {
    // Built on the first call and kept for the later ones. It is only read, since the copy below
    // has its own pixels.
    static const QImage fond = FondFace();
    const QRect place = Place(b);
    QImage t = fond.copy(place).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    {
        // The painter lives in this inner block so that it is destroyed, and has finished with the
        // picture, before the picture is converted and returned.
        QPainter p(&t);
        Preparer(p);
        const Style s = StyleBouton(etat);
        // The half pixel inset puts a pen one pixel wide exactly on the outermost row and column
        // of pixels instead of across two.
        const QRectF r(0.5, 0.5, place.width() - 1, place.height() - 1);
        QLinearGradient g(0, 0, 0, place.height());
        g.setColorAt(0.0, s.haut);
        g.setColorAt(1.0, s.bas);
        p.setPen(QPen(s.bord, 1));
        p.setBrush(g);
        p.drawRoundedRect(r, 4, 4);
        if (etat != 3) {  // a glossy top on a raised button
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255, 70));
            p.drawRoundedRect(QRectF(2, 1.5, place.width() - 4, place.height() / 2.0 - 1), 3, 3);
        }
        // The sign: light on the raised buttons with a shadow under it, dark
        // and pushed down a little on the pressed one.
        const double enfonce = etat == 3 ? 0.6 : 0.0;
        const bool ombre = s.ombre;
        // Draws one sign, filled when `plein` (letters) and stroked otherwise (bars). The shadow
        // goes first, 0.5 right and 0.9 down, so the sign covers most of it.
        auto signe = [&](const QPainterPath& chemin, bool plein) {
            const QPainterPath c = chemin.translated(0, enfonce);
            if (ombre) {
                p.setPen(plein ? Qt::NoPen
                               : QPen(QColor(0, 0, 0, 130), 1.7, Qt::SolidLine, Qt::RoundCap));
                p.setBrush(plein ? QBrush(QColor(0, 0, 0, 130)) : Qt::NoBrush);
                p.drawPath(c.translated(0.5, 0.9));
            }
            p.setPen(plein ? Qt::NoPen : QPen(s.signe, 1.7, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(plein ? QBrush(s.signe) : Qt::NoBrush);
            p.drawPath(c);
        };
        // A single open segment has no area, so its result must be passed to `signe` with `plein`
        // false.
        auto trait = [](QPointF de, QPointF a) {
            QPainterPath c(de);
            c.lineTo(a);
            return c;
        };
        switch (b) {
            case Bouton::Menu: {
                const QFont f = Police(10, true);
                const QString mot = QStringLiteral("menu");
                const double w = LargeurTexte(mot, f);
                // Only the horizontal place follows the box and the width of the word; the height
                // is fixed.
                signe(Texte(mot, f, (place.width() - w) / 2, 9.6), true);
                break;
            }
            case Bouton::Panic:
                signe(trait({3.8, 8.8}, {9.2, 8.8}), false);
                break;
            case Bouton::Quit: {
                // Both strokes go into one path so that the whole shadow is laid before either
                // stroke; with two calls the second shadow would darken the first stroke.
                QPainterPath croix = trait({4, 4}, {9, 9});
                croix.addPath(trait({9, 4}, {4, 9}));
                signe(croix, false);
                break;
            }
        }
    }
    return t.convertToFormat(QImage::Format_RGB32);
}

namespace {

// Lays bands side by side over the cloth, 16 x 10 from (1, 1). The sizes must add up to 16 for
// vertical bands and 10 for horizontal ones, since nothing here clips them: 5, 6 and 5 start at x
// = 1, 6 and 12 and end at 17.
void Bandes(QPainter& p, bool verticales, std::initializer_list<std::pair<double, QColor>> bandes) {
    double pos = 0;
    p.setPen(Qt::NoPen);
    for (const auto& [taille, couleur] : bandes) {
        p.setBrush(couleur);
        p.drawRect(verticales ? QRectF(1 + pos, 1, taille, 10) : QRectF(1, 1 + pos, 16, taille));
        pos += taille;
    }
}

// Numbers outside 1 to 6 all get the last flag.
void DessinDrapeau(QPainter& p, int langue) {
    const QColor blanc(250, 250, 250);
    switch (langue) {
        case 1:
            Bandes(p, true, {{5, QColor(0, 85, 164)}, {6, blanc}, {5, QColor(239, 65, 53)}});
            break;
        case 2: {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(1, 33, 105));
            p.drawRect(QRectF(1, 1, 16, 10));
            p.save();
            // The thick diagonals end on the corners of the cloth and would spill over the ground
            // without this clip.
            p.setClipRect(QRectF(1, 1, 16, 10));
            p.setPen(QPen(blanc, 2.6));
            p.drawLine(QPointF(1, 1), QPointF(17, 11));
            p.drawLine(QPointF(17, 1), QPointF(1, 11));
            // At 1.0 wide over 2.6, the red leaves 0.8 of white on either side.
            p.setPen(QPen(QColor(200, 16, 46), 1.0));
            p.drawLine(QPointF(1, 1), QPointF(17, 11));
            p.drawLine(QPointF(17, 1), QPointF(1, 11));
            p.setPen(Qt::NoPen);
            p.setBrush(blanc);
            // The white cross must come after the diagonals, which it cuts, and before the red
            // one, which leaves it a border of 1 all round.
            p.drawRect(QRectF(7, 1, 4, 10));
            p.drawRect(QRectF(1, 4, 16, 4));
            p.setBrush(QColor(200, 16, 46));
            p.drawRect(QRectF(8, 1, 2, 10));
            p.drawRect(QRectF(1, 5, 16, 2));
            p.restore();
            break;
        }
        case 3:
            Bandes(p, false,
                   {{3, QColor(20, 20, 20)}, {4, QColor(221, 0, 0)}, {3, QColor(255, 206, 0)}});
            break;
        case 4:
            Bandes(p, false, {{3, QColor(174, 28, 40)}, {4, blanc}, {3, QColor(33, 70, 139)}});
            break;
        case 5:
            Bandes(
                p, false,
                {{2.5, QColor(170, 21, 27)}, {5, QColor(241, 191, 0)}, {2.5, QColor(170, 21, 27)}});
            p.setBrush(QColor(170, 21, 27));
            p.drawRoundedRect(QRectF(4.5, 4.5, 2, 3), 0.6, 0.6);
            break;
        case 6:
            Bandes(p, true, {{6, QColor(0, 102, 0)}, {10, QColor(218, 41, 28)}});
            p.setPen(QPen(QColor(150, 110, 0), 0.5));
            p.setBrush(QColor(255, 204, 0));
            // The disc sits on the seam of the two bands, at x = 1 + 6 = 7.
            p.drawEllipse(QPointF(7, 6), 2.3, 2.3);
            break;
        default:
            Bandes(p, true, {{5, QColor(0, 146, 70)}, {6, blanc}, {5, QColor(206, 43, 55)}});
            break;
    }
}

}  // namespace

QImage Drapeau(int langue, bool survol) {
    return Sprite(18, 12, FondMenuDrapeaux, [=](QPainter& p) {
        // The ground around the flag: dark when plain, a light glow when hovered.
        p.setPen(Qt::NoPen);
        p.setBrush(survol ? QColor(255, 234, 150) : QColor(44, 52, 66));
        p.drawRoundedRect(QRectF(0, 0, 18, 12), 2.5, 2.5);
        DessinDrapeau(p, langue);
        // Pen and brush are both set again because each flag leaves different ones behind.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0, 0, 0, 60), 0.5));
        p.drawRect(QRectF(1.25, 1.25, 15.5, 9.5));
        // A little shine across the cloth.
        QLinearGradient reflet(0, 1, 0, 11);
        reflet.setColorAt(0.0, QColor(255, 255, 255, 70));
        // Already clear at mid-height, so only the upper half of the cloth is lightened.
        reflet.setColorAt(0.5, QColor(255, 255, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(reflet);
        p.drawRect(QRectF(1, 1, 16, 10));
    });
}

}  // namespace artgen
