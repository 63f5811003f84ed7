// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A recorded game as a text file a person can read: a header that says how
// the program started (its version, the random generator's state, the clock,
// the values it read from the settings store, among them the saved game it
// restored), then every input that reached the game, one a line, with the
// scheduler's tick at which it arrived, then the end. The game is
// deterministic on the scheduler's clock, so these replay it exactly.
//
//   bouncelot3-replay 1
//   version v 3.0 (Linux)
//   date 2024-05-01 15:30:12
//   seed 7
//   draws 0
//   tick 268435456
//   argument \e
//   langid 1033
//   mailprobe 0
//   store Software\x5cBouncelot3 Reglages key.left=Left,Num4...
//   game 268435456
//   268436456 key Space
//   268437456 key Left shift
//   268438000 type Ann\x20e
//   268439000 mouse down 120 40 left
//   268440000 click PopQuitter
//   268441000 activate off
//   268442000 answer ok
//   268443000 setting key.left Left
//   end 268450000 412 score 1230 level 3 chrono 95 name Ann finished 1
//
// Words are separated by one space; a text word escapes a backslash, a
// space and every byte outside 0x21..0x7e as \xHH, and the empty text is
// \e. `game` is the tick where the game this file keeps begins: the inputs
// before it (an earlier game of the same run) are replayed unseen. `end` has
// the tick and the count of timer events at which the recording ended, then
// the game's result there; `finished 1` when the game was over then (lost,
// or left for a new one), which files of older builds leave out.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace replay {

inline constexpr std::string_view Magique = "bouncelot3-replay";
inline constexpr int VersionFormat = 1;
// A file is read whole; a larger one is refused unread.
inline constexpr std::size_t TailleMax = 1 << 20;

// One input, as it reached the game.
struct Entree {
    enum class Sorte {
        Touche,      // a = key code, b = modifiers (1 shift, 2 ctrl, 4 alt), texte = typed text
        Texte,       // texte typed into the focused name box
        Souris,      // a = 0 down, 1 move, 2 up; b = 0 left, 1 right, 2 middle; x, y
        Clic,        // a = a named control (Controle)
        Activation,  // a = 1 on, 0 off
        Reponse,     // a = the modal result that closed a dialog (platform::ModalResult)
        Reglage,     // texte = name, valeur = value; an empty name restores the defaults
        Saut,        // a = how far time jumped ahead, held up (the timers it missed fire once)
    };
    std::int64_t tick = 0;
    Sorte sorte = Sorte::Touche;
    int a = 0;
    int b = 0;
    int x = 0;
    int y = 0;
    std::string texte;
    std::string valeur;
    bool operator==(const Entree&) const = default;
};

// The controls a click names: the face's buttons (clicked at their middle)
// and those that have no place on the face.
enum class Controle {
    IconMenu,
    IconPanic,
    IconQuit,
    TrayGauche,
    TrayDroit,
    PopPanicRestaurer,
    PopQuitter,
    RecordOK,
    RecordEnvoyer,
    DebugTriche,
    DebugTrace,
    Reglages,  // the settings window, from the tray's menu or a later copy
    Parties,   // the games window, likewise
};
inline constexpr int NbControles = 13;
const char* NomControle(Controle c);

// A value the game read from the settings store before writing it.
struct ValeurStockee {
    std::string cle;
    std::string nom;
    std::string valeur;
    bool operator==(const ValeurStockee&) const = default;
};

// The game's result where the recording ended.
struct Resultat {
    long long score = 0;
    long long niveau = 0;
    long long chrono = 0;
    std::string nom;     // the record name given then (Windows-1252)
    bool finie = false;  // lost, or left for a new game: it counts in the hall of fame
    bool operator==(const Resultat&) const = default;
};

struct Fichier {
    std::string version;  // the program's version that recorded it
    std::string date;     // "YYYY-MM-DD HH:MM:SS", local time
    std::uint64_t seed = 0;
    std::uint64_t draws = 0;
    std::int64_t tick = 0;  // the scheduler's time when the program started
    std::string argument;   // the program's first argument (the saved game's name)
    int langId = 0;
    bool mailProbe = false;
    std::vector<ValeurStockee> stockees;
    std::int64_t debutPartie = 0;
    std::vector<Entree> entrees;
    std::int64_t fin = 0;
    std::uint64_t evenements = 0;  // timer events from the start to the end
    Resultat resultat;
    bool operator==(const Fichier&) const = default;
};

// The file's text.
std::string Ecrire(const Fichier& f);

// The file read back, or why it is refused: one sentence in English.
using Lecture = std::variant<Fichier, std::string>;
// `version`: the running program's; a file from another is refused, naming it.
Lecture Lire(std::string_view texte, std::string_view version);
// Why a file could not be read: one sentence in English.
struct Illisible {
    std::string pourquoi;
};
// At most `taille` + 1 bytes of the file at `chemin` (UTF-8), or why not:
// one more than a file may hold tells a file too large.
std::variant<std::string, Illisible> LireTexte(const std::string& chemin,
                                               std::size_t taille = TailleMax);
// Writes `texte` as the file at `chemin` whole or not at all (a temporary
// file beside it, renamed over it); false when it could not.
bool EcrireAtomique(const std::string& chemin, std::string_view texte);
// LireTexte, then Lire.
Lecture LireFichier(const std::string& chemin, std::string_view version);

// Text words: escaped and back. Unescape gives nothing on a bad escape.
std::string Echapper(std::string_view texte);
std::optional<std::string> Desechapper(std::string_view mot);

}  // namespace replay
