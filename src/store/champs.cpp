#include "store/champs.h"

#include <cstdlib>

namespace store {

std::string IntToStr_LgFixe(std::int32_t valeur, int largeur) {
    std::string texte = std::to_string(std::llabs(static_cast<long long>(valeur)));
    if (static_cast<int>(texte.size()) < largeur)
        texte.insert(0, static_cast<std::size_t>(largeur) - texte.size(), '0');
    if (valeur < 0) texte[0] = '-';
    return texte;
}

std::string StrToStr_LgFixe(const std::string& texte, int largeur) {
    std::string s = texte.substr(0, static_cast<std::size_t>(largeur < 0 ? 0 : largeur));
    s.resize(static_cast<std::size_t>(largeur < 0 ? 0 : largeur), ' ');
    return s;
}

}  // namespace store
