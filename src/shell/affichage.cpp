// SPDX-License-Identifier: GPL-3.0-or-later
// What shows the game.

#include "shell/affichage.h"

#include <string>
#include <vector>

#include "lang/textes_parties.h"
#include "shell/menu.h"
#include "shell/panneau_record.h"
#include "shell/pause.h"
#include "shell/porte.h"

namespace shell {

// Carries what happened in the game to the view, the sound player, the banner, the pause and the
// dialogs. Steps of the rules leave events in partie.sortie, and Montrer plays them out in order;
// other parts call the operations here directly. Both ways share etat_ and the current vue_.
// Painting the window first ends the menu's animation and resets the buttons' states, so that the
// view draws the face from settled values.
void Affichage::FormPaint() {
    menu_.TerminerAnimation();
    ++etat_.NbRepaint;
    etat_.EtatIconMenu = etat_.EtatIconPanic = etat_.EtatIconQuit = 1;
    vue_->FormPaint();
}

void Affichage::AffSmilies(int x, int y, int code, bool redraw) {
    // The state is written before drawing, so a later full repaint can show the same cell.
    etat_.Case(x, y) = code;
    vue_->AffSmilies(x, y, code, redraw);
}

void Affichage::Montrer(engine::Partie& partie) {
    using Quoi = engine::Evenement::Quoi;
    // Taken out first: showing may run the game on (the menu's animation),
    // whose steps show what they did themselves.
    std::vector<engine::Evenement> faits;
    faits.swap(partie.sortie);
    for (const engine::Evenement& ev : faits) {
        switch (ev.quoi) {
            case Quoi::Case:
                // Straight to the view: this class's AffSmilies would also write the code into
                // etat_, over whatever the cell holds by now.
                vue_->AffSmilies(ev.a, ev.b, ev.c, true);
                break;
            case Quoi::PieceSuivante:
                vue_->AffPieceSuivante();
                break;
            case Quoi::CptNiveau:
                vue_->AffCptNiveau();
                break;
            case Quoi::CptScore:
                vue_->AffCptScore();
                break;
            case Quoi::CptSmilies:
                vue_->AffCptSmilies();
                break;
            case Quoi::Message:
                vue_->AffMessage();
                break;
            case Quoi::Option:
                vue_->AffOption(ev.a);
                break;
            case Quoi::Jauge:
                vue_->AffJauge();
                break;
            case Quoi::Son:
                JouerSon(static_cast<engine::Son>(ev.a));
                break;
            case Quoi::Pause:
                pause_.Activation(ev.a != 0);
                break;
            case Quoi::Banniere:
                AfficherBanniereNiveau(ev.a);
                break;
            case Quoi::PanneauRecord:
                panneauRecord_.Ouvrir();
                break;
            case Quoi::Perdue:
                tmr_.TmrYoupiMdr.start();
                porte_.Terminer(true);
                break;
            case Quoi::Attente:
                break;
        }
    }
    // The list's room serves again.
    faits.clear();
    // Hands the emptied vector back to save an allocation, but only if showing added no events:
    // swapping then would move them into faits and lose them.
    if (partie.sortie.empty()) partie.sortie.swap(faits);
}

void Affichage::JouerSon(engine::Son son) {
    // Accepter may refuse the sound or return another one, so what is played is its answer and not
    // the argument.
    const auto joue = sons_.Accepter(son, scheduler_.tickCount(), etat_);
    if (joue && SonConnu(*joue)) bureau_.playSound(static_cast<int>(*joue));
}

void Affichage::AfficherBanniereNiveau(int niveau) {
    // Level 3 gives the current language's word for level, a space and "3".
    banniere_.Afficher(tabLangue_.Texte(lang::TxtNiveau, etat_.Langue) + " " +
                       std::to_string(niveau));
}

void Affichage::ConstruireImagesMenu() {
    vue_->ConstruireImagesMenu();
    // The desktop's language and tray menu lie outside the view, so they are renewed here too;
    // otherwise the tray would keep the former language's labels.
    bureau_.setLanguage(lang::CodeLangue(etat_.Langue));
    bureau_.setTrayMenu(tabLangue_.TexteControle(lang::PopPanicRestaurer, etat_.Langue),
                        tabLangue_.TexteReglage(lang::RegMenuIcone, etat_.Langue),
                        lang::TextePartie(lang::PartMenuIcone, etat_.Langue),
                        tabLangue_.TexteControle(lang::PopQuitter, etat_.Langue));
}

void Affichage::PauseActivation(bool avecMenu) {
    // The same call as Montrer makes for a Pause event, so both requests take one path.
    pause_.Activation(avecMenu);
}

void Affichage::PauseDesactivation() {
    pause_.Desactivation();
}

}  // namespace shell
