// The option cycle, one step per game tick.

#include <cstdlib>

#include "options/options.h"

namespace options {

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
        ops_.AffOption(k);
    }
    ops_.AffJauge();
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

// Crosses out one option still in play; the last one left becomes the chosen option.
void Options::Tirage() {
    ops_.JouerSon(70);
    const int favorisee = OptionFavorisee();
    const bool favoriseeEnJeu = favorisee != 0 && e_.TabOptions[favorisee] == 1;
    if (OptionsEnJeu() - (favoriseeEnJeu ? 1 : 0) > 0) {
        // Redraw until an option still in play, and not the favoured one, comes up.
        int k = 0;
        do {
            k = hasard_(engine::NbOptions) + 1;
        } while (k == favorisee || e_.TabOptions[k] != 1);
        e_.TabOptions[k] = 0;
        ops_.AffOption(k);
    }
    // Counted from the table, which equals the running count in a consistent
    // cycle and keeps a damaged one from drawing for ever.
    e_.NbOptionsRestantes = OptionsEnJeu();
    if (e_.NbOptionsRestantes > 1) return;
    for (int k = 1; k <= engine::NbOptions && e_.OptionEnCours == 0; ++k)
        if (e_.TabOptions[k] == 1) e_.OptionEnCours = k;
    if (e_.OptionEnCours == 0) {
        InitOptions(40 + hasard_(60));  // nothing left in play: start afresh
        return;
    }
    e_.OptionClignotementDebutDuree = 1;
    ops_.AffOption(e_.OptionEnCours);
}

void Options::IncrementerOption() {
    if (e_.OptionVeilleDuree > 0) {
        --e_.OptionVeilleDuree;
        return;
    }
    if (e_.OptionEnCours == 0) {
        Tirage();
        return;
    }
    if (e_.OptionClignotementDebutDuree > 0) {
        ops_.JouerSon(60);
        ++e_.OptionClignotementDebutDuree;
        ops_.AffOption(e_.OptionEnCours);
        return;
    }
    if (e_.OptionTraitementDuree > 0) {
        if (e_.OptionTraitementDuree <= e_.OptionTraitementDureeMax) {
            ++e_.OptionTraitementDuree;
            ops_.AffJauge();
        } else {
            ops_.JouerSon(60);
            ++e_.OptionClignotementFinDuree;
            ops_.AffOption(e_.OptionEnCours);
        }
    }
}

}  // namespace options
