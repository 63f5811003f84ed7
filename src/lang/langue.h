#pragma once
// Every text the game shows, sends or asks, in seven languages, as Windows-1252.

#include <array>
#include <cstdint>
#include <string>

namespace lang {

enum Entree : int {
    TxtTitre, TxtVersion, TxtAuteur, TxtCreditsProg, TxtCreditsDesign, TxtCreditsSmilies,
    TxtAide1, TxtAide2, TxtAide3, TxtAide4, TxtOrnement1, TxtOrnement2, TxtMenuNouveauJeu,
    TxtMenuSonOn, TxtMenuHallOfFame, TxtMenuEnvoyerRecord, TxtMenuPause, TxtMenuPanic,
    TxtMenuQuitter, TxtRecord, TxtMenuSonOff, TxtErreurBdr, TxtPause, TxtPerdu, TxtNiveau,
    TxtVotreNom, TxtMailDebut, TxtMailScore, TxtMailFin, TxtAbandonner, TxtNiveauDepart,
    TxtAdresseNonOuverte,
    NbEntrees
};

// Texts of controls, rewritten in the current language by the menu builder.
enum Controle : int {
    LblRecordAide1, LblRecordAide2, LienRecordEnvoyer, LblRecordAide3, PopPanicRestaurer,
    PopQuitter, NbControles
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

class TabLangue {
public:
    // Fills the table; without line breaks in the mail texts when the mail
    // client cannot take them.
    void InitialiserLangue(bool clientMailSansSautsDeLigne);

    // Text of an entry in language 1..7; a language out of range reads as English.
    const std::string& Texte(Entree e, int langue) const;
    const std::string& TexteControle(Controle c, int langue) const;

private:
    std::array<std::array<std::string, NbLangues>, NbEntrees> textes_;
    std::array<std::array<std::string, NbLangues>, NbControles> controles_;
};

// The language 1..7 for a Windows language identifier; English for any other.
int LangueDepuisIdentifiant(std::uint16_t identifiant);

// The ISO 639-1 code of language 1..7 ("fr", "en"...); English for any other.
const char* CodeLangue(int langue);

// Removes every "%0D%0A", letters in any case.
std::string SansSautsDeLigne(std::string texte);

}  // namespace lang
