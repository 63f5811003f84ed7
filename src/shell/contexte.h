#pragma once
// What the presentation reads of the game: its state, its texts, its timers
// and whether the window shows. Narrower than the game itself: drawing never
// drives the game.

#include "engine/etat.h"
#include "engine/minuteries.h"
#include "lang/langue.h"

namespace shell {

class Contexte {
public:
    virtual ~Contexte() = default;
    virtual engine::EtatJeu& etat() = 0;
    virtual const engine::Minuteries& minuteries() const = 0;
    virtual const lang::TabLangue& langue() const = 0;
    virtual bool FenetreVisible() const = 0;
};

}  // namespace shell
