// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/x11/splash_x11.h"

#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/x11/visuel_x11.h"

namespace platform {

// Shows a picture in a centred, frameless X window over a connection of its own, and draws
// rectangles on it. Ouvrir does the long part: it connects, picks a monitor and a scale, uploads
// the picture to a pixmap and maps the window. That pixmap is the window's background, so
// Rectangle can bring the picture back by clearing an area, with no copy kept in the program. Impl
// owns the connection and the server's objects and is filled step by step, so that an early return
// from Ouvrir releases what exists by then.
struct SplashX11::Impl {
    xcb_connection_t* c = nullptr;
    xcb_window_t fenetre = 0;
    xcb_pixmap_t image = 0;
    xcb_gcontext_t gc = 0;
    int facteur = 1;

    // A zero id marks an object not created yet. xcb_connect returns an object even when it fails,
    // so a failed connection is released here too.
    ~Impl() {
        if (!c) return;
        if (fenetre) xcb_destroy_window(c, fenetre);
        if (image) xcb_free_pixmap(c, image);
        if (gc) xcb_free_gc(c, gc);
        xcb_flush(c);
        xcb_disconnect(c);
    }
};

namespace {

// Collects the reply to a request sent earlier, so that several can travel together; NONE when the
// request failed.
xcb_atom_t Atome(xcb_connection_t* c, xcb_intern_atom_cookie_t cookie) {
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, cookie, nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(r);
    return a;
}

struct Zone {
    int x, y, largeur, hauteur;
};

// The primary monitor (else the first one, else the whole screen).
Zone ZonePrincipale(xcb_connection_t* c, const xcb_screen_t* ecran) {
    Zone z{0, 0, ecran->width_in_pixels, ecran->height_in_pixels};
    const xcb_query_extension_reply_t* randr = xcb_get_extension_data(c, &xcb_randr_id);
    if (!randr || !randr->present) return z;
    // The 1 asks for active monitors, leaving out those that are switched off.
    xcb_randr_get_monitors_reply_t* r =
        xcb_randr_get_monitors_reply(c, xcb_randr_get_monitors(c, ecran->root, 1), nullptr);
    if (!r) return z;
    bool premier = true;
    for (auto m = xcb_randr_get_monitors_monitors_iterator(r); m.rem;
         xcb_randr_monitor_info_next(&m)) {
        // The first monitor is taken for the time being; a primary one found later replaces it and
        // ends the search.
        if (premier || m.data->primary) z = {m.data->x, m.data->y, m.data->width, m.data->height};
        premier = false;
        if (m.data->primary) break;
    }
    std::free(r);
    return z;
}

}  // namespace

SplashX11::SplashX11(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
SplashX11::~SplashX11() = default;

bool ServeurX11Joignable(const char* affichage) {
    if (!affichage || !*affichage) return false;
    xcb_connection_t* c = xcb_connect(affichage, nullptr);
    const bool joignable = !xcb_connection_has_error(c);
    // Needed after a failure as well, since xcb_connect returns an object in both cases.
    xcb_disconnect(c);
    return joignable;
}

// The pixels are read during the call and not kept, so the caller may free them afterwards. `pas`
// counts pixels, not bytes, and may exceed the picture's width when its rows are padded.
std::unique_ptr<SplashX11> SplashX11::Ouvrir(const std::uint32_t* pixels, int largeurImage,
                                             int hauteurImage, int pas,
                                             int (*facteur)(int hauteurEcran)) {
    if (!pixels || largeurImage <= 0 || hauteurImage <= 0 || pas < largeurImage) return nullptr;
    const char* affichage = std::getenv("DISPLAY");
    if (!affichage || !*affichage) return nullptr;
    auto i = std::make_unique<Impl>();
    int numero = 0;
    i->c = xcb_connect(affichage, &numero);
    if (xcb_connection_has_error(i->c)) return nullptr;
    const xcb_setup_t* setup = xcb_get_setup(i->c);
    auto e = xcb_setup_roots_iterator(setup);
    // The display's name may choose a screen: ":0.1" gives 1, so one step is made. A number beyond
    // the last screen ends in the null return below.
    for (int k = 0; k < numero && e.rem; ++k) xcb_screen_next(&e);
    if (!e.rem) return nullptr;
    const xcb_screen_t* ecran = e.data;
    if (!VisuelDirect(setup, ecran)) return nullptr;

    // Asked together, answered in one round trip.
    xcb_prefetch_extension_data(i->c, &xcb_randr_id);
    // The cookies are kept and their replies read once the window exists. The lengths must match
    // the names, which travel without a closing NUL.
    const auto type = xcb_intern_atom(i->c, 0, 19, "_NET_WM_WINDOW_TYPE");
    const auto typeSplash = xcb_intern_atom(i->c, 0, 26, "_NET_WM_WINDOW_TYPE_SPLASH");
    const Zone z = ZonePrincipale(i->c, ecran);
    // The caller's function chooses the scale from the monitor's height in pixels; the result is
    // held between 1 and 8, and is 1 without a function.
    i->facteur = facteur ? std::clamp(facteur(z.hauteur), 1, 8) : 1;
    const int f = i->facteur, largeur = largeurImage * f, hauteur = hauteurImage * f;

    // The picture, in a server-side image sent in slices the server accepts.
    i->image = xcb_generate_id(i->c);
    xcb_create_pixmap(i->c, 24, i->image, ecran->root, static_cast<std::uint16_t>(largeur),
                      static_cast<std::uint16_t>(hauteur));
    i->gc = xcb_generate_id(i->c);
    // In the order of the mask's bits: black for the rectangles drawn later, and no exposure
    // events. Though made for the pixmap, a context serves any drawable of the same root and
    // depth, hence the window too.
    const std::uint32_t valeursGc[] = {ecran->black_pixel, 0};
    xcb_create_gc(i->c, i->gc, i->image, XCB_GC_FOREGROUND | XCB_GC_GRAPHICS_EXPOSURES, valeursGc);
    const std::size_t maximum =
        static_cast<std::size_t>(xcb_get_maximum_request_length(i->c)) * 4 - 64;
    // With a limit of 262076 bytes, a picture 640 wide at scale 2 has rows of 5120 bytes, so a
    // slice holds 51 rows.
    const int lignesParEnvoi =
        std::max(1, static_cast<int>(maximum / (static_cast<std::size_t>(largeur) * 4)));
    std::vector<std::uint32_t> tranche;
    for (int y = 0; y < hauteur; y += lignesParEnvoi) {
        const int n = std::min(lignesParEnvoi, hauteur - y);
        // Rows of the picture, each pixel repeated `f` times across and down.
        tranche.resize(static_cast<std::size_t>(largeur) * static_cast<std::size_t>(n));
        for (int l = 0; l < n; ++l) {
            // Worked out from the row in the whole image, because a slice may begin in the middle
            // of a repeated row: at scale 2, rows 6 and 7 both read source row 3.
            const std::uint32_t* source =
                pixels + static_cast<std::size_t>((y + l) / f) * static_cast<std::size_t>(pas);
            std::uint32_t* cible =
                tranche.data() + static_cast<std::size_t>(l) * static_cast<std::size_t>(largeur);
            if (f == 1)
                std::memcpy(cible, source, static_cast<std::size_t>(largeur) * 4);
            else
                for (int x = 0; x < largeur; ++x) cible[x] = source[x / f];
        }
        xcb_put_image(i->c, XCB_IMAGE_FORMAT_Z_PIXMAP, i->image, i->gc,
                      static_cast<std::uint16_t>(largeur), static_cast<std::uint16_t>(n), 0,
                      static_cast<std::int16_t>(y), 0, 24,
                      static_cast<std::uint32_t>(largeur) * static_cast<std::uint32_t>(n) * 4,
                      reinterpret_cast<const std::uint8_t*>(tranche.data()));
    }

    // An unmanaged window: it shows at once, where it is put, with no frame.
    i->fenetre = xcb_generate_id(i->c);
    // With the pixmap as background the server repaints the window by itself, so no expose event
    // has to be handled. The 1 keeps the window manager from placing or framing it.
    const std::uint32_t valeurs[] = {i->image, 1};
    // Centred on the monitor, not on the whole screen: 400 pixels on a monitor 1920 wide that
    // starts at x = 1920 go to 1920 + 760 = 2680.
    xcb_create_window(i->c, XCB_COPY_FROM_PARENT, i->fenetre, ecran->root,
                      static_cast<std::int16_t>(z.x + (z.largeur - largeur) / 2),
                      static_cast<std::int16_t>(z.y + (z.hauteur - hauteur) / 2),
                      static_cast<std::uint16_t>(largeur), static_cast<std::uint16_t>(hauteur), 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, ecran->root_visual,
                      XCB_CW_BACK_PIXMAP | XCB_CW_OVERRIDE_REDIRECT, valeurs);
    // WM_CLASS is two strings, instance then class, each closed by a NUL; sizeof counts the last
    // one, 22 bytes in all.
    static const char classe[] = "bouncelot3\0Bouncelot3";
    xcb_change_property(i->c, XCB_PROP_MODE_REPLACE, i->fenetre, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING,
                        8, sizeof classe, classe);
    const xcb_atom_t t = Atome(i->c, type), ts = Atome(i->c, typeSplash);
    // If either atom is missing the type is left out and the window is shown all the same.
    if (t && ts)
        xcb_change_property(i->c, XCB_PROP_MODE_REPLACE, i->fenetre, t, XCB_ATOM_ATOM, 32, 1, &ts);
    xcb_map_window(i->c, i->fenetre);
    std::unique_ptr<SplashX11> s(new SplashX11(std::move(i)));
    // Waits until the server has worked through the requests above, so that a connection lost
    // meanwhile shows in the test below.
    s->Synchroniser();
    if (xcb_connection_has_error(s->impl_->c)) return nullptr;
    return s;
}

// Takes picture pixels and scales them: at scale 2, (10, 5) with size 20 by 3 becomes (20, 10)
// with size 40 by 6.
void SplashX11::Rectangle(int x, int y, int largeur, int hauteur, bool noir) {
    Impl& i = *impl_;
    x *= i.facteur;
    y *= i.facteur;
    largeur *= i.facteur;
    hauteur *= i.facteur;
    if (noir) {
        const xcb_rectangle_t r{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
                                static_cast<std::uint16_t>(largeur),
                                static_cast<std::uint16_t>(hauteur)};
        xcb_poly_fill_rectangle(i.c, i.fenetre, i.gc, 1, &r);
    } else {
        // Clearing paints the background pixmap, so the picture reappears there. For this request
        // a width or height of 0 means up to the window's edge, not nothing.
        xcb_clear_area(i.c, 0, i.fenetre, static_cast<std::int16_t>(x),
                       static_cast<std::int16_t>(y), static_cast<std::uint16_t>(largeur),
                       static_cast<std::uint16_t>(hauteur));
    }
    xcb_flush(i.c);
}

// The server handles a connection's requests in order, so the reply to this cheap question proves
// that the earlier ones are done. The answer itself is dropped; on failure it is null, which free
// accepts.
void SplashX11::Synchroniser() {
    std::free(xcb_get_input_focus_reply(impl_->c, xcb_get_input_focus(impl_->c), nullptr));
}

}  // namespace platform
