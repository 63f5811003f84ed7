#include "shell/son.h"

#include <cstdlib>

namespace shell {
namespace {

bool ExplosionDansLePuits(const engine::EtatJeu& e) {
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 19; ++y)
            if (e.Case(x, y) >= 255 && e.Case(x, y) <= 259) return true;
    return false;
}

}  // namespace

std::optional<int> JoueurSons::Accepter(int code, std::uint32_t maintenant, const engine::EtatJeu& e) {
    if (e.Son != 1) return std::nullopt;
    const std::int64_t d = std::llabs(static_cast<std::int64_t>(maintenant) -
                                      static_cast<std::int64_t>(DernierSonInstant));
    if (d < 15 && code > DernierSon) return std::nullopt;
    if (code == 40 && ExplosionDansLePuits(e)) code = 30;
    DernierSon = code;
    DernierSonInstant = maintenant;
    return code;
}

bool SonConnu(int code) {
    switch (code) {
        case 10: case 18: case 19: case 20: case 30: case 40:
        case 50: case 60: case 70: case 80: case 90:
            return true;
        default:
            return false;
    }
}

}  // namespace shell
