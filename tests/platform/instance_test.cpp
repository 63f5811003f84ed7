// SPDX-License-Identifier: GPL-3.0-or-later
// One copy at a time: a later copy's call reaches the running one through its
// socket, with the launch's tokens, whatever a crashed copy left behind.

#include "window/instance.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <optional>

#include "platform/x11/activation_x11.h"
#include "support/application_qt.h"

namespace {

using window::InstanceUnique;
using window::JetonActivation;

// A private runtime folder of its own for each test.
struct DossierExecution : ::testing::Test {
    void SetUp() override {
        AssurerApplicationQt();
        ASSERT_TRUE(dossier.isValid());
        ancien = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dossier.path()));
    }
    void TearDown() override { qputenv("XDG_RUNTIME_DIR", ancien); }

    // Runs the event loop until the running copy has taken a call, 10 s at most.
    static std::optional<JetonActivation> Recevoir(InstanceUnique& premiere) {
        std::optional<JetonActivation> recu;
        QEventLoop boucle;
        premiere.EcouterAppels([&](const JetonActivation& j) {
            recu = j;
            boucle.quit();
        });
        QTimer::singleShot(10000, &boucle, &QEventLoop::quit);
        boucle.exec();
        return recu;
    }

    QTemporaryDir dossier;
    QByteArray ancien;
};

TEST_F(DossierExecution, ALaterCopyHandsTheRunningOneItsLaunchTokens) {
    InstanceUnique premiere(QStringLiteral("jeu"));
    ASSERT_TRUE(premiere.Acquerir());
    InstanceUnique seconde(QStringLiteral("jeu"));
    ASSERT_FALSE(seconde.Acquerir());
    ASSERT_TRUE(seconde.AppelerPremiere({"wl-token.1", "kwin-12 34_TIME4242"}));
    const auto recu = Recevoir(premiere);
    ASSERT_TRUE(recu);
    EXPECT_EQ(recu->wayland, "wl-token.1");
    EXPECT_EQ(recu->x11, "kwin-12 34_TIME4242");
    // Without tokens (started from a terminal) the call comes all the same.
    ASSERT_TRUE(seconde.AppelerPremiere({}));
    const auto nu = Recevoir(premiere);
    ASSERT_TRUE(nu);
    EXPECT_TRUE(nu->wayland.isEmpty() && nu->x11.isEmpty());
}

TEST_F(DossierExecution, ASocketLeftByACrashedCopyIsTakenOverAndNoneLeftAtTheEnd) {
    const QString chemin = dossier.path() + QStringLiteral("/jeu.socket");
    {
        // A copy that died listening: its socket stays, nobody answers on it.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        const QByteArray c = QFile::encodeName(chemin);
        std::copy(c.begin(), c.end(), a.sun_path);
        ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
        ASSERT_EQ(::listen(fd, 1), 0);
        ::close(fd);
    }
    InstanceUnique seconde(QStringLiteral("jeu"));
    EXPECT_FALSE(seconde.AppelerPremiere({})) << "a dead socket answers";
    {
        InstanceUnique premiere(QStringLiteral("jeu"));
        ASSERT_TRUE(premiere.Acquerir());
        ASSERT_EQ(premiere.cheminAppels(), chemin);
        ASSERT_TRUE(seconde.AppelerPremiere({"t", {}}));
        const auto recu = Recevoir(premiere);
        ASSERT_TRUE(recu);
        EXPECT_EQ(recu->wayland, "t");
    }
    EXPECT_FALSE(QFile::exists(chemin));
    EXPECT_FALSE(seconde.AppelerPremiere({}));
}

TEST(AppelSecondeCopie, OnlyAWellFormedCallIsTaken) {
    const QByteArray deux = InstanceUnique::MessageAppel({"w", "x_TIME1"});
    const struct {
        const char* nom;
        QByteArray message;
        bool valable;
        JetonActivation attendu;
    } cas[] = {
        {"both tokens", deux, true, {"w", "x_TIME1"}},
        {"no token", InstanceUnique::MessageAppel({}), true, {}},
        {"a name of a later version", deux + "AUTRE=1\n", true, {"w", "x_TIME1"}},
        {"the settings asked for",
         InstanceUnique::MessageAppel({"", "", true}),
         true,
         {"", "", true}},
        {"another command", "quitter\n", false, {}},
        {"cut short", deux.chopped(1), false, {}},
        {"a control character", "montrer\nDESKTOP_STARTUP_ID=a\tb\n", false, {}},
        {"a line without a name", "montrer\n=w\n", false, {}},
        {"too long",
         "montrer\nXDG_ACTIVATION_TOKEN=" + QByteArray(InstanceUnique::kTailleAppelMax, 'a') + "\n",
         false,
         {}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        JetonActivation j{"avant", "avant"};
        EXPECT_EQ(InstanceUnique::LireAppel(c.message, j), c.valable);
        if (!c.valable) continue;
        EXPECT_EQ(j.wayland, c.attendu.wayland);
        EXPECT_EQ(j.x11, c.attendu.x11);
        EXPECT_EQ(j.reglages, c.attendu.reglages);
    }
    // A token that would break a line is not sent.
    JetonActivation j;
    ASSERT_TRUE(InstanceUnique::LireAppel(InstanceUnique::MessageAppel({"a\nXDG", "b"}), j));
    EXPECT_TRUE(j.wayland.isEmpty());
    EXPECT_EQ(j.x11, "b");
}

// The launch's time in an X11 startup id dates the window's activation.
TEST(IdDemarrage, TheUsersTimeIsReadFromTheLastTimeMark) {
    const struct {
        const char* id;
        std::uint32_t temps;
    } cas[] = {
        {"kwin-1234-host_TIME98765", 98765},
        {"a_TIME1_TIME2", 2},
        {"sans-temps", 0},
        {"a_TIME", 0},
        {"a_TIME12x", 0},
        {"a_TIME4294967296", 0},
        {"a_TIME4294967295", 4294967295u},
    };
    for (const auto& c : cas) EXPECT_EQ(platform::TempsIdDemarrage(c.id), c.temps) << c.id;
}

}  // namespace
