// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shape of an X window given in the window's own pixels. The toolkit
// takes a shape in its scaled units and rounds every rectangle of it on its
// own, which at a fractional scale leaves rows out and cuts into the picture.

#include <cstdint>
#include <vector>

struct xcb_connection_t;

namespace platform {

struct RectangleX11 {
    int x, y, largeur, hauteur;
};

// Makes `rectangles` the window's bounding shape (and so where it takes
// clicks). False when the server has no shape extension.
bool DefinirFormeX11(xcb_connection_t* connexion, std::uint32_t fenetre,
                     const std::vector<RectangleX11>& rectangles);

}  // namespace platform
