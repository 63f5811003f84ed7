#pragma once
// The rules every sound request goes through: the sound switch, and a 15 ms
// guard in which a less important sound (a higher code) is dropped.

#include <cstdint>
#include <optional>

#include "engine/etat.h"

namespace shell {

class JoueurSons {
public:
    // The code to play, or nothing when the request is dropped. A removal
    // sounds as an explosion while an explosion frame is in the well.
    std::optional<int> Accepter(int code, std::uint32_t maintenant, const engine::EtatJeu& e);

    int DernierSon = 0;
    std::uint32_t DernierSonInstant = 0;
};

// Whether the code names one of the nine sounds.
bool SonConnu(int code);

}  // namespace shell
