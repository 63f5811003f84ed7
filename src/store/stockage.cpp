// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/stockage.h"

#include "lang/cp1252.h"
#include "lang/langue.h"
#include "options/options.h"
#include "store/bdr.h"
#include "store/crypter.h"
#include "store/sauvegarde.h"

namespace store {

// Undoes Ecrire: the value kept under `nom` is read as stored, then unscrambled. The two methods
// must keep matching transformations, or games already saved can no longer be read.
std::string StockageBdr::Lire(const std::string& nom) {
    return Decrypter(LireStringDansBdr(bdr_, nom));
}

void StockageBdr::Ecrire(const std::string& nom, const std::string& texte) {
    EcrireStringDansBdr(bdr_, nom, Crypter(texte));
}

std::optional<std::string> StockageBdr::DossierNonInscriptible() {
    if (bdr_.writable()) return std::nullopt;
    return bdr_.location();
}

bool Restaurer(std::string_view texte, engine::EtatJeu& e) {
    // The reader fills only the saved fields and may stop halfway, so it works on a copy: unsaved
    // fields keep their current values, and a failure leaves `e` as it was.
    engine::EtatJeu lu = e;
    if (!LireChaineSauvegarde(texte, lu)) return false;
    // Copied apart because CopierChampsSauvegardes leaves the board out.
    e.Grille = lu.Grille;
    CopierChampsSauvegardes(lu, e);
    // Comes after the copy, so that the rules follow the option just restored and not the one `e`
    // held before.
    options::ReappliquerReglesOption(e);
    return true;
}

namespace {

// Told once, at start, when the settings folder cannot be written: the game
// plays, but nothing of it (game, record, language, sound) will be kept.
// Windows-1252, languages 1 to 7.
constexpr const char* kPasDeSauvegarde[] = {
    "Le dossier des r\xE9glages ne peut pas \xEAtre \xE9"
    "crit : cette partie ne sera pas sauvegard\xE9"
    "e.",
    "The settings folder cannot be written: this game will not be saved.",
    "Der Einstellungsordner ist nicht beschreibbar: dieses Spiel wird nicht gespeichert.",
    "De map met instellingen is niet schrijfbaar: dit spel wordt niet bewaard.",
    "No se puede escribir en la carpeta de configuraci\xF3n: esta partida no se guardar\xE1.",
    "N\xE3o \xE9 poss\xEDvel escrever na pasta de configura\xE7\xF5"
    "es: este jogo n\xE3o ser\xE1 guardado.",
    "Impossibile scrivere nella cartella delle impostazioni: questa partita non sar\xE0 salvata.",
};

}  // namespace

std::string TextePasDeSauvegarde(int langue, const std::string& dossierUtf8) {
    const bool connue = lang::LangueConnue(langue);
    // Languages count from 1 and the table from 0: language 3 reads entry 2, the German sentence.
    // An unknown language takes the English one instead of indexing outside the table.
    const std::string phrase = kPasDeSauvegarde[(connue ? langue : lang::LangueAnglais) - 1];
    if (dossierUtf8.empty()) return phrase;
    // The sentence is already Windows-1252, so the folder is converted before joining; otherwise
    // the result would mix two encodings.
    return phrase + " (" + lang::Utf8VersCp1252(dossierUtf8) + ")";
}

}  // namespace store
