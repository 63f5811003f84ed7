// SPDX-License-Identifier: GPL-3.0-or-later
// The help window (F1) and the option icons' tips.

#include "shell/jeu.h"

namespace shell {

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
    for (int i = 0; i < lang::NbAideTouches; ++i)
        touches.lines.push_back(ligne(0, aide(lang::AideTouche1 + i)));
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
