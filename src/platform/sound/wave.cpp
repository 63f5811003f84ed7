// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sound/wave.h"

#include <cstring>

namespace platform {
namespace {

// Finds the format and the samples of a WAVE image in memory, copying nothing. parseWave walks the
// chunks behind the 12-byte RIFF header, reading their numbers byte by byte through le32 and le16,
// so that neither alignment nor the machine's byte order matters, and judges the format once the
// walk is over. The samples returned last no longer than the caller's bytes.
std::uint32_t le32(const char* p) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(p[i]);
    return v;
}
std::uint16_t le16(const char* p) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(p[0]) |
                                      (static_cast<unsigned char>(p[1]) << 8));
}

}  // namespace

std::optional<Wave> parseWave(std::string_view b) {
    if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") return std::nullopt;
    Wave w;
    bool format = false;
    for (std::size_t pos = 12; pos + 8 <= b.size();) {
        const std::string_view id = b.substr(pos, 4);
        const std::uint32_t size = le32(b.data() + pos + 4);
        const std::size_t body = pos + 8;
        // Compared with the bytes left, not added to the position, so a huge size cannot overflow.
        if (size > b.size() - body) return std::nullopt;  // a chunk running past the end
        if (id == "fmt " && size >= 16) {
            if (le16(b.data() + body) != 1) return std::nullopt;  // PCM only
            w.channels = le16(b.data() + body + 2);
            w.rate = le32(b.data() + body + 4);
            w.bitsPerSample = le16(b.data() + body + 14);
            format = true;
        } else if (id == "data") {
            w.samples = b.substr(body, size);
        }
        // Chunks are padded to even lengths: 5 bytes at 20 put the next header at 26.
        pos = body + size + (size & 1);
    }
    if (!format || w.samples.empty() || w.channels < 1 || w.channels > 2 || w.rate < 1000 ||
        w.rate > 192000 || (w.bitsPerSample != 8 && w.bitsPerSample != 16))
        return std::nullopt;
    return w;
}

}  // namespace platform
