// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window of the game without its pixels: the game (a value the
// rules play), the seven timers, and what shows the rules' steps: each step
// notes what it did, and the game draws, plays and opens it. The real window
// and the headless driver both drive one of these. Its parts each keep their
// own state: the recording side (Porte), what shows the game (Affichage:
// the view, the banner, the menu and the face's animations), the commands,
// the three windows and the settings (Dialogues), the gamepads, the saved
// game, the record panel, the mouse router, the pause and the panic; they
// call back into the game through the operation table and the commands.

#include <memory>
#include <optional>
#include <string>

#include "engine/deroulement.h"
#include "engine/etat.h"
#include "engine/minuteries.h"
#include "engine/moteur.h"
#include "lang/langue.h"
#include "options/options.h"
#include "options/regles.h"
#include "platform/core/desktop.h"
#include "platform/core/random.h"
#include "platform/core/scheduler.h"
#include "replay/enregistrement.h"
#include "shell/affichage.h"
#include "shell/animations.h"
#include "shell/banniere.h"
#include "shell/commandes.h"
#include "shell/commandes_menu.h"
#include "shell/contexte.h"
#include "shell/dialogues.h"
#include "shell/entrees.h"
#include "shell/manette.h"
#include "shell/menu.h"
#include "shell/operations.h"
#include "shell/panic.h"
#include "shell/panneau_record.h"
#include "shell/pause.h"
#include "shell/porte.h"
#include "shell/reglages.h"
#include "shell/sauvegarde.h"
#include "shell/son.h"
#include "shell/souris.h"
#include "shell/vue.h"
#include "shell/zones.h"
#include "store/stockage.h"

namespace shell {

class Jeu : public Contexte, public Saisie {
public:
    // `hasard`: the generator the game starts from (copied into the game).
    Jeu(platform::Scheduler& scheduler, const platform::Random& hasard,
        platform::DesktopServices& bureau);
    ~Jeu() override;

    void setVue(Vue* vue) { affichage_.setVue(vue); }
    // The saved game and where it is stored.
    Sauvegarde& sauvegarde() { return sauvegarde_; }
    // The game's side of its recording.
    Porte& porte() { return porte_; }
    const Porte& porte() const { return porte_; }
    // Start-up and shut-down. Demarrer is the program's start, the same for
    // every way of running it: the game is built while its window is hidden,
    // `montrer` shows the window, and the game paints it a first time.
    void Demarrer(const std::string& premierArgument, const std::function<void()>& montrer);
    void FormCreate(const std::string& premierArgument);
    void FormDestroy();
    // What shows the game: the view, the banner, the sounds, the operation table.
    Affichage& affichage() { return affichage_; }
    const Affichage& affichage() const { return affichage_; }

    // Input.
    // A key press: what the keyboard alone decides (the record panel's name
    // box, modifiers, F1), then the key's action.
    void FormKeyDown(int touche, Modificateurs mod);
    // What an action does, the one switch for the keys and the pads (whose
    // buttons go in as keys, recorded so); none: a key with no action, which
    // starts a level from its banner or resumes a pause.
    void Agir(std::optional<Action> action);
    // A key press as the window gets it: the window's handler first, then the
    // control with the focus (the record panel's name box), which also takes
    // the typed text (Windows-1252).
    void ToucheFenetre(int touche, Modificateurs mod, const std::string& texte) override;
    void ToucheFenetre(int touche, Modificateurs mod) { ToucheFenetre(touche, mod, {}); }
    // Text typed into the focused name box, without a key (an input method).
    void TaperTexte(const std::string& texte);
    // A click on a control that has no place on the face (the tray, its
    // menu, the record panel's links, the debug buttons).
    void Cliquer(replay::Controle c) override;
    // The window became the active window, or stopped being it. The desktop
    // already says so; this notes it.
    void NoterActivation(bool active);
    // The mouse, at window client coordinates.
    RouteurSouris& souris() { return souris_; }
    const RouteurSouris& souris() const { return souris_; }
    // The gamepads.
    Manettes& manettes() { return manettes_; }

    // The game's commands (the menu, the buttons, the tray, the addresses).
    CommandesMenu& commandes() { return commandes_; }
    // The help, settings and games windows, and the player's settings.
    Dialogues& dialogues() { return dialogues_; }
    const Dialogues& dialogues() const { return dialogues_; }
    const Reglages& reglages() const { return dialogues_.reglages(); }
    // The option whose icon shows at (x, y) of the face, or 0.
    int OptionSous(int x, int y) const;

    // The record panel.
    PanneauRecord& panneauRecord() { return panneauRecord_; }
    const PanneauRecord& panneauRecord() const { return panneauRecord_; }

    // The rules bound to this game.
    options::Regles& regles() { return regles_; }
    const options::Regles& regles() const { return regles_; }

    // The operation table the parts call, for the game's own code.
    void PauseActivation(bool avecMenu) { affichage_.PauseActivation(avecMenu); }
    void PauseDesactivation() { affichage_.PauseDesactivation(); }
    bool FenetreVisible() const override { return bureau_.windowVisible(); }

    // A step of the rules at the present time; then what it did is shown.
    template <class F>
    void Etape(F&& pas) {
        partie_.maintenant = scheduler_.now();
        partie_.fenetreVisible = bureau_.windowVisible();
        pas(regles_.moteur());
        scheduler_.notifyChange();
        affichage_.Montrer(partie_);
    }

    // State, for the view, the store, the driver and the tests.
    engine::EtatJeu& etat() { return partie_.etat; }
    const engine::EtatJeu& etat() const override { return partie_.etat; }
    engine::Partie& partie() { return partie_; }
    const engine::Partie& partie() const { return partie_; }
    engine::Minuteries& minuteries() { return tmr_; }
    const engine::Minuteries& minuteries() const override { return tmr_; }
    const lang::TabLangue& langue() const override { return tabLangue_; }
    const std::string& Txt(lang::Entree e) const {
        return tabLangue_.Texte(e, partie_.etat.Langue);
    }
    platform::Scheduler& scheduler() { return scheduler_; }
    platform::DesktopServices& bureau() { return bureau_; }

    Panic& panic() { return panic_; }

private:
    // The one-second clock: the automatic pause, the time, the tray's blink.
    void TmrChronoTimer();

    engine::Partie partie_;
    platform::Scheduler& scheduler_;
    platform::DesktopServices& bureau_;
    engine::Minuteries tmr_;
    lang::TabLangue tabLangue_;
    options::Regles regles_{partie_};

    // The parts, each after what it refers to.
    Porte porte_{partie_.etat, tmr_};
    Sauvegarde sauvegarde_{*this};
    CommandesMenu commandes_{*this};
    Affichage affichage_{partie_.etat, tmr_,   scheduler_,     partie_.hasard, bureau_,
                         tabLangue_,   pause_, panneauRecord_, porte_};
    PanneauRecord panneauRecord_{partie_.etat, tabLangue_, affichage_.vue(), affichage_,
                                 commandes_};
    RouteurSouris souris_{partie_.etat, affichage_.vue(),      bureau_,       affichage_,
                          commandes_,   affichage_.banniere(), panneauRecord_};
    Pause pause_{partie_.etat, tmr_, affichage_.menu(), affichage_.banniere(), souris_, affichage_};
    Panic panic_{partie_.etat, tmr_, partie_.hasard, bureau_, affichage_};
    Dialogues dialogues_{partie_.etat, tabLangue_, bureau_, affichage_.vue(),
                         affichage_,   manettes_,  porte_};
    Manettes manettes_{scheduler_,     bureau_, partie_.etat, dialogues_.reglages(),
                       panneauRecord_, souris_, *this};
};

}  // namespace shell
