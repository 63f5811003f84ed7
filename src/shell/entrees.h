// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's input as the desktop reports it to the game.

#include <string>

#include "replay/fichier.h"

namespace shell {

// Keys held with a key press.
struct Modificateurs {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};

// A mouse event, as the desktop reports it at window client coordinates.
enum class EvenementSouris { Appui, Deplacement, Relachement };
enum class BoutonSouris { Gauche, Droit, Milieu };

// The door every recorded input enters the game by: what comes through it is
// noted for the game's recording, then handled.
class Saisie {
public:
    // A key press as the window gets it, with the text it types (Windows-1252).
    virtual void ToucheFenetre(int touche, Modificateurs mod, const std::string& texte) = 0;
    // A click on a control that has no place on the face.
    virtual void Cliquer(replay::Controle c) = 0;

protected:
    ~Saisie() = default;
};

}  // namespace shell
