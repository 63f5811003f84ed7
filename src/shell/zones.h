// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window face's geometry, in window pixels: its size, the menu overlay,
// where the mouse acts (the hot zones of the open menu, the face's three
// buttons and the level banner). Plain data, read by the mouse handlers, the
// window and the drawing, which derives the menu's own pixels from it.

#include <array>
#include <string_view>

#include "platform/core/window_area.h"

namespace shell {

// A rectangle of window pixels, both bounds inclusive.
struct Plage {
    int x1, x2, y1, y2;
    constexpr bool Contient(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
    constexpr int Largeur() const { return x2 - x1 + 1; }
    constexpr int Hauteur() const { return y2 - y1 + 1; }
};

// The window face.
inline constexpr int LargeurFace = platform::kFaceWidth;
inline constexpr int HauteurFace = platform::kFaceHeight;

// The menu overlay over the well, when it is open. The menu's pictures are
// drawn in menu pixels: window pixels less this place's top-left corner.
inline constexpr Plage PlaceMenu{167, 328, 24, 399};

// What a hot zone of the menu does when pressed.
enum class SorteZone { Credit, Drapeau, Ligne };

struct ZoneChaude {
    std::string_view nom;
    Plage plage;
    SorteZone sorte;
    int numero;  // credit line 1..3, language 1..7, menu line 1..7
};

// The menu's hot zones, in the order they are tested. They do not overlap;
// the gaps between them are inert.
inline constexpr std::array<ZoneChaude, 17> ZonesChaudes{{
    {"Cred1", {167, 328, 90, 101}, SorteZone::Credit, 1},
    {"Cred2", {167, 328, 102, 113}, SorteZone::Credit, 2},
    {"Cred3", {167, 328, 114, 125}, SorteZone::Credit, 3},
    {"Flag1", {176, 193, 129, 141}, SorteZone::Drapeau, 1},
    {"Flag2", {197, 214, 129, 141}, SorteZone::Drapeau, 2},
    {"Flag3", {218, 235, 129, 141}, SorteZone::Drapeau, 3},
    {"Flag4", {239, 256, 129, 141}, SorteZone::Drapeau, 4},
    {"Flag5", {260, 277, 129, 141}, SorteZone::Drapeau, 5},
    {"Flag6", {281, 298, 129, 141}, SorteZone::Drapeau, 6},
    {"Flag7", {302, 319, 129, 141}, SorteZone::Drapeau, 7},
    {"Menu1", {167, 328, 206, 218}, SorteZone::Ligne, 1},
    {"Menu2", {167, 328, 219, 231}, SorteZone::Ligne, 2},
    {"Menu3", {167, 328, 232, 244}, SorteZone::Ligne, 3},
    {"Menu4", {167, 328, 245, 257}, SorteZone::Ligne, 4},
    {"Menu5", {167, 328, 267, 279}, SorteZone::Ligne, 5},
    {"Menu6", {167, 328, 280, 292}, SorteZone::Ligne, 6},
    {"Menu7", {167, 328, 293, 305}, SorteZone::Ligne, 7},
}};
// Zones by index in the table, for the blinking lines.
inline constexpr int ZoneMenu1 = 10;
inline constexpr int ZoneMenu5 = 14;
// The zone of that sort and number; one that is not in the table stops the
// compilation where it is asked for in a constant.
constexpr const ZoneChaude& Zone(SorteZone sorte, int numero) {
    for (const ZoneChaude& z : ZonesChaudes)
        if (z.sorte == sorte && z.numero == numero) return z;
    throw "no such zone of the menu";
}

// The face's buttons: menu, minimise, close.
enum class Bouton { Menu = 0, Panic = 1, Quit = 2 };
inline constexpr std::array<Plage, 3> PlacesBoutons{{
    {372, 433, 225, 237},
    {437, 449, 225, 237},
    {453, 465, 225, 237},
}};
// Option slot k (1..15) of the panel on the left: three columns 35 pixels
// apart, five rows 33 apart, each icon 32 pixels square.
constexpr Plage PlaceOption(int k) {
    const int x = 26 + 35 * ((k - 1) % 3), y = 67 + 33 * ((k - 1) / 3);
    return {x, x + 31, y, y + 31};
}
// The level banner over the well.
inline constexpr Plage PlaceBanniere{191, 304, 53, 90};

}  // namespace shell
