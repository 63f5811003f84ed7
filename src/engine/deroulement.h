// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One game as a value: the state, the rules' own timers, the random
// generator, the waits in progress, and what the last steps did. A copy is a
// game of its own that plays on exactly as the original would; a step of the
// rules changes it and notes what happened instead of calling anything.

#include <cstdint>
#include <vector>

#include "engine/etat.h"
#include "engine/sons.h"
#include "platform/core/random.h"
#include "platform/core/scheduler.h"

namespace engine {

// What a step of the rules did, in the order it did it, for whoever shows
// the game: the shell draws, plays and opens what these say.
struct Evenement {
    enum class Quoi : std::uint8_t {
        Case,           // cell (a, b) now holds code c
        PieceSuivante,  // the next pair changed
        CptNiveau,
        CptScore,
        CptSmilies,
        Message,  // the clock and message line
        Option,   // option a's icon
        Jauge,
        Son,            // sound a
        Pause,          // the pause, with the menu when a is 1
        Banniere,       // the level banner for level a
        PanneauRecord,  // the record panel opens
        Perdue,         // the game was just lost
        Attente,        // a wait of a milliseconds began
    };
    Quoi quoi;
    int a = 0;
    int b = 0;
    int c = 0;
    bool operator==(const Evenement&) const = default;
};

// A wait in the middle of an effect: the rules stop there, the game goes on
// around them (the faces, the clock, the keys), and the effect goes on when
// the wait is over.
struct Attente {
    enum class Sorte : std::uint8_t {
        Smilies,  // a level's smilies, placed one by one on a visible window
        Melange,  // the colour shuffle's passes
        Montee,   // before and after the board rises
        Cadeau,   // the gifts, column by column, then a last wait
    };
    // What the step that met the wait still had to do once the effect ends.
    enum class Suite : std::uint8_t {
        Rien,
        IncrementerOption,  // the game tick's option step
        Periode,            // a move's new tick period (see `chute`)
    };
    Sorte sorte{};
    int etape = 0;  // how far the effect has gone
    int pause = 0;  // the next wait between two smilies
    int rangs = 0;  // the rows the smilies go into
    Suite suite = Suite::Rien;
    bool chute = false;  // Periode: the dropped pair's tick, else the level's
    platform::Ms echeance = platform::kNever;
    bool operator==(const Attente&) const = default;
};

// The rules' timers, as state: the game tick, the erase, the fall, and the
// end of the wait in progress.
struct MinuteriesMoteur {
    platform::TimerState TmrJeu{true, PeriodeJeu, platform::kNever};
    platform::TimerState TmrEffacement{false, 75, platform::kNever};
    platform::TimerState TmrDescente{false, 100, platform::kNever};
    platform::TimerState TmrAttente{false, 0, platform::kNever};
};

struct Partie {
    explicit Partie(std::uint64_t graine = 1) : hasard(graine) {}
    explicit Partie(const platform::Random& h) : hasard(h) {}

    EtatJeu etat;
    MinuteriesMoteur tmr;
    platform::Random hasard;
    // The waits in progress, the innermost last: an effect met inside
    // another's wait ends first.
    std::vector<Attente> attentes;
    // What happened since the shell last read it.
    std::vector<Evenement> sortie;
    // Off for a game played in the head (a look-ahead): nothing is noted.
    bool noter = true;
    // Whether the window shows the game: the smilies of a level are then
    // placed one by one.
    bool fenetreVisible = false;
    // The time of the step in progress.
    platform::Ms maintenant = 0;

    void Noter(Evenement::Quoi q, int a = 0, int b = 0, int c = 0) {
        if (noter) sortie.push_back({q, a, b, c});
    }
    void Ecrire(int x, int y, int code) {
        etat.Case(x, y) = code;
        Noter(Evenement::Quoi::Case, x, y, code);
    }
    void JouerSon(Son son) { Noter(Evenement::Quoi::Son, static_cast<int>(son)); }
    // The board at rest: no erase, no fall and no effect's wait running.
    bool AuRepos() const {
        return !tmr.TmrEffacement.enabled && !tmr.TmrDescente.enabled && !tmr.TmrAttente.enabled;
    }
};

// The option cycle as the engine calls it; the options answer.
class CycleOptions {
public:
    virtual void InitOptions(int veille) = 0;
    virtual void IncrementerOption() = 0;
    virtual void DebuterOption() = 0;
    virtual void TerminerOption() = 0;
    // A wait of the options' effects is over.
    virtual void ContinuerAttente() = 0;

protected:
    ~CycleOptions() = default;
};

}  // namespace engine
