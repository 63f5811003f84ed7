// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Gamepads: the pads the desktop sees, with their buttons and axes named as
// the community's game-controller mappings name them, so that every common
// pad has the same "a" and "dpleft". Events arrive from the event loop as
// they happen; nothing here polls.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// In the game-controller order.
enum class PadButton : int {
    A,
    B,
    X,
    Y,
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    DpUp,
    DpDown,
    DpLeft,
    DpRight,
};
inline constexpr int kPadButtons = 15;

enum class PadAxis : int { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger };
inline constexpr int kPadAxes = 6;
// An axis' values run from kPadAxisMin to kPadAxisMax.
inline constexpr int kPadAxisMin = -32768, kPadAxisMax = 32767;

// "a", "dpleft"...; and back, nullopt for an unknown name.
const char* padButtonName(PadButton b);
std::optional<PadButton> padButtonFromName(std::string_view name);
// "leftx", "righttrigger"...; and back.
const char* padAxisName(PadAxis a);
std::optional<PadAxis> padAxisFromName(std::string_view name);

struct PadEvent {
    enum class Kind { Connected, Disconnected, Press, Release, Axis };
    Kind kind = Kind::Press;
    int pad = 0;       // the pad's id, unique while the program runs
    int code = 0;      // a PadButton, or a PadAxis
    int value = 0;     // an axis' value
    std::string name;  // the pad's name, for Connected
};

class Gamepads {
public:
    virtual ~Gamepads() = default;
    // The pads connected now, by name, in the order they came.
    virtual std::vector<std::string> connected() const = 0;
    // Where the events go.
    void setListener(std::function<void(const PadEvent&)> listener) {
        listener_ = std::move(listener);
    }

protected:
    void deliver(const PadEvent& e) const {
        if (listener_) listener_(e);
    }

private:
    std::function<void(const PadEvent&)> listener_;
};

// Pads driven by calls: headless play and tests.
class FakeGamepads : public Gamepads {
public:
    std::vector<std::string> connected() const override;
    // Plugs a pad in; its id.
    int connect(const std::string& name);
    // Pulls a pad out; false when it is not connected.
    bool disconnect(int pad);
    bool isConnected(int pad) const;
    // The pad plugged in last of those still connected, or -1.
    int last() const { return pads_.empty() ? -1 : pads_.back().id; }
    // False when the pad is not connected, or the value out of range.
    bool press(int pad, PadButton b) { return send(pad, PadEvent::Kind::Press, int(b), 0); }
    bool release(int pad, PadButton b) { return send(pad, PadEvent::Kind::Release, int(b), 0); }
    bool axis(int pad, PadAxis a, int value);

private:
    struct Pad {
        int id;
        std::string name;
    };
    bool send(int pad, PadEvent::Kind kind, int code, int value);
    std::vector<Pad> pads_;
    int nextId_ = 0;
};

}  // namespace platform
