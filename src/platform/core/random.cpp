// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/random.h"

#include <chrono>

namespace platform {

int Random::operator()(int n) {
    if (n < 1) return 0;
    // Multiply-shift keeps the draw uniform enough for n << 2^32 and identical on every platform.
    const std::uint64_t r = gen_();
    ++draws_;
    return static_cast<int>((r * static_cast<std::uint64_t>(n)) >> 32);
}

std::uint64_t clockSeed() {
    return static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

}  // namespace platform
