// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit's own texts (standard buttons) in the game's language: the Qt
// desktop loads the toolkit's translation for each of the seven languages,
// switches it with the flags, and the new-game dialog's buttons read in it.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFont>
#include <QMessageBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/random.h"
#include "platform/core/scheduler.h"
#include "platform/core/settings_store.h"
#include "platform/core/touches.h"
#include "platform/qt/qt_desktop.h"
#include "platform/sound/sound_output.h"
#include "shell/partie.h"
#include "support/application_qt.h"

namespace {

using platform::ModalResult;

QString Std(const char* texte) {
    return QCoreApplication::translate("QPlatformTheme", texte);
}

// The texts of the buttons of the modal message box that `ouvrir` opens,
// which is then closed by its escape button (a message box's only one);
// whether each button is as wide as its text needs (none cut) is checked on
// the way.
std::vector<std::string> Boutons(const std::function<void()>& ouvrir) {
    std::vector<std::string> textes;
    QObject contexte;
    QTimer::singleShot(0, &contexte, [&] {
        auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!boite) {
            ADD_FAILURE() << "no modal message box";
            return;
        }
        for (QAbstractButton* b : boite->buttons()) {
            textes.push_back(b->text().toStdString());
            QStyleOptionButton option;
            option.initFrom(b);
            const QRect dedans =
                b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b);
            const int largeur = b->fontMetrics().size(Qt::TextShowMnemonic, b->text()).width();
            EXPECT_GE(dedans.width(), largeur) << textes.back();
        }
        (boite->escapeButton() ? boite->escapeButton() : boite->buttons().back())->click();
    });
    ouvrir();
    return textes;
}

using Textes = std::vector<std::string>;

// The standard texts the toolkit's own translations give, as Debian ships them.
struct Traduction {
    const char* code;
    const char* annuler;
    const char* ok;
};
constexpr Traduction kTraductions[] = {
    {"fr", "Annuler", "OK"},   {"en", "Cancel", "OK"},        {"de", "Abbrechen", "OK"},
    {"nl", "Annuleren", "OK"}, {"es", "Cancelar", "Aceptar"}, {"pt", "Cancelar", "OK"},
    {"it", "Annulla", "OK"},   {"en", "Cancel", "OK"},  // back to English: nothing is left
                                                        // installed
};

TEST(TraductionsQt, TheToolkitSpeaksEachLanguageAndSwitchesWithIt) {
    if (!ApplicationWidgets()) GTEST_SKIP() << "a plain application was made first";
    platform::MemorySettingsStore bdr;
    platform::SoundOutput son;
    {
        platform::QtDesktop bureau(bdr, son);
        EXPECT_FALSE(bureau.toolkitTranslated());  // until the game says its language
        for (const Traduction& t : kTraductions) {
            SCOPED_TRACE(t.code);
            bureau.setLanguage(t.code);
            EXPECT_TRUE(bureau.toolkitTranslated());
            EXPECT_EQ(Std("Cancel"), QString::fromUtf8(t.annuler));
            EXPECT_EQ(Std("OK"), QString::fromUtf8(t.ok));
        }
        // The message boxes' own button.
        bureau.setLanguage("es");
        EXPECT_EQ(Boutons([&] { bureau.messageBox("Hola"); }), Textes{"Aceptar"});
    }
    // The desktop takes its translation with it.
    EXPECT_EQ(Std("Cancel"), "Cancel");
}

// The real game on the Qt desktop, started under a system language, on the
// virtual clock.
struct JeuQt {
    explicit JeuQt(const char* locale)
        : hasard(3),
          loop(scheduler),
          bureau(bdr, son),
          partie(scheduler, hasard, bureau),
          jeu(partie.jeu()) {
        const char* avant = std::getenv("LC_ALL");
        if (avant) ancien = avant;
        setenv("LC_ALL", locale, 1);
        jeu.FormCreate("");
        if (ancien)
            setenv("LC_ALL", ancien->c_str(), 1);
        else
            unsetenv("LC_ALL");
    }
    // A flag of the menu, opened first when it is not: as a click does.
    void Drapeau(int langue) {
        if (jeu.etat().MenuAffiche != 1) {
            jeu.FormKeyDown(platform::vk::Enter, {});
            loop.advance(1000);
        }
        ASSERT_EQ(jeu.etat().MenuAffiche, 1);
        const int x = 176 + 21 * (langue - 1) + 8;
        jeu.souris().Evenement(shell::EvenementSouris::Appui, shell::BoutonSouris::Gauche, x, 135);
        jeu.souris().Evenement(shell::EvenementSouris::Relachement, shell::BoutonSouris::Gauche, x,
                               135);
        ASSERT_EQ(jeu.etat().Langue, langue);
    }
    std::vector<std::string> NouveauJeu() {
        return Boutons([this] { jeu.FormKeyDown(platform::vk::F2, {}); });
    }

    std::optional<std::string> ancien;
    platform::Scheduler scheduler;
    platform::Random hasard;
    platform::VirtualLoop loop;
    platform::MemorySettingsStore bdr;
    platform::SoundOutput son;
    platform::QtDesktop bureau;
    shell::Partie partie;
    shell::Jeu& jeu;
};

// The desktop's font, larger than the toolkit's default, for as long as it lives.
struct PoliceDuBureau {
    explicit PoliceDuBureau(int points) {
        QFont grande = avant;
        grande.setPointSize(points);
        QApplication::setFont(grande);
    }
    ~PoliceDuBureau() { QApplication::setFont(avant); }
    const QFont avant = QApplication::font();
};

TEST(TraductionsQt, TheNewGameDialogsButtonsFollowTheStartLanguageAndTheFlags) {
    if (!ApplicationWidgets()) GTEST_SKIP() << "a plain application was made first";
    // A desktop with a 12-point font: the longer words still fit their buttons.
    const PoliceDuBureau police(12);
    JeuQt j("de_DE.UTF-8");
    ASSERT_EQ(j.jeu.etat().Langue, 3);
    EXPECT_EQ(j.NouveauJeu(), (Textes{"OK", "Abbrechen"}));
    EXPECT_EQ(j.jeu.etat().Niveau, 3);  // cancelled: the old game stays
    const struct {
        int langue;
        Textes boutons;
    } cas[] = {
        {7, {"OK", "Annulla"}},
        {2, {"OK", "Cancel"}},
        {5, {"Aceptar", "Cancelar"}},
        {1, {"OK", "Annuler"}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.langue);
        j.Drapeau(c.langue);
        EXPECT_EQ(j.NouveauJeu(), c.boutons);
    }
    // The level choice's cancel button too; its level buttons are the game's.
    j.Drapeau(4);
    j.jeu.etat().RecordScore = 5 * 500;
    j.jeu.etat().Perdu = 1;
    EXPECT_EQ(j.NouveauJeu(), (Textes{"1", "5", "10", "15", "20", "25", "Annuleren"}));
}

TEST(TraductionsQt, WithoutTheTranslationsTheGamesOwnCaptionsStay) {
    if (!ApplicationWidgets()) GTEST_SKIP() << "a plain application was made first";
    QTemporaryDir vide;
    JeuQt j("de_DE.UTF-8");
    j.bureau.setTranslationsFolder(vide.path());
    j.Drapeau(1);
    EXPECT_FALSE(j.bureau.toolkitTranslated());
    EXPECT_EQ(Std("Cancel"), "Cancel");
    EXPECT_EQ(j.NouveauJeu(), (Textes{"OK", "Annuler"}));
    j.Drapeau(3);
    EXPECT_EQ(j.NouveauJeu(), (Textes{"OK", "Cancel"}));
    // English needs no file.
    j.Drapeau(2);
    EXPECT_TRUE(j.bureau.toolkitTranslated());
}

}  // namespace
