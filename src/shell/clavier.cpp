// The keyboard: one handler for every key press, with Windows virtual key codes.

#include "shell/jeu.h"

namespace shell {
namespace {

enum : int {
    VK_RETURN = 13, VK_CAPITAL = 20, VK_ESCAPE = 27, VK_SPACE = 32, VK_LEFT = 37, VK_UP = 38,
    VK_RIGHT = 39, VK_DOWN = 40, VK_NUMPAD0 = 96, VK_NUMPAD2 = 98, VK_NUMPAD4 = 100,
    VK_NUMPAD5 = 101, VK_NUMPAD6 = 102, VK_NUMPAD8 = 104, VK_F1 = 112, VK_F2 = 113, VK_F3 = 114,
    VK_F4 = 115, VK_F5 = 116, VK_NUMLOCK = 144, VK_SCROLL = 145,
};

// The move a key asks for, or 0.
char SensDeTouche(int touche) {
    switch (touche) {
        case VK_SPACE: case VK_DOWN: case VK_NUMPAD0: case VK_NUMPAD2: return 'B';
        case VK_LEFT: case VK_NUMPAD4: return 'G';
        case VK_RIGHT: case VK_NUMPAD6: return 'D';
        case VK_UP: case VK_NUMPAD5: case VK_NUMPAD8: return 'H';
        default: return 0;
    }
}

}  // namespace

void Jeu::FormKeyDown(int touche, Modificateurs mod) {
    engine::EtatJeu& e = etat_;
    if (e.Perdu && panneauRecordVisible_ && touche != VK_ESCAPE) return;
    const int nbMod = int(mod.shift) + int(mod.ctrl) + int(mod.alt);
    if (nbMod == 1) return;  // left to the system (Alt+F4) or to the focused control
    if (touche == VK_NUMLOCK || touche == VK_SCROLL || touche == VK_CAPITAL) return;
    if (e.OuvertureMenu || e.FermetureMenu) return;

    switch (touche) {
        case VK_ESCAPE: LienMenuPanicClick(); return;
        case VK_F1: AideClick(); return;
        case VK_F2: LienMenuNouveauJeuClick(); return;
        case VK_F3: LienMenuSonClick(); return;
        case VK_F4: LienMenuHallOfFameClick(); return;
        case VK_F5: LienMenuEnvoyerRecordClick(); return;
        case VK_RETURN:
            if (e.Pause && e.MenuAffiche)
                PauseDesactivation();
            else
                PauseActivation(true);
            return;
        default: break;
    }
    if (e.Pause && !e.MenuAffiche) {
        PauseDesactivation();  // starts a level from its banner, resumes after a pause
        return;
    }
    if (e.Perdu) return;

    const char sens = SensDeTouche(touche);
    if (sens == 0 || !tmr_.TmrJeu.enabled() || e.PieceCouranteY <= 0) return;
    moteur_.Mouvement(sens);
    const int periode = sens == 'B' ? 60 : e.IntervalleJeu;
    tmr_.TmrJeu.setInterval(periode);  // unchanged when it already has that value
}

}  // namespace shell
