// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system's default language as a Windows language identifier, read from
// the POSIX locale settings.

#include <cstdint>
#include <string>

namespace platform {

// Identifier for a locale name such as "fr_CA.UTF-8" or "de"; 0x0409 when unknown.
std::uint16_t langIdFromLocaleName(const std::string& locale);
// Identifier from LC_ALL, LC_MESSAGES or LANG, the first one set and not empty.
std::uint16_t systemLangId();

}  // namespace platform
