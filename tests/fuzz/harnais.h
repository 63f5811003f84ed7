// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the fuzz targets and their seed maker share: the make-up of an input.

#include <string>
#include <string_view>

#include "store/crypter.h"

namespace fuzz {

// An input is the stored text (scrambled, or plain after a leading 'P'),
// then optionally a line break and one byte per key or wait.
struct Entree {
    std::string texte;
    std::string_view coups;
};

inline Entree Decouper(std::string_view brute) {
    Entree e;
    if (const auto nl = brute.rfind('\n'); nl != std::string_view::npos) {
        e.coups = brute.substr(nl + 1);
        brute = brute.substr(0, nl);
    }
    e.texte = !brute.empty() && brute.front() == 'P' ? std::string(brute.substr(1))
                                                     : store::Decrypter(brute);
    return e;
}

}  // namespace fuzz
