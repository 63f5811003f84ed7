// SPDX-License-Identifier: GPL-3.0-or-later
// The record panel: when it opens, its name box, its links and the mail.

#include <gtest/gtest.h>

#include "jeu_banc.h"
#include "platform/core/touches.h"
#include "shell/panneau_record.h"
#include "store/crypter.h"

namespace {

namespace vk = platform::vk;

using shell::EvenementSouris;
using shell::LienRecord;

// Whether the desktop was asked to open a mail with this plain record, scrambled.
bool RecordMaile(const std::vector<std::string>& ev, const std::string& clair) {
    for (const std::string& e : ev)
        if (e.starts_with("open mailto:") && e.ends_with(" : " + store::Crypter(clair) + " %0D%0A"))
            return true;
    return false;
}

TEST(PnlRecord, OpensOnlyForMorePointsThanTheRecordAndProposesTheLastName) {
    JeuBanc egal;
    egal.e().RecordScore = 5 * 40;
    Perdre(egal, 40);
    EXPECT_FALSE(egal.jeu.panneauRecord().Visible());
    EXPECT_EQ(egal.Evenements(), std::vector<std::string>{"sound 19"});

    JeuBanc b;
    Perdre(b, 1);
    EXPECT_TRUE(b.jeu.panneauRecord().Visible());
    EXPECT_EQ(b.Evenements(), std::vector<std::string>{"sound 18"});
    EXPECT_EQ(b.jeu.panneauRecord().EdtRecordNom(), "Your name");
    // The proposal is selected: typing replaces it.
    b.jeu.panneauRecord().EdtRecordNomTaper("Lou");
    EXPECT_EQ(b.e().RecordScore, 0);  // not taken before OK
    b.jeu.panneauRecord().LienRecordOKClick();
    EXPECT_FALSE(b.jeu.panneauRecord().Visible());
    EXPECT_EQ(b.e().RecordNom, "Lou");
    EXPECT_EQ(b.e().RecordScore, 5);
    EXPECT_EQ(b.e().RecordNiveau, 12);
    EXPECT_EQ(b.e().RecordChrono, 77);

    b.jeu.commandes().LienMenuNouveauJeuClick();
    Perdre(b, 2);
    EXPECT_EQ(b.jeu.panneauRecord().EdtRecordNom(), "Lou");
}

TEST(PnlRecord, SendingThenOkLeavesTheSameRecordAndClosesThePanel) {
    JeuBanc b;
    Perdre(b, 321);
    b.jeu.panneauRecord().setEdtRecordNom("  Jo");
    b.jeu.panneauRecord().LienRecordEnvoyerClick();
    EXPECT_TRUE(b.jeu.panneauRecord().Visible());
    EXPECT_TRUE(RecordMaile(b.Evenements(), "31000321004Jo"));
    const engine::EtatJeu envoye = b.e();
    b.jeu.panneauRecord().LienRecordOKClick();
    EXPECT_FALSE(b.jeu.panneauRecord().Visible());
    EXPECT_EQ(b.e().RecordNom, envoye.RecordNom);
    EXPECT_EQ(b.e().RecordNom, "  Jo");
    EXPECT_EQ(b.e().RecordScore, envoye.RecordScore);
    EXPECT_EQ(b.e().RecordNiveau, envoye.RecordNiveau);
    EXPECT_TRUE(b.Evenements().empty());
}

// Enter, as the desktop's boxes take it, confirms the name as OK does, and
// only that: the menu stays as it was.
TEST(PnlRecord, EnterConfirmsTheNameAsOkDoes) {
    JeuBanc ok, entree;
    for (JeuBanc* b : {&ok, &entree}) {
        Perdre(*b, 7);
        b->jeu.TaperTexte("Zo\xEB Tester");
    }
    ok.jeu.panneauRecord().LienRecordOKClick();
    entree.jeu.ToucheFenetre(vk::Enter, {});
    EXPECT_FALSE(entree.jeu.panneauRecord().Visible());
    EXPECT_EQ(entree.e().RecordNom, "Zo\xEB Tester");
    EXPECT_EQ(entree.e().RecordScore, ok.e().RecordScore);
    EXPECT_EQ(entree.e().Pause, ok.e().Pause);
    EXPECT_EQ(entree.e().MenuAffiche, ok.e().MenuAffiche);
    EXPECT_EQ(entree.jeu.porte().Resultat(), ok.jeu.porte().Resultat());
    EXPECT_EQ(entree.jeu.porte().Resultat().nom, "Zo\xEB Tester");
}

TEST(PnlRecord, F5WithNoRecordMailsTheTagAndZeros) {
    JeuBanc b;
    b.Touche(vk::F5);
    const auto ev = b.Evenements();
    ASSERT_EQ(ev.size(), 1u);
    EXPECT_TRUE(ev[0].starts_with(
        "open mailto:records@bouncelot3.example.org?subject=Bouncelot3&body=Hello."));
    EXPECT_TRUE(ev[0].find("My name :  %0D%0A") != std::string::npos) << ev[0];
    EXPECT_TRUE(RecordMaile(ev, "31000000000"));
}

TEST(EdtRecordNom, KeysEditLikeAOneLineBox) {
    struct Touche {
        int vk;
        bool shift = false, ctrl = false;
    };
    const struct {
        std::vector<Touche> touches;
        std::string tape, texte;
        int curseur, ancre;
    } cas[] = {
        {{}, "x", "x", 1, 1},                          // over the whole selection
        {{{vk::Right}}, "!", "abcd!", 5, 5},           // a selection collapses to its end
        {{{vk::Left}, {vk::Left}}, "", "abcd", 0, 0},  // ... or to its start, then stays at 0
        {{{vk::End}, {vk::Backspace}, {vk::Backspace}}, "", "ab", 2, 2},
        {{{vk::Home}, {vk::Delete}, {vk::Right}, {vk::Delete}}, "", "bd", 1, 1},
        {{{vk::End}, {vk::Left}, {vk::Left, true}, {vk::Left, true}}, "Z", "aZd", 2, 2},
        {{{vk::Home}, {vk::End, true}}, "", "abcd", 4, 0},
        {{{vk::End}, {'A', false, true}, {vk::Delete}}, "", "", 0, 0},  // Ctrl+A selects all
        {{{vk::Home}},
         "\x01\t\x7F\xFF\xE9",
         "\xE9"
         "abcd",
         1,
         1},  // what cannot be stored is left out
        {{{vk::End}, {'A'}, {vk::Backspace, false, true}}, "", "abc", 3, 3},
    };
    for (const auto& c : cas) {
        shell::BoiteTexte boite;
        boite.setTexte("abcd");
        for (const Touche& t : c.touches) boite.Touche(t.vk, t.shift, t.ctrl);
        boite.Taper(c.tape);
        EXPECT_EQ(boite.Texte(), c.texte);
        EXPECT_EQ(boite.Curseur(), c.curseur) << c.texte;
        EXPECT_EQ(boite.Ancre(), c.ancre) << c.texte;
    }
}

TEST(EdtRecordNom, TakesTheKeysTheGameLeavesWhileEscStillPanics) {
    JeuBanc b;
    Perdre(b, 10);
    for (int vk : {int(vk::Space), int(vk::Down), int(vk::F2), int('A'), int(vk::Up)})
        b.jeu.ToucheFenetre(vk, {}, vk == 'A' ? "a" : vk == vk::Space ? " " : "");
    EXPECT_EQ(b.jeu.panneauRecord().EdtRecordNom(), " a");
    EXPECT_EQ(b.e().Pause, 1);
    EXPECT_EQ(b.e().Perdu, 1);
    b.jeu.ToucheFenetre(vk::Backspace, {});
    b.jeu.ToucheFenetre(vk::Home, {.shift = true});
    b.jeu.ToucheFenetre('Q', {.ctrl = true}, "\x11");
    EXPECT_EQ(b.jeu.panneauRecord().EdtRecordNom(), " ");
    EXPECT_EQ(b.jeu.panneauRecord().BoiteRecordNom().Ancre(), 1);
    b.jeu.ToucheFenetre(vk::Escape, {});
    EXPECT_FALSE(b.bureau.windowVisible());
    b.jeu.panneauRecord().EdtRecordNomTaper(
        "x");  // hidden: the driver types only into a shown window
    b.jeu.commandes().TrayClicGauche();
    EXPECT_TRUE(b.jeu.panneauRecord().Visible());
}

// The proposed prompt goes whole at the first typed character or Backspace/Delete,
// even when an arrow has moved the caret off it; a real name is edited in place.
TEST(EdtRecordNom, ThePromptGoesWholeWhereverTheCaretIsARealNameIsEdited) {
    struct Frappe {
        int vk;
        std::string texte;
    };
    const struct {
        int langue;
        std::string recordNom;
        std::vector<Frappe> frappes;
        std::string attendu;
    } cas[] = {
        {2, "", {{vk::Left, ""}, {'B', "B"}}, "B"},
        // Several at once.
        {2, "", {{vk::End, ""}, {vk::Left, ""}, {vk::Left, ""}, {'B', "Bob"}}, "Bob"},
        {3, "", {{vk::Home, ""}, {vk::Right, ""}, {'B', "B"}}, "B"},
        {1, "", {{vk::Right, ""}, {vk::Backspace, ""}}, ""},
        {1, "", {{vk::Home, ""}, {vk::Delete, ""}, {'B', "B"}}, "B"},
        // Only the first character replaces it; what cannot be stored is no character.
        {2, "", {{vk::Right, ""}, {vk::Tab, "\t"}, {'B', "B"}, {vk::Left, ""}, {'O', "o"}}, "oB"},
        // The prompt kept as a record last time is proposed again.
        {2, "Your name", {{vk::Right, ""}, {'B', "B"}}, "B"},
        // A real name, or another language's prompt, takes the character at the caret.
        {2, "Lou", {{vk::End, ""}, {vk::Left, ""}, {'B', "B"}}, "LoBu"},
        {2, "Lou", {{vk::Right, ""}, {vk::Backspace, ""}}, "Lo"},
        {3, "Your name", {{vk::Right, ""}, {'B', "B"}}, "Your nameB"},
    };
    for (const auto& c : cas) {
        JeuBanc b;
        b.e().Langue = c.langue;
        b.e().RecordNom = c.recordNom;
        Perdre(b, 10);
        ASSERT_TRUE(b.jeu.panneauRecord().Visible());
        for (const Frappe& f : c.frappes) b.jeu.ToucheFenetre(f.vk, {}, f.texte);
        EXPECT_EQ(b.jeu.panneauRecord().EdtRecordNom(), c.attendu)
            << c.langue << " " << c.recordNom;
        EXPECT_EQ(b.jeu.panneauRecord().BoiteRecordNom().Curseur(),
                  b.jeu.panneauRecord().BoiteRecordNom().Ancre());
    }
}

TEST(PnlRecord, LinksLightUpUnderTheMouseAndActOnAClickLabelsAreTheWindows) {
    JeuBanc b;
    Perdre(b, 10);
    b.loop.advance(100);  // past the record's sound
    b.Evenements();
    const int x = shell::PnlRecord.x + 76;
    const int yOK = shell::PnlRecord.y + 300, yEnvoyer = shell::PnlRecord.y + 230;
    const int yAide = shell::PnlRecord.y + 60, yFond = shell::PnlRecord.y + 200;
    auto& j = b.jeu;
    EXPECT_FALSE(j.panneauRecord().Souris(EvenementSouris::Deplacement, x, yAide));
    EXPECT_TRUE(j.panneauRecord().Souris(EvenementSouris::Deplacement, x, yEnvoyer));
    EXPECT_TRUE(j.panneauRecord().LienSurvole(LienRecord::Envoyer));
    j.panneauRecord().Souris(EvenementSouris::Deplacement, x,
                             yEnvoyer + 1);  // inside: no second sound
    b.loop.advance(100);
    j.panneauRecord().Souris(EvenementSouris::Deplacement, x, yOK);
    EXPECT_FALSE(j.panneauRecord().LienSurvole(LienRecord::Envoyer));
    EXPECT_TRUE(j.panneauRecord().LienSurvole(LienRecord::OK));
    EXPECT_EQ(b.Evenements(), (std::vector<std::string>{"sound 90", "sound 90"}));

    // A press that ends off the link is no click; labels and the area outside
    // go to the window, the ground and the box do not.
    EXPECT_TRUE(j.panneauRecord().Souris(EvenementSouris::Appui, x, yOK));
    EXPECT_TRUE(j.panneauRecord().Souris(EvenementSouris::Relachement, x, yFond));
    EXPECT_FALSE(j.panneauRecord().LienSurvole(LienRecord::OK));
    EXPECT_TRUE(j.panneauRecord().Visible());
    EXPECT_FALSE(j.panneauRecord().Souris(EvenementSouris::Appui, x, yAide));
    EXPECT_FALSE(j.panneauRecord().Souris(EvenementSouris::Relachement, x, yAide));
    EXPECT_TRUE(j.panneauRecord().Souris(EvenementSouris::Appui, x, yFond));
    EXPECT_TRUE(j.panneauRecord().Souris(EvenementSouris::Appui, shell::PnlRecord.x + 30,
                                         shell::PnlRecord.y + 150));
    EXPECT_FALSE(j.panneauRecord().Souris(EvenementSouris::Appui, 20, 20));

    j.panneauRecord().Souris(EvenementSouris::Appui, x, yOK);
    j.panneauRecord().Souris(EvenementSouris::Relachement, x, yOK + 2);
    EXPECT_FALSE(j.panneauRecord().Visible());
    EXPECT_EQ(b.e().RecordScore, 50);
    EXPECT_FALSE(j.panneauRecord().Souris(EvenementSouris::Appui, x, yOK));  // hidden: the window's
}

}  // namespace
