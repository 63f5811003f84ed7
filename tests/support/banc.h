// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A test bench for the rules: the engine and the options on the virtual clock
// with an operation table that stores cells and records what the game asked.

#include <sstream>
#include <string>
#include <vector>

#include "engine/etat.h"
#include "engine/minuteries.h"
#include "engine/moteur.h"
#include "engine/operations.h"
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

class OperationsEnregistrees : public engine::OperationsNeutres {
public:
    using OperationsNeutres::OperationsNeutres;
    void JouerSon(engine::Son son) override { sons.push_back(son); }
    void PauseActivation(bool avecMenu) override {
        if (etat_.InitEnCours) return;
        etat_.Pause = 1;
        etat_.MenuAffiche = avecMenu;
        if (tmrJeu) tmrJeu->stop();
        pauses.push_back(avecMenu);
    }
    void PauseDesactivation() override { etat_.Pause = 0; }
    void Delay(int ms) override {
        delais.push_back(ms);
        if (loop) loop->delay(ms);
    }
    void IncrementerOption() override {
        ++incrementations;
        if (opts) opts->IncrementerOption();
    }
    void InitOptions(int veille) override {
        veilles.push_back(veille);
        if (opts)
            opts->InitOptions(veille);
        else
            etat_.OptionVeilleDuree = veille;
    }
    void DebuterOption() override {
        ++debuts;
        optionsDebutees.push_back(etat_.OptionEnCours);
        if (opts) opts->DebuterOption();
    }
    void TerminerOption() override {
        ++fins;
        if (opts) opts->TerminerOption();
    }
    bool FenetreVisible() const override { return visible; }
    bool FenetreActive() const override { return active; }
    void AfficherBanniereNiveau(int niveau) override { bannieres.push_back(niveau); }
    void OuvrirPanneauRecord() override { ++panneauxRecord; }
    void AffOption(int k) override { options.push_back(k); }
    void AffJauge() override { ++jauges; }
    void AffPieceSuivante() override { ++piecesSuivantes; }

    std::vector<engine::Son> sons;
    std::vector<int> delais, bannieres, options, veilles, optionsDebutees;
    std::vector<bool> pauses;
    int incrementations = 0, debuts = 0, fins = 0, panneauxRecord = 0, jauges = 0;
    int piecesSuivantes = 0;
    bool visible = false, active = true;
    platform::Timer* tmrJeu = nullptr;
    platform::VirtualLoop* loop = nullptr;
    options::Options* opts = nullptr;
};

// Engine, options and timers wired like the main window does.
struct Banc {
    explicit Banc(unsigned seed = 1)
        : hasard(seed),
          loop(scheduler),
          tmr(scheduler),
          ops(e),
          moteur(e, ops, tmr, hasard),
          opts(e, ops, moteur, tmr, hasard, triche) {
        ops.tmrJeu = &tmr.TmrJeu;
        ops.loop = &loop;
        tmr.TmrJeu.setHandler([this] { moteur.TmrJeuTimer(); });
        tmr.TmrEffacement.setHandler([this] { moteur.TmrEffacementTimer(); });
        tmr.TmrDescente.setHandler([this] { moteur.TmrDescenteTimer(); });
        tmr.TmrChrono.setHandler([this] { moteur.TmrChronoTimer(); });
        // The other timers have no part in the rules.
        tmr.TmrAnim.stop();
    }

    // Wires the real option cycle instead of the recording stubs.
    void AvecOptions() { ops.opts = &opts; }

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

    // Runs the virtual clock until no engine timer of a settle runs any more.
    void Tasser(platform::Ms limite = 60000) {
        const platform::Ms fin = loop.now() + limite;
        loop.run(fin,
                 [this] { return !tmr.TmrEffacement.enabled() && !tmr.TmrDescente.enabled(); });
    }

    int Compter(int code) const {
        int n = 0;
        for (int x = 1; x <= 8; ++x)
            for (int y = 0; y <= 19; ++y) n += e.Case(x, y) == code;
        return n;
    }

    engine::EtatJeu e;
    platform::Scheduler scheduler;
    platform::Random hasard;
    platform::VirtualLoop loop;
    engine::Minuteries tmr;
    OperationsEnregistrees ops;
    engine::Moteur moteur;
    std::string triche = "0";
    options::Options opts;
};

}  // namespace banc
