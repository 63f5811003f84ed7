// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The recorded games on disk: their folder, the date they are stamped with,
// the list of them, and the watching of one without a window.

#include <iosfwd>
#include <string>
#include <vector>

namespace app {

// DIR/games under --config-dir DIR, else $XDG_DATA_HOME/Bouncelot3/games
// (~/.local/share when unset).
std::string DossierParties(const std::string& configDir);
// The local date and time now, "YYYY-MM-DDTHH:MM:SS".
std::string DateLocale();
// The hall of fame (ranks 1 to 10), then the ten most recent games, newest
// first (rank "-"), one a line: `rank points level chrono date name file`.
// Files that cannot be read are left out.
std::vector<std::string> ListerParties(const std::string& dossier);

// Watches the recorded game in `fichier` and prints the status line where it
// ends on `out`; false, with one line on `err`, when the file is refused or
// the replay goes astray. `vitesse` is 1, 2, 4 or 8 (on the virtual clock
// every speed gives the same game).
bool RejouerFichier(const std::string& fichier, int vitesse, std::ostream& out, std::ostream& err);

}  // namespace app
