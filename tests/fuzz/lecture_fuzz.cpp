// Arbitrary stored text through the saved-game reader; what it accepts is
// then played, and must leave a board the game can draw and play on.

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "harnais.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::Entree entree = fuzz::Decouper({reinterpret_cast<const char*>(data), size});
    banc::Banc b(1);
    b.Vider();
    if (!fuzz::Restaurer(entree.texte, b)) return 0;
    fuzz::Jouer(b, entree.coups);
    // The rules never leave an undefined code, nor move a wall.
    for (int x = 0; x < engine::NbColonnes; ++x)
        for (int y = 0; y < engine::NbLignes; ++y) {
            const int code = b.e.Case(x, y);
            const bool cadre = x == 0 || x == 9 || y == 20 || (y == 19 && (x == 4 || x == 5));
            if (!store::CodeDefini(code) || (code == engine::CaseMur) != cadre) {
                std::fprintf(stderr, "cell (%d, %d) holds %d after play\n", x, y, code);
                __builtin_trap();
            }
        }
    return 0;
}
