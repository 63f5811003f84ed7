// SPDX-License-Identifier: GPL-3.0-or-later
// New game and level set-up.

#include "engine/moteur.h"
#include "engine/puits.h"

namespace engine {

// Sets up a game or a level as a chain: counters, emptied well, pairs and options, smilies, then
// the displays and the tick's period. InitEnCours is raised by PreparerNiveau and lowered by
// FinInitNiveau, and blocks a second set-up in between. Smilies may appear over many steps, so the
// file also keeps the stack of waits: the innermost one owns TmrAttente, and its end resumes the
// effect, then whatever the interrupted step still owed.
void Moteur::InitJeu(int niveau, int points) {
    if (e_.InitEnCours) return;
    DebuterPartie(niveau, points);
    InitNiveau();
}

void Moteur::DebuterPartie(int niveau, int points) {
    e_.Perdu = 0;
    // InitJeu(2, 10) stores Niveau 6 and Score 50.
    e_.Niveau = 3 * niveau;
    e_.Score = 5 * points;
    e_.Chrono = 0;
}

Attente& Moteur::CommencerAttente(Attente::Sorte sorte) {
    Attente a;
    a.sorte = sorte;
    p_.attentes.push_back(a);
    return p_.attentes.back();
}

void Moteur::Attendre(int ms) {
    p_.attentes.back().echeance = maintenant() + ms;
    ArmerAttente();
    Afficher(Evenement::Quoi::Attente, ms);
}

void Moteur::ArmerAttente() {
    const platform::Ms echeance = p_.attentes.back().echeance;
    // The deadline is absolute, so a wait armed again gets only what is left: due at 1050 and
    // armed at 1030, it runs 20 ms.
    tmr_.TmrAttente = {true, static_cast<int>(echeance - maintenant()), echeance};
}

void Moteur::TmrAttenteTimer() {
    // Stopped first: ApresAttente takes an enabled timer as the sign that a newer wait has been
    // armed.
    tmr_.TmrAttente.stop();
    if (p_.attentes.empty()) return;
    if (p_.attentes.back().sorte == Attente::Sorte::Smilies)
        ContinuerSmilies();
    else
        cycle_.ContinuerAttente();
}

bool Moteur::SuiteApresAttente(std::size_t profondeur, Attente::Suite suite, bool chute) {
    if (p_.attentes.size() <= profondeur) return false;
    // The entry at `profondeur` is the outermost wait the step opened, so the rest runs after
    // those nested inside it. True tells the caller to leave that rest undone.
    Attente& a = p_.attentes[profondeur];
    a.suite = suite;
    a.chute = chute;
    return true;
}

void Moteur::ApresAttente(const Attente& a, std::size_t profondeur) {
    // An effect that ended by meeting another wait hands its step's rest on.
    if (p_.attentes.size() > profondeur) {
        // With Rien there is nothing to hand on, and the new wait keeps its own suite.
        if (a.suite != Attente::Suite::Rien) SuiteApresAttente(profondeur, a.suite, a.chute);
        return;
    }
    switch (a.suite) {
        case Attente::Suite::IncrementerOption:
            cycle_.IncrementerOption();
            break;
        case Attente::Suite::Periode:
            tmr_.TmrJeu.setInterval(a.chute ? PeriodeChute : e_.IntervalleJeu, maintenant());
            break;
        case Attente::Suite::Rien:
            break;
    }
    // The wait this one came inside goes on: at once when its time has passed.
    if (p_.attentes.empty() || tmr_.TmrAttente.enabled) return;
    if (p_.attentes.back().echeance <= maintenant()) {
        TmrAttenteTimer();
        return;
    }
    ArmerAttente();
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
    // Walls come last, because the loops above also empty the two cells of row 19 that belong to
    // the frame.
    for (int x = 0; x < NbColonnes; ++x)
        for (int y = 0; y < NbLignes; ++y)
            if (EstCadre(x, y)) Ecrire(x, y, CaseMur);
}

void Moteur::PreparerNiveau() {
    e_.InitEnCours = 1;
    e_.NiveauCommence = 0;
    ArreterMinuteriesMoteur();
    // Back to the defaults before PeuplerNiveau, whose draws depend on NbCouleurs.
    e_.NbCouleurs = 3;
    e_.LgAlignement = 4;
    ReconstruireGrille();
}

void Moteur::InitNiveau() {
    if (e_.InitEnCours) return;
    PreparerNiveau();
    PeuplerNiveau();
}

void Moteur::PeuplerNiveau() {
    const int r1 = hasard_(e_.NbCouleurs);
    const int r2 = hasard_(e_.NbCouleurs);
    // A draw of 1 gives colour 2, hence 122 for the left half and 124 for the right.
    e_.PieceSuivanteCouleur1 = CodeDemi(r1 + 1, LienDroite);
    e_.PieceSuivanteCouleur2 = CodeDemi(r2 + 1, LienGauche);
    // The first two pairs of a level share their colours: no new draw here.
    e_.PieceCouranteType = 2;
    e_.PieceCouranteX = 4;
    e_.PieceCouranteY = 0;
    e_.PieceCouranteCouleur1 = e_.PieceSuivanteCouleur1;
    e_.PieceCouranteCouleur2 = e_.PieceSuivanteCouleur2;
    Afficher(Evenement::Quoi::PieceSuivante);
    cycle_.InitOptions(30 + hasard_(70));
    PlacerSmilies();
}

void Moteur::ReprendrePartie() {
    FinInitNiveau();
}

void Moteur::PlacerSmilies() {
    const int L = e_.Niveau / 3;
    e_.NbSmilies = 5 * L;
    int R = L + 6;
    if (R > 15) R = 15;
    // At level 25, 125 smilies are cut to 120, then to 118 below: exactly the free cells of rows 5
    // to 19.
    if (8 * R < e_.NbSmilies) e_.NbSmilies = 8 * R;
    if (L > 23) e_.NbSmilies -= 2;
    Attente& a = CommencerAttente(Attente::Sorte::Smilies);
    a.pause = 50;
    a.rangs = R;
    ContinuerSmilies();
}

// Places the smilies still to place; on a visible window one at a time, with
// a wait after each that shortens from 50 ms to 1 ms. Rows 20-R..19 hold at
// most 8*R cells less the two walls of row 19, which the count never exceeds,
// so the retries always end.
void Moteur::ContinuerSmilies() {
    Attente& a = p_.attentes.back();
    // Progress lives in the wait itself, so each call resumes where the last one stopped. With a
    // hidden window the loop places everything in one step.
    while (a.etape < e_.NbSmilies) {
        const int x = 1 + hasard_(8);
        const int y = 19 - hasard_(a.rangs);
        // A taken cell costs two draws and is tried again, without counting as a smiley.
        if (e_.Case(x, y) != CaseVide) continue;
        const int c = 1 + hasard_(e_.NbCouleurs);
        const int f = 1 + hasard_(9);
        Ecrire(x, y, CodeSmiley(c, f));
        ++a.etape;
        if (p_.fenetreVisible) {
            const int pause = a.pause;
            if (a.pause > 1) --a.pause;
            Attendre(pause);
            return;
        }
    }
    // This pops the wait, so `a` must not be used from here on.
    FinirAttente([this] {
        e_.NiveauCommence = 0;
        FinInitNiveau();
    });
}

void Moteur::FinInitNiveau() {
    p_.JouerSon(Son::Evenement);
    const int L = e_.Niveau / 3;
    // 650 ms at level 1, 515 at level 10; from level 45 the result is negative and is held at 1.
    e_.IntervalleJeu = PeriodeJeu - 15 * (L - 1);
    if (e_.IntervalleJeu < 1) e_.IntervalleJeu = 1;
    tmr_.TmrJeu.setInterval(e_.IntervalleJeu, maintenant());
    Afficher(Evenement::Quoi::CptNiveau);
    Afficher(Evenement::Quoi::CptScore);
    Afficher(Evenement::Quoi::CptSmilies);
    Afficher(Evenement::Quoi::Message);
    e_.InitEnCours = 0;
    // Only a resumed game can get here with NiveauCommence set, as ContinuerSmilies clears it.
    if (e_.NiveauCommence != 0 && e_.Perdu != 1) {
        Afficher(Evenement::Quoi::Pause, 1);
    } else {
        if (e_.Perdu == 0) Afficher(Evenement::Quoi::Banniere, L);
        Afficher(Evenement::Quoi::Pause, 0);
    }
}

}  // namespace engine
