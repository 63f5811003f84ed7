// SPDX-License-Identifier: GPL-3.0-or-later
// The hall of fame and the recent games, and the folder that keeps them.

#include "replay/palmares.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "lang/adresses.h"
#include "platform/core/random.h"
#include "platform/core/scheduler.h"
#include "replay/enregistrement.h"

namespace replay {
namespace {

std::vector<std::string> Noms(const std::vector<PartieJouee>& parties) {
    std::vector<std::string> noms;
    for (const PartieJouee& p : parties) noms.push_back(p.fichier);
    return noms;
}

PartieJouee P(std::string nom, long long points, long long niveau, bool finie, std::string date,
              std::int64_t ecrit = 0) {
    return {std::move(nom),
            std::move(date),
            0,
            ecrit,
            {points, niveau, 60, "", finie},
            Verification::AFaire,
            {}};
}

// Finished games only, by points, then level, then the earlier one; ten at
// most. The recent games are every game, newest first, ten at most.
TEST(Palmares, RanksTheFinishedGamesAndListsTheRecentOnes) {
    std::vector<PartieJouee> parties = {
        P("a", 300, 3, true, "2024-01-01T10:00:00"),
        P("plus-haut", 300, 4, true, "2024-01-02T10:00:00"),
        P("plus-tot", 300, 3, true, "2023-12-31T10:00:00"),
        P("en-cours", 900, 9, false, "2024-03-01T10:00:00"),  // not over: not ranked
        P("zero", 0, 1, true, "2024-03-02T10:00:00"),
        P("meme-seconde-1", 150, 2, true, "2024-03-03T10:00:00", 1000),
        P("meme-seconde-2", 150, 2, true, "2024-03-03T10:00:00", 2000),
    };
    for (int i = 0; i < 8; ++i)
        parties.push_back(P("f" + std::to_string(i), 100 + i, 1, true,
                            "2024-02-0" + std::to_string(i + 1) + "T10:00:00"));
    EXPECT_EQ(Noms(Palmares(parties)),
              (std::vector<std::string>{"plus-haut", "plus-tot", "a", "meme-seconde-1",
                                        "meme-seconde-2", "f7", "f6", "f5", "f4", "f3"}));
    EXPECT_EQ(Noms(Recentes(parties)),
              (std::vector<std::string>{"meme-seconde-2", "meme-seconde-1", "zero", "en-cours",
                                        "f7", "f6", "f5", "f4", "f3", "f2"}));
    EXPECT_EQ(Noms(Palmares({P("x", 5, 1, false, "")})), std::vector<std::string>{});
}

// A folder over its size keeps its most recent games and every game of the
// hall of fame, however old; an old game not ranked goes.
TEST(Palmares, TheFolderKeepsTheHallOfFameBeyondTheRecentGames) {
    namespace fs = std::filesystem;
    const fs::path dossier = fs::temp_directory_path() / "bl-palmares-elaguer";
    fs::remove_all(dossier);
    fs::create_directories(dossier);
    struct Cas {
        int age;  // 0: the oldest
        long long points;
        bool finie;
        bool gardee;
    };
    // The hall of fame: ages 0 and 3, then the ten finished games from 50 on,
    // of which eight make it; the six oldest are over the count.
    const Cas kCas[] = {
        {0, 5000, true, true},    // ranked first
        {1, 9000, false, false},  // the best points, but not over
        {2, 40, true, false},     // over, but below the ten best
        {3, 4000, true, true},   {4, 0, false, false},
        {5, 0, false, false},    {6, 0, false, true},  // among the hundred most recent
    };
    const auto ancien = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (int i = 0; i < 105; ++i) {
        Fichier f;
        f.version = lang::Version;
        f.tick = f.debutPartie = f.fin = 268435456;
        f.resultat = {10 * i, 1, 60, "", i >= 50 && i < 60};
        for (const Cas& c : kCas)
            if (c.age == i) f.resultat = {c.points, 5, 60, "", c.finie};
        const fs::path p = dossier / ("old-" + std::to_string(1000 + i) + std::string(Extension));
        std::ofstream(p) << Ecrire(f);
        fs::last_write_time(p, ancien + std::chrono::seconds(i));
    }
    platform::Scheduler scheduler;
    platform::VirtualLoop loop(scheduler);
    platform::Random hasard(1);
    Enregistreur enreg(scheduler, hasard);
    enreg.setDossier(dossier.string());
    enreg.Demarrer("", 1033, false);
    Entree e;
    enreg.Noter(e);
    enreg.Terminer(0, {});
    ASSERT_FALSE(enreg.dernierEcrit().empty());
    for (const Cas& c : kCas)
        EXPECT_EQ(fs::exists(dossier / ("old-" + std::to_string(1000 + c.age) + ".replay")),
                  c.gardee)
            << "age " << c.age;
    EXPECT_EQ(Palmares(LireDossier(dossier.string(), lang::Version)).size(), NbPalmares);
    std::size_t n = 0;
    for (const auto& f : fs::directory_iterator(dossier)) n += f.path().extension() == Extension;
    EXPECT_EQ(n, NbPartiesGardees + 2);
    fs::remove_all(dossier);
}

// The lists believe what watching a file to its end found, not its end line:
// a forged result is never ranked, and is shown as damaged. A file is
// watched once while it stays as it is; only the games the lists show are
// watched; the index forgets files no longer there.
TEST(Palmares, ListsWhatTheWatchFoundOncePerFileAsItReads) {
    namespace fs = std::filesystem;
    const fs::path dossier = fs::temp_directory_path() / "bl-palmares-index";
    fs::remove_all(dossier);
    fs::create_directories(dossier);
    const auto ecrire = [&](const std::string& nom, long long points, std::int64_t debut) {
        Fichier f;
        f.version = lang::Version;
        f.date = "2024-05-01T10:00:00";
        f.tick = 268435456;
        f.debutPartie = f.fin = debut;
        f.resultat = {points, 3, 60, "", true};
        std::ofstream(dossier / (nom + std::string(Extension))) << Ecrire(f);
    };
    // The watch: a game ends as its line says, under the name given in it,
    // but the forged one goes astray.
    std::vector<std::string> regardes;
    const Verificateur verifier = [&](const Fichier& f) {
        regardes.push_back(std::to_string(f.resultat.score));
        if (f.resultat.score == 99999) return Verdict{false, {}, "astray at tick 5"};
        Resultat r = f.resultat;
        r.nom = "Vu";
        return Verdict{true, r, {}};
    };
    for (int i = 0; i < 30; ++i) ecrire("p" + std::to_string(i), 100 + i, 268435457 + i);
    ecrire("forgee", 99999, 268435500);

    Liste l = ListerDossier(dossier.string(), lang::Version, verifier);
    ASSERT_EQ(l.palmares.size(), NbPalmares);
    EXPECT_EQ(l.palmares[0].fichier, "p29.replay");
    EXPECT_EQ(NomAffiche(l.palmares[0]), "Vu");
    const auto forgee =
        std::find_if(l.recentes.begin(), l.recentes.end(),
                     [](const PartieJouee& p) { return p.fichier == "forgee.replay"; });
    // Listed among the recent ones as damaged; never ranked.
    for (const PartieJouee& p : l.palmares) EXPECT_NE(p.fichier, "forgee.replay");
    ASSERT_NE(forgee, l.recentes.end());
    EXPECT_EQ(forgee->verification, Verification::Abimee);
    EXPECT_EQ(forgee->pourquoi, "astray at tick 5");
    // The forged one first (it claims the most), then the ten best, then the recent ones.
    EXPECT_EQ(regardes.front(), "99999");
    EXPECT_LE(regardes.size(), 1 + NbPalmares + NbRecentes);
    EXPECT_GE(regardes.size(), 1 + NbPalmares);

    // Again: nothing watched twice; the forged file's verdict is kept.
    regardes.clear();
    l = ListerDossier(dossier.string(), lang::Version, verifier);
    EXPECT_TRUE(regardes.empty()) << regardes.size();
    EXPECT_EQ(NomAffiche(l.palmares[0]), "Vu");
    const Index index = Index::Lire(dossier.string());
    EXPECT_EQ(Index::DepuisTexte(index.Texte()).Texte(), index.Texte());

    // A file changed is watched again; one taken away is forgotten.
    ecrire("p29", 129, 268435501);
    fs::remove(dossier / "p28.replay");
    l = ListerDossier(dossier.string(), lang::Version, verifier);
    // p28 gone, p19 joins the ten best: watched now.
    EXPECT_EQ(regardes, (std::vector<std::string>{"129", "119"}));
    EXPECT_EQ(Index::Lire(dossier.string()).Texte().find("p28.replay"), std::string::npos);
    // Without a watch, what the index knows still holds.
    EXPECT_EQ(NomAffiche(Palmares(LireDossier(dossier.string(), lang::Version, &index))[1]), "Vu");
    fs::remove_all(dossier);
}

// The index is only a help: what it cannot read is a file not watched yet.
TEST(Palmares, AnIndexLineThatDoesNotReadIsLeftOut) {
    const std::string bon = "a.replay 3 cafe ok 10 3 60 1 \\e\n";
    const struct {
        std::string texte;
        bool lu;
    } kCas[] = {
        {"bouncelot3-index 1\n" + bon, true},
        {"bouncelot3-index 2\n" + bon, false},
        {"bouncelot3-index 1\na.replay 3 cafe ok 10 3 60 2 \\e\n", false},
        {"bouncelot3-index 1\na.replay x cafe ok 10 3 60 1 \\e\n", false},
        {"bouncelot3-index 1\na.replay 3 cafe maybe\n", false},
        {"bouncelot3-index 1\na.replay 3 cafe damaged\n", false},
        {"bouncelot3-index 1\na.replay 3 cafe ok 10 3 60 1\n", false},
    };
    for (const auto& c : kCas) {
        const Index index = Index::DepuisTexte(c.texte);
        EXPECT_EQ(index.Texte().find("a.replay") != std::string::npos, c.lu) << c.texte;
    }
}

}  // namespace
}  // namespace replay
