// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/crypter.h"

#include "store/champs.h"

namespace store {
namespace {

// Value of a run of decimal digits (at most six, so it fits).
int Valeur(std::string_view chiffres) {
    int v = 0;
    for (const char c : chiffres) v = v * 10 + (c - '0');
    return v;
}

// The digit a scrambled character stands for, or -1 for a foreign character.
int ChiffreDe(char c) {
    for (int d = 0; d < 10; ++d)
        if (TabChiffres[static_cast<std::size_t>(d)] == c) return d;
    return -1;
}

}  // namespace

std::string Crypter(std::string_view texte) {
    std::string codes;
    codes.reserve(texte.size() * 3);
    for (const char c : texte) codes += IntToStr_LgFixe(static_cast<unsigned char>(c), 3);

    std::string sortie;
    sortie.reserve((codes.size() + 4) / 5 * 6);
    for (std::size_t i = 0; i < codes.size(); i += 5) {
        const int v = Valeur(std::string_view(codes).substr(i, 5));
        sortie += IntToStr_LgFixe(MultiplicateurCrypter * v + DecalageCrypter, 6);
    }
    for (char& c : sortie) c = TabChiffres[static_cast<std::size_t>(c - '0')];
    return sortie;
}

std::string Decrypter(std::string_view texte) {
    std::string chiffres;
    chiffres.reserve(texte.size());
    for (const char c : texte)
        if (const int d = ChiffreDe(c); d >= 0) chiffres += static_cast<char>('0' + d);

    // Only a scrambled group gives back five digits; a group below the offset
    // or above the largest one cannot come from Crypter and is dropped.
    std::string codes;
    codes.reserve(chiffres.size());
    for (std::size_t i = 0; i < chiffres.size(); i += 6) {
        const int w = Valeur(std::string_view(chiffres).substr(i, 6)) - DecalageCrypter;
        if (w < 0 || w / MultiplicateurCrypter > 99999) continue;
        codes += IntToStr_LgFixe(w / MultiplicateurCrypter, 5);
    }

    std::string sortie;
    sortie.reserve(codes.size() / 3 + 1);
    for (std::size_t i = 0; i < codes.size(); i += 3) {
        const int c = Valeur(std::string_view(codes).substr(i, 3));
        if (c >= 32 && c <= 254) sortie += static_cast<char>(c);
    }
    return sortie;
}

}  // namespace store
