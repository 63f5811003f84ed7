// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/sdl_gamepads.h"

#include <SDL.h>
#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

#include <QTimer>
#include <algorithm>

namespace platform {

struct SdlGamepads::Pad {
    SDL_GameController* controller = nullptr;
    int instance = -1;
    std::string name;
    int fd = -1;  // our own reader of its device file, to wake us
    std::unique_ptr<QSocketNotifier> notifier;
    ~Pad() {
        notifier.reset();
        if (fd >= 0) ::close(fd);
        if (controller) SDL_GameControllerClose(controller);
    }
};

SdlGamepads::SdlGamepads() {
    // No window of SDL's: the pads are read whatever window has the focus
    // (the game itself ignores them while hidden).
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    ok_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!ok_) return;
    devices_.addPath(QStringLiteral("/dev/input"));
    connect(&devices_, &QFileSystemWatcher::directoryChanged, this, [this] {
        retries_ = 3;
        devicesChanged();
    });
    update();  // the pads already there
}

SdlGamepads::~SdlGamepads() {
    pads_.clear();
    if (ok_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

std::vector<std::string> SdlGamepads::connected() const {
    std::vector<std::string> names;
    for (const auto& p : pads_) names.push_back(p->name);
    return names;
}

void SdlGamepads::devicesChanged() {
    const std::size_t avant = pads_.size();
    update();
    if (pads_.size() != avant || --retries_ <= 0) return;
    QTimer::singleShot(250, this, [this] { devicesChanged(); });
}

void SdlGamepads::update() {
    if (!ok_) return;
    SDL_GameControllerUpdate();
    SDL_Event e;
    while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_CONTROLLERAXISMOTION,
                          SDL_CONTROLLERSENSORUPDATE) > 0) {
        switch (e.type) {
            case SDL_CONTROLLERDEVICEADDED:
                open(e.cdevice.which);
                break;
            case SDL_CONTROLLERDEVICEREMOVED:
                close(e.cdevice.which);
                break;
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP:
                if (e.cbutton.button >= kPadButtons) break;
                deliver({.kind = e.type == SDL_CONTROLLERBUTTONDOWN ? PadEvent::Kind::Press
                                                                    : PadEvent::Kind::Release,
                         .pad = e.cbutton.which,
                         .code = e.cbutton.button,
                         .value = 0,
                         .name = {}});
                break;
            case SDL_CONTROLLERAXISMOTION:
                if (e.caxis.axis >= kPadAxes) break;
                deliver({.kind = PadEvent::Kind::Axis,
                         .pad = e.caxis.which,
                         .code = e.caxis.axis,
                         .value = e.caxis.value,
                         .name = {}});
                break;
            default:
                break;
        }
    }
    // The plain joystick events are not ours: they go.
    SDL_FlushEvents(SDL_JOYAXISMOTION, SDL_JOYBATTERYUPDATED);
}

void SdlGamepads::open(int index) {
    SDL_GameController* c = SDL_GameControllerOpen(index);
    if (!c) return;
    const int instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
    if (std::any_of(pads_.begin(), pads_.end(),
                    [&](const auto& p) { return p->instance == instance; })) {
        SDL_GameControllerClose(c);  // opened twice: SDL counts the opens
        return;
    }
    auto pad = std::make_unique<Pad>();
    pad->controller = c;
    pad->instance = instance;
    const char* name = SDL_GameControllerName(c);
    pad->name = name ? name : "Gamepad";
    // Its device file, read here only to know when to ask SDL.
    if (const char* path = SDL_GameControllerPath(c)) {
        pad->fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (pad->fd >= 0) {
            pad->notifier = std::make_unique<QSocketNotifier>(pad->fd, QSocketNotifier::Read);
            const int fd = pad->fd;
            QSocketNotifier* n = pad->notifier.get();
            connect(n, &QSocketNotifier::activated, this, [this, fd, n] {
                char tampon[4096];
                ssize_t lu = 0;
                while ((lu = ::read(fd, tampon, sizeof tampon)) > 0) {
                }
                // Pulled out: the file stays readable with an error until SDL
                // closes the pad; it wakes us no more.
                if (lu < 0 && errno != EAGAIN) n->setEnabled(false);
                update();
            });
        }
    }
    const std::string nom = pad->name;
    pads_.push_back(std::move(pad));
    deliver(
        {.kind = PadEvent::Kind::Connected, .pad = instance, .code = 0, .value = 0, .name = nom});
}

void SdlGamepads::close(int instance) {
    const auto p = std::find_if(pads_.begin(), pads_.end(),
                                [&](const auto& q) { return q->instance == instance; });
    if (p == pads_.end()) return;
    pads_.erase(p);
    deliver(
        {.kind = PadEvent::Kind::Disconnected, .pad = instance, .code = 0, .value = 0, .name = {}});
}

}  // namespace platform
