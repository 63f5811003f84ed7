// SPDX-License-Identifier: GPL-3.0-or-later
// The saved game: written when the program closes, restored by the first
// level set-up and then shown, or refused by the settings-store error path.

#include "engine/puits.h"
#include "shell/jeu.h"
#include "store/sauvegarde.h"

namespace shell {

void Jeu::EcrireSauvegarde() {
    stockage_->Ecrire(etat_.NomSauvegarde, store::ChaineSauvegarde(etat_));
}

bool Jeu::RestaurerSauvegarde() {
    if (const auto dossier = stockage_->DossierNonInscriptible())
        bureau_.messageBox(store::TextePasDeSauvegarde(etat_.Langue, *dossier));
    const std::string texte = stockage_->Lire(etat_.NomSauvegarde);
    if (texte.empty()) return false;
    if (!store::Restaurer(texte, etat_)) {
        ErreurBdr();
        return false;
    }
    for (int x = 0; x < engine::NbColonnes; ++x)
        for (int y = 0; y < engine::NbLignes; ++y)
            affichage_.AffSmilies(x, y, etat_.Case(x, y), true);

    // A game saved after it was lost comes back lost.
    if (engine::EntreeBouchee(etat_)) {
        etat_.Perdu = 1;
        affichage_.AffMessage();
        tmr_.TmrYoupiMdr.start();
    }

    // Language, sound and record may have changed.
    affichage_.ConstruireImagesMenu();
    affichage_.AffPieceSuivante();
    for (int k = 1; k <= engine::NbOptions; ++k) affichage_.AffOption(k);
    affichage_.AffJauge();
    return true;
}

// The settings-store error path: the message in the current language, the
// saved game erased, nothing written at exit, the program stopped.
void Jeu::ErreurBdr() {
    bureau_.messageBox(Txt(lang::TxtErreurBdr));
    stockage_->Ecrire(etat_.NomSauvegarde, "");
    etat_.NePasSauvegarder = 1;
    DemanderFermeture();
}

}  // namespace shell
