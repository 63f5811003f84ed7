// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/cp1252.h"

#include <array>
#include <cstdint>

namespace lang {
namespace {

// Code points of bytes 0x80..0x9F; 0 where the byte is undefined.
constexpr std::array<char32_t, 32> kHaut{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// A byte with no character assigned keeps its own value: 0x81 finds 0 at kHaut[1] and comes back
// as U+0081, while 0x80 gives U+20AC.
char32_t PointDeCode(unsigned char b) {
    if (b >= 0x80 && b < 0xA0) return kHaut[b - 0x80] != 0 ? kHaut[b - 0x80] : b;
    return b;
}

// Three bytes are enough, since PointDeCode gives nothing above 0xFFFF: U+20AC is written as E2 82
// AC.
void AjouterUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

char OctetCp1252(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
    // The zeros in kHaut cannot match here, because a cp of 0 has already returned above. The
    // index gives the byte back: U+2022 is found at 21, hence 0x95.
    for (std::size_t i = 0; i < kHaut.size(); ++i)
        if (kHaut[i] == cp) return static_cast<char>(0x80 + i);
    return '?';
}

}  // namespace

std::string Utf8VersCp1252(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        char32_t cp = b;
        std::size_t n = 1;
        // The tests go from the highest lead byte down, so each one needs only a lower bound.
        if (b >= 0xF0) {
            n = 4;
            cp = b & 0x07;
        } else if (b >= 0xE0) {
            n = 3;
            cp = b & 0x0F;
        } else if (b >= 0xC0) {
            n = 2;
            cp = b & 0x1F;
        } else if (b >= 0x80) {
            out += '?';  // a stray continuation byte
            ++i;
            continue;
        }
        // A sequence cut short by the end of the text becomes a single '?' and ends the
        // conversion; without this test the loop below would read past s.
        if (i + n > s.size()) {
            out += '?';
            break;
        }
        // Each further byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        for (std::size_t k = 1; k < n; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out += OctetCp1252(cp);
        i += n;
    }
    return out;
}

std::string Cp1252VersUtf8(std::string_view s) {
    std::string out;
    for (char c : s) AjouterUtf8(out, PointDeCode(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace lang
