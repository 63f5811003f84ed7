// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts shown while a recorded game is watched in the window.

#include <string>

namespace lang {

// The banner over the message strip, before the speed ("Replay"), in
// language 1..7 (Windows-1252); a language out of range reads as English.
const std::string& TexteRejeu(int langue);

}  // namespace lang
