// SPDX-License-Identifier: GPL-3.0-or-later
#include "replay/palmares.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <system_error>
#include <tuple>
#include <variant>

#include "replay/enregistrement.h"

namespace replay {

namespace fs = std::filesystem;

namespace {

// Builds the two lists of games from a folder. LireDossier turns each readable recording into a
// PartieJouee, with its verdict if the index has one. ListerDossier then has the verifier watch
// the games the lists would show, ranking again after each verdict, and saves the index if it
// changed. Palmares and Recentes work on their own copies, so verdicts must be applied to the full
// list for the next ranking to see them.
void Appliquer(PartieJouee& p, const Verdict& v) {
    if (v.sain) {
        p.resultat = v.resultat;
        p.verification = Verification::Saine;
    } else {
        p.verification = Verification::Abimee;
        p.pourquoi = v.pourquoi;
    }
}

}  // namespace

std::vector<PartieJouee> LireDossier(const std::string& dossier, std::string_view version,
                                     const Index* index) {
    std::vector<PartieJouee> parties;
    std::error_code ec;
    // With the error code, a folder that cannot be opened gives an end iterator, hence an empty
    // list and no exception.
    for (const auto& f : fs::directory_iterator(fs::u8path(dossier), ec)) {
        if (!f.is_regular_file(ec) || f.path().extension() != Extension) continue;
        auto texte = LireTexte(f.path().string());
        const auto* contenu = std::get_if<std::string>(&texte);
        if (!contenu) continue;
        auto lu = Lire(*contenu, version);
        auto* p = std::get_if<Fichier>(&lu);
        if (!p) continue;
        PartieJouee partie{f.path().filename().string(),
                           std::move(p->date),
                           p->debutPartie,
                           f.last_write_time(ec).time_since_epoch().count(),
                           std::move(p->resultat),
                           Verification::AFaire,
                           {}};
        // Without an index, or when the content differs from what was watched, the game stays
        // AFaire with its end line's result.
        if (const Verdict* v = index ? index->Trouver(partie.fichier, *contenu) : nullptr)
            Appliquer(partie, *v);
        parties.push_back(std::move(partie));
    }
    return parties;
}

Liste ListerDossier(const std::string& dossier, std::string_view version,
                    const Verificateur& verifier) {
    Index index = Index::Lire(dossier);
    std::vector<PartieJouee> parties = LireDossier(dossier, version, &index);
    // Watches the first listed game not yet watched; false when there is none.
    const auto verifierPremiere = [&](const std::vector<PartieJouee>& liste) {
        for (const PartieJouee& l : liste) {
            if (l.verification != Verification::AFaire) continue;
            // Always found: the lists are copies drawn from parties, and a file name is unique
            // within the folder.
            auto it = std::find_if(parties.begin(), parties.end(),
                                   [&](const PartieJouee& p) { return p.fichier == l.fichier; });
            const std::string chemin = (fs::u8path(dossier) / l.fichier).string();
            auto texte = LireTexte(chemin);
            // Stands if the file vanished since the folder was read. It marks the game damaged for
            // this listing but is not noted in the index, which needs the content.
            Verdict v{false, {}, "the file can no longer be read"};
            if (const auto* contenu = std::get_if<std::string>(&texte)) {
                auto lu = Lire(*contenu, version);
                if (auto* f = std::get_if<Fichier>(&lu))
                    v = verifier(*f);
                else
                    v.pourquoi = std::get<std::string>(lu);
                index.Noter(l.fichier, *contenu, v);
            }
            // The game leaves AFaire whatever the outcome, so each pass settles one game and the
            // loops below end.
            Appliquer(*it, v);
            return true;
        }
        return false;
    };
    if (verifier) {
        // Ranked afresh after each verdict: with twelve finished games and the third found
        // damaged, the next ranking drops it, the eleventh moves into the ten and is watched in
        // its turn.
        while (verifierPremiere(Palmares(parties))) {
        }
        // Damaged games stay in this list and a verdict alters none of its sort keys, so the same
        // games are listed on each pass.
        while (verifierPremiere(Recentes(parties))) {
        }
    }
    // Holds only the files that read as games of this version; entries for other files are
    // forgotten even if those files still exist.
    std::set<std::string> presents;
    for (const PartieJouee& p : parties) presents.insert(p.fichier);
    index.Garder(presents);
    if (index.change()) index.Ecrire(dossier);
    // Braces evaluate left to right: the first list copies parties before the second moves it
    // away.
    return {Palmares(parties), Recentes(std::move(parties))};
}

std::vector<PartieJouee> Palmares(std::vector<PartieJouee> parties, std::size_t n) {
    std::erase_if(parties, [](const PartieJouee& p) {
        return !p.resultat.finie || p.verification == Verification::Abimee;
    });
    std::sort(parties.begin(), parties.end(), [](const PartieJouee& a, const PartieJouee& b) {
        // Score and level have their sides swapped, which sorts them downwards, while the date and
        // the rest sort upwards. Two games of 1230 points at level 3 rank the one of 1 May before
        // that of 2 May. The file name comes last to make the order definite.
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
        // Every key is swapped, so all sort downwards; dates compare as text because their fields
        // run from year to second at fixed width.
        return std::tie(b.date, b.ecrit, b.debut, b.fichier) <
               std::tie(a.date, a.ecrit, a.debut, a.fichier);
    });
    if (parties.size() > n) parties.resize(n);
    return parties;
}

std::string NomAffiche(const PartieJouee& p) {
    if (!p.resultat.nom.empty()) return p.resultat.nom;
    // An unset or empty USER falls through to the password database, then to a dash.
    if (const char* user = std::getenv("USER"); user && *user) return user;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_name) return pw->pw_name;
    return "-";
}

}  // namespace replay
