// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/bdr.h"

namespace store {

std::string LireStringDansBdr(platform::SettingsStore& bdr, const std::string& nom) {
    std::string texte = bdr.read(CleBdr, nom).value_or(std::string());
    // A string value ends at its first zero character.
    if (const auto zero = texte.find('\0'); zero != std::string::npos) texte.resize(zero);
    return texte;
}

void EcrireStringDansBdr(platform::SettingsStore& bdr, const std::string& nom,
                         const std::string& valeur) {
    // A store that cannot be written loses the game silently, as the
    // registry did; the previous value stays whole.
    (void)bdr.write(CleBdr, nom, valeur);
}

}  // namespace store
