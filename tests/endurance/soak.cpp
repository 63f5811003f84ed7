// SPDX-License-Identifier: GPL-3.0-or-later
// The soak: the whole program plays headless for SOAK_TICKS game ticks. A bot
// places the pairs with some sense and now and then presses a random key;
// the cheat button forces each of the fifteen options in turn; the game is
// closed and restored now and then; the invariant checker runs after every
// event (debug builds). Prints the figures; fails on a violation or a hang.
//
//   SOAK_TICKS=10000000 SOAK_SEED=1 bouncelot3_soak

#include <deque>
#include <map>
#include <set>

#include "pilote.h"
#include "store/sauvegarde.h"
#include "support/autojoueur.h"

namespace {

using platform::HeadlessDesktop;

class Robot : public endurance::AuteurCompteur {
public:
    Robot(unsigned long long objectif, unsigned long long graine, endurance::ChienDeGarde& garde)
        : objectif_(objectif), hasard_(graine), garde_(garde) {}

    std::optional<std::string> LigneSuivante(shell::Jeu& jeu, HeadlessDesktop& bureau,
                                             bool hautNiveau) override {
        garde_.Battement(++lignes);
        Relever("at tick " + std::to_string(ticks));
        // The option sound: an option started or ended (the sound is kept on).
        bool declenchee = false;
        for (const std::string& ev : bureau.takeEvents()) declenchee |= ev == "sound 50";
        Compter(jeu, declenchee);
        if (ticks >= objectif_) return std::nullopt;
        // A bot that keeps sending commands while the game stands still is
        // stuck (a game tick takes some ten commands, a dialog or a menu a few hundred).
        lignesSansTick_ = ticks == ticksVus_ ? lignesSansTick_ + 1 : 0;
        ticksVus_ = ticks;
        if (lignesSansTick_ > 100000) {
            coince = true;
            return std::nullopt;
        }
        ++etats[endurance::EtatDuJeu(jeu, bureau, hautNiveau)];
        if (!aFaire_.empty()) {
            std::string l = std::move(aFaire_.front());
            aFaire_.pop_front();
            return l;
        }
        return Choisir(jeu, bureau, hautNiveau);
    }

    unsigned long long ticks = 0, niveaux = 0, perdues = 0, restaurations = 0, lignes = 0;
    int niveauMax = 0;
    bool coince = false;
    std::set<int> optionsVues;
    std::map<std::string, unsigned long long> etats;  // the state met at each command

private:
    // What happened since the last line: game ticks, levels, lost games, options.
    void Compter(shell::Jeu& jeu, bool declenchee) {
        const engine::EtatJeu& e = jeu.etat();
        const std::uint64_t tirs = jeu.minuteries().TmrJeu.fires();
        if (relance_) {  // a new run of the program, on the stored game
            relance_ = false;
            niveau_ = e.Niveau;
            perdu_ = e.Perdu;
            tirs_ = 0;
            annoncee_ = 0;
        }
        ticks += tirs - tirs_;
        tirs_ = tirs;
        if (ticks >= prochainPoint_) {  // progress, for long runs
            std::fprintf(stderr, "soak: %llu ticks, %llu violations\n", ticks, violations);
            prochainPoint_ += 1000000;
        }
        if (e.InitEnCours) return;
        if (e.Niveau == niveau_ + 3) ++niveaux;  // a cleared level, not a new game
        niveau_ = e.Niveau;
        niveauMax = std::max(niveauMax, e.Niveau / 3);
        if (e.Perdu && !perdu_) ++perdues;
        perdu_ = e.Perdu;
        // An option is seen once it has started: it runs, or it was announced
        // and is gone at the end of the same settle (those that act at once).
        if (e.OptionEnCours > 0 && e.OptionTraitementDuree > 0) optionsVues.insert(e.OptionEnCours);
        if (annoncee_ > 0 && e.OptionClignotementDebutDuree == 0 && declenchee)
            optionsVues.insert(annoncee_);
        annoncee_ = e.OptionClignotementDebutDuree > 0 ? e.OptionEnCours : 0;
    }

    int Hasard(int n) { return static_cast<int>(hasard_() % static_cast<unsigned>(n)); }

    std::string Choisir(shell::Jeu& jeu, HeadlessDesktop& bureau, bool hautNiveau) {
        const engine::EtatJeu& e = jeu.etat();
        if (bureau.modalOpen()) {
            // The new-game dialogs: mostly yes, sometimes another starting level or no.
            static const char* const kReponses[] = {"ok",    "yes",   "ok",     "yes",   "no",
                                                    "abort", "retry", "ignore", "cancel"};
            return std::string("answer ") + kReponses[Hasard(9)];
        }
        if (!hautNiveau || e.InitEnCours) return Attendre(jeu);
        if (!bureau.windowVisible()) return "click tray-left";
        if (!bureau.windowActive()) return "activate on";
        if (jeu.panneauRecord().Visible()) {  // a beaten record: kept by OK, or by closing
            if (Hasard(4) == 0) return Relancer("restart");
            aFaire_.push_back("click LienRecordOK");
            return "type Bot " + std::to_string(Hasard(100));
        }
        ForcerOption(jeu);
        if (!aFaire_.empty()) return LigneSuivanteEnAttente();
        if (e.Perdu) return Hasard(20) == 0 ? Attendre(jeu) : "key F2";
        if (e.Pause) return e.MenuAffiche ? "key Enter" : "key Space";
        if (!e.Son) return "key F3";  // the option sound tells the bot an option started

        // The bot: once per pair, where it stands flat in row 2.
        if (e.PieceCouranteY < 2) joue_ = false;
        if (joue_ || !jeu.minuteries().TmrJeu.enabled() || e.PieceCouranteY != 2 ||
            e.PieceCouranteType != 2)
            return Attendre(jeu);
        joue_ = true;
        // Now and then, between two pairs: a close and a restore, a stray key, a focus change.
        const int de = Hasard(1000);
        if (de < 4) return Relancer("restart");
        // As if killed: the game as it stands stored without the close.
        if (de < 5) return Relancer("setstore " + store::ChaineSauvegarde(e));
        if (de < 7) return "activate off";
        if (de < 8) return "dump";
        if (de < 20) {
            // Keys a player presses by mistake; F2 (a new game) seldom.
            static const char* const kTouches[] = {"Esc", "F3",   "F4",    "F5",   "Enter",
                                                   "Up",  "Left", "Right", "Down", "Num5"};
            if (de == 8 && Hasard(4) == 0) return "key F2";
            if (de < 14) return std::string("key ") + kTouches[Hasard(10)];
            const char* const kMods[] = {"", " shift", " ctrl", " alt", " shift ctrl", " ctrl alt"};
            return "key " + std::to_string(Hasard(256)) + kMods[Hasard(6)];
        }
        const auto [tours, x] = banc::AutoJoueur::MeilleurCoup(e);
        for (int i = 0; i < tours; ++i) aFaire_.push_back("key Up");
        const int dx = x - e.PieceCouranteX;
        for (int i = 0; i < std::abs(dx); ++i) aFaire_.push_back(dx < 0 ? "key Left" : "key Right");
        aFaire_.push_back("key Down");
        return LigneSuivanteEnAttente();
    }

    // The cheat button names the option the draw keeps: the next one not seen
    // yet, set while no option is drawn.
    void ForcerOption(shell::Jeu& jeu) {
        const engine::EtatJeu& e = jeu.etat();
        int cible = 1;
        while (cible <= engine::NbOptions && optionsVues.count(cible)) ++cible;
        if (cible > engine::NbOptions)
            cible = 1 + static_cast<int>(optionsVues.size() + ticks / 1000) % engine::NbOptions;
        const int legende = std::atoi(jeu.regles().triche().c_str());
        if (legende == cible || e.OptionEnCours != 0) return;
        const int clics = (cible - legende + 16) % 16;
        for (int i = 0; i < clics; ++i) aFaire_.push_back("click SpbDebugTriche");
    }

    std::string Relancer(std::string ligne) {
        ++restaurations;
        relance_ = true;
        joue_ = false;
        return ligne;
    }

    std::string LigneSuivanteEnAttente() {
        std::string l = std::move(aFaire_.front());
        aFaire_.pop_front();
        return l;
    }

    // Up to the next timer, so that the checker runs after every event.
    static std::string Attendre(shell::Jeu& jeu) {
        const platform::Ms maintenant = jeu.scheduler().now();
        const platform::Ms du = jeu.scheduler().nextDue();
        const platform::Ms d =
            du == platform::kNever ? 1000 : std::max<platform::Ms>(du - maintenant, 1);
        return "wait " + std::to_string(d);
    }

    unsigned long long objectif_;
    std::mt19937_64 hasard_;
    endurance::ChienDeGarde& garde_;
    std::deque<std::string> aFaire_;
    bool joue_ = false;
    std::uint64_t tirs_ = 0;
    unsigned long long prochainPoint_ = 1000000;
    int annoncee_ = 0;
    unsigned long long ticksVus_ = 0, lignesSansTick_ = 0;
    bool relance_ = true;  // the first command starts the count as a restore does
    int niveau_ = 0;
    int perdu_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const unsigned long long ticks = endurance::Env("SOAK_TICKS", 100000);
    const unsigned long long graine = endurance::Env("SOAK_SEED", 1);
#ifdef NDEBUG
    std::fprintf(stderr, "soak: built with NDEBUG, so without the invariant checker\n");
    return 2;
#endif
    endurance::ChienDeGarde garde(std::chrono::seconds(60), "soak seed " + std::to_string(graine));
    Robot robot(ticks, graine, garde);
    endurance::Puits puits;
    std::ostream sortie(&puits);
    const auto debut = std::chrono::steady_clock::now();
    const double cpu0 = endurance::SecondesCpu();
    const int statut = endurance::Executer(robot, graine, sortie);
    const double mur =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    const double cpu = endurance::SecondesCpu() - cpu0;

    std::string vues;
    for (int k : robot.optionsVues) vues += (vues.empty() ? "" : ",") + std::to_string(k);
    std::printf(
        "soak seed %llu: %llu ticks, %llu level-ups (highest level %d), options seen %zu/15 (%s), "
        "%llu games lost, %llu restores, %llu violations, %llu refused commands, %llu commands, "
        "%.0f ticks/s (%.1f s wall, %.1f s CPU)\n",
        graine, robot.ticks, robot.niveaux, robot.niveauMax, robot.optionsVues.size(), vues.c_str(),
        robot.perdues, robot.restaurations, robot.violations, robot.refus, robot.lignes,
        double(robot.ticks) / std::max(mur, 1e-3), mur, cpu);
    endurance::ImprimerComptes("states met", robot.etats);
    std::fflush(stdout);

    endurance::Verdict verdict("soak");
    verdict.ExigerUneCourseSaine(statut, robot);
    verdict.Exiger(!robot.coince, "stuck: 100000 commands in a row with no game tick, after " +
                                      std::to_string(robot.ticks) + " ticks");
    verdict.AuMoins(robot.ticks, ticks, "game ticks played");
    // What a run as long as the short one reaches with any seed (1 to 8 were
    // tried); a bot that stops playing, or plays where the game does not move,
    // falls short.
    if (ticks >= 20000) {
        verdict.AuMoins(robot.optionsVues.size(), engine::NbOptions, "options seen");
        verdict.AuMoins(robot.niveaux, 10, "levels cleared");
        // Pairs dropped where they fall reach level 5; a bot that plays reaches
        // 11 to 18.
        verdict.AuMoins(static_cast<unsigned long long>(robot.niveauMax), 8,
                        "highest level reached");
        verdict.AuMoins(robot.perdues, 1, "games lost");
        verdict.AuMoins(robot.restaurations, 2, "closes and restores");
        const std::pair<const char*, unsigned long long> kEtats[] = {
            {"play", 10000},
            {"erase", 1000},
            {"fall", 100},
            {"level set-up", 50},
            {"level banner or paused", 5},
            {"menu open", 5},
            {"lost", 2},
            {"record panel", 1},
        };
        for (const auto& [etat, minimum] : kEtats)
            verdict.AuMoins(endurance::Rencontres(robot.etats, etat), minimum,
                            std::string("commands in ") + etat);
    } else {
        std::printf("soak: what it covered is checked from 20000 ticks on\n");
    }
    return verdict.Statut();
}
