// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Watching a recorded game: the game built afresh from the file's header on
// a virtual clock of its own, its inputs given at their ticks, up to the
// point where the recording ended. Nothing it does reaches the player's
// store, settings or desktop: it has a desktop and a store of its own.

#include <functional>
#include <memory>
#include <string>

#include "platform/core/headless_desktop.h"
#include "replay/fichier.h"
#include "replay/index.h"
#include "shell/jeu.h"
#include "shell/partie.h"

namespace shell {

// Called once, with the game as it stands where the recording ended.
using FinRejeu = std::function<void(const Jeu&, const platform::HeadlessDesktop&)>;

class SourceRejeu;

// One replay: the game built afresh from the file's header, ready to play.
// The headless replay plays it straight through on its virtual clock; a
// window paces the same clock to real time (VirtualLoop::setPace) and draws
// the game through a view of its own.
class Rejeu {
public:
    // Builds the game and its services; none: a game without a view.
    using Fabrique = std::function<std::shared_ptr<Partie>(platform::Scheduler&, platform::Random&,
                                                           platform::DesktopServices&)>;
    explicit Rejeu(replay::Fichier f, const Fabrique& fabrique = {});
    ~Rejeu();
    Rejeu(const Rejeu&) = delete;
    Rejeu& operator=(const Rejeu&) = delete;

    Jeu& jeu();
    Partie& partie() { return *partie_; }
    platform::VirtualLoop& boucle() { return loop_; }
    const replay::Fichier& fichier() const { return f_; }
    const platform::HeadlessDesktop& bureau() const { return bureau_; }
    // Where the game the file keeps shows first: its first input (a run's
    // earlier games, and the wait for that input, come before).
    platform::Ms DebutVisible() const;

    // Starts the game as the headless program starts its, then plays it to
    // its end: "" when it got there (`fin` called there) or when stopped,
    // else why not (the game went another way than the recorded one: an
    // answer with no dialog open, the end passed without being met).
    std::string Jouer(const FinRejeu& fin);
    // Stops where it stands (the player has seen enough): Jouer returns.
    void Arreter();
    bool arrete() const { return arrete_; }

private:
    replay::Fichier f_;
    platform::Scheduler scheduler_;
    platform::VirtualLoop loop_;
    platform::Random hasard_;
    platform::HeadlessDesktop bureau_;
    std::shared_ptr<Partie> partie_;  // after what it refers to
    std::unique_ptr<SourceRejeu> source_;
    std::string erreur_;
    bool arrete_ = false;
};

// Plays `f` to its end without a view; "" when it got there, else why not.
std::string Rejouer(const replay::Fichier& f, const FinRejeu& fin);
// Rejouer as the games' lists check a file: the result its game had at its
// end, or why the file is damaged.
replay::Verdict Verifier(const replay::Fichier& f);

}  // namespace shell
