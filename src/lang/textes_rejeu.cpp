// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of a recorded game watched in the window, in seven languages.

#include "lang/textes_rejeu.h"

#include <array>

#include "lang/cp1252.h"
#include "lang/langue.h"

namespace lang {

const std::string& TexteRejeu(int langue) {
    // fr, en, de, nl, es, pt, it
    static const std::array<std::string, NbLangues> textes = [] {
        const std::array<const char*, NbLangues> ecrits{
            "Revoir", "Replay", "Wiedergabe", "Herhaling", "Repetición", "Repetição", "Replica"};
        std::array<std::string, NbLangues> t;
        for (std::size_t i = 0; i < t.size(); ++i) t[i] = Utf8VersCp1252(ecrits[i]);
        return t;
    }();
    return textes[IndiceLangue(langue)];
}

}  // namespace lang
