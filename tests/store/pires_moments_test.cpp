// SPDX-License-Identifier: GPL-3.0-or-later
// The saved game at the worst moments: the program killed while it saves at
// close, the disk full during the save, a settings folder that cannot be
// written at all.

#include <gtest/gtest.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <thread>

#include "platform/core/headless_desktop.h"
#include "platform/core/random.h"
#include "platform/core/scheduler.h"
#include "platform/core/touches.h"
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
    explicit Programme(platform::SettingsStore& bdr, unsigned graine = 5)
        : banc::Programme(bdr, graine) {}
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

// The new file of a save: made beside the old one under a name of six random
// letters or digits after "Bouncelot3.ini." when the write begins, renamed over
// the old one at its end. (The lock and what clears a stale one are not it.)
bool FichierDeLEcriture(const std::string& nom) {
    const std::string base = "Bouncelot3.ini.";
    return nom.size() == base.size() + 6 && nom.rfind(base, 0) == 0 &&
           std::all_of(nom.begin() + static_cast<std::ptrdiff_t>(base.size()), nom.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// What a write killed before its end left in the folder.
bool ResteDUneEcriture(const QString& dossier) {
    for (const QString& f : QDir(dossier).entryList(QDir::Files | QDir::Hidden))
        if (FichierDeLEcriture(f.toStdString())) return true;
    return false;
}

// Watches a folder for files that appear in it (made or renamed there): tells
// when a save began and ended as it happens, by the files themselves.
class Guet {
public:
    explicit Guet(const QString& dossier) : fd_(inotify_init1(IN_CLOEXEC | IN_NONBLOCK)) {
        if (fd_ >= 0 && inotify_add_watch(fd_, QFile::encodeName(dossier).constData(),
                                          IN_CREATE | IN_MOVED_TO) < 0) {
            close(fd_);
            fd_ = -1;
        }
    }
    ~Guet() {
        if (fd_ >= 0) close(fd_);
    }
    bool pret() const { return fd_ >= 0; }

    // Sleeps until a file that `voulu` accepts appears; false when none did within `limite`.
    bool Attendre(const std::function<bool(const std::string&)>& voulu,
                  std::chrono::milliseconds limite) {
        const auto fin = std::chrono::steady_clock::now() + limite;
        alignas(inotify_event) char tampon[4096];
        for (;;) {
            const ssize_t n = read(fd_, tampon, sizeof tampon);
            for (ssize_t i = 0; i < n;) {
                const auto* ev = reinterpret_cast<const inotify_event*>(tampon + i);
                if (ev->len > 0 && voulu(ev->name)) return true;
                i += static_cast<ssize_t>(sizeof(inotify_event) + ev->len);
            }
            if (n > 0) continue;
            const auto reste = std::chrono::ceil<std::chrono::milliseconds>(
                fin - std::chrono::steady_clock::now());
            if (reste.count() <= 0) return false;
            pollfd p{fd_, POLLIN, 0};
            poll(&p, 1, static_cast<int>(reste.count()));
        }
    }

private:
    int fd_;
};

// One program that plays, pauses, tells what is stored and what it will
// store, and closes; it then waits to be killed.
pid_t LancerUneFermeture(const QString& dossier, unsigned graine, int tube[2]) {
    std::fflush(stdout);
    const pid_t enfant = fork();
    if (enfant != 0) return enfant;
    close(tube[0]);
    platform::IniSettingsStore bdr(dossier.toStdString());
    Programme p(bdr, graine);
    // F2 answered OK: a lost game gives way to a new one.
    if (p.e().Perdu) p.jeu->FormKeyDown(platform::vk::F2, {});
    p.Jouer(1500, graine);
    p.jeu->FormKeyDown(platform::vk::Enter, {});  // paused with the menu: nothing moves any more
    p.loop.advance(1000);
    // Nothing left for the close to change before it saves: a settle and an
    // option's waits have ended, a record panel (a game lost on a record) is
    // closed with its name.
    const engine::Minuteries& t = p.jeu->minuteries();
    p.loop.run(p.loop.now() + 60000, [&t] {
        return !t.TmrEffacement.enabled() && !t.TmrDescente.enabled() && !t.TmrAttente.enabled();
    });
    if (p.jeu->panneauRecord().Visible()) p.jeu->panneauRecord().LienRecordOKClick();
    const std::string ancien = bdr.read(store::CleBdr, "Sauvegarde").value_or("");
    const std::string nouveau = store::Crypter(store::ChaineSauvegarde(p.e()));
    const std::string message = ancien + nouveau;
    if (message.size() == 6900) (void)!write(tube[1], message.data(), message.size());
    p.jeu->FormDestroy();
    for (;;) pause();  // one save per trial
}

// Killed while it saves at close: each trial a program closes and is killed
// a random time after its save began, as the folder shows it, spread over the
// save's length: mostly inside the write, some after its end. The file then
// holds the old game or the new one, whole; the old one exactly when the kill
// came before the write's end, which left its new file behind.
TEST(PiresMoments, KilledWhileSavingAtCloseLeavesTheOldOrTheNewGameWhole) {
    QTemporaryDir tmp;
    const QString dossier = tmp.path() + "/cfg";
    {
        platform::IniSettingsStore bdr(dossier.toStdString());
        Programme p(bdr);
        p.jeu->FormDestroy();
    }
    const auto debut = [](const std::string& nom) { return FichierDeLEcriture(nom); };
    const auto fin = [](const std::string& nom) { return nom == "Bouncelot3.ini"; };
    const std::chrono::seconds limite(30);  // a save takes milliseconds
    std::mt19937 r(2026);
    int dedans = 0, apres = 0, pareils = 0;
    int dedansRecents = 0, apresRecents = 0;
    double etendueUs = 0;
    const int mesures = 5, essais = 200;
    for (int essai = -mesures; essai < essais; ++essai) {
        Guet guet(dossier);
        ASSERT_TRUE(guet.pret()) << "inotify: " << std::strerror(errno);
        int tube[2];
        ASSERT_EQ(pipe(tube), 0);
        const pid_t enfant =
            LancerUneFermeture(dossier, static_cast<unsigned>(essai + mesures), tube);
        ASSERT_GE(enfant, 0);
        close(tube[1]);
        std::string message;
        const bool recu = LireTout(tube[0], message, 6900);
        close(tube[0]);
        const bool commencee = recu && guet.Attendre(debut, limite);
        const auto t0 = std::chrono::steady_clock::now();
        if (essai < 0) {
            // The first closes are not killed: how long a save takes here,
            // from its new file to the rename, as this process sees them.
            const bool finie = commencee && guet.Attendre(fin, limite);
            const std::chrono::duration<double, std::micro> duree =
                std::chrono::steady_clock::now() - t0;
            etendueUs += 1.5 * duree.count() / mesures;
            kill(enfant, SIGKILL);
            waitpid(enfant, nullptr, 0);
            ASSERT_TRUE(finie) << "no save seen at close";
            ASSERT_EQ(Stocke(dossier), message.substr(3450))
                << "the close saved another game than the one it told";
            continue;
        }
        // Every 20 trials the spread follows where the kills fell, as the
        // machine's load changes the save's length: narrower while fewer than
        // half came inside the write, wider while almost none came after it.
        if (essai > 0 && essai % 20 == 0) {
            if (dedansRecents < 10)
                etendueUs *= 0.6;
            else if (apresRecents < 2)
                etendueUs *= 1.5;
            dedansRecents = apresRecents = 0;
        }
        if (commencee)
            std::this_thread::sleep_for(
                std::chrono::microseconds(r() % static_cast<unsigned>(etendueUs + 1)));
        kill(enfant, SIGKILL);
        waitpid(enfant, nullptr, 0);
        ASSERT_TRUE(recu);
        ASSERT_TRUE(commencee) << "trial " << essai << ": no save seen at close";
        const std::string ancien = message.substr(0, 3450), nouveau = message.substr(3450);
        const std::string stocke = Stocke(dossier);
        ASSERT_TRUE(stocke == ancien || stocke == nouveau)
            << "trial " << essai << ": " << stocke.size() << " characters, "
            << (Entiere(stocke) ? "a whole game" : "no game");
        EXPECT_TRUE(Entiere(stocke));
        const bool coupee = ResteDUneEcriture(dossier);
        if (ancien != nouveau) {
            EXPECT_EQ(stocke == ancien, coupee) << "trial " << essai;
        } else {
            ++pareils;
        }
        (coupee ? dedans : apres)++;
        (coupee ? dedansRecents : apresRecents)++;
    }
    std::printf(
        "%d kills inside the write, %d after it (kills spread over %.0f us); %d saves of an "
        "unchanged game\n",
        dedans, apres, etendueUs, pareils);
    // Otherwise the trials tested nothing: the kills must have cut saves, and
    // have reached their end.
    EXPECT_GE(dedans, essais / 10) << "too few kills fell inside the write";
    EXPECT_GT(apres, 0) << "no kill came after the write's end";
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
    QStringList fichiers =
        QDir(dossier).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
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

// The case of a full memory filesystem mounted on `point`.
void SauverSurPetitSystemePlein(const std::string& point) {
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

bool MonterPetitSysteme(const std::string& point) {
    return mount("tmpfs", point.c_str(), "tmpfs", 0, "size=64k") == 0;
}

bool EcrireFichier(const char* chemin, const std::string& texte) {
    std::ofstream f(chemin);
    return static_cast<bool>(f << texte << std::flush);
}

// Makes this process root of a user namespace of its own, with mounts of its
// own: there it may mount a filesystem that no one else sees. Must be called
// while the process has one thread. Empty on success, else what refused.
std::string DevenirRootDansSonEspace() {
    const uid_t uid = geteuid();
    const gid_t gid = getegid();
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
        return std::string("unshare: ") + std::strerror(errno);
    if (!EcrireFichier("/proc/self/setgroups", "deny") ||
        !EcrireFichier("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
        !EcrireFichier("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
        return "the user namespace's identity map cannot be written";
    return {};
}

// The same on a real filesystem that is full: a 64 kB memory filesystem
// filled to the last block. Mounted here when this process may (root); else
// in a child that makes itself root of a user namespace of its own, runs the
// case there and tells its outcome by its exit status (its failures are
// printed as they happen).
TEST(PiresMoments, ATinyFilesystemFullDuringTheSaveLeavesTheOldGameWhole) {
    QTemporaryDir tmp;
    const std::string point = tmp.path().toStdString();
    if (MonterPetitSysteme(point)) {
        struct Demonter {
            std::string p;
            ~Demonter() { umount2(p.c_str(), MNT_DETACH); }
        } demonter{point};
        SauverSurPetitSystemePlein(point);
        return;
    }
    const std::string refusIci = std::strerror(errno);
    constexpr int kPasDeMontage = 77;
    int tube[2];
    ASSERT_EQ(pipe(tube), 0);
    std::fflush(stdout);
    const pid_t enfant = fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
        close(tube[0]);
        std::string refus = DevenirRootDansSonEspace();
        if (refus.empty() && !MonterPetitSysteme(point))
            refus = std::string("mount: ") + std::strerror(errno);
        if (!refus.empty()) {
            (void)!write(tube[1], refus.data(), refus.size());
            _exit(kPasDeMontage);
        }
        SauverSurPetitSystemePlein(point);
        std::fflush(stdout);
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    close(tube[1]);
    std::string refus;
    char tampon[256];
    for (ssize_t n; (n = read(tube[0], tampon, sizeof tampon)) > 0;)
        refus.append(tampon, static_cast<std::size_t>(n));
    close(tube[0]);
    int etat = 0;
    waitpid(enfant, &etat, 0);
    if (WIFEXITED(etat) && WEXITSTATUS(etat) == kPasDeMontage)
        GTEST_SKIP() << "no right to mount a filesystem: not here (mount: " << refusIci
                     << ") nor in a user namespace (" << refus << ")";
    ASSERT_TRUE(WIFEXITED(etat)) << "the case died in its user namespace";
    EXPECT_EQ(WEXITSTATUS(etat), 0)
        << "the case failed in its user namespace (its failures are above)";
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
    const std::string attendu =
        "message " +
        store::TextePasDeSauvegarde(p.e().Langue, (fichier + "/Bouncelot3").toStdString());
    EXPECT_EQ(std::count(ev.begin(), ev.end(), attendu), 1) << attendu;
    EXPECT_FALSE(p.fermeture);
    EXPECT_EQ(p.e().Niveau, 3);
    // It plays: pairs fall and land, the clock runs, a new game starts; not a word more.
    p.Jouer(20000, 4);
    EXPECT_GT(p.e().Chrono, 10);
    p.jeu->FormKeyDown(platform::vk::F2, {});  // answered OK: a new game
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
              "Le dossier des r\xE9glages ne peut pas \xEAtre \xE9"
              "crit : cette partie ne sera pas sauvegard\xE9"
              "e. (/x)");
}

}  // namespace
