// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the toolkit needs from the desktop session, made sure of before it
// starts, so that a normal start says nothing: the per-user runtime folder and
// the display to draw on.

#include <QString>

namespace platform {

// When the session gives no runtime folder (XDG_RUNTIME_DIR), makes the
// toolkit's own fallback, a private folder under the temporary folder, and
// names it in the environment. A folder it cannot make private is left to the
// toolkit, which then says why.
void EnsureRuntimeDir();

// Unless the toolkit's platform is set (QT_QPA_PLATFORM), picks the one the
// session can serve: Wayland where a compositor's socket is there and the
// session is a Wayland one (or there is no X server), else the X server. The
// toolkit's own guess follows the session type alone and warns when it fails.
void ChooseToolkitPlatform();

// Whether the toolkit's platform is the X server, with none to fall back on.
bool ToolkitOnX11Only();

// After ChooseToolkitPlatform: why the toolkit would find no display to open,
// judged from the environment alone (no connection is made), or empty when it
// may find one. The toolkit itself would abort on it.
QString MissingDisplay();

// Takes the choice back out of the environment once the toolkit has read it,
// so that programs the game opens (the mail client, the browser) make their own.
void ForgetToolkitPlatformChoice();

}  // namespace platform
