// SPDX-License-Identifier: GPL-3.0-or-later
// Marking and removal: bombs, runs in four directions, scoring, unlinking and
// the erase animation.

#include "engine/moteur.h"

namespace engine {

// Finds what must leave the well, marks it in place and runs the animation that empties it. A
// marking pass blows up bombs, then looks for runs of one colour, writing erase or explosion codes
// over the cells and cutting the links of neighbouring halves. If anything is found, or is still
// being erased, the erase timer starts and each tick moves every such cell one step on; the first
// tick that finds none stops the timer and hands over to Descente. If nothing is found,
// FinDeTassement takes over. The cells, the tick counter and the chain counter that multiplies the
// score are shared through e_.
void Moteur::MarquagePuisSuppression(bool premier) {
    // The padlock suspends the removal of lines: only the game-over test is made.
    if (e_.OptionEnCours == OptionCadenas && e_.OptionTraitementDuree > 0 &&
        e_.OptionTraitementDuree < e_.OptionTraitementDureeMax) {
        // The lock holds strictly between 0 and OptionTraitementDureeMax; at either end the
        // marking below runs as usual. Leaving here touches neither the timers nor the chain
        // counter.
        TestPartiePerdue();
        return;
    }
    ArreterMinuteriesMoteur();
    // Must be set before the runs are marked, because MarquerDepuis multiplies each gain by it.
    // Successive calls with premier false count 2, 3 and so on after a first one at 1.
    e_.CptEnchainement = premier ? 1 : e_.CptEnchainement + 1;

    // Bombs go first, so runs are sought in the well as the blasts leave it. The search for runs
    // is made even when a bomb went off, so one pass can do both.
    bool trouve = ExploserBombes();
    if (MarquerAlignements()) trouve = true;
    if (!trouve) {
        // A cell still being erased keeps the erase going.
        for (int x = 1; x <= 8 && !trouve; ++x)
            for (int y = 1; y <= 19 && !trouve; ++y)
                if (EstEnEffacement(e_.Case(x, y))) trouve = true;
    }
    if (trouve) {
        // MarquerDepuis adds to the score without showing it, so the display is refreshed once
        // here for the whole pass.
        Afficher(Evenement::Quoi::CptScore);
        // The argument is false because the chain counter was set above; true would put it back to
        // 1 and lose the chain.
        Suppression(false);
        return;
    }
    FinDeTassement();
}

// Scans rows 1 to 19 for bombs and blasts the 3 by 3 square around each one. Cells are read as the
// scan goes, so a later bomb sees what earlier blasts wrote. Returns whether at least one bomb was
// found, even if no neighbour could be blown up.
bool Moteur::ExploserBombes() {
    bool trouve = false;
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 19; ++y) {
            if (!EstBombe(e_.Case(x, y))) continue;
            trouve = true;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int vx = x + dx;
                    const int vy = y + dy;
                    if (dx == 0 && dy == 0) {
                        // The bomb's own cell is overwritten without any test; the filter further
                        // down is for its neighbours only.
                        Ecrire(x, y, CaseExplosion);
                        DecollerAutour(x, y);
                        continue;
                    }
                    const int code = e_.Case(vx, vy);
                    // The square can reach the frame: a bomb at (1, 19) reads column 0 and row 20.
                    // Walls must stay, and codes from CaseObstacle up or of colour 5 are left as
                    // they are.
                    if (code < CaseObstacle && code != CaseMur && Couleur(code) != 5) {
                        Ecrire(vx, vy, CaseExplosionVoisine);
                        DecollerAutour(vx, vy);
                    }
                }
            }
        }
    }
    return trouve;
}

// Tries a run from (x, y) in direction (dx, dy); marks and scores it when long enough.
bool Moteur::MarquerDepuis(int x, int y, int dx, int dy, int& n) {
    const int depart = e_.Case(x, y);
    // An exploding cell cannot start a run. The other start cells need no filter of their own
    // here, since the length test below drops those that lead nowhere.
    if (depart >= CaseExplosion) return false;
    const int couleur = Couleur(depart);
    int k = 1;
    for (;;) {
        const int nx = x + k * dx;
        const int ny = y + k * dy;
        // Needed above all for the up-right diagonal, which is tried from every row: starting at
        // row 0, its second cell would be at row -1.
        if (nx < 0 || nx >= NbColonnes || ny < 0 || ny >= NbLignes) break;
        const int code = e_.Case(nx, ny);
        // Only the colour is compared, so negative codes and pair halves of the same colour join
        // in one run.
        if (Couleur(code) != couleur || code >= CaseVide) break;
        ++k;
    }
    // LgAlignement is the shortest run accepted, not the exact length: with 4, a run of 6 is
    // marked whole.
    if (k < e_.LgAlignement) return false;
    for (int i = 0; i < k; ++i) {
        const int cx = x + i * dx;
        const int cy = y + i * dy;
        const int code = e_.Case(cx, cy);
        // Only negative codes score, and each is worth more than the one before: with a chain of
        // 1, three of them give 5 + 10 + 15 = 30, and with a chain of 2 they give 60. The code is
        // read before the cell is overwritten below, so a cell shared by two runs is paid once.
        if (code < 0) {
            ++n;
            e_.Score += 5 * n * e_.CptEnchainement;
        }
        Ecrire(cx, cy, CodeEfface(Couleur(code), 1));
    }
    // A second loop, so that the whole run already carries erase codes when links are cut: only
    // partners outside the run are left to turn into single halves.
    for (int i = 0; i < k; ++i) DecollerAutour(x + i * dx, y + i * dy);
    return true;
}

// Tries the four directions over the whole well, row 0 included. The counter n is shared by all
// the runs of the pass, so the gain per cell keeps growing from one run to the next and starts
// again at the next pass. The limits stop at the last start that leaves room for lg cells: with 4,
// vertical starts end at row 16 (cells 16 to 19) and horizontal ones at column 5 (cells 5 to 8).
bool Moteur::MarquerAlignements() {
    const int lg = e_.LgAlignement;
    bool trouve = false;
    int n = 0;
    // Vertical, horizontal, diagonal down-right, diagonal up-right; every start cell is tried.
    for (int x = 1; x <= 8; ++x)
        for (int y = 0; y <= 20 - lg; ++y) trouve |= MarquerDepuis(x, y, 0, 1, n);
    // The |= always evaluates its right side, so the search goes on after a first run is found; a
    // short-circuiting || would leave later runs unmarked.
    for (int y = 0; y <= 19; ++y)
        for (int x = 1; x <= 9 - lg; ++x) trouve |= MarquerDepuis(x, y, 1, 0, n);
    for (int x = 1; x <= 9 - lg; ++x)
        for (int y = 0; y <= 20 - lg; ++y) trouve |= MarquerDepuis(x, y, 1, 1, n);
    // Going up, the room depends on the row above rather than below, so all rows are tried and the
    // bounds test in MarquerDepuis ends the runs that leave the grid.
    for (int x = 1; x <= 9 - lg; ++x)
        for (int y = 0; y <= 19; ++y) trouve |= MarquerDepuis(x, y, 1, -1, n);
    return trouve;
}

// Turns into single halves the neighbours whose partner was at (x, y). A neighbour counts only if
// its link points back to that cell: around (3, 10), the cell (2, 10) linked to the right is cut
// loose, while the same cell linked downwards keeps its partner at (2, 11).
void Moteur::DecollerAutour(int x, int y) {
    auto decoller = [this](int vx, int vy, int lien) {
        const int code = e_.Case(vx, vy);
        if (Lien(code) != lien) return;
        // The link value alone is not enough, since Lien is computed for whatever code is there;
        // the rewrite is kept to positive codes in the 100s, colour 5 excepted.
        if (code > 0 && Centaine(code) == 1 && Couleur(code) != 5)
            Ecrire(vx, vy, CodeDemi(Couleur(code), LienSeul));
    };
    // These limits keep the neighbours visited within columns 1 to 8 and rows 1 to 19.
    if (x >= 2) decoller(x - 1, y, LienDroite);
    if (x + 1 <= 8) decoller(x + 1, y, LienGauche);
    if (y >= 2) decoller(x, y - 1, LienBas);
    if (y + 1 <= 19) decoller(x, y + 1, LienHaut);
}

// Starts the erase animation on cells that are already marked; it marks nothing itself. With
// premier true the chain counter restarts at 1, otherwise the caller's value stands.
void Moteur::Suppression(bool premier) {
    p_.JouerSon(Son::Suppression);
    if (premier) e_.CptEnchainement = 1;
    // The game and descent timers stay stopped while cells are erased; TmrEffacementTimer passes
    // control on once the last one is gone.
    tmr_.TmrJeu.stop();
    tmr_.TmrDescente.stop();
    // Reset before the timer starts. The handler adds one before it uses the counter, so the first
    // tick works with 1, and the thresholds of AvancerEffacement count from there.
    e_.CptEffacement = 0;
    tmr_.TmrEffacement.start(maintenant());
}

// Moves one cell on by one tick. It sets actif for any cell found erasing, even one it empties in
// this very call, and never clears it, so the caller can gather the answer over the whole well.
void Moteur::AvancerEffacement(int x, int y, bool& actif) {
    const int code = e_.Case(x, y);
    if (!EstEnEffacement(code)) return;
    actif = true;
    const int T = Couleur(code);
    const int s = Etape(code);
    if (T == 5) {  // explosion frame
        // For the first eight ticks the frame is drawn at random. From the ninth it climbs by one
        // per tick up to CaseExplosionFin and then empties, so cells that ended on a higher frame
        // vanish sooner.
        if (e_.CptEffacement <= 8)
            Ecrire(x, y, CaseExplosion + hasard_(5));
        else
            Ecrire(x, y, code >= CaseExplosionFin ? CaseVide : code + 1);
        return;
    }
    if (s <= 4 && e_.CptEffacement > 5) {
        // From the sixth tick a blinking cell stays as it is until it leaves the
        // loop: one chance in five per tick, and all of them at the eleventh.
        if (hasard_(5) == 0 || e_.CptEffacement > 10) Ecrire(x, y, CodeEfface(T, EtapeSortie));
        return;
    }
    // Steps 1 to 4 loop and the later ones run once to the end. A cell marked at step 1 shows 2,
    // 3, 4, 1, 2 after the first five ticks, then holds until the test above sends it to
    // EtapeSortie; from there it gains one step per tick, and step 9 becomes an empty cell.
    if (s < 4)
        Ecrire(x, y, code + 1);
    else if (s == 4)
        Ecrire(x, y, code - 3);
    else if (s < 9)
        Ecrire(x, y, code + 1);
    else
        Ecrire(x, y, CaseVide);
}

// Handles one tick of the erase timer. The scan includes row 0, since runs can be marked there
// too.
void Moteur::TmrEffacementTimer() {
    ++e_.CptEffacement;
    bool actif = false;
    for (int x = 1; x <= 8; ++x)
        for (int y = 0; y <= 19; ++y) AvancerEffacement(x, y, actif);
    // The tick that empties the last cell still counts as active, so the end comes one tick later,
    // when the well holds no erasing cell. The timer is stopped before Descente runs, so that
    // whatever Descente starts is not cut off by that stop.
    if (!actif) {
        tmr_.TmrEffacement.stop();
        Descente(false);
    }
}

}  // namespace engine
