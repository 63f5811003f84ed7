// SPDX-License-Identifier: GPL-3.0-or-later
// The names of the keys and of the pad's buttons as the player reads them,
// and the same words for the same actions across the menu, the help and
// the settings window.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "lang/cp1252.h"
#include "lang/langue.h"
#include "platform/core/touches.h"

namespace {

using namespace lang;
namespace vk = platform::vk;
using platform::PadButton;

TEST(NomTouche, NamesKeysInTheGamesLanguage) {
    const struct {
        int code, langue;
        const char* nom;  // UTF-8
    } cas[] = {
        {vk::Space, LangueAllemand, "Leertaste"},
        {vk::Enter, LangueFrancais, "Entrée"},
        {vk::Escape, LangueFrancais, "Echap"},
        {vk::Down, LangueItalien, "Giù"},
        {vk::Backspace, LangueAllemand, "Rücktaste"},
        {vk::Num4, LangueFrancais, "Pavé 4"},
        {vk::NumMultiply, LangueAnglais, "Keypad *"},
        {vk::Num0, LangueEspagnol, "Teclado numérico 0"},
        {'Q', LangueAllemand, "Q"},
        {'7', LangueNeerlandais, "7"},
        {vk::F6, LangueItalien, "F6"},
        {vk::Space, 0, "Space"},  // a damaged language reads as English
    };
    for (const auto& c : cas)
        EXPECT_EQ(Cp1252VersUtf8(NomTouche(c.code, c.langue)), c.nom) << c.code << " " << c.langue;
}

// The help writes the usual keys in its own words: they are the names the
// settings window and the help's chosen keys use.
TEST(NomTouche, TheHelpsWordsForTheUsualKeysAreTheKeysNames) {
    TabLangue t;
    t.InitialiserLangue(false);
    for (int l = 1; l <= NbLangues; ++l) {
        SCOPED_TRACE(CodeLangue(l));
        const auto terme = [&](int ligne) {
            return Colonne(t.TexteAide(static_cast<EntreeAide>(AideTouche1 + ligne), l), 0);
        };
        EXPECT_TRUE(terme(0).starts_with(NomTouche(vk::Left, l) + ", " + NomTouche(vk::Right, l)));
        EXPECT_TRUE(terme(1).starts_with(NomTouche(vk::Up, l) + " ("));
        EXPECT_TRUE(terme(2).starts_with(NomTouche(vk::Down, l) + ", " + NomTouche(vk::Space, l)));
        EXPECT_EQ(terme(3), NomTouche(vk::Enter, l));
        EXPECT_EQ(terme(5), NomTouche(vk::Escape, l));
    }
}

TEST(NomBouton, NamesPadButtonsAsPlayersKnowThem) {
    const struct {
        PadButton b;
        int langue;
        const char* nom;
    } cas[] = {
        {PadButton::DpLeft, LangueAnglais, "D-pad left"},
        {PadButton::DpDown, LangueAllemand, "Steuerkreuz runter"},
        {PadButton::DpRight, LangueFrancais, "Croix droite"},
        {PadButton::A, LangueItalien, "A"},
        {PadButton::Back, LangueAnglais, "Back"},
        {PadButton::LeftShoulder, LangueEspagnol, "LB"},
        {PadButton::RightStick, LangueNeerlandais, "Rechter stick"},
    };
    for (const auto& c : cas) EXPECT_EQ(Cp1252VersUtf8(NomBouton(c.b, c.langue)), c.nom) << c.nom;
    // Every button has a name of its own in every language.
    for (int l = 1; l <= NbLangues; ++l) {
        std::vector<std::string> noms;
        for (int b = 0; b < platform::kPadButtons; ++b)
            noms.push_back(NomBouton(static_cast<PadButton>(b), l));
        std::ranges::sort(noms);
        EXPECT_EQ(std::ranges::adjacent_find(noms), noms.end()) << CodeLangue(l);
        EXPECT_EQ(std::ranges::count(noms, std::string()), 0) << CodeLangue(l);
    }
}

std::string Minuscules(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// An action has one name in a language: the settings window says what the
// menu and the help say.
TEST(Textes, TheSettingsNameTheActionsWithTheMenusAndTheHelpsWords) {
    TabLangue t;
    t.InitialiserLangue(false);
    const auto action = [](int a) { return static_cast<EntreeReglage>(RegAction1 + a); };
    for (int l = 1; l <= NbLangues; ++l) {
        SCOPED_TRACE(CodeLangue(l));
        const auto aide = [&](int ligne) {
            return Minuscules(
                Colonne(t.TexteAide(static_cast<EntreeAide>(AideTouche1 + ligne), l), 1));
        };
        const std::string nouveau = Minuscules(t.TexteReglage(action(5), l));
        const std::string menu = t.Texte(TxtMenuNouveauJeu, l);
        EXPECT_EQ(nouveau, Minuscules(menu.substr(0, menu.rfind(" \x95"))));
        EXPECT_EQ(nouveau, aide(7));  // F2
        // The panic and the settings: the help's line holds the name.
        for (const auto& [a, ligne] : {std::pair{9, 5}, {10, 11}})
            EXPECT_NE(aide(ligne).find(Minuscules(t.TexteReglage(action(a), l))), std::string::npos)
                << t.TexteReglage(action(a), l) << " / " << aide(ligne);
    }
}

}  // namespace
