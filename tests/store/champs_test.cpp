// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/champs.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using store::BornerAuChamp;
using store::IntToStr_LgFixe;
using store::StrToInt_SinonHalt;
using store::StrToStr_AvecTrim;
using store::StrToStr_LgFixe;

// Tables of literal inputs pin how numbers and text become fixed-width fields and how they are
// read back. Writing a number takes two steps, a clamp to what the width can hold and then zero
// padding; text is cut or padded with spaces in one. Reading back parses strictly or trims the
// ends.
TEST(IntToStrLgFixe, PadsWithZerosPutsTheSignFirstAndNeverCuts) {
    struct Cas {
        int valeur, largeur;
        const char* texte;
    };
    const Cas cas[] = {
        {7, 3, "007"},     {-111, 4, "-111"},     {-5, 3, "-05"},          {1234, 2, "1234"},
        {0, 1, "0"},       {999999, 6, "999999"}, {1000000, 6, "1000000"}, {978, 4, "0978"},
        {-159, 4, "-159"}, {0, 6, "000000"},
    };
    for (const Cas& c : cas) EXPECT_EQ(IntToStr_LgFixe(c.valeur, c.largeur), c.texte) << c.valeur;
}

TEST(BornerAuChamp, KeepsWhatFitsAndBringsTheRestToTheFieldsLimits) {
    struct Cas {
        int valeur, largeur, borne;
    };
    // The sign takes one place of the width, so -1000 in four places becomes -999. One place has
    // no room for a minus and a digit, which is why -3 becomes 0.
    const Cas cas[] = {
        {1000000, 6, 999999}, {999999, 6, 999999}, {150, 2, 99}, {12, 1, 9},     {-3, 1, 0},
        {-111, 4, -111},      {-1000, 4, -999},    {-5, 3, -5},  {-100, 3, -99}, {0, 2, 0},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(BornerAuChamp(c.valeur, c.largeur), c.borne) << c.valeur << " in " << c.largeur;
        // Only the clamp makes the text exactly as wide as the field, since the formatter lets a
        // long number overflow: 150 in 2 becomes 99.
        EXPECT_EQ(IntToStr_LgFixe(BornerAuChamp(c.valeur, c.largeur), c.largeur).size(),
                  static_cast<std::size_t>(c.largeur));
    }
}

TEST(StrToStrLgFixe, CutsOrPadsWithSpacesToTheWidth) {
    EXPECT_EQ(StrToStr_LgFixe("Anne", 6), "Anne  ");
    EXPECT_EQ(StrToStr_LgFixe(std::string(30, 'x') + "y", 25), std::string(25, 'x'));
    EXPECT_EQ(StrToStr_LgFixe("", 25), std::string(25, ' '));
}

TEST(StrToIntSinonHalt, AcceptsDigitsAfterAnOptionalLeadingMinus) {
    EXPECT_EQ(StrToInt_SinonHalt("-111"), -111);
    EXPECT_EQ(StrToInt_SinonHalt("0003"), 3);
    EXPECT_EQ(StrToInt_SinonHalt("0"), 0);
    EXPECT_EQ(StrToInt_SinonHalt("999999"), 999999);
    EXPECT_EQ(StrToInt_SinonHalt("-0"), 0);
}

TEST(StrToIntSinonHalt, RefusesAnythingElse) {
    // The last two are well formed but outside a 32-bit int; -2147483649 is one below its minimum.
    for (const char* texte : {"", "-", "1a", "a1", "12-3", "--1", " 12", "12 ", "+12", "1.5",
                              "99999999999", "-2147483649"})
        EXPECT_FALSE(StrToInt_SinonHalt(texte).has_value()) << '"' << texte << '"';
}

TEST(StrToStrAvecTrim, RemovesBlanksAndControlsAtBothEndsOnly) {
    EXPECT_EQ(StrToStr_AvecTrim("  Anne   "), "Anne");
    EXPECT_EQ(StrToStr_AvecTrim(std::string(25, ' ')), "");
    EXPECT_EQ(StrToStr_AvecTrim("\t\x01 Jean  Luc\r\n"), "Jean  Luc");
    // As a signed char 0xE9 is negative, so a plain comparison with the space would trim it.
    EXPECT_EQ(StrToStr_AvecTrim("\xE9t\xE9"), "\xE9t\xE9");  // Windows-1252 letters are kept
}

}  // namespace
