// SPDX-License-Identifier: GPL-3.0-or-later
#include "replay/enregistrement.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "lang/adresses.h"
#include "replay/palmares.h"

namespace replay {

namespace fs = std::filesystem;

// Gathers the starting state, the inputs and the stored values read into one Fichier in memory,
// which Terminer writes out. The constructor takes the seed, draw count and tick; Demarrer adds
// the start-up facts and lets Noter and Terminer work, while NoterLecture can record before it.
// The decorators pass calls on to the real store and dialogs and note the values and answers that
// come back. NouvellePartie keeps the inputs gathered so far: it moves the game's start and makes
// the next write choose a new file.
Enregistreur::Enregistreur(platform::Scheduler& scheduler, const platform::Random& hasard)
    : scheduler_(scheduler) {
    fichier_.version = lang::Version;
    fichier_.seed = hasard.seed();
    fichier_.draws = hasard.draws();
    fichier_.tick = scheduler.now();
    fichier_.debutPartie = fichier_.tick;
    // A hold-up the real clock could not make good moves the game's time on
    // as an input does: the replay makes the same jump.
    scheduler_.setJumpListener([this](platform::Ms vers) {
        const platform::Ms maintenant = scheduler_.now();
        Entree e;
        e.sorte = Entree::Sorte::Saut;
        // A jump is kept as a distance, not a target: from 1000 to 6000 it is 5000. The clip keeps
        // the cast to int in range.
        e.a = static_cast<int>(std::min<platform::Ms>(vers - maintenant, INT32_MAX));
        Noter(std::move(e));
    });
}

Enregistreur::~Enregistreur() {
    // The listener holds this object's address, and the scheduler is not owned here: it must not
    // call the listener once the object is gone.
    scheduler_.setJumpListener({});
}

void Enregistreur::Demarrer(const std::string& argument, int langId, bool mailProbe) {
    if (!actif_) return;
    demarre_ = true;
    fichier_.argument = argument;
    fichier_.langId = langId;
    fichier_.mailProbe = mailProbe;
    if (horloge_) fichier_.date = horloge_();
}

void Enregistreur::Noter(Entree e) {
    if (!actif_ || !demarre_) return;
    // The tick is set here whatever the caller put in it: a jump takes the clock as it stands, any
    // other input the scheduler's arrival time.
    e.tick = e.sorte == Entree::Sorte::Saut ? scheduler_.now() : scheduler_.arrival();
    fichier_.entrees.push_back(std::move(e));
}

void Enregistreur::NoterLecture(const std::string& cle, const std::string& nom,
                                const std::optional<std::string>& valeur) {
    // The pair is inserted before the value is looked at, so a first read that found nothing also
    // counts: a value that appears later was not there at the start and must not be recorded as if
    // it were.
    if (!actif_ || !touchees_.insert({cle, nom}).second || !valeur) return;
    fichier_.stockees.push_back({cle, nom, *valeur});
}

void Enregistreur::NoterEcriture(const std::string& cle, const std::string& nom) {
    // Once the game has written a value, later reads give its own data back, not the starting
    // state, so they are kept out of the recording.
    touchees_.insert({cle, nom});
}

void Enregistreur::Terminer(std::uint64_t evenements, const Resultat& r) {
    if (!actif_ || !demarre_) return;
    fichier_.fin = scheduler_.now();
    fichier_.evenements = evenements;
    fichier_.resultat = r;
    // A run that got no input since its game began (a look at the game, a
    // script that only asks) leaves no file.
    if (fichier_.entrees.empty() || fichier_.entrees.back().tick < fichier_.debutPartie) return;
    EcrireFichier();
}

void Enregistreur::NouvellePartie() {
    if (!actif_ || !demarre_) return;
    fichier_.debutPartie = scheduler_.now();
    if (horloge_) fichier_.date = horloge_();
    // An empty name makes EcrireFichier pick a new one; with the old name kept, this game would
    // replace the previous game's file.
    nomFichier_.clear();
}

// Atomically: a whole file or the previous one, never half of one.
void Enregistreur::EcrireFichier() {
    if (dossier_.empty()) return;
    std::error_code ec;
    const fs::path dossier = fs::u8path(dossier_);
    fs::create_directories(dossier, ec);
    // The name stays until NouvellePartie, so ending the same game again rewrites the same file.
    if (nomFichier_.empty()) {
        // Named by its date, which sorts them; a second game in the same second gets a number.
        std::string base = "game";
        if (!fichier_.date.empty()) {
            base.clear();
            for (const char c : fichier_.date)
                if (c >= '0' && c <= '9') base += c;
            // The digits of 2024-03-05T14:07:09 make 20240305140709, then 20240305-140709.
            if (base.size() > 8) base.insert(8, "-");
        }
        // The first game of a second has no number, the next gets -2, up to -999; with all of them
        // taken nothing is written.
        for (int n = 1; n < 1000 && nomFichier_.empty(); ++n) {
            const std::string nom =
                base + (n > 1 ? "-" + std::to_string(n) : std::string()) + std::string(Extension);
            if (!fs::exists(dossier / nom, ec)) nomFichier_ = nom;
        }
        if (nomFichier_.empty()) return;
    }
    const fs::path chemin = dossier / nomFichier_;
    const std::string texte = Ecrire(fichier_);
    if (!EcrireAtomique(chemin.string(), texte)) return;
    // Must be set before Elaguer runs, which spares the file at this path.
    dernierEcrit_ = chemin.string();
    // The game that wrote it knows how it ended: it need not be watched.
    Index index = Index::Lire(dossier_);
    index.Noter(nomFichier_, texte, {true, fichier_.resultat, {}});
    index.Garder(Elaguer(index));
    if (index.change()) index.Ecrire(dossier_);
}

// The most recent games stay, and those the hall of fame keeps.
std::set<std::string> Enregistreur::Elaguer(const Index& index) {
    std::error_code ec;
    std::vector<std::pair<fs::file_time_type, fs::path>> fichiers;
    std::set<std::string> restants;
    for (const auto& f : fs::directory_iterator(fs::u8path(dossier_), ec))
        if (f.is_regular_file(ec) && f.path().extension() == Extension) {
            fichiers.push_back({f.last_write_time(ec), f.path()});
            restants.insert(f.path().filename().string());
        }
    if (fichiers.size() <= NbPartiesGardees) return restants;
    std::sort(fichiers.begin(), fichiers.end(), [](const auto& a, const auto& b) {
        // Newest first; at equal times the greater path comes first, which for names made from
        // dates is the later game.
        return a.first != b.first ? a.first > b.first : a.second > b.second;
    });
    std::set<std::string> palmares;
    for (const PartieJouee& p : Palmares(LireDossier(dossier_, fichier_.version, &index)))
        palmares.insert(p.fichier);
    // The first 100 stay without a test, so a hall of fame game among them takes one of those
    // places. With 103 files only the three oldest are looked at.
    for (std::size_t i = NbPartiesGardees; i < fichiers.size(); ++i) {
        const fs::path& p = fichiers[i].second;
        const std::string nom = p.filename().string();
        if (p.string() == dernierEcrit_ || palmares.contains(nom) || (aGarder_ && aGarder_(nom)))
            continue;
        // A file that could not be deleted is still in the folder, so its name stays in the
        // result.
        if (fs::remove(p, ec)) restants.erase(nom);
    }
    return restants;
}

std::optional<std::string> StockageEnregistre::read(const std::string& key,
                                                    const std::string& name) {
    auto v = store_.read(key, name);
    enreg_.NoterLecture(key, name, v);
    return v;
}

bool StockageEnregistre::write(const std::string& key, const std::string& name,
                               const std::string& value) {
    // Noted whether or not the store then accepts the value.
    enreg_.NoterEcriture(key, name);
    return store_.write(key, name, value);
}

// Called once the dialog has returned, so the answer comes after anything noted while it was open.
// None cannot be stored as it is: its word in the file would be empty, and LireEntree refuses
// that.
void DialoguesEnregistres::NoterReponse(platform::ModalResult r) {
    Entree e;
    e.sorte = Entree::Sorte::Reponse;
    // A window closed without a result (the help, the settings) is closed by any.
    e.a = r == platform::ModalResult::None ? static_cast<int>(platform::ModalResult::Ok)
                                           : static_cast<int>(r);
    enreg_.Noter(std::move(e));
}

platform::ModalResult DialoguesEnregistres::messageBox(const std::string& text) {
    const auto r = dialogues_.messageBox(text);
    NoterReponse(r);
    return r;
}

platform::ModalResult DialoguesEnregistres::choice(const platform::ChoiceDialog& dialog) {
    const auto r = dialogues_.choice(dialog);
    NoterReponse(r);
    return r;
}

void DialoguesEnregistres::showHelp(const platform::HelpPage& page) {
    dialogues_.showHelp(page);
    NoterReponse(platform::ModalResult::None);
}

void DialoguesEnregistres::showSettings(const platform::SettingsDialog& dialog) {
    dialogues_.showSettings(dialog);
    NoterReponse(platform::ModalResult::None);
}

void DialoguesEnregistres::showGames(const platform::GamesDialog& dialog) {
    dialogues_.showGames(dialog);
    NoterReponse(platform::ModalResult::None);
}

}  // namespace replay
