// The pause with or without the menu, and the panic that hides the game in
// the notification area.

#include <algorithm>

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
        if (FenetreVisible()) AnimerOuvertureMenu();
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
    setCurseurMain(false);
    if (FenetreVisible() && etat_.MenuAffiche) AnimerFermetureMenu();
    etat_.FermetureMenu = 0;
    etat_.MenuAffiche = 0;
    etat_.Pause = 0;
    AffMessage();
    banniere_.Cacher();
    tmr_.TmrAnim.start();
    // A settle still running restarts the game tick itself when it ends.
    if (!tmr_.TmrEffacement.enabled() && !tmr_.TmrDescente.enabled()) tmr_.TmrJeu.start();
}

// The menu unrolls like a blind in ten frames, 60 ms apart. A repaint of the
// window meanwhile ends it (the paint handler clears the flag and paints the open menu).
void Jeu::AnimerOuvertureMenu() {
    JouerSon(engine::Son::MenuPorte);
    int h = 0;
    do {
        if (!etat_.OuvertureMenu) break;
        h = std::min(h + 38, PlaceMenu.Hauteur());
        vue_->AffImageOuvertureMenu(h);
        Delay(60);
    } while (h < PlaceMenu.Hauteur());
}

// And rolls up in eleven, uncovering two rows of the well at a time.
void Jeu::AnimerFermetureMenu() {
    JouerSon(engine::Son::MenuPorte);
    int i = 19;
    do {
        if (!etat_.FermetureMenu) break;
        vue_->AffImageFermetureMenu(i);
        i -= 2;
        Delay(60);
    } while (i > -2);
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
