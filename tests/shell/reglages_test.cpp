// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/reglages.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "jeu_banc.h"
#include "platform/core/settings_store.h"
#include "platform/core/touches.h"

namespace {

namespace vk = platform::vk;
using shell::Action;
using shell::Refus;

// Runs the settings through their whole path: text values are checked and applied to a settings
// object, kept in a store, changed through the dialogs object, then seen at work in the key
// handler, the window, the menu and the settings window. The first tests work on a bare settings
// object, the later ones on a complete game on a test bench. Here each row is one change tried on
// the default settings, with the verdict and the value expected afterwards.
TEST(Reglages, KeyBindingsAreCheckedAgainstTheOtherActions) {
    const struct {
        const char* nom;
        const char* valeur;
        Refus refus;
        Action autre;       // for ToucheDejaPrise
        const char* apres;  // the setting's value afterwards
    } cas[] = {
        {"key.turn", "W", Refus::Aucun, {}, "W"},
        {"key.turn", "w,Num5", Refus::Aucun, {}, "W,Num5"},
        {"key.turn", "7", Refus::Aucun, {}, "7"},    // the digit key
        {"key.turn", "07", Refus::Aucun, {}, "07"},  // key code 7, not the digit
        {"key.turn", "186", Refus::Aucun, {}, "Semicolon"},
        {"key.turn", "Up,Up", Refus::Aucun, {}, "Up"},
        {"key.left", "Num8", Refus::ToucheDejaPrise, Action::Tourner, "Left,Num4"},
        {"key.turn", "Left", Refus::ToucheDejaPrise, Action::Gauche, "Up,Num8"},
        {"key.sound", "W,Esc", Refus::ToucheDejaPrise, Action::Panic, "F3"},
        {"key.turn", "Shift", Refus::ToucheModificateur, {}, "Up,Num8"},
        {"key.drop", "Space,Alt", Refus::ToucheModificateur, {}, "Space,Down"},
        {"key.turn", "NumLock", Refus::ToucheModificateur, {}, "Up,Num8"},
        {"key.turn", "F1", Refus::ToucheAide, {}, "Up,Num8"},
        {"key.turn", "A,B,C", Refus::ValeurInvalide, {}, "Up,Num8"},
        {"key.turn", "", Refus::ValeurInvalide, {}, "Up,Num8"},
        {"key.turn", "Nope", Refus::ValeurInvalide, {}, "Up,Num8"},
        {"key.turn", "W,", Refus::ValeurInvalide, {}, "Up,Num8"},
        {"key.jump", "W", Refus::NomInconnu, {}, nullptr},
        {"scale", "2", Refus::Aucun, {}, "2"},
        {"scale", "auto", Refus::Aucun, {}, "auto"},
        {"scale", "4", Refus::ValeurInvalide, {}, "auto"},
        {"scale", "02", Refus::ValeurInvalide, {}, "auto"},
        {"colour-marks", "on", Refus::Aucun, {}, "on"},
        {"colour-marks", "yes", Refus::ValeurInvalide, {}, "off"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.nom) + "=" + c.valeur);
        // Fresh defaults for each row, so a clash comes from the default keys and never from an
        // earlier row: Num8 is refused for key.left because turning has "Up,Num8".
        shell::Reglages r = shell::Reglages::ParDefaut();
        const shell::Verdict v = shell::Regler(r, c.nom, c.valeur);
        EXPECT_EQ(v.refus, c.refus);
        if (c.refus == Refus::ToucheDejaPrise) {
            EXPECT_EQ(v.autre, c.autre);
        }
        if (c.apres) {
            // The value read back is a tidied form, not always the text given: "186" comes back as
            // "Semicolon" and "Up,Up" as "Up". "07" keeps its zero, since "7" would mean the digit
            // key.
            EXPECT_EQ(shell::Valeur(r, c.nom), c.apres);
        }
        if (c.refus != Refus::Aucun) {
            // A refusal must change nothing at all, even when only part of the value is bad:
            // "W,Esc" fails on Esc, and W must not stay bound.
            EXPECT_EQ(r, shell::Reglages::ParDefaut());
        }
    }
}

// Num5 and Num0 act although the default lists, such as "Up,Num8", don't name them. An explicit
// binding wins over that built-in move, and the new list replaces the old one, so Left ends up
// with no action.
TEST(Reglages, TheKeypadsOtherKeysKeepTheirMoveUntilAnActionTakesThem) {
    shell::Reglages r = shell::Reglages::ParDefaut();
    EXPECT_EQ(r.ActionDeTouche(vk::Num5), Action::Tourner);
    EXPECT_EQ(r.ActionDeTouche(vk::Num0), Action::Descendre);
    EXPECT_EQ(r.ActionDeTouche(vk::Home), std::nullopt);
    ASSERT_TRUE(shell::Regler(r, "key.left", "Num5"));
    EXPECT_EQ(r.ActionDeTouche(vk::Num5), Action::Gauche);
    EXPECT_EQ(r.ActionDeTouche(vk::Left), std::nullopt);
}

TEST(Reglages, TheStoreKeepsThemAndAHandEditedValueGivesWayToTheDefault) {
    platform::MemorySettingsStore store;
    EXPECT_EQ(shell::LireReglages(store), shell::Reglages::ParDefaut());

    shell::Reglages r = shell::Reglages::ParDefaut();
    // Turning has to give up Num8 first: while it still holds that key, the next line would be
    // refused as a key already taken.
    ASSERT_TRUE(shell::Regler(r, "key.turn", "W,Up"));
    ASSERT_TRUE(shell::Regler(r, "key.left", "Num8,Left"));
    ASSERT_TRUE(shell::Regler(r, "scale", "3"));
    ASSERT_TRUE(shell::Regler(r, "colour-marks", "on"));
    ASSERT_TRUE(shell::EcrireReglages(store, r));
    EXPECT_EQ(shell::LireReglages(store), r);
    EXPECT_EQ(store.read("Reglages", "key.turn"), "W,Up");

    // Edited by hand: a key taken twice (the action read first keeps it), a
    // word, a size out of range.
    store.write("Reglages", "key.sound", "W");
    store.write("Reglages", "key.drop", "Sometimes");
    store.write("Reglages", "scale", "9");
    // Each bad value falls back alone. Sound loses W to turning and returns to F3, while the valid
    // colour marks beside it are kept.
    const shell::Reglages lu = shell::LireReglages(store);
    EXPECT_EQ(shell::Valeur(lu, "key.turn"), "W,Up");
    EXPECT_EQ(shell::Valeur(lu, "key.sound"), "F3");
    EXPECT_EQ(shell::Valeur(lu, "key.drop"), "Space,Down");
    // The refused 9 gives 0, the number behind the default "auto".
    EXPECT_EQ(lu.echelle, 0);
    EXPECT_TRUE(lu.marquesCouleurs);
}

TEST(Reglages, TheKeyHandlerPlaysWithTheChosenKeys) {
    JeuBanc b;
    ASSERT_TRUE(b.jeu.dialogues().ChangerReglage("key.left", "Q"));
    ASSERT_TRUE(b.jeu.dialogues().ChangerReglage("key.newgame", "N"));
    Demarrer(b);
    b.Touche(vk::Left);  // no longer a key of the game
    EXPECT_EQ(b.e().PieceCouranteX, 4);
    b.Touche('Q');
    EXPECT_EQ(b.e().PieceCouranteX, 3);
    // F2 must have lost its role entirely: had it still asked for a new game, the pause would be
    // set here, as it is after N below.
    b.Touche(vk::F2);
    EXPECT_EQ(b.e().Pause, 0);
    // The answer is set before the key press, because the dialog opens and is answered within that
    // call.
    b.reponses = {platform::ModalResult::Cancel};
    b.Touche('N');  // asks whether to leave the game, as F2 did
    // Fetched once and kept, since fetching the events also empties the list.
    const auto evenements = b.Evenements();
    EXPECT_TRUE(std::ranges::any_of(evenements, [](const std::string& e) {
        return e.starts_with("dialog");
    })) << testing::PrintToString(evenements);
    EXPECT_EQ(b.e().Pause, 1);
}

TEST(Reglages, TheNameBoxKeepsTheLettersEvenWhenOneIsThePanicKey) {
    JeuBanc b;
    ASSERT_TRUE(b.jeu.dialogues().ChangerReglage("key.panic", "P"));
    Perdre(b, 1);
    // Without the name box on screen the letter would simply be the panic key, and the checks
    // below would prove nothing.
    ASSERT_TRUE(b.jeu.panneauRecord().Visible());
    // The letter comes both as a key code and as text. The box takes the text, and the key code
    // must not reach the panic action, which would hide the window.
    b.jeu.ToucheFenetre('P', {}, "P");
    EXPECT_TRUE(b.bureau.windowVisible());
    EXPECT_EQ(b.jeu.panneauRecord().EdtRecordNom(), "P");
    b.jeu.ToucheFenetre(vk::Escape, {});  // no longer the panic key
    EXPECT_TRUE(b.bureau.windowVisible());
}

TEST(Reglages, AChangeTakesEffectAndIsSavedAtOnceApartFromTheSavedGame) {
    JeuBanc b;
    EXPECT_EQ(b.bureau.windowFactor(), 1);
    // At factor 1 the window is 496 x 458, so factor 3 overflows the 1280 x 1024 screen both ways,
    // while factor 2, at 992 x 916, fits. The value is well formed, hence a refusal of its own
    // instead of ValeurInvalide.
    EXPECT_EQ(b.jeu.dialogues().ChangerReglage("scale", "3").refus,
              Refus::TailleTropGrande);  // 1488 x 1374
    ASSERT_TRUE(b.jeu.dialogues().ChangerReglage("scale", "2"));
    EXPECT_EQ(b.bureau.windowFactor(), 2);
    // The centre stayed: (1280 - 992) / 2, (1024 - 916) / 2.
    EXPECT_EQ(b.bureau.windowLeft(), 144);
    EXPECT_EQ(b.bureau.windowTop(), 54);
    // No save is asked for here: the change itself has written the store.
    EXPECT_EQ(b.bureau.settingsStore().read("Reglages", "scale"), "2");
    b.jeu.dialogues().RestaurerReglages();
    EXPECT_EQ(b.bureau.windowFactor(), 1);
    EXPECT_EQ(b.jeu.reglages(), shell::Reglages::ParDefaut());
    // The reset writes the default into the store too, so the old "2" can't come back at the next
    // reading.
    EXPECT_EQ(b.bureau.settingsStore().read("Reglages", "scale"), "auto");
}

TEST(Reglages, F6OpensTheSettingsOverAPausedGameAndItsChangesGoThrough) {
    JeuBanc b;
    Demarrer(b);
    // Drops the events of the game's start, so that the exact list compared below holds only what
    // F6 causes.
    b.Evenements();
    std::string refus;
    // Runs while the settings window is open, inside the F6 key press. The dialog can be inspected
    // only here: once it is answered, settings() gives null again.
    b.bureau.setModalWait([&](const std::function<bool()>&) {
        const platform::SettingsDialog* d = b.bureau.settings();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->keys.size(), static_cast<std::size_t>(shell::NbActions));
        EXPECT_EQ(d->value("key.turn"), "Up,Num8");
        EXPECT_EQ(d->keyName(vk::Num8), "Keypad 8");
        // set() returns the message to show, or empty text when the change is accepted. The
        // refusal is kept for a check after the window has closed.
        refus = d->set("key.turn", "Left");
        EXPECT_EQ(d->set("colour-marks", "on"), "");
        // Closing with Cancel doesn't undo the colour marks: a change counts as soon as it is set.
        b.bureau.answer(platform::ModalResult::Cancel);
    });
    b.Touche(vk::F6);
    EXPECT_EQ(b.Evenements(), (std::vector<std::string>{"sound 10", "dialog Settings"}));
    EXPECT_EQ(refus, "This key is already used for: Move left");
    EXPECT_TRUE(b.jeu.reglages().marquesCouleurs);
    EXPECT_EQ(b.e().Pause, 1);
    EXPECT_EQ(b.e().MenuAffiche, 1);
    EXPECT_EQ(b.bureau.settings(), nullptr);
}

}  // namespace

namespace {

// The settings window names the keys and the pad's buttons in the game's
// language, as the help does; the values keep the settings file's names.
TEST(Reglages, TheSettingsWindowNamesKeysAndButtonsInTheGamesLanguage) {
    const struct {
        int langue;
        const char* espace;
        // The French text is split after \xe9 because a hex escape takes in every hex digit that
        // follows, and the final e is one.
        const char* entree;
        const char* croix;
    } cas[] = {
        {lang::LangueAllemand, "Leertaste", "Eingabe", "Steuerkreuz links"},
        {lang::LangueFrancais, "Espace",
         "Entr\xe9"
         "e",
         "Croix gauche"},
        {lang::LangueAnglais, "Space", "Enter", "D-pad left"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.langue);
        JeuBanc b;
        b.e().Langue = c.langue;
        b.bureau.setModalWait([&](const std::function<bool()>&) {
            const platform::SettingsDialog& d = *b.bureau.settings();
            // Checked under each language: the value is the text that gets stored, so it must not
            // follow the translation as the key names do.
            EXPECT_EQ(d.value("key.drop"), "Space,Down");
            EXPECT_EQ(d.keyName(vk::Space), c.espace);
            EXPECT_EQ(d.keyName(vk::Enter), c.entree);
            EXPECT_EQ(d.value("pad.left"), "dpleft");
            EXPECT_EQ(d.buttonName("dpleft"), c.croix);
            b.bureau.answer(platform::ModalResult::Cancel);
        });
        b.jeu.dialogues().ReglagesClick();
    }
}

TEST(Reglages, TheMenuNamesTheChosenKeysAndTheWrittenOnesAgainAfterAReset) {
    JeuBanc b;
    const auto texte = [&](lang::Entree e, int l) { return b.jeu.langue().Texte(e, l); };
    ASSERT_TRUE(b.jeu.dialogues().ChangerReglage("key.newgame", "N"));
    // With two keys bound, the menu shows only the first, here P.
    ASSERT_TRUE(b.jeu.dialogues().ChangerReglage("key.pause", "P,Enter"));
    ASSERT_TRUE(b.jeu.dialogues().ChangerReglage("key.sound", "Num7"));
    EXPECT_EQ(texte(lang::TxtMenuNouveauJeu, lang::LangueAnglais), "New game \x95 N");
    EXPECT_EQ(texte(lang::TxtMenuPause, lang::LangueFrancais), "Pause \x95 P");
    // A key's name in each language, as the help and the settings write it.
    EXPECT_EQ(texte(lang::TxtMenuSonOff, lang::LangueAnglais),
              "Sound|Off \x95 " + lang::NomTouche(vk::Num7, lang::LangueAnglais));
    const std::string allemand = texte(lang::TxtMenuSonOff, lang::LangueAllemand);
    EXPECT_TRUE(allemand.ends_with("\x95 " + lang::NomTouche(vk::Num7, lang::LangueAllemand)))
        << allemand;
    // Guards the German check above: if both languages used the same name, it would pass even with
    // the English one.
    EXPECT_NE(lang::NomTouche(vk::Num7, lang::LangueAllemand),
              lang::NomTouche(vk::Num7, lang::LangueAnglais));
    b.jeu.dialogues().RestaurerReglages();
    EXPECT_EQ(texte(lang::TxtMenuNouveauJeu, lang::LangueAnglais), "New game \x95 F2");
    EXPECT_EQ(texte(lang::TxtMenuPause, lang::LangueFrancais),
              "Pause \x95 Entr\xe9"
              "e");
}

}  // namespace
