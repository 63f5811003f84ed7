// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of play: level set-up, the falling pair, marking and removal of
// lines, the fall of loose halves, level end, game over and the clock. Each
// operation carries the name the game gives it.

#include <cstddef>

#include "engine/deroulement.h"
#include "engine/etat.h"

namespace engine {

// The moves a player asks of the falling pair; the game tick asks for Bas.
enum class Sens : char { Gauche = 'G', Droite = 'D', Bas = 'B', Haut = 'H' };

// The rules over one game (a Partie): every step changes it and notes what
// happened in it. The option cycle is reached through `cycle`.
class Moteur {
public:
    Moteur(Partie& partie, CycleOptions& cycle)
        : p_(partie), e_(partie.etat), tmr_(partie.tmr), hasard_(partie.hasard), cycle_(cycle) {}

    // New game and level set-up: InitNiveau is PreparerNiveau (the well
    // emptied, play stopped) then PeuplerNiveau (the pairs, the option cycle,
    // the smilies). At start-up the saved game is restored between the two,
    // and ReprendrePartie then goes on from it instead of PeuplerNiveau.
    void InitJeu(int niveau, int points);
    void DebuterPartie(int niveau, int points);  // the counters of a new game
    void InitNiveau();
    void PreparerNiveau();
    void PeuplerNiveau();
    void ReprendrePartie();

    // The falling pair.
    void InitNouvellePieceCourante();
    void TmrJeuTimer();
    // True when the pair could not go down and has landed.
    bool Mouvement(Sens sens);
    // A player's move: the move, then the tick a dropped pair falls at (or
    // the level's tick again).
    void Commande(Sens sens);

    // Marking and removal.
    void MarquagePuisSuppression(bool premier);
    void Suppression(bool premier);
    void TmrEffacementTimer();
    void DecollerAutour(int x, int y);

    // Fall, level end and the end of a settle.
    void Descente(bool premier);
    void TmrDescenteTimer();
    void FinDeTassement();
    // Game-over test of the end of a settle; true when the game has just been lost.
    bool TestPartiePerdue();

    // One second of play on the clock.
    void AvancerChrono();

    // Waits of the rules' own effects. An effect opens its Attente, then
    // waits ms milliseconds from the time of the step; the wait ends when
    // TmrAttente fires, after everything else due then.
    Attente& CommencerAttente(Attente::Sorte sorte);
    void Attendre(int ms);
    // TmrAttente fired: the innermost wait's effect goes on.
    void TmrAttenteTimer();
    // The innermost effect is over: `reste` is what its step did after it;
    // then what the step that met the wait still had to do, and the wait
    // around it, if any, goes on.
    template <class F>
    void FinirAttente(F&& reste) {
        const Attente a = p_.attentes.back();
        p_.attentes.pop_back();
        const std::size_t n = p_.attentes.size();
        reste();
        ApresAttente(a, n);
    }
    bool EnAttente() const { return !p_.attentes.empty(); }

    EtatJeu& etat() { return e_; }
    Partie& partie() { return p_; }
    CycleOptions& cycle() { return cycle_; }

private:
    void ReconstruireGrille();
    void PlacerSmilies();
    void ContinuerSmilies();
    void FinInitNiveau();
    void ApresAttente(const Attente& a, std::size_t profondeur);
    // TmrAttente set for the innermost wait's end.
    void ArmerAttente();
    // Marks the waits a step began after `profondeur` to end with `suite`.
    bool SuiteApresAttente(std::size_t profondeur, Attente::Suite suite, bool chute = false);
    bool CommandeLibre(Sens sens) const;
    void DeplacerPiece(Sens sens);
    bool ExploserBombes();
    bool MarquerAlignements();
    bool MarquerDepuis(int x, int y, int dx, int dy, int& n);
    void AvancerEffacement(int x, int y, bool& actif);
    int DescendreCase(int x, int c);
    int CompterSmilies() const;
    void Ecrire(int x, int y, int code) { p_.Ecrire(x, y, code); }
    void Afficher(Evenement::Quoi q, int a = 0) { p_.Noter(q, a); }
    void ArreterMinuteriesMoteur();
    platform::Ms maintenant() const { return p_.maintenant; }

    Partie& p_;
    EtatJeu& e_;
    MinuteriesMoteur& tmr_;
    platform::Random& hasard_;
    CycleOptions& cycle_;
};

}  // namespace engine
