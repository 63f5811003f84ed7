/*
 * Registers the embedded faces, then builds fonts from them and converts, measures and draws text.
 * EnregistrerPolices has to succeed before the fonts from Verdana are used, or Qt may substitute
 * another family. A game text goes through VersQt first, and the result is what LargeurTexte and
 * EcrireTexte take.
 */
#include "lang/polices.h"

#include <QFontDatabase>
#include <QFontMetrics>

#include "lang/cp1252.h"

namespace lang {

bool EnregistrerPolices() {
    // The static runs the registration once and keeps its result; the bold face is tried only if
    // the regular one was accepted.
    static const bool enregistrees =
        QFontDatabase::addApplicationFont(QStringLiteral(":/polices/DejaVuSans.ttf")) >= 0 &&
        QFontDatabase::addApplicationFont(QStringLiteral(":/polices/DejaVuSans-Bold.ttf")) >= 0;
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
    return QString::fromStdString(Cp1252VersUtf8(cp1252));
}

int LargeurTexte(const QFont& police, const QString& texte) {
    return QFontMetrics(police).horizontalAdvance(texte);
}

void EcrireTexte(QPainter& p, int x, int y, const QString& texte) {
    // drawText places the baseline, so the ascent is added to bring the top of the cell to y.
    p.drawText(QPoint(x, y + p.fontMetrics().ascent()), texte);
}

}  // namespace lang
