// SPDX-License-Identifier: GPL-3.0-or-later
// The menu's animations and its blinking line.

#include "shell/menu.h"

#include <algorithm>

#include "shell/zones.h"

namespace shell {

// The menu unrolls like a blind in ten frames, 60 ms apart. A repaint of the
// window meanwhile ends it (the paint handler clears the flag and paints the open menu).
void Menu::AnimerOuverture() {
    operations_.JouerSon(engine::Son::MenuPorte);
    int h = 0;
    do {
        if (!etat_.OuvertureMenu) break;
        h = std::min(h + 38, PlaceMenu.Hauteur());
        vue_->AffImageOuvertureMenu(h);
        operations_.Delay(60);
    } while (h < PlaceMenu.Hauteur());
}

// And rolls up in eleven, uncovering two rows of the well at a time.
void Menu::AnimerFermeture() {
    operations_.JouerSon(engine::Son::MenuPorte);
    int i = 19;
    do {
        if (!etat_.FermetureMenu) break;
        vue_->AffImageFermetureMenu(i);
        i -= 2;
        operations_.Delay(60);
    } while (i > -2);
}

void Menu::TerminerAnimation() {
    // The animation's loop sees the flag cleared and stops where it is.
    if (etat_.OuvertureMenu) {
        etat_.OuvertureMenu = 0;
        etat_.MenuAffiche = 1;
    }
    if (etat_.FermetureMenu) {
        etat_.FermetureMenu = 0;
        etat_.MenuAffiche = 0;
    }
}

void Menu::Clignoter() {
    if (!etat_.MenuAffiche || etat_.OuvertureMenu || etat_.FermetureMenu) return;
    const bool active = operations_.FenetreActive();
    if (!clignotementActif_ && active) clignotementActif_ = true;
    if (clignotementActif_ && !active) {
        clignotementActif_ = false;
        vue_->AffZoneMenu(ZoneMenu1, false);
        vue_->AffZoneMenu(ZoneMenu5, false);
    }
    if (!clignotementActif_) return;
    phaseClignotement_ = phaseClignotement_ == 0 ? 1 : 0;
    // After a lost game the line that leads on is the new game, otherwise resuming.
    vue_->AffZoneMenu(etat_.Perdu ? ZoneMenu1 : ZoneMenu5, phaseClignotement_ == 1);
}

}  // namespace shell
