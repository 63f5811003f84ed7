// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/champs.h"

#include <cstdlib>

namespace store {

std::string IntToStr_LgFixe(std::int32_t valeur, int largeur) {
    // Widened to 64 bits first, because the magnitude of -2147483648 does not fit in 32.
    std::string texte = std::to_string(std::llabs(static_cast<long long>(valeur)));
    if (static_cast<int>(texte.size()) < largeur)
        texte.insert(0, static_cast<std::size_t>(largeur) - texte.size(), '0');
    // The sign overwrites a character instead of adding one: -42 in four goes from "0042" to
    // "-042". A negative value that fills the width would lose its first digit, so Ecrire in the
    // saved game clamps with BornerAuChamp beforehand.
    if (valeur < 0) texte[0] = '-';
    return texte;
}

std::int32_t BornerAuChamp(std::int32_t valeur, int largeur) {
    if (largeur < 1) return 0;
    long long haut = 1;
    // Stopping at 10^9 keeps both limits within 32 bits; widths above nine share the limits of
    // nine.
    for (int i = 0; i < largeur && haut < 1'000'000'000LL; ++i) haut *= 10;
    const long long maxi = haut - 1;          // all nines
    const long long mini = -(haut / 10 - 1);  // '-' then all nines
    if (valeur > maxi) return static_cast<std::int32_t>(maxi);
    if (valeur < mini) return static_cast<std::int32_t>(mini);
    return valeur;
}

std::string StrToStr_LgFixe(const std::string& texte, int largeur) {
    const std::size_t n = static_cast<std::size_t>(largeur < 0 ? 0 : largeur);
    std::string s = texte.substr(0, n);
    s.resize(n, ' ');
    return s;
}

std::optional<std::int32_t> StrToInt_SinonHalt(std::string_view texte) {
    const bool negatif = !texte.empty() && texte.front() == '-';
    const std::string_view chiffres = negatif ? texte.substr(1) : texte;
    if (chiffres.empty()) return std::nullopt;
    long long v = 0;
    for (const char c : chiffres) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
        // Tested at each digit, so a long run cannot overflow v. 2147483648 itself passes, as it
        // is valid after a '-'; without the sign the later INT32_MAX test refuses it.
        if (v > 2147483648LL) return std::nullopt;  // beyond 32 bits: not a field we write
    }
    if (negatif) v = -v;
    if (v > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(v);
}

std::string StrToStr_AvecTrim(std::string_view texte) {
    // Where char is signed, accented letters are negative and would count as blanks without the
    // cast.
    auto blanc = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    while (!texte.empty() && blanc(texte.front())) texte.remove_prefix(1);
    while (!texte.empty() && blanc(texte.back())) texte.remove_suffix(1);
    return std::string(texte);
}

}  // namespace store
