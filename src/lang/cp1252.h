// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows-1252 is the text of the game; UTF-8 is the text of the desktop.

#include <string>
#include <string_view>

namespace lang {

// Characters without a Windows-1252 byte become '?'.
std::string Utf8VersCp1252(std::string_view utf8);
std::string Cp1252VersUtf8(std::string_view cp1252);

}  // namespace lang
