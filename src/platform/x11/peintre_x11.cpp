// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/x11/peintre_x11.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>

#include "platform/x11/visuel_x11.h"

namespace platform {

// Sends 32-bit pixels from memory to an X window, enlarged by a whole factor if asked. Creer tests
// the window's depth and visual once, so painting need not; Envoyer finds the first pixel and
// passes it to EnvoyerEn, which gathers rows for Lignes to cut into requests. The limit for a
// request is set here: the server's maximum, counted in 4-byte units, less 64 bytes that leave
// room for the header. The connection is borrowed and must outlive the painter, whose destructor
// uses it.
PeintreX11::PeintreX11(xcb_connection_t* connexion, std::uint32_t fenetre, std::uint32_t gc)
    : c_(connexion),
      fenetre_(fenetre),
      gc_(gc),
      maximum_(static_cast<std::size_t>(xcb_get_maximum_request_length(connexion)) * 4 - 64) {}

PeintreX11::~PeintreX11() {
    // On a broken connection there is nothing to free: the server drops a client's resources when
    // its connection ends.
    if (xcb_connection_has_error(c_)) return;
    xcb_free_gc(c_, gc_);
    xcb_flush(c_);
}

std::unique_ptr<PeintreX11> PeintreX11::Creer(xcb_connection_t* connexion, std::uint32_t fenetre) {
    if (!connexion || !fenetre || xcb_connection_has_error(connexion)) return nullptr;
    xcb_get_geometry_reply_t* g =
        xcb_get_geometry_reply(connexion, xcb_get_geometry(connexion, fenetre), nullptr);
    if (!g) return nullptr;
    const std::uint8_t profondeur = g->depth;
    const xcb_window_t racine = g->root;
    std::free(g);
    // Lignes sends its images with depth 24, and the server refuses an image whose depth is not
    // the window's.
    if (profondeur != 24) return nullptr;
    const xcb_setup_t* setup = xcb_get_setup(connexion);
    bool direct = false;
    // The visual is judged on the window's own screen, found by its root; when no screen matches,
    // no painter is made.
    for (auto e = xcb_setup_roots_iterator(setup); e.rem; xcb_screen_next(&e))
        if (e.data->root == racine) direct = VisuelDirect(setup, e.data);
    if (!direct) return nullptr;
    const xcb_gcontext_t gc = xcb_generate_id(connexion);
    const std::uint32_t valeurs[] = {0};
    xcb_create_gc(connexion, gc, fenetre, XCB_GC_GRAPHICS_EXPOSURES, valeurs);
    return std::unique_ptr<PeintreX11>(new PeintreX11(connexion, fenetre, gc));
}

// `n` rows of `largeur` pixels, one after the other in memory, to (x, y) on.
void PeintreX11::Lignes(const std::uint32_t* donnees, int x, int y, int largeur, int n) {
    const std::size_t octetsLigne = static_cast<std::size_t>(largeur) * 4;
    // At least one row, or the loop would not advance. With a limit of 262076 bytes and rows of
    // 800 pixels (3200 bytes), 81 rows go at a time, so 600 rows take 8 requests.
    const int parEnvoi = std::max(1, static_cast<int>(maximum_ / octetsLigne));
    for (int l = 0; l < n; l += parEnvoi) {
        const int k = std::min(parEnvoi, n - l);
        xcb_put_image(
            c_, XCB_IMAGE_FORMAT_Z_PIXMAP, fenetre_, gc_, static_cast<std::uint16_t>(largeur),
            static_cast<std::uint16_t>(k), static_cast<std::int16_t>(x),
            static_cast<std::int16_t>(y + l), 0, 24,
            static_cast<std::uint32_t>(octetsLigne * static_cast<std::size_t>(k)),
            reinterpret_cast<const std::uint8_t*>(donnees + static_cast<std::size_t>(l) * largeur));
    }
}

void PeintreX11::Envoyer(const std::uint32_t* pixels, int pas, int x, int y, int largeur,
                         int hauteur, int facteur) {
    if (!pixels) return;
    // The same x and y serve for the picture and the window, so they must lie inside the picture.
    EnvoyerEn(pixels + static_cast<std::size_t>(y) * pas + x, pas, x, y, largeur, hauteur, facteur);
}

void PeintreX11::EnvoyerEn(const std::uint32_t* debut, int pas, int x, int y, int largeur,
                           int hauteur, int facteur) {
    if (!debut || largeur <= 0 || hauteur <= 0 || facteur < 1) return;
    if (facteur == 1 && largeur == pas) {
        // Whole rows follow each other in memory: sent as they are.
        Lignes(debut, x, y, largeur, hauteur);
    } else if (facteur == 1) {
        // Bytes lie between the rows wanted, so each row is a request of its own.
        for (int l = 0; l < hauteur; ++l)
            Lignes(debut + static_cast<std::size_t>(l) * pas, x, y + l, largeur, 1);
    } else {
        // Each row widened, then repeated `facteur` times down.
        const int large = largeur * facteur;
        // Holds one source row enlarged; kept as a member so that its memory is reused from call
        // to call.
        agrandi_.resize(static_cast<std::size_t>(large) * static_cast<std::size_t>(facteur));
        for (int l = 0; l < hauteur; ++l) {
            const std::uint32_t* source = debut + static_cast<std::size_t>(l) * pas;
            // With a factor of 3, columns 0 to 2 read source pixel 0 and columns 3 to 5 pixel 1.
            for (int i = 0; i < large; ++i)
                agrandi_[static_cast<std::size_t>(i)] = source[i / facteur];
            for (int r = 1; r < facteur; ++r)
                std::copy_n(agrandi_.begin(), large,
                            agrandi_.begin() + static_cast<std::ptrdiff_t>(r) * large);
            // The position is scaled as well: with a factor of 2, (5, 7) becomes (10, 14). The
            // buffer can be refilled for the next row because xcb has taken the bytes when the
            // request call returns.
            Lignes(agrandi_.data(), x * facteur, (y + l) * facteur, large, facteur);
        }
    }
    xcb_flush(c_);
}

}  // namespace platform
