// SPDX-License-Identifier: GPL-3.0-or-later
// artgen: draws every picture and synthesises every sound of the game into a
// folder (resources/ in the source tree). The same program on the same
// libraries always writes the same bytes, so the committed files can be
// checked against their source.
//
// usage: artgen FOLDER [--planche FILE]
//   --planche also writes the contact sheet: every sprite at 4x on grey.

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <cstdio>
#include <cstring>

#include "artgen.h"
#include "outils.h"

namespace {

bool PolicesEnregistrees() {
    // The fonts are named by file, not looked up by name, so every machine
    // draws with the same outlines.
    for (const char* fichier : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}) {
        const QString chemin =
            QStringLiteral("/usr/share/fonts/truetype/dejavu/") + QLatin1String(fichier);
        if (QFontDatabase::addApplicationFont(chemin) < 0) {
            std::fprintf(stderr, "artgen: cannot load %s (package fonts-dejavu-core)\n",
                         qPrintable(chemin));
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const bool planche = argc == 4 && std::strcmp(argv[2], "--planche") == 0;
    if (argc != 2 && !planche) {
        std::fprintf(stderr, "usage: artgen FOLDER [--planche FILE]\n");
        return 2;
    }
    if (!PolicesEnregistrees()) return 1;
    const QDir dossier(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(dossier.filePath(QStringLiteral("sounds")))) {
        std::fprintf(stderr, "artgen: cannot create %s\n", argv[1]);
        return 1;
    }
    auto chemin = [&dossier](const char* nom) { return dossier.filePath(QLatin1String(nom)); };

    using namespace artgen;
    const QImage skin = Skin();
    const QImage marques = Marques(skin);
    bool ok = EcrireBmp(skin, chemin("skin.bmp")) && EcrireBmp(marques, chemin("marques.bmp")) &&
              EcrireBmp(Menu(), chemin("menu.bmp")) &&
              EcrireBmp(MenuHaut(), chemin("menu-haut.bmp")) &&
              EcrireBmp(Dialogue(), chemin("dialogue.bmp")) &&
              EcrireBmp(Splash(), chemin("splash.bmp")) &&
              EcrirePng(IconePanic(false), chemin("icon-panic1.png")) &&
              EcrirePng(IconePanic(true), chemin("icon-panic2.png"));
    // The program's icon at every size of the desktop's icon theme (hicolor).
    for (int taille : {16, 24, 32, 48, 64, 128, 256})
        ok = ok && EcrirePng(IconeApplication(taille),
                             dossier.filePath(QStringLiteral("bouncelot3-%1.png").arg(taille)));
    for (const char* nom : NomsSons)
        ok = ok &&
             EcrireWav(Son(QLatin1String(nom)), FrequenceSon,
                       dossier.filePath(QStringLiteral("sounds/%1.wav").arg(QLatin1String(nom))));
    if (!ok) {
        std::fprintf(stderr, "artgen: cannot write into %s\n", argv[1]);
        return 1;
    }
    if (planche && !Planche(skin).save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::fprintf(stderr, "artgen: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
