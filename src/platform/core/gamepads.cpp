// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/gamepads.h"

#include <algorithm>
#include <array>

namespace platform {
namespace {

// Translates pad buttons and axes to and from text names, and drives the fake pads. Both tables
// are indexed by enum value, so their order must follow PadButton and PadAxis. A fake pad's
// plugging, pulling and input all end in deliver(), which calls the listener before returning. The
// pad list is changed before the event goes out, so a listener that calls connected() sees the new
// state.
constexpr std::array<const char*, kPadButtons> kButtons = {
    "a",
    "b",
    "x",
    "y",
    "back",
    "guide",
    "start",
    "leftstick",
    "rightstick",
    "leftshoulder",
    "rightshoulder",
    "dpup",
    "dpdown",
    "dpleft",
    "dpright",
};
constexpr std::array<const char*, kPadAxes> kAxes = {
    "leftx", "lefty", "rightx", "righty", "lefttrigger", "righttrigger",
};

template <std::size_t N>
std::optional<int> indexOf(const std::array<const char*, N>& names, std::string_view name) {
    // The match is exact, case included: "dpup" gives 11, the value of PadButton::DpUp, while
    // "DpUp" gives nothing.
    for (std::size_t i = 0; i < N; ++i)
        if (name == names[i]) return static_cast<int>(i);
    return std::nullopt;
}

}  // namespace

const char* padButtonName(PadButton b) {
    return kButtons[static_cast<std::size_t>(b)];
}

std::optional<PadButton> padButtonFromName(std::string_view name) {
    if (const auto i = indexOf(kButtons, name)) return static_cast<PadButton>(*i);
    return std::nullopt;
}

const char* padAxisName(PadAxis a) {
    return kAxes[static_cast<std::size_t>(a)];
}

std::optional<PadAxis> padAxisFromName(std::string_view name) {
    if (const auto i = indexOf(kAxes, name)) return static_cast<PadAxis>(*i);
    return std::nullopt;
}

std::vector<std::string> FakeGamepads::connected() const {
    std::vector<std::string> names;
    for (const Pad& p : pads_) names.push_back(p.name);
    return names;
}

int FakeGamepads::connect(const std::string& name) {
    // Ids count up from 0 and are not reused after a disconnect, so an old id cannot reach a newer
    // pad.
    const int id = nextId_++;
    pads_.push_back({id, name});
    deliver({.kind = PadEvent::Kind::Connected, .pad = id, .code = 0, .value = 0, .name = name});
    return id;
}

bool FakeGamepads::disconnect(int pad) {
    const auto p =
        std::find_if(pads_.begin(), pads_.end(), [&](const Pad& q) { return q.id == pad; });
    if (p == pads_.end()) return false;
    pads_.erase(p);
    deliver({.kind = PadEvent::Kind::Disconnected, .pad = pad, .code = 0, .value = 0, .name = {}});
    return true;
}

bool FakeGamepads::isConnected(int pad) const {
    return std::any_of(pads_.begin(), pads_.end(), [&](const Pad& q) { return q.id == pad; });
}

bool FakeGamepads::axis(int pad, PadAxis a, int value) {
    // Both ends are valid: -32768 and 32767 pass, 32768 is refused and no event goes out.
    if (value < kPadAxisMin || value > kPadAxisMax) return false;
    return send(pad, PadEvent::Kind::Axis, static_cast<int>(a), value);
}

bool FakeGamepads::send(int pad, PadEvent::Kind kind, int code, int value) {
    if (!isConnected(pad)) return false;
    deliver({.kind = kind, .pad = pad, .code = code, .value = value, .name = {}});
    return true;
}

}  // namespace platform
