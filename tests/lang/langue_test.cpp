// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/langue.h"

#include <gtest/gtest.h>

#include "lang/cp1252.h"

namespace {

using namespace lang;

TEST(TabLangue, HoldsEveryTextAsWindows1252) {
    TabLangue t;
    t.InitialiserLangue(false);
    EXPECT_EQ(t.Texte(TxtMenuNouveauJeu, 1), "Nouvelle partie \x95 F2");
    // The literal is cut after the escape because \x takes as many hex digits as follow: without
    // the cut, "\xE9e" would be read as one escape too large for a char.
    EXPECT_EQ(t.Texte(TxtMenuPause, 1),
              "Pause \x95 Entr\xE9"
              "e");
    EXPECT_EQ(t.Texte(TxtMenuQuitter, 3),
              "Schlie\xDF"
              "en");
    EXPECT_EQ(t.Texte(TxtAide1, 5), "\xA1 Suprima los todos");
    EXPECT_EQ(t.Texte(TxtPerdu, 3),
              "Spiel r\xFC"
              "ber");
    EXPECT_EQ(t.Texte(TxtNiveau, 6), "N\xEDvel");
    EXPECT_EQ(t.Texte(TxtErreurBdr, 4), "Error in the register base !");
    EXPECT_EQ(t.Texte(TxtTitre, 7), "Bouncelot3");
    EXPECT_EQ(t.Texte(TxtMailFin, 2), " %0D%0A");
    EXPECT_EQ(t.TexteControle(LblRecordAide3, 1),
              "(envoi par mail\rpour appara\xEEtre dans le\rtableau des records)");
    EXPECT_EQ(t.TexteControle(PopPanicRestaurer, 6), "Regresso ao jogo");
    // Every entry is filled in every language but the version line, which is ours.
    for (int e = 0; e < NbEntrees; ++e)
        for (int l = 1; l <= NbLangues; ++l)
            EXPECT_FALSE(t.Texte(Entree(e), l).empty()) << e << " " << l;
    // 0 and 8 lie just outside the languages 1 to 7, one on each side.
    EXPECT_EQ(t.Texte(TxtPause, 0), "Paused");  // a damaged language reads as English
    EXPECT_EQ(t.Texte(TxtPause, 8), "Paused");
}

TEST(TabLangue, TheMailClientWithoutLineBreaksLosesEveryEncodedBreak) {
    TabLangue t;
    t.InitialiserLangue(true);
    EXPECT_TRUE(t.Texte(TxtMailDebut, 1)
                    .starts_with("Bonjour. J'ai r\xE9"
                                 "alis\xE9"));
    EXPECT_EQ(t.Texte(TxtMailFin, 4), " ");
    EXPECT_EQ(t.Texte(TxtMailScore, 2), " My score (encrypted) : ");
    // Both spellings of the hex digits go, and just two digits after each percent sign: the final
    // b follows %0a and must stay.
    EXPECT_EQ(SansSautsDeLigne("a%0d%0A%0D%0ab"), "ab");
}

TEST(LangueDepuisIdentifiant, FollowsTheSystemsLanguage) {
    // The low ten bits of a Windows identifier give the language and the rest the region. Regions
    // mostly make no difference (0x0C0C is French, 0x0807 German), but 0x1401 and 0x0401 share
    // their low bits and differ in the answer, so the whole number matters. What has no
    // translation falls back to 2, English.
    const std::pair<int, int> cas[] = {
        {0x0C0C, 1}, {0x0411, 2}, {0x1401, 1}, {0x0816, 6}, {0x0401, 2}, {0x0409, 2},
        {0x0807, 3}, {0x0813, 4}, {0x500A, 5}, {0x0810, 7}, {0x0000, 2}, {0xFFFF, 2},
    };
    for (auto [id, langue] : cas)
        EXPECT_EQ(LangueDepuisIdentifiant(static_cast<std::uint16_t>(id)), langue)
            << std::hex << id;
}

TEST(Cp1252, RoundTripsThroughUtf8) {
    // Bytes 0x80 to 0x9F are where Windows-1252 departs from Latin-1, so copying byte values as
    // code points would fail on the last three.
    const std::string cp = "Caf\xE9 \x95 \x80 \x9F";
    EXPECT_EQ(Cp1252VersUtf8(cp), "Café • € Ÿ");
    EXPECT_EQ(Utf8VersCp1252(Cp1252VersUtf8(cp)), cp);
    // One question mark stands for a whole character, not for each of its three UTF-8 bytes.
    EXPECT_EQ(Utf8VersCp1252("日本"), "??");
    EXPECT_EQ(Utf8VersCp1252("\xC3"), "?");  // a cut sequence
}

}  // namespace
