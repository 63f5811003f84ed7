#pragma once
// Headless play: the whole program on the virtual clock, driven by a script
// of commands read from a stream.

#include <iosfwd>
#include <optional>
#include <string>

namespace platform {
class HeadlessDesktop;
}
namespace shell {
class Jeu;
}

namespace app {

struct OptionsHeadless {
    bool seedGiven = false;
    unsigned long long seed = 0;
    std::string configDir;
    std::string argument;      // the first argument of the game
    bool mailProbe = false;    // answer yes to the mail-client probe
};

// Runs the script to its end; returns the process exit status.
int ExecuterHeadless(const OptionsHeadless& options, std::istream& in, std::ostream& out,
                     std::ostream& err);

// A script written while the game runs, by a program (the soak, the input
// storm): asked for each line when the timeline reaches it, with the game as
// it stands to look at.
class Auteur {
public:
    virtual ~Auteur() = default;
    // The next command line; nullopt ends the input. `hautNiveau` is false
    // inside a handler's wait (a Delay, a modal dialog).
    virtual std::optional<std::string> LigneSuivante(shell::Jeu& jeu, platform::HeadlessDesktop& bureau,
                                                     bool hautNiveau) = 0;
};

int ExecuterHeadless(const OptionsHeadless& options, Auteur& auteur, std::ostream& out,
                     std::ostream& err);

}  // namespace app
