// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/x11/forme_x11.h"

#include <xcb/shape.h>
#include <xcb/xcb.h>

namespace platform {

// Replaces a window's bounding shape by the union of the given rectangles, once the connection and
// the shape extension are checked. True means that the request was sent, not that the server
// accepted it, as no reply is awaited. An empty list gives an empty shape, which hides the window.
bool DefinirFormeX11(xcb_connection_t* connexion, std::uint32_t fenetre,
                     const std::vector<RectangleX11>& rectangles) {
    if (!connexion || !fenetre || xcb_connection_has_error(connexion)) return false;
    const xcb_query_extension_reply_t* shape = xcb_get_extension_data(connexion, &xcb_shape_id);
    if (!shape || !shape->present) return false;
    std::vector<xcb_rectangle_t> r;
    r.reserve(rectangles.size());
    for (const RectangleX11& e : rectangles)
        r.push_back({static_cast<std::int16_t>(e.x), static_cast<std::int16_t>(e.y),
                     static_cast<std::uint16_t>(e.largeur), static_cast<std::uint16_t>(e.hauteur)});
    // Declared unsorted, so the rectangles may come in any order and overlap.
    xcb_shape_rectangles(connexion, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING,
                         XCB_CLIP_ORDERING_UNSORTED, fenetre, 0, 0,
                         static_cast<std::uint32_t>(r.size()), r.data());
    xcb_flush(connexion);
    return true;
}

}  // namespace platform
