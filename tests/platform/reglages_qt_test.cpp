// SPDX-License-Identifier: GPL-3.0-or-later
// The settings window on the Qt desktop: while it waits for a pad's button,
// a key says that a button is awaited and only Esc cancels; at a size whose
// window the screen cannot hold, it comes a size down.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "lang/cp1252.h"
#include "support/application_qt.h"
#include "support/jeu_qt.h"

namespace {

void Appuyer(QWidget* w, int touche) {
    QKeyEvent appui(QEvent::KeyPress, touche, Qt::NoModifier);
    QApplication::sendEvent(w, &appui);
    QKeyEvent relache(QEvent::KeyRelease, touche, Qt::NoModifier);
    QApplication::sendEvent(w, &relache);
}

// Whether one of the dialog's labels shows `texte` (Windows-1252).
bool Montre(const QDialog& d, const std::string& texte) {
    const QString attendu = QString::fromStdString(lang::Cp1252VersUtf8(texte));
    for (const QLabel* l : d.findChildren<QLabel*>())
        if (l->text() == attendu) return true;
    return false;
}

TEST(ReglagesQt, AKeyWhileAPadButtonIsAwaitedSaysSoAndOnlyEscCancels) {
    if (!ApplicationWidgets()) GTEST_SKIP() << "a plain application was made first";
    JeuQt j;
    shell::Jeu& jeu = j.jeu;
    jeu.etat().Langue = lang::LangueFrancais;
    const auto texte = [&](lang::EntreeReglage e) {
        return jeu.langue().TexteReglage(e, lang::LangueFrancais);
    };
    QObject contexte;
    QTimer::singleShot(0, &contexte, [&] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        QPushButton* croix = nullptr;  // the first button of "move left" on the pad
        for (QPushButton* b : d->findChildren<QPushButton*>())
            if (b->text() == "Croix gauche") croix = b;
        ASSERT_NE(croix, nullptr);
        croix->click();
        ASSERT_TRUE(croix->isChecked());
        EXPECT_TRUE(Montre(*d, texte(lang::RegAppuyerBouton)));
        for (int touche : {Qt::Key_Space, Qt::Key_Q, Qt::Key_Return, Qt::Key_F13}) {
            Appuyer(croix, touche);
            EXPECT_TRUE(croix->isChecked()) << touche;
            EXPECT_TRUE(Montre(*d, texte(lang::RegAttendManette))) << touche;
        }
        EXPECT_EQ(jeu.reglages(), shell::Reglages::ParDefaut());
        Appuyer(croix, Qt::Key_Escape);
        EXPECT_FALSE(croix->isChecked());
        EXPECT_EQ(croix->text(), "Croix gauche");
        EXPECT_FALSE(Montre(*d, texte(lang::RegAttendManette)));
        d->reject();
    });
    jeu.dialogues().ReglagesClick();
    EXPECT_EQ(jeu.reglages(), shell::Reglages::ParDefaut());
}

// The offscreen desktop's screen (800 x 600) cannot hold the settings at 3:
// they come down to a size it holds, or to 1.
TEST(ReglagesQt, AWindowLargerThanTheScreenComesASizeDown) {
    if (!ApplicationWidgets()) GTEST_SKIP() << "a plain application was made first";
    JeuQt j;
    ASSERT_TRUE(j.jeu.dialogues().ChangerReglage("scale", "3"));
    j.bureau.setWindowScale(3, 3);
    QObject contexte;
    QTimer::singleShot(0, &contexte, [&] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        const double un = QApplication::font(d).pointSizeF();
        const QSize place = d->screen()->availableGeometry().size();
        EXPECT_LT(d->font().pointSizeF(), 3 * un);
        EXPECT_TRUE(d->font().pointSizeF() == un ||
                    (d->width() <= place.width() && d->height() <= place.height()))
            << d->width() << "x" << d->height() << " at " << d->font().pointSizeF() / un;
        d->reject();
    });
    j.jeu.dialogues().ReglagesClick();
}

}  // namespace
