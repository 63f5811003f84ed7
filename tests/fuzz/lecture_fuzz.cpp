// Arbitrary stored text through the saved-game reader; what it accepts is
// then played, and must leave a board the game can draw and play on.

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "debug/invariants.h"
#include "harnais.h"

namespace {

void Verifier(const banc::Banc& b, const char* quand) {
    const std::string faute = debug::VerifierInvariants(b.e, b.tmr);
    if (faute.empty()) return;
    std::fprintf(stderr, "%s: %s\n", quand, faute.c_str());
    __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::Entree entree = fuzz::Decouper({reinterpret_cast<const char*>(data), size});
    banc::Banc b(1);
    b.Vider();
    if (!fuzz::Restaurer(entree.texte, b)) return 0;
    // What the reader accepts is a sound game, and the rules keep it sound.
    Verifier(b, "after the restore");
    fuzz::Jouer(b, entree.coups);
    Verifier(b, "after play");
    return 0;
}
