// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line: the optional saved-game name, the options, the help.

#include <string>

#include "app/headless.h"

namespace app {

struct LigneCommande {
    enum class Action { Jouer, Aide, Version, Erreur };
    Action action = Action::Jouer;
    bool headless = false;
    std::string replay;  // --replay FILE: watch it and exit
    int vitesse = 1;     // --speed N
    OptionsHeadless options;
    std::string erreur;  // what was wrong, for one line on standard error
};

// Reads the arguments after the program name; nothing is started or touched.
LigneCommande LireLigneCommande(int argc, const char* const* argv);

// The usage text printed by --help.
const char* TexteAide();

}  // namespace app
