// The program: `bouncelot3 [NAME]` plays in a window; `bouncelot3 --headless
// [--seed N] [--config-dir DIR] [--mail-probe] [NAME]` plays a script from
// standard input on the virtual clock. `--help` tells the rest.

#include <QGuiApplication>
#include <cstdio>
#include <iostream>

#include "app/headless.h"
#include "app/ligne_commande.h"
#include "app/reel.h"
#include "platform/qt/session.h"

namespace {

// Help and version go to standard output; a failed write is an error.
int Afficher(const char* texte) {
    std::fputs(texte, stdout);
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const app::LigneCommande l = app::LireLigneCommande(argc, argv);
    switch (l.action) {
        case app::LigneCommande::Action::Aide:
            return Afficher(app::TexteAide());
        case app::LigneCommande::Action::Version:
            return Afficher("Bouncelot3 " BL_VERSION "\n");
        case app::LigneCommande::Action::Erreur:
            std::fprintf(stderr, "bouncelot3: %s\nTry 'bouncelot3 --help' for more information.\n",
                         l.erreur.c_str());
            return 2;
        case app::LigneCommande::Action::Jouer:
            break;
    }
    // The toolkit sees the program's name only: its own options (-platform,
    // -style, -session...) would otherwise take a saved game's name. It is set
    // up through its environment variables (QT_QPA_PLATFORM...).
    static char nomParDefaut[] = "bouncelot3";
    char* argvQt[] = {argc > 0 && argv[0] ? argv[0] : nomParDefaut, nullptr};
    int argcQt = 1;
    platform::EnsureRuntimeDir();
    if (!l.headless) {
        platform::ChooseToolkitPlatform();
        // The desktop entry's name: the window's id on Wayland, and what task
        // bars match it with for its icon and name.
        QGuiApplication::setDesktopFileName(QStringLiteral("io.github.bouncelot3.Bouncelot3"));
        return app::ExecuterReel(l.options, argcQt, argvQt);
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argcQt, argvQt);
    return app::ExecuterHeadless(l.options, std::cin, std::cout, std::cerr);
}
