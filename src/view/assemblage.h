// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program wired, the one way every program and test builds it: the game
// and its saved game (shell::Partie), then, once the pictures are cut, the
// view drawing them and the atlas put in the mode players run.

#include <memory>

#include "shell/partie.h"
#include "view/atlas.h"
#include "view/vue_qt.h"

namespace view {

class Assemblage : public shell::Partie {
public:
    using shell::Partie::Partie;
    ~Assemblage();

    // Shows the game with `atlas` (loaded and cut): its view draws the face,
    // then the atlas goes to `mode` and the game draws through the view.
    VueQt& Afficher(Atlas atlas, ModeAtlas mode = ModeJoueur);

    bool Affichee() const { return vue_ != nullptr; }
    // Once shown.
    VueQt& vue() { return *vue_; }
    Atlas& atlas() { return *atlas_; }
    const Atlas& atlas() const { return *atlas_; }

private:
    std::unique_ptr<Atlas> atlas_;  // kept in place: the view holds it
    std::unique_ptr<VueQt> vue_;
};

// The embedded pictures loaded and cut, `etape` running between the groups of
// cuts; an atlas without pictures when one is missing.
Atlas AtlasDecoupe(const std::function<void()>& etape = {});

}  // namespace view
