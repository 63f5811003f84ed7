// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The personal record as it is mailed: the plain record, scrambled, and the
// "mailto:" request that carries it to the keepers of the table of records.

#include <cstdint>
#include <string>
#include <string_view>

namespace store {

// The tag, the points in six digits, the level number in three, and the first
// five characters of the name without its outer blanks: 11 to 16 characters.
std::string RecordEnClair(std::string_view prefixe, std::int32_t recordScore,
                          std::int32_t recordNiveau, const std::string& recordNom);

// A Windows-1252 text as UTF-8 with every byte outside the unreserved
// characters (letters, digits, "-", ".", "_", "~") written %XX.
std::string EncoderPourcent(std::string_view cp1252);

// The parts of the mail, in the current language (Windows-1252).
struct TextesMail {
    std::string debut, score, fin;
};

// "mailto:", the address, the subject and the body: the texts around the
// name and the scrambled record. The name is percent-encoded, so that no
// character of it can end the body or add a field to the request.
std::string RequeteMailRecord(std::string_view adresse, const TextesMail& textes,
                              const std::string& nom, const std::string& recordCrypte);

}  // namespace store
