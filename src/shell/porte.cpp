// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/porte.h"

namespace shell {

void Porte::Noter(replay::Entree::Sorte sorte, int a, std::string texte, std::string valeur) {
    replay::Entree e;
    e.sorte = sorte;
    e.a = a;
    e.texte = std::move(texte);
    e.valeur = std::move(valeur);
    Noter(std::move(e));
}

std::uint64_t Porte::Evenements() const {
    return tmr_.TmrAnim.fires() + tmr_.TmrJeu.fires() + tmr_.TmrEffacement.fires() +
           tmr_.TmrDescente.fires() + tmr_.TmrMenuClgt.fires() + tmr_.TmrChrono.fires() +
           tmr_.TmrYoupiMdr.fires();
}

replay::Resultat Porte::Resultat() const {
    return {.score = etat_.Score,
            .niveau = etat_.Niveau,
            .chrono = etat_.Chrono,
            .nom = nom_,
            .finie = finie_};
}

// A replay runs the same code without writing: its game knows its result as
// the recording had it, which is how a file's end line is checked.
void Porte::Terminer(bool finie) {
    finie_ = finie_ || finie;
    if (enregistreur_) enregistreur_->Terminer(Evenements(), Resultat());
    if (surTerminer_) surTerminer_();
}

void Porte::NouvellePartie() {
    if (enregistreur_) enregistreur_->NouvellePartie();
    nom_.clear();
    finie_ = false;
}

}  // namespace shell
