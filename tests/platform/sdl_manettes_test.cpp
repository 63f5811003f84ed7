// SPDX-License-Identifier: GPL-3.0-or-later
// The SDL2 gamepads with SDL's own virtual pads: the mapping, the events and
// the hot-plug go through the library's code, with no kernel device.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/qt/sdl_gamepads.h"
#include "support/application_qt.h"

namespace {

using platform::PadButton;
using platform::PadEvent;

// A virtual pad that SDL maps as a game controller, with every standard
// button and axis; its device index.
int BrancherVirtuelle(const char* nom) {
    SDL_VirtualJoystickDesc d{};
    d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    d.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    d.naxes = SDL_CONTROLLER_AXIS_MAX;
    d.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    d.name = nom;
    return SDL_JoystickAttachVirtualEx(&d);
}

struct Journal {
    explicit Journal(platform::SdlGamepads& pads) {
        pads.setListener([this](const PadEvent& e) {
            std::string l;
            switch (e.kind) {
                case PadEvent::Kind::Connected:
                    l = "connected " + e.name;
                    break;
                case PadEvent::Kind::Disconnected:
                    l = "disconnected";
                    break;
                case PadEvent::Kind::Press:
                    l = std::string("press ") + platform::padButtonName(PadButton(e.code));
                    break;
                case PadEvent::Kind::Release:
                    l = std::string("release ") + platform::padButtonName(PadButton(e.code));
                    break;
                case PadEvent::Kind::Axis:
                    l = std::string("axis ") + platform::padAxisName(platform::PadAxis(e.code)) +
                        " " + std::to_string(e.value);
                    break;
            }
            lignes.push_back(l);
            pad = e.pad;
        });
    }
    std::vector<std::string> lignes;
    int pad = -1;
};

TEST(SdlGamepads, AVirtualPadComesPlaysWithItsMappedNamesAndGoes) {
    AssurerApplicationQt();
    platform::SdlGamepads pads(true);
    ASSERT_TRUE(pads.ok());
    Journal j(pads);
    const int index = BrancherVirtuelle("Sofa pad");
    ASSERT_GE(index, 0) << SDL_GetError();
    pads.update();
    EXPECT_EQ(j.lignes, std::vector<std::string>{"connected Sofa pad"});
    EXPECT_EQ(pads.connected(), std::vector<std::string>{"Sofa pad"});

    SDL_Joystick* js = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    ASSERT_NE(js, nullptr);
    j.lignes.clear();
    SDL_JoystickSetVirtualButton(js, SDL_CONTROLLER_BUTTON_A, 1);
    SDL_JoystickSetVirtualButton(js, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 1);
    SDL_JoystickSetVirtualAxis(js, SDL_CONTROLLER_AXIS_LEFTX, -20000);
    pads.update();
    SDL_JoystickSetVirtualButton(js, SDL_CONTROLLER_BUTTON_A, 0);
    pads.update();
    pads.update();  // nothing new: nothing delivered
    EXPECT_EQ(j.lignes, (std::vector<std::string>{"axis leftx -20000", "press a", "press dpleft",
                                                  "release a"}));

    // Pulled out, what it held is let go first.
    j.lignes.clear();
    SDL_JoystickDetachVirtual(index);
    pads.update();
    EXPECT_EQ(j.lignes,
              (std::vector<std::string>{"axis leftx 0", "release dpleft", "disconnected"}));
    EXPECT_TRUE(pads.connected().empty());
}

TEST(SdlGamepads, TwoPadsHaveTwoIds) {
    AssurerApplicationQt();
    platform::SdlGamepads pads(true);
    ASSERT_TRUE(pads.ok());
    std::vector<int> ids;
    pads.setListener([&](const PadEvent& e) {
        if (e.kind == PadEvent::Kind::Press) ids.push_back(e.pad);
    });
    const int un = BrancherVirtuelle("One");
    const int deux = BrancherVirtuelle("Two");
    pads.update();
    EXPECT_EQ(pads.connected(), (std::vector<std::string>{"One", "Two"}));
    for (int index : {un, deux}) {
        SDL_Joystick* js = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
        SDL_JoystickSetVirtualButton(js, SDL_CONTROLLER_BUTTON_START, 1);
        pads.update();
    }
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_NE(ids[0], ids[1]);
    SDL_JoystickDetachVirtual(deux);
    SDL_JoystickDetachVirtual(un);
    pads.update();
}

// Plain joysticks SDL does not know as game controllers become ones with the
// player's mappings in SDL_GAMECONTROLLERCONFIG, their raw buttons and axes
// named as the mappings say: a pad with USB ids, and one without (whose GUID
// carries its name). SDL reads the variable when it starts, and a virtual
// pad's GUID is known only once attached: a first start reads them.
TEST(SdlGamepads, APlayersMappingsInTheEnvironmentAreHonoured) {
    AssurerApplicationQt();
    struct Manche {
        const char* nom;
        Uint16 vendeur, produit;
        const char* mapping;  // after the GUID
    };
    const Manche manches[] = {
        {"USB stick", 0x1234, 0x5678, ",Player's USB stick,a:b3,start:b0,dpleft:b7,leftx:a1,"},
        {"Stick without ids", 0, 0, ",Player's stick,a:b5,start:b2,dpleft:b1,leftx:a0~,"},
    };
    const auto brancher = [](const Manche& m) {
        SDL_VirtualJoystickDesc d{};
        d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        d.type = SDL_JOYSTICK_TYPE_UNKNOWN;
        d.naxes = 2;
        d.nbuttons = 8;
        d.vendor_id = m.vendeur;
        d.product_id = m.produit;
        d.name = m.nom;
        return SDL_JoystickAttachVirtualEx(&d);
    };
    std::string config;
    {
        platform::SdlGamepads pads(true);
        ASSERT_TRUE(pads.ok());
        for (const Manche& m : manches) {
            const int index = brancher(m);
            ASSERT_GE(index, 0) << SDL_GetError();
            char guid[33] = {};
            SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(index), guid, sizeof guid);
            config += guid + std::string(m.mapping) + "platform:Linux,\n";
        }
        pads.update();
        EXPECT_TRUE(pads.connected().empty());  // not game controllers by themselves
        SDL_JoystickDetachVirtual(1);
        SDL_JoystickDetachVirtual(0);
        pads.update();
    }
    setenv("SDL_GAMECONTROLLERCONFIG", config.c_str(), 1);
    {
        platform::SdlGamepads pads(true);
        ASSERT_TRUE(pads.ok());
        Journal j(pads);
        for (const Manche& m : manches) ASSERT_GE(brancher(m), 0) << SDL_GetError();
        pads.update();
        EXPECT_EQ(pads.connected(),
                  (std::vector<std::string>{"Player's USB stick", "Player's stick"}));
        const struct {
            int index, a, start, dpleft, axe;
            Sint16 valeur;
            // As the mapping turns it: SDL first reports where the axis was
            // (0, or -1 turned over), then the move.
            const char* depart;
            const char* leftx;
        } pressions[] = {{0, 3, 0, 7, 1, 20000, "axis leftx 0", "axis leftx 20000"},
                         {1, 5, 2, 1, 0, -20000, "axis leftx -1", "axis leftx 19999"}};
        for (const auto& p : pressions) {
            SDL_Joystick* js = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(p.index));
            ASSERT_NE(js, nullptr);
            j.lignes.clear();
            for (int b : {p.a, p.start, p.dpleft}) {
                SDL_JoystickSetVirtualButton(js, b, 1);
                pads.update();
            }
            SDL_JoystickSetVirtualAxis(js, p.axe, p.valeur);
            pads.update();
            EXPECT_EQ(j.lignes, (std::vector<std::string>{"press a", "press start", "press dpleft",
                                                          p.depart, p.leftx}))
                << "pad " << p.index;
        }
        SDL_JoystickDetachVirtual(1);
        SDL_JoystickDetachVirtual(0);
        pads.update();
    }
    unsetenv("SDL_GAMECONTROLLERCONFIG");
}

// The benchmarks' hook: the variable alone starts SDL and plugs in a
// virtual pad of its name.
TEST(SdlGamepads, TheVirtualPadHookPlugsInAPad) {
    AssurerApplicationQt();
    setenv("BOUNCELOT3_VIRTUAL_PAD", "Bench pad", 1);
    platform::SdlGamepads pads;
    unsetenv("BOUNCELOT3_VIRTUAL_PAD");
    ASSERT_TRUE(pads.ok());
    EXPECT_EQ(pads.connected(), std::vector<std::string>{"Bench pad"});
}

}  // namespace
