// SPDX-License-Identifier: GPL-3.0-or-later
// The games window: what opens it, what it lists, and "Watch".

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "jeu_banc.h"
#include "lang/adresses.h"
#include "lang/textes_parties.h"
#include "platform/core/touches.h"
#include "replay/enregistrement.h"

namespace {

namespace fs = std::filesystem;
namespace vk = platform::vk;

// A folder of three recorded games: two real ones (one lost with a record
// name given, one closed unfinished) and a hand-made one whose end line
// claims points its game never had.
struct Dossier {
    Dossier() {
        fs::remove_all(chemin);
        fs::create_directories(chemin);
        fs::copy_file(fs::path(BL_REJEUX) / "perdue.replay", chemin / "a.replay");
        fs::copy_file(fs::path(BL_REJEUX) / "melange.replay", chemin / "b.replay");
        replay::Fichier f;
        f.version = lang::Version;
        f.date = "2027-01-01T20:15:00";
        f.tick = f.debutPartie = f.fin = 268435456;
        f.resultat = {99999, 9, 10, "Cy", true};
        std::ofstream(chemin / "c.replay") << replay::Ecrire(f);
    }
    ~Dossier() { fs::remove_all(chemin); }
    const fs::path chemin = fs::temp_directory_path() / "bl-parties-fenetre";
};

std::vector<std::string> Colonnes(const platform::GamesDialog::Row& r) {
    return {r.rank, r.points, r.level, r.time, r.date, r.name, r.file};
}

// F7 opens the window over a paused game: the hall of fame ranks the
// finished games by points, the recent games list all, newest first. A
// refused "Watch" is said in a message box and the window stays; a game
// that plays closes it.
TEST(Parties, F7ListsTheBestAndTheRecentGamesAndWatchesOne) {
    Dossier dossier;
    const std::string d = dossier.chemin.string();
    JeuBanc b;
    b.partie.enregistreur().setDossier(d);
    std::vector<std::string> regardees;
    std::string reponse = "This file was recorded by another version.";
    b.jeu.dialogues().setRegarder([&](const std::string& f) {
        regardees.push_back(f);
        return reponse;
    });
    Demarrer(b);
    b.Evenements();
    int ouvertures = 0;
    bool dedans = false;
    b.bureau.setModalWait([&](const std::function<bool()>& fini) {
        const platform::GamesDialog* g = b.bureau.games();
        if (!g || dedans) return;  // the message box over it: closed at once
        dedans = true;
        ++ouvertures;
        EXPECT_EQ(g->caption, "My games");
        EXPECT_EQ(g->columns,
                  (std::vector<std::string>{"Rank", "Points", "Level", "Time", "Date", "Name"}));
        // As its face showed it at its end: 18 points at level 3 (the state
        // keeps 90 and 9), under the name typed in its record panel.
        ASSERT_EQ(g->fame.size(), 1u);
        EXPECT_EQ(Colonnes(g->fame[0]),
                  (std::vector<std::string>{"1", "18", "3", "01:59", "2026-12-16 12:29",
                                            "Partie doree", d + "/a.replay"}));
        ASSERT_EQ(g->recent.size(), 3u);
        EXPECT_EQ(Colonnes(g->recent[0]),
                  (std::vector<std::string>{"", "damaged", "", "", "2027-01-01 20:15", "Cy",
                                            d + "/c.replay"}));
        EXPECT_EQ(g->recent[1].file, d + "/b.replay");
        EXPECT_EQ(g->recent[2].file, d + "/a.replay");

        EXPECT_EQ(b.bureau.watchGame(g->recent[0].file), reponse);
        EXPECT_EQ(b.bureau.games(), g);  // still open
        reponse.clear();
        EXPECT_EQ(b.bureau.watchGame(g->fame[0].file), "");
        EXPECT_TRUE(fini());
        dedans = false;
    });
    b.Touche(vk::F7);
    EXPECT_EQ(ouvertures, 1);
    EXPECT_EQ(regardees, (std::vector<std::string>{d + "/c.replay", d + "/a.replay"}));
    const auto ev = b.Evenements();
    EXPECT_NE(std::find(ev.begin(), ev.end(), "dialog My games"), ev.end());
    EXPECT_NE(std::find(ev.begin(), ev.end(),
                        "message " + std::string("This file was recorded by another version.")),
              ev.end());
    EXPECT_EQ(b.e().Pause, 1);
    EXPECT_EQ(b.e().MenuAffiche, 1);
    EXPECT_EQ(b.bureau.games(), nullptr);
}

// Its key and the tray open it, in the game's language; its key can be chosen.
TEST(Parties, ItOpensFromItsKeyOrTheTrayInTheGamesLanguage) {
    const struct {
        const char* nom;
        int langue;
        std::function<void(JeuBanc&)> ouvrir;
        const char* titre;  // "" when it does not open
    } kCas[] = {
        {"F7", lang::LangueAnglais, [](JeuBanc& b) { b.Touche(vk::F7); }, "My games"},
        {"F7 in German", lang::LangueAllemand, [](JeuBanc& b) { b.Touche(vk::F7); },
         "Meine Spiele"},
        {"the tray's item", lang::LangueFrancais,
         [](JeuBanc& b) { b.jeu.Cliquer(replay::Controle::Parties); }, "Mes parties"},
        {"a chosen key", lang::LangueItalien,
         [](JeuBanc& b) {
             ASSERT_TRUE(b.jeu.dialogues().ChangerReglage("key.games", "G"));
             b.Touche('G');
         },
         "Le mie partite"},
        {"F7 once moved", lang::LangueAnglais,
         [](JeuBanc& b) {
             ASSERT_TRUE(b.jeu.dialogues().ChangerReglage("key.games", "G"));
             b.Touche(vk::F7);
         },
         ""},
    };
    for (const auto& c : kCas) {
        SCOPED_TRACE(c.nom);
        JeuBanc b;
        b.e().Langue = c.langue;
        b.jeu.affichage().ConstruireImagesMenu();
        Demarrer(b);
        b.Evenements();
        b.reponses = {platform::ModalResult::Ok};
        c.ouvrir(b);
        const auto ev = b.Evenements();
        const bool ouverte =
            std::find(ev.begin(), ev.end(), "dialog " + std::string(c.titre)) != ev.end();
        EXPECT_EQ(ouverte, *c.titre != 0) << testing::PrintToString(ev);
        EXPECT_NE(b.bureau.trayMenu().find(lang::TextePartie(lang::PartMenuIcone, c.langue)),
                  std::string::npos);
    }
}

}  // namespace
