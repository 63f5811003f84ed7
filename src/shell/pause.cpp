// The pause with or without the menu, and the panic that hides the game in
// the notification area.

#include "shell/jeu.h"

namespace shell {

void Jeu::PauseActivation(bool avecMenu) {
    if (etat_.InitEnCours) return;
    etat_.Pause = 1;
    etat_.OuvertureMenu = 1;
    tmr_.TmrJeu.stop();
    AffMessage();
    if (avecMenu) {
        tmr_.TmrAnim.stop();
        if (FenetreVisible()) menu_.AnimerOuverture();
        etat_.OuvertureMenu = 0;
        etat_.MenuAffiche = 1;
        banniere_.Cacher();
    } else {
        etat_.OuvertureMenu = 0;
        etat_.MenuAffiche = 0;
    }
    tmr_.TmrMenuClgt.start();
}

void Jeu::PauseDesactivation() {
    if (etat_.InitEnCours) return;
    tmr_.TmrMenuClgt.stop();
    etat_.FermetureMenu = 1;
    if (etat_.NiveauCommence == 0) etat_.NiveauCommence = 1;
    souris_.setCurseurMain(false);
    if (FenetreVisible() && etat_.MenuAffiche) menu_.AnimerFermeture();
    etat_.FermetureMenu = 0;
    etat_.MenuAffiche = 0;
    etat_.Pause = 0;
    AffMessage();
    banniere_.Cacher();
    tmr_.TmrAnim.start();
    // A settle still running restarts the game tick itself when it ends.
    if (!tmr_.TmrEffacement.enabled() && !tmr_.TmrDescente.enabled()) tmr_.TmrJeu.start();
}

void Jeu::PanicActivation() {
    // A desktop without a notification area could never give a hidden window
    // back (and a second copy would not start): the game goes to the task bar.
    if (!bureau_.trayAvailable()) {
        bureau_.minimiseWindow();
        if (!etat_.Pause) PauseActivation(true);
        return;
    }
    bureau_.showTaskbarButton(false);
    bureau_.showWindow(false);
    if (!etat_.Pause) PauseActivation(true);
    tmr_.TmrAnim.stop();
    bureau_.trayAdd("Bouncelot3", 1);
}

void Jeu::PanicDesactivation() {
    tmr_.TmrAnim.start();
    bureau_.showWindow(true);
    bureau_.showTaskbarButton(true);
    bureau_.trayDelete();
    JouerSon(engine::Son::Evenement);
}

}  // namespace shell
