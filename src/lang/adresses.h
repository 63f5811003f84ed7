// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Addresses and lines of the game that are ours to choose. They are kept here,
// in one place, because the texts of the menu and of the mails quote them.

namespace lang {

inline constexpr const char* AdresseHallOfFame = "https://bouncelot3.example.org/records";
inline constexpr const char* AdresseCreditsProg = "b3.example.org/prog";
inline constexpr const char* AdresseCreditsDesign = "b3.example.org/design";
inline constexpr const char* AdresseCreditsSmilies = "b3.example.org/art";
inline constexpr const char* AdresseMailRecords = "records@bouncelot3.example.org";
// The two digits that start every mailed record, known to whoever reads the mails.
inline constexpr const char* PrefixeRecord = "31";
inline constexpr const char* Version = "v 3.0 (Linux)";
inline constexpr const char* Auteur = "The Bouncelot3 team, 2026";

}  // namespace lang
