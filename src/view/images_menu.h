// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The menu overlay's pictures: the whole menu with its texts drawn in, and a
// plain and a lit picture of every line that takes clicks, for the current
// language, sound switch and record.

#include <cstddef>

#include "engine/etat.h"
#include "lang/langue.h"
#include "shell/zones.h"
#include "view/atlas.h"

namespace view {

// Zones of the menu that take clicks, in menu pixels: the rows of the hot
// zones of the window (shell/zones.h), across the menu's whole width.
struct BandeMenu {
    int y;
    int hauteur;
};
inline constexpr int LargeurMenu = shell::PlaceMenu.Largeur();
constexpr BandeMenu Bande(shell::SorteZone sorte, int numero) {
    const shell::Plage p = shell::Zone(sorte, numero).plage;
    if (p.x1 != shell::PlaceMenu.x1 || p.Largeur() != LargeurMenu)
        throw "a menu line must span the menu's width";
    return {p.y1 - shell::PlaceMenu.y1, p.Hauteur()};
}
inline constexpr BandeMenu ZonesCredits[3] = {Bande(shell::SorteZone::Credit, 1),
                                              Bande(shell::SorteZone::Credit, 2),
                                              Bande(shell::SorteZone::Credit, 3)};
// New game, sound, records page, send record, pause, panic, quit.
inline constexpr BandeMenu ZonesLignes[7] = {
    Bande(shell::SorteZone::Ligne, 1), Bande(shell::SorteZone::Ligne, 2),
    Bande(shell::SorteZone::Ligne, 3), Bande(shell::SorteZone::Ligne, 4),
    Bande(shell::SorteZone::Ligne, 5), Bande(shell::SorteZone::Ligne, 6),
    Bande(shell::SorteZone::Ligne, 7)};
// The lines that blink at rest: "Menu1" after a lost game, "Menu5" otherwise.
inline constexpr bool LigneClignotante(std::size_t i) {
    const auto numero = static_cast<int>(i) + 1;
    return numero == shell::ZonesChaudes[shell::ZoneMenu1].numero ||
           numero == shell::ZonesChaudes[shell::ZoneMenu5].numero;
}
// Flag of language l (1..7).
inline constexpr int XDrapeau(int l) {
    return shell::Zone(shell::SorteZone::Drapeau, l).plage.x1 - shell::PlaceMenu.x1;
}
inline constexpr int YDrapeaux =
    shell::Zone(shell::SorteZone::Drapeau, 1).plage.y1 - shell::PlaceMenu.y1;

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
