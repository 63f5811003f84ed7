// SPDX-License-Identifier: GPL-3.0-or-later
#include "debug/trace.h"

#include <gtest/gtest.h>

#include "support/banc.h"

namespace {

// Cuts the text at each carriage return and drops the separator, keeping empty lines: "a\r\rb\r"
// gives "a", "" and "b". Text after the last return is not added to the result but fails the check
// below.
std::vector<std::string> Lignes(const std::string& texte) {
    std::vector<std::string> l;
    std::string courant;
    for (char c : texte) {
        if (c == '\r') {
            l.push_back(courant);
            courant.clear();
        } else {
            courant += c;
        }
    }
    EXPECT_TRUE(courant.empty()) << "the text ends with a line break";
    return l;
}

TEST(TexteTrace, DumpsAFreshLevelInItsExactFormat) {
    banc::Banc b;
    b.AvecOptions();
    b.moteur->InitJeu(1, 0);
    b.e.Case(2, 18) = -113;
    const auto l = Lignes(debug::TexteTrace(b.e, b.tmr));
    // The sum is 54: groups of lines with single separators between them. It is an ASSERT because
    // the fixed indexes below would otherwise run past the end.
    ASSERT_EQ(l.size(), 2u + 21 + 1 + 7 + 1 + 2 + 1 + 7 + 1 + 2 + 1 + 8);
    EXPECT_EQ(l[0], "NbRepaint=0");
    EXPECT_EQ(l[1], "");
    EXPECT_EQ(l[2], "0979  0978  0978  0978  0978  0978  0978  0978  0978  0979  ");
    EXPECT_EQ(l[2 + 20], "0979  0979  0979  0979  0979  0979  0979  0979  0979  0979  ");
    EXPECT_EQ(l[2 + 19].substr(24, 12), "0979  0979  ");
    // Board rows start at l[2] and each cell takes six characters, so column 2 of row 18 begins at
    // offset 12.
    EXPECT_EQ(l[2 + 18].substr(12, 6), "-113  ");
    EXPECT_EQ(l[24], "PieceCouranteType=2");
    EXPECT_EQ(l[26], "PieceCouranteY=0");
    EXPECT_EQ(l[32], "Pause=True");
    EXPECT_EQ(l[33], "Perdu=False");
    EXPECT_EQ(l[35], "TmrAnim Disabled Interval=100");
    EXPECT_EQ(l[36], "TmrJeu Disabled Interval=650");
    EXPECT_EQ(l[40], "TmrChrono Enabled Interval=1000");
    EXPECT_EQ(l[43], "CptYoupiMdr=0");
    EXPECT_EQ(l[46], "TabOptions=111111111111111");
    EXPECT_EQ(l[47], "NbOptionsRestantes=15");
    EXPECT_TRUE(l.back().starts_with("OptionVeilleDuree="));
}

TEST(LegendeTriche, SixteenClicksComeBackToZero) {
    std::string l = "0";
    std::vector<std::string> vus;
    // Each label is fed back in as the next input, so vus[i] holds the label after i + 1 clicks.
    for (int i = 0; i < 16; ++i) vus.push_back(l = debug::LegendeTricheSuivante(l));
    EXPECT_EQ(vus.front(), "1");
    EXPECT_EQ(vus[14], "15");
    EXPECT_EQ(vus.back(), "0");
}

}  // namespace
