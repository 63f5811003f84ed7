// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/polices.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <algorithm>
#include <cmath>

#include "lang/cp1252.h"
#include "platform/qt/ressources.h"

namespace view {

namespace {

// Registers an embedded font straight from the program's memory: the fonts are
// stored uncompressed, so nothing is unpacked or copied.
bool Enregistrer(const QString& nom) {
    const platform::Ressource r = platform::Embarque(nom);
    return r && QFontDatabase::addApplicationFontFromData(r.Octets()) >= 0;
}

// Whether the system has both faces installed. The toolkit then draws with the
// system's files whatever is registered (the same DejaVu release everywhere):
// the embedded copy would only cost memory.
bool PolicesDuSysteme() {
    const QString famille = QString::fromLatin1(FamilleVerdana);
    if (!QFontDatabase::hasFamily(famille)) return false;
    const QStringList styles = QFontDatabase::styles(famille);
    return styles.contains(QStringLiteral("Book")) && styles.contains(QStringLiteral("Bold"));
}

}  // namespace

bool EnregistrerPolices() {
    static const bool enregistrees =
        PolicesDuSysteme() || (Enregistrer(QStringLiteral(":/polices/DejaVuSans.ttf")) &&
                               Enregistrer(QStringLiteral(":/polices/DejaVuSans-Bold.ttf")));
    return enregistrees;
}

QFont Verdana(int pixels, bool gras) {
    QFont f(QString::fromLatin1(FamilleVerdana));
    f.setPixelSize(pixels);
    f.setBold(gras);
    f.setHintingPreference(QFont::PreferNoHinting);
    // Grey anti-aliasing only: sub-pixel colour fringes depend on the machine's settings.
    f.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
    return f;
}

QString VersQt(const std::string& cp1252) {
    return QString::fromStdString(lang::Cp1252VersUtf8(cp1252));
}

int LargeurTexte(const QFont& police, const QString& texte) {
    return QFontMetrics(police).horizontalAdvance(texte);
}

void EcrireTexte(QPainter& p, int x, int y, const QString& texte) {
    p.drawText(QPoint(x, y + p.fontMetrics().ascent()), texte);
}

QSize Encombrement(const QFont& police, const QString& texte, int largeur, bool retour) {
    // Tall enough never to cut a line off: the height is the answer.
    const QRectF place(0, 0, std::max(largeur, 1), 1 << 20);
    const QSizeF s =
        QFontMetricsF(police).boundingRect(place, retour ? Qt::TextWordWrap : 0, texte).size();
    // Whole pixels: what the last line box leaves below a pixel's row holds no ink.
    return {static_cast<int>(std::ceil(s.width())), static_cast<int>(std::floor(s.height()))};
}

QFont PoliceAjustee(const QFont& police, const QString& texte, QSize boite, bool retour) {
    QFont f = police;
    for (int taille = police.pixelSize(); taille > TaillePlancher; --taille) {
        const QSize s = Encombrement(f, texte, boite.width(), retour);
        if (s.width() <= boite.width() && s.height() <= boite.height()) break;
        f.setPixelSize(taille - 1);
    }
    return f;
}

}  // namespace view
