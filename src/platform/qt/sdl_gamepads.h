// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The gamepads through SDL2's game-controller API (its joystick and
// game-controller subsystems only: no video, no audio), which knows the
// community's mapping database and honours SDL_GAMECONTROLLERCONFIG. SDL is
// asked for news only when there is some: each open pad's device file and
// the folder of input devices wait in the toolkit's event loop, and nothing
// runs on a timer at rest. SDL itself is loaded only once the system sees a
// joystick or gamepad.

#include <QFileSystemWatcher>
#include <QObject>
#include <QSocketNotifier>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/gamepads.h"

namespace platform {

class SdlGamepads : public QObject, public Gamepads {
public:
    // `now`: SDL starts at once rather than when a pad's device appears (SDL's
    // virtual pads have none).
    explicit SdlGamepads(bool now = false);
    ~SdlGamepads() override;
    SdlGamepads(const SdlGamepads&) = delete;
    SdlGamepads& operator=(const SdlGamepads&) = delete;

    // Whether SDL started; until it does there are no pads.
    bool ok() const { return ok_; }
    std::vector<std::string> connected() const override;
    // Reads what the pads did since the last call and delivers it (called
    // when a device file has news; tests call it after moving a virtual pad).
    void update();

private:
    struct Pad;
    bool start();
    void open(int index);
    void close(int instance);
    // A device came or went: SDL may see it a little after the folder
    // changes, so it is asked again a few times.
    void devicesChanged();

    bool ok_ = false;
    bool tried_ = false;
    const struct SdlLibrary* sdl_ = nullptr;
    std::vector<std::unique_ptr<Pad>> pads_;
    QFileSystemWatcher devices_;
    int retries_ = 0;
};

}  // namespace platform
