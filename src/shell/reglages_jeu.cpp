// SPDX-License-Identifier: GPL-3.0-or-later
// The settings window and how a setting takes effect.

#include "lang/cp1252.h"
#include "platform/core/touches.h"
#include "shell/dialogues.h"

namespace shell {

// Fills a settings dialog with texts in the current language and with callbacks onto this object,
// then shows it. A change made there goes through ChangerReglage, which checks it on a copy,
// stores it and calls AppliquerReglages; loading and restoring the defaults end in that same step.
// reglages_ must already hold the new values by then, because the step compares them with the
// earlier ones and touches only the menu, window size or colour marks that differ. Refusals come
// back as a Verdict, which TexteRefus turns into words.
void Dialogues::ReglagesClick() {
    engine::EtatJeu& e = etat_;
    if (e.InitEnCours || reglagesOuverts_) return;
    // The game pauses under the settings as under the new-game dialog.
    if (!e.Pause && !e.Perdu) operations_.PauseActivation(true);
    const int l = e.Langue;
    const auto texte = [&](int entree) -> const std::string& {
        return tabLangue_.TexteReglage(static_cast<lang::EntreeReglage>(entree), l);
    };
    platform::SettingsDialog d;
    d.caption = texte(lang::RegTitre);
    d.keysHeading = texte(lang::RegTouches);
    d.sizeHeading = texte(lang::RegTaille);
    d.marksHeading = texte(lang::RegMarques);
    // The action texts must follow one another from RegAction1 in the order of Action: i = 4 gives
    // both the text RegAction1 + 4 and the setting name of Pause.
    for (int i = 0; i < NbActions; ++i)
        d.keys.push_back({texte(lang::RegAction1 + i), NomReglage(static_cast<Action>(i))});
    d.pressKey = texte(lang::RegAppuyer);
    d.sizes = {texte(lang::RegTailleAuto), "1x", "2x", "3x"};
    d.marksOff = texte(lang::RegNon);
    d.marksOn = texte(lang::RegOui);
    d.restoreDefaults = texte(lang::RegDefaut);
    d.close = texte(lang::RegFermer);
    d.value = [this](const std::string& nom) { return Valeur(reglages_, nom).value_or(""); };
    d.set = [this](const std::string& nom, const std::string& valeur) {
        return TexteRefus(ChangerReglage(nom, valeur), etat_.Langue);
    };
    d.restore = [this] { RestaurerReglages(); };
    d.keyName = [this](int code) { return lang::NomTouche(code, etat_.Langue); };
    // A name that matches no pad button is shown as it stands.
    d.buttonName = [this](const std::string& nom) {
        const auto b = platform::padButtonFromName(nom);
        return b ? lang::NomBouton(*b, etat_.Langue) : nom;
    };
    d.padHeading = texte(lang::RegManette);
    for (int i = 0; i < NbActionsManette; ++i)
        d.padButtons.push_back(
            {texte(lang::RegAction1 +
                   static_cast<int>(ActionsManette[static_cast<std::size_t>(i)])),
             NomReglageManette(i)});
    d.pressButton = texte(lang::RegAppuyerBouton);
    d.buttonNotKey = texte(lang::RegAttendManette);
    d.padsConnected = texte(lang::RegManettesBranchees);
    d.noPad = texte(lang::RegAucuneManette);
    d.pads = [this] {
        std::vector<std::string> noms;
        if (const platform::Gamepads* pads = bureau_.gamepads())
            for (const std::string& nom : pads->connected())
                noms.push_back(lang::Utf8VersCp1252(nom));
        return noms;
    };
    reglagesOuverts_ = true;
    // The hooks belong to this dialog, so they are given just before it is shown and withdrawn as
    // soon as showSettings returns.
    manettes_.setReglages(d.padHooks);
    bureau_.showSettings(d);
    manettes_.setReglages(nullptr);
    reglagesOuverts_ = false;
}

void Dialogues::Charger() {
    const Reglages avant = reglages_;
    reglages_ = LireReglages(bureau_.settingsStore());
    AppliquerReglages(avant);
}

Verdict Dialogues::ChangerReglage(const std::string& nom, const std::string& valeur) {
    // Noted before the checks, so a refused change is in the recording too and is refused again on
    // replay. An empty name is left out because the replay takes an empty name for a restore of
    // the defaults.
    if (!nom.empty()) porte_.Noter(replay::Entree::Sorte::Reglage, 0, nom, valeur);
    Reglages r = reglages_;
    const Verdict v = Regler(r, nom, valeur);
    if (!v) return v;
    // Only a newly chosen factor is tested against the screen. A kept factor that no longer fits
    // must not block a change of keys or marks.
    if (r.echelle != reglages_.echelle && r.echelle != 0 && !bureau_.windowSizeFits(r.echelle))
        return {Refus::TailleTropGrande};
    const Reglages avant = reglages_;
    reglages_ = r;
    (void)EcrireReglages(bureau_.settingsStore(), reglages_);
    AppliquerReglages(avant);
    return v;
}

void Dialogues::RestaurerReglages() {
    // Noted without a name, which is how the replay tells a restore from a single change.
    porte_.Noter(replay::Entree::Sorte::Reglage, 0);
    const Reglages avant = reglages_;
    reglages_ = Reglages::ParDefaut();
    (void)EcrireReglages(bureau_.settingsStore(), reglages_);
    AppliquerReglages(avant);
}

void Dialogues::AppliquerReglages(const Reglages& avant) {
    if (reglages_.touches != avant.touches) {
        // The menu's lines name the keys of their commands.
        static constexpr std::pair<lang::Entree, Action> kLignes[] = {
            {lang::TxtMenuNouveauJeu, Action::NouveauJeu},
            {lang::TxtMenuSonOn, Action::Son},
            {lang::TxtMenuSonOff, Action::Son},
            {lang::TxtMenuHallOfFame, Action::Records},
            {lang::TxtMenuEnvoyerRecord, Action::EnvoyerRecord},
            {lang::TxtMenuPause, Action::Pause},
            {lang::TxtMenuPanic, Action::Panic},
        };
        const Reglages defaut = Reglages::ParDefaut();
        for (const auto& [entree, action] : kLignes) {
            // Only the first key of an action reaches its menu line; a change to the second alone
            // leaves the line's key as it was.
            const int touche = reglages_.touches[static_cast<std::size_t>(action)][0];
            const bool ecrite = touche == defaut.touches[static_cast<std::size_t>(action)][0];
            // 0 goes in when the first key is the default one, the key's code when it differs. An
            // action left without a first key also gives 0.
            tabLangue_.ChangerToucheMenu(entree, ecrite ? 0 : touche);
        }
        if (!etat_.InitEnCours) operations_.ConstruireImagesMenu();
    }
    if (reglages_.echelle != avant.echelle) {
        // A size kept from a larger screen gives way to the desktop's scale here.
        const int f = reglages_.echelle;
        // Only the window falls back: with 3 kept and no room for it, the window gets 0 while
        // reglages_.echelle stays 3.
        bureau_.setWindowSize(f != 0 && !bureau_.windowSizeFits(f) ? 0 : f);
    }
    if (reglages_.marquesCouleurs != avant.marquesCouleurs) {
        vue_->AppliquerMarquesCouleurs(reglages_.marquesCouleurs);
        if (bureau_.windowVisible()) operations_.FormPaint();
    }
}

// An empty text means the change was accepted, so each refusal must give some text, if only "?".
std::string Dialogues::TexteRefus(const Verdict& v, int l) const {
    const auto texte = [&](lang::EntreeReglage entree) -> const std::string& {
        return tabLangue_.TexteReglage(entree, l);
    };
    switch (v.refus) {
        case Refus::Aucun:
            return {};
        case Refus::ToucheDejaPrise:
            // The other action's name completes the sentence: for Pause, value 4, the text
            // RegAction1 + 4 is appended.
            return texte(lang::RegToucheDejaPrise) +
                   texte(static_cast<lang::EntreeReglage>(lang::RegAction1 +
                                                          static_cast<int>(v.autre)));
        case Refus::BoutonDejaPris:
            return texte(lang::RegBoutonDejaPris) +
                   texte(static_cast<lang::EntreeReglage>(lang::RegAction1 +
                                                          static_cast<int>(v.autre)));
        case Refus::ToucheModificateur:
            return texte(lang::RegToucheModificateur);
        case Refus::ToucheAide:
            return texte(lang::RegToucheAide);
        case Refus::TailleTropGrande:
            return texte(lang::RegTailleTropGrande);
        case Refus::NomInconnu:
        case Refus::ValeurInvalide:
            break;
    }
    return "?";
}

}  // namespace shell
