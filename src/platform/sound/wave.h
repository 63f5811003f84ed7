// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// WAVE files as the game carries them: PCM samples with their format.

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

struct Wave {
    std::uint32_t rate = 0;
    std::uint16_t channels = 0;
    std::uint16_t bitsPerSample = 0;
    std::string_view samples;  // points into the file's bytes
};

// Reads a RIFF/WAVE image of 8- or 16-bit PCM; nothing when it is not one.
std::optional<Wave> parseWave(std::string_view bytes);

}  // namespace platform
