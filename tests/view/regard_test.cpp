// SPDX-License-Identifier: GPL-3.0-or-later
// A recorded game watched in the window, on a stand-in for real time: it
// ends where the headless replay ends whatever the speed and the keys, its
// pace follows the speed and the pauses, and the running game kept aside
// comes back as it was, with no key of the watch reaching it.

#include "window/regard.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <variant>

#include "app/headless.h"
#include "app/parties.h"
#include "debug/trace.h"
#include "lang/adresses.h"
#include "lang/textes_rejeu.h"
#include "platform/core/headless_desktop.h"
#include "platform/core/touches.h"
#include "support/application_qt.h"
#include "view/assemblage.h"

namespace {

namespace fs = std::filesystem;
using platform::Ms;

fs::path Rejeu(const char* nom) {
    return fs::path(BL_REJEUX) / nom;
}

replay::Fichier Lire(const fs::path& chemin) {
    auto lu = replay::LireFichier(chemin.string(), lang::Version);
    if (auto* refus = std::get_if<std::string>(&lu)) ADD_FAILURE() << *refus;
    return std::get<replay::Fichier>(std::move(lu));
}

// Real time that passes only while the watch sleeps; what the player does
// happens at set points of it.
class TempsFactice : public window::TempsReel {
public:
    Ms Maintenant() override { return t; }
    bool Attendre(Ms jusqua) override {
        ++attentes;
        if (!actions.empty() && actions.begin()->first <= jusqua) {
            auto action = actions.begin();
            t = std::max(t, action->first);
            auto f = std::move(action->second);
            actions.erase(action);
            f();
            return true;
        }
        if (jusqua == platform::kNever) return false;  // nothing would ever come
        t = std::max(t, jusqua);
        return true;
    }
    void Reveiller() override {}

    Ms t = 1000;
    int attentes = 0;
    std::multimap<Ms, std::function<void()>> actions;
};

std::string LigneHeadless(const fs::path& chemin) {
    std::ostringstream out, err;
    EXPECT_TRUE(app::RejouerFichier(chemin.string(), 1, out, err)) << err.str();
    return out.str();
}

struct Watch {
    Watch() : fenetre(), regard(fenetre, nullptr, nullptr, &temps) {}
    window::Regard::Issue Regarder(const replay::Fichier& f, int vitesse) {
        depart = temps.t;
        return regard.Regarder(f, vitesse,
                               [this](const shell::Jeu& j, const platform::HeadlessDesktop& b) {
                                   ligne = app::LigneStatut(j, b, true) + "\n";
                                   finVirtuelle = regard.rejeu()->boucle().now();
                               });
    }
    TempsFactice temps;
    window::Fenetre fenetre;
    window::Regard regard;
    std::string ligne;
    Ms depart = 0, finVirtuelle = 0;
};

TEST(Regard, EndsAsTheHeadlessReplayAtEverySpeedInStepWithRealTime) {
    if (!ApplicationWidgets()) GTEST_SKIP() << "needs a widget application";
    for (const char* nom : {"perdue.replay", "melange.replay"}) {
        const replay::Fichier f = Lire(Rejeu(nom));
        const std::string attendue = LigneHeadless(Rejeu(nom));
        for (int vitesse : {1, 2, 4, 8}) {
            SCOPED_TRACE(std::string(nom) + " at " + std::to_string(vitesse));
            Watch w;
            const window::Regard::Issue issue = w.Regarder(f, vitesse);
            EXPECT_EQ(issue.erreur, "");
            EXPECT_FALSE(issue.arrete);
            EXPECT_EQ(w.ligne, attendue);
            // Real time is the replay's time over the speed, rounded up once,
            // from the first input of the game the file keeps (melange's is
            // its run's second game: the first passes at once).
            Ms debut = f.debutPartie;
            for (const replay::Entree& e : f.entrees)
                if (e.tick >= f.debutPartie) {
                    debut = e.tick;
                    break;
                }
            const Ms duree = w.finVirtuelle - debut;
            EXPECT_EQ(w.temps.t - w.depart, (duree + vitesse - 1) / vitesse);
            EXPECT_FALSE(w.regard.enCours());
            EXPECT_EQ(w.fenetre.interception(), nullptr);
        }
    }
}

// The time a dialog of the watched game stood open shows a still board:
// it passes at once. Melange watched as one game opens the help for 500 ms
// and the new game's question for 200 ms.
TEST(Regard, ADialogsTimePassesAtOnce) {
    if (!ApplicationWidgets()) GTEST_SKIP() << "needs a widget application";
    replay::Fichier f = Lire(Rejeu("melange.replay"));
    f.debutPartie = f.tick;
    for (int vitesse : {1, 4}) {
        SCOPED_TRACE(vitesse);
        Watch w;
        EXPECT_EQ(w.Regarder(f, vitesse).erreur, "");
        EXPECT_NEAR(static_cast<double>(w.temps.t - w.depart),
                    static_cast<double>(w.finVirtuelle - f.tick - 700) / vitesse, 3.0);
    }
}

TEST(Regard, KeysSetTheSpeedAndPauseWithoutChangingTheGame) {
    if (!ApplicationWidgets()) GTEST_SKIP() << "needs a widget application";
    const replay::Fichier f = Lire(Rejeu("perdue.replay"));
    Watch w;
    std::string banniere8, bannierePause;
    // One second at 1x, one at 8x, three paused, the rest at 8x; a key the
    // watch does not take and a click beside the close button change nothing.
    w.temps.actions.emplace(2000, [&] { w.regard.Touche('4'); });
    w.temps.actions.emplace(2500, [&] {
        w.regard.Touche('A');
        w.regard.Clic(10, 10);
        banniere8 = w.regard.TexteBanniere();
    });
    w.temps.actions.emplace(3000, [&] {
        w.regard.Touche(platform::vk::Space);
        bannierePause = w.regard.TexteBanniere();
    });
    w.temps.actions.emplace(6000, [&] { w.regard.Touche(platform::vk::Space); });
    const window::Regard::Issue issue = w.Regarder(f, 1);
    EXPECT_EQ(issue.erreur, "");
    EXPECT_EQ(w.ligne, LigneHeadless(Rejeu("perdue.replay")));
    const Ms reste = w.finVirtuelle - f.tick - 1000 - 8000;
    EXPECT_NEAR(static_cast<double>(w.temps.t - w.depart),
                static_cast<double>(1000 + 1000 + 3000 + reste / 8), 2.0);
    // "Replay ×8 · 00:01", then the game's word for a pause (English here).
    EXPECT_EQ(banniere8.rfind("Replay \xD7"
                              "8 \xB7 ",
                              0),
              0u)
        << banniere8;
    EXPECT_EQ(bannierePause,
              "Replay \xD7"
              "8 \xB7 Paused")
        << bannierePause;
}

TEST(Regard, EscOrTheCloseButtonEndTheWatch) {
    if (!ApplicationWidgets()) GTEST_SKIP() << "needs a widget application";
    const replay::Fichier f = Lire(Rejeu("perdue.replay"));
    const shell::Plage fermer = shell::PlacesBoutons[2];
    const std::vector<std::function<void(window::Regard&)>> fins = {
        [](window::Regard& r) { r.Touche(platform::vk::Escape); },
        [&](window::Regard& r) { r.Clic(fermer.x1 + 2, fermer.y1 + 2); },
        [](window::Regard& r) { r.Arreter(); },
    };
    for (std::size_t i = 0; i < fins.size(); ++i) {
        SCOPED_TRACE(i);
        Watch w;
        w.temps.actions.emplace(3000, [&] { fins[i](w.regard); });
        const window::Regard::Issue issue = w.Regarder(f, 2);
        EXPECT_TRUE(issue.arrete);
        EXPECT_EQ(issue.erreur, "");
        EXPECT_EQ(w.ligne, "");      // the end was never reached
        EXPECT_EQ(w.temps.t, 3000);  // stopped at once, no more sleeping
    }
}

// The banner's word in every language, each one encoded whole (an accent
// outside Windows-1252 would come out as '?'); out of range, English.
TEST(Regard, TheBannerSpeaksEveryLanguage) {
    const std::vector<std::string> attendus = {"Revoir",    "Replay",        "Wiedergabe",
                                               "Herhaling", "Repetici\xF3n", "Repeti\xE7\xE3o",
                                               "Replica"};
    for (int langue = 1; langue <= 7; ++langue)
        EXPECT_EQ(lang::TexteRejeu(langue), attendus[static_cast<std::size_t>(langue - 1)]);
    EXPECT_EQ(lang::TexteRejeu(0), "Replay");
    EXPECT_EQ(lang::TexteRejeu(8), "Replay");
}

// A file whose end the game does not meet: said, and the window given back.
TEST(Regard, AReplayGoneAstraySaysSo) {
    if (!ApplicationWidgets()) GTEST_SKIP() << "needs a widget application";
    replay::Fichier f = Lire(Rejeu("perdue.replay"));
    f.evenements -= 10;  // the recorded end comes before the game gets there
    Watch w;
    const window::Regard::Issue issue = w.Regarder(f, 8);
    EXPECT_NE(issue.erreur.find("went astray"), std::string::npos) << issue.erreur;
    EXPECT_FALSE(issue.arrete);
    EXPECT_EQ(w.ligne, "");
    EXPECT_EQ(w.fenetre.interception(), nullptr);
    EXPECT_EQ(w.fenetre.ecran(), nullptr);
}

// A game in play in its window, its first level started, and a watch from it.
struct EnJeu {
    EnJeu()
        : partie(scheduler, hasard, bureau),
          jeu(partie.jeu()),
          vue(partie.Afficher(view::AtlasDecoupe())),
          fenetre(jeu),
          regard(fenetre, &jeu, &vue, &temps) {
        fenetre.setEcran(&vue);
        shell::DemarrerSansFenetre(jeu, bureau, "");
        jeu.ToucheFenetre('A', {});
        loop.run(loop.now() + 5000);
    }
    platform::Scheduler scheduler;
    platform::VirtualLoop loop{scheduler};
    platform::Random hasard{11};
    platform::HeadlessDesktop bureau;
    view::Assemblage partie;
    shell::Jeu& jeu;
    view::VueQt& vue;
    window::Fenetre fenetre;
    TempsFactice temps;
    window::Regard regard;
};

TEST(Regard, TheRunningGameIsKeptAsideUntouchedAndThePadSetsThePace) {
    if (!ApplicationWidgets()) GTEST_SKIP() << "needs a widget application";
    EnJeu g;
    shell::Jeu& jeu = g.jeu;
    window::Regard& regard = g.regard;
    TempsFactice& temps = g.temps;
    platform::HeadlessDesktop& bureau = g.bureau;
    view::VueQt& vue = g.vue;
    window::Fenetre& fenetre = g.fenetre;
    ASSERT_FALSE(jeu.etat().Pause);

    const int pad = bureau.pads().connect("Pad");
    std::string pendant;
    temps.actions.emplace(2000, [&] {
        pendant = debug::TexteTrace(jeu.etat(), jeu.minuteries());
        EXPECT_NE(fenetre.interception(), nullptr);
        EXPECT_NE(fenetre.ecran(), &vue);  // the replay shows, not the game
        // Keys and clicks at the window go to the watch, not to the game:
        // Enter would take it out of its pause, F2 start a new game.
        for (int touche : {Qt::Key_Return, Qt::Key_F2, Qt::Key_Left}) {
            QKeyEvent k(QEvent::KeyPress, touche, Qt::NoModifier);
            QCoreApplication::sendEvent(&fenetre, &k);
        }
        QMouseEvent clic(QEvent::MouseButtonPress, QPointF(200, 200), QPointF(200, 200),
                         Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&fenetre, &clic);
        // The pad's shoulders set the pace (4x, then 8x, then 2x); its other
        // buttons and its stick reach neither game (Start would resume, A act
        // on a menu line).
        using B = platform::PadButton;
        for (B b : {B::Start, B::A, B::DpDown, B::RightShoulder}) bureau.pads().press(pad, b);
        EXPECT_EQ(regard.vitesse(), 8);
        bureau.pads().axis(pad, platform::PadAxis::LeftX, -32768);
        for (B b : {B::LeftShoulder, B::LeftShoulder}) bureau.pads().press(pad, b);
        EXPECT_EQ(regard.vitesse(), 2);
    });
    temps.actions.emplace(4000, [&] { regard.Arreter(); });
    // Perdue: long enough to be stopped (melange shows only its second game).
    const window::Regard::Issue issue = regard.Regarder(Lire(Rejeu("perdue.replay")), 4);
    EXPECT_TRUE(issue.arrete);
    // Paused with the menu for the watch, and just so afterwards.
    EXPECT_TRUE(jeu.etat().Pause);
    EXPECT_TRUE(jeu.etat().MenuAffiche);
    EXPECT_EQ(debug::TexteTrace(jeu.etat(), jeu.minuteries()), pendant);
    EXPECT_EQ(fenetre.interception(), nullptr);
    EXPECT_EQ(fenetre.ecran(), &vue);
}

// Watched from the game to its end, the last board stays until Esc; keys
// that pace a replay do nothing then.
TEST(Regard, FromTheGameTheEndStaysOnScreenUntilEsc) {
    if (!ApplicationWidgets()) GTEST_SKIP() << "needs a widget application";
    EnJeu g;
    const replay::Fichier f = Lire(Rejeu("perdue.replay"));
    const Ms apres = g.temps.t + f.fin - f.tick;  // past the end at 8x
    bool tenue = false;
    g.temps.actions.emplace(apres, [&] {
        tenue = g.regard.enFin() && g.fenetre.ecran() != &g.vue;
        for (int vk : {int('1'), int(platform::vk::Space)}) g.regard.Touche(vk);
        EXPECT_EQ(g.regard.vitesse(), 8);
        EXPECT_FALSE(g.regard.enPause());
        g.regard.Touche(platform::vk::Escape);
    });
    const window::Regard::Issue issue = g.regard.Regarder(f, 8);
    EXPECT_TRUE(tenue);
    EXPECT_EQ(issue.erreur, "");
    EXPECT_FALSE(issue.arrete);  // it met its end
    EXPECT_FALSE(g.regard.enFin());
    EXPECT_EQ(g.fenetre.ecran(), &g.vue);
}

// What the game's Regarder asks: a refusal at once, else the watch from the
// event loop, one at a time.
TEST(Regard, AskedByTheGameItRefusesBadFilesAndWatchesFromTheEventLoop) {
    if (!ApplicationWidgets()) GTEST_SKIP() << "needs a widget application";
    TempsFactice temps;
    window::Fenetre fenetre;
    window::Regard regard(fenetre, nullptr, nullptr, &temps);
    EXPECT_NE(regard.Regarder((Rejeu("..") / "absent.replay").string()), "");
    EXPECT_EQ(regard.Regarder(Rejeu("perdue.replay").string()), "");
    EXPECT_FALSE(regard.enCours());  // not before the event loop
    EXPECT_NE(regard.Regarder(Rejeu("melange.replay").string()), "");
    bool vu = false;
    temps.actions.emplace(1500, [&] {
        vu = regard.enCours();
        regard.Arreter();
    });
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(vu);
    EXPECT_FALSE(regard.enCours());
    EXPECT_EQ(regard.Regarder(Rejeu("melange.replay").string()), "");  // free again
    QCoreApplication::processEvents();
    EXPECT_FALSE(regard.enCours());

    // Gone astray on the way: the player is told through the window's own
    // messages, never through the game's desktop.
    std::ifstream lu(Rejeu("perdue.replay"));
    std::string texte((std::istreambuf_iterator<char>(lu)), std::istreambuf_iterator<char>());
    const std::size_t fin = texte.find("\nend ");
    ASSERT_NE(fin, std::string::npos);
    const std::size_t evenements = texte.find(' ', fin + 5) + 1;
    texte.replace(evenements, texte.find(' ', evenements) - evenements, "100");
    const fs::path egare = fs::temp_directory_path() / "bl-regard-egare.replay";
    std::ofstream(egare) << texte;
    std::vector<std::string> messages;
    regard.onMessage = [&](const std::string& m) { messages.push_back(m); };
    EXPECT_EQ(regard.Regarder(egare.string()), "");
    QCoreApplication::processEvents();
    fs::remove(egare);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("went astray"), std::string::npos) << messages[0];
}

}  // namespace
