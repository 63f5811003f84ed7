#include "store/stockage.h"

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

bool StockageBdr::RestaurerSauvegarde() {
    engine::EtatJeu& e = jeu_.etat();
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
