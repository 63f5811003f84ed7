// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's sounds. A sound's number is its importance, the lower the more
// important: within 15 ms of a sound, one with a higher number is dropped. The
// numbers are also what the desktop is asked to play, and what the headless
// mode prints.

#include <array>

namespace engine {

enum class Son : int {
    MenuPorte = 10,            // the menu opens or closes
    Record = 18,               // a lost game that beats the record
    PartiePerdue = 19,         // a lost game
    Evenement = 20,            // a level starts, the game comes back from hiding
    Explosion = 30,            // a removal while an explosion is in the well
    Suppression = 40,          // lines are removed
    OptionDeclenchement = 50,  // an option starts or ends
    OptionClignotement = 60,   // an option is announced
    OptionSelection = 70,      // the draw crosses out an option
    Pose = 80,                 // a pair lands
    MenuClic = 90,             // a click in the menu
};

// Every sound with the WAVE resource it plays (several share one).
struct SonFichier {
    Son son;
    const char* fichier;
};
inline constexpr std::array<SonFichier, 11> Sons{{
    {Son::MenuPorte, "MenuPorte"},
    {Son::Record, "Evenement"},
    {Son::PartiePerdue, "Evenement"},
    {Son::Evenement, "Evenement"},
    {Son::Explosion, "Explosion"},
    {Son::Suppression, "Suppression"},
    {Son::OptionDeclenchement, "OptionDeclenchement"},
    {Son::OptionClignotement, "OptionClignotement"},
    {Son::OptionSelection, "OptionSelection"},
    {Son::Pose, "Pose"},
    {Son::MenuClic, "MenuClic"},
}};

}  // namespace engine
