// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a saved game of a started level into a settings folder, so that the
// window benchmarks can start the real program straight into that level.
//
//   preparer_partie DIR LEVEL

#include <cstdio>
#include <cstdlib>

#include "platform/qt/ini_settings_store.h"
#include "store/bdr.h"
#include "store/crypter.h"
#include "store/sauvegarde.h"
#include "support/banc.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: preparer_partie DIR LEVEL\n");
        return 2;
    }
    banc::Banc b(5);
    b.AvecOptions();
    b.moteur->InitJeu(std::atoi(argv[2]), 0);
    b.e.NiveauCommence = 1;  // comes back with the menu open
    platform::IniSettingsStore bdr(argv[1]);
    store::EcrireStringDansBdr(bdr, "Sauvegarde", store::Crypter(store::ChaineSauvegarde(b.e)));
    return 0;
}
