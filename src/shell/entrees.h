// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's input as the desktop reports it to the game.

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

}  // namespace shell
