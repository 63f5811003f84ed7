// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one random generator of the game: seeded once, every use draws afresh.

#include <cstdint>
#include <random>

namespace platform {

class Random {
public:
    explicit Random(std::uint64_t seed)
        : gen_(static_cast<std::mt19937::result_type>(seed ^ (seed >> 32))), seed_(seed) {}
    // A uniform integer in 0..n-1; 0 when n < 1.
    int operator()(int n);
    void reseed(std::uint64_t seed) {
        gen_.seed(static_cast<std::mt19937::result_type>(seed ^ (seed >> 32)));
        seed_ = seed;
        draws_ = 0;
    }
    // The generator's state as the seed and the count of draws since: a
    // recorded game starts again from these.
    std::uint64_t seed() const { return seed_; }
    std::uint64_t draws() const { return draws_; }
    void skip(std::uint64_t draws) {
        gen_.discard(draws);
        draws_ += draws;
    }

private:
    std::mt19937 gen_;
    std::uint64_t seed_;
    std::uint64_t draws_ = 0;
};

// A seed from the machine's clock, for a game started without --seed.
std::uint64_t clockSeed();

}  // namespace platform
