// SPDX-License-Identifier: GPL-3.0-or-later
// The pause, with or without the menu.

#include "shell/pause.h"

namespace shell {

void Pause::Activation(bool avecMenu) {
    if (etat_.InitEnCours) return;
    etat_.Pause = 1;
    etat_.OuvertureMenu = 1;
    tmr_.TmrJeu.stop();
    operations_.AffMessage();
    if (avecMenu) {
        tmr_.TmrAnim.stop();
        if (operations_.FenetreVisible()) menu_.AnimerOuverture();
        etat_.OuvertureMenu = 0;
        etat_.MenuAffiche = 1;
        banniere_.Cacher();
    } else {
        etat_.OuvertureMenu = 0;
        etat_.MenuAffiche = 0;
    }
    tmr_.TmrMenuClgt.start();
}

void Pause::Desactivation() {
    if (etat_.InitEnCours) return;
    tmr_.TmrMenuClgt.stop();
    etat_.FermetureMenu = 1;
    if (etat_.NiveauCommence == 0) etat_.NiveauCommence = 1;
    souris_.setCurseurMain(false);
    if (operations_.FenetreVisible() && etat_.MenuAffiche) menu_.AnimerFermeture();
    etat_.FermetureMenu = 0;
    etat_.MenuAffiche = 0;
    etat_.Pause = 0;
    operations_.AffMessage();
    banniere_.Cacher();
    tmr_.TmrAnim.start();
    // A settle still running restarts the game tick itself when it ends.
    if (!tmr_.TmrEffacement.enabled() && !tmr_.TmrDescente.enabled()) tmr_.TmrJeu.start();
}

}  // namespace shell
