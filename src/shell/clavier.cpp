// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard: one handler for every key press, with Windows virtual key codes.

#include <optional>

#include "platform/core/touches.h"
#include "shell/jeu.h"

namespace shell {
namespace {

namespace vk = platform::vk;

using engine::Sens;

// The move a key asks for, if any.
std::optional<Sens> SensDeTouche(int touche) {
    switch (touche) {
        case vk::Space:
        case vk::Down:
        case vk::Num0:
        case vk::Num2:
            return Sens::Bas;
        case vk::Left:
        case vk::Num4:
            return Sens::Gauche;
        case vk::Right:
        case vk::Num6:
            return Sens::Droite;
        case vk::Up:
        case vk::Num5:
        case vk::Num8:
            return Sens::Haut;
        default:
            return std::nullopt;
    }
}

}  // namespace

void Jeu::FormKeyDown(int touche, Modificateurs mod) {
    engine::EtatJeu& e = etat_;
    if (e.Perdu && panneauRecord_.Visible() && touche != vk::Escape) return;
    const int nbMod = int(mod.shift) + int(mod.ctrl) + int(mod.alt);
    if (nbMod == 1) return;  // left to the system (Alt+F4) or to the focused control
    if (touche == vk::NumLock || touche == vk::ScrollLock || touche == vk::CapsLock) return;
    if (e.OuvertureMenu || e.FermetureMenu) return;

    switch (touche) {
        case vk::Escape:
            LienMenuPanicClick();
            return;
        case vk::F1:
            AideClick();
            return;
        case vk::F2:
            LienMenuNouveauJeuClick();
            return;
        case vk::F3:
            LienMenuSonClick();
            return;
        case vk::F4:
            LienMenuHallOfFameClick();
            return;
        case vk::F5:
            LienMenuEnvoyerRecordClick();
            return;
        case vk::Enter:
            if (e.Pause && e.MenuAffiche)
                PauseDesactivation();
            else
                PauseActivation(true);
            return;
        default:
            break;
    }
    if (e.Pause && !e.MenuAffiche) {
        PauseDesactivation();  // starts a level from its banner, resumes after a pause
        return;
    }
    if (e.Perdu) return;

    const std::optional<Sens> sens = SensDeTouche(touche);
    if (!sens || !tmr_.TmrJeu.enabled() || e.PieceCouranteY <= 0) return;
    moteur_.Mouvement(*sens);
    const int periode = *sens == Sens::Bas ? 60 : e.IntervalleJeu;
    tmr_.TmrJeu.setInterval(periode);  // unchanged when it already has that value
}

void Jeu::ToucheFenetre(int touche, Modificateurs mod, const std::string& texte) {
    if (touche != 0) FormKeyDown(touche, mod);
    if (!panneauRecord_.EdtRecordNomFocus() || !bureau_.windowVisible()) return;
    panneauRecord_.EdtRecordNomKeyDown(touche, mod);
    if (!mod.ctrl && !mod.alt) panneauRecord_.EdtRecordNomTaper(texte);
}

}  // namespace shell
