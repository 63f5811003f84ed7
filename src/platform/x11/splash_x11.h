// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture shown straight through the X server, before the toolkit has
// started: the toolkit's own start costs more than the whole time a player
// should wait for something on screen. The server paints the picture itself
// (it is the window's background), so nothing here handles window events.

#include <cstdint>
#include <memory>

namespace platform {

// Whether the X server `affichage` names (a DISPLAY value) accepts a connection.
bool ServeurX11Joignable(const char* affichage);

class SplashX11 {
public:
    // Shows a picture of 0xffRRGGBB pixels (`pas` pixels a row) centred on the
    // primary monitor, each pixel drawn as a square of `facteur(monitor height)`
    // screen pixels (1 when no rule is given). Null when there is no X display
    // or its pixels are laid out otherwise: the caller then shows its picture
    // through the toolkit.
    static std::unique_ptr<SplashX11> Ouvrir(const std::uint32_t* pixels, int largeur, int hauteur,
                                             int pas, int (*facteur)(int hauteurEcran) = nullptr);
    ~SplashX11();
    SplashX11(const SplashX11&) = delete;
    SplashX11& operator=(const SplashX11&) = delete;

    // Draws a black rectangle over the picture (in picture pixels), or gives the picture back
    // there.
    void Rectangle(int x, int y, int largeur, int hauteur, bool noir);
    // Waits until the server has done everything asked so far.
    void Synchroniser();

    struct Impl;

private:
    explicit SplashX11(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
