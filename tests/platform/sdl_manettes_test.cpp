// SPDX-License-Identifier: GPL-3.0-or-later
// The SDL2 gamepads with SDL's own virtual pads: the mapping, the events and
// the hot-plug go through the library's code, with no kernel device.

#include <SDL.h>
#include <gtest/gtest.h>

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

}  // namespace
