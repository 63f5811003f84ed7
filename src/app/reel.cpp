// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/reel.h"

#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QSessionManager>
#include <QTimer>
#include <cstdio>
#include <ctime>
#include <future>

#include "app/parties.h"
#include "engine/sons.h"
#include "platform/core/memoire.h"
#include "platform/core/random.h"
#include "platform/qt/ini_settings_store.h"
#include "platform/qt/qt_desktop.h"
#include "platform/qt/real_clock.h"
#include "platform/qt/ressources.h"
#include "platform/qt/sdl_gamepads.h"
#include "platform/qt/session.h"
#include "platform/sound/sound_output.h"
#include "platform/x11/splash_x11.h"
#include "shell/jeu.h"
#include "view/assemblage.h"
#include "view/atlas.h"
#include "view/icone_application.h"
#include "view/polices.h"
#include "view/region.h"
#include "view/vue_qt.h"
#include "window/fenetre.h"
#include "window/instance.h"
#include "window/regard.h"
#include "window/splash.h"

namespace app {
namespace {

// With BOUNCELOT3_MESURES set, start-up milestones go to standard error as
// wall-clock nanoseconds, for the start-up benchmark to compare with exec time.
void Mesure(const char* etape) {
    static const bool actif = qEnvironmentVariableIsSet("BOUNCELOT3_MESURES");
    if (!actif) return;
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    std::fprintf(stderr, "%s %lld\n", etape,
                 static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec);
}

// The executable's file name, which names the single-copy lock.
QString NomExecutable(const char* argv0) {
    const QString exe = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    if (!exe.isEmpty()) return QFileInfo(exe).fileName();
    return QFileInfo(QString::fromLocal8Bit(argv0 ? argv0 : "bouncelot3")).fileName();
}

// Whether the toolkit will run on an X server, so the splash can go up through it first.
bool SplashParX11() {
    const QByteArray plateforme = qgetenv("QT_QPA_PLATFORM");
    if (!plateforme.isEmpty()) return plateforme.startsWith("xcb");
    return qgetenv("XDG_SESSION_TYPE") != "wayland";
}

// The window's activation as the toolkit tells it, to the game and its recording.
class SuiviActivation : public QObject {
public:
    SuiviActivation(QWidget& fenetre, std::function<void(bool)> changer)
        : fenetre_(fenetre), changer_(std::move(changer)) {
        fenetre_.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objet, QEvent* e) override {
        if (objet == &fenetre_ && e->type() == QEvent::ActivationChange)
            changer_(fenetre_.isActiveWindow());
        return false;
    }

private:
    QWidget& fenetre_;
    std::function<void(bool)> changer_;
};

}  // namespace

int ExecuterReel(const OptionsHeadless& o, int& argc, char** argv) {
    Mesure("main");
    platform::ReglerAllocateur();
    // One copy at a time: a second one asks the running one to show itself,
    // handing it the desktop's token of this launch, and ends at once,
    // silently, before showing anything.
    window::InstanceUnique instance(NomExecutable(argc > 0 ? argv[0] : nullptr));
    if (!instance.Acquerir()) {
        window::JetonActivation jeton = window::JetonActivation::DuLancement();
        jeton.reglages = o.reglages;
        jeton.parties = o.parties;
        instance.AppelerPremiere(jeton);
        return 0;
    }

    // The splash goes up first: starting the toolkit takes longer than a player should wait.
    window::Splash splash(view::ChargerImage(view::ressource::Splash), SplashParX11());
    if (splash.ParX11()) Mesure("splash");
    // A splash up through the X server shows the toolkit will open it too; else
    // the server is asked once, so that an unreachable one is said in one line
    // where the toolkit would abort.
    if (!splash.ParX11() && platform::ToolkitOnX11Only()) {
        const QByteArray affichage = qgetenv("DISPLAY");
        if (!platform::ServeurX11Joignable(affichage.constData())) {
            std::fprintf(stderr, "bouncelot3: cannot open the display '%s'\n",
                         affichage.constData());
            return 1;
        }
    }

    // The system's font configuration is read on the second core meanwhile.
    auto configurationPolices = std::async(std::launch::async, [] { FcInit(); });

    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    // The window changes a few small cells at a time, ten times a second at rest:
    // through X shared memory each paint waits for a round trip to the server
    // (and a second thread); sent over the connection it does not, and costs
    // less. Only for this process: programs it opens (the mail client) keep theirs.
    const bool sansMemoirePartagee = !qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM");
    if (sansMemoirePartagee) qputenv("QT_XCB_NO_MITSHM", "1");
    QApplication application(argc, argv);
    if (sansMemoirePartagee) qunsetenv("QT_XCB_NO_MITSHM");
    platform::ForgetToolkitPlatformChoice();
    // The game keeps its own saved game: a session manager need not start it
    // again at the next login (with a -session option it does not take).
    QObject::connect(&application, &QGuiApplication::saveStateRequest,
                     [](QSessionManager& m) { m.setRestartHint(QSessionManager::RestartNever); });
    Mesure("qapplication");
    // The fonts are found (the system's list is read whole: the menus' dialogs
    // use it too) on the second core while the pictures are made here (the font
    // database is shared between threads; the pictures need no toolkit).
    auto polices = std::async(std::launch::async, [&configurationPolices] {
        configurationPolices.get();
        view::EnregistrerPolices();
    });

    platform::Scheduler scheduler;
    platform::RealClock horloge(scheduler);
    splash.Demarrer(scheduler);
    if (!splash.ParX11()) Mesure("splash");

    platform::Random hasard(o.seedGiven ? o.seed : platform::clockSeed());
    platform::IniSettingsStore bdr(o.configDir);
    platform::SoundOutput son;
    platform::QtDesktop bureau(bdr, son);
    platform::SdlGamepads manettes;
    bureau.setGamepads(&manettes);
    view::Assemblage partie(scheduler, hasard, bureau);
    shell::Jeu& jeu = partie.jeu();
    partie.enregistreur().setDossier(DossierParties(o.configDir));
    partie.enregistreur().setHorloge(DateLocale);
    window::Fenetre fenetre(jeu);
    bureau.setWindow(&fenetre);
    bureau.setWindowScale(fenetre.facteur(), fenetre.facteurEcran());
    bureau.onWindowSize = [&](int facteur) {
        fenetre.setTailleFixe(facteur);
        bureau.setWindowScale(fenetre.facteur(), fenetre.facteurEcran());
    };
    bureau.onWindowSizeFits = [&](int facteur) { return fenetre.tailleTient(facteur); };
    Mesure("objets");

    // The window: its sounds, its outline and its pictures, the splash blinking meanwhile.
    for (const auto& [code, fichier] : engine::Sons) {
        if (const platform::Ressource r = platform::Embarque(view::ressource::Son(fichier)))
            bureau.setSound(static_cast<int>(code), r);
    }
    splash.UpdateSplash();
    view::Atlas atlas;
    view::ChargerImages(atlas);
    splash.UpdateSplash();
    const view::ContourFenetre contour =
        view::ConstruireRegionFenetre(atlas.ImgSkin, [&] { splash.UpdateSplash(); });
    fenetre.setContour(contour.region);
    view::DecouperAtlas(atlas, [&] { splash.UpdateSplash(); });
    Mesure("atlas");
    polices.get();
    Mesure("polices");
    view::VueQt& vue = partie.Afficher(std::move(atlas));
    Mesure("vue");
    fenetre.setEcran(&vue);
    vue.setRafraichir([&fenetre](const QRect& r) { fenetre.Rafraichir(r); });
    // Recorded games are watched in this window, the game kept aside meanwhile.
    window::Regard regard(fenetre, &jeu, &vue);
    regard.onMessage = [&bureau](const std::string& m) { (void)bureau.messageBox(m); };
    jeu.dialogues().setRegarder(
        [&regard](const std::string& fichier) { return regard.Regarder(fichier); });
    bureau.setDialogPicture(view::Transparente(partie.atlas().ImgDialogue));
    bureau.setOptionIcons(
        {partie.atlas().TabIconesOptions.begin(), partie.atlas().TabIconesOptions.end()});
    bureau.setTrayIcons(QIcon(QPixmap::fromImage(partie.atlas().IconPanic1)),
                        QIcon(QPixmap::fromImage(partie.atlas().IconPanic2)));

    // Closing: asked by the game, the window, the tray or a signal, it happens
    // once no handler waits any more, so the saved game is a finished one.
    bool fermer = false;
    auto tenterFermer = [&] {
        if (!fermer || horloge.depth() > 0 || QApplication::activeModalWidget()) return;
        QApplication::quit();
    };
    auto demanderFermeture = [&] {
        fermer = true;
        tenterFermer();
    };
    jeu.commandes().setDemandeFermeture(demanderFermeture);
    fenetre.onCloseRequest = demanderFermeture;
    horloge.setOnOutermostReturn(tenterFermer);
    bureau.onModalClosed = [&] { QTimer::singleShot(0, &fenetre, tenterFermer); };
    // What reaches the game from outside its window goes through its recorded entry points.
    using replay::Controle;
    bureau.onTrayLeft = [&] { jeu.Cliquer(Controle::TrayGauche); };
    bureau.onTrayRestore = [&] { jeu.Cliquer(Controle::PopPanicRestaurer); };
    bureau.onTrayQuit = [&] { jeu.Cliquer(Controle::PopQuitter); };
    // From the tray the game comes back first: the window is shown over it.
    bureau.onTraySettings = [&] {
        jeu.Cliquer(Controle::TrayGauche);
        jeu.Cliquer(Controle::Reglages);
    };
    bureau.onTrayGames = [&] {
        jeu.Cliquer(Controle::TrayGauche);
        jeu.Cliquer(Controle::Parties);
    };
    // The game sees the window's activation exactly when its recording notes it.
    bureau.setWindowActive(true);
    SuiviActivation activation(fenetre, [&](bool active) {
        if (active == bureau.windowActive()) return;
        bureau.setWindowActive(active);
        jeu.NoterActivation(active);
    });
    // A signal ends the program whatever stands open: a watch, and every
    // dialog from the top one down (a message box over the games window).
    window::SignauxFermeture signaux([&] {
        regard.Arreter();
        for (int n = 0; n < 16; ++n) {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->close()) break;
        }
        demanderFermeture();
    });

    bureau.onShown = [&jeu] { jeu.affichage().FormPaint(); };
    Mesure("avant-formcreate");
    jeu.Demarrer(o.argument, [&] {
        Mesure("fenetre");
        splash.CloseSplash();
        // What start-up left free goes back to the system, and the embedded
        // files it read are let go of.
        platform::RendreMemoireLibre();
        platform::RelacherRessources();
        window::Placer(fenetre, bdr);
        fenetre.show();
    });
    fenetre.activateWindow();
    // The window's icon is for the desktop's task list: set once the window is
    // up, it costs nothing while the splash shows.
    QApplication::setWindowIcon(view::IconeApplication());
    // A later copy's call brings the game back from the notification area as
    // a click on its icon does (still paused), or from the task bar.
    instance.EcouterAppels([&](const window::JetonActivation& jeton) {
        bureau.setActivationToken(jeton.wayland, jeton.x11);
        if (!bureau.windowVisible())
            jeu.Cliquer(Controle::TrayGauche);
        else
            bureau.restoreWindow();
        if (jeton.reglages)
            QTimer::singleShot(0, &fenetre, [&jeu] { jeu.Cliquer(Controle::Reglages); });
        if (jeton.parties)
            QTimer::singleShot(0, &fenetre, [&jeu] { jeu.Cliquer(Controle::Parties); });
    });
    if (o.reglages) QTimer::singleShot(0, &fenetre, [&jeu] { jeu.Cliquer(Controle::Reglages); });
    if (o.parties) QTimer::singleShot(0, &fenetre, [&jeu] { jeu.Cliquer(Controle::Parties); });
    if (!fermer) QApplication::exec();
    // The window goes first, as when it is destroyed: no key reaches the game
    // while the shut-down waits for a settle to end. Its place is kept.
    window::RetenirPlace(fenetre, bdr);
    fenetre.hide();
    jeu.FormDestroy();
    return 0;
}

}  // namespace app
