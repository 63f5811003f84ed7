// The saved game at the worst moments: the program killed while it saves at
// close, the disk full during the save, a settings folder that cannot be
// written at all.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <thread>

#include "platform/core/headless_desktop.h"
#include "platform/core/random.h"
#include "platform/core/scheduler.h"
#include "platform/qt/ini_settings_store.h"
#include "shell/jeu.h"
#include "store/bdr.h"
#include "store/crypter.h"
#include "store/sauvegarde.h"
#include "store/stockage.h"
#include "support/programme.h"

namespace {

// One run of the program on a settings store: started at construction.
struct Programme : banc::Programme {
    explicit Programme(platform::SettingsStore& bdr, unsigned graine = 5) : banc::Programme(bdr, graine) {}
    // Resumes and plays for ms of virtual time: drops now and then, moves.
    void Jouer(int ms, unsigned graine) {
        std::mt19937 r(graine);
        jeu->FormKeyDown(jeu->etat().MenuAffiche ? 13 : 32, {});
        for (int t = 0; t < ms; t += 100) {
            static constexpr int kTouches[] = {37, 39, 38, 40};
            if (r() % 3 == 0) jeu->FormKeyDown(kTouches[r() % 4], {});
            loop.advance(100);
        }
    }
    engine::EtatJeu& e() { return jeu->etat(); }
    int Messages() {
        int n = 0;
        for (const std::string& ev : bureau.takeEvents()) n += ev.rfind("message ", 0) == 0;
        return n;
    }
};

// The stored value as the file holds it, read by a fresh store.
std::string Stocke(const QString& dossier) {
    platform::IniSettingsStore bdr(dossier.toStdString());
    return bdr.read(store::CleBdr, "Sauvegarde").value_or("(none)");
}

// A stored value the game reads back as a whole game.
bool Entiere(const std::string& valeur) {
    engine::EtatJeu e;
    return valeur.size() == 3450 && store::LireChaineSauvegarde(store::Decrypter(valeur), e);
}

bool LireTout(int fd, std::string& s, std::size_t n) {
    s.resize(n);
    for (std::size_t fait = 0; fait < n;) {
        const ssize_t lu = read(fd, s.data() + fait, n - fait);
        if (lu <= 0) return false;
        fait += static_cast<std::size_t>(lu);
    }
    return true;
}

// Killed at random moments of the close: each trial a program that plays,
// pauses, tells what is stored and what it will store, and closes; it is
// killed a random time after, somewhere in its save (or just before or
// after). The file then holds the old game or the new one, whole.
TEST(PiresMoments, KilledWhileSavingAtCloseLeavesTheOldOrTheNewGameWhole) {
    QTemporaryDir tmp;
    const QString dossier = tmp.path() + "/cfg";
    {
        platform::IniSettingsStore bdr(dossier.toStdString());
        Programme p(bdr);
        p.jeu->FormDestroy();
    }
    // How long a close takes here, to spread the kills over it.
    double dureeUs = 0;
    for (int i = 0; i < 5; ++i) {
        platform::IniSettingsStore bdr(dossier.toStdString());
        Programme p(bdr);
        const auto t0 = std::chrono::steady_clock::now();
        p.jeu->FormDestroy();
        dureeUs += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count() / 5;
    }
    std::mt19937 r(2026);
    int anciens = 0, nouveaux = 0;
    const int essais = 200;
    for (int essai = 0; essai < essais; ++essai) {
        int tube[2];
        ASSERT_EQ(pipe(tube), 0);
        const pid_t enfant = fork();
        ASSERT_GE(enfant, 0);
        if (enfant == 0) {
            close(tube[0]);
            platform::IniSettingsStore bdr(dossier.toStdString());
            {
                Programme p(bdr, static_cast<unsigned>(essai));
                p.Jouer(1500, static_cast<unsigned>(essai));
                p.jeu->FormKeyDown(13, {});  // paused with the menu: nothing moves any more
                p.loop.advance(1000);
                const std::string ancien = bdr.read(store::CleBdr, "Sauvegarde").value_or("");
                const std::string nouveau = store::Crypter(store::ChaineSauvegarde(p.e()));
                const std::string message = ancien + nouveau;
                if (message.size() == 6900) (void)!write(tube[1], message.data(), message.size());
                p.jeu->FormDestroy();
                for (;;) pause();  // one save per trial
            }
        }
        close(tube[1]);
        std::string message;
        const bool recu = LireTout(tube[0], message, 6900);
        // Every 20 trials the spread follows where the kills fell: wider while
        // none came after the new file took the old one's place, narrower
        // while none came before.
        if (essai > 0 && essai % 20 == 0) {
            if (nouveaux == 0) dureeUs *= 2;
            else if (anciens == 0) dureeUs /= 2;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(r() % static_cast<unsigned>(dureeUs * 1.5 + 1)));
        kill(enfant, SIGKILL);
        waitpid(enfant, nullptr, 0);
        close(tube[0]);
        ASSERT_TRUE(recu);
        const std::string ancien = message.substr(0, 3450), nouveau = message.substr(3450);
        const std::string stocke = Stocke(dossier);
        ASSERT_TRUE(stocke == ancien || stocke == nouveau) << "trial " << essai << ": " << stocke.size() << " characters";
        EXPECT_TRUE(Entiere(stocke));
        (stocke == nouveau && nouveau != ancien ? nouveaux : anciens)++;
    }
    // Where the kills fell, for the record (it depends on the machine's load).
    std::printf("%d kills left the old game, %d the new one (kills spread over %.0f us)\n", anciens, nouveaux,
                dureeUs * 1.5);
    // What the killed saves left besides the file is cleared by the next save.
    platform::IniSettingsStore bdr(dossier.toStdString());
    Programme p(bdr);
    EXPECT_FALSE(p.fermeture);
    EXPECT_EQ(p.Messages(), 0);
    p.jeu->FormDestroy();
    EXPECT_EQ(QDir(dossier).entryList(QDir::Files | QDir::Hidden), QStringList{"Bouncelot3.ini"});
}

// The save at close on a disk that cannot take the new file: the write fails
// and the old game stays whole, and is restored at the next start.
void SauverSurDisquePlein(const QString& dossier, const std::function<void()>& remplir) {
    std::string ancien;
    {
        platform::IniSettingsStore bdr(dossier.toStdString());
        Programme p(bdr);
        p.Jouer(3000, 1);
        p.jeu->FormDestroy();
        ancien = Stocke(dossier);
        ASSERT_TRUE(Entiere(ancien));
    }
    const pid_t enfant = fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
        remplir();
        platform::IniSettingsStore bdr(dossier.toStdString());
        Programme p(bdr);
        p.Jouer(5000, 2);
        const bool ecrit = bdr.write(store::CleBdr, "Sauvegarde", std::string(3450, '4'));
        p.jeu->FormDestroy();
        _exit(ecrit ? 3 : 0);
    }
    int etat = 0;
    waitpid(enfant, &etat, 0);
    ASSERT_TRUE(WIFEXITED(etat)) << "the program died";
    EXPECT_EQ(WEXITSTATUS(etat), 0) << "a write succeeded on the full disk";
    EXPECT_EQ(Stocke(dossier), ancien);
    // No half-written file is left beside it (the filler of a full disk aside).
    QStringList fichiers = QDir(dossier).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    fichiers.removeAll("bouche");
    EXPECT_EQ(fichiers, QStringList{"Bouncelot3.ini"});
}

// The file size limit of the process stands in for a full disk: a write past
// 2 kB fails with EFBIG, as one past the free space fails with ENOSPC.
TEST(PiresMoments, AFullDiskDuringTheSaveLeavesTheOldGameWhole) {
    QTemporaryDir tmp;
    SauverSurDisquePlein(tmp.path(), [] {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limite{2048, 2048};
        setrlimit(RLIMIT_FSIZE, &limite);
    });
}

// The same on a real filesystem that is full: a 64 kB memory filesystem
// filled to the last block. Needs the right to mount (root in CI).
TEST(PiresMoments, ATinyFilesystemFullDuringTheSaveLeavesTheOldGameWhole) {
    QTemporaryDir tmp;
    const std::string point = tmp.path().toStdString();
    if (geteuid() != 0 || mount("tmpfs", point.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "mounting a filesystem needs root";
    struct Demonter {
        std::string p;
        ~Demonter() { umount2(p.c_str(), MNT_DETACH); }
    } demonter{point};
    // A second saved game makes the file two blocks long; one block is left
    // free, so the new file's first block is written and its second is not.
    {
        platform::IniSettingsStore bdr(point);
        ASSERT_TRUE(bdr.write(store::CleBdr, "Sauvegarde joueur2", std::string(3450, '9')));
    }
    SauverSurDisquePlein(QString::fromStdString(point), [&point] {
        const std::string bouche = point + "/bouche";
        {
            std::ofstream f(bouche, std::ios::binary);
            const std::string bloc(4096, 'x');
            for (int i = 0; i < 64 && f.write(bloc.data(), 4096); ++i) f.flush();
        }
        std::ifstream lu(bouche, std::ios::binary | std::ios::ate);
        const auto taille = static_cast<off_t>(lu.tellg());
        if (truncate(bouche.c_str(), taille / 4096 * 4096 - 4096) != 0) std::abort();
    });
}

// A settings folder that cannot be written (here a path through a plain
// file, which not even root can create): the game starts and plays, and the
// player is told once, at start, that this game will not be kept.
TEST(PiresMoments, AnUnwritableSettingsFolderIsToldOnceAndTheGamePlays) {
    QTemporaryDir tmp;
    const QString fichier = tmp.path() + "/fichier";
    std::ofstream(fichier.toStdString()) << "x";
    platform::IniSettingsStore bdr((fichier + "/Bouncelot3").toStdString());
    EXPECT_FALSE(bdr.writable());
    Programme p(bdr);
    const auto ev = p.bureau.takeEvents();
    const std::string attendu = "message " + store::TextePasDeSauvegarde(p.e().Langue, (fichier + "/Bouncelot3").toStdString());
    EXPECT_EQ(std::count(ev.begin(), ev.end(), attendu), 1) << attendu;
    EXPECT_FALSE(p.fermeture);
    EXPECT_EQ(p.e().Niveau, 3);
    // It plays: pairs fall and land, the clock runs, a new game starts; not a word more.
    p.Jouer(20000, 4);
    EXPECT_GT(p.e().Chrono, 10);
    p.jeu->FormKeyDown(113, {});  // F2, answered OK: a new game
    p.Jouer(3000, 5);
    p.jeu->FormDestroy();
    EXPECT_EQ(p.Messages(), 0);
    EXPECT_EQ(bdr.read(store::CleBdr, "Sauvegarde"), std::nullopt);

    // A folder that can be written says nothing; French when the system is.
    platform::IniSettingsStore bon((tmp.path() + "/bon").toStdString());
    EXPECT_TRUE(bon.writable());
    Programme q(bon);
    EXPECT_EQ(q.Messages(), 0);
    EXPECT_EQ(store::TextePasDeSauvegarde(1, "/x"),
              "Le dossier des r\xE9glages ne peut pas \xEAtre \xE9" "crit : cette partie ne sera pas sauvegard\xE9" "e. (/x)");
}

}  // namespace
