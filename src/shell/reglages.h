// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's settings: the keys of each action, the window's size and the
// colour marks. Kept apart from the saved game, under names a player can
// also edit in the settings file ("key.left=Left,Num4", "scale=auto").

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {
class SettingsStore;
}

namespace shell {

// The game's actions that keys can be chosen for, in the settings window's order.
enum class Action : int {
    Gauche,
    Droite,
    Tourner,
    Descendre,
    Pause,
    NouveauJeu,
    Son,
    Records,
    EnvoyerRecord,
    Panic,
    Reglages,
    Parties,  // the games window: the hall of fame and the recent games
};
inline constexpr int NbActions = 12;
// Each action has one or two keys, as a key list holds them (platform::vk::CodesDeListe).
inline constexpr int NbTouchesAction = 2;

struct Reglages {
    // Key codes of each action (platform::vk), 0 where there is none.
    std::array<std::array<int, NbTouchesAction>, NbActions> touches{};
    int echelle = 0;  // 0: the desktop's scale; 1 to 3: that whole factor
    bool marquesCouleurs = false;

    // Today's keys, the desktop's scale, no marks.
    static Reglages ParDefaut();
    // The action of a key, if it has one.
    std::optional<Action> ActionDeTouche(int touche) const;
    bool operator==(const Reglages&) const = default;
};

// Why a setting was refused.
enum class Refus {
    Aucun,
    NomInconnu,
    ValeurInvalide,
    ToucheDejaPrise,     // bound to another action (given with it)
    ToucheModificateur,  // Shift, Ctrl, Alt and the like cannot be bound alone
    ToucheAide,          // F1 always opens the help
    TailleTropGrande,    // checked by the caller, who knows the screen
};

struct Verdict {
    Refus refus = Refus::Aucun;
    Action autre = Action::Gauche;  // the action that has the key, for ToucheDejaPrise
    explicit operator bool() const { return refus == Refus::Aucun; }
};

// The setting's name of an action's keys ("key.left").
const char* NomReglage(Action a);
// Every setting as NAME=VALUE pairs, in a fixed order: the keys, then scale
// and colour-marks.
std::vector<std::pair<std::string, std::string>> Lignes(const Reglages& r);
// The text of one setting; nullopt for an unknown name.
std::optional<std::string> Valeur(const Reglages& r, const std::string& nom);
// Sets one setting from its text as Lignes writes it; on refusal `r` is unchanged.
Verdict Regler(Reglages& r, const std::string& nom, const std::string& valeur);

// The settings from the store: defaults for what is missing, and for any
// value that would be refused (a hand-edited file cannot break the keys).
Reglages LireReglages(platform::SettingsStore& store);
// Writes every setting; false when the store could not.
bool EcrireReglages(platform::SettingsStore& store, const Reglages& r);

}  // namespace shell
