// SPDX-License-Identifier: GPL-3.0-or-later
// New game and level set-up.

#include "engine/moteur.h"
#include "engine/puits.h"

namespace engine {

void Moteur::InitJeu(bool restaurer, int niveau, int points) {
    if (e_.InitEnCours) return;
    e_.Perdu = 0;
    e_.Niveau = 3 * niveau;
    e_.Score = 5 * points;
    e_.Chrono = 0;
    InitNiveau(restaurer);
}

void Moteur::ArreterMinuteriesMoteur() {
    tmr_.TmrJeu.stop();
    tmr_.TmrEffacement.stop();
    tmr_.TmrDescente.stop();
}

void Moteur::ReconstruireGrille() {
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 19; ++y) Ecrire(x, y, CaseVide);
    for (int x = 1; x <= 8; ++x) Ecrire(x, 0, CaseVide);
    for (int x = 0; x < NbColonnes; ++x)
        for (int y = 0; y < NbLignes; ++y)
            if (EstCadre(x, y)) Ecrire(x, y, CaseMur);
}

void Moteur::InitNiveau(bool restaurer) {
    if (e_.InitEnCours) return;
    e_.InitEnCours = 1;
    e_.NiveauCommence = 0;
    ArreterMinuteriesMoteur();
    e_.NbCouleurs = 3;
    e_.LgAlignement = 4;
    ReconstruireGrille();

    const bool restaure = restaurer && ops_.RestaurerSauvegarde();
    if (e_.NePasSauvegarder) {
        // The stored game was damaged and the program is stopping: nothing
        // more of the set-up runs.
        e_.InitEnCours = 0;
        return;
    }
    if (!restaure) {
        const int r1 = hasard_(e_.NbCouleurs);
        const int r2 = hasard_(e_.NbCouleurs);
        e_.PieceSuivanteCouleur1 = CodeDemi(r1 + 1, LienDroite);
        e_.PieceSuivanteCouleur2 = CodeDemi(r2 + 1, LienGauche);
        // The first two pairs of a level share their colours: no new draw here.
        e_.PieceCouranteType = 2;
        e_.PieceCouranteX = 4;
        e_.PieceCouranteY = 0;
        e_.PieceCouranteCouleur1 = e_.PieceSuivanteCouleur1;
        e_.PieceCouranteCouleur2 = e_.PieceSuivanteCouleur2;
        ops_.AffPieceSuivante();
        ops_.InitOptions(30 + hasard_(70));
        PlacerSmilies();
        e_.NiveauCommence = 0;
    }
    FinInitNiveau();
}

void Moteur::PlacerSmilies() {
    const int L = e_.Niveau / 3;
    e_.NbSmilies = 5 * L;
    int R = L + 6;
    if (R > 15) R = 15;
    if (8 * R < e_.NbSmilies) e_.NbSmilies = 8 * R;
    if (L > 23) e_.NbSmilies -= 2;

    // Rows 20-R..19 hold at most 8*R cells less the two walls of row 19, which
    // the count never exceeds, so the retries always end.
    int pause = 50;
    int places = 0;
    while (places < e_.NbSmilies) {
        const int x = 1 + hasard_(8);
        const int y = 19 - hasard_(R);
        if (e_.Case(x, y) != CaseVide) continue;
        const int c = 1 + hasard_(e_.NbCouleurs);
        const int f = 1 + hasard_(9);
        Ecrire(x, y, CodeSmiley(c, f));
        ++places;
        if (ops_.FenetreVisible()) {
            ops_.Delay(pause);
            if (pause > 1) --pause;
        }
    }
}

void Moteur::FinInitNiveau() {
    ops_.JouerSon(Son::Evenement);
    const int L = e_.Niveau / 3;
    e_.IntervalleJeu = PeriodeJeu - 15 * (L - 1);
    if (e_.IntervalleJeu < 1) e_.IntervalleJeu = 1;
    tmr_.TmrJeu.setInterval(e_.IntervalleJeu);
    ops_.AffCptNiveau();
    ops_.AffCptScore();
    ops_.AffCptSmilies();
    ops_.AffMessage();
    e_.InitEnCours = 0;
    if (e_.NiveauCommence != 0 && e_.Perdu != 1) {
        ops_.PauseActivation(true);
    } else {
        if (e_.Perdu == 0) ops_.AfficherBanniereNiveau(L);
        ops_.PauseActivation(false);
    }
}

}  // namespace engine
