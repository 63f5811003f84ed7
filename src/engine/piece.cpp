// SPDX-License-Identifier: GPL-3.0-or-later
// The falling pair: birth, the game tick and every move.

#include "engine/moteur.h"

namespace engine {

// Moves the falling pair and hands it over to the marking of lines when it lands. The game tick
// and the player's commands both go through Mouvement, which tests the target cells with
// CommandeLibre, erases the pair, lets DeplacerPiece change its state and writes it back. The
// position is that of the left half when horizontal (type 2), of the upper half when vertical. A
// new pair exists only in the state until its first move writes it to the board.
void Moteur::InitNouvellePieceCourante() {
    tmr_.TmrJeu.setInterval(e_.IntervalleJeu, maintenant());  // ends a fast drop
    e_.PieceCouranteType = 2;
    e_.PieceCouranteX = 4;
    e_.PieceCouranteY = 0;
    e_.PieceCouranteCouleur1 = e_.PieceSuivanteCouleur1;
    e_.PieceCouranteCouleur2 = e_.PieceSuivanteCouleur2;
    // Same codes as CodeDemi: 112, 122 or 132 with three colours, linked to the right; 114 and up,
    // linked to the left.
    e_.PieceSuivanteCouleur1 = 112 + 10 * hasard_(e_.NbCouleurs);
    e_.PieceSuivanteCouleur2 = 114 + 10 * hasard_(e_.NbCouleurs);
}

void Moteur::TmrJeuTimer() {
    if (e_.Perdu == 1) return;
    // Taken before the move, so that only waits opened by this step are given the option step.
    const std::size_t profondeur = p_.attentes.size();
    Mouvement(Sens::Bas);
    // An effect that waits puts the option step after its wait.
    if (!SuiteApresAttente(profondeur, Attente::Suite::IncrementerOption))
        cycle_.IncrementerOption();
}

void Moteur::Commande(Sens sens) {
    const std::size_t profondeur = p_.attentes.size();
    Mouvement(sens);
    // Uses the direction asked for, even if Mouvement replaces it with a random one.
    const bool chute = sens == Sens::Bas;
    if (!SuiteApresAttente(profondeur, Attente::Suite::Periode, chute))
        tmr_.TmrJeu.setInterval(chute ? PeriodeChute : e_.IntervalleJeu, maintenant());
}

// Whether the cells a command needs are free. Cells outside the board count as occupied.
bool Moteur::CommandeLibre(Sens sens) const {
    const int x = e_.PieceCouranteX;
    const int y = e_.PieceCouranteY;
    auto libre = [this](int cx, int cy) {
        return cx >= 0 && cx < NbColonnes && cy >= 0 && cy < NbLignes &&
               e_.Case(cx, cy) == CaseVide;
    };
    const bool horizontale = e_.PieceCouranteType == 2;
    switch (sens) {
        case Sens::Gauche:
            return horizontale ? libre(x - 1, y) : libre(x - 1, y) && libre(x - 1, y + 1);
        case Sens::Droite:
            return horizontale ? libre(x + 2, y) : libre(x + 1, y) && libre(x + 1, y + 1);
        case Sens::Bas:
            return horizontale ? libre(x, y + 1) && libre(x + 1, y + 1) : libre(x, y + 2);
        case Sens::Haut:
            // A turn from horizontal needs the cell above the left half, so it is refused in row
            // 0. From vertical, either side of the lower half will do.
            return horizontale ? libre(x, y - 1) : libre(x + 1, y + 1) || libre(x - 1, y + 1);
        default:
            return false;
    }
}

void Moteur::DeplacerPiece(Sens sens) {
    int& x = e_.PieceCouranteX;
    int& y = e_.PieceCouranteY;
    int& c1 = e_.PieceCouranteCouleur1;
    int& c2 = e_.PieceCouranteCouleur2;
    switch (sens) {
        case Sens::Gauche:
            --x;
            break;
        case Sens::Droite:
            ++x;
            break;
        case Sens::Bas:
            ++y;
            break;
        case Sens::Haut:
            if (e_.PieceCouranteType == 2) {
                // Quarter turn counter-clockwise: the right half goes above the left one.
                e_.PieceCouranteType = 1;
                --y;
                std::swap(c1, c2);
                // Left 112 and right 124 become 123 above 115. Smilies in the pair have negative
                // codes with no link, and must stay as they are.
                if (c1 > 0) c1 -= 1;  // link 4 becomes 3
                if (c2 > 0) c2 += 3;  // link 2 becomes 5
            } else {
                // The upper half goes to the left of the lower one, or the lower one to the right.
                const bool droiteLibre = e_.Case(x + 1, y + 1) == CaseVide;
                // Relies on CommandeLibre: if the right is taken, the left is known to be free.
                if (!droiteLibre) --x;
                e_.PieceCouranteType = 2;
                ++y;
                if (c1 > 0) c1 -= 1;  // 3 becomes 2
                if (c2 > 0) c2 -= 1;  // 5 becomes 4
            }
            break;
        default:
            break;
    }
}

bool Moteur::Mouvement(Sens sens) {
    if (e_.OptionEnCours == OptionIvresse && e_.OptionTraitementDuree > 0) {
        // Four draws in twenty replace the direction, for game ticks too, so a sideways command
        // can land the pair.
        switch (hasard_(20)) {
            case 0:
                sens = Sens::Gauche;
                break;
            case 1:
                sens = Sens::Droite;
                break;
            case 2:
                sens = Sens::Bas;
                break;
            case 3:
                sens = Sens::Haut;
                break;
            default:
                break;
        }
    }
    if (!CommandeLibre(sens)) {
        if (sens == Sens::Bas) {
            // The landed halves stay on the board where their last move wrote them; only the state
            // passes to the next pair.
            InitNouvellePieceCourante();
            p_.JouerSon(Son::Pose);
            MarquagePuisSuppression(true);
            return true;
        }
        return false;
    }
    const bool horizontale = e_.PieceCouranteType == 2;
    const int x = e_.PieceCouranteX;
    const int y = e_.PieceCouranteY;
    // Both old cells are emptied before any write, since old and new positions can overlap: a
    // vertical pair going down puts its upper half where the lower one was.
    Ecrire(x, y, CaseVide);
    if (horizontale)
        Ecrire(x + 1, y, CaseVide);
    else
        Ecrire(x, y + 1, CaseVide);

    DeplacerPiece(sens);

    const int nx = e_.PieceCouranteX;
    const int ny = e_.PieceCouranteY;
    Ecrire(nx, ny, e_.PieceCouranteCouleur1);
    if (e_.PieceCouranteType == 2)
        Ecrire(nx + 1, ny, e_.PieceCouranteCouleur2);
    else
        Ecrire(nx, ny + 1, e_.PieceCouranteCouleur2);

    // Holds for any move ending in row 1, sideways ones included. After a player's Bas, Commande
    // sets the drop period again.
    if (e_.PieceCouranteY == 1) {
        tmr_.TmrJeu.setInterval(e_.IntervalleJeu, maintenant());
        Afficher(Evenement::Quoi::PieceSuivante);
    }
    return false;
}

}  // namespace engine
