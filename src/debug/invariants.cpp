// SPDX-License-Identifier: GPL-3.0-or-later
#include "debug/invariants.h"

#include "engine/puits.h"
#include "lang/langue.h"
#include "options/options.h"

namespace debug {

// Checks the state from the board outwards: frame, inner cells, timers, option fields, counters,
// language. It returns at the first failure, so a later fault stays hidden until the earlier one
// is gone. It only reads its arguments, which lets it run between any two steps.
std::string VerifierInvariants(const engine::EtatJeu& e, const engine::Minuteries& t) {
    auto cellule = [&e](int x, int y) {
        return "(" + std::to_string(x) + "," + std::to_string(y) +
               ")=" + std::to_string(e.Case(x, y));
    };
    for (int x = 0; x < engine::NbColonnes; ++x)
        for (int y = 0; y < engine::NbLignes; ++y)
            if (engine::EstCadre(x, y) && e.Case(x, y) != engine::CaseMur)
                return "wall missing at " + cellule(x, y);
    for (int x = 0; x < engine::NbColonnes; ++x)
        for (int y = 0; y < engine::NbLignes; ++y) {
            // The frame was settled by the first pass; from here a wall is an error, not a
            // requirement.
            if (engine::EstCadre(x, y)) continue;
            if (!engine::CodeDefini(e.Case(x, y))) return "undefined code at " + cellule(x, y);
            if (e.Case(x, y) == engine::CaseMur)
                return "a wall inside the well at " + cellule(x, y);
        }
    // Each running timer counts for 1: erase and fall together give 2 and fail, while 0 passes.
    const int moteurs =
        int(t.TmrJeu.enabled()) + int(t.TmrEffacement.enabled()) + int(t.TmrDescente.enabled());
    if (moteurs > 1) return "more than one engine timer runs";
    // An option's end that waits has ended its option and not yet begun the
    // new idle wait: the fields are whole again once it is over.
    if (e.InitEnCours == 0 && !t.TmrAttente.enabled() && !options::CycleCoherent(e))
        return "option fields contradict each other";
    // The level's lowest valid value is 3, not 0 or 1; no upper limit is checked.
    if (e.Niveau < 3 || e.Score < 0 || e.Chrono < 0 || e.NbSmilies < 0)
        return "a counter out of range";
    if (!lang::LangueConnue(e.Langue)) return "language out of range";
    return "";
}

}  // namespace debug
