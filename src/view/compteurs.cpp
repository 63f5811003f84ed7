// SPDX-License-Identifier: GPL-3.0-or-later
// The info panel's three counters, the message strip above the well and the
// face's three buttons.

#include "view/dessin.h"
#include "view/places.h"
#include "view/polices.h"
#include "view/vue_qt.h"

namespace view {

std::string TexteChrono(int chrono) {
    const int h = chrono / 3600;
    const int m = (chrono - 3600 * h) / 60;
    const int s = chrono - 3600 * h - 60 * m;
    auto deuxChiffres = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    // From 100 hours on the cut drops the colon: 100 hours show as 10000:00.
    const std::string heures = h == 0 ? std::string() : (std::to_string(h) + ":").substr(0, 3);
    return heures + deuxChiffres(m) + ":" + deuxChiffres(s);
}

std::string TexteMessage(const engine::EtatJeu& e, const lang::TabLangue& langue) {
    if (e.Perdu) return langue.Texte(lang::TxtPerdu, e.Langue);
    if (e.Pause) return langue.Texte(lang::TxtPause, e.Langue);
    return TexteChrono(e.Chrono);
}

void VueQt::EcrireCentre(const QRect& boite, const QFont& demandee, const std::string& texte,
                         bool ajuster) {
    const QString t = view::VersQt(texte);
    const QFont police = ajuster ? view::PoliceAjustee(demandee, t, boite.size(), false) : demandee;
    // A text wider than its box starts left of it and is cut at both edges.
    const int x = (boite.width() - view::LargeurTexte(police, t)) / 2;
    atlas_.FondFace.Copier(face_, boite.x(), boite.y(), boite);
    QPainter p(&face_);
    p.setClipRect(boite);
    p.setFont(police);
    p.setPen(Qt::white);
    view::EcrireTexte(p, boite.x() + x, boite.y(), t);
    p.end();
    Marquer(boite);
}

void VueQt::AffCompteur(const QRect& boite, int valeur) {
    EcrireCentre(boite, policeCompteur_, std::to_string(valeur));
}

void VueQt::AffCptNiveau() {
    AffCompteur(PbxCptNiveau, static_cast<int>(engine::NiveauAffiche(etat_.Niveau)));
}
void VueQt::AffCptScore() {
    AffCompteur(PbxCptScore, static_cast<int>(engine::PointsAffiches(etat_.Score)));
}
void VueQt::AffCptSmilies() {
    AffCompteur(PbxCptSmilies, etat_.NbSmilies);
}

void VueQt::AffMessage() {
    EcrireCentre(PbxMessage, policeMessage_, TexteMessage(etat_, jeu_.langue()), true);
}

void VueQt::AffBouton(const QRect& boite, const QImage& image) {
    // The button pictures are opaque and fill their box.
    Copier(face_, boite.x(), boite.y(), image);
    Marquer(boite);
}

void VueQt::AffIconMenu(int s) {
    if (s < 1 || s > 3) return;
    AffBouton(PbxIconMenu, atlas_.BmpIconMenu[static_cast<std::size_t>(s)]);
}

void VueQt::AffIconPanic(int s) {
    if (s < 1 || s > 3) return;
    AffBouton(PbxIconPanic, atlas_.BmpIconPanic[static_cast<std::size_t>(s)]);
}

void VueQt::AffIconQuit(int s) {
    if (s < 1 || s > 3) return;
    AffBouton(PbxIconQuit, atlas_.BmpIconQuit[static_cast<std::size_t>(s)]);
}

}  // namespace view
