// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/record.h"

#include "lang/cp1252.h"
#include "store/champs.h"

namespace store {

std::string RecordEnClair(std::string_view prefixe, std::int32_t recordScore,
                          std::int32_t recordNiveau, const std::string& recordNom) {
    std::string clair(prefixe);
    // The state holds five times the points and three times the level, the same factors as in the
    // saved game: a score of 1250 is written 000250.
    clair += IntToStr_LgFixe(recordScore / 5, 6);
    clair += IntToStr_LgFixe(recordNiveau / 3, 3);
    // Trimmed before the cut, so leading blanks do not use up the five characters.
    clair += StrToStr_AvecTrim(recordNom).substr(0, 5);
    return clair;
}

std::string EncoderPourcent(std::string_view cp1252) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encode;
    for (const char c : lang::Cp1252VersUtf8(cp1252)) {
        // Unsigned, so that both halves of a byte index kHex within 0..15: an e acute becomes the
        // bytes C3 A9, written %C3%A9.
        const auto o = static_cast<unsigned char>(c);
        const bool libre = (o >= 'A' && o <= 'Z') || (o >= 'a' && o <= 'z') ||
                           (o >= '0' && o <= '9') || o == '-' || o == '.' || o == '_' || o == '~';
        if (libre) {
            encode += c;
        } else {
            encode += '%';
            encode += kHex[o >> 4];
            encode += kHex[o & 15];
        }
    }
    return encode;
}

std::string RequeteMailRecord(std::string_view adresse, const TextesMail& textes,
                              const std::string& nom, const std::string& recordCrypte) {
    std::string requete = "mailto:";
    requete += adresse;
    requete += "?subject=Bouncelot3&body=";
    requete += textes.debut;
    // Only the name is encoded here. The address and the texts go in as given, so they must
    // already suit a mailto request; Crypter's output is all letters and digits.
    requete += EncoderPourcent(nom);
    requete += textes.score;
    requete += recordCrypte;
    requete += textes.fin;
    return requete;
}

}  // namespace store
