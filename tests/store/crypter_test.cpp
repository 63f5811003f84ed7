// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/crypter.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

using store::Crypter;
using store::Decrypter;

// A text of n characters with codes drawn from lo..hi.
std::string Texte(std::size_t n, int lo, int hi, unsigned graine) {
    std::mt19937 g(graine);
    std::uniform_int_distribution<int> d(lo, hi);
    std::string t(n, ' ');
    for (char& c : t) c = static_cast<char>(d(g));
    return t;
}

// Saved games and mailed records of earlier builds must stay readable: this
// pins the three settings of the scrambler.
TEST(Crypter, GivesTheSameTextInEveryBuild) {
    EXPECT_EQ(Crypter("Bouncelot3"), "ba62eebdba9eb60b06b6044aa6b4ee4e9fbe");
    EXPECT_EQ(Decrypter("ba62eebdba9eb60b06b6044aa6b4ee4e9fbe"), "Bouncelot3");
}

TEST(Crypter, LengthIsSixDigitsPerGroupOfFiveCodeDigits) {
    EXPECT_EQ(Crypter(""), "");
    EXPECT_EQ(Decrypter(""), "");
    EXPECT_EQ(Crypter("a").size(), 6u);
    EXPECT_EQ(Crypter("abcde").size(), 18u);
    EXPECT_EQ(Crypter(Texte(958, 32, 254, 1)).size(), 3450u);
    for (const char c : Crypter(Texte(100, 0, 255, 2)))
        EXPECT_NE(std::string(store::TabChiffres.begin(), store::TabChiffres.end()).find(c),
                  std::string::npos);
}

TEST(Crypter, RoundTripsTextsOfFiveCharactersAtATime) {
    for (std::size_t n = 5; n <= 100; n += 5) {
        const std::string t = Texte(n, 32, 254, static_cast<unsigned>(n));
        EXPECT_EQ(Decrypter(Crypter(t)), t) << n;
    }
    std::string tous;  // every code that survives, in one text
    for (int c = 32; c <= 254; ++c) tous += static_cast<char>(c);
    tous += "  ";  // 225 characters
    EXPECT_EQ(Decrypter(Crypter(tous)), tous);
}

TEST(Crypter, ShortLastGroupKeepsEverythingBeforeIt) {
    // 958 characters: the first 956 come back exactly.
    const std::string t = Texte(958, 32, 254, 3);
    EXPECT_EQ(Decrypter(Crypter(t)).substr(0, 956), t.substr(0, 956));
    // One character comes back only while its code has no hundreds digit.
    for (int c = 32; c <= 99; ++c)
        EXPECT_EQ(Decrypter(Crypter(std::string(1, static_cast<char>(c)))),
                  std::string(1, static_cast<char>(c)));
    for (int c = 100; c <= 255; ++c)
        EXPECT_NE(Decrypter(Crypter(std::string(1, static_cast<char>(c)))),
                  std::string(1, static_cast<char>(c)));
}

TEST(Decrypter, SkipsForeignCharactersAndDropsCodesThatCannotSurvive) {
    const std::string s = Crypter("Hello world");
    std::string bruite;
    for (std::size_t i = 0; i < s.size(); ++i) {
        bruite += s[i];
        if (i % 7 == 0) bruite += " \r\nxyz";
    }
    EXPECT_EQ(Decrypter(bruite), Decrypter(s));
    EXPECT_EQ(Decrypter(Crypter("ab\x1F"
                                "cd\xFF"
                                "efgh\x01")),
              "abcdefgh");
}

TEST(Decrypter, DropsGroupsNoScramblingCanGive) {
    // Six zeros lie below the offset; six nines above the largest group.
    const char zero = store::TabChiffres[0];
    const char neuf = store::TabChiffres[9];
    const std::string s = Crypter("abcde");
    EXPECT_EQ(Decrypter(std::string(6, zero) + s), "abcde");
    EXPECT_EQ(Decrypter(s + std::string(6, neuf)), "abcde");
}

}  // namespace
