// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's icon for the desktop's task list and window lists.

#include <QIcon>

namespace view {

// The icon in its three embedded sizes, each picture read from the program's
// file only while the toolkit asks for it: the windows hand it to the desktop
// once, so nothing of it needs to stay in memory.
QIcon IconeApplication();

}  // namespace view
