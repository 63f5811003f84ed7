// Finding whether a sound server may answer, before loading its client
// library: every place the library looks, and what does not count.

#include "platform/sound/sound_server.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QTemporaryDir>
#include <map>
#include <set>

#include "platform/sound/sound_output.h"

namespace {

// A machine made of maps, so that the search can be tested without touching the real environment
// or disk. Its defaults must hold no clue of a server, since the cases expecting false build on
// them.
struct Systeme {
    std::map<std::string, std::string> env{
        {"XDG_RUNTIME_DIR", "/run/user/1"}, {"HOME", "/home/p"}, {"DISPLAY", ":0"}};
    std::set<std::string> chemins;                // what exists (sockets)
    std::map<std::string, std::string> fichiers;  // configurations, by path

    bool Repond() const {
        platform::SoundServerClues c;
        // A variable that is absent gives nullopt, while one set to an empty string gives that
        // string. The search can thus tell the two apart.
        c.env = [this](const char* nom) -> std::optional<std::string> {
            const auto i = env.find(nom);
            return i == env.end() ? std::nullopt : std::optional<std::string>(i->second);
        };
        // A configuration file exists too, so a case lists it in fichiers alone and need not
        // repeat it in chemins.
        c.exists = [this](const std::string& p) { return chemins.count(p) > 0 || fichiers.count(p) > 0; };
        c.readFile = [this](const std::string& p) -> std::optional<std::string> {
            const auto i = fichiers.find(p);
            return i == fichiers.end() ? std::nullopt : std::optional<std::string>(i->second);
        };
        c.files = [this](const std::string& dossier) {
            std::vector<std::string> noms;
            // The added slash keeps neighbours with the same prefix out, and the names returned
            // are relative to the folder: for /etc/pulse/client.conf.d, the entry
            // /etc/pulse/client.conf.d/01-reseau.conf gives 01-reseau.conf. A folder without files
            // gives an empty list.
            for (const auto& [p, texte] : fichiers)
                if (p.starts_with(dossier + "/")) noms.push_back(p.substr(dossier.size() + 1));
            return noms;
        };
        return platform::soundServerMayAnswer(c);
    }
};

// Each case changes the default machine by as little as it can, so that its verdict rests on one
// clue. The cases expecting false matter as much as the others: they keep ordinary settings, local
// displays and backup files from counting as a server.
TEST(SoundServer, IsLookedForWhereverTheClientLibraryWouldFindOne) {
    const struct {
        const char* cas;
        std::map<std::string, std::string> env;  // set over the defaults; "" removes
        std::set<std::string> chemins;
        std::map<std::string, std::string> fichiers;
        bool repond;
    } cas[] = {
        {"nothing anywhere", {}, {}, {}, false},
        {"a server named in the environment", {{"PULSE_SERVER", "tcp:salon"}}, {}, {}, true},
        {"an empty name is none", {{"PULSE_SERVER", ""}}, {}, {}, false},
        {"a configuration of its own", {{"PULSE_CLIENTCONFIG", "/home/p/pa.conf"}}, {}, {}, true},
        {"the user's socket", {}, {"/run/user/1/pulse/native"}, {}, true},
        {"a runtime path moves the socket", {{"PULSE_RUNTIME_PATH", "/tmp/pa"}}, {"/tmp/pa/native"}, {}, true},
        {"and the usual one no longer counts", {{"PULSE_RUNTIME_PATH", "/tmp/pa"}}, {"/run/user/1/pulse/native"}, {},
         false},
        {"no runtime folder: the library looks on its own", {{"XDG_RUNTIME_DIR", ""}}, {}, {}, true},
        {"the system-wide socket", {}, {"/run/pulse/native"}, {}, true},
        {"the system-wide socket, old path", {}, {"/var/run/pulse/native"}, {}, true},
        {"commented and other settings", {}, {},
         {{"/etc/pulse/client.conf", "; default-server =\n# auto-connect-localhost = yes\nautospawn = no\n"}}, false},
        {"a server in the system configuration", {}, {},
         {{"/etc/pulse/client.conf", "autospawn = no\n  default-server = unix:/srv/pa\n"}}, true},
        {"in a configuration snippet", {}, {},
         {{"/etc/pulse/client.conf.d/01-reseau.conf", "auto-connect-localhost=yes\n"}}, true},
        {"a snippet not named .conf is not read", {}, {},
         {{"/etc/pulse/client.conf.d/01-reseau.conf.bak", "default-server = salon\n"}}, false},
        {"in the user's configuration", {}, {},
         {{"/home/p/.config/pulse/client.conf", "auto-connect-display = yes\n"}}, true},
        {"in the user's configuration folder of choice", {{"XDG_CONFIG_HOME", "/home/p/conf"}}, {},
         {{"/home/p/conf/pulse/client.conf", "default-server = salon\n"}}, true},
        {"in the old user configuration", {}, {}, {{"/home/p/.pulse/client.conf", "default-server = salon\n"}}, true},
        {"a display on another machine", {{"DISPLAY", "localhost:10.0"}}, {}, {}, true},
        {"a local display, named", {{"DISPLAY", "unix:0"}}, {}, {}, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        // A new machine for each case, so that no variable set or removed by one reaches the next.
        Systeme s;
        for (const auto& [nom, valeur] : c.env) {
            // An empty value removes the variable, except for PULSE_SERVER, which stays set but
            // empty: that is the very state the case of the empty name checks.
            if (valeur.empty() && nom != "PULSE_SERVER") s.env.erase(nom);
            else s.env[nom] = valeur;
        }
        s.chemins = c.chemins;
        s.fichiers = c.fichiers;
        EXPECT_EQ(s.Repond(), c.repond);
    }
}

TEST(SoundServer, WithNoneTheOutputStaysSilentWithoutLoadingTheLibrary) {
    // This process's own environment, pointing at an empty runtime folder and home.
    const QTemporaryDir vide;
    ASSERT_TRUE(vide.isValid());
    const std::string dossier = vide.path().toStdString();
    // Each of these could be a clue by itself or send the search to another folder, so they must
    // be gone before the search runs.
    for (const char* nom : {"PULSE_SERVER", "PULSE_CLIENTCONFIG", "XDG_CONFIG_HOME"}) unsetenv(nom);
    // This path replaces the usual runtime folder in the search for the user's socket, so
    // XDG_RUNTIME_DIR can stay as it is.
    setenv("PULSE_RUNTIME_PATH", dossier.c_str(), 1);
    setenv("HOME", dossier.c_str(), 1);
    // A display on this machine is no clue, whereas one on another host would be.
    setenv("DISPLAY", ":99", 1);
    // The search stops at the first clue that a server may answer: the last
    // socket found or configuration read is the one that keeps this test from
    // running on this machine.
    std::string indice;
    platform::SoundServerClues systeme = platform::SoundServerClues::system();
    // The originals are copied before being replaced. Wrappers that called through systeme would
    // end up calling themselves.
    const auto existe = systeme.exists;
    const auto lire = systeme.readFile;
    systeme.exists = [&](const std::string& p) {
        const bool la = existe(p);
        if (la) indice = "socket " + p;
        return la;
    };
    systeme.readFile = [&](const std::string& p) {
        auto texte = lire(p);
        if (texte) indice = "client configuration " + p;
        return texte;
    };
    // The environment cannot move the system-wide sockets or /etc/pulse, so a machine that has
    // them may still give a clue. The test is then skipped, as the output would be right to load
    // the library.
    if (platform::soundServerMayAnswer(systeme))
        GTEST_SKIP() << "a sound server may answer on this machine (" << indice << ")";

    platform::SoundOutput sortie;
    EXPECT_FALSE(sortie.connected());
    sortie.setFormat("not a wave");
    sortie.play("not a wave");
    // RTLD_NOLOAD gives a handle only when the library is already in the process and never loads
    // it itself. A null result therefore shows that neither building the output nor the calls
    // above brought it in. The check sees the whole process, so a load by any other code would
    // show as well.
    EXPECT_EQ(dlopen("libpulse.so.0", RTLD_NOW | RTLD_NOLOAD), nullptr);
}

}  // namespace
