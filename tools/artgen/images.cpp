// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures besides the skin: the menu blind and its roller, the dialog
// picture, the splash, the tray icons and the application icon.

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include "artgen.h"
#include "dessins.h"
#include "face.h"
#include "menu_couleurs.h"
#include "outils.h"

namespace artgen {

namespace {

// Returned as a path rather than drawn at once, so callers can subtract a notch from it, clip to
// it or shift it for a shadow.
QPainterPath Arrondi(const QRectF& r, double rayon) {
    QPainterPath c;
    c.addRoundedRect(r, rayon, rayon);
    return c;
}

// Paints the same outline three times, back to front: a soft shadow, the dark contour, then the
// fill. A pen straddles the path, so the fill has to come last: it hides the inner half of the
// contour and leaves contour / 2 showing around the letters. The shadow pen is 1.4 wider, 0.7 on
// each side. The painter is left without a pen and with `fond` as its brush.
void Lettrage(QPainter& p, const QString& texte, const QFont& police, double x, double y,
              const QBrush& fond, double contour) {
    const QPainterPath t = Texte(texte, police, x, y);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0, 80), contour + 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(t.translated(0.8, 1.2));
    p.setPen(QPen(QColor(24, 28, 38), contour, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(t);
    p.setPen(Qt::NoPen);
    p.setBrush(fond);
    p.drawPath(t);
}

// "Bouncelot3" in white with an orange 3, centred on x.
void Nom(QPainter& p, int pixels, double x, double y) {
    // The word and the digit are measured apart because each has its own brush, then laid end to
    // end from x0 so that the pair is centred. The gradients run from roughly the top of the
    // capitals to the baseline: with 17 pixels and y = 20, from 6.4 to 20.
    const QFont f = Police(pixels, true);
    const QString b = QStringLiteral("Bouncelot"), trois = QStringLiteral("3");
    const double wb = LargeurTexte(b, f), wt = LargeurTexte(trois, f);
    const double x0 = x - (wb + wt) / 2;
    QLinearGradient blanc(0, y - pixels * 0.8, 0, y);
    blanc.setColorAt(0.0, QColor(255, 255, 255));
    blanc.setColorAt(1.0, QColor(200, 216, 236));
    QLinearGradient orange(0, y - pixels * 0.8, 0, y);
    orange.setColorAt(0.0, QColor(255, 226, 120));
    orange.setColorAt(1.0, QColor(255, 140, 20));
    Lettrage(p, b, f, x0, y, blanc, pixels / 9.0);
    Lettrage(p, trois, f, x0 + wb, y, orange, pixels / 9.0);
}

}  // namespace

// Draws at final size, without the supersampling of Sprite, and flattens the result itself.
// `marques` adds the marks over the four pieces at the bottom; everything else is the same in both
// variants. The inner block ends the painter before Aplatir reads the canvas.
QImage Menu(bool marques) {
    QImage t = Toile(162, 376);
    {
        QPainter p(&t);
        Preparer(p);
        // The blind: paper with rounded lower corners and a notch over the
        // well's bump, so the bump shows when the menu is down.
        QPainterPath forme = Arrondi(QRectF(0, -10, 162, 386), 9);
        // The notch rectangle runs down to y = 390, past the canvas bottom at 376, so its lower
        // rounded corners fall outside and the notch is open below. In the same way the blind
        // starts at y = -10 to lose its upper rounding.
        forme = forme.subtracted(Arrondi(QRectF(60, 350, 42, 40), 6));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 70, 88));
        p.drawPath(forme);
        p.setBrush(FondMenuClair);
        // The same shape drawn in by 1.5 on the sides and bottom, with the notch grown by 1.5
        // (58.5 to 103.5 instead of 60 to 102). The dark shape underneath stays visible as an even
        // rim, so the two sets of numbers must change together.
        const QPainterPath papier = Arrondi(QRectF(1.5, -10, 159, 384.5), 8)
                                        .subtracted(Arrondi(QRectF(58.5, 348.5, 45, 40), 7.5));
        p.drawPath(papier);
        // The clip keeps the title band and the dots off the rim and out of the notch; the restore
        // below lifts it again.
        p.save();
        p.setClipPath(papier);
        // A soft band behind the title.
        QLinearGradient entete(0, 8, 0, 64);
        entete.setColorAt(0.0, QColor(206, 224, 244));
        entete.setColorAt(1.0, FondMenuClair);
        p.setBrush(entete);
        p.drawRect(QRectF(0, 8, 162, 56));
        // Faint dots in the paper.
        p.setBrush(QColor(0, 0, 0, 10));
        // Every other row is shifted by half a step: y = 12 gives 12 / 8 = 1, so x starts at 10,
        // while y = 20 gives 2 and x starts at 6.
        for (int y = 12; y < 376; y += 8)
            for (int x = 6 + (y / 8) % 2 * 4; x < 162; x += 8)
                p.drawEllipse(QPointF(x, y), 0.7, 0.7);
        p.restore();

        // The bands of the menu lines and of the record.
        auto bande = [&](QRectF r, QColor c) {
            // The gradient follows the top and bottom of the band itself, so bands of different
            // heights get the same shading.
            QLinearGradient g(0, r.top(), 0, r.bottom());
            g.setColorAt(0.0, Eclairci(c, 0.12));
            g.setColorAt(1.0, Assombri(c, 0.12));
            p.setPen(QPen(Assombri(c, 0.45), 1));
            p.setBrush(g);
            p.drawRoundedRect(r, 6, 6);
        };
        // The half-pixel origins put the one-pixel pen exactly on whole pixels: the outline fills
        // columns 5 and 156, leaving five pixels free on both sides of the 162.
        bande(QRectF(5.5, 179.5, 151, 56), FondMenuLignes);
        bande(QRectF(5.5, 240.5, 151, 44), FondMenuLignes);
        bande(QRectF(5.5, 296.5, 151, 44), FondMenuRecord);

        // Little friends either side of the notch.
        p.save();
        // The translations add up: the second half lands at 12 + 19 = 31, one cell to the right,
        // where the two halves meet as one pill.
        p.translate(12, 351);
        DemiCapsule(p, Cote::Droite, TeintePiece(1));
        p.translate(19, 0);
        DemiCapsule(p, Cote::Gauche, TeintePiece(2));
        p.restore();
        Smiley(p, QPointF(120, 360.5), 17, TeintePiece(3), Expression::Clin);
        Smiley(p, QPointF(141, 360.5), 17, TeintePiece(1), Expression::Sourire);
        // Each at the place a cell sprite carries it.
        if (marques) {
            // These positions repeat those of the pieces drawn above (31 is 12 + 19), and the
            // first number repeats the piece's tint. Move or recolour a piece and its mark must
            // follow.
            Marque(p, 1, {12, 351});
            Marque(p, 2, {31, 351});
            Marque(p, 3, CelluleDe({120, 360.5}));
            Marque(p, 1, CelluleDe({141, 360.5}));
        }
    }
    // Pixels less than half covered, as in the notch and outside the lower corners, become the key
    // colour; the edge pixels kept are blended with the slate.
    return Aplatir(t, Ardoise);
}

QImage MenuHaut() {
    return Sprite(162, 8, QColor(26, 31, 41), [](QPainter& p) {
        QLinearGradient g(0, 0, 0, 8);
        g.setColorAt(0.0, QColor(240, 244, 250));
        g.setColorAt(0.5, QColor(160, 172, 190));
        g.setColorAt(1.0, QColor(84, 94, 112));
        p.setPen(QPen(QColor(30, 36, 48), 1));
        p.setBrush(g);
        p.drawRoundedRect(QRectF(0.5, 0.5, 161, 7), 3.5, 3.5);
        // Orange caps at both ends of the roller.
        QLinearGradient o(0, 0, 0, 8);
        o.setColorAt(0.0, QColor(255, 220, 130));
        o.setColorAt(1.0, QColor(220, 110, 0));
        p.setBrush(o);
        // The caps reuse the dark pen of the roller and sit inside its outline at both ends: 0.5
        // to 9.5 and 152.5 to 161.5.
        p.drawRoundedRect(QRectF(0.5, 0.5, 9, 7), 3.5, 3.5);
        p.drawRoundedRect(QRectF(152.5, 0.5, 9, 7), 3.5, 3.5);
    });
}

QImage Dialogue() {
    // The game's own question mark: a puzzled smiley with a speech bubble.
    return Sprite(32, 32, QColor(236, 236, 236), [](QPainter& p) {
        Smiley(p, QPointF(13, 18.5), 24, TeintePiece(1), Expression::Surpris);
        p.setPen(QPen(QColor(36, 62, 100), 1.2));
        p.setBrush(QColor(255, 255, 255));
        p.drawEllipse(QPointF(24.5, 8), 7, 7);
        // The tail is an open path: the fill closes it, but the pen leaves the side towards the
        // bubble without a line.
        QPainterPath queue(QPointF(20, 12));
        queue.lineTo(18, 16.5);
        queue.lineTo(23.5, 14);
        p.drawPath(queue);
        p.setPen(Qt::NoPen);
        // Wipes out the tail's lines inside the bubble. The radius 6.4 is 7 less half the 1.2 pen,
        // so the bubble's own outline is kept.
        p.drawEllipse(QPointF(24.5, 8), 6.4, 6.4);
        const QFont f = Police(12, true);
        const double w = LargeurTexte(QStringLiteral("?"), f);
        p.setBrush(QColor(40, 100, 200));
        p.drawPath(Texte(QStringLiteral("?"), f, 24.5 - w / 2, 12.4));
    });
}

QImage Splash() {
    QImage t = Toile(224, 154);
    {
        QPainter p(&t);
        Preparer(p);
        Metal(p, Arrondi(QRectF(0, 0, 224, 154), 1), 3);
        Nom(p, 17, 112, 20);
        Creux(p, QRectF(10, 29, 204, 115), 8, QColor(255, 160, 40));
        QLinearGradient orange(0, 29, 0, 144);
        orange.setColorAt(0.0, QColor(255, 200, 90));
        orange.setColorAt(1.0, QColor(240, 120, 16));
        p.setPen(Qt::NoPen);
        p.setBrush(orange);
        p.drawRoundedRect(QRectF(10, 29, 204, 115), 8, 8);
        // Pieces tumbling across the panel.
        p.setOpacity(0.9);
        Smiley(p, QPointF(34, 52), 17, TeintePiece(2), Expression::Clin);
        Smiley(p, QPointF(190, 118), 17, TeintePiece(3), Expression::Rire);
        Smiley(p, QPointF(186, 52), 17, TeintePiece(1), Expression::Sourire);
        p.save();
        p.translate(24, 109);
        DemiCapsule(p, Cote::Droite, TeintePiece(3));
        p.translate(19, 0);
        DemiCapsule(p, Cote::Gauche, TeintePiece(1));
        p.restore();
        // The opacity was set outside the save and restore pair, so it has to be put back by hand
        // or the lettering would be translucent too.
        p.setOpacity(1);
        // LOADING ends just before the blinking cursor at (134, 79).
        const QFont f = Police(16, true);
        const QString mot = QStringLiteral("LOADING");
        const double w = LargeurTexte(mot, f);
        // Right-aligned by its measured width: the text ends at x = 132, two pixels before the
        // cursor, whatever the width of the word.
        const QPainterPath texte = Texte(mot, f, 132 - w, 79);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(255, 236, 190), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(texte.translated(0, 1));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(70, 30, 0));
        p.drawPath(texte);
    }
    return Aplatir(t, QColor(30, 35, 45));
}

// One letter of the table is one pixel, so each row must keep its 16 characters. main writes both
// variants; they differ only in the well, the outer frame and medallion being identical.
QImage IconePanic(bool puitsSombre) {
    // The window face in miniature, pixel by pixel: wings with the option
    // panel and the counters, the well with three smilies, the medallion.
    static const char* const lignes[16] = {
        "...oooooooooo...",  //
        ".oooMssssssMooo.",  //
        "ohhhMssssssMhhho",  //
        "omddMssssssMmmmo",  //
        "omddMssssssMdddo",  //
        "omddMssssssMdddo",  //
        "omddMssssssMmmmo",  //
        "ommmMssssssMmmmo",  //
        ".oooMssssssMooo.",  //
        "...oMsssccsMo...",  //
        "...oMyyppccMo...",  //
        "...oMyyppssMo...",  //
        "...oMMMrrMMMo...",  //
        "....oMrrrrMo....",  //
        ".....orrrro.....",  //
        "......oooo......",  //
    };
    QImage icone(16, 16, QImage::Format_ARGB32);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            QColor c;
            switch (lignes[y][x]) {
                case 'o':
                    c = QColor(30, 35, 45);
                    break;
                case 'h':
                    c = QColor(226, 232, 242);
                    break;
                case 'm':
                    c = QColor(176, 186, 200);
                    break;
                case 'M':
                    c = QColor(146, 156, 172);
                    break;
                case 'd':
                    c = QColor(44, 52, 66);
                    break;
                case 'r':
                    c = QColor(255, 150, 24);
                    break;
                case 's':
                    // With `puitsSombre` the letters s, y, p and c all get this same near-black,
                    // so the smilies vanish into the well.
                    c = puitsSombre ? QColor(10, 12, 18) : Ardoise;
                    break;
                case 'y':
                    c = puitsSombre ? QColor(10, 12, 18) : TeintePiece(1).base;
                    break;
                case 'p':
                    c = puitsSombre ? QColor(10, 12, 18) : TeintePiece(2).base;
                    break;
                case 'c':
                    c = puitsSombre ? QColor(10, 12, 18) : TeintePiece(3).base;
                    break;
                // The dots of the table end up here and stay fully transparent.
                default:
                    c = QColor(0, 0, 0, 0);
                    break;
            }
            // The image is plain ARGB32, not premultiplied, which is the form rgba() returns.
            icone.setPixel(x, y, c.rgba());
        }
    }
    return icone;
}

QImage IconeApplication(int taille) {
    // All the drawing below is in a 256-unit square, whatever the size. For 48 the canvas is 192
    // wide and the scale 0.75; for 256 it is 512 wide and the scale 2.
    const int ss = taille < 128 ? 4 : 2;
    QImage t = Toile(taille * ss, taille * ss);
    {
        QPainter p(&t);
        Preparer(p, taille * ss / 256.0);
        // A metal tile, the slate well with a smiley and a pill, the orange 3.
        const QPainterPath tuile = Arrondi(QRectF(8, 8, 240, 240), 48);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 60));
        p.drawPath(tuile.translated(0, 4));
        QLinearGradient bord(0, 8, 0, 248);
        bord.setColorAt(0.0, QColor(240, 244, 250));
        bord.setColorAt(1.0, QColor(96, 106, 124));
        p.setPen(QPen(QColor(30, 35, 45), 4));
        p.setBrush(bord);
        p.drawPath(tuile);
        QLinearGradient plaque(0, 16, 0, 240);
        plaque.setColorAt(0.0, QColor(204, 212, 224));
        plaque.setColorAt(1.0, QColor(140, 150, 166));
        p.setPen(Qt::NoPen);
        p.setBrush(plaque);
        p.drawPath(Arrondi(QRectF(16, 16, 224, 224), 42));
        // Dark at the upper left and light at the lower right makes the well look sunk. The slate
        // drawn next is 5 units smaller on each side and leaves this as a rim.
        QLinearGradient creux(36, 36, 220, 220);
        creux.setColorAt(0.0, QColor(40, 46, 58));
        creux.setColorAt(1.0, QColor(240, 244, 250));
        p.setBrush(creux);
        p.drawRoundedRect(QRectF(32, 32, 192, 192), 28, 28);
        p.setBrush(Ardoise);
        p.drawRoundedRect(QRectF(37, 37, 182, 182), 24, 24);

        // At the smallest size the badge would be a blur: a bigger smiley and the pill only.
        const bool petite = taille <= 16;
        p.save();
        p.translate(petite ? 160 : 150, petite ? 56 : 48);
        // From here a step of 19 is one cell of the pill, 60.8 units of the tile, so the lower
        // half joins the upper one.
        p.scale(3.2, 3.2);
        DemiCapsule(p, Cote::Bas, TeintePiece(2));
        p.translate(0, 19);
        DemiCapsule(p, Cote::Haut, TeintePiece(3));
        p.restore();
        if (petite) {
            Smiley(p, QPointF(96, 128), 136, TeintePiece(1), Expression::Sourire);
            // This return leaves while the painter is still in scope, so it must be ended by hand
            // before Reduire reads the canvas.
            p.end();
            return Reduire(t, ss);
        }
        Smiley(p, QPointF(100, 120), 112, TeintePiece(1), Expression::Sourire);

        // The centre of the glow lies up and left of the disc's centre (196, 196), as if lit from
        // there. Parts of the disc beyond its radius of 48 keep the last colour.
        QRadialGradient badge(QPointF(188, 186), 48);
        badge.setColorAt(0.0, QColor(255, 220, 120));
        badge.setColorAt(0.7, QColor(255, 150, 24));
        badge.setColorAt(1.0, QColor(210, 90, 0));
        p.setPen(QPen(QColor(90, 36, 0), 5));
        p.setBrush(badge);
        p.drawEllipse(QPointF(196, 196), 46, 46);
        const QFont f = Police(72, true);
        const double w = LargeurTexte(QStringLiteral("3"), f);
        const QPainterPath trois = Texte(QStringLiteral("3"), f, 196 - w / 2, 222);
        p.setPen(QPen(QColor(90, 36, 0), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(trois);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255));
        p.drawPath(trois);
    }
    // Not flattened like the sprites: the icon keeps its partial alpha, for the soft shadow and
    // the smooth edges.
    return Reduire(t, ss);
}

}  // namespace artgen
