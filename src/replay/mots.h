// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words of the folder's text files (a recording, the index): separated by
// one space, numbers read whole or not at all.

#include <charconv>
#include <string_view>
#include <system_error>
#include <vector>

namespace replay {

inline std::vector<std::string_view> Mots(std::string_view ligne) {
    std::vector<std::string_view> mots;
    std::size_t debut = 0;
    for (;;) {
        const std::size_t fin = ligne.find(' ', debut);
        mots.push_back(ligne.substr(debut, fin - debut));
        if (fin == std::string_view::npos) return mots;
        debut = fin + 1;
    }
}

template <typename T>
bool Nombre(std::string_view s, T& v, int base = 10) {
    if (s.empty() || s.size() > 20) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v, base);
    return ec == std::errc() && p == s.data() + s.size();
}

}  // namespace replay
