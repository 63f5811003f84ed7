// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard: one handler for every key press, with Windows virtual key codes.

#include <optional>

#include "platform/core/touches.h"
#include "shell/jeu.h"

namespace shell {
namespace {

namespace vk = platform::vk;

using engine::Sens;

// The move an action asks for, if any.
std::optional<Sens> SensDAction(std::optional<Action> action) {
    if (!action) return std::nullopt;
    switch (*action) {
        case Action::Gauche:
            return Sens::Gauche;
        case Action::Droite:
            return Sens::Droite;
        case Action::Tourner:
            return Sens::Haut;
        case Action::Descendre:
            return Sens::Bas;
        default:
            return std::nullopt;
    }
}

// A key that types into the record panel's name box.
bool EstToucheTexte(int touche) {
    return (touche >= vk::Space && touche <= 'Z') ||
           (touche >= vk::Num0 && touche <= vk::NumDivide) || touche >= vk::Semicolon;
}

}  // namespace

void Jeu::FormKeyDown(int touche, Modificateurs mod) {
    engine::EtatJeu& e = partie_.etat;
    const std::optional<Action> action = reglages().ActionDeTouche(touche);
    // Enter (the keypad's too) confirms the record panel as its OK link does;
    // the name box keeps its text keys; the panic key reaches the game.
    if (e.Perdu && panneauRecord_.Visible() && touche == vk::Enter && !mod.shift && !mod.ctrl &&
        !mod.alt) {
        panneauRecord_.LienRecordOKClick();
        return;
    }
    if (e.Perdu && panneauRecord_.Visible() && (action != Action::Panic || EstToucheTexte(touche)))
        return;
    const int nbMod = int(mod.shift) + int(mod.ctrl) + int(mod.alt);
    if (nbMod == 1) return;  // left to the system (Alt+F4) or to the focused control
    if (touche == vk::NumLock || touche == vk::ScrollLock || touche == vk::CapsLock) return;
    if (e.OuvertureMenu || e.FermetureMenu) return;

    if (touche == vk::F1) {
        dialogues_.AideClick();
        return;
    }
    Agir(action);
}

void Jeu::Agir(std::optional<Action> action) {
    engine::EtatJeu& e = partie_.etat;
    if (action) {
        switch (*action) {
            case Action::Panic:
                commandes_.LienMenuPanicClick();
                return;
            case Action::NouveauJeu:
                commandes_.LienMenuNouveauJeuClick();
                return;
            case Action::Son:
                commandes_.LienMenuSonClick();
                return;
            case Action::Records:
                commandes_.LienMenuHallOfFameClick();
                return;
            case Action::EnvoyerRecord:
                commandes_.LienMenuEnvoyerRecordClick();
                return;
            case Action::Reglages:
                dialogues_.ReglagesClick();
                return;
            case Action::Parties:
                dialogues_.PartiesClick();
                return;
            case Action::Pause:
                if (e.Pause && e.MenuAffiche)
                    PauseDesactivation();
                else
                    PauseActivation(true);
                return;
            default:
                break;
        }
    }
    if (e.Pause && !e.MenuAffiche) {
        PauseDesactivation();  // starts a level from its banner, resumes after a pause
        return;
    }
    if (e.Perdu) return;

    const std::optional<Sens> sens = SensDAction(action);
    if (!sens || !tmr_.TmrJeu.enabled() || e.PieceCouranteY <= 0) return;
    Etape([&](engine::Moteur& m) { m.Commande(*sens); });
}

void Jeu::ToucheFenetre(int touche, Modificateurs mod, const std::string& texte) {
    replay::Entree e;
    e.a = touche;
    e.b = (mod.shift ? 1 : 0) | (mod.ctrl ? 2 : 0) | (mod.alt ? 4 : 0);
    e.texte = texte;
    porte_.Noter(std::move(e));
    if (touche != 0) FormKeyDown(touche, mod);
    if (!panneauRecord_.EdtRecordNomFocus() || !bureau_.windowVisible()) return;
    panneauRecord_.EdtRecordNomKeyDown(touche, mod);
    if (!mod.ctrl && !mod.alt) panneauRecord_.EdtRecordNomTaper(texte);
}

}  // namespace shell
