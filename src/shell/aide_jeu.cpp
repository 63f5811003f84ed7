// SPDX-License-Identifier: GPL-3.0-or-later
// The help window (F1) and the option icons' tips.

#include <array>
#include <string>
#include <vector>

#include "platform/core/touches.h"
#include "shell/dialogues.h"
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
std::string TouchesChoisies(const Reglages& r, const std::vector<Action>& actions, int langue) {
    static const Reglages defaut = Reglages::ParDefaut();
    std::string noms;
    bool changees = false;
    for (Action a : actions) {
        const auto i = static_cast<std::size_t>(a);
        changees = changees || r.touches[i] != defaut.touches[i];
        for (int code : r.touches[i])
            if (code != 0) noms += (noms.empty() ? "" : ", ") + lang::NomTouche(code, langue);
    }
    return changees ? noms : std::string();
}

// Names joined as a line's first column ("LB, RB").
std::string Liste(const std::vector<std::string>& noms) {
    std::string liste;
    for (const std::string& n : noms) liste += (liste.empty() ? "" : ", ") + n;
    return liste;
}

// The pad's buttons of some actions, as the player chose them.
std::vector<std::string> BoutonsChoisis(const Reglages& r, const std::vector<Action>& actions,
                                        int langue) {
    std::vector<std::string> noms;
    for (Action a : actions)
        for (int i = 0; i < NbActionsManette; ++i)
            if (ActionsManette[static_cast<std::size_t>(i)] == a)
                for (const auto& b : r.boutons[static_cast<std::size_t>(i)])
                    if (b) noms.push_back(lang::NomBouton(*b, langue));
    return noms;
}

}  // namespace

void Dialogues::AideClick() {
    engine::EtatJeu& e = etat_;
    if (e.InitEnCours) return;
    // The game pauses under the help as under the new-game dialog.
    if (!e.Pause && !e.Perdu) operations_.PauseActivation(true);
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
            TouchesChoisies(reglages_, ActionsDesLignes[static_cast<std::size_t>(i)], l);
        if (!choisies.empty()) lt.term = choisies;
        touches.lines.push_back(std::move(lt));
    }
    platform::HelpSection souris{aide(lang::AideTitreSouris), {}, {}};
    for (int i = 0; i < lang::NbAideSouris; ++i)
        souris.lines.push_back({0, {}, aide(lang::AideSouris1 + i)});
    platform::HelpSection options{aide(lang::AideTitreOptions), aide(lang::AideIntroOptions), {}};
    for (int k = 1; k <= engine::NbOptions; ++k)
        options.lines.push_back(ligne(k, tabLangue_.TexteOption(k, l)));

    // The gamepad, with the buttons the player chose; the moves, the turn,
    // the drop and the new game in the keys' lines' words.
    using platform::PadButton;
    const auto bouton = [&](PadButton b) { return lang::NomBouton(b, l); };
    const auto effet = [&](int ligneTouches) {
        return lang::Colonne(aide(lang::AideTouche1 + ligneTouches), 1);
    };
    platform::HelpSection manette{aide(lang::AideTitreManette), aide(lang::AideIntroManette), {}};
    manette.lines = {
        {0, Liste(BoutonsChoisis(reglages_, {Action::Gauche, Action::Droite}, l)), effet(0)},
        {0, bouton(PadButton::LeftStick), effet(0)},  // the stick pushed aside
        {0, Liste(BoutonsChoisis(reglages_, {Action::Tourner}, l)), effet(1)},
        {0, Liste(BoutonsChoisis(reglages_, {Action::Descendre}, l)), effet(2)},
        {0, Liste(BoutonsChoisis(reglages_, {Action::Pause}, l)), aide(lang::AideManettePause)},
        {0, Liste(BoutonsChoisis(reglages_, {Action::NouveauJeu}, l)), effet(7)},
        {0, Liste({bouton(PadButton::DpUp), bouton(PadButton::DpDown), bouton(PadButton::A)}),
         aide(lang::AideManetteMenu)},
        {0, Liste({bouton(PadButton::A), bouton(PadButton::B)}), aide(lang::AideManetteDialogues)},
    };

    // A recorded game watched in the window: its keys are fixed (window::Regard).
    platform::HelpSection regard{aide(lang::AideTitreRegard), aide(lang::AideIntroRegard), {}};
    regard.lines = {
        {0, "1, 2, 3, 4", aide(lang::AideRegardVitesse)},
        {0, lang::NomTouche(platform::vk::Space, l), aide(lang::AideRegardPause)},
        {0, lang::NomTouche(platform::vk::Escape, l), aide(lang::AideRegardFin)},
        {0, Liste({bouton(PadButton::LeftShoulder), bouton(PadButton::RightShoulder)}),
         aide(lang::AideRegardEpaules)},
    };
    page.sections = {std::move(touches), std::move(souris), std::move(options), std::move(manette),
                     std::move(regard)};
    bureau_.showHelp(page);
}

int Jeu::OptionSous(int x, int y) const {
    for (int k = 1; k <= engine::NbOptions; ++k)
        if (PlaceOption(k).Contient(x, y))
            return partie_.etat.TabOptions[static_cast<std::size_t>(k)] == 1 ? k : 0;
    return 0;
}

}  // namespace shell
