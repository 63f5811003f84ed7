#include "store/stockage.h"

#include "lang/cp1252.h"
#include "lang/langue.h"
#include "options/options.h"
#include "shell/jeu.h"
#include "store/bdr.h"
#include "store/crypter.h"
#include "store/sauvegarde.h"

namespace store {

void StockageBdr::EcrireSauvegarde() {
    engine::EtatJeu& e = jeu_.etat();
    EcrireStringDansBdr(jeu_.bureau().settingsStore(), e.NomSauvegarde,
                        Crypter(ChaineSauvegarde(e)));
}

namespace {

// Told once, at start, when the settings folder cannot be written: the game
// plays, but nothing of it (game, record, language, sound) will be kept.
// Windows-1252, languages 1 to 7.
constexpr const char* kPasDeSauvegarde[] = {
    "Le dossier des r\xE9glages ne peut pas \xEAtre \xE9" "crit : cette partie ne sera pas sauvegard\xE9" "e.",
    "The settings folder cannot be written: this game will not be saved.",
    "Der Einstellungsordner ist nicht beschreibbar: dieses Spiel wird nicht gespeichert.",
    "De map met instellingen is niet schrijfbaar: dit spel wordt niet bewaard.",
    "No se puede escribir en la carpeta de configuraci\xF3n: esta partida no se guardar\xE1.",
    "N\xE3o \xE9 poss\xEDvel escrever na pasta de configura\xE7\xF5" "es: este jogo n\xE3o ser\xE1 guardado.",
    "Impossibile scrivere nella cartella delle impostazioni: questa partita non sar\xE0 salvata.",
};

}  // namespace

std::string TextePasDeSauvegarde(int langue, const std::string& dossierUtf8) {
    const bool connue = langue >= lang::LangueFrancais && langue <= lang::NbLangues;
    const std::string phrase = kPasDeSauvegarde[(connue ? langue : lang::LangueAnglais) - 1];
    if (dossierUtf8.empty()) return phrase;
    return phrase + " (" + lang::Utf8VersCp1252(dossierUtf8) + ")";
}

bool StockageBdr::RestaurerSauvegarde() {
    engine::EtatJeu& e = jeu_.etat();
    platform::SettingsStore& bdr = jeu_.bureau().settingsStore();
    if (!bdr.writable()) jeu_.bureau().messageBox(TextePasDeSauvegarde(e.Langue, bdr.location()));
    const std::string texte = Decrypter(LireStringDansBdr(jeu_.bureau().settingsStore(), e.NomSauvegarde));
    if (texte.empty()) return false;

    // Everything is checked before anything changes, so a damaged game
    // leaves the fresh board alone.
    engine::EtatJeu lu = e;
    if (!LireChaineSauvegarde(texte, lu)) {
        ErreurBdr(jeu_);
        return false;
    }
    for (int x = 0; x < engine::NbColonnes; ++x)
        for (int y = 0; y < engine::NbLignes; ++y) jeu_.AffSmilies(x, y, lu.Case(x, y), true);
    CopierChampsSauvegardes(lu, e);
    options::ReappliquerReglesOption(e);

    // A game saved after it was lost comes back lost.
    const bool bouche = e.Case(4, 1) != engine::CaseVide || e.Case(5, 1) != engine::CaseVide;
    if (bouche && e.PieceCouranteY == 0) {
        e.Perdu = 1;
        jeu_.AffMessage();
        jeu_.minuteries().TmrYoupiMdr.start();
    }

    // Language, sound and record may have changed.
    jeu_.ConstruireImagesMenu();
    jeu_.AffPieceSuivante();
    for (int k = 1; k <= engine::NbOptions; ++k) jeu_.AffOption(k);
    jeu_.AffJauge();
    return true;
}

void ErreurBdr(shell::Jeu& jeu) {
    jeu.bureau().messageBox(jeu.Txt(lang::TxtErreurBdr));
    EcrireStringDansBdr(jeu.bureau().settingsStore(), jeu.etat().NomSauvegarde, "");
    jeu.etat().NePasSauvegarder = 1;
    jeu.DemanderFermeture();
}

}  // namespace store
