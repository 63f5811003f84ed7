// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one random generator of the game: seeded once, every use draws afresh.

#include <cstdint>
#include <random>

namespace platform {

class Random {
public:
    explicit Random(std::uint64_t seed)
        : gen_(static_cast<std::mt19937::result_type>(seed ^ (seed >> 32))) {}
    // A uniform integer in 0..n-1; 0 when n < 1.
    int operator()(int n);
    void reseed(std::uint64_t seed) {
        gen_.seed(static_cast<std::mt19937::result_type>(seed ^ (seed >> 32)));
    }

private:
    std::mt19937 gen_;
};

// A seed from the machine's clock, for a game started without --seed.
std::uint64_t clockSeed();

}  // namespace platform
