// SPDX-License-Identifier: GPL-3.0-or-later
#include "replay/palmares.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <tuple>
#include <variant>

#include "replay/enregistrement.h"

namespace replay {

namespace fs = std::filesystem;

std::vector<PartieJouee> LireDossier(const std::string& dossier, std::string_view version) {
    std::vector<PartieJouee> parties;
    std::error_code ec;
    for (const auto& f : fs::directory_iterator(fs::u8path(dossier), ec)) {
        if (!f.is_regular_file(ec) || f.path().extension() != Extension) continue;
        auto lu = LireFichier(f.path().string(), version);
        if (auto* p = std::get_if<Fichier>(&lu))
            parties.push_back({f.path().filename().string(), std::move(p->date), p->debutPartie,
                               f.last_write_time(ec).time_since_epoch().count(),
                               std::move(p->resultat)});
    }
    return parties;
}

std::vector<PartieJouee> Palmares(std::vector<PartieJouee> parties, std::size_t n) {
    std::erase_if(parties, [](const PartieJouee& p) { return !p.resultat.finie; });
    std::sort(parties.begin(), parties.end(), [](const PartieJouee& a, const PartieJouee& b) {
        return std::tie(b.resultat.score, b.resultat.niveau, a.date, a.ecrit, a.debut, a.fichier) <
               std::tie(a.resultat.score, a.resultat.niveau, b.date, b.ecrit, b.debut, b.fichier);
    });
    if (parties.size() > n) parties.resize(n);
    return parties;
}

std::vector<PartieJouee> Recentes(std::vector<PartieJouee> parties, std::size_t n) {
    // Two runs' clocks cannot be compared: within a second, the files' writes
    // tell the order (a run writes its games' files in turn).
    std::sort(parties.begin(), parties.end(), [](const PartieJouee& a, const PartieJouee& b) {
        return std::tie(b.date, b.ecrit, b.debut, b.fichier) <
               std::tie(a.date, a.ecrit, a.debut, a.fichier);
    });
    if (parties.size() > n) parties.resize(n);
    return parties;
}

std::string NomAffiche(const PartieJouee& p) {
    if (!p.resultat.nom.empty()) return p.resultat.nom;
    if (const char* user = std::getenv("USER"); user && *user) return user;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_name) return pw->pw_name;
    return "-";
}

}  // namespace replay
