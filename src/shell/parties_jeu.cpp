// SPDX-License-Identifier: GPL-3.0-or-later
// The games window: the local hall of fame and the most recent games, each
// with a way to watch it again.

#include "engine/etat.h"
#include "lang/adresses.h"
#include "lang/textes_parties.h"
#include "replay/palmares.h"
#include "shell/dialogues.h"
#include "shell/rejeu.h"

namespace shell {
namespace {

// A play time as the message strip shows it: mm:ss, h:mm:ss past an hour.
std::string Duree(long long secondes) {
    const long long h = secondes / 3600, m = secondes / 60 % 60, s = secondes % 60;
    auto deux = [](long long n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    return (h > 0 ? std::to_string(h) + ":" : std::string()) + deux(m) + ":" + deux(s);
}

// "2024-05-01T15:30:12" as "2024-05-01 15:30".
std::string Date(const std::string& date) {
    if (date.empty()) return "-";
    std::string d = date.substr(0, 16);
    if (d.size() > 10 && d[10] == 'T') d[10] = ' ';
    return d;
}

platform::GamesDialog::Row Ligne(const replay::PartieJouee& p, std::string rang,
                                 const std::string& dossier, int langue) {
    const bool abimee = p.verification == replay::Verification::Abimee;
    return {std::move(rang),
            abimee ? lang::TextePartie(lang::PartAbimee, langue)
                   : std::to_string(engine::PointsAffiches(p.resultat.score)),
            abimee ? std::string() : std::to_string(engine::NiveauAffiche(p.resultat.niveau)),
            abimee ? std::string() : Duree(p.resultat.chrono),
            Date(p.date),
            replay::NomAffiche(p),
            dossier + "/" + p.fichier};
}

}  // namespace

void Dialogues::PartiesClick() {
    engine::EtatJeu& e = etat_;
    if (e.InitEnCours || partiesOuvertes_) return;
    // The game pauses under the games window as under the settings.
    if (!e.Pause && !e.Perdu) operations_.PauseActivation(true);
    const int l = e.Langue;
    const auto texte = [l](lang::EntreePartie entree) { return lang::TextePartie(entree, l); };
    platform::GamesDialog d;
    d.caption = texte(lang::PartTitre);
    d.fameHeading = texte(lang::PartPalmares);
    d.recentHeading = texte(lang::PartRecentes);
    for (auto c : {lang::PartRang, lang::PartPoints, lang::PartNiveau, lang::PartChrono,
                   lang::PartDate, lang::PartNom})
        d.columns.push_back(texte(c));
    d.none = texte(lang::PartAucune);
    d.watch = texte(lang::PartRegarder);
    d.close = texte(lang::PartFermer);
    // The folder is read now, the game paused: a replay plays its own game
    // and records none, so it lists none.
    const replay::Enregistreur* enregistreur = porte_.enregistreur();
    const std::string dossier = enregistreur ? enregistreur->dossier() : std::string();
    if (!dossier.empty()) {
        const replay::Liste liste = replay::ListerDossier(dossier, lang::Version, Verifier);
        int rang = 0;
        for (const replay::PartieJouee& p : liste.palmares)
            d.fame.push_back(Ligne(p, std::to_string(++rang), dossier, l));
        for (const replay::PartieJouee& p : liste.recentes)
            d.recent.push_back(Ligne(p, {}, dossier, l));
    }
    d.watchGame = [this](const std::string& fichier) { return Regarder(fichier); };
    partiesOuvertes_ = true;
    bureau_.showGames(d);
    partiesOuvertes_ = false;
}

}  // namespace shell
