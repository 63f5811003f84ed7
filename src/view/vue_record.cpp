// SPDX-License-Identifier: GPL-3.0-or-later
// The record panel: a child control over the well, drawn over the face where
// the window shows it, like the level banner, never into the face.

#include <QFontMetrics>
#include <algorithm>
#include <string_view>

#include "shell/panneau_record.h"
#include "view/polices.h"
#include "view/vue_qt.h"

namespace view {

namespace {

const QColor GrisAide(159, 159, 159);
const QColor CouleurLien(239, 239, 239);  // $EFEFEF
const QColor TexteBoite(52, 53, 65);
const QColor FondSelection(0, 120, 215);

// Control frames count from the panel's top-left corner, so the panel's own origin is added; a
// frame at (0, 0) with the panel's size gives the whole panel.
QRect VersFace(const shell::Cadre& c) {
    return {shell::PnlRecord.x + c.x, shell::PnlRecord.y + c.y, c.largeur, c.hauteur};
}

// Compares the names' text, not their pointers. An unknown name raises no error: it gets the first
// control's frame.
const shell::Cadre& CadreDe(const char* nom) {
    for (const shell::ControleRecord& c : shell::ControlesRecord)
        if (std::string_view(c.nom) == nom) return c.cadre;
    return shell::ControlesRecord[0].cadre;
}

// The French help text breaks its lines with a carriage return.
QString Lignes(const std::string& cp1252) {
    QString s = view::VersQt(cp1252);
    s.replace(QChar('\r'), QChar('\n'));
    return s;
}

// The name box's text moves only as far as needed to keep the caret in view.
int Decalage(int ancien, const QString& nom, int curseur, int largeur) {
    // Must be the font the name is painted with, or the scroll and the drawn caret would disagree.
    const QFontMetrics fm(view::Verdana(11, false));
    const int x = fm.horizontalAdvance(nom.left(curseur));
    const int place = largeur - 3;
    // The old scroll is kept but capped, so a shortened name leaves no needless gap at the right.
    // With a width of 100, `place` is 97: a 150-pixel name with the caret at its end scrolls from
    // 0 to 53; cut to 120 pixels it falls back to 23; a caret moved to the start brings it to 0.
    int d = std::min(ancien, std::max(0, fm.horizontalAdvance(nom) - place));
    if (x - d > place) d = x - place;
    if (x < d) d = x;
    return d;
}

}  // namespace

void VueQt::AffPanneauRecord(const shell::PanneauRecordVu& panneau) {
    panneauRecord_ = panneau;
    // Hiding the panel drops the scroll, so the next showing starts from the beginning of the
    // name.
    decalageNom_ = panneau.visible ? Decalage(decalageNom_, view::VersQt(panneau.nom),
                                              panneau.curseur, shell::EdtRecordNom.largeur)
                                   : 0;
    // Reported when hiding too, so that the face under the panel is shown again.
    Marquer(RectPanneauRecord());
}

QRect VueQt::RectPanneauRecord() {
    return VersFace({0, 0, shell::PnlRecord.largeur, shell::PnlRecord.hauteur});
}

void VueQt::PeindrePanneauRecord(QPainter& p, const QRect& zone) const {
    const QRect panneau = RectPanneauRecord();
    const QRect dessin = zone & panneau;
    if (dessin.isEmpty()) return;
    const shell::PanneauRecordVu& v = panneauRecord_;
    p.save();
    p.setClipRect(dessin);

    const auto texte = [&p](const char* controle, const QFont& police, const QColor& couleur,
                            int alignement, const QString& t) {
        const QRect boite = VersFace(CadreDe(controle));
        p.setFont(view::PoliceAjustee(police, t, boite.size(), alignement & Qt::TextWordWrap));
        p.setPen(couleur);
        p.drawText(boite, alignement, t);
    };
    const QFont aide = view::Verdana(11, false);
    const int haut = Qt::AlignHCenter | Qt::AlignTop;
    texte("LblRecordAide1", view::Verdana(16, true), Qt::white, haut, view::VersQt(v.aide1));
    texte("LblRecordAide2", aide, GrisAide, Qt::AlignCenter | Qt::TextWordWrap, Lignes(v.aide2));
    texte("LblRecordAide3", aide, GrisAide, haut | Qt::TextWordWrap, Lignes(v.aide3));
    const auto lien = [&](const char* controle, bool survol, const QString& t) {
        texte(controle, view::Verdana(11, survol), survol ? Qt::white : CouleurLien, haut, t);
    };
    lien("LienRecordEnvoyer", v.survolEnvoyer, view::VersQt(v.envoyer));
    lien("LienRecordOK", v.survolOK, QStringLiteral("\u2022 OK \u2022"));

    // The name box: flat and white, the text scrolled so the caret shows.
    const QRect boite = VersFace(shell::EdtRecordNom);
    // Setting a clip replaces the previous one, so `dessin` is intersected again to stay inside
    // the requested zone.
    p.setClipRect(dessin & boite);
    p.fillRect(boite, Qt::white);
    const QString nom = view::VersQt(v.nom);
    const QFontMetrics fm(aide);
    const auto abscisse = [&](int i) { return fm.horizontalAdvance(nom.left(i)); };
    const int marge = 1;
    const int curseur = abscisse(v.curseur);
    // Where the name's first character starts; once scrolled this may lie left of the box, and the
    // clip cuts what sticks out.
    const int x0 = boite.x() + marge - decalageNom_;
    const QRect ligne(x0, boite.y(), fm.horizontalAdvance(nom) + 2, boite.height());
    p.setFont(aide);
    p.setPen(TexteBoite);
    p.drawText(ligne, Qt::AlignLeft | Qt::AlignVCenter, nom);
    // The anchor may lie on either side of the caret, hence the min and max below.
    if (v.curseur != v.ancre) {
        const int debut = abscisse(std::min(v.curseur, v.ancre));
        const int fin = abscisse(std::max(v.curseur, v.ancre));
        const QRect selection(x0 + debut, boite.y() + 2, fin - debut, boite.height() - 4);
        p.fillRect(selection, FondSelection);
        // The same text is drawn again in the same rectangle, in white and clipped to the
        // selection, so its letters fall exactly on the dark ones.
        p.setClipRect(dessin & boite & selection);
        p.setPen(Qt::white);
        p.drawText(ligne, Qt::AlignLeft | Qt::AlignVCenter, nom);
        // The caret at the selection's right end lies one pixel outside it, so the box's clip must
        // be back before it is drawn.
        p.setClipRect(dessin & boite);
    }
    p.fillRect(QRect(x0 + curseur, boite.y() + 3, 1, boite.height() - 6), TexteBoite);
    p.restore();
}

}  // namespace view
