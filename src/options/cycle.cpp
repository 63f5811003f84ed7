// SPDX-License-Identifier: GPL-3.0-or-later
// The option cycle, one step per game tick.

#include <cstdlib>

#include "options/options.h"

namespace options {

namespace {

// Every counter of the cycle fits the two digits the saved game gives it.
bool CompteValide(int n) {
    return n >= 0 && n <= 99;
}

}  // namespace

bool CycleCoherent(const engine::EtatJeu& e) {
    int enJeu = 0;
    for (int k = 1; k <= engine::NbOptions; ++k) {
        if (e.TabOptions[k] != 0 && e.TabOptions[k] != 1) return false;
        enJeu += e.TabOptions[k];
    }
    if (e.NbOptionsRestantes != enJeu) return false;
    if (e.OptionEnCours < 0 || e.OptionEnCours > engine::NbOptions) return false;
    for (int n : {e.OptionClignotementDebutDuree, e.OptionTraitementDuree,
                  e.OptionTraitementDureeMax, e.OptionClignotementFinDuree, e.OptionVeilleDuree})
        if (!CompteValide(n)) return false;

    if (e.OptionEnCours == 0) {
        // Idle or drawing: nothing chosen, nothing running, at least two left to draw from.
        if (e.OptionClignotementDebutDuree != 0 || e.OptionTraitementDuree != 0 ||
            e.OptionTraitementDureeMax != 0 || e.OptionClignotementFinDuree != 0)
            return false;
        if (enJeu < 2) return false;
        return e.OptionVeilleDuree == 0 || enJeu == engine::NbOptions;
    }
    // Chosen: the survivor alone is left, and it is either announced or running.
    if (enJeu != 1 || e.TabOptions[e.OptionEnCours] != 1 || e.OptionVeilleDuree != 0) return false;
    const bool annoncee = e.OptionClignotementDebutDuree > 0;
    const bool enCours = e.OptionTraitementDuree > 0;
    if (annoncee == enCours) return false;
    if (annoncee) return e.OptionClignotementFinDuree == 0;
    if (e.OptionTraitementDureeMax < 1 || e.OptionTraitementDuree > e.OptionTraitementDureeMax + 1)
        return false;
    return e.OptionClignotementFinDuree == 0 ||
           e.OptionTraitementDuree > e.OptionTraitementDureeMax;
}

void Options::InitOptions(int veille) {
    e_.NbOptionsRestantes = engine::NbOptions;
    e_.OptionEnCours = 0;
    e_.OptionClignotementDebutDuree = 0;
    e_.OptionTraitementDuree = 0;
    e_.OptionTraitementDureeMax = 0;
    e_.OptionClignotementFinDuree = 0;
    e_.OptionVeilleDuree = veille;
    for (int k = 1; k <= engine::NbOptions; ++k) {
        e_.TabOptions[k] = 1;
        Afficher(engine::Evenement::Quoi::Option, k);
    }
    Afficher(engine::Evenement::Quoi::Jauge);
}

// A damaged cycle (from a saved game) is dropped for a fresh idle wait, as if
// an option had just ended; the counters never run out of range or index
// outside the table that way.
bool Options::RelancerCycleSiIncoherent() {
    if (CycleCoherent(e_)) return false;
    InitOptions(hasard_(60) + 40);
    return true;
}

int Options::OptionFavorisee() const {
    const int n = std::atoi(triche_.c_str());
    return n >= 1 && n <= engine::NbOptions ? n : 0;
}

int Options::OptionsEnJeu() const {
    int n = 0;
    for (int k = 1; k <= engine::NbOptions; ++k)
        if (e_.TabOptions[k] == 1) ++n;
    return n;
}

// Crosses out one option still in play; the last one left becomes the chosen
// option. The cycle is coherent here, so at least two options are in play and
// one of them is not the favoured one: the redraw always ends.
void Options::Tirage() {
    p_.JouerSon(engine::Son::OptionSelection);
    const int favorisee = OptionFavorisee();
    int k = 0;
    do {
        k = hasard_(engine::NbOptions) + 1;
    } while (k == favorisee || e_.TabOptions[k] != 1);
    e_.TabOptions[k] = 0;
    Afficher(engine::Evenement::Quoi::Option, k);

    --e_.NbOptionsRestantes;
    if (e_.NbOptionsRestantes > 1) return;
    for (int survivante = 1; survivante <= engine::NbOptions; ++survivante) {
        if (e_.TabOptions[survivante] != 1) continue;
        e_.OptionEnCours = survivante;
        e_.OptionClignotementDebutDuree = 1;
        Afficher(engine::Evenement::Quoi::Option, survivante);
        return;
    }
}

void Options::IncrementerOption() {
    if (RelancerCycleSiIncoherent()) return;
    if (e_.OptionVeilleDuree > 0) {
        --e_.OptionVeilleDuree;
        return;
    }
    if (e_.OptionEnCours == 0) {
        Tirage();
        return;
    }
    if (e_.OptionClignotementDebutDuree > 0) {
        p_.JouerSon(engine::Son::OptionClignotement);
        ++e_.OptionClignotementDebutDuree;
        Afficher(engine::Evenement::Quoi::Option, e_.OptionEnCours);
        return;
    }
    if (e_.OptionTraitementDuree > 0) {
        if (e_.OptionTraitementDuree <= e_.OptionTraitementDureeMax) {
            ++e_.OptionTraitementDuree;
            Afficher(engine::Evenement::Quoi::Jauge);
        } else {
            p_.JouerSon(engine::Son::OptionClignotement);
            ++e_.OptionClignotementFinDuree;
            Afficher(engine::Evenement::Quoi::Option, e_.OptionEnCours);
        }
    }
}

}  // namespace options
