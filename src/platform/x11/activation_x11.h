// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The X11 side of a launch's startup notification, for a window that already
// exists and is shown again or raised for a later launch: the launch's id set
// on the window, its end announced (the launcher's busy pointer stops), and
// the window's activation asked with the launch's time, so that a window
// manager that guards against focus stealing lets it through.

#include <cstdint>
#include <string>

struct xcb_connection_t;

namespace platform {

// The user's time in a startup id ("..._TIME1234"), 0 when it has none.
std::uint32_t TempsIdDemarrage(const std::string& id);

// Before the window is shown or raised: names the launch on the window.
void NommerLancementX11(xcb_connection_t* connexion, std::uint32_t fenetre, const std::string& id);
// After: asks the window manager to activate the window at the launch's time
// (when the id has one) and says the launch is over.
void ActiverLancementX11(xcb_connection_t* connexion, std::uint32_t fenetre, const std::string& id);

}  // namespace platform
