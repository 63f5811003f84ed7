// SPDX-License-Identifier: GPL-3.0-or-later
// The mouse: the window has no frame, so it is dragged by its face; the
// face's three buttons; and the open menu's hot zones, lit under the pointer
// and acted on when pressed.

#include "shell/souris.h"

namespace shell {

namespace {

// Whether the mouse event is on a face button, the banner or the window itself.
Plage PlaceDe(Controle c) {
    switch (c) {
        case Controle::IconMenu:
            return PlacesBoutons[0];
        case Controle::IconPanic:
            return PlacesBoutons[1];
        case Controle::IconQuit:
            return PlacesBoutons[2];
        case Controle::Banniere:
            return PlaceBanniere;
        default:
            return {0, 495, 0, 457};
    }
}

Bouton BoutonDe(Controle c) {
    return c == Controle::IconMenu    ? Bouton::Menu
           : c == Controle::IconPanic ? Bouton::Panic
                                      : Bouton::Quit;
}

bool EstBouton(Controle c) {
    return c == Controle::IconMenu || c == Controle::IconPanic || c == Controle::IconQuit;
}

}  // namespace

// ---- Routing: what the desktop does before a handler runs ------------------

Controle RouteurSouris::ControleSous(int x, int y) const {
    if (PlacesBoutons[0].Contient(x, y)) return Controle::IconMenu;
    if (PlacesBoutons[1].Contient(x, y)) return Controle::IconPanic;
    if (PlacesBoutons[2].Contient(x, y)) return Controle::IconQuit;
    if (banniere_.Visible() && PlaceBanniere.Contient(x, y)) return Controle::Banniere;
    return Controle::Fenetre;
}

void RouteurSouris::Evenement(EvenementSouris ev, BoutonSouris bouton, int x, int y) {
    if (noter_) noter_(ev, bouton, x, y);
    Traiter(ev, bouton, x, y);
}

void RouteurSouris::Traiter(EvenementSouris ev, BoutonSouris bouton, int x, int y) {
    // The cursor is shown as the event leaves it, not as it passes through
    // the handlers (leaving a line and entering the next is one change).
    ++dansSouris_;
    Router(ev, bouton, x, y);
    --dansSouris_;
    MettreAJourCurseur();
}

void RouteurSouris::Router(EvenementSouris ev, BoutonSouris bouton, int x, int y) {
    // The record panel over the well takes the mouse first where it has
    // controls of its own; its labels pass it on to the window.
    if (!capture_ && panneauRecord_.Souris(ev, x, y)) {
        surBouton_ = false;
        return;
    }
    // A pressed button keeps the mouse for the control that took the press.
    Controle c = capture_ ? *capture_ : ControleSous(x, y);
    if (ev == EvenementSouris::Appui && !capture_) capture_ = c;
    if (ev == EvenementSouris::Relachement) capture_.reset();
    surBouton_ = EstBouton(c) && PlaceDe(c).Contient(x, y);

    const Plage p = PlaceDe(c);
    const int cx = x - p.x1;  // in the control's own coordinates
    const int cy = y - p.y1;
    if (EstBouton(c)) {
        const Bouton b = BoutonDe(c);
        switch (ev) {
            case EvenementSouris::Appui:
                BoutonMouseDown(b);
                break;
            case EvenementSouris::Deplacement:
                BoutonMouseMove(b);
                break;
            case EvenementSouris::Relachement:
                BoutonMouseUp(b, bouton == BoutonSouris::Gauche && p.Contient(x, y));
                break;
        }
        return;
    }
    switch (ev) {
        case EvenementSouris::Appui:
            FormMouseDown(cx, cy);
            break;
        case EvenementSouris::Deplacement:
            FormMouseMove(cx, cy);
            break;
        case EvenementSouris::Relachement:
            FormMouseUp();
            break;
    }
}

void RouteurSouris::CliquerBouton(Bouton b) {
    const Plage p = PlacesBoutons[static_cast<std::size_t>(b)];
    const int x = (p.x1 + p.x2) / 2;
    const int y = (p.y1 + p.y2) / 2;
    // A button still held from an earlier press comes up first, over this one.
    if (capture_) Traiter(EvenementSouris::Relachement, BoutonSouris::Gauche, x, y);
    Traiter(EvenementSouris::Deplacement, BoutonSouris::Gauche, x, y);
    Traiter(EvenementSouris::Appui, BoutonSouris::Gauche, x, y);
    Traiter(EvenementSouris::Relachement, BoutonSouris::Gauche, x, y);
}

void RouteurSouris::setCurseurMain(bool main) {
    curseurMain_ = main;
    if (dansSouris_ == 0) MettreAJourCurseur();
}

// The face's buttons and the panel's links always show the hand; elsewhere
// the window's own cursor.
void RouteurSouris::MettreAJourCurseur() {
    const bool main = surBouton_ || curseurMain_ || panneauRecord_.LienSurvole(LienRecord::OK) ||
                      panneauRecord_.LienSurvole(LienRecord::Envoyer);
    if (curseurAffiche_ == main) return;
    curseurAffiche_ = main;
    bureau_.setHandCursor(main);
}

// ---- The window's handlers -------------------------------------------------

void RouteurSouris::FormMouseDown(int x, int y) {
    deplacementFenetre_ = true;
    priseX_ = x;
    priseY_ = y;
    if (!etat_.MenuAffiche) return;
    // Every zone is tested with the same point, even if an action closes the menu.
    for (std::size_t i = 0; i < ZonesChaudes.size(); ++i) {
        if (!ZonesChaudes[i].plage.Contient(x, y)) continue;
        const ZoneChaude& z = ZonesChaudes[i];
        if (z.sorte == SorteZone::Drapeau && z.numero == etat_.Langue) continue;  // only a drag
        Reinitialiser();
        ActionZone(z);
    }
}

void RouteurSouris::FormMouseMove(int x, int y) {
    if (deplacementFenetre_) bureau_.moveWindowBy(x - priseX_, y - priseY_);
    // The pointer is over the face, so no button is hovered.
    for (Bouton b : {Bouton::Menu, Bouton::Panic, Bouton::Quit})
        if (EtatBouton(b) != 1) AffBouton(b, 1);
    if (!etat_.MenuAffiche || etat_.OuvertureMenu || etat_.FermetureMenu) return;
    // Leaving first, so the next zone lights only once the old one is plain.
    for (std::size_t i = 0; i < ZonesChaudes.size(); ++i) {
        if (ZonesChaudes[i].plage.Contient(x, y) || zoneSurvolee_ != ZonesChaudes[i].nom) continue;
        vue_->AffZoneMenu(static_cast<int>(i), false);
        setCurseurMain(false);
        zoneSurvolee_.clear();
    }
    for (std::size_t i = 0; i < ZonesChaudes.size(); ++i) {
        if (!ZonesChaudes[i].plage.Contient(x, y) || zoneSurvolee_ == ZonesChaudes[i].nom) continue;
        operations_.JouerSon(engine::Son::MenuClic);
        setCurseurMain(true);
        vue_->AffZoneMenu(static_cast<int>(i), true);
        zoneSurvolee_ = ZonesChaudes[i].nom;
    }
}

void RouteurSouris::FormMouseUp() {
    deplacementFenetre_ = false;
}

void RouteurSouris::Reinitialiser() {
    deplacementFenetre_ = false;
    setCurseurMain(false);
    zoneSurvolee_.clear();
}

void RouteurSouris::ActionZone(const ZoneChaude& z) {
    switch (z.sorte) {
        case SorteZone::Credit:
            if (z.numero == 1) commandes_.LienCreditsProgClick();
            if (z.numero == 2) commandes_.LienCreditsDesignClick();
            if (z.numero == 3) commandes_.LienCreditsSmiliesClick();
            return;
        case SorteZone::Drapeau:
            commandes_.ChoisirLangue(z.numero);
            return;
        case SorteZone::Ligne:
            switch (z.numero) {
                case 1:
                    commandes_.LienMenuNouveauJeuClick();
                    return;
                case 2:
                    commandes_.LienMenuSonClick();
                    return;
                case 3:
                    commandes_.LienMenuHallOfFameClick();
                    return;
                case 4:
                    commandes_.LienMenuEnvoyerRecordClick();
                    return;
                case 5:
                    commandes_.LienMenuPauseClick();
                    return;
                case 6:
                    commandes_.LienMenuPanicClick();
                    return;
                default:
                    commandes_.LienMenuQuitterClick();
                    return;
            }
    }
}

// ---- The face's buttons ------------------------------------------------------

int RouteurSouris::EtatBouton(Bouton b) const {
    switch (b) {
        case Bouton::Menu:
            return etat_.EtatIconMenu;
        case Bouton::Panic:
            return etat_.EtatIconPanic;
        default:
            return etat_.EtatIconQuit;
    }
}

void RouteurSouris::AffBouton(Bouton b, int s) {
    switch (b) {
        case Bouton::Menu:
            etat_.EtatIconMenu = s;
            vue_->AffIconMenu(s);
            break;
        case Bouton::Panic:
            etat_.EtatIconPanic = s;
            vue_->AffIconPanic(s);
            break;
        case Bouton::Quit:
            etat_.EtatIconQuit = s;
            vue_->AffIconQuit(s);
            break;
    }
}

void RouteurSouris::BoutonMouseMove(Bouton b) {
    if (EtatBouton(b) != 1) return;
    if (!etat_.OuvertureMenu && !etat_.FermetureMenu) operations_.JouerSon(engine::Son::MenuClic);
    AffBouton(b, 2);
    for (Bouton autre : {Bouton::Menu, Bouton::Panic, Bouton::Quit})
        if (autre != b && EtatBouton(autre) != 1) AffBouton(autre, 1);
}

void RouteurSouris::BoutonMouseDown(Bouton b) {
    AffBouton(b, 3);
}

void RouteurSouris::BoutonMouseUp(Bouton b, bool clic) {
    AffBouton(b, 1);
    if (!clic) return;
    switch (b) {
        case Bouton::Menu:
            commandes_.LienMenuMenuClick();
            break;
        case Bouton::Panic:
            commandes_.LienMenuReduireClick();
            break;
        case Bouton::Quit:
            commandes_.LienMenuQuitterClick();
            break;
    }
}

}  // namespace shell
