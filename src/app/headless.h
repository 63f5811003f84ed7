#pragma once
// Headless play: the whole program on the virtual clock, driven by a script
// of commands read from a stream.

#include <iosfwd>
#include <string>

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

}  // namespace app
