// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/x11/activation_x11.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace platform {
namespace {

// Tells the desktop that a launch ended in a window that already exists. Both public calls do
// nothing when Utilisable refuses the connection, the window or the id. NommerLancementX11 writes
// the id on the window; ActiverLancementX11 takes the time out of the same id, asks for
// activation, then announces the launch's end on the root window. Atom lookups wait for the
// server's reply, and the connection stays the caller's.
xcb_atom_t Atome(xcb_connection_t* c, const char* nom) {
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(nom)), nom), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
    free(r);
    return a;
}

xcb_window_t Racine(xcb_connection_t* c) {
    const xcb_screen_t* ecran = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    return ecran ? ecran->root : xcb_window_t{XCB_WINDOW_NONE};
}

bool Utilisable(xcb_connection_t* c, std::uint32_t fenetre, const std::string& id) {
    return c && fenetre && !id.empty() && !xcb_connection_has_error(c);
}

}  // namespace

// The digits behind the last "_TIME" must run to the end of the id: "a_TIME1234" gives 1234, while
// "a_TIME12x", "a_TIME" and a number over 32 bits give 0, which ActiverLancementX11 takes as no
// time.
std::uint32_t TempsIdDemarrage(const std::string& id) {
    const auto marque = id.rfind("_TIME");
    if (marque == std::string::npos) return 0;
    std::uint64_t t = 0;
    std::size_t i = marque + 5;
    if (i == id.size()) return 0;
    for (; i < id.size(); ++i) {
        if (id[i] < '0' || id[i] > '9') return 0;
        t = t * 10 + static_cast<std::uint64_t>(id[i] - '0');
        // Tested at each digit, so the 64-bit sum cannot overflow however long the id is.
        if (t > 0xffffffffu) return 0;
    }
    return static_cast<std::uint32_t>(t);
}

void NommerLancementX11(xcb_connection_t* c, std::uint32_t fenetre, const std::string& id) {
    if (!Utilisable(c, fenetre, id)) return;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, fenetre, Atome(c, "_NET_STARTUP_ID"),
                        Atome(c, "UTF8_STRING"), 8, static_cast<std::uint32_t>(id.size()),
                        id.data());
    xcb_flush(c);
}

void ActiverLancementX11(xcb_connection_t* c, std::uint32_t fenetre, const std::string& id) {
    if (!Utilisable(c, fenetre, id)) return;
    const xcb_window_t racine = Racine(c);
    if (racine == XCB_WINDOW_NONE) return;
    if (const std::uint32_t temps = TempsIdDemarrage(id)) {
        // Source 1: an application's request, dated by the user's launch.
        xcb_client_message_event_t m{};
        m.response_type = XCB_CLIENT_MESSAGE;
        m.format = 32;
        m.window = fenetre;
        m.type = Atome(c, "_NET_ACTIVE_WINDOW");
        m.data.data32[0] = 1;
        m.data.data32[1] = temps;
        // Sent to the root window with the substructure masks, because that is where a window
        // manager listens for such requests.
        xcb_send_event(c, 0, racine,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&m));
    }
    // "remove: ID=...", the value's spaces, quotes and backslashes escaped, sent
    // to the root window twenty bytes a message, its closing NUL included.
    std::string texte = "remove: ID=";
    for (char ch : id) {
        if (ch == ' ' || ch == '"' || ch == '\\') texte += '\\';
        texte += ch;
    }
    texte += '\0';
    const xcb_atom_t debut = Atome(c, "_NET_STARTUP_INFO_BEGIN"),
                     suite = Atome(c, "_NET_STARTUP_INFO");
    // The first message has the BEGIN type, so a reader knows where a text starts. An unescaped id
    // of 20 characters makes 11 + 20 + 1 = 32 bytes: one message of 20, then one of 12 whose
    // remaining bytes stay zero.
    for (std::size_t i = 0; i < texte.size(); i += 20) {
        xcb_client_message_event_t m{};
        m.response_type = XCB_CLIENT_MESSAGE;
        m.format = 8;
        m.window = fenetre;
        m.type = i == 0 ? debut : suite;
        std::memcpy(m.data.data8, texte.data() + i, std::min<std::size_t>(20, texte.size() - i));
        xcb_send_event(c, 0, racine, XCB_EVENT_MASK_PROPERTY_CHANGE,
                       reinterpret_cast<const char*>(&m));
    }
    xcb_flush(c);
}

}  // namespace platform
