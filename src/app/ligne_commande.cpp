// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ligne_commande.h"

#include <charconv>
#include <optional>
#include <string_view>

namespace app {
namespace {

// An option's value: after '=' in the same argument, or the next argument.
std::optional<std::string> Valeur(std::string_view collee, bool aEgal, int& i, int argc,
                                  const char* const* argv) {
    // An attached value may be empty: `--seed=` yields "" rather than nullopt, so callers that
    // need text must test for both.
    if (aEgal) return std::string(collee);
    if (i + 1 >= argc) return std::nullopt;
    // The next argument is taken whatever it looks like, so `--config-dir --headless` names a
    // folder called "--headless". `i` is the caller's loop index, by reference: advancing it here
    // keeps the loop from reading the value again as an argument of its own.
    return std::string(argv[++i]);
}

}  // namespace

// The text is a string literal, so the pointer stays valid for the whole run and nobody frees it.
// Nothing ties it to LireLigneCommande: an option added or changed there has to be edited here by
// hand.
const char* TexteAide() {
    // A raw literal prints its line breaks, quotes and backslashes as they stand; a closing
    // parenthesis directly followed by a double quote would end it early.
    return R"(Usage: bouncelot3 [OPTION]... [--] [NAME]
Bouncelot3: pairs of coloured halves fall into a well of smilies; line up
four of a colour to clear them.

NAME keeps a saved game of its own; without it, the game plays the default one.
Started again while it runs, the game comes back from the notification area
or the task bar, and the second start ends.

Options:
  --config-dir DIR  keep the saved games in DIR/Bouncelot3.ini instead of
                    $XDG_CONFIG_HOME/Bouncelot3/Bouncelot3.ini
  --seed N          seed the random draws with N, a whole number
  --headless        play without a window, on a virtual clock, a script of
                    commands read from standard input (see bouncelot3(6))
  --mail-probe      with --headless: a mail client is found when asked for
  --settings        open the settings window (keys, size, colour marks) with
                    the game
  --games           open the games window (your best and recent games) with
                    the game
  --replay FILE     watch the recorded game FILE in the game's window (keys 1
                    to 4: speed, Space: pause, Esc: stop), print its final
                    status line and exit; without a display, or with
                    --headless, straight through on the virtual clock
  --speed N         with --replay: 1, 2, 4 or 8 times as fast
  -h, --help        print this help and exit
  --version         print the name and version and exit
  --                end of the options: NAME may then begin with a dash

Keys (the defaults; the settings window, F6, changes them):
  Left, Right       move the pair (also keypad 4, 6)
  Up                turn the pair (also keypad 5, 8)
  Down, Space       drop the pair quickly (also keypad 0, 2)
  Enter             pause with the menu, or resume from it
  any other key     start a level from its banner
  Esc               panic: hide the game in the notification area
  F1                help: the keys, the mouse and the options
  F2                new game
  F3                sound on or off
  F4                the records web page
  F5                send your record
  F6                the settings: keys, window size, colour marks
  F7                your games: the ten best and the ten most recent
  Alt+F4            close (the game is saved)

Gamepad (any common pad, plugged in at any time; the settings change it):
  d-pad, left stick move the pair (d-pad up turns it, down drops it)
  A, X              turn the pair, drop it quickly
  Start             pause with the menu, resume, start a level
  Back              new game
  A, B              in the new game's dialogs: OK, Cancel

Mouse: drag the window by its face; the buttons on the face open the menu,
minimise the window and close the game; resting the pointer on an option's
icon tells what it does.

Exit status:
  0                 the game ended normally
  1                 no display to open, or --replay's file was refused
  2                 a command line it does not understand
  3                 with --headless, the game's state broke its own rules
                    during the script (builds with debugging checks only)

Every game is recorded in $XDG_DATA_HOME/Bouncelot3/games (DIR/games with
--config-dir DIR); the 100 most recent are kept, and the ten best finished
games (lost, or left for a new game) make your local hall of fame.
)";
}

// One pass from left to right, filling a result that starts as a plain windowed game. The first
// mistake, or the first help or version option, ends the reading, so `--help --bogus` shows the
// help while `--bogus --help` is an error. A repeated option that takes a value keeps the last one
// given.
LigneCommande LireLigneCommande(int argc, const char* const* argv) {
    LigneCommande l;
    // Returns a copy of the result as filled so far; options read before the mistake are still in
    // it, so callers must look at `action` first.
    auto erreur = [&l](std::string texte) {
        l.action = LigneCommande::Action::Erreur;
        l.erreur = std::move(texte);
        return l;
    };
    bool finOptions = false;
    bool nomVu = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i] ? argv[i] : "";
        // An empty argument and a lone "-" are too short to be options and count as names. After
        // "--" everything lands here, even a second "--".
        if (finOptions || a.size() < 2 || a[0] != '-') {
            // One plain argument names the saved game; a second one is a mistake.
            if (nomVu) return erreur("unexpected argument '" + std::string(a) + "'");
            l.options.argument = std::string(a);
            // A separate flag, since an empty name also uses up the single place: testing
            // `argument` for emptiness would let a second name through.
            nomVu = true;
            continue;
        }
        if (a == "--") {
            finOptions = true;
            continue;
        }
        const std::size_t egal = a.find('=');
        // Only long options split, at the first '=': `--config-dir=a=b` gives the name
        // `--config-dir` and the value "a=b", while `-h=1` stays whole and ends as an unknown
        // option.
        const bool aEgal = a.starts_with("--") && egal != std::string_view::npos;
        const std::string_view nom = aEgal ? a.substr(0, egal) : a;
        const std::string_view collee = aEgal ? a.substr(egal + 1) : std::string_view();
        const bool drapeau = nom == "-h" || nom == "--help" || nom == "--version" ||
                             nom == "--headless" || nom == "--mail-probe" || nom == "--settings" ||
                             nom == "--games";
        // Checked before the flags are acted on; otherwise `--headless=no` would turn headless
        // play on.
        if (drapeau && aEgal) return erreur("option '" + std::string(nom) + "' takes no value");
        if (nom == "-h" || nom == "--help") {
            l.action = LigneCommande::Action::Aide;
            return l;
        }
        if (nom == "--version") {
            l.action = LigneCommande::Action::Version;
            return l;
        }
        if (nom == "--headless") {
            l.headless = true;
        } else if (nom == "--mail-probe") {
            l.options.mailProbe = true;
        } else if (nom == "--settings") {
            l.options.reglages = true;
        } else if (nom == "--games") {
            l.options.parties = true;
        } else if (nom == "--seed") {
            const auto v = Valeur(collee, aEgal, i, argc, argv);
            const char* fin = v ? v->data() + v->size() : nullptr;
            // With no value there is no text to parse, so a ready-made failure stands in for the
            // result.
            auto [p, ec] = v ? std::from_chars(v->data(), fin, l.options.seed)
                             : std::from_chars_result{nullptr, std::errc::invalid_argument};
            // Parsing must succeed and use up the whole text: "12x" stops at the x and is refused,
            // as are "-5", "+5", a leading space and a number too large for the type.
            if (!v || v->empty() || ec != std::errc() || p != fin)
                return erreur("option '--seed' needs a whole number");
            // Tells `--seed 0` apart from no seed at all, since the field is 0 by default.
            l.options.seedGiven = true;
        } else if (nom == "--replay") {
            const auto v = Valeur(collee, aEgal, i, argc, argv);
            if (!v || v->empty()) return erreur("option '--replay' needs a file");
            l.replay = *v;
        } else if (nom == "--speed") {
            const auto v = Valeur(collee, aEgal, i, argc, argv);
            if (!v || (*v != "1" && *v != "2" && *v != "4" && *v != "8"))
                return erreur("option '--speed' needs 1, 2, 4 or 8");
            // The test above left exactly one digit, so subtracting '0' gives the number: '8'
            // becomes 8.
            l.vitesse = (*v)[0] - '0';
        } else if (nom == "--config-dir") {
            const auto v = Valeur(collee, aEgal, i, argc, argv);
            if (!v || v->empty()) return erreur("option '--config-dir' needs a folder");
            l.options.configDir = *v;
        } else {
            return erreur("unknown option '" + std::string(nom) + "'");
        }
    }
    // Waits until all arguments are read, so that `--speed 4 --replay FILE` works as well as the
    // reverse order.
    if (l.vitesse != 1 && l.replay.empty()) return erreur("option '--speed' needs --replay");
    return l;
}

}  // namespace app
