// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/bdr.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "platform/qt/ini_settings_store.h"

namespace {

using store::EcrireStringDansBdr;
using store::LireStringDansBdr;

// Checks that saved games survive in an INI file that stands in for registry values: what is
// written is read back, odd names stay single values, and a write replaces the file whole. The
// tests write through the store functions, then often look at the raw file or its folder, which
// this helper and QSettings read without going through the store. The last test kills a writing
// process to show that no half-written file is left.
std::string Contenu(const QString& fichier) {
    std::ifstream in(fichier.toStdString(), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class Bdr : public ::testing::Test {
protected:
    QTemporaryDir tmp;
    // Only a path at this point: the folder isn't created until the first write, which the first
    // test relies on. The members are built in this order, each from the one before.
    QString dossier = tmp.path() + "/Bouncelot3";
    platform::IniSettingsStore bdr{dossier.toStdString()};
};

TEST_F(Bdr, ReadingAValueNeverWrittenGivesEmptyTextAndCreatesNothing) {
    EXPECT_EQ(LireStringDansBdr(bdr, "Sauvegarde"), "");
    EXPECT_FALSE(QDir(dossier).exists());
    EcrireStringDansBdr(bdr, "Sauvegarde", "b4e0");
    EXPECT_EQ(LireStringDansBdr(bdr, "Sauvegarde joueur2"), "");
    EXPECT_EQ(QDir(dossier).entryList(QDir::Files), QStringList{"Bouncelot3.ini"});
}

TEST_F(Bdr, KeepsEachValueUnderTheGamesKeyAndReplacesIt) {
    EcrireStringDansBdr(bdr, "Sauvegarde", "b4e0");
    EcrireStringDansBdr(bdr, "Sauvegarde joueur2", "9a2f");
    EXPECT_EQ(LireStringDansBdr(bdr, "Sauvegarde"), "b4e0");
    EXPECT_EQ(LireStringDansBdr(bdr, "Sauvegarde joueur2"), "9a2f");
    EcrireStringDansBdr(bdr, "Sauvegarde", "");  // the erased game
    EXPECT_EQ(LireStringDansBdr(bdr, "Sauvegarde"), "");
    EXPECT_EQ(bdr.read(store::CleBdr, "Sauvegarde"), std::string());
    EXPECT_EQ(LireStringDansBdr(bdr, "Sauvegarde joueur2"), "9a2f");
    // The key path reads in the file as it did in the registry.
    const std::string texte = Contenu(bdr.fileName());
    // The first part of the key path becomes the INI group, and the separator after Bouncelot3 is
    // written as a backslash.
    EXPECT_NE(texte.find("[SOFTWARE]\nBouncelot3\\Sauvegarde="), std::string::npos) << texte;
}

TEST_F(Bdr, AnArgumentBecomesPartOfOneValueNameOnly) {
    const std::string arguments[] = {
        "a/b\\c=d/../..  e",
        "/",
        "\\",
        "..",
        "../../../etc/passwd",
        "=",
        "x=y\nz=w",
        "[General]",
        "%2F",
        "_2F",
        "_",
        " ",
        "Bouncelot3/Sauvegarde",
        "\xE9t\xE9",
    };
    std::set<std::string> noms;
    for (const std::string& a : arguments) {
        const std::string nom = "Sauvegarde " + a;
        noms.insert(nom);
        // The set's size numbers the values v1, v2 and so on, as every name is new.
        EcrireStringDansBdr(bdr, nom, "v" + std::to_string(noms.size()));
    }
    EcrireStringDansBdr(bdr, "Sauvegarde", "plain");
    // Read back only after all the writes, so two names sharing one entry would show: the earlier
    // one would return the later one's number.
    int i = 0;
    for (const std::string& a : arguments)
        EXPECT_EQ(LireStringDansBdr(bdr, "Sauvegarde " + a), "v" + std::to_string(++i)) << a;
    EXPECT_EQ(LireStringDansBdr(bdr, "Sauvegarde"), "plain");

    // One file, one group, one value per name and no sub-key.
    EXPECT_EQ(QDir(dossier).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{"Bouncelot3.ini"});
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{"Bouncelot3"});
    QSettings s(bdr.fileName(), QSettings::IniFormat);
    EXPECT_EQ(s.childGroups(), QStringList{"SOFTWARE"});
    const QStringList cles = s.allKeys();
    EXPECT_EQ(cles.size(), static_cast<qsizetype>(std::size(arguments)) + 1);
    for (const QString& cle : cles) {
        EXPECT_TRUE(cle.startsWith("SOFTWARE/Bouncelot3/")) << cle.toStdString();
        // Two slashes are those of the key path itself. A third would mean that a slash in an
        // argument had opened a sub-key.
        EXPECT_EQ(cle.count('/'), 2) << cle.toStdString();
    }
}

TEST_F(Bdr, AWriteReplacesTheFileByRenamingAWholeNewOne) {
    // Both values have the same length, so only their letters can tell the old content from the
    // new.
    const std::string ancien(3450, 'b');
    const std::string nouveau(3450, '4');
    EcrireStringDansBdr(bdr, "Sauvegarde", ancien);
    // A reader that opened the file before the write keeps the old file whole:
    // the new content went to another file, renamed over the old name.
    std::ifstream avant(bdr.fileName().toStdString(), std::ios::binary);
    const std::string texteAvant = Contenu(bdr.fileName());
    EcrireStringDansBdr(bdr, "Sauvegarde", nouveau);
    std::ostringstream lu;
    lu << avant.rdbuf();
    EXPECT_EQ(lu.str(), texteAvant);
    EXPECT_NE(lu.str().find(ancien), std::string::npos);
    EXPECT_EQ(LireStringDansBdr(bdr, "Sauvegarde"), nouveau);
    // Hidden files are listed too, so a temporary file left by the write would be noticed.
    EXPECT_EQ(QDir(dossier).entryList(QDir::Files | QDir::Hidden), QStringList{"Bouncelot3.ini"});
}

// A writer killed at any point of its writes leaves a saved game that is
// either the previous one or a new one, never a mix or a cut.
TEST(BdrTue, AWriterKilledMidWriteLeavesAWholeSavedGame) {
    const std::string valeurs[] = {std::string(3450, 'b'), std::string(3450, 'e'),
                                   std::string(3450, '0')};
    // Each round lets the child finish one more write before it signals, which varies the moment
    // of the kill: in round 3 the signal follows the fourth write.
    for (int essai = 0; essai < 12; ++essai) {
        QTemporaryDir tmp;
        platform::IniSettingsStore bdr(tmp.path().toStdString());
        EcrireStringDansBdr(bdr, "Sauvegarde", valeurs[0]);
        int tube[2];
        ASSERT_EQ(pipe(tube), 0);
        const pid_t enfant = fork();
        ASSERT_GE(enfant, 0);
        if (enfant == 0) {
            close(tube[0]);
            platform::IniSettingsStore b(tmp.path().toStdString());
            // The loop has no exit, so the child never goes on into the parent's checks; only the
            // kill ends it.
            for (unsigned i = 0;; ++i) {
                EcrireStringDansBdr(b, "Sauvegarde", valeurs[1 + i % 2]);
                if (i == static_cast<unsigned>(essai)) (void)!write(tube[1], "x", 1);
            }
        }
        // With its own copy of the write end closed, the parent's read returns 0 if the child dies
        // early, where it would otherwise block for good.
        close(tube[1]);
        char c = 0;
        ASSERT_EQ(read(tube[0], &c, 1), 1);  // the child is now somewhere in its writes
        kill(enfant, SIGKILL);
        int etat = 0;
        // Waits until the child is really gone, so that nothing changes the file while it is read.
        waitpid(enfant, &etat, 0);
        close(tube[0]);

        const std::string texte = Contenu(bdr.fileName());
        const std::string debut = "[SOFTWARE]\nBouncelot3\\Sauvegarde=";
        ASSERT_EQ(texte.rfind(debut, 0), 0u) << texte.substr(0, 80);
        const std::string valeur =
            texte.substr(debut.size(), texte.find('\n', debut.size()) - debut.size());
        // The first value is no longer acceptable: the signal came after at least one finished
        // write by the child.
        EXPECT_TRUE(valeur == valeurs[1] || valeur == valeurs[2]) << essai << ": " << valeur.size();
    }
}

}  // namespace
