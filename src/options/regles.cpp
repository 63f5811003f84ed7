// SPDX-License-Identifier: GPL-3.0-or-later
#include "options/regles.h"

#include <algorithm>

namespace options {

bool Regles::FaireProchain(platform::Ms fin) {
    engine::Partie& p = partie();
    engine::MinuteriesMoteur& t = p.tmr;
    platform::TimerState* premiere = nullptr;
    for (platform::TimerState* m : {&t.TmrJeu, &t.TmrEffacement, &t.TmrDescente, &t.TmrAttente})
        if (m->due != platform::kNever && (premiere == nullptr || m->due < premiere->due))
            premiere = m;
    if (premiere == nullptr || premiere->due > fin) return false;
    p.maintenant = std::max(p.maintenant, premiere->due);
    premiere->fired(p.maintenant);
    if (premiere == &t.TmrJeu)
        moteur_.TmrJeuTimer();
    else if (premiere == &t.TmrEffacement)
        moteur_.TmrEffacementTimer();
    else if (premiere == &t.TmrDescente)
        moteur_.TmrDescenteTimer();
    else
        moteur_.TmrAttenteTimer();
    return true;
}

void Regles::Tasser(int limite) {
    for (int n = 0; n < limite; ++n) {
        if (partie().AuRepos()) return;
        // The game tick waits while a settle runs: only the settle's timers are due.
        FaireProchain(platform::kNever);
    }
}

bool Regles::JouerPiece(int colonne, int quarts) {
    const engine::EtatJeu& e = partie().etat;
    if (e.Perdu || e.Pause || e.InitEnCours) return false;
    using engine::Sens;
    // A pair in the entry row may not turn: one row down first.
    if (e.PieceCouranteY == 0 && moteur_.Mouvement(Sens::Bas)) {
        Tasser();
        return false;
    }
    bool arrivee = true;
    for (int q = 0; q < quarts; ++q) {
        const int avant = e.PieceCouranteType;
        moteur_.Mouvement(Sens::Haut);
        arrivee &= e.PieceCouranteType != avant;
    }
    // Eight columns at most to cross.
    for (int n = 0; n < 8 && e.PieceCouranteX != colonne; ++n) {
        const int avant = e.PieceCouranteX;
        moteur_.Mouvement(colonne < avant ? Sens::Gauche : Sens::Droite);
        if (e.PieceCouranteX == avant) break;
    }
    arrivee &= e.PieceCouranteX == colonne;
    // Twenty rows at most to fall.
    for (int n = 0; n <= engine::NbLignes; ++n)
        if (moteur_.Mouvement(Sens::Bas)) break;
    Tasser();
    return arrivee;
}

}  // namespace options
