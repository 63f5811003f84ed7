// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The recording of the games played: kept in memory while a game runs (no
// write during play), written as a file when a game ends, when a new game
// begins and when the program closes. The desktop and its settings store are
// seen through decorators that note what the game got from them: the answers
// of its dialogs and the stored values it read.

#include <functional>
#include <set>
#include <string>
#include <utility>

#include "platform/core/desktop.h"
#include "platform/core/random.h"
#include "platform/core/scheduler.h"
#include "platform/core/settings_store.h"
#include "replay/fichier.h"
#include "replay/index.h"

namespace replay {

// How many recorded games a folder keeps, plus those of the hall of fame and
// those `aGarder` keeps.
inline constexpr std::size_t NbPartiesGardees = 100;
// The files' extension.
inline constexpr std::string_view Extension = ".replay";

class Enregistreur {
public:
    // The generator's state and the clock are taken now: the game is built next.
    Enregistreur(platform::Scheduler& scheduler, const platform::Random& hasard);
    ~Enregistreur();
    Enregistreur(const Enregistreur&) = delete;
    Enregistreur& operator=(const Enregistreur&) = delete;

    // Off, nothing is noted (a replay is not recorded).
    void setActif(bool actif) { actif_ = actif; }
    bool actif() const { return actif_; }
    // Where the files go; "" keeps them in memory only.
    void setDossier(std::string dossier) { dossier_ = std::move(dossier); }
    const std::string& dossier() const { return dossier_; }
    // The local date and time now, "YYYY-MM-DDTHH:MM:SS"; none: no date.
    void setHorloge(std::function<std::string()> h) { horloge_ = std::move(h); }
    // A file of the folder that must stay whatever its age (beside the hall of fame's).
    void setAGarder(std::function<bool(const std::string& fichier)> f) { aGarder_ = std::move(f); }

    // The program's start: its argument and the desktop's facts.
    void Demarrer(const std::string& argument, int langId, bool mailProbe);
    void Noter(Entree e);
    // A value read from the settings store; only the first touch of a value counts.
    void NoterLecture(const std::string& cle, const std::string& nom,
                      const std::optional<std::string>& valeur);
    void NoterEcriture(const std::string& cle, const std::string& nom);
    // The game ends here for now: the file is written (again). `evenements`
    // counts the timer events since the start; `r` is the game's result
    // there (Jeu::ResultatPartie, which keeps a game over until the next).
    void Terminer(std::uint64_t evenements, const Resultat& r);
    // A new game begins now: the next file keeps it.
    void NouvellePartie();

    const Fichier& fichier() const { return fichier_; }
    // The path of the last file written, or "".
    const std::string& dernierEcrit() const { return dernierEcrit_; }

private:
    void EcrireFichier();
    // Prunes the folder; `index` ranks the hall of fame. The files left.
    std::set<std::string> Elaguer(const Index& index);

    platform::Scheduler& scheduler_;
    bool actif_ = true;
    bool demarre_ = false;
    std::string dossier_;
    std::function<std::string()> horloge_;
    std::function<bool(const std::string&)> aGarder_;
    Fichier fichier_;
    std::set<std::pair<std::string, std::string>> touchees_;
    std::string nomFichier_;  // this game's, chosen when first written
    std::string dernierEcrit_;
};

// The settings store with the first reads noted.
class StockageEnregistre : public platform::SettingsStore {
public:
    StockageEnregistre(platform::SettingsStore& store, Enregistreur& enreg)
        : store_(store), enreg_(enreg) {}
    std::optional<std::string> read(const std::string& key, const std::string& name) override;
    bool write(const std::string& key, const std::string& name, const std::string& value) override;
    bool writable() override { return store_.writable(); }
    std::string location() const override { return store_.location(); }

private:
    platform::SettingsStore& store_;
    Enregistreur& enreg_;
};

// The dialogs with their answers noted, for the replay to give them back.
class DialoguesEnregistres final : public platform::DialogServices {
public:
    DialoguesEnregistres(platform::DialogServices& dialogues, Enregistreur& enreg)
        : dialogues_(dialogues), enreg_(enreg) {}

    void setLanguage(const std::string& code) override { dialogues_.setLanguage(code); }
    platform::ModalResult messageBox(const std::string& text) override;
    platform::ModalResult choice(const platform::ChoiceDialog& dialog) override;
    void showHelp(const platform::HelpPage& page) override;
    void showSettings(const platform::SettingsDialog& dialog) override;
    void showGames(const platform::GamesDialog& dialog) override;
    bool modalOpen() const override { return dialogues_.modalOpen(); }
    bool closeDialog(platform::ModalResult r) override { return dialogues_.closeDialog(r); }

private:
    void NoterReponse(platform::ModalResult r);

    platform::DialogServices& dialogues_;
    Enregistreur& enreg_;
};

// The system with the settings store's first reads noted.
class SystemeEnregistre final : public platform::SystemServices {
public:
    SystemeEnregistre(platform::SystemServices& systeme, Enregistreur& enreg)
        : systeme_(systeme), store_(systeme.settingsStore(), enreg) {}

    bool openUrl(const std::string& url) override { return systeme_.openUrl(url); }
    platform::SettingsStore& settingsStore() override { return store_; }
    std::uint16_t systemLanguageId() const override { return systeme_.systemLanguageId(); }
    bool mailClientWithoutLineBreaks() const override {
        return systeme_.mailClientWithoutLineBreaks();
    }
    platform::Gamepads* gamepads() override { return systeme_.gamepads(); }
    KeyRepeat keyRepeat() const override { return systeme_.keyRepeat(); }

private:
    platform::SystemServices& systeme_;
    StockageEnregistre store_;
};

// The desktop as the game gets it when it is recorded: the dialogs and the
// system noted, the window, the tray and the sound as they are.
class BureauEnregistre {
public:
    BureauEnregistre(platform::DesktopServices& bureau, Enregistreur& enreg)
        : dialogues_(bureau, enreg),
          systeme_(bureau, enreg),
          bureau_(bureau, bureau, dialogues_, bureau, systeme_) {}
    BureauEnregistre(const BureauEnregistre&) = delete;
    BureauEnregistre& operator=(const BureauEnregistre&) = delete;

    platform::DesktopServices& bureau() { return bureau_; }

private:
    DialoguesEnregistres dialogues_;
    SystemeEnregistre systeme_;
    platform::DesktopFromParts bureau_;
};

}  // namespace replay
