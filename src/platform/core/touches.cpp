// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/touches.h"

#include <charconv>
#include <utility>

namespace platform::vk {
namespace {

// The keys with a name of their own; letters, digits, keypad digits and
// function keys are made from their character or number.
constexpr std::pair<const char*, int> kNoms[] = {
    {"Left", Left},
    {"Right", Right},
    {"Up", Up},
    {"Down", Down},
    {"Space", Space},
    {"Enter", Enter},
    {"Esc", Escape},
    {"Tab", Tab},
    {"Backspace", Backspace},
    {"PageUp", PageUp},
    {"PageDown", PageDown},
    {"End", End},
    {"Home", Home},
    {"Insert", Insert},
    {"Delete", Delete},
    {"Pause", Pause},
    {"Clear", Clear},
    {"Shift", Shift},
    {"Ctrl", Control},
    {"Alt", Alt},
    {"Meta", Meta},
    {"Menu", Menu},
    {"PrintScreen", PrintScreen},
    {"NumLock", NumLock},
    {"ScrollLock", ScrollLock},
    {"CapsLock", CapsLock},
    {"NumMultiply", NumMultiply},
    {"NumAdd", NumAdd},
    {"NumSubtract", NumSubtract},
    {"NumDecimal", NumDecimal},
    {"NumDivide", NumDivide},
    {"Semicolon", Semicolon},
    {"Equal", Equal},
    {"Comma", Comma},
    {"Minus", Minus},
    {"Period", Period},
    {"Slash", Slash},
};

}  // namespace

// Tries the forms in turn and returns at the first that fits, so their order decides what a text
// means: "7" is the digit key (55) before the decimal reading could make it code 7. Table names
// must match exactly, case included: "left" gives -1.
int CodeDeNom(const std::string& nom) {
    for (const auto& [n, code] : kNoms)
        if (nom == n) return code;
    if (nom.size() == 4 && nom.starts_with("Num") && nom[3] >= '0' && nom[3] <= '9')
        return Num0 + (nom[3] - '0');
    // "F24" gives 112 + 24 - 1 = 135. "F" alone is left to the letter test, and "F25" falls
    // through to the decimal reading, which fails on it.
    if (nom.size() >= 2 && nom.size() <= 3 && nom[0] == 'F') {
        int n = 0;
        const auto [p, ec] = std::from_chars(nom.data() + 1, nom.data() + nom.size(), n);
        if (ec == std::errc() && p == nom.data() + nom.size() && n >= 1 && n <= 24)
            return F1 + n - 1;
    }
    if (nom.size() == 1) {
        const char c = nom[0];
        // Raised to upper case because 'a' itself is 97, the code of Num1.
        if (c >= 'a' && c <= 'z') return c - 'a' + 'A';
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return c;
    }
    long long v = 0;
    const auto [p, ec] = std::from_chars(nom.data(), nom.data() + nom.size(), v);
    // The whole text must be a number: "12x" fails, as does one too large for v, which sets ec.
    if (!nom.empty() && ec == std::errc() && p == nom.data() + nom.size() && v >= 0 && v <= 65535)
        return static_cast<int>(v);
    return -1;
}

std::optional<std::array<int, 2>> CodesDeListe(const std::string& liste) {
    std::array<int, 2> codes{};
    std::size_t debut = 0;
    for (std::size_t n = 0;; ++n) {
        const std::size_t virgule = liste.find(',', debut);
        // Without a further comma the count is huge and substr stops at the end of the text. The
        // empty piece after "Left," gives -1, which refuses the list.
        const int code = CodeDeNom(liste.substr(debut, virgule - debut));
        // n is tested before codes[n] is written, so a third key never lands outside the array.
        if (n >= codes.size() || code <= 0 || code > 255) return std::nullopt;
        codes[n] = code;
        if (virgule == std::string::npos) break;
        debut = virgule + 1;
    }
    // "A,a" gives {65, 65}, kept as {65, 0}.
    if (codes[1] == codes[0]) codes[1] = 0;
    return codes;
}

std::string ListeDeCodes(const std::array<int, 2>& codes) {
    std::string liste;
    for (int code : codes) {
        // The position is not kept: {0, 37} writes "Left", read back as {37, 0}.
        if (code == 0) continue;
        if (!liste.empty()) liste += ',';
        liste += NomDeCode(code);
    }
    return liste;
}

std::string NomDeCode(int code) {
    for (const auto& [n, c] : kNoms)
        if (code == c) return n;
    if (code >= Num0 && code <= Num9) return "Num" + std::string(1, char('0' + code - Num0));
    if (code >= F1 && code < F1 + 24) return "F" + std::to_string(code - F1 + 1);
    if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9'))
        return std::string(1, static_cast<char>(code));
    // Two digits at least: one digit alone reads back as that digit's key.
    return (code >= 0 && code < 10 ? "0" : "") + std::to_string(code);
}

}  // namespace platform::vk
