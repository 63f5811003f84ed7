// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The saved game as plain text: 958 characters of fixed-width fields read
// strictly by position (the board, the counters, the pairs, sound, language,
// the option cycle and the personal record, then a trailer).

#include <string>
#include <string_view>

#include "engine/etat.h"

namespace store {

inline constexpr int LgChaineSauvegarde = 958;
inline constexpr std::string_view FinSauvegarde = "FINI!!!";

// The plain saved game. A value wider than its field is written as the
// largest the field holds, and a name character that cannot survive the
// scrambler as '?', so what is written always reads back.
std::string ChaineSauvegarde(const engine::EtatJeu& e);

// Reads a decoded saved game into `lu` (the board and every saved field; the
// rest of `lu` is left alone). False when a field is missing, is not a
// number, or holds what the game can never be in: an undefined cell code, a
// wall missing from the frame or standing in the well, a pair outside the
// well or whose halves do not point to each other, an option cycle that
// could not go on, a count out of range. `lu` is then partly written and must
// be thrown away.
bool LireChaineSauvegarde(std::string_view texte, engine::EtatJeu& lu);

// Copies every saved field except the board from `lu` to `e`.
void CopierChampsSauvegardes(const engine::EtatJeu& lu, engine::EtatJeu& e);

}  // namespace store
