// SPDX-License-Identifier: GPL-3.0-or-later
#include "replay/fichier.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <variant>

#include "platform/core/random.h"
#include "platform/core/scheduler.h"
#include "replay/enregistrement.h"

namespace replay {
namespace {

// Checks that a recorded game survives being turned into text and read back, that damaged or
// foreign text is refused with a reason, and that the folder of recordings is pruned. One sample
// recording, built by Exemple, feeds the first two: Ecrire turns it into text, Lire gives back
// either a Fichier or a reason string, and the refusal cases are edits of that same text. The last
// two tests work on real files in the temporary directory and remove them afterwards.
constexpr std::string_view kVersion = "v 3.0 (Linux)";

// The arguments go from the most used to the least, so a key press needs three while a mouse input
// passes {} for both texts to reach x and y, as in -5, 457.
Entree E(std::int64_t tick, Entree::Sorte s, int a, int b = 0, std::string texte = {},
         std::string valeur = {}, int x = 0, int y = 0) {
    Entree e;
    e.tick = tick;
    e.sorte = s;
    e.a = a;
    e.b = b;
    e.x = x;
    e.y = y;
    e.texte = std::move(texte);
    e.valeur = std::move(valeur);
    return e;
}

// Every sort of input and of text that must survive the file.
Fichier Exemple() {
    using S = Entree::Sorte;
    // The refusal test edits this example by searching its written text for pieces such as "draws
    // 42", "chrono 95" or "type Ann", so a value changed here must be changed there too.
    Fichier f;
    f.version = kVersion;
    f.date = "2024-05-01T15:30:12";
    // The largest unsigned 64-bit value: reading it through a signed type would lose it.
    f.seed = 18446744073709551615ull;
    f.draws = 42;
    f.tick = 268435456;
    f.argument = "deux mots\\";
    f.langId = 1036;
    f.mailProbe = true;
    // A control byte, a byte beyond ASCII and a newline must be escaped to keep one printable line
    // per field; the second entry checks that an empty name and value come back empty.
    f.stockees = {{"Software\\Bouncelot3", "Sauvegarde", std::string("\x01\xe9 \n", 4)},
                  {"k", "", ""}};
    f.debutPartie = 268436000;
    // Ticks may repeat but not go back, nor come before f.tick; the first input sits exactly on
    // that bound.
    f.entrees = {E(268435456, S::Touche, 37, 7),
                 E(268435456, S::Touche, 3),  // its code reads as the digit 3's
                 E(268435456, S::Touche, 0, 0, "\xe9"),
                 E(268435500, S::Touche, 65, 1, "A"),
                 E(268435600, S::Texte, 0, 0, "Ann \\x20"),
                 E(268435600, S::Texte, 0, 0, ""),
                 E(268435700, S::Souris, 2, 1, {}, {}, -5, 457),
                 E(268435800, S::Clic, NbControles - 1),
                 E(268435900, S::Activation, 0),
                 E(268436000, S::Reponse, 7),
                 E(268436100, S::Reglage, 0, 0, "key.left", "Left,Num4"),
                 E(268436100, S::Reglage, 0),
                 E(268436100, S::Saut, 3600000)};
    f.fin = 268440000;
    f.evenements = 123;
    f.resultat = {1230, 3, 95, "Ann Lee", true};
    return f;
}

TEST(FichierRejeu, ReadsBackWhatItWrites) {
    const Fichier f = Exemple();
    const std::string texte = Ecrire(f);
    const Lecture lu = Lire(texte, kVersion);
    // The reason is fetched only when the assertion fails; on a successful read,
    // std::get<std::string> would throw.
    ASSERT_TRUE(std::holds_alternative<Fichier>(lu)) << std::get<std::string>(lu);
    EXPECT_EQ(std::get<Fichier>(lu), f);
    // One line a field or input, each printable.
    for (const char c : texte) EXPECT_TRUE(c == '\n' || (c >= 0x20 && c < 0x7f)) << int(c);
    // An end line of an earlier build, without the flag, reads as a game not over.
    std::string ancien = texte;
    // Eleven characters, the leading space included, so the end line keeps its newline.
    ancien.erase(ancien.find(" finished 1"), 11);
    const Lecture lu2 = Lire(ancien, kVersion);
    ASSERT_TRUE(std::holds_alternative<Fichier>(lu2)) << std::get<std::string>(lu2);
    EXPECT_FALSE(std::get<Fichier>(lu2).resultat.finie);
}

// A line of the example replaced (or the text changed) and the reason expected.
TEST(FichierRejeu, RefusesABadFileWithOneReason) {
    const std::string bon = Ecrire(Exemple());
    // Works on a fresh copy of the good text and changes the first match only. A piece that is not
    // found fails the expectation, then replace throws on npos.
    auto remplacer = [&](const std::string& de, const std::string& par) {
        std::string t = bon;
        const auto p = t.find(de);
        EXPECT_NE(p, std::string::npos) << de;
        return t.replace(p, de.size(), par);
    };
    // Each reason is a fragment looked for inside the message. Edits must trip the intended check
    // alone: 268435480 is below the preceding input's 268435500 yet above the start at 268435456,
    // so it is the order that is refused. The ELF literal is split because \x7f would otherwise
    // swallow the E and F as hex digits, and its length is given because it holds zero bytes.
    const struct {
        std::string texte;
        std::string raison;
    } kCas[] = {
        {"", "the file is empty"},
        {std::string("\x7f"
                     "ELF\x02\x01\x01\0\0",
                     9),
         "not a recorded game"},
        {"PK\x03\x04 garbage\n", "not a recorded game"},
        {bon.substr(0, bon.size() - 1), "cut short"},
        {bon.substr(0, bon.find("end ")), "cut short"},
        {bon.substr(0, 25), "cut short"},
        {remplacer("bouncelot3-replay 1", "bouncelot3-replay 9"),
         "format this program does not read"},
        {remplacer("version v 3.0 (Linux)", "version v 2.9 (Linux)"),
         "recorded by Bouncelot3 v 2.9 (Linux)"},
        {remplacer("seed ", "sead "), "line 4: a header line 'seed'"},
        {remplacer("268435600 type Ann", "268435480 type Ann"), "the tick goes back"},
        {remplacer("268435456 key Left", "1 key Left"), "before the start"},
        {remplacer("key A", "key NoSuchKey"), "unknown key"},
        {remplacer("click games", "click Nowhere"), "unknown control"},
        {remplacer("answer no", "answer maybe"), "unknown dialog answer"},
        {remplacer("activate off", "fly high"), "unknown input"},
        {remplacer("activate off", "jump 0"), "jump needs a time ahead"},
        {remplacer("activate off", "jump -5"), "jump needs a time ahead"},
        {remplacer("type Ann", "type A\\x4en"), "bad text"},
        {remplacer("type Ann", "type A\\x"), "bad text"},
        {remplacer("draws 42", "draws 99999999999"), "bad draws"},
        {remplacer("chrono 95", "chrono x"), "bad end"},
        {remplacer("finished 1", "finished 2"), "bad end"},
        {remplacer("finished 1", "finished"), "bad end"},
        {bon + "268440000 key A\n", "nothing may follow the end"},
        {std::string(TailleMax + 1, 'b'), "larger than 1 MB"},
    };
    for (const auto& c : kCas) {
        const Lecture lu = Lire(c.texte, kVersion);
        ASSERT_TRUE(std::holds_alternative<std::string>(lu)) << c.raison;
        EXPECT_NE(std::get<std::string>(lu).find(c.raison), std::string::npos)
            << "expected '" << c.raison << "', got '" << std::get<std::string>(lu) << "'";
    }
}

TEST(FichierRejeu, ReadsNoMoreThanTheLimitOfAHugeFile) {
    const auto chemin = std::filesystem::temp_directory_path() / "bl-rejeu-enorme.replay";
    { std::ofstream(chemin) << "x"; }
    std::filesystem::resize_file(chemin, 100u << 20);  // sparse: nothing to read but zeros
    const Lecture lu = LireFichier(chemin.string(), kVersion);
    // Removed before the assertions, since a failing ASSERT leaves the test at once.
    std::filesystem::remove(chemin);
    ASSERT_TRUE(std::holds_alternative<std::string>(lu));
    EXPECT_NE(std::get<std::string>(lu).find("larger than 1 MB"), std::string::npos);
}

// The folder keeps the most recent files and those the hall of fame keeps;
// other files are left alone.
TEST(Enregistreur, KeepsTheMostRecentAndTheKeptOnes) {
    namespace fs = std::filesystem;
    const fs::path dossier = fs::temp_directory_path() / "bl-rejeu-elaguer";
    // Leftovers of an interrupted run would upset the count at the end.
    fs::remove_all(dossier);
    fs::create_directories(dossier);
    // Dates are set by hand, one second apart and about an hour old, so the order of age doesn't
    // depend on how fast the loop runs and the new recording is the most recent.
    const auto ancien = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (int i = 0; i < 105; ++i) {
        const fs::path p = dossier / ("old-" + std::to_string(1000 + i) + std::string(Extension));
        // The temporary stream closes at the end of this statement, so its write can't change the
        // date set next.
        std::ofstream(p) << "x";
        fs::last_write_time(p, ancien + std::chrono::seconds(i));
    }
    std::ofstream(dossier / "notes.txt") << "x";
    platform::Scheduler scheduler;
    platform::VirtualLoop loop(scheduler);
    platform::Random hasard(1);
    Enregistreur enreg(scheduler, hasard);
    enreg.setDossier(dossier.string());
    // The predicate is given the bare file name, without the folder.
    enreg.setAGarder([](const std::string& f) { return f == "old-1000.replay"; });
    enreg.Demarrer("", 1033, false);
    enreg.Noter(E(0, Entree::Sorte::Touche, 65));
    enreg.Terminer(0, {});
    ASSERT_FALSE(enreg.dernierEcrit().empty());
    EXPECT_TRUE(fs::exists(enreg.dernierEcrit()));
    EXPECT_TRUE(fs::exists(dossier / "old-1000.replay"));  // kept though the oldest
    EXPECT_FALSE(fs::exists(dossier / "old-1001.replay"));
    EXPECT_FALSE(fs::exists(dossier / "old-1005.replay"));
    EXPECT_TRUE(fs::exists(dossier / "old-1006.replay"));
    EXPECT_TRUE(fs::exists(dossier / "notes.txt"));
    std::size_t n = 0;
    for (const auto& f : fs::directory_iterator(dossier)) n += f.path().extension() == Extension;
    // The kept file comes on top of the limit: old-1006 to old-1104 make 99, the new recording
    // 100, and old-1000 is the one more.
    EXPECT_EQ(n, NbPartiesGardees + 1);
    fs::remove_all(dossier);
}

}  // namespace
}  // namespace replay
