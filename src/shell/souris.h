// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The mouse router: each mouse event goes to the control under the pointer
// (the record panel, the face's three buttons, the level banner, or the
// window itself), or while a button is held, to the control that took the
// press. It keeps the window's drag, the buttons' states, the menu's lit
// hot zone and the cursor.

#include <functional>
#include <optional>
#include <string>

#include "engine/etat.h"
#include "platform/core/desktop.h"
#include "shell/banniere.h"
#include "shell/commandes.h"
#include "shell/entrees.h"
#include "shell/operations.h"
#include "shell/panneau_record.h"
#include "shell/vue.h"
#include "shell/zones.h"

namespace shell {

// The controls that take mouse events: the face's buttons, the level banner,
// and the window itself everywhere else.
enum class Controle { Fenetre, Banniere, IconMenu, IconPanic, IconQuit };

class RouteurSouris {
public:
    // `vue` is the game's current view, which the wiring may change later.
    // The sounds come from the operation table; a press on a button or a hot
    // zone carries out one of the game's commands.
    RouteurSouris(engine::EtatJeu& etat, Vue* const& vue, platform::DesktopServices& bureau,
                  Operations& operations, Commandes& commandes, const Banniere& banniere,
                  PanneauRecord& panneauRecord)
        : etat_(etat),
          vue_(vue),
          bureau_(bureau),
          operations_(operations),
          commandes_(commandes),
          banniere_(banniere),
          panneauRecord_(panneauRecord) {}

    // A mouse event at window client coordinates, as the desktop reports it
    // (noted for the replay first).
    void Evenement(EvenementSouris ev, BoutonSouris bouton, int x, int y);
    // Told of every mouse event the desktop reports.
    void setNoter(std::function<void(EvenementSouris, BoutonSouris, int, int)> f) {
        noter_ = std::move(f);
    }
    // A press and a release on one of the face's buttons.
    void CliquerBouton(Bouton b);
    // The window's own cursor: the hand over a hot zone of the menu.
    void setCurseurMain(bool main);

    // A press on the face that is dragging the window.
    bool DeplacementFenetre() const { return deplacementFenetre_; }
    // The lit hot zone of the menu, or empty.
    const std::string& ZoneSurvolee() const { return zoneSurvolee_; }

private:
    void Traiter(EvenementSouris ev, BoutonSouris bouton, int x, int y);
    Controle ControleSous(int x, int y) const;
    void Router(EvenementSouris ev, BoutonSouris bouton, int x, int y);
    void MettreAJourCurseur();
    // The window's own handlers, in the coordinates of the control that got the event.
    void FormMouseDown(int x, int y);
    void FormMouseMove(int x, int y);
    void FormMouseUp();
    void Reinitialiser();
    void ActionZone(const ZoneChaude& z);
    int EtatBouton(Bouton b) const;
    void AffBouton(Bouton b, int s);
    void BoutonMouseMove(Bouton b);
    void BoutonMouseDown(Bouton b);
    void BoutonMouseUp(Bouton b, bool clic);

    engine::EtatJeu& etat_;
    Vue* const& vue_;
    platform::DesktopServices& bureau_;
    Operations& operations_;
    Commandes& commandes_;
    const Banniere& banniere_;
    PanneauRecord& panneauRecord_;

    bool deplacementFenetre_ = false;
    int priseX_ = 0, priseY_ = 0;  // where it was grabbed, in the pressed control's coordinates
    std::string zoneSurvolee_;
    std::optional<Controle> capture_;  // the control that took the press, until the release
    bool surBouton_ = false;           // the pointer is over a face button
    bool curseurMain_ = false;         // the window's own cursor is the hand
    std::optional<bool> curseurAffiche_;
    int dansSouris_ = 0;  // mouse events being handled (a handler's wait may take more)
    std::function<void(EvenementSouris, BoutonSouris, int, int)> noter_;
};

}  // namespace shell
