// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What shows the game: the view it draws through, the level banner, the
// menu's pictures and its animation, the face's animations, the sounds, and
// what the rules' steps did turned into drawing, sound and dialogs. The game's parts ask for these
// through the operation table.

#include "engine/deroulement.h"
#include "engine/etat.h"
#include "engine/minuteries.h"
#include "lang/langue.h"
#include "platform/core/desktop.h"
#include "platform/core/random.h"
#include "platform/core/scheduler.h"
#include "shell/animations.h"
#include "shell/banniere.h"
#include "shell/menu.h"
#include "shell/operations.h"
#include "shell/son.h"
#include "shell/vue.h"

namespace shell {

class Pause;
class PanneauRecord;
class Porte;

class Affichage final : public Operations {
public:
    Affichage(engine::EtatJeu& etat, engine::Minuteries& tmr, platform::Scheduler& scheduler,
              platform::Random& hasard, platform::DesktopServices& bureau,
              const lang::TabLangue& tabLangue, Pause& pause, PanneauRecord& panneauRecord,
              Porte& porte)
        : etat_(etat),
          tmr_(tmr),
          scheduler_(scheduler),
          bureau_(bureau),
          tabLangue_(tabLangue),
          pause_(pause),
          panneauRecord_(panneauRecord),
          porte_(porte),
          menu_(etat, vue_, *this),
          animations_(etat, tmr, hasard, vue_, *this, panneauRecord) {}
    Affichage(const Affichage&) = delete;
    Affichage& operator=(const Affichage&) = delete;

    // The view drawn through; none: a view that draws nothing.
    void setVue(Vue* vue) { vue_ = vue ? vue : &vueNeutre_; }
    // The current view, for the parts that draw (it may change later).
    Vue* const& vue() const { return vue_; }

    // Shows what the rules' steps did, in the order they did it.
    void Montrer(engine::Partie& partie);

    void AffSmilies(int x, int y, int code, bool redraw) override;
    void AffPieceSuivante() override { vue_->AffPieceSuivante(); }
    void AffMessage() override { vue_->AffMessage(); }
    void AffCptNiveau() { vue_->AffCptNiveau(); }
    void AffCptScore() { vue_->AffCptScore(); }
    void AffCptSmilies() { vue_->AffCptSmilies(); }
    void AffOption(int k) { vue_->AffOption(k); }
    void AffJauge() { vue_->AffJauge(); }
    void AfficherBanniereNiveau(int niveau);
    // The window's paint handler: ends an animation of the menu in its final
    // state, puts the buttons back to normal, counts the repaint, then has
    // the view paint the whole face.
    void FormPaint() override;
    // The menu pictures, after the language, the sound switch or the record changed.
    void ConstruireImagesMenu() override;
    void Delay(int ms) override { scheduler_.delay(ms); }
    void JouerSon(engine::Son son) override;
    void PauseActivation(bool avecMenu) override;
    void PauseDesactivation() override;
    bool FenetreVisible() const override { return bureau_.windowVisible(); }
    bool FenetreActive() const override { return bureau_.windowActive(); }

    Menu& menu() { return menu_; }
    Animations& animations() { return animations_; }
    Banniere& banniere() { return banniere_; }
    const Banniere& banniere() const { return banniere_; }
    const JoueurSons& sons() const { return sons_; }

private:
    engine::EtatJeu& etat_;
    engine::Minuteries& tmr_;
    platform::Scheduler& scheduler_;
    platform::DesktopServices& bureau_;
    const lang::TabLangue& tabLangue_;
    Pause& pause_;
    PanneauRecord& panneauRecord_;
    Porte& porte_;
    Vue vueNeutre_;
    Vue* vue_ = &vueNeutre_;
    Banniere banniere_{vue_};
    JoueurSons sons_;
    Menu menu_;
    Animations animations_;
};

}  // namespace shell
