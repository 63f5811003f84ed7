// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/x11/visuel_x11.h"

#include <cstdint>

namespace platform {

// Tells whether 32-bit 0xRRGGBB words can go to the screen unconverted, testing in turn the root
// depth, the pixel size, the byte order and the root visual's masks, and giving false at the first
// mismatch.
bool VisuelDirect(const xcb_setup_t* setup, const xcb_screen_t* ecran) {
    if (ecran->root_depth != 24) return false;
    bool format32 = false;
    for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f))
        if (f.data->depth == 24) format32 = f.data->bits_per_pixel == 32;
    // In memory the first byte of a 16-bit 1 is 1 on a little-endian machine alone; an order
    // unlike the server's would turn 00RRGGBB into BBGGRR00.
    const std::uint16_t un = 1;
    const bool petitBoutiste = *reinterpret_cast<const unsigned char*>(&un) == 1;
    if (!format32 || (setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST) != petitBoutiste)
        return false;
    for (auto d = xcb_screen_allowed_depths_iterator(ecran); d.rem; xcb_depth_next(&d))
        for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v))
            if (v.data->visual_id == ecran->root_visual)
                return v.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR &&
                       v.data->red_mask == 0xff0000 && v.data->green_mask == 0xff00 &&
                       v.data->blue_mask == 0xff;
    return false;
}

}  // namespace platform
