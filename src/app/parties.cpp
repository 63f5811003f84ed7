// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/parties.h"

#include <QDateTime>
#include <QStandardPaths>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <sstream>
#include <variant>

#include "app/headless.h"
#include "lang/adresses.h"
#include "replay/enregistrement.h"
#include "replay/fichier.h"
#include "replay/palmares.h"
#include "shell/rejeu.h"

namespace app {

namespace fs = std::filesystem;

// Builds the path of a games folder, turns its contents into text lines and plays one recorded
// file through without a window. DossierParties only composes a path: it neither creates the
// folder nor checks that it exists. ListerParties formats what replay finds there, and each line
// ends with a path that can be handed to RejouerFichier. RejouerFichier reads the file, then
// passes it to the shell, and the first step to report an error ends it.
std::string DossierParties(const std::string& configDir) {
    if (!configDir.empty()) return (fs::path(configDir) / "games").string();
    const QString donnees = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return (fs::path(donnees.toStdString()) / "Bouncelot3" / "games").string();
}

std::string DateLocale() {
    return QDateTime::currentDateTime()
        .toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"))
        .toStdString();
}

std::vector<std::string> ListerParties(const std::string& dossier) {
    const replay::Liste liste = replay::ListerDossier(dossier, lang::Version, shell::Verifier);
    std::vector<std::string> lignes;
    // The fields keep one order for both lists. The path comes last, so a space in it cannot shift
    // the others.
    const auto ligne = [&](const std::string& rang, const replay::PartieJouee& p) {
        std::ostringstream s;
        s << rang << ' ';
        // A damaged game has no figures to show: "damaged - -" fills the places of points, level
        // and chrono, which keeps the field count the same.
        if (p.verification == replay::Verification::Abimee)
            s << "damaged - -";
        else
            s << engine::PointsAffiches(p.resultat.score) << ' '
              << engine::NiveauAffiche(p.resultat.niveau) << ' ' << p.resultat.chrono;
        s << ' ' << (p.date.empty() ? "-" : p.date) << ' '
          << replay::Echapper(replay::NomAffiche(p)) << ' '
          << (fs::u8path(dossier) / p.fichier).string();
        lignes.push_back(s.str());
    };
    // Incremented before use, so the first line gets 1; the recent games never touch it.
    int rang = 0;
    for (const replay::PartieJouee& p : liste.palmares) ligne(std::to_string(++rang), p);
    for (const replay::PartieJouee& p : liste.recentes) ligne("-", p);
    return lignes;
}

bool RejouerFichier(const std::string& fichier, int vitesse, std::ostream& out, std::ostream& err) {
    // The speed is checked before the file is read and is not passed on to the replay below.
    if (vitesse != 1 && vitesse != 2 && vitesse != 4 && vitesse != 8) {
        err << "error: the speed is 1, 2, 4 or 8\n";
        return false;
    }
    // Holds either the refusal text or the game; returning on the text first is what lets std::get
    // below succeed.
    auto lu = replay::LireFichier(fichier, lang::Version);
    if (auto* refus = std::get_if<std::string>(&lu)) {
        err << "error: " << fichier << ": " << *refus << '\n';
        return false;
    }
    const std::string erreur =
        shell::Rejouer(std::get<replay::Fichier>(lu),
                       [&out](const shell::Jeu& jeu, const platform::HeadlessDesktop& bureau) {
                           out << LigneStatut(jeu, bureau, true) << '\n';
                           out.flush();
                       });
    if (!erreur.empty()) {
        err << "error: " << fichier << ": " << erreur << '\n';
        return false;
    }
    return true;
}

}  // namespace app
