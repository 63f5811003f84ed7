// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The gamepads' side of the game: their buttons and the left stick turned
// into the game's actions, what a held button or stick is doing, and the
// timer that repeats a held direction like the keyboard's auto-repeat.

#include <map>
#include <memory>
#include <optional>

#include "engine/etat.h"
#include "platform/core/desktop.h"
#include "platform/core/gamepads.h"
#include "platform/core/scheduler.h"
#include "shell/entrees.h"
#include "shell/panneau_record.h"
#include "shell/reglages.h"
#include "shell/souris.h"

namespace shell {

// The left stick moves once past a third of its travel.
inline constexpr int ZoneMorteStick = 32767 / 3;

struct EtatManette {
    explicit EtatManette(platform::Scheduler& scheduler)
        : repetition(scheduler, "TmrManette", 400, false) {}

    // What repeats: a pad's button, or its stick (no button).
    struct Source {
        int pad = 0;
        std::optional<platform::PadButton> bouton;
        bool operator==(const Source&) const = default;
    };
    platform::Timer repetition;
    std::optional<Source> repetee;
    Action actionRepetee = Action::Gauche;
    bool premiereRepetition = false;
    // Each pad's stick: -1 left, 0 in the dead zone, 1 right.
    std::map<int, int> sticks;
    // While a choice dialog of the game is open: the result of its button A.
    std::optional<platform::ModalResult> boutonA;
    // The menu's line the d-pad lit (1..7), or 0.
    int ligneMenu = 0;
    // While the settings window is open: where the pads' buttons go.
    std::shared_ptr<platform::SettingsDialog::PadHooks> reglages;
};

// An action goes in as its first key would, through the door of recorded
// inputs, so the recording of the game keeps it as a key and replays it
// without a pad.
class Manettes {
public:
    Manettes(platform::Scheduler& scheduler, platform::DesktopServices& bureau,
             const engine::EtatJeu& etat, const Reglages& reglages,
             const PanneauRecord& panneauRecord, RouteurSouris& souris, Saisie& saisie);
    ~Manettes();
    Manettes(const Manettes&) = delete;
    Manettes& operator=(const Manettes&) = delete;

    // A gamepad's event, from the desktop's pads.
    void Evenement(const platform::PadEvent& ev);
    // While something else has the window (a replay watched), the pads'
    // presses go there and nothing of the pads reaches the game; none: the game.
    void setInterception(std::function<void(platform::PadButton)> f);
    // While the settings window is open, the pads' buttons go to it; none: the game.
    void setReglages(std::shared_ptr<platform::SettingsDialog::PadHooks> crochets) {
        m_.reglages = std::move(crochets);
    }
    // A choice dialog on the desktop, whose main button a pad's A presses.
    platform::ModalResult Choisir(const platform::ChoiceDialog& d, platform::ModalResult boutonA);

private:
    // Whether the game takes a move now: not under a dialog, nor while the
    // record panel's name box has the keys.
    bool Prend() const;
    void Bouton(int pad, platform::PadButton b);
    void Agir(Action a);
    void LigneMenu(platform::PadButton b);
    // A letter that no action has: a key that only starts a level from its banner.
    int ToucheSansAction() const;
    void DemarrerRepetition(EtatManette::Source s, Action a);
    void ArreterRepetition();
    void Repeter();

    platform::DesktopServices& bureau_;
    const engine::EtatJeu& etat_;
    const Reglages& reglages_;
    const PanneauRecord& panneauRecord_;
    RouteurSouris& souris_;
    Saisie& saisie_;
    EtatManette m_;
    std::function<void(platform::PadButton)> interception_;
};

}  // namespace shell
