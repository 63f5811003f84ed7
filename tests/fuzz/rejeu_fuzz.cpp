// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes through the replay file's reader. It answers a file or one
// reason, never more; what it accepts, written again, reads back the same
// and is written the same.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string_view>
#include <variant>

#include "lang/adresses.h"
#include "replay/fichier.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view texte(reinterpret_cast<const char*>(data), size);
    const replay::Lecture lu = replay::Lire(texte, lang::Version);
    if (const auto* refus = std::get_if<std::string>(&lu)) {
        if (refus->empty() || refus->find('\n') != std::string::npos) __builtin_trap();
        return 0;
    }
    const replay::Fichier& f = std::get<replay::Fichier>(lu);
    const std::string ecrit = replay::Ecrire(f);
    const replay::Lecture relu = replay::Lire(ecrit, lang::Version);
    const auto* g = std::get_if<replay::Fichier>(&relu);
    if (!g) {
        std::fprintf(stderr, "written, refused: %s\n", std::get<std::string>(relu).c_str());
        __builtin_trap();
    }
    if (!(*g == f) || replay::Ecrire(*g) != ecrit) {
        std::fprintf(stderr, "read back differs\n");
        __builtin_trap();
    }
    return 0;
}
