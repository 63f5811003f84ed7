// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window of the game without its pixels: the game (a value the
// rules play), the seven timers, and what shows the rules' steps: each step
// notes what it did, and the game draws, plays and opens it. The real window
// and the headless driver both drive one of these. Its parts each keep their
// own state: the level banner, the record panel, the menu's animations, the
// mouse router, the face's animations, the pause and the panic; they call
// back into the game through the operation table and the commands.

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
#include "shell/son.h"
#include "shell/souris.h"
#include "shell/vue.h"
#include "shell/zones.h"
#include "store/stockage.h"

namespace shell {

class Jeu : public Operations, public Contexte, public Saisie {
public:
    // `hasard`: the generator the game starts from (copied into the game).
    Jeu(platform::Scheduler& scheduler, const platform::Random& hasard,
        platform::DesktopServices& bureau);
    ~Jeu() override;

    void setVue(Vue* vue) { vue_ = vue ? vue : &vueNeutre_; }
    void setStockage(store::Stockage* s) { stockage_ = s ? s : &stockageNeutre_; }
    // The game's side of its recording.
    Porte& porte() { return porte_; }
    const Porte& porte() const { return porte_; }
    // Asked when the program must close (the close button, the tray menu, ...).
    void setDemandeFermeture(std::function<void()> f) { demandeFermeture_ = std::move(f); }
    // Closes the program by its normal path (the close request above).
    void DemanderFermeture() {
        if (demandeFermeture_) demandeFermeture_();
    }
    // Start-up and shut-down. Demarrer is the program's start, the same for
    // every way of running it: the game is built while its window is hidden,
    // `montrer` shows the window, and the game paints it a first time.
    void Demarrer(const std::string& premierArgument, const std::function<void()>& montrer);
    void FormCreate(const std::string& premierArgument);
    void FormDestroy();
    // The window's paint handler: ends an animation of the menu in its final
    // state, puts the buttons back to normal, counts the repaint, then has
    // the view paint the whole face.
    void FormPaint() override;

    // Input.
    void FormKeyDown(int touche, Modificateurs mod);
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

    // Debug tools.
    void SpbDebugTricheClick();
    const std::string& LegendeTriche() const { return legendeTriche_; }

    // Operation table.
    void AffSmilies(int x, int y, int code, bool redraw) override;
    void AffPieceSuivante() override { vue_->AffPieceSuivante(); }
    void AffMessage() override { vue_->AffMessage(); }
    void AffCptNiveau() { vue_->AffCptNiveau(); }
    void AffCptScore() { vue_->AffCptScore(); }
    void AffCptSmilies() { vue_->AffCptSmilies(); }
    void AffOption(int k) { vue_->AffOption(k); }
    void AffJauge() { vue_->AffJauge(); }
    void AfficherBanniereNiveau(int niveau);
    void OuvrirPanneauRecord() { panneauRecord_.Ouvrir(); }
    // The menu pictures, after the language, the sound switch or the record changed.
    void ConstruireImagesMenu() override;
    void Delay(int ms) override { scheduler_.delay(ms); }
    void JouerSon(engine::Son son) override;
    void PauseActivation(bool avecMenu) override { pause_.Activation(avecMenu); }
    void PauseDesactivation() override { pause_.Desactivation(); }
    bool FenetreVisible() const override { return bureau_.windowVisible(); }
    bool FenetreActive() const override { return bureau_.windowActive(); }

    // A step of the rules at the present time; then what it did is shown.
    template <class F>
    void Etape(F&& pas) {
        partie_.maintenant = scheduler_.now();
        partie_.fenetreVisible = bureau_.windowVisible();
        pas(regles_.moteur());
        scheduler_.notifyChange();
        Montrer();
    }

    // State, for the view, the store, the driver and the tests.
    engine::EtatJeu& etat() { return etat_; }
    const engine::EtatJeu& etat() const override { return etat_; }
    engine::Partie& partie() { return partie_; }
    const engine::Partie& partie() const { return partie_; }
    engine::Minuteries& minuteries() { return tmr_; }
    const engine::Minuteries& minuteries() const override { return tmr_; }
    engine::Moteur& moteur() { return regles_.moteur(); }
    options::Options& options() { return regles_.options(); }
    const lang::TabLangue& langue() const override { return tabLangue_; }
    const std::string& Txt(lang::Entree e) const { return tabLangue_.Texte(e, etat_.Langue); }
    platform::Scheduler& scheduler() { return scheduler_; }
    platform::DesktopServices& bureau() { return bureau_; }
    platform::Random& hasard() { return partie_.hasard; }

    const Banniere& banniere() const { return banniere_; }
    Panic& panic() { return panic_; }
    const JoueurSons& sons() const { return sons_; }

private:
    // Shows what the rules' steps did, in the order they did it.
    void Montrer();
    // The one-second clock: the automatic pause, the time, the tray's blink.
    void TmrChronoTimer();
    // The saved game into the state, drawn; false when none is stored (sauvegarde.cpp).
    bool RestaurerSauvegarde();
    void EcrireSauvegarde();  // sauvegarde.cpp
    void ErreurBdr();

    engine::Partie partie_;
    engine::EtatJeu& etat_ = partie_.etat;
    platform::Scheduler& scheduler_;
    platform::DesktopServices& bureau_;
    engine::Minuteries tmr_;
    lang::TabLangue tabLangue_;
    std::string legendeTriche_ = "0";
    options::Regles regles_{partie_, legendeTriche_};
    JoueurSons sons_;
    Vue vueNeutre_;
    Vue* vue_ = &vueNeutre_;
    store::Stockage stockageNeutre_;
    store::Stockage* stockage_ = &stockageNeutre_;
    std::function<void()> demandeFermeture_;

    // The parts, each after what it refers to.
    Porte porte_{etat_, tmr_};
    CommandesMenu commandes_{*this};
    Banniere banniere_{vue_};
    PanneauRecord panneauRecord_{etat_, tabLangue_, vue_, *this, commandes_};
    Menu menu_{etat_, vue_, *this};
    RouteurSouris souris_{etat_, vue_, bureau_, *this, commandes_, banniere_, panneauRecord_};
    Animations animations_{etat_, tmr_, partie_.hasard, vue_, *this, panneauRecord_};
    Pause pause_{etat_, tmr_, menu_, banniere_, souris_, *this};
    Panic panic_{etat_, tmr_, partie_.hasard, bureau_, *this};
    Dialogues dialogues_{etat_, tabLangue_, bureau_, vue_, *this, manettes_, porte_};
    Manettes manettes_{scheduler_,     bureau_, etat_, dialogues_.reglages(),
                       panneauRecord_, souris_, *this};
};

}  // namespace shell
