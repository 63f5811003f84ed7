// SPDX-License-Identifier: GPL-3.0-or-later
#include "outils.h"

#include <QFile>
#include <QFontMetricsF>
#include <QImageWriter>
#include <algorithm>
#include <cmath>

namespace artgen {

QImage Toile(int w, int h) {
    QImage t(w, h, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so the fill is needed before anything is drawn.
    t.fill(Qt::transparent);
    return t;
}

QPen Trait(QColor c, double largeur) {
    return QPen(c, largeur, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void Preparer(QPainter& p, double echelle) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The scale multiplies whatever transform the painter already has, so call this once, on a
    // fresh painter.
    p.scale(echelle, echelle);
}

// Averages each block of facteur x facteur pixels into one. Premultiplied input matters: clear
// pixels then add no colour, only lower the coverage. With a factor of 4, five opaque red pixels
// among eleven clear ones give (5 * 255 + 8) / 16 = 80 for both red and alpha. Rows or columns
// left over when the size is not a multiple of the factor are dropped.
QImage Reduire(const QImage& grand, int facteur) {
    const QImage src = grand.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = src.width() / facteur, h = src.height() / facteur;
    const int n = facteur * facteur;
    QImage out(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            int a = 0, r = 0, g = 0, b = 0;
            for (int dy = 0; dy < facteur; ++dy) {
                const auto* s = reinterpret_cast<const QRgb*>(src.constScanLine(y * facteur + dy));
                for (int dx = 0; dx < facteur; ++dx) {
                    const QRgb c = s[x * facteur + dx];
                    a += qAlpha(c);
                    r += qRed(c);
                    g += qGreen(c);
                    b += qBlue(c);
                }
            }
            ligne[x] = qRgba((r + n / 2) / n, (g + n / 2) / n, (b + n / 2) / n, (a + n / 2) / n);
        }
    }
    return out;
}

QImage Aplatir(const QImage& argb, QColor fond) {
    const QImage src = argb.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage out(src.size(), QImage::Format_RGB32);
    for (int y = 0; y < src.height(); ++y) {
        const auto* s = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        auto* d = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < src.width(); ++x) {
            const int a = qAlpha(s[x]);
            // The cut is hard: alpha 127 becomes the key colour, alpha 128 is kept and made
            // opaque.
            if (a < 128) {
                d[x] = Rouge;
                continue;
            }
            const int k = 255 - a;
            // The source is already multiplied by its alpha, so only the ground needs weighting.
            // White at alpha 128 over a ground red of 67 gives 128 + (67 * 127 + 127) / 255 = 161.
            const int r = qRed(s[x]) + (fond.red() * k + 127) / 255;
            const int g = qGreen(s[x]) + (fond.green() * k + 127) / 255;
            const int b = qBlue(s[x]) + (fond.blue() * k + 127) / 255;
            QRgb c = qRgb(std::min(r, 255), std::min(g, 255), std::min(b, 255));
            // A kept pixel that comes out as pure red would be taken for the key colour and
            // disappear, so it is moved one step away.
            if (c == Rouge) c = qRgb(254, 0, 0);
            d[x] = c;
        }
    }
    return out;
}

void Composer(QImage& cible, const QImage& source, int x, int y) {
    QPainter p(&cible);
    p.drawImage(x, y, source);
}

void Copier(QImage& cible, const QImage& source, int x, int y) {
    QPainter p(&cible);
    // Source mode replaces the target's pixels instead of blending with them.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(x, y, source);
}

QFont Police(int pixels, bool gras) {
    // Found by family name, so the font files must be registered first, as main does before
    // drawing; otherwise Qt would substitute another font.
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixels);
    f.setBold(gras);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(true);
    return f;
}

QPainterPath Texte(const QString& texte, const QFont& police, double x, double y) {
    QPainterPath chemin;
    chemin.addText(x, y, police, texte);
    return chemin;
}

double LargeurTexte(const QString& texte, const QFont& police) {
    // This is the advance, not the width of the ink, so a second text placed at x plus this width
    // follows on with normal spacing.
    return QFontMetricsF(police).horizontalAdvance(texte);
}

// Alpha is mixed like the other channels. Keep t within 0 to 1: beyond that the channels can leave
// 0..255. Darkening a channel of 54 by 0.45 gives 29.7, rounded to 30.
QColor Melange(QColor a, QColor b, double t) {
    auto m = [t](int u, int v) { return static_cast<int>(std::lround(u + (v - u) * t)); };
    return QColor(m(a.red(), b.red()), m(a.green(), b.green()), m(a.blue(), b.blue()),
                  m(a.alpha(), b.alpha()));
}

QColor Eclairci(QColor c, double t) {
    // White takes the alpha of `c`, so lightening doesn't change the transparency.
    return Melange(c, QColor(255, 255, 255, c.alpha()), t);
}
QColor Assombri(QColor c, double t) {
    return Melange(c, QColor(0, 0, 0, c.alpha()), t);
}

namespace {

// Low byte first, as both BMP and WAV require. Negative samples come out in two's complement:
// -32767 is written as 01 80.
void Mot16(QByteArray& o, int v) {
    o.append(static_cast<char>(v & 0xFF));
    o.append(static_cast<char>((v >> 8) & 0xFF));
}

void Mot32(QByteArray& o, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) o.append(static_cast<char>((v >> (8 * i)) & 0xFF));
}

bool Ecrire(const QByteArray& octets, const QString& chemin) {
    QFile f(chemin);
    // A short write counts as a failure, and nothing is written if the file did not open.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(octets) == octets.size();
}

}  // namespace

bool EcrireBmp(const QImage& image, const QString& chemin) {
    const QImage src = image.convertToFormat(QImage::Format_RGB32);
    const int w = src.width(), h = src.height();
    // BMP rows are padded to a multiple of four bytes: a width of 162 needs 486 bytes, so the row
    // takes 488.
    const int pas = (w * 3 + 3) & ~3;
    const auto taille = static_cast<std::uint32_t>(pas * h);
    QByteArray o;
    o.append("BM");
    // 54 is the 14-byte file header plus the 40-byte info header, and so also the offset of the
    // pixels written below.
    Mot32(o, 54 + taille);
    Mot32(o, 0);
    Mot32(o, 54);
    Mot32(o, 40);  // BITMAPINFOHEADER
    Mot32(o, static_cast<std::uint32_t>(w));
    Mot32(o, static_cast<std::uint32_t>(h));
    Mot16(o, 1);
    Mot16(o, 24);
    Mot32(o, 0);  // no compression
    Mot32(o, taille);
    Mot32(o, 2835);  // 72 dpi
    Mot32(o, 2835);
    Mot32(o, 0);
    Mot32(o, 0);
    // The positive height in the header announces rows from bottom to top, and each pixel is
    // stored blue, green, red.
    for (int y = h - 1; y >= 0; --y) {
        const auto* s = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            o.append(static_cast<char>(qBlue(s[x])));
            o.append(static_cast<char>(qGreen(s[x])));
            o.append(static_cast<char>(qRed(s[x])));
        }
        for (int i = w * 3; i < pas; ++i) o.append('\0');
    }
    return Ecrire(o, chemin);
}

bool EcrirePng(const QImage& image, const QString& chemin) {
    QImage src = image.convertToFormat(QImage::Format_ARGB32);
    // A fixed resolution, the same as in the BMP header, so the file does not depend on the
    // default QImage was given.
    src.setDotsPerMeterX(2835);
    src.setDotsPerMeterY(2835);
    QImageWriter w(chemin, "png");
    w.setCompression(100);  // Qt maps 0..100 to zlib levels 0..9
    return w.write(src);
}

bool EcrireWav(const std::vector<float>& echantillons, int frequence, const QString& chemin) {
    const auto donnees = static_cast<std::uint32_t>(echantillons.size() * 2);
    QByteArray o;
    o.append("RIFF");
    // The RIFF size leaves out its own first 8 bytes: 44 bytes of header less 8 is 36. An empty
    // sound still gives a valid header with a data length of 0.
    Mot32(o, 36 + donnees);
    o.append("WAVEfmt ");
    Mot32(o, 16);
    Mot16(o, 1);  // PCM
    Mot16(o, 1);  // mono
    Mot32(o, static_cast<std::uint32_t>(frequence));
    // Bytes per second, then bytes per sample frame, then bits per sample; all three follow from
    // mono 16-bit and must change together.
    Mot32(o, static_cast<std::uint32_t>(frequence * 2));
    Mot16(o, 2);
    Mot16(o, 16);
    o.append("data");
    Mot32(o, donnees);
    for (float v : echantillons) {
        // Without the clamp a sample beyond full scale would wrap round to the opposite sign in 16
        // bits. 0.5 becomes 16383.5, rounded to 16384.
        const float c = std::clamp(v, -1.0f, 1.0f);
        Mot16(o, static_cast<int>(std::lround(c * 32767.0f)));
    }
    return Ecrire(o, chemin);
}

}  // namespace artgen
