// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fixed-width decimal and text fields: the one way numbers and names become
// stored or mailed text, and back.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace store {

// Zero-padded decimal text of at least `largeur` characters; a negative value
// has its first character replaced by '-'. Never cut.
std::string IntToStr_LgFixe(std::int32_t valeur, int largeur);

// The value brought into what a field of `largeur` characters can hold
// (-99..999 for three characters, 0..9 for one), so that a wider value never
// shifts the fields after it.
std::int32_t BornerAuChamp(std::int32_t valeur, int largeur);

// The text cut or padded with spaces to exactly `largeur` characters.
std::string StrToStr_LgFixe(const std::string& texte, int largeur);

// The value of a decimal field: digits, optionally after one leading '-'.
// Anything else is empty; the caller then takes the settings-store error path.
std::optional<std::int32_t> StrToInt_SinonHalt(std::string_view texte);

// The text without the characters of code 32 or less at either end.
std::string StrToStr_AvecTrim(std::string_view texte);

}  // namespace store
