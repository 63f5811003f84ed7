// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of the open menu and of the tray icon's menu, each by what it
// does: what reaches the desktop, what the game becomes, and whether the
// program closes with its game saved.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "lang/langue.h"
#include "platform/core/settings_store.h"
#include "platform/core/touches.h"
#include "shell/zones.h"
#include "store/bdr.h"
#include "store/crypter.h"
#include "store/sauvegarde.h"
#include "support/programme.h"

namespace {

using shell::BoutonSouris;
using shell::EvenementSouris;

// A run of the program on a store that outlives it, with a level under way
// (or waiting at its banner). Its close request ends it as the main loop
// does, by the shut-down that writes the saved game.
struct Partie {
    explicit Partie(platform::SettingsStore& bdr, bool commencer = true) : p(bdr, 5) {
        if (!commencer) return;  // the first level waits at its banner
        p.jeu->FormKeyDown('A', {});
        // A few pairs down, and the next one falling in the well.
        p.loop.advance(20000);
        p.loop.run(p.loop.now() + 20000, [this] {
            return e().PieceCouranteY > 2 && p.jeu->minuteries().TmrJeu.enabled();
        });
        p.bureau.takeEvents();
    }

    engine::EtatJeu& e() { return p.jeu->etat(); }

    // What reached the desktop since the last call, without the sounds and the
    // cursor; a mail by its address alone (its text is the record's).
    std::vector<std::string> Sorties() {
        if (p.fermeture && !fermee) {
            p.jeu->FormDestroy();
            fermee = true;
        }
        std::vector<std::string> ev = p.bureau.takeEvents();
        std::erase_if(ev, [](const std::string& l) {
            return l.starts_with("sound ") || l.starts_with("cursor ");
        });
        for (std::string& l : ev)
            if (l.starts_with("open mailto:")) l = l.substr(0, l.find('?'));
        return ev;
    }

    // The saved game as stored; "" when none was written.
    std::string Stockee(platform::SettingsStore& bdr) {
        return store::LireStringDansBdr(bdr, e().NomSauvegarde);
    }

    banc::Programme p;
    bool fermee = false;
};

// Where the game stands after a command; by default, as the open menu left it:
// English, sound on, paused with the menu, the window shown, nothing closed.
struct Effet {
    std::vector<std::string> sorties = {};  // what reached the desktop
    int son = 1, langue = 2, pause = 1, menu = 1;
    bool banniere = false;  // a level waits at its banner
    bool visible = true;    // the window shows
    bool tray = false;      // the tray icon shows
    bool ferme = false;     // the program closed, its game saved
};

void Comparer(Partie& j, platform::SettingsStore& bdr, const engine::EtatJeu& avant,
              const Effet& attendu) {
    EXPECT_EQ(j.Sorties(), attendu.sorties);
    const engine::EtatJeu& e = j.e();
    EXPECT_EQ(e.Son, attendu.son);
    EXPECT_EQ(e.Langue, attendu.langue);
    EXPECT_EQ(e.Pause, attendu.pause);
    EXPECT_EQ(e.MenuAffiche, attendu.menu);
    EXPECT_EQ(j.p.jeu->affichage().banniere().Visible(), attendu.banniere);
    EXPECT_EQ(j.p.bureau.windowVisible(), attendu.visible);
    EXPECT_EQ(j.p.bureau.trayShown(), attendu.tray);
    EXPECT_EQ(j.p.fermeture, attendu.ferme);
    // Only closing writes the saved game, and it holds the game as it was.
    EXPECT_EQ(j.Stockee(bdr), attendu.ferme ? store::Crypter(store::ChaineSauvegarde(avant)) : "");
}

TEST(MenuCommandes, EveryLineAndFlagDoesItsOwnCommand) {
    const struct {
        std::string_view zone;
        Effet effet;
    } cas[] = {
        {"Cred1", {.sorties = {"open https://b3.example.org/prog"}}},
        {"Cred2", {.sorties = {"open https://b3.example.org/design"}}},
        {"Cred3", {.sorties = {"open https://b3.example.org/art"}}},
        {"Flag1", {.langue = 1}},
        {"Flag2", {}},  // already the language: only a drag
        {"Flag3", {.langue = 3}},
        {"Flag4", {.langue = 4}},
        {"Flag5", {.langue = 5}},
        {"Flag6", {.langue = 6}},
        {"Flag7", {.langue = 7}},
        // New game, confirmed: the first level waits at its banner.
        {"Menu1",
         {.sorties = {"dialog Do you want to stop the play in progress ? [ OK Cancel ]"},
          .menu = 0,
          .banniere = true}},
        {"Menu2", {.son = 0}},
        {"Menu3", {.sorties = {"open https://bouncelot3.example.org/records/"}}},
        {"Menu4", {.sorties = {"open mailto:records@bouncelot3.example.org"}}},
        {"Menu5", {.pause = 0, .menu = 0}},
        {"Menu6",
         {.sorties = {"window taskbar hide", "window hide", "tray add 1 Bouncelot3"},
          .visible = false,
          .tray = true}},
        {"Menu7", {.ferme = true}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.zone);
        const auto zone = std::ranges::find(shell::ZonesChaudes, c.zone, &shell::ZoneChaude::nom);
        ASSERT_NE(zone, shell::ZonesChaudes.end());
        const int x = (zone->plage.x1 + zone->plage.x2) / 2;
        const int y = (zone->plage.y1 + zone->plage.y2) / 2;

        platform::MemorySettingsStore bdr;
        Partie j(bdr);
        j.p.jeu->FormKeyDown(platform::vk::Enter, {});
        j.p.loop.advance(1000);  // the menu unrolled, and past its sound
        ASSERT_EQ(j.e().MenuAffiche, 1);
        j.p.jeu->souris().Evenement(EvenementSouris::Deplacement, BoutonSouris::Gauche, x, y);
        j.p.loop.advance(20);
        j.Sorties();
        const engine::EtatJeu avant = j.e();
        j.p.jeu->souris().Evenement(EvenementSouris::Appui, BoutonSouris::Gauche, x, y);
        j.p.jeu->souris().Evenement(EvenementSouris::Relachement, BoutonSouris::Gauche, x, y);
        // A new level's smilies come one by one: the banner once they are all in.
        j.p.loop.run(j.p.loop.now() + 10000,
                     [&] { return !j.p.jeu->minuteries().TmrAttente.enabled(); });
        Comparer(j, bdr, avant, c.effet);
        if (c.zone == "Menu5") {
            EXPECT_TRUE(j.p.jeu->minuteries().TmrJeu.enabled());  // play goes on
        }
    }
}

TEST(MenuCommandes, AnAddressNoProgramOpensIsShownInTheGamesLanguageToBeCopied) {
    // Each way to an address, on a desktop with neither browser nor mail client.
    const struct {
        const char* nom;
        std::function<void(Partie&)> aller;
    } chemins[] = {
        {"F4", [](Partie& j) { j.p.jeu->FormKeyDown(115, {}); }},
        {"F5", [](Partie& j) { j.p.jeu->FormKeyDown(116, {}); }},
        {"credit line",
         [](Partie& j) {
             const auto zone =
                 std::ranges::find(shell::ZonesChaudes, "Cred1", &shell::ZoneChaude::nom);
             const int x = (zone->plage.x1 + zone->plage.x2) / 2,
                       y = (zone->plage.y1 + zone->plage.y2) / 2;
             j.p.jeu->FormKeyDown(13, {});
             j.p.loop.advance(1000);
             j.p.jeu->souris().Evenement(EvenementSouris::Deplacement, BoutonSouris::Gauche, x, y);
             j.p.loop.advance(20);
             j.Sorties();
             j.p.jeu->souris().Evenement(EvenementSouris::Appui, BoutonSouris::Gauche, x, y);
             j.p.jeu->souris().Evenement(EvenementSouris::Relachement, BoutonSouris::Gauche, x, y);
         }},
    };
    std::vector<std::string> textes;
    for (int langue = 1; langue <= lang::NbLangues; ++langue) {
        for (const auto& c : chemins) {
            SCOPED_TRACE(std::string(c.nom) + ", language " + std::to_string(langue));
            platform::MemorySettingsStore bdr;
            Partie j(bdr);
            j.e().Langue = langue;
            j.p.bureau.setUrlOpenerMissing(true);
            c.aller(j);
            const std::vector<std::string> ev = j.p.bureau.takeEvents();
            const auto ouvert = std::ranges::find_if(
                ev, [](const std::string& l) { return l.starts_with("open "); });
            ASSERT_NE(ouvert, ev.end());
            const std::string adresse = ouvert->substr(5);
            const std::string texte = j.p.jeu->langue().Texte(lang::TxtAdresseNonOuverte, langue);
            // The message comes right after, the address whole on a line of its own.
            ASSERT_NE(ouvert + 1, ev.end());
            EXPECT_EQ(*(ouvert + 1), "message " + texte + "\n\n" + adresse);
            textes.push_back(texte);
        }
    }
    // Seven texts of their own, none left in another language.
    std::ranges::sort(textes);
    EXPECT_EQ(std::ranges::distance(textes.begin(), std::unique(textes.begin(), textes.end())),
              lang::NbLangues);
}

TEST(TrayCommandes, EveryCommandBringsTheHiddenGameBackAsItWasOrClosesItSaved) {
    const struct {
        const char* nom;
        bool commencer;  // hidden during play, or at a level's banner
    } origines[] = {{"hidden during play", true}, {"hidden at a level's banner", false}};
    const struct {
        const char* nom;
        void (*commande)(shell::Jeu&);
        Effet effet;  // the game's look is the one it was hidden with
    } commandes[] = {
        {"left click",
         [](shell::Jeu& j) { j.commandes().TrayClicGauche(); },
         {.sorties = {"window show", "window taskbar show", "tray delete"}}},
        {"right click",
         [](shell::Jeu& j) { j.commandes().TrayClicDroit(); },
         {.sorties = {"window front", "tray popup"}, .visible = false, .tray = true}},
        {"Restore",
         [](shell::Jeu& j) { j.commandes().LienMenuPanicEnleverClick(); },
         {.sorties = {"window show", "window taskbar show", "tray delete"}}},
        {"Quit",
         [](shell::Jeu& j) { j.commandes().LienMenuQuitterClick(); },
         {.sorties = {"tray delete"}, .visible = false, .ferme = true}},
    };
    for (const auto& o : origines) {
        for (const auto& c : commandes) {
            SCOPED_TRACE(std::string(o.nom) + ", " + c.nom);
            platform::MemorySettingsStore bdr;
            engine::EtatJeu cache;
            {
                Partie j(bdr, o.commencer);
                j.p.jeu->FormKeyDown(platform::vk::Escape, {});
                ASSERT_TRUE(j.p.bureau.trayShown());
                cache = j.e();
                j.p.loop.advance(30000);  // the icon blinks meanwhile
                j.Sorties();
                c.commande(*j.p.jeu);
                Effet attendu = c.effet;
                attendu.pause = 1;
                attendu.menu = o.commencer;
                attendu.banniere = !o.commencer;
                Comparer(j, bdr, cache, attendu);
            }
            if (!c.effet.ferme) continue;
            // The next run finds the game as it was hidden.
            banc::Programme suite(bdr, 9);
            const engine::EtatJeu& e = suite.jeu->etat();
            EXPECT_TRUE(e.Grille == cache.Grille);
            EXPECT_EQ(e.Score, cache.Score);
            EXPECT_EQ(e.Chrono, cache.Chrono);
            EXPECT_EQ(e.NiveauCommence, cache.NiveauCommence);
            EXPECT_EQ(e.PieceCouranteX, cache.PieceCouranteX);
            EXPECT_EQ(e.PieceCouranteY, cache.PieceCouranteY);
            EXPECT_EQ(e.PieceSuivanteCouleur1, cache.PieceSuivanteCouleur1);
            EXPECT_EQ(suite.jeu->affichage().banniere().Visible(), !o.commencer);
        }
    }
}

}  // namespace
