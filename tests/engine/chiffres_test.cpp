// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "engine/etat.h"

namespace {

// Checks the three digit readers against a table of codes. The sign is ignored and a missing place
// repeats the leading digit, so 45 reads 4, 4, 5, while 1234 reads 2, 3, 4.
struct CasChiffres {
    int n, centaine, dizaine, unite;
};

TEST(Chiffres, ReadTheDigitsOfTheMagnitudeAndFallBackToTheFirstDigit) {
    const CasChiffres cas[] = {
        {-113, 1, 1, 3}, {978, 9, 7, 8}, {257, 2, 5, 7},  {0, 0, 0, 0},
        {7, 7, 7, 7},    {45, 4, 4, 5},  {-999, 9, 9, 9}, {1234, 2, 3, 4},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(engine::Centaine(c.n), c.centaine);
        EXPECT_EQ(engine::Dizaine(c.n), c.dizaine);
        EXPECT_EQ(engine::Unite(c.n), c.unite);
    }
    EXPECT_EQ(engine::Dizaine(INT32_MIN), 4);  // no overflow on the most negative code
}

}  // namespace
