// SPDX-License-Identifier: GPL-3.0-or-later
// `shot` writes the picture at the window's factor: at 2 and 3, the picture
// at 1 with each pixel a square, transparency included, pixel for pixel.

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <deque>
#include <sstream>

#include "app/headless.h"
#include "platform/core/headless_desktop.h"
#include "support/application_qt.h"
#include "view/echelle.h"

namespace {

// Plays a little, then takes a shot at each factor in turn, at one moment.
class Photographe : public app::Auteur {
public:
    explicit Photographe(const QString& dossier) : dossier_(dossier) {}
    std::optional<std::string> LigneSuivante(shell::Jeu&, platform::HeadlessDesktop& bureau,
                                             bool) override {
        if (!debut_.empty()) {
            std::string l = debut_.front();
            debut_.pop_front();
            return l;
        }
        if (facteur_ > 3) return std::nullopt;
        bureau.setWindowSize(facteur_);
        return "shot " + Fichier(facteur_++).toStdString();
    }
    QString Fichier(int facteur) const {
        return dossier_ + QStringLiteral("/shot-%1.png").arg(facteur);
    }

private:
    QString dossier_;
    std::deque<std::string> debut_{"key a", "wait 2500"};
    int facteur_ = 1;
};

TEST(PhotoFacteur, ShotAtTheWindowsFactorIsTheShotAtOneScaled) {
    AssurerApplicationQt();
    QTemporaryDir dossier;
    Photographe photographe(dossier.path());
    app::OptionsHeadless o;
    o.seedGiven = true;
    o.seed = 5;
    o.configDir = dossier.path().toStdString() + "/config";
    std::ostringstream sortie, erreurs;
    ASSERT_EQ(app::ExecuterHeadless(o, photographe, sortie, erreurs), 0);
    EXPECT_EQ(erreurs.str(), "");

    const QImage un(photographe.Fichier(1));
    ASSERT_EQ(un.size(), QSize(496, 458));
    ASSERT_EQ(un.pixel(0, 0), 0u);  // outside the outline: transparent
    for (int k : {2, 3}) {
        const QImage grand(photographe.Fichier(k));
        const QImage attendu = view::Agrandir(un, un.rect(), k);
        ASSERT_EQ(grand.size(), attendu.size()) << k;
        int differents = 0;
        for (int y = 0; y < grand.height(); ++y)
            for (int x = 0; x < grand.width(); ++x)
                differents += grand.pixel(x, y) != attendu.pixel(x, y);
        EXPECT_EQ(differents, 0) << k;
    }
}

}  // namespace
