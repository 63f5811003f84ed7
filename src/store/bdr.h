// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two settings-store operations of the game: one key, string values.

#include <string>

#include "platform/core/settings_store.h"

namespace store {

// The key that holds every value the game keeps.
inline constexpr char CleBdr[] = "SOFTWARE\\Bouncelot3";

// The value's text; "" when the key or the value does not exist.
std::string LireStringDansBdr(platform::SettingsStore& bdr, const std::string& nom);
// Creates the key if needed and writes the value.
void EcrireStringDansBdr(platform::SettingsStore& bdr, const std::string& nom,
                         const std::string& valeur);

}  // namespace store
