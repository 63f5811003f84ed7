// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where things are on the window face, in face pixels.

#include <QRect>

#include "shell/zones.h"

namespace view {

// Cell (x, y) of the board, for x = 1..8 and y = 1..19.
constexpr QRect RectCase(int x, int y) {
    return {153 + 19 * x, 15 + 19 * y, 19, 19};
}

inline constexpr QRect PbxPiece{400, 68, 38, 19};
inline constexpr QRect PbxCptNiveau{415, 135, 50, 16};
inline constexpr QRect PbxCptScore{415, 154, 50, 16};
inline constexpr QRect PbxCptSmilies{415, 173, 50, 16};
inline constexpr QRect PbxMessage{193, 6, 110, 13};
inline constexpr QRect PbxOption{26, 67, 102, 164};
inline constexpr QRect PbxJauge{146, 84, 15, 130};
inline constexpr QRect PbxYoupiMdr{232, 391, 30, 24};
// The legend of the colours above the preview: a smiley of each usual colour.
inline constexpr QRect LegendeCouleurs{386, 34, 64, 20};
constexpr QRect EnRect(shell::Plage p) {
    return {p.x1, p.y1, p.Largeur(), p.Hauteur()};
}
// The face's buttons and the level banner are where the mouse finds them.
inline constexpr QRect PbxIconMenu = EnRect(shell::PlacesBoutons[0]);
inline constexpr QRect PbxIconPanic = EnRect(shell::PlacesBoutons[1]);
inline constexpr QRect PbxIconQuit = EnRect(shell::PlacesBoutons[2]);
inline constexpr QRect LblMessage = EnRect(shell::PlaceBanniere);
// The menu overlay over the well.
inline constexpr QRect ZoneMenu = EnRect(shell::PlaceMenu);

// Option slot k (1..15), where the mouse finds it too.
constexpr QRect RectOption(int k) {
    return EnRect(shell::PlaceOption(k));
}

}  // namespace view
