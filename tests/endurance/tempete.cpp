// SPDX-License-Identifier: GPL-3.0-or-later
// The input storm: seeded random commands of every kind, in whatever state
// the game is in (banner, play, erase, fall, menu sliding or open, dialogs,
// hidden in the tray, lost, record panel), inside handlers' waits too. The
// invariant checker runs after every command (debug builds); a crash ends the
// process, a hang is caught by the watchdog. Commands are rows of a table,
// each sent only where the driver takes it: a refused command is a fault of
// the storm. At its end the run must have met the states it is for.
//
//   STORM_INPUTS=1000000 STORM_SEED=1 [STORM_LOG=file] bouncelot3_tempete

#include <QTemporaryDir>
#include <fstream>
#include <functional>
#include <map>
#include <vector>

#include "pilote.h"
#include "store/sauvegarde.h"

namespace {

using platform::HeadlessDesktop;

class Tempete;
using Fabrique = std::function<std::string(Tempete&, shell::Jeu&, HeadlessDesktop&)>;

struct Generateur {
    const char* nom;
    int poids;
    Fabrique faire;
    // Where the command means something to the driver; everywhere when empty.
    std::function<bool(HeadlessDesktop&)> possible = {};
};

class Tempete : public endurance::AuteurCompteur {
public:
    Tempete(unsigned long long entrees, unsigned long long graine, endurance::ChienDeGarde& garde,
            std::ofstream* journal);

    std::optional<std::string> LigneSuivante(shell::Jeu& jeu, HeadlessDesktop& bureau,
                                             bool hautNiveau) override {
        garde_.Battement(entrees);
        Relever("at input " + std::to_string(entrees) + " of seed " + std::to_string(graine_));
        bureau.takeEvents();
        if (entrees >= objectif_) {
            fini = true;
            return std::nullopt;
        }
        ++etats[endurance::EtatDuJeu(jeu, bureau, hautNiveau)];
        if (++entrees % 100000 == 0)  // progress, for long runs
            std::fprintf(stderr, "storm: %llu inputs, %llu violations\n", entrees, violations);
        // Half the time the way out of a state that keeps the game from
        // playing, so that play, erases and falls get their share of the storm.
        if (Hasard(2) == 0) {
            if (std::optional<std::string> l = Sortie(jeu, bureau)) {
                ++parCommande["(way back to play)"];
                if (journal_) *journal_ << *l << '\n';
                return l;
            }
        }
        int poidsTotal = 0;
        for (const Generateur& r : table_)
            if (!r.possible || r.possible(bureau)) poidsTotal += r.poids;
        int tirage = Hasard(poidsTotal);
        const Generateur* g = &table_.front();
        for (const Generateur& r : table_) {
            if (r.possible && !r.possible(bureau)) continue;
            if (tirage < r.poids) {
                g = &r;
                break;
            }
            tirage -= r.poids;
        }
        ++parCommande[g->nom];
        std::string ligne = g->faire(*this, jeu, bureau);
        if (journal_) *journal_ << ligne << '\n';
        return ligne;
    }

    int Hasard(int n) {
        return n <= 0 ? 0 : static_cast<int>(hasard_() % static_cast<unsigned>(n));
    }
    template <std::size_t N>
    const char* Un(const char* const (&t)[N]) {
        return t[Hasard(static_cast<int>(N))];
    }

    unsigned long long entrees = 0;
    bool fini = false;
    std::map<std::string, unsigned long long> etats, parCommande;

private:
    static std::vector<Generateur> Table();

    std::optional<std::string> Sortie(shell::Jeu& jeu, HeadlessDesktop& bureau) {
        const engine::EtatJeu& e = jeu.etat();
        if (bureau.modalOpen()) return std::string(Hasard(2) ? "answer ok" : "answer yes");
        if (!bureau.windowVisible()) return std::string("click tray-left");
        if (!bureau.windowActive()) return std::string("activate on");
        if (e.Perdu && Hasard(8) == 0) return std::string("key F2");
        if (e.Pause) return std::string(e.MenuAffiche ? "key Enter" : "key Space");
        return std::nullopt;
    }

    unsigned long long objectif_;
    unsigned long long graine_;
    std::mt19937_64 hasard_;
    endurance::ChienDeGarde& garde_;
    std::ofstream* journal_;
    std::vector<Generateur> table_;
};

// A saved game to store: the running one, changed a little or a lot.
std::string PartieMutee(Tempete& t, shell::Jeu& jeu) {
    engine::EtatJeu e = jeu.etat();
    const int sorte = t.Hasard(4);
    switch (sorte) {
        case 0: {  // a board that is nearly full: the next pair may lose the game, often on a
                   // record
            for (int x = 1; x <= 8; ++x)
                for (int y = 2 + t.Hasard(3); y <= 19; ++y)
                    if (e.Case(x, y) != engine::CaseMur)
                        e.Case(x, y) = t.Hasard(2)
                                           ? -(100 + 10 * (1 + t.Hasard(3)) + 1 + t.Hasard(9))
                                           : 100 + 10 * (1 + t.Hasard(3)) + 1;
            e.Score = 5 * t.Hasard(20000);
            if (t.Hasard(2) == 0) e.RecordScore = 5 * t.Hasard(e.Score / 5 + 1);
            break;
        }
        case 1:  // an option in any phase
            e.OptionEnCours = t.Hasard(16);
            e.OptionClignotementDebutDuree = t.Hasard(3);
            e.OptionTraitementDuree = t.Hasard(30);
            e.OptionTraitementDureeMax = t.Hasard(30);
            break;
        default:
            break;
    }
    std::string s = store::ChaineSauvegarde(e);
    // A nearly full board is stored whole, so that it is played; the others
    // then have a few characters changed, or the text cut or lengthened.
    if (sorte == 0) return s;
    const int n = t.Hasard(4);
    for (int i = 0; i < n; ++i) {
        const int ou = t.Hasard(static_cast<int>(s.size()));
        static const char kCar[] = "0123456789-9 x";
        s[static_cast<std::size_t>(ou)] = kCar[t.Hasard(14)];
    }
    if (t.Hasard(8) == 0) s.resize(static_cast<std::size_t>(t.Hasard(static_cast<int>(s.size()))));
    if (t.Hasard(16) == 0) s += std::string(static_cast<std::size_t>(t.Hasard(40)), '7');
    return s;
}

std::vector<Generateur> Tempete::Table() {
    static const char* const kMods[] = {
        "", " shift", " ctrl", " alt", " shift ctrl", " ctrl alt", " shift alt", " shift ctrl alt"};
    static const char* const kTouches[] = {"Left", "Right", "Up", "Down", "Space", "Enter", "Esc",
                                           "F2",   "F3",    "F4", "F5",   "Num5",  "A"};
    static const char* const kReponses[] = {"ok",    "cancel", "yes",   "no",
                                            "abort", "retry",  "ignore"};
    static const char* const kControles[] = {
        "PbxIconMenu",       "PbxIconPanic",      "PbxIconQuit",   "LienRecordOK",
        "LienRecordEnvoyer", "SpbDebugTriche",    "SpbDebugTrace", "tray-left",
        "tray-right",        "PopPanicRestaurer", "PopQuitter"};
    static const char* const kBoutons[] = {"", " left", " right", " middle"};
    static const char* const kSouris[] = {"down", "move", "up", "move"};
    return {
        {"key", 30,
         [](Tempete& t, shell::Jeu&, HeadlessDesktop&) {
             return "key " + std::to_string(t.Hasard(256)) + (t.Hasard(3) ? "" : t.Un(kMods));
         }},
        {"game key", 30,
         [](Tempete& t, shell::Jeu&, HeadlessDesktop&) {
             return std::string("key ") + t.Un(kTouches) + (t.Hasard(8) ? "" : t.Un(kMods));
         }},
        {"wait", 30,
         [](Tempete& t, shell::Jeu&, HeadlessDesktop&) {
             // Mostly short, now and then long enough for a settle or a menu to end.
             static const int kEchelles[] = {10, 100, 1000, 5000};
             return "wait " + std::to_string(t.Hasard(kEchelles[t.Hasard(4)]));
         }},
        {"mouse", 20,
         [](Tempete& t, shell::Jeu&, HeadlessDesktop&) {
             return std::string("mouse ") + t.Un(kSouris) + " " +
                    std::to_string(t.Hasard(540) - 20) + " " + std::to_string(t.Hasard(500) - 20) +
                    t.Un(kBoutons);
         }},
        {"activate", 4,
         [](Tempete& t, shell::Jeu&, HeadlessDesktop&) {
             return std::string("activate ") + (t.Hasard(2) ? "on" : "off");
         }},
        {"answer", 8,
         [](Tempete& t, shell::Jeu&, HeadlessDesktop&) {
             return std::string("answer ") + t.Un(kReponses);
         },
         [](HeadlessDesktop& bureau) { return bureau.modalOpen(); }},
        {"click", 8,
         [](Tempete& t, shell::Jeu&, HeadlessDesktop&) {
             return std::string("click ") + t.Un(kControles);
         }},
        {"type", 3,
         [](Tempete& t, shell::Jeu&, HeadlessDesktop&) {
             std::string s = "type ";
             for (int i = t.Hasard(30); i > 0; --i) {
                 char c = static_cast<char>(1 + t.Hasard(255));
                 if (c == '\n' || c == '\r' || c == '#') c = ' ';
                 s += c;
             }
             return s;
         }},
        {"read", 2,
         [](Tempete& t, shell::Jeu&, HeadlessDesktop&) {
             static const char* const kLire[] = {"status", "dump", "events", "store"};
             return std::string(t.Un(kLire));
         }},
        {"restart", 1,
         [](Tempete&, shell::Jeu&, HeadlessDesktop&) { return std::string("restart"); }},
        {"setstore", 2,
         [](Tempete& t, shell::Jeu& jeu, HeadlessDesktop&) {
             return "setstore " + PartieMutee(t, jeu);
         }},
    };
}

Tempete::Tempete(unsigned long long entrees_, unsigned long long graine,
                 endurance::ChienDeGarde& garde, std::ofstream* journal)
    : objectif_(entrees_),
      graine_(graine),
      hasard_(graine),
      garde_(garde),
      journal_(journal),
      table_(Table()) {}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const unsigned long long entrees = endurance::Env("STORM_INPUTS", 20000);
    const unsigned long long graine = endurance::Env("STORM_SEED", 1);
#ifdef NDEBUG
    std::fprintf(stderr, "storm: built with NDEBUG, so without the invariant checker\n");
    return 2;
#endif
    std::unique_ptr<std::ofstream> journal;
    if (const char* f = std::getenv("STORM_LOG"); f && *f)
        journal = std::make_unique<std::ofstream>(f);
    endurance::ChienDeGarde garde(std::chrono::seconds(120),
                                  "storm seed " + std::to_string(graine));
    Tempete tempete(entrees, graine, garde, journal.get());
    endurance::Puits puits;
    std::ostream sortie(&puits);
    const auto debut = std::chrono::steady_clock::now();

    // The program quits now and then (a quit button, the tray menu, the error
    // path): it is started again on the same settings folder.
    QTemporaryDir dossier;
    unsigned long long sessions = 0;
    int statut = 0;
    while (!tempete.fini && statut == 0) {
        if (journal) *journal << "# program started with --seed " << graine + sessions << '\n';
        app::OptionsHeadless o;
        o.seedGiven = true;
        o.seed = graine + sessions++;
        o.configDir = dossier.path().toStdString();
        statut = app::ExecuterHeadless(o, tempete, sortie, tempete.erreurs);
    }
    const double mur =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();

    std::printf(
        "storm seed %llu: %llu inputs, %llu program starts, %llu violations, %llu refused "
        "commands, "
        "%.0f inputs/s (%.1f s)\n",
        graine, tempete.entrees, sessions, tempete.violations, tempete.refus,
        double(tempete.entrees) / std::max(mur, 1e-3), mur);
    endurance::ImprimerComptes("states met", tempete.etats);
    endurance::ImprimerComptes("commands", tempete.parCommande);
    endurance::ImprimerComptes("refused", tempete.refusParRaison);
    std::fflush(stdout);

    endurance::Verdict verdict("storm");
    // A command the driver refuses is a fault of the storm, and one input
    // less of the game.
    verdict.ExigerUneCourseSaine(statut, tempete);
    verdict.AuMoins(tempete.entrees, entrees, "inputs sent");
    // What a storm as long as the short one meets with any seed; one stuck
    // in a state, or kept out of one, falls short.
    if (entrees >= 10000) {
        verdict.AuMoins(sessions, 30, "program starts");
        unsigned long long dansUneAttente = 0;
        for (const auto& [etat, n] : tempete.etats)
            dansUneAttente += etat.rfind("(in a wait) ", 0) == 0 ? n : 0;
        verdict.AuMoins(dansUneAttente, 1000, "commands inside a handler's wait");
        // Every seed from 1 to 14 meets each more often (a fall is too short to be counted on).
        const std::pair<const char*, unsigned long long> kEtats[] = {
            {"play", 1000},
            {"erase", 10},
            {"level set-up", 3},
            {"level banner or paused", 40},
            {"menu opening", 500},
            {"menu open", 150},
            {"menu closing", 1000},
            {"lost", 15},
            {"record panel", 20},
            {"dialog", 80},
            {"hidden in the tray", 25},
        };
        for (const auto& [etat, minimum] : kEtats)
            verdict.AuMoins(endurance::Rencontres(tempete.etats, etat), minimum,
                            std::string("commands in ") + etat);
    } else {
        std::printf("storm: what it covered is checked from 10000 inputs on\n");
    }
    return verdict.Statut();
}
