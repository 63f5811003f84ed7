// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Puts the option cycle of a test bench into one of its phases.

#include "engine/etat.h"

namespace banc {

// Option k survives the draw and is announced.
inline void Annoncer(engine::EtatJeu& e, int k, int debut = 1) {
    for (int i = 1; i <= engine::NbOptions; ++i) e.TabOptions[i] = i == k ? 1 : 0;
    e.NbOptionsRestantes = 1;
    e.OptionEnCours = k;
    e.OptionClignotementDebutDuree = debut;
    e.OptionTraitementDuree = 0;
    e.OptionTraitementDureeMax = 0;
    e.OptionClignotementFinDuree = 0;
    e.OptionVeilleDuree = 0;
}

// Option k runs at `duree` of `max` ticks (duree = max + 1: end announcement).
inline void Lancer(engine::EtatJeu& e, int k, int duree, int max, int fin = 0) {
    Annoncer(e, k, 0);
    e.OptionTraitementDuree = duree;
    e.OptionTraitementDureeMax = max;
    e.OptionClignotementFinDuree = fin;
}

}  // namespace banc
