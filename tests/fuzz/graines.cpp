// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the seed inputs of the fuzz target into a folder: saved games of
// fresh, played, optioned and lost levels, plain and scrambled.

#include <fstream>
#include <iostream>
#include <string>

#include "harnais.h"
#include "store/sauvegarde.h"
#include "support/banc.h"

namespace {

// The blind player's moves, in turn: drops and turns, so the levels fill up.
constexpr engine::Sens kCoups[] = {engine::Sens::Gauche, engine::Sens::Droite, engine::Sens::Bas,
                                   engine::Sens::Haut,   engine::Sens::Bas,    engine::Sens::Bas};

void Ecrire(const std::string& dossier, const std::string& nom, const std::string& contenu) {
    std::ofstream(dossier + "/" + nom, std::ios::binary) << contenu;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: graines FOLDER\n";
        return 2;
    }
    const std::string dossier = argv[1];
    const std::string coups = "\n\x0c\x02\x08\x14\x03\x01\x7c\x02\x02\x44\x03\x24\xfc";
    int n = 0;
    for (unsigned graine = 1; graine <= 6; ++graine) {
        banc::Banc b(graine);
        b.AvecOptions();
        b.moteur->InitJeu(static_cast<int>(graine * 4 - 3), 0);
        b.e.Pause = 0;
        b.tmr.TmrJeu.start();
        if (graine % 2 == 0) b.triche = std::to_string(graine + 1);  // a favoured option
        // Play blindly: drops and turns, so the levels fill up, chain and end.
        for (int i = 0; i < static_cast<int>(graine) * 120; ++i) {
            if (b.tmr.TmrJeu.enabled() && b.e.PieceCouranteY >= 1)
                b.moteur->Mouvement(kCoups[(i * 7 + graine) % 6]);
            b.loop.advance(120);
            b.Tasser();
        }
        const std::string chaine = store::ChaineSauvegarde(b.e);
        Ecrire(dossier, "plain" + std::to_string(++n), "P" + chaine + coups);
        Ecrire(dossier, "crypt" + std::to_string(n), store::Crypter(chaine) + coups);
    }
    // A fresh level with each option announced, running or ending.
    banc::Banc b(7);
    b.moteur->InitJeu(12, 0);
    for (int k = 1; k <= engine::NbOptions; ++k)
        for (int phase = 0; phase < 3; ++phase) {
            engine::EtatJeu e = b.e;
            e.TabOptions.fill(0);
            e.TabOptions[k] = 1;
            e.NbOptionsRestantes = 1;
            e.OptionEnCours = k;
            e.OptionVeilleDuree = 0;
            e.OptionClignotementDebutDuree = phase == 0 ? 3 : 0;
            e.OptionTraitementDureeMax = phase == 0 ? 0 : 20;
            e.OptionTraitementDuree = phase == 0 ? 0 : phase == 1 ? 4 : 21;
            e.OptionClignotementFinDuree = phase == 2 ? 2 : 0;
            Ecrire(dossier, "option" + std::to_string(k) + "-" + std::to_string(phase),
                   "P" + store::ChaineSauvegarde(e) + coups);
        }
    return 0;
}
