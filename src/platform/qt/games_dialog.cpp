// SPDX-License-Identifier: GPL-3.0-or-later
// The games window: the local hall of fame and the most recent games, in two
// tables, each row with a button to watch that game again.

#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/qt_desktop.h"

namespace platform {
namespace {

// A table's cell: one line, aligned as its column.
QLabel* Cellule(const QString& texte, Qt::Alignment alignement, bool gras = false) {
    QLabel* l = Etiquette(texte, gras);
    l->setWordWrap(false);
    l->setAlignment(alignement | Qt::AlignVCenter);
    return l;
}

}  // namespace

void QtDesktop::showGames(const GamesDialog& dialog) {
    QDialog d(window_);
    scaleDialog(d);
    d.setWindowTitle(QStringLiteral("Bouncelot3 \u2014 ") + Texte(dialog.caption));
    auto* colonne = new QVBoxLayout(&d);

    const auto regarder = [&](const std::string& fichier) {
        const std::string pourquoi = dialog.watchGame ? dialog.watchGame(fichier) : std::string();
        if (pourquoi.empty())
            d.accept();
        else
            messageBox(pourquoi);
    };
    // One table: the column titles, then a row for each game (the rank
    // column only where the games are ranked).
    const auto table = [&](const std::string& titre, const std::vector<GamesDialog::Row>& lignes,
                           bool rangs) {
        auto* groupe = new QGroupBox(Texte(titre));
        auto* grille = new QGridLayout(groupe);
        grille->setHorizontalSpacing(16 * dialogScale());
        if (lignes.empty()) {
            grille->addWidget(Cellule(Texte(dialog.none), Qt::AlignLeft), 0, 0);
            colonne->addWidget(groupe);
            return;
        }
        const int premiere = rangs ? 0 : 1;
        const Qt::Alignment alignements[] = {Qt::AlignRight, Qt::AlignRight, Qt::AlignRight,
                                             Qt::AlignRight, Qt::AlignLeft,  Qt::AlignLeft};
        for (int c = premiere; c < 6 && c < static_cast<int>(dialog.columns.size()); ++c)
            grille->addWidget(
                Cellule(Texte(dialog.columns[static_cast<std::size_t>(c)]), alignements[c], true),
                0, c - premiere);
        int rang = 1;
        for (const GamesDialog::Row& l : lignes) {
            const std::string* valeurs[] = {&l.rank, &l.points, &l.level,
                                            &l.time, &l.date,   &l.name};
            for (int c = premiere; c < 6; ++c)
                grille->addWidget(Cellule(Texte(*valeurs[c]), alignements[c]), rang, c - premiere);
            auto* bouton = new QPushButton(Texte(dialog.watch));
            bouton->setAutoDefault(false);
            const std::string fichier = l.file;
            QObject::connect(bouton, &QPushButton::clicked, &d,
                             [&regarder, fichier] { regarder(fichier); });
            grille->addWidget(bouton, rang, 6 - premiere);
            ++rang;
        }
        grille->setColumnStretch(5 - premiere, 1);  // the name takes what is left
        colonne->addWidget(groupe);
    };
    table(dialog.fameHeading, dialog.fame, true);
    table(dialog.recentHeading, dialog.recent, false);

    auto* boutons = new QDialogButtonBox(QDialogButtonBox::Close);
    if (!toolkitTranslated())
        boutons->button(QDialogButtonBox::Close)->setText(Texte(dialog.close));
    QObject::connect(boutons, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    colonne->addWidget(boutons);
    boutons->button(QDialogButtonBox::Close)->setFocus();

    placeDialog(d);
    d.exec();
    if (onModalClosed) onModalClosed();
}

}  // namespace platform
