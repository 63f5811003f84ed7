// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/regard_seul.h"

#include <QApplication>
#include <cstdio>
#include <variant>

#include "app/headless.h"
#include "lang/adresses.h"
#include "platform/qt/session.h"
#include "replay/fichier.h"
#include "view/atlas.h"
#include "view/icone_application.h"
#include "view/polices.h"
#include "view/region.h"
#include "window/fenetre.h"
#include "window/regard.h"

namespace app {

// Reads a recorded game, shows it in a window with no live game attached, and turns the outcome
// into an exit status. The file is read before the toolkit starts, so a refusal needs no display.
// The window is then shaped, centred and shown before Regarder plays the game, and it is hidden
// before anything is printed.
int RegarderReel(const std::string& fichier, int vitesse, int& argc, char** argv) {
    auto lu = replay::LireFichier(fichier, lang::Version);
    if (auto* refus = std::get_if<std::string>(&lu)) {
        std::fprintf(stderr, "error: %s: %s\n", fichier.c_str(), refus->c_str());
        return 1;
    }
    QApplication application(argc, argv);
    platform::ForgetToolkitPlatformChoice();
    view::EnregistrerPolices();
    window::Fenetre fenetre;
    fenetre.setContour(
        view::ConstruireRegionFenetre(view::ChargerImage(view::ressource::Skin)).region);
    window::Regard regard(fenetre);
    // Closing the window stops the replay; control then comes back through Regarder's return, and
    // the hiding and printing below still run.
    fenetre.onCloseRequest = [&regard] { regard.Arreter(); };
    window::Centrer(fenetre);
    fenetre.show();
    fenetre.activateWindow();
    QApplication::setWindowIcon(view::IconeApplication());
    // Filled only if the callback runs; left empty, nothing is printed and the status can still be
    // 0.
    std::string ligne;
    const window::Regard::Issue issue =
        regard.Regarder(std::get<replay::Fichier>(lu), vitesse,
                        [&ligne](const shell::Jeu& jeu, const platform::HeadlessDesktop& bureau) {
                            ligne = LigneStatut(jeu, bureau, true);
                        });
    fenetre.hide();
    if (!issue.erreur.empty()) {
        std::fprintf(stderr, "error: %s: %s\n", fichier.c_str(), issue.erreur.c_str());
        return 1;
    }
    if (!ligne.empty()) std::printf("%s\n", ligne.c_str());
    // Output is buffered, so a failed write may only show at the flush, and it then gives status
    // 1.
    return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace app
