// SPDX-License-Identifier: GPL-3.0-or-later
// The saved game at shut-down and start-up: built, scrambled and written to
// the INI store; read, unscrambled and checked. Each must stay under 2 ms.

#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <cstdio>
#include <string>

#include "platform/qt/ini_settings_store.h"
#include "store/bdr.h"
#include "store/crypter.h"
#include "store/sauvegarde.h"

namespace {

// A game in play: smilies and halves over the whole well, a record.
engine::EtatJeu PartieEnCours() {
    engine::EtatJeu e;
    for (int x = 0; x < engine::NbColonnes; ++x)
        for (int y = 0; y < engine::NbLignes; ++y) {
            const bool mur = x == 0 || x == 9 || y == 20 || (y == 19 && (x == 4 || x == 5));
            e.Case(x, y) = mur ? engine::CaseMur
                               : (y < 5         ? engine::CaseVide
                                  : (x + y) % 2 ? -(111 + 10 * (y % 3))
                                                : 131);
        }
    e.Niveau = 3 * 12;
    e.NbSmilies = 60;
    e.Score = 5 * 23456;
    e.Chrono = 1234;
    e.PieceCouranteCouleur1 = e.PieceSuivanteCouleur1 = 112;
    e.PieceCouranteCouleur2 = e.PieceSuivanteCouleur2 = 124;
    e.TabOptions.fill(1);
    e.NbOptionsRestantes = 15;
    e.OptionVeilleDuree = 40;
    e.RecordNom = "Camille";
    e.RecordScore = 5 * 40000;
    e.RecordNiveau = 3 * 15;
    return e;
}

// The text alone, without the store: what the game's own code costs.
void BM_ChaineSauvegardeCryptee(benchmark::State& state) {
    const engine::EtatJeu e = PartieEnCours();
    for (auto _ : state) benchmark::DoNotOptimize(store::Crypter(store::ChaineSauvegarde(e)));
}
BENCHMARK(BM_ChaineSauvegardeCryptee)->Unit(benchmark::kMicrosecond);

// Includes the store's atomic replace: a temporary file synced to disk, then
// renamed; the folder is $TMPDIR's.
void BM_EcrireSauvegarde(benchmark::State& state) {
    QTemporaryDir tmp;
    platform::IniSettingsStore bdr(tmp.path().toStdString());
    const engine::EtatJeu e = PartieEnCours();
    for (auto _ : state)
        store::EcrireStringDansBdr(bdr, "Sauvegarde", store::Crypter(store::ChaineSauvegarde(e)));
}
BENCHMARK(BM_EcrireSauvegarde)->Unit(benchmark::kMicrosecond);

void BM_LireSauvegarde(benchmark::State& state) {
    QTemporaryDir tmp;
    platform::IniSettingsStore bdr(tmp.path().toStdString());
    store::EcrireStringDansBdr(bdr, "Sauvegarde",
                               store::Crypter(store::ChaineSauvegarde(PartieEnCours())));
    for (auto _ : state) {
        engine::EtatJeu lu;
        const bool ok = store::LireChaineSauvegarde(
            store::Decrypter(store::LireStringDansBdr(bdr, "Sauvegarde")), lu);
        if (!ok) state.SkipWithError("the saved game did not read back");
        benchmark::DoNotOptimize(lu);
    }
}
BENCHMARK(BM_LireSauvegarde)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// A settings file of 100 MB of garbage: the read at start-up and the write at
// close, which replaces it (must stay well under a second).
void BM_FichierDe100Mo(benchmark::State& state) {
    QTemporaryDir tmp;
    platform::IniSettingsStore bdr(tmp.path().toStdString());
    const std::string valeur = store::Crypter(store::ChaineSauvegarde(PartieEnCours()));
    std::string bloc(1 << 16, '\0');
    for (std::size_t i = 0; i < bloc.size(); ++i)
        bloc[i] = static_cast<char>((i * 2654435761u) >> 13);
    for (auto _ : state) {
        state.PauseTiming();
        {
            FILE* f = std::fopen(bdr.fileName().toLocal8Bit().constData(), "wb");
            for (int i = 0; i < 1526; ++i) std::fwrite(bloc.data(), 1, bloc.size(), f);
            std::fclose(f);
        }
        state.ResumeTiming();
        benchmark::DoNotOptimize(store::LireStringDansBdr(bdr, "Sauvegarde"));
        store::EcrireStringDansBdr(bdr, "Sauvegarde", valeur);
    }
}
BENCHMARK(BM_FichierDe100Mo)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
