// SPDX-License-Identifier: GPL-3.0-or-later
// The settings, games and help windows at the fixed sizes 2 and 3, in
// German (the longest key names): every button as wide as its text needs,
// with its margins, radio marks and icons grown by the size as the fonts are,
// and every label on every page whole.
// The test `xvfb.dialogues` runs these on an X server; with BL_CAPTURES set
// to a folder, each window is left there as a PNG (reglages-de-2x.png, and
// aide-de-2x-1.png... for each page of the help).

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <functional>
#include <string>

#include "lang/textes_parties.h"
#include "platform/qt/qt_desktop.h"
#include "support/application_qt.h"
#include "support/jeu_qt.h"

namespace {

// The real game on the Qt desktop, its window at a fixed size.
struct JeuFixe : JeuQt {
    explicit JeuFixe(int k) {
        jeu.etat().Langue = lang::LangueAllemand;
        EXPECT_TRUE(jeu.dialogues().ChangerReglage("scale", std::to_string(k)));
        bureau.setWindowScale(k, k);
        // Long names: the keys the settings show and the help names.
        EXPECT_TRUE(jeu.dialogues().ChangerReglage("key.sound", "Backspace,NumMultiply"));
        EXPECT_TRUE(jeu.dialogues().ChangerReglage("key.records", "PageDown,Insert"));
        EXPECT_TRUE(jeu.dialogues().ChangerReglage("pad.newgame", "back,leftshoulder"));
    }
};

// What is wrong with the buttons of the modal dialog that `ouvrir` opens at
// size k, one line each (none: all is well); the dialog is then closed and,
// with BL_CAPTURES set, left there as `nom`-de-kx.png.
std::vector<std::string> Defauts(const std::function<void()>& ouvrir, int k, const char* nom) {
    std::vector<std::string> defauts;
    QObject contexte;
    QTimer::singleShot(0, &contexte, [&] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d) {
            defauts.push_back("no modal dialog");
            return;
        }
        // What the desktop's style gives at 1, to be grown k times.
        const QStyle* bureau = QApplication::style();
        const int marge = bureau->pixelMetric(QStyle::PM_ButtonMargin) +
                          2 * bureau->pixelMetric(QStyle::PM_DefaultFrameWidth);
        const auto dire = [&](const QString& texte, const std::string& quoi) {
            defauts.push_back(texte.toStdString() + ": " + quoi);
        };
        for (QAbstractButton* b : d->findChildren<QAbstractButton*>()) {
            if (!b->isVisible()) continue;
            QStyleOptionButton option;
            option.initFrom(b);
            option.text = b->text();
            option.icon = b->icon();
            option.iconSize = b->iconSize();
            const int texte = b->fontMetrics().size(Qt::TextShowMnemonic, b->text()).width();
            const QStyle* s = b->style();
            if (qobject_cast<QRadioButton*>(b)) {
                const int marque = s->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &option, b);
                if (marque < k * bureau->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth))
                    dire(b->text(), "radio mark " + std::to_string(marque) + " px");
                const QRect dedans = s->subElementRect(QStyle::SE_RadioButtonContents, &option, b);
                if (dedans.width() < texte)
                    dire(b->text(), "text " + std::to_string(texte) + " px in " +
                                        std::to_string(dedans.width()));
                continue;
            }
            int icone = 0;
            if (!b->icon().isNull()) {
                icone = b->iconSize().width() + 4;
                if (b->iconSize().height() < k * bureau->pixelMetric(QStyle::PM_ButtonIconSize))
                    dire(b->text(), "icon " + std::to_string(b->iconSize().height()) + " px");
            }
            const QRect dedans = s->subElementRect(QStyle::SE_PushButtonContents, &option, b);
            if (dedans.width() < texte + icone)
                dire(b->text(),
                     "text " + std::to_string(texte) + " px in " + std::to_string(dedans.width()));
            if (b->width() - texte - icone < k * marge - 1)
                dire(b->text(), "margins " + std::to_string(b->width() - texte - icone) +
                                    " px, not " + std::to_string(k * marge));
        }
        // Every label on every page whole: as tall as its lines need, and
        // within what its scrolling area shows across.
        const auto etiquettes = [&] {
            for (QLabel* l : d->findChildren<QLabel*>()) {
                if (!l->isVisible() || l->text().isEmpty()) continue;
                if (l->wordWrap() ? l->height() < l->heightForWidth(l->width())
                                  : l->width() < l->sizeHint().width())
                    dire(l->text(), "label " + std::to_string(l->width()) + "x" +
                                        std::to_string(l->height()) + " px cut");
                for (QWidget* p = l->parentWidget(); p; p = p->parentWidget()) {
                    auto* zone = qobject_cast<QScrollArea*>(p);
                    if (!zone) continue;
                    const QRect r(l->mapTo(zone->viewport(), QPoint(0, 0)), l->size());
                    if (r.right() >= zone->viewport()->width())
                        dire(l->text(), "label cut on the right");
                    break;
                }
            }
        };
        const char* captures = std::getenv("BL_CAPTURES");
        const auto capturer = [&](const QString& suite) {
            if (captures)
                d->grab().save(
                    QDir(QString::fromUtf8(captures))
                        .filePath(QStringLiteral("%1-de-%2x%3.png").arg(nom).arg(k).arg(suite)));
        };
        const auto pages = d->findChildren<QTabWidget*>();
        if (pages.isEmpty()) {
            etiquettes();
            capturer({});
        }
        for (QTabWidget* t : pages)
            for (int i = 0; i < t->count(); ++i) {
                t->setCurrentIndex(i);
                QCoreApplication::sendPostedEvents();
                etiquettes();
                capturer(QStringLiteral("-%1").arg(i + 1));
            }
        for (QTabBar* onglets : d->findChildren<QTabBar*>())
            for (int i = 0; i < onglets->count(); ++i)
                if (onglets->tabRect(i).width() <
                    onglets->fontMetrics().horizontalAdvance(onglets->tabText(i)) + k * marge)
                    dire(onglets->tabText(i),
                         "tab " + std::to_string(onglets->tabRect(i).width()) + " px");
        d->reject();
    });
    ouvrir();
    return defauts;
}

using Defauts_ = std::vector<std::string>;

TEST(DialoguesEchelle, AtSizesTwoAndThreeTheButtonsGrowWithTheirText) {
    if (!ApplicationWidgets()) GTEST_SKIP() << "a plain application was made first";
    for (int k : {2, 3}) {
        SCOPED_TRACE(k);
        JeuFixe j(k);
        EXPECT_EQ(Defauts([&] { j.jeu.dialogues().ReglagesClick(); }, k, "reglages"), Defauts_{});
        EXPECT_EQ(Defauts([&] { j.jeu.dialogues().AideClick(); }, k, "aide"), Defauts_{});
        platform::GamesDialog parties;
        const auto texte = [](lang::EntreePartie e) {
            return lang::TextePartie(e, lang::LangueAllemand);
        };
        parties.caption = texte(lang::PartTitre);
        parties.fameHeading = texte(lang::PartPalmares);
        parties.recentHeading = texte(lang::PartRecentes);
        for (auto c : {lang::PartRang, lang::PartPoints, lang::PartNiveau, lang::PartChrono,
                       lang::PartDate, lang::PartNom})
            parties.columns.push_back(texte(c));
        parties.fame = {{"1", "12345", "7", "12:34", "2026-12-01 20:15", "Ana", "a.replay"}};
        parties.recent = {{"", "800", "2", "1:02", "2026-12-02 09:00", "Bo", "b.replay"}};
        parties.none = texte(lang::PartAucune);
        parties.watch = texte(lang::PartRegarder);
        parties.close = texte(lang::PartFermer);
        EXPECT_EQ(Defauts([&] { j.bureau.showGames(parties); }, k, "parties"), Defauts_{});
    }
}

}  // namespace
