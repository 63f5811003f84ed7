// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A test bench for the rules: the engine and the options on the virtual clock,
// with a journal of what their steps noted.

#include <sstream>
#include <string>
#include <vector>

#include "engine/deroulement.h"
#include "engine/etat.h"
#include "engine/minuteries.h"
#include "engine/moteur.h"
#include "engine/sons.h"
#include "options/options.h"
#include "platform/core/random.h"
#include "platform/core/scheduler.h"
#include "support/puits.h"

namespace engine {
// A sound in a failure message: its number.
inline void PrintTo(Son son, std::ostream* os) {
    *os << static_cast<int>(son);
}
}  // namespace engine

namespace banc {

// What the rules did, gathered from what their steps noted, and the calls of
// the option cycle.
struct Journal {
    std::vector<engine::Son> sons;
    std::vector<int> delais, bannieres, options, veilles, optionsDebutees;
    std::vector<bool> pauses;
    int incrementations = 0, debuts = 0, fins = 0, panneauxRecord = 0, jauges = 0;
    int piecesSuivantes = 0;
};

// The option cycle as the bench sees it: counts the calls, and passes them
// on to the real options once they are wired.
class CycleEnregistre final : public engine::CycleOptions {
public:
    CycleEnregistre(Journal& j, engine::EtatJeu& e) : j_(j), e_(e) {}
    void IncrementerOption() override {
        ++j_.incrementations;
        if (opts) opts->IncrementerOption();
    }
    void InitOptions(int veille) override {
        j_.veilles.push_back(veille);
        if (opts)
            opts->InitOptions(veille);
        else
            e_.OptionVeilleDuree = veille;
    }
    void DebuterOption() override {
        ++j_.debuts;
        j_.optionsDebutees.push_back(e_.OptionEnCours);
        if (opts) opts->DebuterOption();
    }
    void TerminerOption() override {
        ++j_.fins;
        if (opts) opts->TerminerOption();
    }
    void ContinuerAttente() override {
        if (opts) opts->ContinuerAttente();
    }
    options::Options* opts = nullptr;

private:
    Journal& j_;
    engine::EtatJeu& e_;
};

struct Banc;

// A call into the rules from a test: the game's time is the clock's, and
// what the step noted is gathered when the call is over.
template <class T>
class Pas {
public:
    Pas(Banc& b, T& t);
    ~Pas();
    Pas(const Pas&) = delete;
    Pas& operator=(const Pas&) = delete;
    T* operator->() { return &t_; }

private:
    Banc& b_;
    T& t_;
};

template <class T>
class Acces {
public:
    Acces(Banc& b, T& t) : b_(b), t_(t) {}
    Pas<T> operator->() { return Pas<T>(b_, t_); }
    T& lui() { return t_; }

private:
    Banc& b_;
    T& t_;
};

// Engine, options and timers wired like the main window does.
struct Banc {
    explicit Banc(unsigned seed = 1)
        : partie(seed),
          loop(scheduler),
          tmr(scheduler, partie.tmr),
          cycle(ops, partie.etat),
          moteurReel(partie, cycle),
          optsReelles(partie, moteurReel, triche) {
        Relier(tmr.TmrJeu, [this] { moteurReel.TmrJeuTimer(); });
        Relier(tmr.TmrEffacement, [this] { moteurReel.TmrEffacementTimer(); });
        Relier(tmr.TmrDescente, [this] { moteurReel.TmrDescenteTimer(); });
        Relier(tmr.TmrAttente, [this] { moteurReel.TmrAttenteTimer(); });
        tmr.TmrChrono.setHandler([this] {
            // The window's clock: the automatic pause of an inactive window, then a second of play.
            if (!e.Pause && !e.Perdu && !active) Pauser(true);
            moteur->AvancerChrono();
        });
        // The other timers have no part in the rules.
        tmr.TmrAnim.stop();
    }
    Banc(const Banc&) = delete;
    Banc& operator=(const Banc&) = delete;

    // Wires the real option cycle instead of the recording stubs.
    void AvecOptions() { cycle.opts = &optsReelles; }

    // Before a step: the game's time and the window.
    void Preparer() {
        partie.maintenant = loop.now();
        partie.fenetreVisible = visible;
    }
    // After a step: what it noted, into the journal, with the pause the
    // window would make.
    void Relever() {
        using Quoi = engine::Evenement::Quoi;
        std::vector<engine::Evenement> faits;
        faits.swap(partie.sortie);
        for (const engine::Evenement& ev : faits) {
            switch (ev.quoi) {
                case Quoi::Son:
                    ops.sons.push_back(static_cast<engine::Son>(ev.a));
                    break;
                case Quoi::Attente:
                    ops.delais.push_back(ev.a);
                    break;
                case Quoi::Banniere:
                    ops.bannieres.push_back(ev.a);
                    break;
                case Quoi::Option:
                    ops.options.push_back(ev.a);
                    break;
                case Quoi::Jauge:
                    ++ops.jauges;
                    break;
                case Quoi::PieceSuivante:
                    ++ops.piecesSuivantes;
                    break;
                case Quoi::PanneauRecord:
                    ++ops.panneauxRecord;
                    break;
                case Quoi::Pause:
                    Pauser(ev.a != 0);
                    break;
                case Quoi::Perdue:
                    tmr.TmrYoupiMdr.start();
                    break;
                default:
                    break;
            }
        }
    }
    void Pauser(bool avecMenu) {
        if (e.InitEnCours) return;
        e.Pause = 1;
        e.MenuAffiche = avecMenu;
        tmr.TmrJeu.stop();
        ops.pauses.push_back(avecMenu);
    }
    template <class F>
    void Relier(platform::Timer& t, F f) {
        t.setHandler([this, f] {
            Preparer();
            f();
            Relever();
        });
    }

    // An empty level: frame, empty well, a pair waiting in the entry row, playing.
    void Vider() {
        ViderPuits(e);
        e.Niveau = 3;
        e.IntervalleJeu = 650;
        e.PieceCouranteType = 2;
        e.PieceCouranteX = 4;
        e.PieceCouranteY = 0;
        e.PieceCouranteCouleur1 = e.PieceSuivanteCouleur1 = 112;
        e.PieceCouranteCouleur2 = e.PieceSuivanteCouleur2 = 124;
        e.OptionVeilleDuree = 99;
        e.NbSmilies = 0;
    }

    // Writes rows of the well ending at row `bas`, columns 1..8, from tokens:
    // "." empty, "#" wall, "S1".."S3" smiley of a colour, "H1".."H5" lone half,
    // or a cell code in decimal.
    void Placer(const std::vector<std::string>& lignes, int bas = 19) {
        int y = bas - static_cast<int>(lignes.size()) + 1;
        for (const std::string& ligne : lignes) {
            std::istringstream in(ligne);
            int x = 1;
            for (std::string t; in >> t; ++x) e.Case(x, y) = Code(t);
            ++y;
        }
    }

    static int Code(const std::string& t) {
        if (t == ".") return engine::CaseVide;
        if (t == "#") return engine::CaseMur;
        if (t.size() == 2 && t[0] == 'S') return -(100 + 10 * (t[1] - '0') + 1);
        if (t.size() == 2 && t[0] == 'H') return 100 + 10 * (t[1] - '0') + 1;
        return std::stoi(t);
    }

    // A crowded board: every free cell of rows 3..19 holds a smiley or a lone
    // half of a random colour.
    void Encombrer(unsigned graine) {
        platform::Random r(graine);
        Vider();
        for (int x = 1; x <= 8; ++x)
            for (int y = 3; y <= 19; ++y)
                if (e.Case(x, y) == engine::CaseVide)
                    e.Case(x, y) = r(2) ? -(100 + 10 * (1 + r(3)) + 1) : 100 + 10 * (1 + r(3)) + 1;
    }

    // Runs the virtual clock until no engine timer of a settle, and no
    // wait of an effect, runs any more.
    void Tasser(platform::Ms limite = 60000) {
        const platform::Ms fin = loop.now() + limite;
        loop.run(fin, [this] { return partie.AuRepos(); });
    }

    // Runs the virtual clock until the effect that waits is over.
    void FinirAttentes(platform::Ms limite = 60000) {
        loop.run(loop.now() + limite, [this] { return !tmr.TmrAttente.enabled(); });
    }

    int Compter(int code) const {
        int n = 0;
        for (int x = 1; x <= 8; ++x)
            for (int y = 0; y <= 19; ++y) n += e.Case(x, y) == code;
        return n;
    }

    engine::Partie partie;
    engine::EtatJeu& e = partie.etat;
    platform::Random& hasard = partie.hasard;
    platform::Scheduler scheduler;
    platform::VirtualLoop loop;
    engine::Minuteries tmr;
    Journal ops;
    // The window as the rules see it.
    bool visible = false, active = true;
    CycleEnregistre cycle;
    engine::Moteur moteurReel;
    std::string triche = "0";
    options::Options optsReelles;
    // The rules as a test calls them: b.moteur->Mouvement(...).
    Acces<engine::Moteur> moteur{*this, moteurReel};
    Acces<options::Options> opts{*this, optsReelles};
};

template <class T>
Pas<T>::Pas(Banc& b, T& t) : b_(b), t_(t) {
    b_.Preparer();
}

template <class T>
Pas<T>::~Pas() {
    b_.Relever();
}

}  // namespace banc
