// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drawing and file helpers shared by every picture and sound of the generator.
// Everything here is deterministic: the same program on the same libraries
// writes the same bytes.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <cstdint>
#include <vector>

namespace artgen {

// The key colour: outside the window, transparent in a sprite.
inline constexpr QRgb Rouge = 0xFFFF0000u;
// The slate of the well, behind every cell sprite and the preview.
inline const QColor Ardoise(67, 78, 91);

// A transparent ARGB canvas (premultiplied) of w x h.
QImage Toile(int w, int h);

// A pen with round ends and joins.
QPen Trait(QColor c, double largeur);

// A painter with anti-aliasing, scaled by `echelle` (draw in sprite pixels on a
// supersampled canvas).
void Preparer(QPainter& p, double echelle = 1.0);

// Box-filters a supersampled premultiplied canvas down by an integer factor.
QImage Reduire(const QImage& grand, int facteur);

// Makes a drawn sprite exact: pixels covered less than half become pure red;
// the others are composed over `fond` (the ground the sprite is drawn on in the
// game), so edges blend with that ground and never with red. No opaque pixel is
// left pure red. Returns RGB32.
QImage Aplatir(const QImage& argb, QColor fond);

// Draws a supersampled sprite (factor `ss`) with `dessin`, reduces it and makes it exact.
template <typename F>
QImage Sprite(int w, int h, QColor fond, F dessin, int ss = 4) {
    QImage t = Toile(w * ss, h * ss);
    {
        QPainter p(&t);
        Preparer(p, ss);
        dessin(p);
    }
    return Aplatir(Reduire(t, ss), fond);
}

// Composes an ARGB picture over an opaque one at (x, y) (plain source-over).
void Composer(QImage& cible, const QImage& source, int x, int y);
// Copies every pixel of `source` into `cible` at (x, y), red included.
void Copier(QImage& cible, const QImage& source, int x, int y);

// DejaVu Sans at a pixel height, unhinted so it measures the same everywhere.
QFont Police(int pixels, bool gras);
// The outline of a text whose left end of the baseline is at (x, y).
QPainterPath Texte(const QString& texte, const QFont& police, double x, double y);
// Its advance width in pixels.
double LargeurTexte(const QString& texte, const QFont& police);

// Colour helpers.
QColor Melange(QColor a, QColor b, double t);  // t = 0 gives a, 1 gives b
QColor Eclairci(QColor c, double t);           // towards white
QColor Assombri(QColor c, double t);           // towards black

// Files. Each returns false when the file cannot be written.
bool EcrireBmp(const QImage& image, const QString& chemin);  // 24-bit, bottom-up
bool EcrirePng(const QImage& image, const QString& chemin);  // no metadata
bool EcrireWav(const std::vector<float>& echantillons, int frequence, const QString& chemin);

}  // namespace artgen
