// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures sent straight from the program's memory to a window of the
// toolkit's X connection. Painted the toolkit's way, a window keeps a second
// whole copy of itself (its backing store) and the clip of its shape; sent
// this way it keeps neither, and the server gets the same pixels.

#include <cstdint>
#include <memory>
#include <vector>

struct xcb_connection_t;

namespace platform {

class PeintreX11 {
public:
    // For an X window of the connection. Null when the window's pixels are not
    // 32-bit words 0x00RRGGBB in the machine's byte order: the caller then
    // paints through the toolkit.
    static std::unique_ptr<PeintreX11> Creer(xcb_connection_t* connexion, std::uint32_t fenetre);
    ~PeintreX11();
    PeintreX11(const PeintreX11&) = delete;
    PeintreX11& operator=(const PeintreX11&) = delete;

    // Sends the rectangle (x, y, largeur, hauteur) of a picture of 0xffRRGGBB
    // pixels (`pas` pixels a row) to the same place of the window, each pixel
    // as a square of `facteur` screen pixels, and flushes the connection.
    void Envoyer(const std::uint32_t* pixels, int pas, int x, int y, int largeur, int hauteur,
                 int facteur);
    // The same for a picture whose first pixel goes to (x, y) of the window.
    void EnvoyerEn(const std::uint32_t* debut, int pas, int x, int y, int largeur, int hauteur,
                   int facteur);

private:
    PeintreX11(xcb_connection_t* connexion, std::uint32_t fenetre, std::uint32_t gc);
    void Lignes(const std::uint32_t* donnees, int x, int y, int largeur, int n);

    xcb_connection_t* c_;
    std::uint32_t fenetre_, gc_;
    std::size_t maximum_;                 // bytes of pixels one request may carry
    std::vector<std::uint32_t> agrandi_;  // rows scaled by a whole factor
};

}  // namespace platform
