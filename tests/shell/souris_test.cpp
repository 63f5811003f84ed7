// SPDX-License-Identifier: GPL-3.0-or-later
// The mouse: the menu's hot zones and their hover, dragging the window, the
// face's buttons, the blinking line, and the menu's unrolling and rolling up.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "jeu_banc.h"
#include "lang/textes_parties.h"
#include "platform/core/touches.h"

namespace {

using shell::BoutonSouris;
using shell::EvenementSouris;

// Records what the mouse asks the view to draw.
struct VueEnregistree : shell::Vue {
    void AffZoneMenu(int zone, bool survol) override { zones.emplace_back(zone, survol); }
    void AffImageOuvertureMenu(int h) override { ouvertures.push_back(h); }
    void AffImageFermetureMenu(int i) override { fermetures.push_back(i); }
    void AffIconMenu(int s) override { boutons.push_back("menu" + std::to_string(s)); }
    void AffIconPanic(int s) override { boutons.push_back("panic" + std::to_string(s)); }
    void AffIconQuit(int s) override { boutons.push_back("quit" + std::to_string(s)); }
    std::vector<std::pair<int, bool>> zones;
    std::vector<int> ouvertures, fermetures;
    std::vector<std::string> boutons;
};

struct Souris : testing::Test {
    Souris() {
        b.jeu.setVue(&vue);
        b.Touche('A');       // the level starts
        b.loop.advance(20);  // a click right after another sound would be dropped
    }
    void OuvrirMenu() {
        b.Touche(platform::vk::Enter);
        b.loop.advance(1000);
        ASSERT_EQ(b.e().MenuAffiche, 1);
        vue = {};
        b.Evenements();
    }
    void Bouger(int x, int y) {
        b.jeu.souris().Evenement(EvenementSouris::Deplacement, BoutonSouris::Gauche, x, y);
    }
    void Appuyer(int x, int y, BoutonSouris bouton = BoutonSouris::Gauche) {
        b.jeu.souris().Evenement(EvenementSouris::Appui, bouton, x, y);
    }
    void Relacher(int x, int y) {
        b.jeu.souris().Evenement(EvenementSouris::Relachement, BoutonSouris::Gauche, x, y);
    }
    int Sons(const std::vector<std::string>& ev, int code) {
        return static_cast<int>(std::count(ev.begin(), ev.end(), "sound " + std::to_string(code)));
    }

    JeuBanc b;
    VueEnregistree vue;
};

TEST_F(Souris, HotZonesCoverTheirRectanglesBoundsIncludedAndNothingInTheGaps) {
    OuvrirMenu();
    const std::pair<std::pair<int, int>, const char*> cas[] = {
        {{167, 90}, "Cred1"},  {{328, 101}, "Cred1"}, {{166, 95}, ""},       {{329, 95}, ""},
        {{200, 89}, ""},       {{200, 102}, "Cred2"}, {{200, 125}, "Cred3"}, {{200, 126}, ""},
        {{200, 128}, ""},      {{176, 129}, "Flag1"}, {{193, 141}, "Flag1"}, {{175, 135}, ""},
        {{194, 135}, ""},      {{196, 135}, ""},      {{197, 135}, "Flag2"}, {{240, 135}, "Flag4"},
        {{319, 141}, "Flag7"}, {{320, 135}, ""},      {{250, 142}, ""},      {{200, 205}, ""},
        {{200, 206}, "Menu1"}, {{200, 218}, "Menu1"}, {{200, 219}, "Menu2"}, {{200, 244}, "Menu3"},
        {{200, 257}, "Menu4"}, {{200, 258}, ""},      {{200, 266}, ""},      {{200, 267}, "Menu5"},
        {{328, 292}, "Menu6"}, {{167, 305}, "Menu7"}, {{200, 306}, ""},      {{329, 300}, ""},
    };
    for (const auto& [p, nom] : cas) {
        Bouger(p.first, p.second);
        EXPECT_EQ(b.jeu.souris().ZoneSurvolee(), nom) << p.first << "," << p.second;
    }
}

TEST_F(Souris, MovingFromOneLineToTheNextClicksOnceAndLeavesTheFirstPlain) {
    OuvrirMenu();
    Bouger(200, 218);
    EXPECT_EQ(Sons(b.Evenements(), 90), 1);
    vue.zones.clear();
    Bouger(200, 219);
    const auto ev = b.Evenements();
    EXPECT_EQ(Sons(ev, 90), 1);
    EXPECT_EQ(std::count(ev.begin(), ev.end(), "cursor default"), 0);  // the hand all along
    // "Menu1" plain first, then "Menu2" lit.
    EXPECT_EQ(vue.zones, (std::vector<std::pair<int, bool>>{{10, false}, {11, true}}));
    // Moving inside the lit line does nothing at all.
    vue.zones.clear();
    Bouger(300, 225);
    EXPECT_TRUE(b.Evenements().empty());
    EXPECT_TRUE(vue.zones.empty() && vue.boutons.empty());
}

TEST_F(Souris, ThePressActsOnALineAndStartsNoDrag) {
    OuvrirMenu();
    Appuyer(200, 225);  // sound on or off
    EXPECT_EQ(b.e().Son, 0);
    EXPECT_FALSE(b.jeu.souris().DeplacementFenetre());
    Bouger(260, 300);
    Relacher(260, 300);
    for (const std::string& e : b.Evenements()) EXPECT_NE(e.rfind("window move", 0), 0u) << e;
}

TEST_F(Souris, TheCurrentFlagOnlyDragsAnotherSwitchesTheLanguage) {
    OuvrirMenu();
    b.e().Langue = lang::LangueFrancais;
    Appuyer(180, 135);  // French, already current
    EXPECT_TRUE(b.jeu.souris().DeplacementFenetre());
    Bouger(190, 140);
    EXPECT_EQ(b.Evenements().front(), "window move 402 288");
    Relacher(190, 140);
    Appuyer(220, 135);  // German
    EXPECT_EQ(b.e().Langue, lang::LangueAllemand);
    EXPECT_FALSE(b.jeu.souris().DeplacementFenetre());
    // The tray's menu speaks it too.
    EXPECT_EQ(b.bureau.trayMenu(),
              b.jeu.langue().TexteControle(lang::PopPanicRestaurer, lang::LangueAllemand) + " / " +
                  b.jeu.langue().TexteReglage(lang::RegMenuIcone, lang::LangueAllemand) + " / " +
                  lang::TextePartie(lang::PartMenuIcone, lang::LangueAllemand) + " / " +
                  b.jeu.langue().TexteControle(lang::PopQuitter, lang::LangueAllemand));
}

TEST_F(Souris, DraggingTheFaceMovesTheWindowUntilTheRelease) {
    Appuyer(50, 300);
    Bouger(60, 290);
    Bouger(50, 300);  // the window followed: the pointer is back on the grabbed point
    Relacher(50, 300);
    Bouger(80, 300);
    EXPECT_EQ(b.Evenements(), (std::vector<std::string>{"window move 402 273"}));
    EXPECT_EQ(b.bureau.windowLeft(), 402);
}

TEST_F(Souris, ADragFarOffTheScreenLeavesPartOfTheWindowOnIt) {
    Appuyer(50, 300);
    Bouger(-3000, 300);
    Bouger(-3500, 250);  // further out: it stays, only its height changes
    Relacher(-3500, 250);
    Appuyer(400, 100);
    Bouger(5400, 5100);
    Relacher(5400, 5100);
    // 48 pixels of the face's solid band (2 to 493 across, 39 to 244 down)
    // stay on the 1280 x 1024 screen, across and down.
    EXPECT_EQ(b.Evenements(),
              (std::vector<std::string>{"window move -446 283", "window move -446 233",
                                        "window move 1230 937"}));
}

TEST_F(Souris, HoveringAButtonClicksOnceAndTheFaceDrawsItNormalAgain) {
    Bouger(440, 230);
    Bouger(443, 231);
    auto ev = b.Evenements();
    EXPECT_EQ(Sons(ev, 90), 1);
    EXPECT_EQ(ev.back(), "cursor hand");
    EXPECT_EQ(b.e().EtatIconPanic, 2);
    Bouger(400, 300);
    EXPECT_EQ(b.e().EtatIconPanic, 1);
    EXPECT_EQ(b.Evenements(), (std::vector<std::string>{"cursor default"}));
    EXPECT_EQ(vue.boutons, (std::vector<std::string>{"panic2", "panic1"}));
}

TEST_F(Souris, AClickIsAPressAndAReleaseOnTheSameButton) {
    Appuyer(456, 230);  // close, pressed
    EXPECT_EQ(b.e().EtatIconQuit, 3);
    bool ferme = false;
    b.jeu.commandes().setDemandeFermeture([&] { ferme = true; });
    Relacher(300, 300);  // released away from it: no click
    EXPECT_FALSE(ferme);
    EXPECT_EQ(b.e().EtatIconQuit, 1);
    Appuyer(250, 300);  // a press on the face still held: it comes up first
    b.jeu.souris().CliquerBouton(shell::Bouton::Quit);
    EXPECT_TRUE(ferme);

    // Minimising lets the automatic pause follow within a second.
    b.jeu.souris().CliquerBouton(shell::Bouton::Panic);
    EXPECT_EQ(b.Evenements().back(), "window minimise");
    b.loop.advance(1000);
    EXPECT_EQ(b.e().MenuAffiche, 1);
    // The menu button closes the menu, and opens it again.
    b.bureau.setActive(true);
    b.jeu.souris().CliquerBouton(shell::Bouton::Menu);
    b.loop.advance(1000);
    EXPECT_EQ(b.e().Pause, 0);
}

TEST_F(Souris, CreditLinesOpenTheirAddressesAsWebPages) {
    OuvrirMenu();
    Appuyer(200, 95);
    Relacher(200, 95);
    EXPECT_EQ(b.Evenements(), (std::vector<std::string>{"open https://b3.example.org/prog"}));
}

TEST_F(Souris, TheLineThatLeadsOnBlinksOnlyWhileTheWindowIsActive) {
    OuvrirMenu();
    b.loop.advance(900);
    EXPECT_EQ(vue.zones, (std::vector<std::pair<int, bool>>{{14, true}, {14, false}}));
    vue.zones.clear();
    b.bureau.setActive(false);
    b.loop.advance(900);  // drawn plain once, then still
    EXPECT_EQ(vue.zones, (std::vector<std::pair<int, bool>>{{10, false}, {14, false}}));
    vue.zones.clear();
    b.bureau.setActive(true);
    b.e().Perdu = 1;  // after a lost game, the new game blinks
    b.loop.advance(450);
    EXPECT_EQ(vue.zones, (std::vector<std::pair<int, bool>>{{10, true}}));
}

TEST_F(Souris, TheMenuUnrollsInTenFramesAndRollsUpInElevenWithOneSoundEach) {
    b.Evenements();
    b.Touche(platform::vk::Enter);
    EXPECT_EQ(vue.ouvertures, (std::vector<int>{38, 76, 114, 152, 190, 228, 266, 304, 342, 376}));
    EXPECT_EQ(Sons(b.Evenements(), 10), 1);
    // Keys, hover and the menu button wait for the animation's end.
    b.Touche(platform::vk::Enter);
    EXPECT_EQ(vue.fermetures, (std::vector<int>{19, 17, 15, 13, 11, 9, 7, 5, 3, 1, -1}));
    EXPECT_EQ(Sons(b.Evenements(), 10), 1);
    EXPECT_EQ(b.e().Pause, 0);
}

TEST_F(Souris, NothingReactsToTheMouseWhileTheMenuMoves) {
    // A hover and a menu click during the unrolling, from a timer 100 ms in.
    platform::Timer pendant(b.scheduler, "pendant", 100, true);
    pendant.setHandler([&] {
        pendant.stop();
        Bouger(200, 270);
        Bouger(440, 230);
        b.jeu.souris().CliquerBouton(shell::Bouton::Menu);
    });
    b.Evenements();
    b.Touche(platform::vk::Enter);
    const auto ev = b.Evenements();
    EXPECT_EQ(Sons(ev, 90), 0);
    EXPECT_EQ(Sons(ev, 10), 1);
    EXPECT_EQ(b.jeu.souris().ZoneSurvolee(), "");
    EXPECT_EQ(b.e().MenuAffiche, 1);
    EXPECT_EQ(vue.ouvertures.size(), 10u);
}

}  // namespace
