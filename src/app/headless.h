// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Headless play: the whole program on the virtual clock, driven by a script
// of commands read from a stream.

#include <iosfwd>
#include <optional>
#include <string>

namespace platform {
class DesktopServices;
class HeadlessDesktop;
}  // namespace platform
namespace shell {
class Jeu;
}

namespace app {

struct OptionsHeadless {
    bool seedGiven = false;
    unsigned long long seed = 0;
    std::string configDir;
    std::string argument;    // the first argument of the game
    bool mailProbe = false;  // answer yes to the mail-client probe
    bool reglages = false;   // open the settings window once the game is up
    bool parties = false;    // open the games window once the game is up
};

// The exit status of a run, in a debug build, during which the game's
// invariants broke at least once (each break is also reported on the error
// stream as it happens). The script still runs to its end first.
inline constexpr int kStatutInvariantCasse = 3;

// Runs the script to its end; returns the process exit status: 0, or
// kStatutInvariantCasse.
int ExecuterHeadless(const OptionsHeadless& options, std::istream& in, std::ostream& out,
                     std::ostream& err);

// The game's state in one line of `name=value` fields (the `status`
// command). `rejeu`: the game is a replay's.
std::string LigneStatut(const shell::Jeu& jeu, const platform::DesktopServices& bureau, bool rejeu);

// A script written while the game runs, by a program (the soak, the input
// storm): asked for each line when the timeline reaches it, with the game as
// it stands to look at.
class Auteur {
public:
    virtual ~Auteur() = default;
    // The next command line; nullopt ends the input. `hautNiveau` is false
    // inside a handler's wait (a Delay, a modal dialog).
    virtual std::optional<std::string> LigneSuivante(shell::Jeu& jeu,
                                                     platform::HeadlessDesktop& bureau,
                                                     bool hautNiveau) = 0;
};

// The same with the script written by `auteur`; the same exit status, for
// the whole run (restarts included).
int ExecuterHeadless(const OptionsHeadless& options, Auteur& auteur, std::ostream& out,
                     std::ostream& err);

}  // namespace app
