#include "debug/invariants.h"

#include "lang/langue.h"
#include "options/options.h"

namespace debug {

bool CodeDefini(int code) {
    using engine::Dizaine;
    using engine::Unite;
    if (code == engine::CaseVide || code == engine::CaseMur) return true;
    if (engine::EstObstacle(code) || engine::EstExplosion(code)) return true;
    if (code < 0) {
        const int c = Dizaine(code), f = Unite(code);
        return -code >= 111 && -code <= 159 && c >= 1 && c <= 5 && f >= 1 && f <= 9;
    }
    if (code > 100 && code < 200)
        return Dizaine(code) >= 1 && Dizaine(code) <= 5 && Unite(code) >= 1 && Unite(code) <= 5;
    if (code > 200 && code < 250) return Dizaine(code) >= 1 && Dizaine(code) <= 4 && Unite(code) >= 1;
    return false;
}

std::string VerifierInvariants(const engine::EtatJeu& e, const engine::Minuteries& t) {
    auto cellule = [&e](int x, int y) {
        return "(" + std::to_string(x) + "," + std::to_string(y) + ")=" + std::to_string(e.Case(x, y));
    };
    for (int y = 0; y < engine::NbLignes; ++y)
        for (int x : {0, 9})
            if (e.Case(x, y) != engine::CaseMur) return "wall missing at " + cellule(x, y);
    for (int x = 1; x <= 8; ++x)
        if (e.Case(x, 20) != engine::CaseMur) return "wall missing at " + cellule(x, 20);
    for (int x : {4, 5})
        if (e.Case(x, 19) != engine::CaseMur) return "wall missing at " + cellule(x, 19);
    for (int x = 1; x <= 8; ++x)
        for (int y = 0; y <= 19; ++y) {
            if (!CodeDefini(e.Case(x, y))) return "undefined code at " + cellule(x, y);
            if (e.Case(x, y) == engine::CaseMur && !(y == 19 && (x == 4 || x == 5)))
                return "a wall inside the well at " + cellule(x, y);
        }
    const int moteurs = int(t.TmrJeu.enabled()) + int(t.TmrEffacement.enabled()) + int(t.TmrDescente.enabled());
    if (moteurs > 1) return "more than one engine timer runs";
    if (e.InitEnCours == 0 && !options::CycleCoherent(e)) return "option fields contradict each other";
    if (e.Niveau < 3 || e.Score < 0 || e.Chrono < 0 || e.NbSmilies < 0) return "a counter out of range";
    if (e.Langue < lang::LangueFrancais || e.Langue > lang::NbLangues)
        return "language out of range";
    return "";
}

}  // namespace debug
