#pragma once
// Where things are on the window face, in face pixels.

#include <QRect>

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
inline constexpr QRect PbxIconMenu{372, 225, 62, 13};
inline constexpr QRect PbxIconPanic{437, 225, 13, 13};
inline constexpr QRect PbxIconQuit{453, 225, 13, 13};
inline constexpr QRect LblMessage{191, 53, 114, 38};
// The menu overlay over the well.
inline constexpr QRect ZoneMenu{167, 24, 162, 376};

// Option slot k (1..15): three columns 35 pixels apart, five rows 33 apart.
constexpr QRect RectOption(int k) {
    return {PbxOption.x() + 35 * ((k - 1) % 3), PbxOption.y() + 33 * ((k - 1) / 3), 32, 32};
}

}  // namespace view
