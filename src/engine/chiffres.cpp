// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdlib>

#include "engine/etat.h"

namespace engine {
namespace {

// The digit at position p (0 = units) of |n|, or the first digit when |n| has too few.
int Chiffre(int n, int p) {
    long long v = std::llabs(static_cast<long long>(n));
    long long div = 1;
    for (int i = 0; i < p; ++i) div *= 10;
    if (v < div) {
        while (v >= 10) v /= 10;
        return static_cast<int>(v);
    }
    return static_cast<int>((v / div) % 10);
}

}  // namespace

int Unite(int n) {
    return Chiffre(n, 0);
}
int Dizaine(int n) {
    return Chiffre(n, 1);
}
int Centaine(int n) {
    return Chiffre(n, 2);
}

}  // namespace engine
