// SPDX-License-Identifier: GPL-3.0-or-later
#include "debug/trace.h"

#include <cstdlib>

#include "store/champs.h"

namespace debug {
namespace {

// Writes the game state out as text and works out the cheat button's next caption. TexteTrace
// builds one string from top to bottom through Ligne, which ends each piece, and Minuterie, which
// formats a timer and passes it to Ligne. Empty lines part the blocks, and the order of the calls
// is the order of the dump, so moving one changes the text.
void Ligne(std::string& s, const std::string& texte) {
    s += texte;
    s += '\r';
}

// The state comes before the interval, as in " Enabled Interval=75"; a stopped timer still shows
// its interval.
void Minuterie(std::string& s, const platform::Timer& t) {
    Ligne(s, t.name() + (t.enabled() ? " Enabled" : " Disabled") +
                 " Interval=" + std::to_string(t.interval()));
}

std::string Booleen(engine::Flag f) {
    return f ? "True" : "False";
}

}  // namespace

std::string TexteTrace(const engine::EtatJeu& e, const engine::Minuteries& t) {
    std::string s;
    Ligne(s, "NbRepaint=" + std::to_string(e.NbRepaint));
    Ligne(s, "");
    // The outer loop runs over y so that each text line is one row of the board. Every cell is
    // followed by two spaces, the last one included.
    for (int y = 0; y < engine::NbLignes; ++y) {
        std::string ligne;
        for (int x = 0; x < engine::NbColonnes; ++x)
            ligne += store::IntToStr_LgFixe(e.Case(x, y), 4) + "  ";
        Ligne(s, ligne);
    }
    Ligne(s, "");
    Ligne(s, "PieceCouranteType=" + std::to_string(e.PieceCouranteType));
    Ligne(s, "PieceCouranteX=" + std::to_string(e.PieceCouranteX));
    Ligne(s, "PieceCouranteY=" + std::to_string(e.PieceCouranteY));
    Ligne(s, "PieceCouranteCouleur1=" + std::to_string(e.PieceCouranteCouleur1));
    Ligne(s, "PieceCouranteCouleur2=" + std::to_string(e.PieceCouranteCouleur2));
    Ligne(s, "PieceSuivanteCouleur1=" + std::to_string(e.PieceSuivanteCouleur1));
    Ligne(s, "PieceSuivanteCouleur2=" + std::to_string(e.PieceSuivanteCouleur2));
    Ligne(s, "");
    Ligne(s, "Pause=" + Booleen(e.Pause));
    Ligne(s, "Perdu=" + Booleen(e.Perdu));
    Ligne(s, "");
    // Pointers let the loop read the timers in place, in the order they are dumped. TmrAttente is
    // not in this list, so a wait in progress does not show here.
    for (const platform::Timer* m : {&t.TmrAnim, &t.TmrJeu, &t.TmrEffacement, &t.TmrDescente,
                                     &t.TmrMenuClgt, &t.TmrChrono, &t.TmrYoupiMdr})
        Minuterie(s, *m);
    Ligne(s, "");
    Ligne(s, "CptYoupiMdr=" + std::to_string(e.CptYoupiMdr));
    Ligne(s, "CptYoupiMdrPhase=" + std::to_string(e.CptYoupiMdrPhase));
    Ligne(s, "");
    std::string options = "TabOptions=";
    // Slots are read from 1 to NbOptions, and slot 0 is left out. The values are joined without a
    // separator: 1, 0 and 2 give "102".
    for (int k = 1; k <= engine::NbOptions; ++k) options += std::to_string(e.TabOptions[k]);
    Ligne(s, options);
    Ligne(s, "NbOptionsRestantes=" + std::to_string(e.NbOptionsRestantes));
    Ligne(s, "OptionEnCours=" + std::to_string(e.OptionEnCours));
    Ligne(s, "OptionClignotementDebutDuree=" + std::to_string(e.OptionClignotementDebutDuree));
    Ligne(s, "OptionTraitementDuree=" + std::to_string(e.OptionTraitementDuree));
    Ligne(s, "OptionTraitementDureeMax=" + std::to_string(e.OptionTraitementDureeMax));
    Ligne(s, "OptionClignotementFinDuree=" + std::to_string(e.OptionClignotementFinDuree));
    Ligne(s, "OptionVeilleDuree=" + std::to_string(e.OptionVeilleDuree));
    return s;
}

std::string LegendeTricheSuivante(const std::string& legende) {
    // Text that does not start with a number reads as 0, so the next caption is "1". "7" gives
    // "8", while "15" and anything above it go back to "0".
    const int n = std::atoi(legende.c_str());
    return n >= 15 ? "0" : std::to_string(n + 1);
}

}  // namespace debug
