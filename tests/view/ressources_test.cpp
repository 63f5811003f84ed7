// SPDX-License-Identifier: GPL-3.0-or-later
// The embedded pictures and sounds: what the game relies on in each, and that
// the committed files are exactly what the generator draws.

#include "platform/qt/ressources.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QIcon>
#include <QResource>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/sons.h"
#include "platform/qt/ressources.h"
#include "view/atlas.h"
#include "view/icone_application.h"

namespace {

QByteArray Lire(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int Entier(const QByteArray& o, int position, int octets) {
    int v = 0;
    for (int i = octets - 1; i >= 0; --i) v = v * 256 + static_cast<unsigned char>(o[position + i]);
    return v;
}

TEST(Ressources, PicturesHaveTheirSizesAndTheSkinIs24Bit) {
    struct Cas {
        const char* nom;
        int w, h;
    };
    const Cas cas[] = {{view::ressource::Skin, 762, 504},
                       {view::ressource::Menu, 162, 376},
                       {view::ressource::Marques, 162, 374},
                       {view::ressource::MenuHaut, 162, 8},
                       {view::ressource::Dialogue, 32, 32},
                       {view::ressource::Splash, 224, 154},
                       {view::ressource::IconPanic1, 16, 16},
                       {view::ressource::IconPanic2, 16, 16},
                       {view::ressource::IconeApplication[0], 16, 16},
                       {view::ressource::IconeApplication[1], 32, 32},
                       {view::ressource::IconeApplication[2], 48, 48},
                       {view::ressource::IconeApplication[3], 128, 128}};
    for (const Cas& c : cas) EXPECT_EQ(view::ChargerImage(c.nom).size(), QSize(c.w, c.h)) << c.nom;
    const QByteArray skin = Lire(QString::fromLatin1(view::ressource::Skin));
    ASSERT_GT(skin.size(), 30);
    EXPECT_EQ(Entier(skin, 28, 2), 24);
}

// The in-place reader gives exactly what Qt's own decoder gives, for every
// embedded BMP, stored bottom-up or top-down; anything it does not handle, or
// a damaged header, gives a null picture without reading past the data.
TEST(Ressources, InPlaceBmpReaderMatchesQtAndRejectsDamagedHeaders) {
    for (const char* nom : {view::ressource::Skin, view::ressource::Menu, view::ressource::MenuHaut,
                            view::ressource::Dialogue, view::ressource::Splash}) {
        const QByteArray o = Lire(QString::fromLatin1(nom));
        const auto* d = reinterpret_cast<const unsigned char*>(o.constData());
        const QImage attendu = QImage::fromData(o, "BMP").convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(view::LireBmp24(d, static_cast<std::size_t>(o.size())), attendu) << nom;
        EXPECT_EQ(view::ChargerImage(nom), attendu) << nom;
        // A zone of it alone, and none outside it.
        const QRect zone(3, 2, attendu.width() / 2, attendu.height() / 2);
        EXPECT_EQ(view::LireBmp24(d, static_cast<std::size_t>(o.size()), zone), attendu.copy(zone))
            << nom;
        EXPECT_TRUE(view::LireBmp24(d, static_cast<std::size_t>(o.size()),
                                    zone.translated(attendu.width(), 0))
                        .isNull());
    }

    const QByteArray menu = Lire(QString::fromLatin1(view::ressource::MenuHaut));
    auto lire = [](const QByteArray& o) {
        return view::LireBmp24(reinterpret_cast<const unsigned char*>(o.constData()),
                               static_cast<std::size_t>(o.size()));
    };
    auto avec = [&](int position, std::initializer_list<unsigned char> octets) {
        QByteArray o = menu;
        for (unsigned char c : octets) o[position++] = static_cast<char>(c);
        return o;
    };
    // Top-down: the same rows, stored in the other order (the whole menu
    // takes several bands of rows).
    for (const char* nom : {view::ressource::MenuHaut, view::ressource::Menu}) {
        const QByteArray basEnHaut = Lire(QString::fromLatin1(nom));
        const int h = Entier(basEnHaut, 22, 4), pas = (Entier(basEnHaut, 18, 4) * 3 + 3) & ~3;
        const int debut = Entier(basEnHaut, 10, 4);
        QByteArray hautEnBas = basEnHaut;
        for (int k = 0; k < 4; ++k) hautEnBas[22 + k] = static_cast<char>((-h) >> (8 * k));
        for (int y = 0; y < h; ++y)
            hautEnBas.replace(debut + y * pas, pas, basEnHaut.mid(debut + (h - 1 - y) * pas, pas));
        EXPECT_EQ(lire(hautEnBas), lire(basEnHaut)) << nom;
        const QRect zone(5, 3, 100, h - 4);
        EXPECT_EQ(view::LireBmp24(reinterpret_cast<const unsigned char*>(hautEnBas.constData()),
                                  static_cast<std::size_t>(hautEnBas.size()), zone),
                  lire(basEnHaut).copy(zone))
            << nom;
    }

    const QByteArray abimes[] = {
        menu.left(53),                       // header cut short
        menu.left(menu.size() - 1),          // last row cut short
        avec(0, {'X'}),                      // not a BMP
        avec(28, {32}),                      // 32 bits a pixel
        avec(30, {1}),                       // run-length compressed
        avec(18, {0, 0, 0, 0}),              // no width
        avec(18, {0xFF, 0xFF, 0xFF, 0x7F}),  // absurd width
        avec(22, {0, 0, 0, 0x80}),           // absurd negative height
        avec(10, {0xFF, 0xFF, 0xFF, 0xFF}),  // pixels past the end
        avec(10, {10, 0, 0, 0}),             // pixels inside the header
    };
    for (const QByteArray& o : abimes)
        EXPECT_TRUE(lire(o).isNull()) << o.left(40).toHex().constData();
    EXPECT_TRUE(view::LireBmp24(nullptr, 0).isNull());
}

// Pictures, sounds and fonts are read in place from the program's memory;
// a compressed one would be unpacked at every start (sounds would be left out).
TEST(Ressources, PicturesSoundsAndFontsAreStoredUncompressed) {
    QDirIterator it(QStringLiteral(":/"), QDirIterator::Subdirectories);
    int vus = 0;
    while (it.hasNext()) {
        const QString nom = it.next();
        if (!it.fileInfo().isFile() || nom.endsWith(QLatin1String(".png")) ||
            nom.startsWith(QLatin1String(":/qt-project.org")))
            continue;
        EXPECT_EQ(QResource(nom).compressionAlgorithm(), QResource::NoCompression)
            << nom.toStdString();
        ++vus;
    }
    EXPECT_GE(vus, 5 + 9 + 2);
}

// The window icon gives each embedded size, read from the files' headers,
// and for a size the nearest larger one.
TEST(Ressources, WindowIconOffersEveryEmbeddedSize) {
    const QIcon icone = view::IconeApplication();
    EXPECT_EQ(icone.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {128, 128}}));
    EXPECT_EQ(icone.actualSize(QSize(40, 40)), QSize(48, 48));
    EXPECT_EQ(icone.actualSize(QSize(512, 512)), QSize(128, 128));
}

// Letting go of the pages of the embedded files after start-up leaves every
// one of them readable, byte for byte.
TEST(Ressources, LettingGoOfTheEmbeddedFilesKeepsTheirBytes) {
    std::vector<std::pair<QString, QByteArray>> avant;
    for (QDirIterator it(QStringLiteral(":/"), QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString nom = it.next();
        avant.emplace_back(nom, Lire(nom));
    }
    EXPECT_GE(platform::RelacherRessources(), 5 + 9 + 2);
    for (const auto& [nom, octets] : avant) EXPECT_EQ(Lire(nom), octets) << nom.toStdString();
}

// The pages of [debut, fin) mapped in this process, as the system's page map says.
int PagesPresentes(const unsigned char* debut, const unsigned char* fin) {
    QFile carte(QStringLiteral("/proc/self/pagemap"));
    if (!carte.open(QIODevice::ReadOnly)) return -1;
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    int n = 0;
    for (auto a = (reinterpret_cast<std::uintptr_t>(debut) + page - 1) / page;
         a < reinterpret_cast<std::uintptr_t>(fin) / page; ++a) {
        std::uint64_t entree = 0;
        if (!carte.seek(static_cast<qint64>(a * sizeof entree)) ||
            carte.read(reinterpret_cast<char*>(&entree), sizeof entree) != sizeof entree)
            return -1;
        n += static_cast<int>(entree >> 63);
    }
    return n;
}

// After start-up, a picture read or a sound played leaves no page of the
// embedded files in the process (nor the blocks mapped along); memory that
// only holds a copy of an embedded file keeps its bytes.
TEST(Ressources, ReadsAfterStartUpLeaveNoEmbeddedPageBehind) {
    const platform::Ressource sons[] = {platform::Embarque(view::ressource::Son("Evenement")),
                                        platform::Embarque(view::ressource::Son("MenuClic"))};
    const platform::Ressource images[] = {platform::Embarque(view::ressource::Skin),
                                          platform::Embarque(view::ressource::Menu)};
    const unsigned char* debut = nullptr;
    const unsigned char* fin = nullptr;
    for (const auto& r : {sons[0], sons[1], images[0], images[1]}) {
        ASSERT_TRUE(r);
        debut = debut ? std::min(debut, r.octets) : r.octets;
        fin = std::max(fin, r.octets + r.taille);
    }
    platform::RelacherRessources();
    ASSERT_EQ(PagesPresentes(debut, fin), 0);

    ASSERT_TRUE(platform::Embarque(view::ressource::Menu));
    EXPECT_EQ(PagesPresentes(debut, fin), 0) << "a file looked up";
    std::vector<unsigned char> octets(images[1].taille);
    ASSERT_TRUE(platform::Lire(images[1], 0, octets.size(), octets.data()));
    EXPECT_EQ(PagesPresentes(debut, fin), 0) << "a file read";

    const QImage bande = view::ChargerImage(view::ressource::Menu, QRect(0, 40, 162, 30));
    EXPECT_FALSE(bande.isNull());
    EXPECT_EQ(PagesPresentes(debut, fin), 0) << "a part of a picture";
    EXPECT_FALSE(view::ChargerImage(view::ressource::Menu).isNull());
    EXPECT_EQ(PagesPresentes(debut, fin), 0) << "a whole picture";
    // A sound copied to be played is read from the program's file.
    std::vector<QByteArray> copies;
    for (const auto& son : sons) copies.push_back(platform::Copier(son));
    EXPECT_EQ(PagesPresentes(debut, fin), 0) << "a sound copied";
    for (std::size_t i = 0; i < copies.size(); ++i) EXPECT_EQ(copies[i], sons[i].Octets());
    platform::RelacherRessources();
    for (const auto& son : sons) {
        ASSERT_NE(son.Texte().find("data"), std::string_view::npos);
        platform::Relacher(son);
        EXPECT_EQ(PagesPresentes(debut, fin), 0) << "a sound";
    }

    // A copy of a sound, on the heap, as a sound not embedded is held.
    const QByteArray copie(reinterpret_cast<const char*>(sons[0].octets),
                           static_cast<qsizetype>(sons[0].taille));
    platform::Relacher({reinterpret_cast<const unsigned char*>(copie.constData()), sons[0].taille});
    EXPECT_EQ(copie, sons[0].Octets());
}

// An embedded file is the file as the toolkit gives it, in place; a missing
// one is nothing. A part of a picture is that part of the whole picture, of
// either format; a part it does not hold is none.
TEST(Ressources, EmbeddedFilesAndPartsOfPicturesReadAsTheWhole) {
    const platform::Ressource menu = platform::Embarque(view::ressource::Menu);
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu.Octets(), Lire(QString::fromLatin1(view::ressource::Menu)));
    EXPECT_EQ(static_cast<const void*>(menu.Octets().constData()),
              static_cast<const void*>(menu.octets));
    EXPECT_FALSE(platform::Embarque(":/nothing-here.bmp"));
    EXPECT_TRUE(view::ChargerImage(":/nothing-here.bmp").isNull());
    EXPECT_FALSE(view::TailleImage(":/nothing-here.png").isValid());

    for (const char* nom :
         {view::ressource::Skin, view::ressource::Menu, view::ressource::IconeApplication[3]}) {
        const QImage entiere = view::ChargerImage(nom);
        ASSERT_FALSE(entiere.isNull()) << nom;
        EXPECT_EQ(view::TailleImage(nom), entiere.size()) << nom;
        const QRect zones[] = {{0, 0, 1, 1}, {3, 5, 30, 24}, entiere.rect().adjusted(7, 9, 0, 0)};
        for (const QRect& z : zones) EXPECT_EQ(view::ChargerImage(nom, z), entiere.copy(z)) << nom;
        EXPECT_TRUE(view::ChargerImage(nom, entiere.rect().translated(1, 0)).isNull()) << nom;
    }
}

// Bytes of a file read from it are its bytes in memory, at any place and
// length, whether embedded (read from the program's file) or not (copied);
// bytes it does not hold are refused, nothing written.
TEST(Ressources, PartsOfAFileReadAreItsBytes) {
    const platform::Ressource skin = platform::Embarque(view::ressource::Skin);
    ASSERT_TRUE(skin);
    const QByteArray tas = Lire(QString::fromLatin1(view::ressource::Skin));
    const platform::Ressource copie{reinterpret_cast<const unsigned char*>(tas.constData()),
                                    static_cast<std::size_t>(tas.size())};
    const std::size_t n = skin.taille;
    const struct {
        std::size_t debut, taille;
        bool lu;
    } cas[] = {{0, 54, true},
               {1, 1, true},
               {4093, 10, true},
               {100000, 70000, true},
               {0, n, true},
               {n, 0, true},
               {n - 1, 2, false},
               {n + 1, 0, false},
               {1, n, false},
               {0, n + 1, false},
               {n / 2, ~std::size_t{0}, false}};
    for (const platform::Ressource& r : {skin, copie}) {
        for (const auto& c : cas) {
            std::vector<unsigned char> lu(c.lu ? c.taille + 1 : 4, 0xAB);
            ASSERT_EQ(platform::Lire(r, c.debut, c.taille, lu.data()), c.lu)
                << c.debut << " " << c.taille;
            if (c.lu)
                EXPECT_EQ(std::memcmp(lu.data(), tas.constData() + c.debut, c.taille), 0)
                    << c.debut << " " << c.taille;
            else
                EXPECT_EQ(lu, std::vector<unsigned char>(4, 0xAB));
        }
    }
    unsigned char x = 0;
    EXPECT_FALSE(platform::Lire({}, 0, 0, &x));
    // The whole of a file, either way; nothing for no file.
    EXPECT_EQ(platform::Copier(skin), tas);
    EXPECT_EQ(platform::Copier(copie), tas);
    EXPECT_TRUE(platform::Copier({}).isEmpty());
}

TEST(Ressources, KeyColourMarksTheOutsideOfTheMenuDialogAndTrayIcons) {
    const QImage menu = view::ChargerImage(view::ressource::Menu);
    EXPECT_EQ(menu.pixel(0, 375), view::Rouge) << "rounded lower corner";
    EXPECT_EQ(menu.pixel(161, 375), view::Rouge) << "rounded lower corner";
    EXPECT_EQ(menu.pixel(80, 372), view::Rouge) << "the notch over the bump";
    EXPECT_NE(menu.pixel(80, 340), view::Rouge);
    EXPECT_NE(menu.pixel(20, 372), view::Rouge);
    const QImage dialogue = view::ChargerImage(view::ressource::Dialogue);
    EXPECT_EQ(dialogue.pixel(0, 31), view::Rouge);
    EXPECT_NE(dialogue.pixel(13, 18), view::Rouge);
    const QImage tray = view::ChargerImage(view::ressource::IconPanic1);
    EXPECT_EQ(qAlpha(tray.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(tray.pixel(8, 5)), 255);
}

// Whether `bord` looks like `interieur` blended with some pure red: the step
// from the inner pixel to the edge pixel is large and points at pure red.
// Warm colours are left out: red mixed into yellow or orange is just orange,
// no fringe anyone sees, and the art uses such edges on purpose.
bool MelangeAvecRouge(QRgb bord, QRgb interieur) {
    if (qRed(interieur) > qBlue(interieur) + 40 && qRed(interieur) >= qGreen(interieur))
        return false;
    const double d[3] = {double(qRed(bord) - qRed(interieur)),
                         double(qGreen(bord) - qGreen(interieur)),
                         double(qBlue(bord) - qBlue(interieur))};
    const double r[3] = {255.0 - qRed(interieur), -double(qGreen(interieur)),
                         -double(qBlue(interieur))};
    const double rr = r[0] * r[0] + r[1] * r[1] + r[2] * r[2];
    const double dd = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
    if (rr < 1 || dd < 20 * 20) return false;
    const double t = (d[0] * r[0] + d[1] * r[1] + d[2] * r[2]) / rr;
    double ecart = 0;
    for (int i = 0; i < 3; ++i) ecart += (d[i] - t * r[i]) * (d[i] - t * r[i]);
    return t > 0.15 && ecart < 0.25 * 0.25 * dd;
}

TEST(Ressources, NoEdgeBlendsTowardsTheKeyColour) {
    // A picture anti-aliased against the key colour gets a fringe: edge
    // pixels that are the pixel just inside them mixed with pure red. Each
    // picture is looked at on its own, as it is drawn in play.
    view::Atlas a;
    ASSERT_TRUE(view::ChargerImages(a));
    view::DecouperAtlas(a);
    std::vector<QImage> images = {view::Transparente(view::FaceNue(a.ImgSkin)),
                                  view::Transparente(a.ImgMenu), view::Transparente(a.ImgDialogue),
                                  a.BmpMenuHaut, a.BmpJaugePleine};
    for (const QImage& i : a.TabSprites)
        if (!i.isNull()) images.push_back(i);
    images.insert(images.end(), a.TabObstacles.begin(), a.TabObstacles.end());
    images.insert(images.end(), a.TabIconesOptions.begin() + 1, a.TabIconesOptions.end());
    images.insert(images.end(), a.BmpDrapeau.begin() + 1, a.BmpDrapeau.end());
    images.insert(images.end(), a.BmpDrapeauSurvol.begin() + 1, a.BmpDrapeauSurvol.end());
    int bords = 0;
    for (std::size_t n = 0; n < images.size(); ++n) {
        const QImage& image = images[n];
        const int w = image.width(), h = image.height();
        auto vide = [&](int x, int y) { return qAlpha(image.pixel(x, y)) == 0; };
        auto dedans = [&](int x, int y) { return x >= 0 && y >= 0 && x < w && y < h; };
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                if (vide(x, y)) continue;
                for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    if (!dedans(x + dx, y + dy) || !vide(x + dx, y + dy)) continue;
                    if (!dedans(x - dx, y - dy) || vide(x - dx, y - dy)) continue;
                    ++bords;
                    ASSERT_FALSE(MelangeAvecRouge(image.pixel(x, y), image.pixel(x - dx, y - dy)))
                        << "picture " << n << ", fringe at " << x << "," << y;
                }
            }
        }
    }
    EXPECT_GT(bords, 1000);
}

TEST(Ressources, SoundsAreShortCleanMono16BitWaves) {
    for (const auto& [son, nom] : engine::Sons) {
        SCOPED_TRACE(nom);
        const QByteArray w = Lire(view::ressource::Son(nom));
        ASSERT_GE(w.size(), 44);
        EXPECT_EQ(w.mid(0, 4), "RIFF");
        EXPECT_EQ(w.mid(8, 8), "WAVEfmt ");
        EXPECT_EQ(Entier(w, 20, 2), 1) << "PCM";
        EXPECT_EQ(Entier(w, 22, 2), 1) << "mono";
        EXPECT_EQ(Entier(w, 34, 2), 16) << "bits";
        ASSERT_EQ(w.mid(36, 4), "data");
        const int frequence = Entier(w, 24, 4);
        const int n = Entier(w, 40, 4) / 2;
        ASSERT_EQ(w.size(), 44 + 2 * n);
        const double duree = static_cast<double>(n) / frequence;
        EXPECT_LT(duree, std::strcmp(nom, "Evenement") == 0 ? 1.5 : 0.6);
        auto echantillon = [&w](int i) {
            return static_cast<std::int16_t>(Entier(w, 44 + 2 * i, 2));
        };
        // Starting and ending at silence is what keeps a sound from clicking.
        EXPECT_LE(std::abs(echantillon(0)), 100);
        EXPECT_LE(std::abs(echantillon(n - 1)), 100);
        int crete = 0;
        for (int i = 0; i < n; ++i)
            crete = std::max(crete, std::abs(static_cast<int>(echantillon(i))));
        EXPECT_GT(crete, 8000) << "audible";
        EXPECT_LT(crete, 32767) << "not clipped";
    }
}

TEST(Artgen, DrawsTheCommittedResourcesByteForByte) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const std::string commande = std::string("QT_QPA_PLATFORM=offscreen '") + BL_ARTGEN + "' '" +
                                 dossier.path().toStdString() + "' --planche '" + BL_BUILD_DIR +
                                 "/contact-sheet.png'";
    ASSERT_EQ(std::system(commande.c_str()), 0) << commande;

    const QDir engages(QStringLiteral(BL_RESOURCES_DIR));
    QStringList attendus, produits;
    for (QDirIterator it(engages.path(), QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString relatif = engages.relativeFilePath(it.next());
        if (relatif != QLatin1String("resources.qrc")) attendus << relatif;
    }
    const QDir nouveaux(dossier.path());
    for (QDirIterator it(nouveaux.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        produits << nouveaux.relativeFilePath(it.next());
    attendus.sort();
    produits.sort();
    ASSERT_EQ(produits, attendus);
    for (const QString& f : attendus)
        EXPECT_TRUE(Lire(engages.filePath(f)) == Lire(nouveaux.filePath(f)))
            << f.toStdString() << " differs from what tools/artgen draws: run the art target";
}

}  // namespace
