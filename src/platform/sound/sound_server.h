#pragma once
// Whether a sound server may answer this program, found the way the sound
// server's client library looks for one, without loading that library: it
// and the libraries it brings (codecs, the system journal, ...) take about
// 1.6 MB of memory, for nothing when no server can answer.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// What the search reads of the system.
struct SoundServerClues {
    std::function<std::optional<std::string>(const char* name)> env;
    std::function<bool(const std::string& path)> exists;
    std::function<std::optional<std::string>(const std::string& path)> readFile;
    std::function<std::vector<std::string>(const std::string& folder)> files;  // names, in any order
    // The process's environment and files.
    static SoundServerClues system();
};

// False only when no server can answer: none named in the environment or in
// a client configuration (nor a configuration that lets the library look on
// the network), no socket where a local server listens (the user's or the
// system's), and the display, if any, on this machine.
bool soundServerMayAnswer(const SoundServerClues& clues);

}  // namespace platform
