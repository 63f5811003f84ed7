#pragma once
// Fixed-width decimal and text fields: the one way numbers and names become
// stored or mailed text.

#include <cstdint>
#include <string>

namespace store {

// Zero-padded decimal text of at least `largeur` characters; a negative value
// has its first character replaced by '-'. Never cut.
std::string IntToStr_LgFixe(std::int32_t valeur, int largeur);
// The text cut or padded with spaces to exactly `largeur` characters.
std::string StrToStr_LgFixe(const std::string& texte, int largeur);

}  // namespace store
