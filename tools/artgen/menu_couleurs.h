// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colours of the menu overlay, shared with the flags drawn on it.

#include <QColor>

namespace artgen {

inline const QColor FondMenuClair(240, 236, 224);      // the paper of the menu
inline const QColor FondMenuDrapeaux = FondMenuClair;  // the flags lie on the paper
inline const QColor FondMenuLignes(54, 66, 86);        // the band of the menu lines
inline const QColor FondMenuRecord(72, 50, 42);        // the record block

}  // namespace artgen
