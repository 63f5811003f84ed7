// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/atlas.h"

#include <QBuffer>
#include <QImageReader>
#include <QRect>
#include <QRegion>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include "engine/etat.h"
#include "platform/core/memoire.h"
#include "platform/qt/ressources.h"
#include "view/dessin.h"
#include "view/places.h"

namespace view {

namespace {

const QImage kAucune;

// The rectangle of the skin whose top-left corner is (sx, sy); transparent
// pictures get their pure red made transparent.
QImage Couper(const QImage& skin, int sx, int sy, int w, int h, bool transparent) {
    const QImage morceau = skin.copy(QRect(sx, sy, w, h));
    return transparent ? Transparente(morceau) : morceau;
}

QImage Vide(int w, int h) {
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void Etape(const std::function<void()>& etape) {
    if (etape) etape();
}

// The parts of the face that drawings change: the well with the menu's
// frames (down to the first closing frame's 409 rows), the message strip, the
// preview, the three counters, the gauge and the option slots. The buttons
// and the celebration box are drawn opaque over their whole box.
const QRect kPuits(ZoneMenu.x(), ZoneMenu.y(), ZoneMenu.width(), 409);
const std::array<QRect, 4> kAutresParties = {PbxMessage, PbxPiece,
                                             PbxCptNiveau.united(PbxCptSmilies), PbxJauge};
// The cells of the well, which the record panel covers too.
const QRect kCases = RectCase(1, 1).united(RectCase(8, 19));

}  // namespace

Fond::Fond(const QImage& skin) {
    for (const QRect& r : QRegion(kPuits) - kCases) parties_.push_back({r, Dupliquer(skin, r)});
    for (const QRect& r : kAutresParties) parties_.push_back({r, Dupliquer(skin, r)});
    // The option slots (only they are drawn in the option panel) share their
    // ground when it is the same.
    for (int k = 1; k <= 15; ++k) {
        QImage c = Dupliquer(skin, RectOption(k));
        for (const Partie& p : parties_) {
            if (p.image == c) {
                c = p.image;
                break;
            }
        }
        parties_.push_back({RectOption(k), c});
    }
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 19; ++y) {
            QImage c = Dupliquer(skin, RectCase(x, y));
            // A ground already kept is shared.
            for (const QImage& deja : cases_) {
                if (!deja.isNull() && deja == c) {
                    c = deja;
                    break;
                }
            }
            cases_[static_cast<std::size_t>((x - 1) * 19 + y - 1)] = c;
        }
    }
}

bool Fond::Copier(QImage& dst, int x, int y, const QRect& source) const {
    long long couvert = 0;
    const auto copier = [&](const QRect& place, const QImage& image) {
        const QRect i = source & place;
        if (i.isEmpty()) return;
        view::Copier(dst, x + i.x() - source.x(), y + i.y() - source.y(), image,
                     i.translated(-place.topLeft()));
        couvert += static_cast<long long>(i.width()) * i.height();
    };
    const QRect cases = source & kCases;
    if (!cases.isEmpty()) {
        const QPoint o = kCases.topLeft();
        for (int cx = (cases.left() - o.x()) / 19; cx <= (cases.right() - o.x()) / 19; ++cx)
            for (int cy = (cases.top() - o.y()) / 19; cy <= (cases.bottom() - o.y()) / 19; ++cy)
                copier(RectCase(cx + 1, cy + 1), cases_[static_cast<std::size_t>(cx * 19 + cy)]);
    }
    const long long aire = static_cast<long long>(source.width()) * source.height();
    if (couvert < aire)
        for (const Partie& p : parties_) copier(p.place, p.image);
    const bool entier = couvert == aire;
    Q_ASSERT(entier);
    return entier;
}

void Fond::Restaurer(QImage& face, const QRect& sauf) const {
    for (const Partie& p : parties_) {
        if (!p.place.intersects(sauf)) {
            view::Copier(face, p.place.x(), p.place.y(), p.image);
            continue;
        }
        for (const QRect& r : QRegion(p.place) - sauf)
            view::Copier(face, r.x(), r.y(), p.image, r.translated(-p.place.topLeft()));
    }
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 19; ++y)
            if (!sauf.contains(RectCase(x, y)))
                view::Copier(face, RectCase(x, y).x(), RectCase(x, y).y(),
                             cases_[static_cast<std::size_t>((x - 1) * 19 + y - 1)]);
}

QString ressource::Son(const char* nom) {
    return QStringLiteral(":/sounds/%1.wav").arg(QLatin1String(nom));
}

namespace {

// What the header of an uncompressed 24-bit BMP file of `taille` bytes says
// (its first 54 bytes are given); nothing for any other content.
struct EnteteBmp {
    int largeur = 0, hauteur = 0;
    bool basEnHaut = true;  // rows stored bottom-up (a positive height)
    std::size_t debut = 0, pas = 0;
    // Where row y of the picture, counted from the top, starts in the file.
    std::size_t Ligne(int y) const {
        return debut + pas * static_cast<std::size_t>(basEnHaut ? hauteur - 1 - y : y);
    }
    // The zone asked for (the whole picture when null) if the picture holds it; empty otherwise.
    QRect Zone(const QRect& zone) const {
        const QRect tout(0, 0, largeur, hauteur);
        const QRect r = zone.isNull() ? tout : zone;
        return tout.contains(r) ? r : QRect();
    }
};

std::optional<EnteteBmp> LireEntete(const unsigned char* octets, std::size_t taille) {
    auto mot = [&](std::size_t i) {
        return static_cast<std::uint32_t>(octets[i] | octets[i + 1] << 8);
    };
    auto dword = [&](std::size_t i) { return mot(i) | mot(i + 2) << 16; };
    if (!octets || taille < 54 || octets[0] != 'B' || octets[1] != 'M') return std::nullopt;
    const std::uint32_t debut = dword(10), entete = dword(14);
    const auto largeur = static_cast<std::int32_t>(dword(18));
    const auto hauteurBrute = static_cast<std::int32_t>(dword(22));
    if (entete < 40 || mot(26) != 1 || mot(28) != 24 || dword(30) != 0) return std::nullopt;
    if (largeur <= 0 || largeur > 16384 || hauteurBrute == 0 || hauteurBrute < -16384 ||
        hauteurBrute > 16384)
        return std::nullopt;
    EnteteBmp e;
    e.largeur = largeur;
    e.hauteur = hauteurBrute < 0 ? -hauteurBrute : hauteurBrute;
    e.basEnHaut = hauteurBrute > 0;
    e.debut = debut;
    e.pas = (static_cast<std::size_t>(largeur) * 3 + 3) & ~std::size_t{3};
    if (debut < 14 + entete || debut > taille ||
        (taille - debut) / e.pas < static_cast<std::size_t>(e.hauteur))
        return std::nullopt;
    return e;
}

// One row of `n` BGR pixels as RGB32.
void LigneRgb(const unsigned char* p, QRgb* ligne, int n) {
    for (int x = 0; x < n; ++x, p += 3) ligne[x] = qRgb(p[2], p[1], p[0]);
}

// Rows of the file read at a time: a small buffer, whatever the picture's size.
constexpr std::size_t OctetsParBande = 32 * 1024;

// The zone of a 24-bit BMP read a band of rows at a time (see platform::Lire).
QImage LireBmpParBandes(const platform::Ressource& f, const QRect& zone) {
    unsigned char octetsEntete[54];
    if (!platform::Lire(f, 0, sizeof octetsEntete, octetsEntete)) return {};
    const std::optional<EnteteBmp> e = LireEntete(octetsEntete, f.taille);
    if (!e) return {};
    const QRect r = e->Zone(zone);
    if (r.isEmpty()) return {};
    QImage image(r.size(), QImage::Format_RGB32);
    platform::PrechargerEcriture(image.bits(), static_cast<std::size_t>(image.sizeInBytes()));
    // The rows of a band lie together in the file, in the file's order.
    const int parBande = static_cast<int>(std::max<std::size_t>(1, OctetsParBande / e->pas));
    std::vector<unsigned char> bande(e->pas *
                                     static_cast<std::size_t>(std::min(parBande, r.height())));
    for (int y = 0; y < r.height(); y += parBande) {
        const int n = std::min(parBande, r.height() - y);
        const std::size_t debut = std::min(e->Ligne(r.y() + y), e->Ligne(r.y() + y + n - 1));
        if (!platform::Lire(f, debut, e->pas * static_cast<std::size_t>(n), bande.data()))
            return {};
        for (int k = 0; k < n; ++k)
            LigneRgb(bande.data() + e->Ligne(r.y() + y + k) - debut +
                         3 * static_cast<std::size_t>(r.x()),
                     reinterpret_cast<QRgb*>(image.scanLine(y + k)), r.width());
    }
    return image;
}

}  // namespace

QImage LireBmp24(const unsigned char* octets, std::size_t taille, const QRect& zone) {
    return LireBmpParBandes(platform::Ressource{octets, taille}, zone);
}

QImage ChargerImage(const char* nom, const QRect& zone) {
    const platform::Ressource f = platform::Embarque(nom);
    if (!f) return {};
    // The format from the name alone: asking the file's information of an
    // embedded file looks it up in the resource tree again.
    const QByteArray nomOctets(nom);
    const QByteArray format = nomOctets.mid(nomOctets.lastIndexOf('.') + 1);
    // The 24-bit pictures (most of the window's start-up picture work) are
    // read straight into their pixels, a band of rows at a time.
    if (format == "bmp") {
        QImage image = LireBmpParBandes(f, zone);
        if (!image.isNull()) return image;
    }
    // Other pictures (the icons) by their format, without asking every image
    // plugin of the system whether it knows the file (that loads them all).
    QByteArray octets = f.Octets();
    QBuffer tampon(&octets);
    QImageReader lecteur(&tampon, format);
    lecteur.setAutoDetectImageFormat(false);
    QImage image = lecteur.read();
    platform::Relacher(f);
    if (image.isNull()) return image;
    if (!zone.isNull()) {
        if (!image.rect().contains(zone)) return {};
        image = image.copy(zone);
    }
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32
                                                         : QImage::Format_RGB32);
}

QSize TailleImage(const char* nom) {
    const platform::Ressource f = platform::Embarque(nom);
    QByteArray octets = f.Octets();
    if (octets.isEmpty()) return {};
    const QByteArray nomOctets(nom);
    QBuffer tampon(&octets);
    QImageReader lecteur(&tampon, nomOctets.mid(nomOctets.lastIndexOf('.') + 1));
    lecteur.setAutoDetectImageFormat(false);
    const QSize taille = lecteur.size();
    platform::Relacher(f);
    return taille;
}

QImage Transparente(const QImage& image) {
    return Transparente(QImage(image));
}

QImage Transparente(QImage&& image) {
    QImage t = std::move(image).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < t.height(); ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(t.scanLine(y));
        for (int x = 0; x < t.width(); ++x)
            if (ligne[x] == Rouge) ligne[x] = 0;
    }
    return t;
}

namespace {

// Where frame `image` of a celebration phase lies on the skin; empty when there is none.
QRect RectYoupi(int phase, int image) {
    static constexpr int nombre[] = {11, 12, 42, 15};
    if (phase < 0 || phase > 3 || image < 1 || image > nombre[phase]) return {};
    if (phase == 2) return {image <= 21 ? 702 : 732, 24 * ((image - 1) % 21), 30, 24};
    static constexpr int colonne[] = {612, 642, 0, 672};
    return {colonne[phase], 24 * (image - 1), 30, 24};
}

}  // namespace

QImage Atlas::CadreYoupi(int phase, int image) const {
    const QRect r = RectYoupi(phase, image);
    if (r.isEmpty()) return {};
    const auto i = static_cast<std::size_t>(image);
    const QImage& cadre = phase == 0   ? TabYoupiApparition[i]
                          : phase == 1 ? TabYoupiJoie[i]
                          : phase == 2 ? TabYoupiMdr[i]
                                       : TabYoupiDisparition[i];
    return cadre.isNull() ? ChargerImage(ressource::Skin, r) : cadre;
}

const QImage& Atlas::Sprite(int code) const {
    if (code < PremierCode || code > DernierCode) return kAucune;
    return TabSprites[static_cast<std::size_t>(code - PremierCode)];
}

const QImage& Atlas::Obstacle(int code) const {
    if (code < 981 || code > 999) return kAucune;
    return TabObstacles[static_cast<std::size_t>(code - 981)];
}

bool ChargerImages(Atlas& a) {
    a.ImgSkin = ChargerImage(ressource::Skin);
    a.ImgMenu = ChargerImage(ressource::Menu);
    a.ImgMenuHaut = ChargerImage(ressource::MenuHaut);
    a.ImgDialogue = ChargerImage(ressource::Dialogue);
    a.IconPanic1 = ChargerImage(ressource::IconPanic1);
    a.IconPanic2 = ChargerImage(ressource::IconPanic2);
    return !a.ImgSkin.isNull() && !a.ImgMenu.isNull() && !a.ImgMenuHaut.isNull() &&
           !a.ImgDialogue.isNull() && !a.IconPanic1.isNull() && !a.IconPanic2.isNull();
}

void DecouperAtlas(Atlas& a, const std::function<void()>& etape) {
    const QImage& skin = a.ImgSkin;
    auto sprite = [&a](int code) -> QImage& {
        return a.TabSprites[static_cast<std::size_t>(code - Atlas::PremierCode)];
    };

    // Halves, erase frames and smilies, colour by colour.
    for (int c = 1; c <= 5; ++c) {
        const int sx = 497 + 19 * (c - 1);
        for (int u = 1; u <= 5; ++u)
            sprite(engine::CodeDemi(c, u)) = Couper(skin, sx, 19 * (u - 1), 19, 19, true);
        for (int s = 1; s <= 9; ++s)
            sprite(engine::CodeEfface(c, s)) = Couper(skin, sx, 95 + 19 * (s - 1), 19, 19, true);
        for (int f = 1; f <= 9; ++f)
            sprite(engine::CodeSmiley(c, f)) = Couper(skin, sx, 266 + 19 * (f - 1), 19, 19, true);
        Etape(etape);
    }

    for (int k = 981; k <= 999; ++k)
        a.TabObstacles[static_cast<std::size_t>(k - 981)] =
            Couper(skin, 592, 19 * (k - 981), 19, 19, true);
    Etape(etape);

    for (int s = 1; s <= 3; ++s) {
        const int sx = 252 + 88 * (s - 1);
        a.BmpIconMenu[s] = Couper(skin, sx, 491, 62, 13, false);
        a.BmpIconPanic[s] = Couper(skin, sx + 62, 491, 13, 13, false);
        a.BmpIconQuit[s] = Couper(skin, sx + 75, 491, 13, 13, false);
    }
    Etape(etape);

    for (int k = 1; k <= 15; ++k)
        a.TabIconesOptions[k] = Couper(skin, 32 * (k - 1), 459, 32, 32, true);
    a.BmpJaugePleine = Couper(skin, 593, 362, 15, 130, true);
    Etape(etape);

    for (int l = 1; l <= 7; ++l) {
        a.BmpDrapeauSurvol[l] = Couper(skin, 18 * (l - 1), 491, 18, 12, true);
        a.BmpDrapeau[l] = Couper(skin, 126 + 18 * (l - 1), 491, 18, 12, true);
    }
    Etape(etape);

    a.BmpMenuHaut = Transparente(a.ImgMenuHaut);
    Etape(etape);

    a.BmpCase = Vide(19, 19);
    a.BmpPiece = Vide(38, 19);
    a.BmpOption = Vide(32, 32);
    a.BmpJauge = Vide(15, 130);
    Etape(etape);

    const auto couperYoupi = [&skin](auto& table, int phase) {
        for (std::size_t i = 1; i < table.size(); ++i)
            table[i] = skin.copy(RectYoupi(phase, static_cast<int>(i)));
    };
    couperYoupi(a.TabYoupiApparition, 0);
    couperYoupi(a.TabYoupiJoie, 1);
    couperYoupi(a.TabYoupiMdr, 2);
    couperYoupi(a.TabYoupiDisparition, 3);
    Etape(etape);

    a.FondFace = Fond(skin);
}

void AllegerAtlas(Atlas& a) {
    a.Allege = true;
    a.ImgSkin = QImage();
    a.TabYoupiApparition.fill(QImage());
    a.TabYoupiJoie.fill(QImage());
    a.TabYoupiMdr.fill(QImage());
    a.TabYoupiDisparition.fill(QImage());
    a.ImgMenu = QImage();
    // The menu's pictures are made when it is first drawn.
    a.BmpMenu = QImage();
    for (auto* table : {&a.BmpCredits, &a.BmpCreditsSurvol}) table->fill(QImage());
    for (auto* table : {&a.BmpLignesMenu, &a.BmpLignesMenuSurvol}) table->fill(QImage());
}

void AppliquerMode(Atlas& a, ModeAtlas mode) {
    if (mode == ModeAtlas::Allege) AllegerAtlas(a);
}

bool ChargerFondMenu(Atlas& a) {
    if (!a.ImgMenu.isNull()) return false;
    a.ImgMenu = ChargerImage(ressource::Menu);
    return true;
}

QImage ChargerBandeMenu(int y, int hauteur) {
    return ChargerImage(ressource::Menu, QRect(0, y, 162, hauteur));
}

QImage ChargerBandeMenuMarquee() {
    return ChargerImage(ressource::Marques, QRect(0, 342, 162, BandePiecesMenu.height()));
}

QImage ChargerLegende(bool marques) {
    // The marked set keeps it right of the sprites' columns.
    constexpr QPoint dansMarques(80, 0);
    return marques ? ChargerImage(ressource::Marques, QRect(dansMarques, LegendeCouleurs.size()))
                   : ChargerImage(ressource::Skin, LegendeCouleurs);
}

void AppliquerMarques(Atlas& a, bool marques) {
    if (a.Marques == marques) return;
    // The marked set keeps colour by colour the rows the skin has, less its
    // erase frames 5..9 (clouds, which have no colour).
    const QImage source = marques ? ChargerImage(ressource::Marques, QRect(0, 0, 76, 342))
                                  : ChargerImage(ressource::Skin, QRect(497, 0, 76, 437));
    if (source.isNull()) return;
    const int ySmilies = marques ? 171 : 266;
    auto sprite = [&a](int code) -> QImage& {
        return a.TabSprites[static_cast<std::size_t>(code - Atlas::PremierCode)];
    };
    for (int c = 1; c <= 4; ++c) {
        const int sx = 19 * (c - 1);
        for (int u = 1; u <= 5; ++u)
            sprite(engine::CodeDemi(c, u)) = Couper(source, sx, 19 * (u - 1), 19, 19, true);
        for (int s = 1; s <= 4; ++s)
            sprite(engine::CodeEfface(c, s)) = Couper(source, sx, 95 + 19 * (s - 1), 19, 19, true);
        for (int f = 1; f <= 9; ++f)
            sprite(engine::CodeSmiley(c, f)) =
                Couper(source, sx, ySmilies + 19 * (f - 1), 19, 19, true);
    }
    a.Marques = marques;
}

QImage FaceNue(const QImage& skin) {
    return Dupliquer(skin, QRect(0, 0, LargeurFace, HauteurFace));
}

}  // namespace view
