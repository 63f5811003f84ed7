// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The digit scrambler: any text becomes a longer text of ten characters only,
// so the saved game and the mailed record cannot be read or edited by eye.

#include <array>
#include <string>
#include <string_view>

namespace store {

// The three settings of the scrambler. Saved games and mailed records written
// by one build are read by every other, so these never change.
inline constexpr std::array<char, 10> TabChiffres = {'b', '4', 'e', '0', '9',
                                                     'a', '2', 'f', '6', 'd'};
inline constexpr int MultiplicateurCrypter = 7;
inline constexpr int DecalageCrypter = 12345;
static_assert(MultiplicateurCrypter > 0 && DecalageCrypter > 0 &&
                  MultiplicateurCrypter * 99999 + DecalageCrypter < 1'000'000,
              "every scrambled group must fit in six digits");

// Codes of the text as three digits each, in groups of five digits, each
// group v written as m*v + k in six digits, every digit substituted.
std::string Crypter(std::string_view texte);

// The inverse; characters outside the ten of TabChiffres are skipped, and
// codes outside 32..254 are dropped.
std::string Decrypter(std::string_view texte);

}  // namespace store
