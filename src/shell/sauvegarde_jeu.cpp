// SPDX-License-Identifier: GPL-3.0-or-later
// The saved game: written when the program closes, restored by the first
// level set-up and then shown, or refused by the settings-store error path.

#include "engine/puits.h"
#include "shell/jeu.h"
#include "shell/sauvegarde.h"
#include "store/sauvegarde.h"

namespace shell {

void Sauvegarde::Ecrire() {
    const engine::EtatJeu& etat_ = jeu_.etat();
    stockage_->Ecrire(etat_.NomSauvegarde, store::ChaineSauvegarde(etat_));
}

bool Sauvegarde::Restaurer() {
    engine::EtatJeu& etat_ = jeu_.etat();
    Affichage& affichage_ = jeu_.affichage();
    platform::DesktopServices& bureau_ = jeu_.bureau();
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
        jeu_.minuteries().TmrYoupiMdr.start();
    }

    // Language, sound and record may have changed.
    affichage_.ConstruireImagesMenu();
    affichage_.AffPieceSuivante();
    for (int k = 1; k <= engine::NbOptions; ++k) affichage_.AffOption(k);
    affichage_.AffJauge();
    return true;
}

void Sauvegarde::ErreurBdr() {
    engine::EtatJeu& etat_ = jeu_.etat();
    jeu_.bureau().messageBox(jeu_.Txt(lang::TxtErreurBdr));
    stockage_->Ecrire(etat_.NomSauvegarde, "");
    etat_.NePasSauvegarder = 1;
    jeu_.commandes().DemanderFermeture();
}

}  // namespace shell
