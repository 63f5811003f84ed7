// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules every sound request goes through: the sound switch, and a 15 ms
// guard in which a less important sound (a higher code) is dropped.

#include <cstdint>
#include <optional>

#include "engine/etat.h"
#include "engine/sons.h"

namespace shell {

class JoueurSons {
public:
    // The sound to play, or nothing when the request is dropped. A removal
    // sounds as an explosion while an explosion frame is in the well.
    std::optional<engine::Son> Accepter(engine::Son son, std::uint32_t maintenant,
                                        const engine::EtatJeu& e);

    engine::Son DernierSon{};
    std::uint32_t DernierSonInstant = 0;
};

// Whether the code names one of the game's sounds.
bool SonConnu(engine::Son son);

}  // namespace shell
