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
#include "lang/reglages.h"
#include "replay/enregistrement.h"
#include "replay/fichier.h"
#include "shell/rejeu.h"

namespace app {

namespace fs = std::filesystem;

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
    std::vector<std::pair<std::string, replay::Fichier>> parties;
    std::error_code ec;
    for (const auto& f : fs::directory_iterator(fs::u8path(dossier), ec)) {
        if (!f.is_regular_file(ec) || f.path().extension() != replay::Extension) continue;
        auto lu = replay::LireFichier(f.path().string(), lang::Version);
        if (auto* p = std::get_if<replay::Fichier>(&lu))
            parties.emplace_back(f.path().filename().string(), std::move(*p));
    }
    // Newest first: by date, then by the start on the run's clock (two games
    // in the same second), then by name.
    std::sort(parties.begin(), parties.end(), [](const auto& a, const auto& b) {
        if (a.second.date != b.second.date) return a.second.date > b.second.date;
        if (a.second.debutPartie != b.second.debutPartie)
            return a.second.debutPartie > b.second.debutPartie;
        return a.first > b.first;
    });
    std::vector<std::string> lignes;
    for (const auto& [nom, p] : parties) {
        std::ostringstream s;
        s << "- " << p.resultat.score << ' ' << p.resultat.niveau << ' ' << p.resultat.chrono << ' '
          << (p.date.empty() ? "-" : p.date) << ' ' << replay::Echapper(p.resultat.nom) << ' '
          << (fs::u8path(dossier) / nom).string();
        lignes.push_back(s.str());
    }
    return lignes;
}

bool RejouerFichier(const std::string& fichier, int vitesse, std::ostream& out, std::ostream& err) {
    if (vitesse != 1 && vitesse != 2 && vitesse != 4 && vitesse != 8) {
        err << "error: the speed is 1, 2, 4 or 8\n";
        return false;
    }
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
