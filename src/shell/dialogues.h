// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's three windows: the help (F1), the settings (F6) and the games
// (F7), with the player's settings they show and change. The game pauses
// under each of them.

#include <functional>
#include <string>

#include "engine/etat.h"
#include "lang/langue.h"
#include "platform/core/desktop.h"
#include "shell/manette.h"
#include "shell/operations.h"
#include "shell/porte.h"
#include "shell/reglages.h"
#include "shell/vue.h"

namespace shell {

class Dialogues {
public:
    Dialogues(engine::EtatJeu& etat, lang::TabLangue& tabLangue, platform::DesktopServices& bureau,
              Vue* const& vue, Operations& operations, Manettes& manettes, Porte& porte)
        : etat_(etat),
          tabLangue_(tabLangue),
          bureau_(bureau),
          vue_(vue),
          operations_(operations),
          manettes_(manettes),
          porte_(porte) {}

    // The help window (aide_jeu.cpp).
    void AideClick();
    // The settings window (reglages_jeu.cpp): F6, the tray's menu, --settings.
    void ReglagesClick();
    // The games window (parties_jeu.cpp): F7, the tray's menu, --games.
    void PartiesClick();

    // The settings read at start, in effect from then on.
    void Charger();
    // Changes one setting as the settings window does: takes effect at once
    // and is saved at once. On refusal nothing changes.
    Verdict ChangerReglage(const std::string& nom, const std::string& valeur);
    // Every setting back to its default, in effect and saved.
    void RestaurerReglages();
    // The reason of a refusal, in language 1..7 (Windows-1252).
    std::string TexteRefus(const Verdict& v, int langue) const;
    const Reglages& reglages() const { return reglages_; }

    // Watching a recorded game in the game's window: the program that has a
    // window sets how. "" once the file is being watched, else why not (a
    // message for the player).
    using Regard = std::function<std::string(const std::string& fichier)>;
    void setRegarder(Regard r) { regarder_ = std::move(r); }
    std::string Regarder(const std::string& fichier) {
        return regarder_ ? regarder_(fichier)
                         : std::string("this program has no window to show the game in");
    }

private:
    // Puts settings in effect: the menu's key names, the window's size, the colour marks.
    void AppliquerReglages(const Reglages& avant);
    const std::string& Txt(lang::Entree e) const { return tabLangue_.Texte(e, etat_.Langue); }

    engine::EtatJeu& etat_;
    lang::TabLangue& tabLangue_;
    platform::DesktopServices& bureau_;
    Vue* const& vue_;
    Operations& operations_;
    Manettes& manettes_;
    Porte& porte_;
    Reglages reglages_ = Reglages::ParDefaut();
    bool reglagesOuverts_ = false;
    bool partiesOuvertes_ = false;
    Regard regarder_;
};

}  // namespace shell
