// SPDX-License-Identifier: GPL-3.0-or-later
// Settings files damaged on disk: whatever the file holds, the program starts
// either fresh or by the stored-data error path, never crashes or hangs, and
// the file it leaves behind gives a clean start the next time.

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <fstream>
#include <functional>
#include <random>
#include <string>

#include "platform/qt/ini_settings_store.h"
#include "store/crypter.h"
#include "store/sauvegarde.h"
#include "support/programme.h"

namespace {

// Each case puts one damaged file where the settings store looks for it, then starts and closes
// the program twice and sorts each start into fresh, restored or error path. A marker score
// carried by the valid value tells a restored game from a new one. The first start must give an
// outcome the case permits; the second must not take the error path. Many cases are cut or spliced
// from that one valid value.
enum class Depart { Frais, Restaure, ErreurBdr };

const char* Nom(Depart d) {
    return d == Depart::Frais ? "fresh" : d == Depart::Restaure ? "restored" : "error path";
}

// One start and close of the program on a settings store.
Depart DemarrerEtFermer(platform::SettingsStore& bdr) {
    banc::Programme p(bdr, 5);
    const engine::EtatJeu& e = p.jeu->etat();
    // The error path is tested first and needs both flags. Otherwise the score decides: 5 * 1234 =
    // 6170 is the marker that ValeurValide stores.
    const Depart d = p.fermeture && e.NePasSauvegarder ? Depart::ErreurBdr
                     : e.Score == 5 * 1234             ? Depart::Restaure
                                                       : Depart::Frais;
    // Any other score lands here too, so a game read back only in part fails on its level or score
    // instead of passing as new.
    if (d == Depart::Frais) {
        EXPECT_EQ(e.Niveau, 3);
        EXPECT_EQ(e.Score, 0);
        EXPECT_FALSE(p.fermeture);
    }
    p.jeu->FormDestroy();
    return d;
}

// The stored value of a game with 1234 points.
std::string ValeurValide() {
    platform::MemorySettingsStore memoire;
    banc::Programme p(memoire, 5);
    p.jeu->etat().Score = 5 * 1234;
    return store::Crypter(store::ChaineSauvegarde(p.jeu->etat()));
}

std::string Octets(std::size_t n, unsigned graine) {
    // A fixed seed gives the same garbage on every run, so a failure can be repeated.
    std::mt19937 r(graine);
    std::string s(n, '\0');
    for (char& c : s) c = static_cast<char>(r());
    return s;
}

// `bloc` repeated up to n bytes, written in pieces.
void EcrireRepete(const std::string& fichier, const std::string& debut, const std::string& bloc,
                  std::size_t n) {
    std::ofstream out(fichier, std::ios::binary);
    out << debut;
    // Whole blocks are written, so the file may pass n by less than one block: 65536-byte blocks
    // from an empty start stop at 100,007,936 bytes for n = 100,000,000. With an empty bloc the
    // loop would not end.
    for (std::size_t fait = debut.size(); fait < n; fait += bloc.size()) out << bloc;
}

TEST(FichierAbime, EveryDamagedSettingsFileGivesAFreshStartOrTheErrorPath) {
    const std::string v = ValeurValide();
    const std::string entete = "[SOFTWARE]\nBouncelot3\\Sauvegarde=";
    const std::string bon = entete + v + "\n";
    using D = Depart;
    struct Cas {
        const char* quoi;
        std::function<void(const std::string& fichier)> ecrire;
        std::vector<Depart> permis;
    };
    auto texte = [](std::string contenu) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the program starts. The text is captured by copy because the lambda outlives the
        // parameter.
        return [contenu](const std::string& f) { std::ofstream(f, std::ios::binary) << contenu; };
    };
    // Some splices keep the value's length in bytes: 50 zeros replace characters 100 to 149, and
    // four UTF-8 bytes replace the first four. With a value of 3450 characters the good file has
    // 33 + 3450 + 1 = 3484 bytes, so the cut at half keeps 1742, of which 1709 belong to the
    // value.
    const std::vector<Cas> cas = {
        {"the good file", texte(bon), {D::Restaure}},
        {"with CR LF line ends",
         texte("[SOFTWARE]\r\nBouncelot3\\Sauvegarde=" + v + "\r\n"),
         {D::Restaure}},
        {"empty", texte(""), {D::Frais}},
        {"cut in the middle of the value", texte(bon.substr(0, bon.size() / 2)), {D::ErreurBdr}},
        {"cut in the group line", texte("[SOFTW"), {D::Frais}},
        {"cut after the value name", texte(entete), {D::Frais}},
        {"binary garbage", texte(Octets(65536, 1)), {D::Frais, D::ErreurBdr}},
        {"garbage after the good value", texte(bon + Octets(4096, 2)), {D::Restaure, D::ErreurBdr}},
        {"zero bytes in the value",
         texte(entete + v.substr(0, 100) + std::string(50, '\0') + v.substr(150) + "\n"),
         {D::ErreurBdr}},
        {"100 MB of garbage",
         [](const std::string& f) { EcrireRepete(f, "", Octets(1 << 16, 3), 100'000'000); },
         {D::Frais}},
        {"a value of 100 MB",
         [&](const std::string& f) {
             EcrireRepete(f, entete, std::string(1 << 16, '7'), 100'000'000);
         },
         {D::Frais}},
        {"the good file in UTF-16",
         [&](const std::string& f) {
             std::string u16 = "\xFF\xFE";
             // Braces make a two-character string, the letter and its zero high byte; parentheses
             // would mean c copies of the zero.
             for (char c : bon) u16 += std::string{c, '\0'};
             std::ofstream(f, std::ios::binary) << u16;
         },
         {D::Frais, D::ErreurBdr}},
        {"letters outside ASCII in UTF-8",
         texte(entete + "\xC3\xA9\xC3\xA8" + v.substr(4) + "\n"),
         {D::ErreurBdr}},
        {"bytes of another code page",
         texte(entete + "\xE9\xE8" + v.substr(2) + "\n"),
         {D::ErreurBdr}},
        // Of a value written twice the last one is read; "12345" unscrambles to
        // nothing, which is no saved game at all.
        {"the value twice, a bad one last", texte(bon + entete + "12345\n"), {D::Frais}},
        {"the value twice, the good one last", texte(entete + "12345\n" + bon), {D::Restaure}},
        {"the group twice", texte(bon + bon), {D::Restaure}},
        {"no value, other keys",
         texte("[SOFTWARE]\nBouncelot3\\Autre=1\n[General]\nx=y\n"),
         {D::Frais}},
        {"an empty value", texte(entete + "\n"), {D::Frais}},
        {"a value read as a list",
         texte(entete + v.substr(0, 1000) + "," + v.substr(1000) + "\n"),
         {D::Restaure, D::ErreurBdr}},
        {"a quoted value with escapes",
         texte(entete + "\"" + v.substr(0, 10) + "\\x41\\0\\n\"\n"),
         {D::ErreurBdr}},
        {"a typed variant",
         texte(entete + "@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\xff\\xff\\xff\\xff)\n"),
         {D::Frais, D::ErreurBdr}},
        {"a byte array", texte(entete + "@ByteArray(" + v + ")\n"), {D::Restaure, D::ErreurBdr}},
        {"a folder in place of the file",
         [](const std::string& f) { QDir().mkpath(QString::fromStdString(f)); },
         {D::Frais}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        QTemporaryDir tmp;
        // The store is built before the damage is written because the path comes from its
        // fileName().
        platform::IniSettingsStore bdr(tmp.path().toStdString());
        c.ecrire(bdr.fileName().toStdString());
        const Depart d = DemarrerEtFermer(bdr);
        EXPECT_NE(std::find(c.permis.begin(), c.permis.end(), d), c.permis.end()) << Nom(d);
        // What the first start left behind gives a clean start.
        const Depart ensuite = DemarrerEtFermer(bdr);
        EXPECT_NE(ensuite, Depart::ErreurBdr);
        // A restored game must survive the first close as well, so the marker score has to come
        // back a second time.
        if (d == Depart::Restaure) {
            EXPECT_EQ(ensuite, Depart::Restaure);
        }
    }
}

}  // namespace
