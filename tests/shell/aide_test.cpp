// SPDX-License-Identifier: GPL-3.0-or-later
// The help window (F1) and the option icons' tips.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "jeu_banc.h"
#include "lang/cp1252.h"

namespace {

using platform::ModalResult;

TEST(Aide, F1PausesWithTheMenuAndShowsTheHelpInTheGamesLanguage) {
    const struct {
        int langue;
        const char* titre;
        const char* f1;
    } cas[] = {{2, "Help", "this help"}, {3, "Hilfe", "diese Hilfe"}, {1, "Aide", "cette aide"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.titre);
        JeuBanc b;
        b.e().Langue = c.langue;
        b.Touche('A');  // the level starts
        ASSERT_EQ(b.e().Pause, 0);
        b.reponses = {ModalResult::Cancel};
        b.Touche(112);
        const auto ev = b.Evenements();
        EXPECT_NE(std::find(ev.begin(), ev.end(), std::string("help ") + c.titre), ev.end());
        EXPECT_EQ(b.e().Pause, 1);
        EXPECT_EQ(b.e().MenuAffiche, 1);
        EXPECT_FALSE(b.jeu.minuteries().TmrJeu.enabled());

        const platform::HelpPage& page = b.bureau.help();
        ASSERT_EQ(page.sections.size(), 5u);
        const auto& touches = page.sections[0].lines;
        EXPECT_TRUE(std::any_of(touches.begin(), touches.end(),
                                [&](const auto& l) { return l.term == "F1" && l.text == c.f1; }));
        // Every binding of the keyboard handler is told.
        for (const char* touche : {"F2", "F3", "F4", "F5", "F6", "F7", "Esc", "Alt+F4"})
            EXPECT_TRUE(std::any_of(touches.begin(), touches.end(), [&](const auto& l) {
                return l.term == touche ||
                       (c.langue == 1 && std::string(touche) == "Esc" && l.term == "Echap");
            })) << touche;
        const auto& options = page.sections[2].lines;
        ASSERT_EQ(options.size(), 15u);
        for (int k = 1; k <= 15; ++k)
            EXPECT_EQ(options[static_cast<std::size_t>(k - 1)].picture, k);
        EXPECT_FALSE(page.sections[2].intro.empty());

        // Enter resumes, as after any dialog.
        b.Touche(13);
        EXPECT_EQ(b.e().Pause, 0);
    }
}

// Keys the player set are the ones the help names; the others keep their
// words in the game's language.
TEST(Aide, TheHelpNamesTheKeysThePlayerChose) {
    JeuBanc b;
    b.e().Langue = 1;
    ASSERT_TRUE(b.jeu.dialogues().ChangerReglage("key.left", "J"));
    ASSERT_TRUE(b.jeu.dialogues().ChangerReglage("key.games", "G"));
    b.reponses = {ModalResult::Cancel};
    b.Touche(112);
    const auto& touches = b.bureau.help().sections[0].lines;
    const auto terme = [&](const std::string& texte) {
        for (const auto& l : touches)
            if (l.text == lang::Utf8VersCp1252(texte)) return l.term;
        return std::string("?");
    };
    EXPECT_EQ(terme("déplacer la paire"), lang::Utf8VersCp1252("J, Droite, Pavé 6"));
    EXPECT_EQ(terme("vos parties"), "G");
    EXPECT_EQ(terme("les réglages"), "F6");
    EXPECT_EQ(terme("tourner la paire"), lang::Utf8VersCp1252("Haut (pavé 5, 8)"));
}

// The gamepad's and the replay's pages: the buttons the player chose, and
// the replay's keys, named in the game's language.
TEST(Aide, TheHelpTellsThePadsButtonsAndTheReplaysKeys) {
    JeuBanc b;
    b.e().Langue = lang::LangueAllemand;
    ASSERT_TRUE(b.jeu.dialogues().ChangerReglage("pad.turn", "y,b"));
    b.reponses = {ModalResult::Cancel};
    b.Touche(112);
    const platform::HelpPage& page = b.bureau.help();
    ASSERT_EQ(page.sections.size(), 5u);
    using Lignes = std::vector<std::pair<std::string, std::string>>;
    const auto lignes = [](const platform::HelpSection& s) {
        Lignes l;
        for (const auto& ligne : s.lines)
            l.emplace_back(lang::Cp1252VersUtf8(ligne.term), lang::Cp1252VersUtf8(ligne.text));
        return l;
    };
    const platform::HelpSection& manette = page.sections[3];
    EXPECT_EQ(lang::Cp1252VersUtf8(manette.heading), "Gamepad");
    EXPECT_FALSE(manette.intro.empty());
    const Lignes attendues = {
        {"Steuerkreuz links, Steuerkreuz rechts", "das Paar verschieben"},
        {"Linker Stick", "das Paar verschieben"},
        {"Y, B", "das Paar drehen"},
        {"Steuerkreuz runter, X", "das Paar schnell fallen lassen"},
        {"Start",
         "Pause mit dem Menü, oder weiter; ein Niveau beginnen, wenn sein Banner erscheint"},
        {"Back", "neues Spiel"},
        {"Steuerkreuz hoch, Steuerkreuz runter, A",
         "im offenen Menü: eine Zeile aufleuchten lassen, dann wählen"},
        {"A, B", "OK und Abbrechen in den Dialogen des Spiels; A ist auch OK im Rekordfeld"},
    };
    EXPECT_EQ(lignes(manette), attendues);
    const platform::HelpSection& regard = page.sections[4];
    EXPECT_EQ(lang::Cp1252VersUtf8(regard.heading), "Ein Spiel ansehen");
    const Lignes touches = lignes(regard);
    ASSERT_EQ(touches.size(), 4u);
    EXPECT_EQ(touches[0].first, "1, 2, 3, 4");
    EXPECT_EQ(touches[1].first, "Leertaste");
    EXPECT_EQ(touches[2].first, "Esc");
    EXPECT_EQ(touches[3].first, "LB, RB");
}

TEST(Aide, F1AfterALostGameShowsTheHelpWithoutTheMenu) {
    JeuBanc b;
    b.e().Perdu = 1;
    b.e().Pause = 1;
    b.Touche(112);
    EXPECT_EQ(b.e().MenuAffiche, 0);  // a lost game is not covered by the menu
    const auto ev = b.Evenements();
    EXPECT_NE(std::find(ev.begin(), ev.end(), "help Help"), ev.end());
}

// Each text of the help, in every language: there, two columns where the
// window shows two, and names that tell the options apart.
TEST(Aide, EveryLanguageHasEveryHelpText) {
    lang::TabLangue t;
    t.InitialiserLangue(false);
    for (int l = 1; l <= lang::NbLangues; ++l) {
        SCOPED_TRACE(lang::CodeLangue(l));
        std::set<std::string> noms;
        for (int e = 0; e < lang::NbEntreesAide; ++e) {
            SCOPED_TRACE(e);
            const std::string& texte = t.TexteAide(static_cast<lang::EntreeAide>(e), l);
            EXPECT_FALSE(texte.empty());
            // Written in UTF-8, kept in Windows-1252: nothing lost on the way.
            EXPECT_EQ(
                lang::Cp1252VersUtf8(texte),
                lang::LignesAide()[static_cast<std::size_t>(e)][static_cast<std::size_t>(l - 1)]);
            const bool options = e >= lang::AideOption1 && e < lang::AideTitreRegard;
            const bool deuxColonnes = (e >= lang::AideTouche1 && e < lang::AideSouris1) || options;
            EXPECT_EQ(texte.find('\t') != std::string::npos, deuxColonnes);
            if (options) noms.insert(lang::Colonne(texte, 0));
        }
        EXPECT_EQ(noms.size(), 15u);
    }
}

TEST(Aide, TheTipFindsTheLitOptionUnderThePointer) {
    JeuBanc b;
    b.e().TabOptions.fill(1);
    b.e().TabOptions[5] = 0;  // drawn out: its slot is empty
    const struct {
        int x, y, option;
    } cas[] = {
        {26, 67, 1},    // the first icon's top-left pixel
        {57, 98, 1},    // and its bottom-right one
        {58, 80, 0},    // between two columns
        {96, 80, 3},    // the third column
        {42, 215, 13},  // the bottom row
        {61, 115, 0},   // option 5, drawn out
        {0, 0, 0},      // far from the panel
        {200, 200, 0},  // the well
    };
    for (const auto& c : cas) EXPECT_EQ(b.jeu.OptionSous(c.x, c.y), c.option) << c.x << "," << c.y;
}

}  // namespace
