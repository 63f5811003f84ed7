// SPDX-License-Identifier: GPL-3.0-or-later
// The gamepads: the default buttons, the stick, the repeat of a held
// direction, pulling a pad out, two pads, the dialogs, and the pad's settings.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "jeu_banc.h"
#include "platform/core/gamepads.h"
#include "platform/core/settings_store.h"
#include "platform/core/touches.h"

namespace {

namespace vk = platform::vk;
using platform::ModalResult;
using platform::PadAxis;
using platform::PadButton;
using shell::Action;
using shell::Refus;

// The bench with one pad plugged in.
struct ManetteBanc : JeuBanc {
    ManetteBanc() {
        pad = bureau.connectPad("Pad");
        Evenements();
    }
    void Appui(PadButton b, int p = -1) { bureau.pads().press(p < 0 ? pad : p, b); }
    void Relache(PadButton b, int p = -1) { bureau.pads().release(p < 0 ? pad : p, b); }
    void Clic(PadButton b) {
        Appui(b);
        Relache(b);
    }
    void Stick(int valeur, int p = -1) {
        bureau.pads().axis(p < 0 ? pad : p, PadAxis::LeftX, valeur);
    }
    int pad = 0;
};

TEST(Manette, TheDefaultButtonsPlayLikeTheirKeys) {
    const struct {
        PadButton bouton;
        int touche;  // 0: none, the button does nothing
    } cas[] = {
        {PadButton::DpLeft, vk::Left},
        {PadButton::DpRight, vk::Right},
        {PadButton::A, vk::Up},
        {PadButton::DpUp, vk::Up},
        {PadButton::DpDown, vk::Down},
        {PadButton::X, vk::Down},
        {PadButton::Start, vk::Enter},
        {PadButton::B, 0},
        {PadButton::Y, 0},
        {PadButton::Guide, 0},
        {PadButton::LeftShoulder, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(platform::padButtonName(c.bouton));
        ManetteBanc pad, clavier;
        Demarrer(pad);
        Demarrer(clavier);
        pad.Clic(c.bouton);
        if (c.touche) clavier.Touche(c.touche);
        for (auto* b : {&pad, &clavier}) b->loop.advance(100);
        EXPECT_EQ(pad.e().PieceCouranteX, clavier.e().PieceCouranteX);
        EXPECT_EQ(pad.e().PieceCouranteY, clavier.e().PieceCouranteY);
        EXPECT_EQ(pad.e().PieceCouranteType, clavier.e().PieceCouranteType);
        EXPECT_EQ(pad.e().MenuAffiche, clavier.e().MenuAffiche);
        EXPECT_EQ(pad.Evenements(), clavier.Evenements());
    }
}

TEST(Manette, StartStartsALevelFromItsBannerThenPausesWithTheMenuAndResumes) {
    ManetteBanc b;
    ASSERT_TRUE(b.jeu.affichage().banniere().Visible());
    b.Clic(PadButton::Start);
    EXPECT_EQ(b.e().NiveauCommence, 1);
    EXPECT_EQ(b.e().Pause, 0);
    b.Clic(PadButton::Start);
    EXPECT_EQ(b.e().Pause, 1);
    EXPECT_EQ(b.e().MenuAffiche, 1);
    b.loop.advance(2000);
    b.Clic(PadButton::Start);
    EXPECT_EQ(b.e().Pause, 0);
    EXPECT_TRUE(b.jeu.minuteries().TmrJeu.enabled());
}

// What the pad did reaches the recording as the keys of its actions, so a
// replay needs no pad.
TEST(Manette, TheRecordingKeepsThePadsActionsAsTheirKeys) {
    ManetteBanc b;
    b.Clic(PadButton::Start);
    b.Clic(PadButton::DpLeft);
    b.Clic(PadButton::X);
    b.Clic(PadButton::Start);
    std::vector<int> touches;
    for (const replay::Entree& e : b.partie.enregistreur().fichier().entrees)
        if (e.sorte == replay::Entree::Sorte::Touche) touches.push_back(e.a);
    EXPECT_EQ(touches, (std::vector<int>{'A', vk::Left, vk::Space, vk::Enter}));
}

TEST(Manette, TheLeftStickMovesOncePastAThirdOfItsTravel) {
    const struct {
        std::vector<int> valeurs;
        int x;
    } cas[] = {
        {{10922}, 4},
        {{-10922, 0, 10922}, 4},
        {{10923}, 5},
        {{-10923}, 3},
        {{32767, 20000, 32767}, 5},  // held out: one move
        {{-32768, 0, -32768}, 2},    // back to the middle and out again
        {{32767, -32768}, 4},        // across the middle: right, then left
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(::testing::PrintToString(c.valeurs));
        ManetteBanc b;
        Demarrer(b);
        for (int v : c.valeurs) b.Stick(v);
        EXPECT_EQ(b.e().PieceCouranteX, c.x);
    }
    // The other axes move nothing.
    ManetteBanc b;
    Demarrer(b);
    for (PadAxis a : {PadAxis::LeftY, PadAxis::RightX, PadAxis::LeftTrigger})
        b.bureau.pads().axis(b.pad, a, 32767);
    EXPECT_EQ(b.e().PieceCouranteX, 4);
    EXPECT_EQ(b.e().PieceCouranteY, 3);
}

// A held direction repeats after the desktop's delay at its rate, the
// keyboard's defaults when it gives none; turning does not repeat.
TEST(Manette, AHeldDirectionRepeatsLikeTheKeyboard) {
    const struct {
        platform::DesktopServices::KeyRepeat repetition;
        bool stick;
    } cas[] = {{{400, 33}, false}, {{400, 33}, true}, {{250, 100}, false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.repetition.delay + c.stick);
        ManetteBanc b;
        b.bureau.setKeyRepeat(c.repetition);
        Demarrer(b);
        c.stick ? b.Stick(-20000) : b.Appui(PadButton::DpLeft);
        EXPECT_EQ(b.e().PieceCouranteX, 3);
        b.loop.advance(c.repetition.delay - 1);
        EXPECT_EQ(b.e().PieceCouranteX, 3);
        b.loop.advance(1);
        EXPECT_EQ(b.e().PieceCouranteX, 2);
        b.loop.advance(c.repetition.interval);
        EXPECT_EQ(b.e().PieceCouranteX, 1);
        c.stick ? b.Stick(0) : b.Relache(PadButton::DpLeft);
        b.Appui(PadButton::DpRight);
        b.Relache(PadButton::DpRight);
        b.loop.advance(2000);
        EXPECT_EQ(b.e().PieceCouranteX, 2);
    }
    ManetteBanc b;
    Demarrer(b);
    const int type = b.e().PieceCouranteType;
    b.Appui(PadButton::A);
    b.loop.advance(1000);
    EXPECT_NE(b.e().PieceCouranteType, type);
    JeuBanc clavier;
    Demarrer(clavier);
    clavier.Touche(vk::Up);
    EXPECT_EQ(b.e().PieceCouranteType, clavier.e().PieceCouranteType);
}

TEST(Manette, TwoPadsBothPlayAndEachKeepsItsOwnHeldButton) {
    ManetteBanc b;
    const int autre = b.bureau.connectPad("Other pad");
    EXPECT_EQ(b.bureau.pads().connected(), (std::vector<std::string>{"Pad", "Other pad"}));
    Demarrer(b);
    b.Appui(PadButton::DpLeft);
    b.Appui(PadButton::DpRight, autre);  // the newer press repeats
    EXPECT_EQ(b.e().PieceCouranteX, 4);
    b.Relache(PadButton::DpLeft);  // not what repeats
    b.loop.advance(400);
    EXPECT_EQ(b.e().PieceCouranteX, 5);
    b.bureau.disconnectPad(b.pad);  // pauses, but the other pad's repeat goes on
    EXPECT_EQ(b.e().Pause, 1);
    b.Clic(PadButton::Start);
    b.Relache(PadButton::DpRight, autre);
    b.Clic(PadButton::Start);  // the first pad is gone
    EXPECT_EQ(b.e().MenuAffiche, 1);
    b.bureau.pads().press(autre, PadButton::Start);
    EXPECT_EQ(b.e().Pause, 0);
}

// Pulled out during play, a pad pauses the game with its menu; otherwise
// it changes nothing, and its held direction stops.
TEST(Manette, PullingAPadOutPausesOnlyAGameInPlay) {
    for (const std::string etat : {"play", "banner", "menu", "lost"}) {
        SCOPED_TRACE(etat);
        ManetteBanc b;
        if (etat == "play" || etat == "menu") Demarrer(b);
        if (etat == "menu") b.Touche(vk::Enter);
        if (etat == "lost") Perdre(b, 0);
        if (etat == "play") b.Appui(PadButton::DpLeft);
        b.loop.advance(500);
        const engine::EtatJeu avant = b.e();
        b.Evenements();
        b.bureau.disconnectPad(b.pad);
        EXPECT_EQ(b.Evenements().front(), "pad disconnected");
        EXPECT_EQ(b.e().Pause, etat == "play" ? 1 : avant.Pause);
        EXPECT_EQ(b.e().MenuAffiche, etat == "play" ? 1 : avant.MenuAffiche);
        b.loop.advance(2000);
        EXPECT_EQ(b.e().PieceCouranteX, avant.PieceCouranteX);
    }
}

TEST(Manette, NothingReachesAHiddenWindowNorTheGameUnderADialog) {
    ManetteBanc b;
    Demarrer(b);
    b.bureau.setVisible(false);
    b.Clic(PadButton::DpLeft);
    b.Stick(-32768);
    b.bureau.setVisible(true);
    EXPECT_EQ(b.e().PieceCouranteX, 4);
    // The help window is open: Start neither resumes nor closes it.
    b.bureau.setModalWait([&](const std::function<bool()>& done) {
        b.Clic(PadButton::Start);
        b.Clic(PadButton::A);
        EXPECT_FALSE(done());
        b.bureau.answer(ModalResult::Cancel);
    });
    b.jeu.dialogues().AideClick();
    EXPECT_EQ(b.e().Pause, 1);
}

// In the new game's dialogs A is the main button (OK, then level 1) and B
// cancels; in the record panel A is the OK link.
TEST(Manette, ANewGameAndARecordWithThePadAlone) {
    const struct {
        int record;
        std::vector<PadButton> boutons;  // pressed in the dialogs, in turn
        bool nouveau;
    } cas[] = {
        {0, {PadButton::A}, true},
        {0, {PadButton::B}, false},
        {5 * 600, {PadButton::A, PadButton::A}, true},
        {5 * 600, {PadButton::A, PadButton::B}, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.record + int(c.boutons.back()));
        ManetteBanc b;
        b.e().RecordScore = c.record;
        Demarrer(b);
        std::vector<PadButton> boutons = c.boutons;
        b.bureau.setModalWait([&](const std::function<bool()>& done) {
            ASSERT_FALSE(boutons.empty());
            b.Clic(boutons.front());
            boutons.erase(boutons.begin());
            b.loop.run(b.loop.now() + 10000, done);
        });
        b.Clic(PadButton::Back);
        b.FinirAttentes();
        EXPECT_TRUE(boutons.empty());
        EXPECT_EQ(b.jeu.affichage().banniere().Visible(), c.nouveau);
        if (c.nouveau) {
            EXPECT_EQ(b.jeu.affichage().banniere().Texte(), "Level 1");
        }
        EXPECT_EQ(b.e().Pause, 1);
    }

    ManetteBanc b;
    Perdre(b, 12);
    ASSERT_TRUE(b.jeu.panneauRecord().Visible());
    b.jeu.panneauRecord().EdtRecordNomTaper("Lou");
    b.Clic(PadButton::DpLeft);
    b.Clic(PadButton::X);
    b.Stick(-32768);
    b.jeu.panneauRecord().EdtRecordNomTaper("!");
    EXPECT_EQ(b.jeu.panneauRecord().EdtRecordNom(), "Lou!");
    b.Clic(PadButton::A);
    EXPECT_FALSE(b.jeu.panneauRecord().Visible());
    EXPECT_EQ(b.e().RecordScore, 5 * 12);
    EXPECT_EQ(b.e().RecordNom, "Lou!");
    // Back starts the next game without asking: the last one is lost.
    b.Clic(PadButton::Back);
    b.FinirAttentes();
    EXPECT_TRUE(b.jeu.affichage().banniere().Visible());
    EXPECT_EQ(b.e().Perdu, 0);
}

// While the menu is open the d-pad lights its lines as the pointer does, and
// A acts on the lit one.
TEST(Manette, TheDpadLightsTheMenusLinesAndAActsOnTheLitOne) {
    ManetteBanc b, souris;
    for (ManetteBanc* x : {&b, &souris}) {
        Demarrer(*x);
        x->Touche(vk::Enter);
        x->loop.advance(2000);
        x->Evenements();
    }
    b.Clic(PadButton::DpDown);
    b.Clic(PadButton::DpDown);
    EXPECT_EQ(b.jeu.souris().ZoneSurvolee(), "Menu2");
    const shell::Plage menu1 = shell::Zone(shell::SorteZone::Ligne, 1).plage;
    const shell::Plage menu2 = shell::Zone(shell::SorteZone::Ligne, 2).plage;
    souris.jeu.souris().Evenement(shell::EvenementSouris::Deplacement, shell::BoutonSouris::Gauche,
                                  menu1.x1 + 3, menu1.y1 + 3);
    souris.jeu.souris().Evenement(shell::EvenementSouris::Deplacement, shell::BoutonSouris::Gauche,
                                  menu2.x1 + 3, menu2.y1 + 3);
    EXPECT_EQ(b.Evenements(), souris.Evenements());  // the same sounds, the same hand
    b.Clic(PadButton::A);                            // sound off
    EXPECT_EQ(b.e().Son, 0);
    b.Clic(PadButton::A);  // nothing lit any more
    EXPECT_EQ(b.e().Son, 0);

    // Upwards it wraps round to the last line; the pointer moved elsewhere
    // starts the highlight afresh.
    b.Clic(PadButton::DpUp);
    EXPECT_EQ(b.jeu.souris().ZoneSurvolee(), "Menu7");
    b.jeu.souris().Evenement(shell::EvenementSouris::Deplacement, shell::BoutonSouris::Gauche, 5,
                             5);
    for (int i = 0; i < 5; ++i) b.Clic(PadButton::DpDown);
    EXPECT_EQ(b.jeu.souris().ZoneSurvolee(), "Menu5");
    b.Clic(PadButton::A);  // the pause line: play resumes
    b.loop.advance(2000);
    EXPECT_EQ(b.e().Pause, 0);
    EXPECT_EQ(b.e().MenuAffiche, 0);
    EXPECT_EQ(b.bureau.windowLeft(), souris.bureau.windowLeft());  // no drag of the window
}

TEST(ReglagesManette, ButtonsAreCheckedAgainstTheOtherPadActions) {
    const struct {
        const char* nom;
        const char* valeur;
        Refus refus;
        Action autre;       // for BoutonDejaPris
        const char* apres;  // the setting's value afterwards
    } cas[] = {
        {"pad.turn", "y", Refus::Aucun, {}, "y"},
        {"pad.turn", "y,leftshoulder", Refus::Aucun, {}, "y,leftshoulder"},
        {"pad.drop", "dpdown,dpdown", Refus::Aucun, {}, "dpdown"},
        {"pad.newgame", "guide", Refus::Aucun, {}, "guide"},
        {"pad.left", "a", Refus::BoutonDejaPris, Action::Tourner, "dpleft"},
        {"pad.pause", "b,dpright", Refus::BoutonDejaPris, Action::Droite, "start"},
        {"pad.turn", "Y", Refus::ValeurInvalide, {}, "a,dpup"},
        {"pad.turn", "a,b,x", Refus::ValeurInvalide, {}, "a,dpup"},
        {"pad.turn", "", Refus::ValeurInvalide, {}, "a,dpup"},
        {"pad.turn", "a,", Refus::ValeurInvalide, {}, "a,dpup"},
        {"pad.turn", "leftx", Refus::ValeurInvalide, {}, "a,dpup"},
        {"pad.sound", "y", Refus::NomInconnu, {}, nullptr},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.nom) + "=" + c.valeur);
        shell::Reglages r = shell::Reglages::ParDefaut();
        const shell::Verdict v = shell::Regler(r, c.nom, c.valeur);
        EXPECT_EQ(v.refus, c.refus);
        if (c.refus == Refus::BoutonDejaPris) {
            EXPECT_EQ(v.autre, c.autre);
        }
        if (c.apres) {
            EXPECT_EQ(shell::Valeur(r, c.nom), c.apres);
        }
        if (c.refus != Refus::Aucun) {
            EXPECT_EQ(r, shell::Reglages::ParDefaut());
        }
    }
}

TEST(ReglagesManette, TheStoreKeepsThemAndAHandEditedValueGivesWayToTheDefault) {
    platform::MemorySettingsStore store;
    shell::Reglages r = shell::Reglages::ParDefaut();
    ASSERT_TRUE(shell::Regler(r, "pad.turn", "y"));
    ASSERT_TRUE(shell::Regler(r, "pad.pause", "start,a"));
    ASSERT_TRUE(shell::EcrireReglages(store, r));
    EXPECT_EQ(shell::LireReglages(store), r);
    EXPECT_EQ(store.read("Reglages", "pad.pause"), "start,a");

    // Edited by hand: a button taken twice (the action read first keeps it),
    // a word that is no button.
    store.write("Reglages", "pad.newgame", "y");
    store.write("Reglages", "pad.drop", "joystick");
    const shell::Reglages lu = shell::LireReglages(store);
    EXPECT_EQ(shell::Valeur(lu, "pad.turn"), "y");
    EXPECT_EQ(shell::Valeur(lu, "pad.newgame"), "back");
    EXPECT_EQ(shell::Valeur(lu, "pad.drop"), "dpdown,x");
    EXPECT_EQ(shell::Valeur(lu, "pad.pause"), "start,a");
}

TEST(ReglagesManette, TheGamePlaysWithTheChosenButtonsAndSaysWhyOneIsRefused) {
    ManetteBanc b;
    Demarrer(b);
    ASSERT_TRUE(b.jeu.dialogues().ChangerReglage("pad.turn", "y"));
    // A key chosen for turning: the pad's turn goes in as that key.
    ASSERT_TRUE(b.jeu.dialogues().ChangerReglage("key.turn", "W"));
    const int type = b.e().PieceCouranteType;
    b.Clic(PadButton::A);
    EXPECT_EQ(b.e().PieceCouranteType, type);
    b.Clic(PadButton::Y);
    EXPECT_NE(b.e().PieceCouranteType, type);
    EXPECT_EQ(b.partie.enregistreur().fichier().entrees.back().a, 'W');
    const shell::Verdict v = b.jeu.dialogues().ChangerReglage("pad.left", "y");
    EXPECT_EQ(b.jeu.dialogues().TexteRefus(v, lang::LangueAnglais),
              "This button is already used for: Turn");
}

// The settings window's gamepad page: its rows, the pads by name, and the
// pads' buttons going to the window (not to the game) while it is open.
TEST(ReglagesManette, TheSettingsWindowTakesThePadsButtonsAndListsThePads) {
    ManetteBanc b;
    Demarrer(b);
    std::vector<std::string> appuis;
    int changements = 0;
    b.bureau.setModalWait([&](const std::function<bool()>&) {
        const platform::SettingsDialog& d = *b.bureau.settings();
        EXPECT_EQ(d.padHeading, "Gamepad");
        ASSERT_EQ(d.padButtons.size(), 6u);
        EXPECT_EQ(d.padButtons[2].label, "Turn");
        EXPECT_EQ(d.padButtons[2].name, "pad.turn");
        EXPECT_EQ(d.value("pad.drop"), "dpdown,x");
        // Shown as players know them; the settings file keeps the mapping's names.
        EXPECT_EQ(d.buttonName("dpdown"), "D-pad down");
        EXPECT_EQ(d.buttonName("leftshoulder"), "LB");
        EXPECT_EQ(d.buttonNotKey, "A button on the gamepad is awaited, not a key (Esc: cancel)");
        EXPECT_EQ(d.pads(), std::vector<std::string>{"Pad"});
        d.padHooks->pressed = [&](const std::string& bouton) { appuis.push_back(bouton); };
        d.padHooks->changed = [&] { ++changements; };
        b.Clic(PadButton::Y);
        b.Clic(PadButton::Start);
        b.Stick(-32768);
        const int autre = b.bureau.connectPad("Pro Controller \xc3\xa9");
        EXPECT_EQ(d.pads(), (std::vector<std::string>{"Pad", "Pro Controller \xe9"}));
        b.bureau.disconnectPad(autre);
        EXPECT_EQ(d.set("pad.turn", "y"), "");
        EXPECT_EQ(d.set("pad.left", "y"), "This button is already used for: Turn");
        b.bureau.answer(ModalResult::Cancel);
    });
    const int x = b.e().PieceCouranteX;
    b.jeu.dialogues().ReglagesClick();
    EXPECT_EQ(appuis, (std::vector<std::string>{"y", "start"}));
    EXPECT_EQ(changements, 2);
    EXPECT_EQ(b.e().Pause, 1);
    EXPECT_EQ(b.e().PieceCouranteX, x);
    b.Clic(PadButton::Start);  // closed: the pad plays again, with its new button
    b.Clic(PadButton::Y);
    EXPECT_EQ(b.e().Pause, 0);
    EXPECT_EQ(b.jeu.reglages().ActionDeBouton(PadButton::Y), Action::Tourner);
}

}  // namespace
