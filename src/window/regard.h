// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Watching a recorded game in the game's window. The replay is a game of its
// own (shell::Rejeu: its own clock, desktop and store, nothing recorded),
// drawn by a view of its own into the same window, its virtual clock kept in
// step with real time times the speed. The running game, if there is one, is
// paused with the menu and kept aside untouched; the window shows it again at
// the end. Keys 1 to 4 (or a pad's shoulders, slower and faster) set the
// speed (1x, 2x, 4x, 8x), Space pauses, Esc or
// the face's close button ends the watch; nothing reaches either game. A watch
// from the game keeps the replay's last board on screen until it is ended.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/scheduler.h"
#include "replay/fichier.h"
#include "shell/rejeu.h"
#include "window/fenetre.h"

namespace view {
class VueQt;
}

namespace window {

// The real time a watched replay keeps pace with.
class TempsReel {
public:
    virtual ~TempsReel() = default;
    // Milliseconds from any fixed point.
    virtual platform::Ms Maintenant() = 0;
    // Sleeps until `jusqua` (kNever: until woken) while the window's events
    // keep coming; false when the wait was ended from elsewhere (the program
    // is closing).
    virtual bool Attendre(platform::Ms jusqua) = 0;
    // Ends the sleep under way at once (a key changed the pace).
    virtual void Reveiller() = 0;
};

// The toolkit's: a nested event loop woken by one single-shot timer.
std::unique_ptr<TempsReel> TempsReelQt();

class Regard : public Interception {
public:
    // Shows replays in `fenetre`; `courant` is the running game and
    // `vueCourante` what shows it (both null in a program that only watches).
    // `temps`: the real time, the toolkit's when null.
    Regard(Fenetre& fenetre, shell::Jeu* courant = nullptr, view::VueQt* vueCourante = nullptr,
           TempsReel* temps = nullptr);
    ~Regard() override;
    Regard(const Regard&) = delete;
    Regard& operator=(const Regard&) = delete;

    // What the game's Regarder asks: the file read, then watched at 1x from
    // the event loop; "" once it is on its way, else why not (for the player).
    std::string Regarder(const std::string& chemin);
    // Tells the player why such a watch stopped short (a replay gone astray).
    // Not through the game's desktop, which would note it in the game's own
    // recording.
    std::function<void(const std::string&)> onMessage;

    struct Issue {
        std::string erreur;   // the replay went astray: why
        bool arrete = false;  // the player ended it before its end
    };
    // Watches `f` at `vitesse` (1, 2, 4 or 8) from its game's first input,
    // what comes before passing at once; returns at its end, `fin` called
    // there, or when the player ends it.
    Issue Regarder(const replay::Fichier& f, int vitesse, const shell::FinRejeu& fin = {});

    bool enCours() const { return rejeu_ != nullptr; }
    int vitesse() const { return vitesse_; }
    bool enPause() const { return pause_; }
    // The replay is over and its last board shows until Esc or the close button.
    bool enFin() const { return tenue_; }
    // While watching: the replay, for the banner and the tests.
    shell::Rejeu* rejeu() { return rejeu_; }
    // The banner over the message strip (Windows-1252): "Replay ×2 · 01:23".
    std::string TexteBanniere() const;

    void Touche(int vk) override;
    void Clic(int x, int y) override;
    // Ends the watch under way, as Esc does.
    void Arreter();

private:
    // Before the replay's clock moves to `cible`: sleeps until real time is there.
    void Cadencer(platform::Ms cible);
    // The pace starts again from where the replay shows now.
    void Reancrer();
    void ChangerVitesse(int vitesse);

    Fenetre& fenetre_;
    shell::Jeu* courant_;
    view::VueQt* vueCourante_;
    std::unique_ptr<TempsReel> tempsQt_;
    TempsReel& temps_;
    shell::Rejeu* rejeu_ = nullptr;
    std::optional<replay::Fichier> aRegarder_;  // read, waiting for the event loop
    int vitesse_ = 1;
    bool pause_ = false;
    bool fini_ = false;   // the recorded end is met
    bool tenue_ = false;  // the end stays on screen until the player ends the watch
    // Real time ancreReel_ shows the replay's time ancreVirtuel_.
    platform::Ms ancreReel_ = 0, ancreVirtuel_ = 0;
    platform::Ms cible_ = 0;
    platform::Ms debut_ = 0;  // the watched game's first input: time before it is not paced
};

}  // namespace window
