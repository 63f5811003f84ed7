#pragma once
// The menu overlay's pictures: the whole menu with its texts drawn in, and a
// plain and a lit picture of every line that takes clicks, for the current
// language, sound switch and record.

#include <cstddef>

#include "engine/etat.h"
#include "lang/langue.h"
#include "view/atlas.h"

namespace view {

// Zones of the menu that take clicks, in menu pixels.
struct BandeMenu {
    int y;
    int hauteur;
};
inline constexpr BandeMenu ZonesCredits[3] = {{66, 12}, {78, 12}, {90, 12}};
// New game, sound, records page, send record, pause, panic, quit.
inline constexpr BandeMenu ZonesLignes[7] = {{182, 13}, {195, 13}, {208, 13}, {221, 13},
                                            {243, 13}, {256, 13}, {269, 13}};
// The lines that blink at rest: "Menu1" after a lost game, "Menu5" otherwise.
inline constexpr bool LigneClignotante(std::size_t i) {
    return i == 0 || i == 4;
}
// Flag of language l (1..7).
inline constexpr int XDrapeau(int l) {
    return 9 + 21 * (l - 1);
}
inline constexpr int YDrapeaux = 105;

// The picture of credit line i (0..2) or menu line i (0..6), plain or lit,
// made alone, its strip of the menu's background read again; for a program
// that keeps only the pictures it needs at rest.
QImage ImageLigneMenu(bool credit, std::size_t i, bool survol, const engine::EtatJeu& etat,
                      const lang::TabLangue& langue);

// Rewrites BmpMenu, BmpCredits*, BmpLignesMenu* of the atlas. The plain line
// and credit pictures are views onto BmpMenu's pixels, valid until it is
// drawn again or let go of (both make them anew). A lightened atlas gets the
// lit pictures of the blinking lines alone.
void ConstruireImagesMenu(Atlas& atlas, const engine::EtatJeu& etat, const lang::TabLangue& langue);

}  // namespace view
