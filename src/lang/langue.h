// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every text the game shows, sends or asks, in seven languages, as Windows-1252.

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "platform/core/gamepads.h"

namespace lang {

enum Entree : int {
    TxtTitre,
    TxtVersion,
    TxtAuteur,
    TxtCreditsProg,
    TxtCreditsDesign,
    TxtCreditsSmilies,
    TxtAide1,
    TxtAide2,
    TxtAide3,
    TxtAide4,
    TxtOrnement1,
    TxtOrnement2,
    TxtMenuNouveauJeu,
    TxtMenuSonOn,
    TxtMenuHallOfFame,
    TxtMenuEnvoyerRecord,
    TxtMenuPause,
    TxtMenuPanic,
    TxtMenuQuitter,
    TxtRecord,
    TxtMenuSonOff,
    TxtErreurBdr,
    TxtPause,
    TxtPerdu,
    TxtNiveau,
    TxtVotreNom,
    TxtMailDebut,
    TxtMailScore,
    TxtMailFin,
    TxtAbandonner,
    TxtNiveauDepart,
    TxtAdresseNonOuverte,
    NbEntrees
};

// Texts of controls, rewritten in the current language by the menu builder.
enum Controle : int {
    LblRecordAide1,
    LblRecordAide2,
    LienRecordEnvoyer,
    LblRecordAide3,
    PopPanicRestaurer,
    PopQuitter,
    NbControles
};

// The seven languages by number, as the settings store keeps the choice.
enum Langue : int {
    LangueFrancais = 1,
    LangueAnglais = 2,
    LangueAllemand = 3,
    LangueNeerlandais = 4,
    LangueEspagnol = 5,
    LanguePortugais = 6,
    LangueItalien = 7,
};
inline constexpr int NbLangues = 7;
// Whether `langue` is one of the seven (a stored or given number may not be).
constexpr bool LangueConnue(int langue) {
    return langue >= LangueFrancais && langue <= NbLangues;
}
// The place of `langue` in a table of the seven: English's for any other.
constexpr std::size_t IndiceLangue(int langue) {
    return static_cast<std::size_t>((LangueConnue(langue) ? langue : LangueAnglais) - 1);
}

// The help window's texts. The lines of its tables hold two columns apart
// with a tab (see Colonne): a key and what it does, an option and its effect.
enum EntreeAide : int {
    AideTitre,
    AideTitreTouches,
    AideTitreSouris,
    AideTitreOptions,
    AideIntroOptions,
    AideTouche1,
    AideSouris1 = AideTouche1 + 14,
    AideOption1 = AideSouris1 + 5,
    // A recorded game watched in the window: the title, its intro, then what
    // each of its keys does (the keys' names come from NomTouche, NomBouton).
    AideTitreRegard = AideOption1 + 15,
    AideIntroRegard,
    AideRegardVitesse,  // 1 to 4
    AideRegardPause,    // Space
    AideRegardFin,      // Esc
    AideRegardEpaules,  // the pad's shoulders
    // The gamepad: the title, its intro, then what no line of the keys says
    // (the moves, the turn, the drop and the new game take the keys' words).
    AideTitreManette,
    AideIntroManette,
    AideManettePause,
    AideManetteMenu,
    AideManetteDialogues,
    NbEntreesAide
};
inline constexpr int NbAideTouches = AideSouris1 - AideTouche1;
inline constexpr int NbAideSouris = AideOption1 - AideSouris1;

// The settings window's texts.
enum EntreeReglage : int {
    RegMenuIcone,  // the notification-area icon's menu item, with its ellipsis
    RegTitre,
    RegTouches,
    RegTaille,
    RegMarques,
    RegAction1,  // the actions, in the order of shell::Action
    RegAppuyer = RegAction1 + 12,
    RegTailleAuto,
    RegNon,
    RegOui,
    RegDefaut,
    RegFermer,
    RegToucheDejaPrise,  // followed by the action's name
    RegToucheModificateur,
    RegToucheAide,
    RegTailleTropGrande,
    // The gamepad's page.
    RegManette,
    RegAppuyerBouton,      // shown while a button is awaited
    RegBoutonDejaPris,     // followed by the action's name
    RegManettesBranchees,  // followed by the pads' names
    RegAucuneManette,
    RegAttendManette,  // a key pressed while a pad's button is awaited
    NbEntreesReglage
};

// The settings window's texts as written, UTF-8 (textes_reglages.cpp).
const std::array<std::array<const char*, NbLangues>, NbEntreesReglage>& LignesReglages();

// The help's lines as written, UTF-8 (aide.cpp).
const std::array<std::array<const char*, NbLangues>, NbEntreesAide>& LignesAide();

// Column i (0 or 1) of a line of two; the whole line is column 0 when it has no tab.
std::string Colonne(const std::string& ligne, int i);

class TabLangue {
public:
    // Fills the table; without line breaks in the mail texts when the mail
    // client cannot take them.
    void InitialiserLangue(bool clientMailSansSautsDeLigne);

    // Text of an entry in language 1..7; a language out of range reads as English.
    const std::string& Texte(Entree e, int langue) const;
    const std::string& TexteControle(Controle c, int langue) const;
    const std::string& TexteAide(EntreeAide e, int langue) const;
    const std::string& TexteReglage(EntreeReglage e, int langue) const;
    // A menu line's key, after " • " ("New game • F2"), becomes the key
    // `touche` (platform::vk) named in each language (NomTouche); 0 brings
    // back the line as written.
    void ChangerToucheMenu(Entree e, int touche);
    // The help line of option k (1..15): its name, then its effect.
    const std::string& TexteOption(int k, int langue) const {
        return TexteAide(static_cast<EntreeAide>(AideOption1 + k - 1), langue);
    }

private:
    std::array<std::array<std::string, NbLangues>, NbEntrees> textes_;
    // The lines as written, of those whose key changed.
    std::map<int, std::array<std::string, NbLangues>> textesEcrits_;
    std::array<std::array<std::string, NbLangues>, NbControles> controles_;
    std::array<std::array<std::string, NbLangues>, NbEntreesAide> aide_;
    std::array<std::array<std::string, NbLangues>, NbEntreesReglage> reglages_;
};

// The language 1..7 for a Windows language identifier; English for any other.
int LangueDepuisIdentifiant(std::uint16_t identifiant);

// The ISO 639-1 code of language 1..7 ("fr", "en"...); English for any other.
const char* CodeLangue(int langue);

// A key as the player reads it in language 1..7, in Windows-1252: the help's
// words ("Leertaste", "Pavé 4"), a letter, digit or function key as printed.
// The settings file keeps platform::vk::NomDeCode's names instead.
std::string NomTouche(int code, int langue);
// A pad's button as players know it in language 1..7 ("D-pad left", "A",
// "LB"); the settings file keeps the mapping's names ("dpleft").
std::string NomBouton(platform::PadButton b, int langue);

// Removes every "%0D%0A", letters in any case.
std::string SansSautsDeLigne(std::string texte);

}  // namespace lang
