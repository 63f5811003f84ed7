// SPDX-License-Identifier: GPL-3.0-or-later
// The help window (F1) and the option icons' tips.

#include <array>
#include <string>
#include <vector>

#include "platform/core/touches.h"
#include "shell/jeu.h"

namespace shell {
namespace {

// The actions whose keys each line of the help's keys table names, in its
// order; none where the line's key is not one a player sets.
const std::array<std::vector<Action>, lang::NbAideTouches> ActionsDesLignes = {{
    {Action::Gauche, Action::Droite},
    {Action::Tourner},
    {Action::Descendre},
    {Action::Pause},
    {},  // any other key
    {Action::Panic},
    {},  // F1
    {Action::NouveauJeu},
    {Action::Son},
    {Action::Records},
    {Action::EnvoyerRecord},
    {Action::Reglages},
    {Action::Parties},
    {},  // Alt+F4
}};

// The keys a line names as the player set them, or "" while they are the
// usual ones (the line's own words then say them in the game's language).
std::string TouchesChoisies(const Reglages& r, const std::vector<Action>& actions) {
    static const Reglages defaut = Reglages::ParDefaut();
    std::string noms;
    bool changees = false;
    for (Action a : actions) {
        const auto i = static_cast<std::size_t>(a);
        changees = changees || r.touches[i] != defaut.touches[i];
        for (int code : r.touches[i])
            if (code != 0) noms += (noms.empty() ? "" : ", ") + platform::vk::NomDeCode(code);
    }
    return changees ? noms : std::string();
}

}  // namespace

void Jeu::AideClick() {
    engine::EtatJeu& e = etat_;
    if (e.InitEnCours) return;
    // The game pauses under the help as under the new-game dialog.
    if (!e.Pause && !e.Perdu) PauseActivation(true);
    const int l = e.Langue;
    const auto aide = [&](int entree) -> const std::string& {
        return tabLangue_.TexteAide(static_cast<lang::EntreeAide>(entree), l);
    };
    const auto ligne = [](int image, const std::string& texte) {
        return platform::HelpLine{image, lang::Colonne(texte, 0), lang::Colonne(texte, 1)};
    };
    platform::HelpPage page{aide(lang::AideTitre), {}, Txt(lang::TxtMenuQuitter)};
    platform::HelpSection touches{aide(lang::AideTitreTouches), {}, {}};
    for (int i = 0; i < lang::NbAideTouches; ++i) {
        platform::HelpLine lt = ligne(0, aide(lang::AideTouche1 + i));
        const std::string choisies =
            TouchesChoisies(reglages_, ActionsDesLignes[static_cast<std::size_t>(i)]);
        if (!choisies.empty()) lt.term = choisies;
        touches.lines.push_back(std::move(lt));
    }
    platform::HelpSection souris{aide(lang::AideTitreSouris), {}, {}};
    for (int i = 0; i < lang::NbAideSouris; ++i)
        souris.lines.push_back({0, {}, aide(lang::AideSouris1 + i)});
    platform::HelpSection options{aide(lang::AideTitreOptions), aide(lang::AideIntroOptions), {}};
    for (int k = 1; k <= engine::NbOptions; ++k)
        options.lines.push_back(ligne(k, tabLangue_.TexteOption(k, l)));
    page.sections = {std::move(touches), std::move(souris), std::move(options)};
    bureau_.showHelp(page);
}

int Jeu::OptionSous(int x, int y) const {
    for (int k = 1; k <= engine::NbOptions; ++k)
        if (PlaceOption(k).Contient(x, y))
            return etat_.TabOptions[static_cast<std::size_t>(k)] == 1 ? k : 0;
    return 0;
}

}  // namespace shell
