// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/sauvegarde.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/crypter.h"
#include "support/puits.h"

namespace {

using engine::CaseMur;
using engine::CaseVide;
using engine::EstCadre;
using engine::EtatJeu;
using store::ChaineSauvegarde;
using store::LireChaineSauvegarde;

// Every code the game can put in a cell besides the wall.
std::vector<int> CodesDefinis() {
    std::vector<int> codes{CaseVide};
    // For each colour c there are five halves (111 to 115 for colour 1), nine smilies with a
    // negative code (-111 to -119) and the erase frames from 211 on. With the empty cell and 981
    // to 999 this makes 131 codes.
    for (int c = 1; c <= 5; ++c) {
        for (int u = 1; u <= 5; ++u) codes.push_back(100 + 10 * c + u);
        for (int f = 1; f <= 9; ++f) codes.push_back(-(100 + 10 * c + f));
        // Colour 5 begins at stage 5, so 251 to 254 are left out.
        for (int s = c == 5 ? 5 : 1; s <= 9; ++s)
            codes.push_back(200 + 10 * c + s);  // 255..259 explode
    }
    for (int t = 981; t <= 999; ++t) codes.push_back(t);
    return codes;
}

// A game with a different value in every field: every defined code on the
// board, option 7 running, a vertical pair in the well, a record.
EtatJeu Partie() {
    EtatJeu e;
    const std::vector<int> codes = CodesDefinis();
    std::size_t i = 0;
    // Goes down one column after the other, the order of the cells in the saved text. The index
    // moves on only for cells inside the frame, so no code is lost on a wall, and the remainder
    // starts the list again once it is used up.
    for (int x = 0; x < engine::NbColonnes; ++x)
        for (int y = 0; y < engine::NbLignes; ++y)
            e.Case(x, y) = EstCadre(x, y) ? CaseMur : codes[i++ % codes.size()];
    // Niveau holds three times the level and Score five times the points, so 21 is saved as 007
    // and 6170 as 001234.
    e.Niveau = 3 * 7;
    e.NbSmilies = 42;
    e.Score = 5 * 1234;
    e.Chrono = 4321;
    // Type 1 is the upright pair, with its first half on top: the codes end in 3 and 5, the links
    // down and up. The next pair lies flat, so its halves end in 2 and 4, right and left.
    e.PieceCouranteType = 1;
    e.PieceCouranteX = 3;
    e.PieceCouranteY = 10;
    e.PieceCouranteCouleur1 = 143;
    e.PieceCouranteCouleur2 = -125;
    e.PieceSuivanteCouleur1 = 152;
    e.PieceSuivanteCouleur2 = 154;
    e.Son = 0;
    e.Langue = 5;
    e.NiveauCommence = 1;
    e.TabOptions.fill(0);
    e.TabOptions[engine::OptionQuatriemeCouleur] = 1;
    // Must equal the number of slots set to 1, or the reader refuses the game.
    e.NbOptionsRestantes = 1;
    e.OptionEnCours = engine::OptionQuatriemeCouleur;
    e.OptionTraitementDuree = 12;
    e.OptionTraitementDureeMax = 30;
    e.RecordNom = "Zo\xE9";
    e.RecordScore = 5 * 999;
    e.RecordNiveau = 3 * 12;
    e.RecordChrono = 777;
    return e;
}

// A fresh level: the option cycle idle, the pair waiting in the entry row.
EtatJeu Niveau1() {
    EtatJeu e;
    banc::ViderPuits(e);
    // The only smiley on the board, matching NbSmilies below.
    e.Case(2, 17) = -111;
    e.Niveau = 3;
    e.NbSmilies = 1;
    e.PieceCouranteCouleur1 = e.PieceSuivanteCouleur1 = 112;
    e.PieceCouranteCouleur2 = e.PieceSuivanteCouleur2 = 134;
    e.TabOptions.fill(1);
    e.NbOptionsRestantes = 15;
    // The idle wait goes with no option in progress; the refusal cases below that put an option in
    // progress clear it unless the wait is the fault they test.
    e.OptionVeilleDuree = 40;
    return e;
}

// Pins the layout with literals, so that a writer and a reader changed in the same wrong way
// cannot pass unnoticed.
TEST(ChaineSauvegarde, PutsEveryFieldAtItsOffset) {
    EtatJeu e = Partie();
    e.Case(3, 7) = -111;
    const std::string s = ChaineSauvegarde(e);
    ASSERT_EQ(s.size(), 958u);
    // A cell takes four characters and a column 21 cells: (3, 7) starts at 4 * 70 = 280, and the
    // last cell, (9, 20), at 836, which ends the board at 840. The name is padded with blanks to
    // 25 characters, from 911 to 935.
    const std::pair<int, const char*> champs[] = {
        {0, "0979"},
        {4 * (21 * 3 + 7), "-111"},
        {4 * (21 * 9 + 20), "0979"},
        {840, "007"},
        {843, "042"},
        {846, "001234"},
        {852, "004321"},
        {858, "1"},
        {859, "03"},
        {861, "10"},
        {863, "0143"},
        {867, "-125"},
        {871, "0152"},
        {875, "0154"},
        {879, "0"},
        {880, "5"},
        {881, "1"},
        {882, "000000100000000"},
        {897, "01"},
        {899, "07"},
        {901, "00"},
        {903, "12"},
        {905, "30"},
        {907, "00"},
        {909, "00"},
        {911, "Zo\xE9                      "},
        {936, "000999"},
        {942, "012"},
        {945, "000777"},
        {951, "FINI!!!"},
    };
    for (const auto& [offset, texte] : champs)
        EXPECT_EQ(s.substr(offset, std::string(texte).size()), texte) << "at " << offset;
}

TEST(ChaineSauvegarde, ReadsBackEveryFieldAlsoThroughTheScrambler) {
    const EtatJeu e = Partie();
    EtatJeu lu;
    ASSERT_TRUE(LireChaineSauvegarde(store::Decrypter(store::Crypter(ChaineSauvegarde(e))), lu));
    EXPECT_EQ(lu.Grille, e.Grille);
    // Writing the game again compares all saved fields at once. The checks around it look at
    // values directly, because two equal texts would hide a loss made while writing.
    EXPECT_EQ(ChaineSauvegarde(lu), ChaineSauvegarde(e));
    EXPECT_EQ(lu.Score, e.Score);
    EXPECT_EQ(lu.Niveau, e.Niveau);
    EXPECT_EQ(lu.RecordNom, e.RecordNom);
}

TEST(ChaineSauvegarde, WritesWhatIsTooWideAsTheLargestItsFieldHolds) {
    EtatJeu e = Partie();
    // Six digits are kept for the points, so 1234567 is held at 999999 and comes back as 5 *
    // 999999. A seventh digit would push each later field one place to the right.
    e.Score = 5 * 1234567;
    e.Chrono = 1000000;
    e.Niveau = 3 * 1000;
    e.RecordScore = 5 * 2000000;
    e.RecordChrono = 99999999;
    e.OptionEnCours = 0;  // an announcement that went on and on
    e.OptionTraitementDuree = e.OptionTraitementDureeMax = 0;
    // Fourteen slots are set to go with the count of 14: the text must be accepted before the
    // limits can be read back.
    e.TabOptions.fill(1);
    e.TabOptions[2] = 0;
    e.NbOptionsRestantes = 14;
    const std::string s = ChaineSauvegarde(e);
    ASSERT_EQ(s.size(), 958u);
    EtatJeu lu;
    ASSERT_TRUE(LireChaineSauvegarde(s, lu));
    EXPECT_EQ(lu.Score, 5 * 999999);
    EXPECT_EQ(lu.Chrono, 999999);
    EXPECT_EQ(lu.Niveau, 3 * 999);
    EXPECT_EQ(lu.RecordScore, 5 * 999999);
    EXPECT_EQ(lu.RecordChrono, 999999);
    EXPECT_EQ(lu.Langue, e.Langue);  // the fields after them are in place
}

TEST(ChaineSauvegarde, KeepsTwentyFiveCharactersOfTheNameWithoutOuterBlanks) {
    struct Cas {
        std::string nom, relu;
    };
    // The first name has thirty characters and is cut after the 25th, Y. Blanks at both ends go,
    // so the padding never returns as part of a name.
    const Cas cas[] = {
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcd", "ABCDEFGHIJKLMNOPQRSTUVWXY"},
        {"  Anne   ", "Anne"},
        {std::string(25, ' '), ""},
        // Characters the scrambler would drop become '?', so no field moves.
        {"A\tB\xFF"
         "C",
         "A?B?C"},
    };
    for (const Cas& c : cas) {
        EtatJeu e = Partie();
        e.RecordNom = c.nom;
        EtatJeu lu;
        ASSERT_TRUE(LireChaineSauvegarde(store::Decrypter(store::Crypter(ChaineSauvegarde(e))), lu))
            << c.nom;
        EXPECT_EQ(lu.RecordNom, c.relu);
        // The record's points start right after the name, at 936, so they would be the first to
        // shift if the name changed its length.
        EXPECT_EQ(lu.RecordScore, e.RecordScore);
    }
}

// Each case overwrites a few characters of one valid text and expects a refusal, which shows that
// the reader checks the fields against each other as well as one by one.
TEST(LireChaineSauvegarde, RefusesWhatTheGameCanNeverHold) {
    struct Cas {
        const char* quoi;
        std::vector<std::pair<int, std::string>> changements;
    };
    // Gives the offset of a cell in the text: (2, 5) is 4 * (42 + 5) = 188.
    auto cellule = [](int x, int y) { return 4 * (21 * x + y); };
    // Where one change would already break another rule, the case mends that too, so that only the
    // named fault is left. For the running time past its end, the slots, the count and the wait
    // are made to fit option 5, and just 25 against 20 is wrong. The upright pair likewise gets
    // halves ending in 3 and 5, so only its lower half in row 20 offends.
    const Cas cas[] = {
        {"a letter in a cell", {{cellule(2, 5), "97x8"}}},
        {"a minus sign inside a field", {{846, "00-123"}}},
        {"blanks in a field", {{840, "  3"}}},
        {"a lone minus sign", {{880, "-"}}},
        {"language 0", {{880, "0"}}},
        {"language 8", {{880, "8"}}},
        {"language 9", {{880, "9"}}},
        {"sound switch 2", {{879, "2"}}},
        {"level started 5", {{881, "5"}}},
        {"level 0", {{840, "000"}}},
        {"a half of colour 6", {{cellule(2, 5), "0161"}}},
        {"a half with link 6", {{cellule(2, 5), "0116"}}},
        {"a smiley with face 0", {{cellule(2, 5), "-110"}}},
        {"an erase frame at stage 0", {{cellule(2, 5), "0210"}}},
        {"code 977", {{cellule(2, 5), "0977"}}},
        {"code 980", {{cellule(2, 5), "0980"}}},
        {"a wall missing from the side", {{cellule(0, 5), "0978"}}},
        {"a wall missing from the bump", {{cellule(5, 19), "0978"}}},
        {"a wall inside the well", {{cellule(3, 5), "0979"}}},
        {"a horizontal pair reaching the wall", {{859, "08"}}},
        {"a pair left of the well", {{859, "00"}}},
        {"a pair below the well", {{861, "20"}}},
        {"a vertical pair reaching the floor",
         {{858, "1"}, {861, "19"}, {863, "0113"}, {867, "0135"}}},
        {"a pair on the bump", {{861, "19"}}},
        {"pair orientation 3", {{858, "3"}}},
        {"an undefined code in the pair", {{863, "0978"}}},
        {"an undefined code in the next pair", {{875, "0100"}}},
        {"a horizontal pair whose half points up", {{863, "0115"}}},
        {"a vertical pair whose halves point sideways", {{858, "1"}}},
        {"a next pair whose left half points left", {{871, "0114"}}},
        {"a negative smiley count", {{843, "-01"}}},
        {"negative points", {{846, "-00001"}}},
        {"negative seconds", {{852, "-00001"}}},
        {"a negative record", {{936, "-00001"}}},
        {"an option slot of 2", {{882, "2"}}},
        {"options left not matching the slots", {{897, "14"}}},
        {"an option in progress among fifteen", {{899, "05"}}},
        {"option 16", {{899, "16"}}},
        {"option 0 announced", {{901, "03"}}},
        {"option 0 running", {{903, "03"}, {905, "20"}}},
        {"an idle wait during an option",
         {{882, "000010000000000"}, {897, "01"}, {899, "05"}, {903, "03"}, {905, "20"}}},
        {"announced and running at once",
         {{882, "000010000000000"},
          {897, "01"},
          {899, "05"},
          {901, "02"},
          {903, "03"},
          {905, "20"},
          {909, "00"}}},
        {"a running time past its end",
         {{882, "000010000000000"},
          {897, "01"},
          {899, "05"},
          {903, "25"},
          {905, "20"},
          {909, "00"}}},
        {"an end announcement before the end",
         {{882, "000010000000000"},
          {897, "01"},
          {899, "05"},
          {903, "05"},
          {905, "20"},
          {907, "03"},
          {909, "00"}}},
        {"no option left to draw", {{882, "000000000000000"}, {897, "00"}, {909, "00"}}},
        {"a draw with one option left", {{882, "000010000000000"}, {897, "01"}, {909, "00"}}},
    };
    const std::string valide = ChaineSauvegarde(Niveau1());
    EtatJeu lu;
    // Without this, a reader that refused everything would pass all the cases below.
    ASSERT_TRUE(LireChaineSauvegarde(valide, lu));
    for (const Cas& c : cas) {
        std::string s = valide;
        // Replaces as many characters as it puts in, so the length and the other offsets stay the
        // same.
        for (const auto& [offset, texte] : c.changements) s.replace(offset, texte.size(), texte);
        EXPECT_FALSE(LireChaineSauvegarde(s, lu)) << c.quoi;
    }
    // Nothing at all, one character short of the board, the board alone, and one short of the last
    // seconds digit, which stands at 950.
    for (const std::size_t longueur : {0u, 839u, 840u, 950u})
        EXPECT_FALSE(LireChaineSauvegarde(valide.substr(0, longueur), lu)) << longueur;
    EXPECT_TRUE(LireChaineSauvegarde(valide.substr(0, 951), lu));  // the trailer is not read
}

}  // namespace
