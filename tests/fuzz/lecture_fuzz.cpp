// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary stored text through the saved-game reader. What it accepts is a
// game the rules can go on with, and written again it reads back the same.
// (Play after a restore is the restore-path target's.)

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "debug/invariants.h"
#include "harnais.h"
#include "store/sauvegarde.h"
#include "support/banc.h"

namespace {

void Echec(const char* quoi, const std::string& detail) {
    std::fprintf(stderr, "%s: %s\n", quoi, detail.c_str());
    __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::Entree entree = fuzz::Decouper({reinterpret_cast<const char*>(data), size});
    static banc::Banc vide(1);
    static const bool pret = (vide.Vider(), true);
    (void)pret;
    engine::EtatJeu lu = vide.e;
    if (!store::LireChaineSauvegarde(entree.texte, lu)) return 0;
    // What the reader accepts is a sound game...
    const std::string faute = debug::VerifierInvariants(lu, vide.tmr);
    if (!faute.empty()) Echec("after the read", faute);
    // ...and what the writer makes of it reads back as the same game.
    const std::string ecrit = store::ChaineSauvegarde(lu);
    engine::EtatJeu relu = vide.e;
    if (!store::LireChaineSauvegarde(ecrit, relu)) Echec("written again, refused", ecrit);
    if (store::ChaineSauvegarde(relu) != ecrit || relu.Grille != lu.Grille)
        Echec("written again, changed", ecrit);
    return 0;
}
