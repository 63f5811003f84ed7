// SPDX-License-Identifier: GPL-3.0-or-later
// Fall of loose halves, level end, the end of a settle and the clock.

#include "engine/moteur.h"
#include "engine/puits.h"

namespace engine {

// Runs what follows a change in the well: loose halves fall, smilies are counted, then comes the
// next level or another marking. Descente arms the fall timer, and TmrDescenteTimer moves the
// board through DescendreCase until a tick moves nothing. FinDeTassement closes a settle: it
// starts or ends options, tests for a lost game and restarts TmrJeu.
void Moteur::Descente(bool premier) {
    if (premier) e_.CptEnchainement = 1;
    tmr_.TmrJeu.stop();
    tmr_.TmrEffacement.stop();
    e_.CptDescente = 0;
    // The period is the one the previous fall left: the first tick keeps its rhythm.
    tmr_.TmrDescente.start(maintenant());
}

// Applies the three fall rules at cell (x, c); returns how many halves moved.
int Moteur::DescendreCase(int x, int c) {
    const int a = e_.Case(x, c);
    if (!EstDemi(a)) return 0;
    const int lien = Lien(a);
    if (lien == LienSeul && e_.Case(x, c + 1) == CaseVide) {
        Ecrire(x, c + 1, a);
        Ecrire(x, c, CaseVide);
        return 1;
    }
    // A vertical pair is moved from its upper half. The lower one, LienHaut, matches no rule, so
    // the pair falls once per tick.
    if (lien == LienBas) {
        const int b = e_.Case(x, c + 1);
        if (EstDemi(b) && Lien(b) == LienHaut && c + 2 < NbLignes &&
            e_.Case(x, c + 2) == CaseVide) {
            // Lower half first, since the upper one then takes its old cell: rows 5 and 6 become 6
            // and 7.
            Ecrire(x, c + 2, b);
            Ecrire(x, c + 1, a);
            Ecrire(x, c, CaseVide);
            return 2;
        }
    }
    if (lien == LienDroite) {
        const int b = e_.Case(x + 1, c);
        if (EstDemi(b) && Lien(b) == LienGauche && e_.Case(x, c + 1) == CaseVide &&
            e_.Case(x + 1, c + 1) == CaseVide) {
            Ecrire(x, c + 1, a);
            Ecrire(x + 1, c + 1, b);
            Ecrire(x, c, CaseVide);
            Ecrire(x + 1, c, CaseVide);
            return 2;
        }
    }
    return 0;
}

int Moteur::CompterSmilies() const {
    int n = 0;
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 19; ++y)
            if (e_.Case(x, y) < 0) ++n;
    return n;
}

void Moteur::TmrDescenteTimer() {
    ++e_.CptDescente;
    if (e_.CptDescente == 1) tmr_.TmrDescente.setInterval(100, maintenant());
    int bouge = 0;
    // Bottom up, so a half just moved is not met again in this tick and a stack falls together.
    for (int c = 18; c >= 0; --c)
        for (int x = 8; x >= 1; --x) bouge += DescendreCase(x, c);
    // Faster and faster: 80, 60, 40, 20, then 1 ms between ticks.
    const int periode = tmr_.TmrDescente.interval;
    tmr_.TmrDescente.setInterval(periode >= 21 ? periode - 20 : 1, maintenant());
    if (bouge > 0) return;

    // A fall whose first tick moves nothing stays silent.
    if (e_.CptDescente > 1) p_.JouerSon(Son::Pose);
    e_.NbSmilies = CompterSmilies();
    Afficher(Evenement::Quoi::CptSmilies);
    if (e_.NbSmilies == 0) {
        e_.Niveau += 3;
        InitNiveau();
    } else {
        MarquagePuisSuppression(false);
    }
}

bool Moteur::TestPartiePerdue() {
    if (!EntreeBouchee(e_)) return false;
    e_.Perdu = 1;
    Afficher(Evenement::Quoi::Pause, 0);
    // Compared in whole points; equalling the record does not beat it.
    if (e_.Score / 5 > e_.RecordScore / 5) {
        p_.JouerSon(Son::Record);
        Afficher(Evenement::Quoi::PanneauRecord);
    } else {
        p_.JouerSon(Son::PartiePerdue);
    }
    Afficher(Evenement::Quoi::Perdue);
    return true;
}

void Moteur::FinDeTassement() {
    if (e_.OptionClignotementDebutDuree > 0) {
        cycle_.DebuterOption();
        // These two options set off a new marking or fall, so the game tick must stay stopped for
        // now.
        if (e_.OptionEnCours == OptionAlignement3) {
            MarquagePuisSuppression(true);
            return;
        }
        if (e_.OptionEnCours == OptionObstacle) {
            Descente(true);
            return;
        }
    }
    if (e_.OptionTraitementDuree > 0 && e_.OptionTraitementDuree >= e_.OptionTraitementDureeMax) {
        cycle_.TerminerOption();
        return;
    }
    if (TestPartiePerdue()) return;
    // The period is set even in pause; only the start is held back.
    tmr_.TmrJeu.setInterval(e_.IntervalleJeu, maintenant());
    if (!e_.Pause) tmr_.TmrJeu.start(maintenant());
}

void Moteur::AvancerChrono() {
    if (e_.Pause || e_.Perdu) return;
    ++e_.Chrono;
    Afficher(Evenement::Quoi::Message);
}

}  // namespace engine
