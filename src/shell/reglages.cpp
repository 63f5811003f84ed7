// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/reglages.h"

#include "platform/core/settings_store.h"
#include "platform/core/touches.h"

namespace shell {
namespace {

namespace vk = platform::vk;

// The settings' group in the settings file, beside the saved game's.
constexpr char kCle[] = "Reglages";
constexpr char kEchelle[] = "scale";
constexpr char kMarques[] = "colour-marks";

// Indexed by the value of Action, so the order must follow the enum and ParDefaut's rows. These
// are also the names in the settings file: renaming one makes its saved value unread. A missing
// entry would be a null pointer, which ActionDeNom cannot compare.
constexpr const char* kNoms[NbActions] = {
    "key.left",  "key.right",   "key.turn",       "key.drop",  "key.pause",    "key.newgame",
    "key.sound", "key.records", "key.sendrecord", "key.panic", "key.settings", "key.games",
};

std::size_t Indice(Action a) {
    return static_cast<std::size_t>(a);
}

// The match is exact, case included. An empty result lets Regler go on to the settings that are
// not keys.
std::optional<Action> ActionDeNom(const std::string& nom) {
    for (int i = 0; i < NbActions; ++i)
        if (nom == kNoms[i]) return static_cast<Action>(i);
    return std::nullopt;
}

bool EstModificateur(int code) {
    switch (code) {
        case vk::Shift:
        case vk::Control:
        case vk::Alt:
        case vk::Meta:
        case vk::CapsLock:
        case vk::NumLock:
        case vk::ScrollLock:
            return true;
        default:
            return false;
    }
}

// Whether action `a` can have these keys beside the other actions' keys.
Verdict VerifierTouches(const Reglages& r, Action a, const std::array<int, NbTouchesAction>& t) {
    // A code of 0 is an empty slot and is skipped, so an action may have no key at all. The first
    // refusal met is the one returned.
    for (int code : t) {
        if (code == 0) continue;
        if (EstModificateur(code)) return {Refus::ToucheModificateur};
        if (code == vk::F1) return {Refus::ToucheAide};
        for (int i = 0; i < NbActions; ++i) {
            // The action's own present keys do not count against it, so it can keep or reorder
            // them.
            if (static_cast<Action>(i) == a) continue;
            for (int autre : r.touches[static_cast<std::size_t>(i)])
                if (autre == code) return {Refus::ToucheDejaPrise, static_cast<Action>(i)};
        }
    }
    // An empty Verdict means accepted, and tests as true in Regler and LireReglages.
    return {};
}

}  // namespace

Reglages Reglages::ParDefaut() {
    Reglages r;
    // One row per action in the order of kNoms; a 0 in second place means the action has a single
    // key.
    r.touches = {{
        {vk::Left, vk::Num4},
        {vk::Right, vk::Num6},
        {vk::Up, vk::Num8},
        {vk::Space, vk::Down},
        {vk::Enter, 0},
        {vk::F2, 0},
        {vk::F3, 0},
        {vk::F4, 0},
        {vk::F5, 0},
        {vk::Escape, 0},
        {vk::F6, 0},
        {vk::F7, 0},
    }};
    return r;
}

std::optional<Action> Reglages::ActionDeTouche(int touche) const {
    // Without this test a 0 would match the first empty slot: with the defaults, the second one of
    // key.pause.
    if (touche == 0) return std::nullopt;
    for (int i = 0; i < NbActions; ++i)
        for (int code : touches[static_cast<std::size_t>(i)])
            if (code == touche) return static_cast<Action>(i);
    // The keypad's other keys keep turning and dropping while no action has them.
    switch (touche) {
        case vk::Num5:
            return Action::Tourner;
        case vk::Num0:
        case vk::Num2:
            return Action::Descendre;
        default:
            return std::nullopt;
    }
}

const char* NomReglage(Action a) {
    return kNoms[Indice(a)];
}

// EcrireReglages and Valeur both work from this list, so a setting left out here is neither saved
// nor found. The texts must be ones that Regler reads back.
std::vector<std::pair<std::string, std::string>> Lignes(const Reglages& r) {
    std::vector<std::pair<std::string, std::string>> lignes;
    for (int i = 0; i < NbActions; ++i)
        lignes.emplace_back(kNoms[i], vk::ListeDeCodes(r.touches[static_cast<std::size_t>(i)]));
    lignes.emplace_back(kEchelle, r.echelle == 0 ? "auto" : std::to_string(r.echelle));
    lignes.emplace_back(kMarques, r.marquesCouleurs ? "on" : "off");
    return lignes;
}

// The loop runs over a temporary list, so the value is returned as a copy.
std::optional<std::string> Valeur(const Reglages& r, const std::string& nom) {
    for (auto& [n, v] : Lignes(r))
        if (n == nom) return v;
    return std::nullopt;
}

// A refused value leaves r as it was: each branch checks before it assigns.
Verdict Regler(Reglages& r, const std::string& nom, const std::string& valeur) {
    if (const std::optional<Action> a = ActionDeNom(nom)) {
        const auto touches = vk::CodesDeListe(valeur);
        if (!touches) return {Refus::ValeurInvalide};
        const Verdict v = VerifierTouches(r, *a, *touches);
        if (v) r.touches[Indice(*a)] = *touches;
        return v;
    }
    if (nom == kEchelle) {
        // "auto" is kept as 0, and "2" as '2' - '0' = 2. "4", "02" and an empty text are refused.
        if (valeur == "auto") {
            r.echelle = 0;
        } else if (valeur.size() == 1 && valeur[0] >= '1' && valeur[0] <= '3') {
            r.echelle = valeur[0] - '0';
        } else {
            return {Refus::ValeurInvalide};
        }
        return {};
    }
    if (nom == kMarques) {
        if (valeur != "on" && valeur != "off") return {Refus::ValeurInvalide};
        r.marquesCouleurs = valeur == "on";
        return {};
    }
    return {Refus::NomInconnu};
}

Reglages LireReglages(platform::SettingsStore& store) {
    const Reglages defaut = Reglages::ParDefaut();
    Reglages r = defaut;
    // The keys start empty so that defaults not yet replaced block nothing. If key.left was saved
    // with Num6, key.right's default would otherwise refuse it.
    r.touches = {};
    // Action by action, each beside those read before it: a hand-edited value
    // that is wrong or takes another action's key gives way to the default.
    for (int i = 0; i < NbActions; ++i) {
        const auto a = static_cast<Action>(i);
        const std::optional<std::string> texte = store.read(kCle, kNoms[i]);
        // A missing text and a refused one both fall through to the default below.
        if (texte && Regler(r, kNoms[i], *texte)) continue;
        auto touches = defaut.touches[static_cast<std::size_t>(i)];
        // Each default key is tried alone, so one already taken does not cost the other. With Num6
        // given to key.left and nothing saved for key.right, the latter gets {Right, 0}.
        for (int& code : touches)
            if (!VerifierTouches(r, a, {code, 0})) code = 0;
        r.touches[static_cast<std::size_t>(i)] = touches;
    }
    // r already holds the defaults here, so a missing or refused value needs no other handling and
    // the verdict is dropped.
    for (const char* nom : {kEchelle, kMarques})
        if (const std::optional<std::string> texte = store.read(kCle, nom))
            (void)Regler(r, nom, *texte);
    return r;
}

bool EcrireReglages(platform::SettingsStore& store, const Reglages& r) {
    bool ok = true;
    // Only values that differ from the stored ones are written; an absent one differs, so a first
    // save writes them all. The write stands before && ok, so one failure does not stop the rest
    // yet still makes the result false.
    for (const auto& [nom, valeur] : Lignes(r))
        if (store.read(kCle, nom) != valeur) ok = store.write(kCle, nom, valeur) && ok;
    return ok;
}

}  // namespace shell
