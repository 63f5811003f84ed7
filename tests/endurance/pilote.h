// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the soak and the input storm share: the whole headless program driven
// by a program instead of a script, in a settings folder of its own, with the
// invariant checker's findings counted, a watchdog against hangs and the
// figures printed at the end.

#include <QGuiApplication>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "app/headless.h"
#include "engine/etat.h"
#include "engine/minuteries.h"
#include "platform/core/headless_desktop.h"
#include "shell/jeu.h"

namespace endurance {

// A number from the environment, or the default.
inline unsigned long long Env(const char* nom, unsigned long long defaut) {
    const char* v = std::getenv(nom);
    if (!v || !*v) return defaut;
    return std::strtoull(v, nullptr, 10);
}

// CPU seconds of this process.
inline double SecondesCpu() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// Ends the process when no command has been asked for during `limite`:
// a loop that never reads its input again is a hang.
class ChienDeGarde {
public:
    ChienDeGarde(std::chrono::seconds limite, std::string contexte)
        : contexte_(std::move(contexte)), fil_([this, limite] { Garder(limite); }) {}
    ~ChienDeGarde() {
        {
            std::lock_guard<std::mutex> l(m_);
            fin_ = true;
        }
        cv_.notify_all();
        fil_.join();
    }
    void Battement(unsigned long long n) { compte_.store(n, std::memory_order_relaxed); }

private:
    void Garder(std::chrono::seconds limite) {
        std::unique_lock<std::mutex> l(m_);
        unsigned long long vu = ~0ULL;
        while (!cv_.wait_for(l, limite, [this] { return fin_; })) {
            const unsigned long long n = compte_.load(std::memory_order_relaxed);
            if (n == vu) {
                std::fprintf(stderr, "HANG: no input asked for %lld s after input %llu (%s)\n",
                             static_cast<long long>(limite.count()), n, contexte_.c_str());
                std::fflush(stderr);
                std::abort();
            }
            vu = n;
        }
    }

    std::string contexte_;
    std::atomic<unsigned long long> compte_{0};
    std::mutex m_;
    std::condition_variable cv_;
    bool fin_ = false;
    std::thread fil_;
};

// The base of both drivers: collects what the driver reports on its error
// stream (a broken invariant, a command it refused) between two lines.
class AuteurCompteur : public app::Auteur {
public:
    unsigned long long violations = 0;
    unsigned long long refus = 0;
    std::map<std::string, unsigned long long> refusParRaison;
    std::ostringstream erreurs;  // the driver's error stream

protected:
    // Reads what the driver reported since the last call; the first findings are printed.
    void Relever(const std::string& contexte) {
        if (erreurs.tellp() == 0) return;
        std::istringstream in(erreurs.str());
        for (std::string l; std::getline(in, l);) {
            if (l.rfind("invariant broken", 0) == 0) {
                if (++violations <= 20)
                    std::fprintf(stderr, "VIOLATION %s: %s\n", contexte.c_str(), l.c_str());
            } else {
                if (++refus <= 20)
                    std::fprintf(stderr, "REFUSED %s: %s\n", contexte.c_str(), l.c_str());
                // "error: why: the line"
                const auto fin = l.find(": ", 7);
                ++refusParRaison[l.substr(0, fin)];
            }
        }
        erreurs.str({});
        erreurs.clear();
    }
};

// The state the game is in when a command is asked for, by what a player
// would see; "(in a wait) " first inside a handler's wait.
inline std::string EtatDuJeu(shell::Jeu& jeu, platform::HeadlessDesktop& bureau, bool hautNiveau) {
    const engine::EtatJeu& e = jeu.etat();
    const engine::Minuteries& t = jeu.minuteries();
    std::string s = hautNiveau ? "" : "(in a wait) ";
    if (bureau.modalOpen()) return s + "dialog";
    if (!bureau.windowVisible()) return s + "hidden in the tray";
    if (jeu.panneauRecord().Visible()) return s + "record panel";
    if (e.InitEnCours) return s + "level set-up";
    if (e.OuvertureMenu) return s + "menu opening";
    if (e.FermetureMenu) return s + "menu closing";
    if (e.Perdu) return s + "lost";
    if (e.Pause && e.MenuAffiche) return s + "menu open";
    if (e.Pause) return s + "level banner or paused";
    if (t.TmrEffacement.enabled()) return s + "erase";
    if (t.TmrDescente.enabled()) return s + "fall";
    if (t.TmrJeu.enabled()) return s + "play";
    return s + "other";
}

// How often each state was met, inside a wait or not.
inline unsigned long long Rencontres(const std::map<std::string, unsigned long long>& etats,
                                     const std::string& etat) {
    unsigned long long n = 0;
    for (const auto& [nom, fois] : etats)
        if (nom == etat || nom == "(in a wait) " + etat) n += fois;
    return n;
}

// Prints "  TITLE: name count; ..." for counts kept by name.
inline void ImprimerComptes(const char* titre,
                            const std::map<std::string, unsigned long long>& comptes) {
    std::printf("  %s:", titre);
    for (const auto& [nom, n] : comptes) std::printf(" %s %llu;", nom.c_str(), n);
    std::printf("\n");
}

// The verdict of a run: each check that fails is printed; the exit status
// is 1 when any did.
class Verdict {
public:
    explicit Verdict(std::string nom) : nom_(std::move(nom)) {}
    void Exiger(bool tenu, const std::string& quoi) {
        if (tenu) return;
        std::fprintf(stderr, "%s FAILED: %s\n", nom_.c_str(), quoi.c_str());
        ++echecs_;
    }
    // At least `minimum` of something the run must have covered.
    void AuMoins(unsigned long long vu, unsigned long long minimum, const std::string& quoi) {
        Exiger(vu >= minimum, quoi + ": " + std::to_string(vu) + ", at least " +
                                  std::to_string(minimum) + " expected");
    }
    // What every run must keep: the driver's status 0, no invariant broken,
    // no command refused (the run sends only commands the driver takes).
    void ExigerUneCourseSaine(int statut, const AuteurCompteur& a) {
        Exiger(statut == 0, "the driver ended with status " + std::to_string(statut));
        Exiger(a.violations == 0, std::to_string(a.violations) + " invariants broken");
        Exiger(a.refus == 0, std::to_string(a.refus) + " commands refused by the driver");
    }
    int Statut() const { return echecs_ == 0 ? 0 : 1; }

private:
    std::string nom_;
    int echecs_ = 0;
};

// Runs the program under `auteur` in a fresh settings folder; returns its exit status.
inline int Executer(AuteurCompteur& auteur, unsigned long long graine, std::ostream& sortie) {
    QTemporaryDir dossier;
    app::OptionsHeadless o;
    o.seedGiven = true;
    o.seed = graine;
    o.configDir = dossier.path().toStdString();
    return app::ExecuterHeadless(o, auteur, sortie, auteur.erreurs);
}

// A stream that forgets what it is given (the driver's standard output).
class Puits : public std::streambuf {
protected:
    int overflow(int c) override { return c; }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

}  // namespace endurance
