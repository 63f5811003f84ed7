// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/settings_store.h"
#include "shell/jeu.h"
#include "store/bdr.h"
#include "store/crypter.h"
#include "store/sauvegarde.h"
#include "support/programme.h"
#include "support/puits.h"

namespace {

using engine::CaseVide;
using engine::EtatJeu;

// One run of the program on a settings store that outlives it, in French
// unless told otherwise, its dialogs left to the game: start-up at
// construction, shut-down with Fermer().
struct Programme : banc::Programme {
    explicit Programme(platform::SettingsStore& bdr, const std::string& argument = "",
                       std::uint16_t langueSysteme = 0x040C)
        : banc::Programme(bdr, {.graine = 7,
                                .argument = argument,
                                .langueSysteme = langueSysteme,
                                .dialoguesOk = false}) {}

    // Writes the saved game to the settings store. The tests call it before they read the store or
    // start the next run.
    void Fermer() { jeu->FormDestroy(); }
    // Gives the live state, so a test that changes it changes the running game and what Fermer()
    // will save.
    EtatJeu& e() { return jeu->etat(); }
    std::vector<std::string> evenements() { return bureau.takeEvents(); }
};

// Every field the saved game holds, by name, for a readable comparison.
std::vector<std::pair<std::string, long long>> ChampsSauvegardes(const EtatJeu& e) {
    // All values are widened to one type so that a single comparison covers them. The board and
    // the record's name are not numbers and are compared apart.
    std::vector<std::pair<std::string, long long>> v = {
        {"Niveau", e.Niveau},
        {"NbSmilies", e.NbSmilies},
        {"Score", e.Score},
        {"Chrono", e.Chrono},
        {"PieceCouranteType", e.PieceCouranteType},
        {"PieceCouranteX", e.PieceCouranteX},
        {"PieceCouranteY", e.PieceCouranteY},
        {"PieceCouranteCouleur1", e.PieceCouranteCouleur1},
        {"PieceCouranteCouleur2", e.PieceCouranteCouleur2},
        {"PieceSuivanteCouleur1", e.PieceSuivanteCouleur1},
        {"PieceSuivanteCouleur2", e.PieceSuivanteCouleur2},
        {"Son", e.Son},
        {"Langue", e.Langue},
        {"NiveauCommence", e.NiveauCommence},
        {"NbOptionsRestantes", e.NbOptionsRestantes},
        {"OptionEnCours", e.OptionEnCours},
        {"OptionClignotementDebutDuree", e.OptionClignotementDebutDuree},
        {"OptionTraitementDuree", e.OptionTraitementDuree},
        {"OptionTraitementDureeMax", e.OptionTraitementDureeMax},
        {"OptionClignotementFinDuree", e.OptionClignotementFinDuree},
        {"OptionVeilleDuree", e.OptionVeilleDuree},
        {"RecordScore", e.RecordScore},
        {"RecordNiveau", e.RecordNiveau},
        {"RecordChrono", e.RecordChrono},
    };
    // The slots count from 1, and each gets its number in its name, so a mismatch tells which
    // option differs.
    for (int k = 1; k <= engine::NbOptions; ++k)
        v.emplace_back("TabOptions" + std::to_string(k), e.TabOptions[k]);
    return v;
}

// A game well under way: level 7, option 7 running, a vertical pair in the
// well, Spanish, sound off, a record.
void PartieEnCours(EtatJeu& e) {
    e.Niveau = 3 * 7;
    e.Score = 5 * 1234;
    e.Chrono = 4321;
    e.Case(3, 15) = -135;
    e.Case(6, 12) = 987;
    e.Case(2, 0) = 121;
    // One more than the five smilies of a fresh level one, for the one put at (3, 15).
    e.NbSmilies = 6;
    e.PieceCouranteType = 1;
    e.PieceCouranteX = 3;
    e.PieceCouranteY = 10;
    // The pair stands on the board as well as in its own fields, and both must hold the same
    // codes.
    e.Case(3, 10) = e.PieceCouranteCouleur1 = 143;
    e.Case(3, 11) = e.PieceCouranteCouleur2 = 125;
    e.PieceSuivanteCouleur1 = 152;
    e.PieceSuivanteCouleur2 = 154;
    e.Son = 0;
    e.Langue = 5;
    e.NiveauCommence = 1;
    // Leaves option 7 as the only slot set, in step with the count of 1 and the option in
    // progress.
    e.TabOptions.fill(0);
    e.TabOptions[engine::OptionQuatriemeCouleur] = 1;
    e.NbOptionsRestantes = 1;
    e.OptionEnCours = engine::OptionQuatriemeCouleur;
    e.OptionTraitementDuree = 12;
    e.OptionTraitementDureeMax = 30;
    e.OptionVeilleDuree = 0;
    // Not part of the saved text: after a restart it has to be set again from the option that is
    // running.
    e.NbCouleurs = 4;
    e.RecordNom = "Zo\xE9";
    e.RecordScore = 5 * 999;
    e.RecordNiveau = 3 * 12;
    e.RecordChrono = 777;
}

// A state to close the game in, and what the next run must then show: the menu, the level's banner
// or the lost game.
struct Situation {
    const char* nom;
    std::function<void(EtatJeu&)> preparer;
    bool menu, banniere, perdu;
};

TEST(Sauvegarde, AGameComesBackWithEveryFieldAsItWasClosed) {
    const Situation situations[] = {
        {"a fresh level", [](EtatJeu&) {}, false, true, false},
        {"a started level", PartieEnCours, true, false, false},
        {"a level at its banner",
         [](EtatJeu& e) {
             PartieEnCours(e);
             // This one field makes the next run show the banner in place of the menu.
             e.NiveauCommence = 0;
         },
         false, true, false},
        {"a lost game",
         [](EtatJeu& e) {
             PartieEnCours(e);
             // A flat pair in the entry row, in columns 4 and 5, with a smiley right below its
             // first half, so it cannot fall.
             e.PieceCouranteType = 2;
             e.PieceCouranteX = 4;
             e.PieceCouranteY = 0;
             e.PieceCouranteCouleur1 = 152;
             e.PieceCouranteCouleur2 = 154;
             e.Case(4, 1) = -121;
             // The saved text has no field for this, so the next run must work out from the
             // blocked pair that the game is lost.
             e.Perdu = 1;
         },
         false, false, true},
    };
    for (const Situation& s : situations) {
        SCOPED_TRACE(s.nom);
        platform::MemorySettingsStore bdr;
        EtatJeu avant;
        {
            // The inner block ends the first run before the second one starts on the same store.
            Programme p(bdr);
            s.preparer(p.e());
            // Copied before closing, so the comparison is with the game as the player left it.
            avant = p.e();
            p.Fermer();
        }
        Programme p(bdr);
        const EtatJeu& e = p.e();
        EXPECT_EQ(e.Grille, avant.Grille);
        EXPECT_EQ(ChampsSauvegardes(e), ChampsSauvegardes(avant));
        EXPECT_EQ(e.RecordNom, avant.RecordNom);
        EXPECT_EQ(e.NbCouleurs, avant.NbCouleurs);  // option 7's rule is back
        EXPECT_EQ(e.LgAlignement, 4);
        // Whatever the situation, the game comes back paused and its clock for falling pairs
        // stands still.
        EXPECT_EQ(e.Pause, 1);
        EXPECT_EQ(e.MenuAffiche, s.menu);
        EXPECT_EQ(p.jeu->affichage().banniere().Visible(), s.banniere);
        EXPECT_EQ(e.Perdu, s.perdu);
        EXPECT_EQ(p.jeu->minuteries().TmrYoupiMdr.enabled(), s.perdu);
        EXPECT_FALSE(p.jeu->minuteries().TmrJeu.enabled());
        // The interval is not saved but follows from the level: 650 for level 1, and 650 - 15 * 6
        // = 560 for level 7.
        EXPECT_EQ(e.IntervalleJeu, 650 - 15 * (avant.Niveau / 3 - 1));
        if (s.banniere) {
            EXPECT_EQ(p.jeu->affichage().banniere().Texte(),
                      p.jeu->Txt(lang::TxtNiveau) + " " + std::to_string(avant.Niveau / 3));
        }
    }
}

TEST(Sauvegarde, EachArgumentKeepsASavedGameOfItsOwn) {
    platform::MemorySettingsStore bdr;
    {
        Programme p(bdr, "joueur2");
        // The argument becomes part of the name of the entry, which is what keeps two players'
        // games apart.
        EXPECT_EQ(p.e().NomSauvegarde, "Sauvegarde joueur2");
        p.e().Score = 5 * 77;
        p.Fermer();
    }
    EXPECT_TRUE(bdr.read(store::CleBdr, "Sauvegarde joueur2").has_value());
    EXPECT_FALSE(bdr.read(store::CleBdr, "Sauvegarde").has_value());
    {
        // A run without an argument must not see the other game's points. It also saves at its
        // close, so the last run below shows that this left the other entry alone.
        Programme p(bdr, "");
        EXPECT_EQ(p.e().NomSauvegarde, "Sauvegarde");
        EXPECT_EQ(p.e().Score, 0);
        p.Fermer();
    }
    Programme p(bdr, "joueur2");
    EXPECT_EQ(p.e().Score, 5 * 77);
}

TEST(Sauvegarde, ClosingDuringAnEraseSavesOnlyTheSettledBoard) {
    platform::MemorySettingsStore bdr;
    Programme p(bdr);
    EtatJeu& e = p.e();
    banc::ViderPuits(e);
    // Four ones in column 1 go first; the two above falls onto row 18 and
    // completes a row of four twos, which goes in the second pass.
    for (int y = 15; y <= 18; ++y) e.Case(1, y) = 111;
    e.Case(1, 14) = 121;
    e.Case(2, 18) = e.Case(3, 18) = e.Case(4, 18) = 121;
    // Row 19 mixes its colours so that it forms no group of four and must still be there at the
    // end.
    e.Case(1, 19) = e.Case(2, 19) = 131;
    e.Case(3, 19) = 111;
    e.Case(8, 19) = -131;  // a smiley, so the level goes on
    e.NbSmilies = 1;
    p.jeu->Etape([](engine::Moteur& m) { m.MarquagePuisSuppression(true); });
    // Makes sure the close really comes while the erase is under way; otherwise the test would
    // prove nothing.
    ASSERT_TRUE(p.jeu->minuteries().TmrEffacement.enabled());
    // Has to finish the first erase, the fall and the second erase before it writes. The two
    // timers are off afterwards, so no step is left to run on a closed game.
    p.Fermer();
    EXPECT_FALSE(p.jeu->minuteries().TmrEffacement.enabled());
    EXPECT_FALSE(p.jeu->minuteries().TmrDescente.enabled());

    EtatJeu lu;
    // Reads the stored text directly instead of starting a second run, which could change the
    // board before it is looked at.
    ASSERT_TRUE(store::LireChaineSauvegarde(
        store::Decrypter(store::LireStringDansBdr(bdr, "Sauvegarde")), lu));
    for (int y = 14; y <= 18; ++y) EXPECT_EQ(lu.Case(1, y), CaseVide) << y;
    // Empty only if the second pass was carried out too: after the first one these three twos
    // would still be there.
    for (int x = 2; x <= 4; ++x) EXPECT_EQ(lu.Case(x, 18), CaseVide) << x;
    EXPECT_EQ(lu.Case(1, 19), 131);
    EXPECT_EQ(lu.Case(3, 19), 111);
}

// The rising board waits half a second before and after it rises: a close
// meanwhile lets it end and the board settle, and saves a game that comes back.
TEST(Sauvegarde, ClosingDuringAnOptionsWaitSavesTheBoardAfterIt) {
    platform::MemorySettingsStore bdr;
    Programme p(bdr);
    EtatJeu& e = p.e();
    banc::ViderPuits(e);
    e.Case(1, 19) = 111;   // a lone half: up with the board, then down again
    e.Case(8, 19) = -131;  // a smiley: up with the board, and it stays there
    e.NbSmilies = 1;
    // The rising board is the last option left and its running time, 1 of 1, is used up, so ending
    // it is the next step.
    e.TabOptions.fill(0);
    e.TabOptions[engine::OptionMontee] = 1;
    e.NbOptionsRestantes = 1;
    e.OptionEnCours = engine::OptionMontee;
    e.OptionClignotementDebutDuree = e.OptionClignotementFinDuree = e.OptionVeilleDuree = 0;
    e.OptionTraitementDuree = e.OptionTraitementDureeMax = 1;
    p.jeu->Etape([](engine::Moteur& m) { m.cycle().TerminerOption(); });
    // The option must be in its wait when the close comes.
    ASSERT_TRUE(p.jeu->minuteries().TmrAttente.enabled());
    p.Fermer();
    EXPECT_FALSE(p.jeu->minuteries().TmrAttente.enabled());

    EtatJeu lu;
    ASSERT_TRUE(store::LireChaineSauvegarde(
        store::Decrypter(store::LireStringDansBdr(bdr, "Sauvegarde")), lu));
    EXPECT_LT(lu.Case(8, 18), 0);  // the smiley, its face maybe changed
    // The face may differ, but the colour must not: -131 and any other face of that smiley give 3.
    EXPECT_EQ(engine::Couleur(lu.Case(8, 18)), 3);
    EXPECT_EQ(lu.Case(1, 19), 111);
    // The last slot was used up by this option, so the cycle starts over with all fifteen options
    // left and none in progress.
    EXPECT_EQ(lu.OptionEnCours, 0);
    EXPECT_EQ(lu.NbOptionsRestantes, engine::NbOptions);  // a new idle wait
}

TEST(Sauvegarde, ClosingWithTheRecordPanelOpenKeepsTheNameTypedSoFar) {
    platform::MemorySettingsStore bdr;
    {
        Programme p(bdr);
        p.e().Score = 5 * 500;
        p.e().Niveau = 3 * 4;
        p.e().Chrono = 99;
        p.jeu->panneauRecord().Ouvrir();
        // The name is typed but never confirmed; the close itself has to take it over.
        p.jeu->panneauRecord().setEdtRecordNom("Lou");
        p.Fermer();
    }
    Programme p(bdr);
    EXPECT_EQ(p.e().RecordNom, "Lou");
    // The record's numbers are those of the game being closed: 500 points, level 4 and 99 seconds.
    EXPECT_EQ(p.e().RecordScore, 5 * 500);
    EXPECT_EQ(p.e().RecordNiveau, 3 * 4);
    EXPECT_EQ(p.e().RecordChrono, 99);
}

TEST(Sauvegarde, ADamagedSavedGameTakesTheErrorPath) {
    std::string valide;
    {
        platform::MemorySettingsStore bdr;
        Programme p(bdr);
        // Taken from a running game, so that each damaged text below differs from an accepted one
        // by a single character.
        valide = store::ChaineSauvegarde(p.e());
    }
    std::string langue9 = valide;
    // Character 880 is the language digit, and 847 below is the second digit of the points, which
    // start at 846.
    langue9[880] = '9';
    std::string lettre = valide;
    lettre[847] = 'x';
    // The first three are scrambled as usual, so the fault lies in the text that comes out. The
    // last is stored as plain digits and must be refused as well.
    const std::pair<const char*, std::string> cas[] = {
        {"language 9", store::Crypter(langue9)},
        {"a letter in the points", store::Crypter(lettre)},
        {"a text far too short", store::Crypter("hello")},
        {"digits that were never scrambled", "0123456789"},
    };
    for (const auto& [quoi, stocke] : cas) {
        // The language of a damaged game cannot be used, so the message follows the system: French
        // for 0x040C and English for the other identifier.
        for (const auto& [id, message] :
             {std::pair<std::uint16_t, const char*>{0x040C, "Erreur dans la base de registre !"},
              {0x0413, "Error in the register base !"}}) {
            SCOPED_TRACE(std::string(quoi) + " " + message);
            platform::MemorySettingsStore bdr;
            store::EcrireStringDansBdr(bdr, "Sauvegarde", stocke);
            // The damage is met during start-up, so the message is already among the events when
            // the constructor returns.
            Programme p(bdr, "", id);
            const auto ev = p.evenements();
            EXPECT_NE(std::find(ev.begin(), ev.end(), std::string("message ") + message), ev.end());
            EXPECT_TRUE(p.fermeture);
            EXPECT_EQ(p.e().NePasSauvegarder, 1);
            // The entry is still there but empty, so the next start finds no saved game and begins
            // at level one.
            EXPECT_EQ(bdr.read(store::CleBdr, "Sauvegarde"), std::string());
            // Nothing of a new level was set up, and nothing is written at exit.
            EXPECT_EQ(std::count(ev.begin(), ev.end(), "sound 20"), 0);
            EXPECT_EQ(p.e().NbSmilies, 0);
            // Must leave the entry empty: NePasSauvegarder, set by the error, keeps the close from
            // writing a game that never started.
            p.Fermer();
            EXPECT_EQ(bdr.read(store::CleBdr, "Sauvegarde"), std::string());
        }
    }
}

TEST(Sauvegarde, NoSavedGameOrAnErasedOneStartsLevelOne) {
    // An empty entry and one of blanks and stray letters both count as no saved game, unlike the
    // unscrambled digits above, which lead to the error.
    for (const char* stocke : {"", "  \r\n xyz"}) {
        platform::MemorySettingsStore bdr;
        store::EcrireStringDansBdr(bdr, "Sauvegarde", stocke);
        Programme p(bdr);
        // Level one, as Niveau counts in threes, with its five smilies. The flags below show that
        // the game stays open and will save when it closes.
        EXPECT_EQ(p.e().Niveau, 3);
        EXPECT_EQ(p.e().NbSmilies, 5);
        EXPECT_FALSE(p.fermeture);
        EXPECT_EQ(p.e().NePasSauvegarder, 0);
    }
}

}  // namespace
