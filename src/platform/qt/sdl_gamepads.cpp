// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/sdl_gamepads.h"

#include <SDL.h>
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace platform {

// SDL, loaded once a pad is there: with no pad the game keeps the memory of
// the library and of the libraries it brings along.
struct SdlLibrary {
    decltype(&SDL_SetHint) SetHint;
    decltype(&SDL_SetHintWithPriority) SetHintWithPriority;
    decltype(&SDL_InitSubSystem) InitSubSystem;
    decltype(&SDL_QuitSubSystem) QuitSubSystem;
    decltype(&SDL_GameControllerUpdate) GameControllerUpdate;
    decltype(&SDL_PeepEvents) PeepEvents;
    decltype(&SDL_FlushEvents) FlushEvents;
    decltype(&SDL_GameControllerOpen) GameControllerOpen;
    decltype(&SDL_GameControllerClose) GameControllerClose;
    decltype(&SDL_GameControllerGetJoystick) GameControllerGetJoystick;
    decltype(&SDL_JoystickInstanceID) JoystickInstanceID;
    decltype(&SDL_GameControllerName) GameControllerName;
    decltype(&SDL_GameControllerPath) GameControllerPath;
    decltype(&SDL_JoystickAttachVirtualEx) JoystickAttachVirtualEx;  // may be missing
};

namespace {

// The library's functions, or nullptr when it cannot be loaded.
const SdlLibrary* ChargerSdl() {
    static const SdlLibrary* const sdl = []() -> const SdlLibrary* {
        void* lib = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!lib) return nullptr;
        static SdlLibrary f;
        bool tout = true;
        const auto prendre = [&](auto& fonction, const char* nom) {
            fonction =
                reinterpret_cast<std::remove_reference_t<decltype(fonction)>>(dlsym(lib, nom));
            tout = tout && fonction;
        };
        prendre(f.SetHint, "SDL_SetHint");
        prendre(f.SetHintWithPriority, "SDL_SetHintWithPriority");
        prendre(f.InitSubSystem, "SDL_InitSubSystem");
        prendre(f.QuitSubSystem, "SDL_QuitSubSystem");
        prendre(f.GameControllerUpdate, "SDL_GameControllerUpdate");
        prendre(f.PeepEvents, "SDL_PeepEvents");
        prendre(f.FlushEvents, "SDL_FlushEvents");
        prendre(f.GameControllerOpen, "SDL_GameControllerOpen");
        prendre(f.GameControllerClose, "SDL_GameControllerClose");
        prendre(f.GameControllerGetJoystick, "SDL_GameControllerGetJoystick");
        prendre(f.JoystickInstanceID, "SDL_JoystickInstanceID");
        prendre(f.GameControllerName, "SDL_GameControllerName");
        prendre(f.GameControllerPath, "SDL_GameControllerPath");
        f.JoystickAttachVirtualEx = reinterpret_cast<decltype(&SDL_JoystickAttachVirtualEx)>(
            dlsym(lib, "SDL_JoystickAttachVirtualEx"));
        return tout ? &f : nullptr;
    }();
    return sdl;
}

// Whether the system sees a joystick or gamepad: the joystick driver's node,
// or the event node the device manager names as a joystick's.
bool JoystickBranche() {
    if (!QDir(QStringLiteral("/dev/input"))
             .entryList({QStringLiteral("js*")}, QDir::System)
             .isEmpty())
        return true;
    return !QDir(QStringLiteral("/dev/input/by-id"))
                .entryList({QStringLiteral("*-event-joystick")}, QDir::System)
                .isEmpty();
}

// The player's mappings (SDL_GAMECONTROLLERCONFIG, one a line), each line for
// a pad without USB ids given again with its GUID's name checksum cleared.
// SDL 2.26 prints such a pad's GUID with the checksum of its name (bytes 2-3,
// the name's first bytes from byte 4 on) but looks it up with the checksum
// cleared, so the line as the player copied it would never match; the copy
// does (and later SDLs, which match both, are not harmed by it).
std::string MappingsJoueur(const char* texte) {
    std::string tout = texte ? texte : "";
    std::string copies;
    std::size_t debut = 0;
    while (debut < tout.size()) {
        std::size_t fin = tout.find('\n', debut);
        if (fin == std::string::npos) fin = tout.size();
        const std::string ligne = tout.substr(debut, fin - debut);
        debut = fin + 1;
        if (ligne.size() < 33 || ligne[32] != ',') continue;
        unsigned char g[16];
        bool hex = true;
        for (int i = 0; i < 16 && hex; ++i) {
            unsigned v = 0;
            hex = std::sscanf(ligne.c_str() + 2 * i, "%2x", &v) == 1;
            g[i] = static_cast<unsigned char>(v);
        }
        if (!hex) continue;
        const unsigned bus = g[0] | g[1] << 8, crc = g[2] | g[3] << 8;
        const bool ids = g[6] == 0 && g[7] == 0 && g[10] == 0 && g[11] == 0;
        if ((bus < 0x20 || bus == 0xff) && !ids && crc != 0)
            copies += "\n" + ligne.substr(0, 4) + "0000" + ligne.substr(8);
    }
    return tout + copies;
}

}  // namespace

struct SdlGamepads::Pad {
    const SdlLibrary* sdl = nullptr;
    SDL_GameController* controller = nullptr;
    int instance = -1;
    std::string name;
    int fd = -1;  // our own reader of its device file, to wake us
    std::unique_ptr<QSocketNotifier> notifier;
    ~Pad() {
        notifier.reset();
        if (fd >= 0) ::close(fd);
        if (controller) sdl->GameControllerClose(controller);
    }
};

SdlGamepads::SdlGamepads(bool now) {
    devices_.addPath(QStringLiteral("/dev/input"));
    connect(&devices_, &QFileSystemWatcher::directoryChanged, this, [this] {
        retries_ = 3;
        devicesChanged();
    });
    // For benchmarks and tests: one of SDL's virtual pads, of the variable's
    // name, plugged in at once (it needs no kernel device).
    const QByteArray virtuelle = qgetenv("BOUNCELOT3_VIRTUAL_PAD");
    if (now || !virtuelle.isEmpty() || JoystickBranche()) start();
    if (ok_ && !virtuelle.isEmpty() && sdl_->JoystickAttachVirtualEx) {
        SDL_VirtualJoystickDesc d{};
        d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        d.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        d.naxes = SDL_CONTROLLER_AXIS_MAX;
        d.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        d.name = virtuelle.constData();
        if (sdl_->JoystickAttachVirtualEx(&d) >= 0) update();
    }
}

SdlGamepads::~SdlGamepads() {
    pads_.clear();
    if (ok_) sdl_->QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool SdlGamepads::start() {
    if (ok_ || tried_) return ok_;
    tried_ = true;
    sdl_ = ChargerSdl();
    if (!sdl_) return false;
    // No window of SDL's: the pads are read whatever window has the focus
    // (the game itself ignores them while hidden).
    sdl_->SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    sdl_->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Read again at each start, the variable as it is now.
    sdl_->SetHintWithPriority(SDL_HINT_GAMECONTROLLERCONFIG,
                              MappingsJoueur(std::getenv("SDL_GAMECONTROLLERCONFIG")).c_str(),
                              SDL_HINT_OVERRIDE);
    ok_ = sdl_->InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (ok_) update();  // the pads already there
    return ok_;
}

std::vector<std::string> SdlGamepads::connected() const {
    std::vector<std::string> names;
    for (const auto& p : pads_) names.push_back(p->name);
    return names;
}

void SdlGamepads::devicesChanged() {
    if (!ok_ && !(JoystickBranche() && start())) return;
    const std::size_t avant = pads_.size();
    update();
    if (pads_.size() != avant || --retries_ <= 0) return;
    QTimer::singleShot(250, this, [this] { devicesChanged(); });
}

void SdlGamepads::update() {
    if (!ok_) return;
    sdl_->GameControllerUpdate();
    SDL_Event e;
    while (sdl_->PeepEvents(&e, 1, SDL_GETEVENT, SDL_CONTROLLERAXISMOTION,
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
    sdl_->FlushEvents(SDL_JOYAXISMOTION, SDL_JOYBATTERYUPDATED);
}

void SdlGamepads::open(int index) {
    SDL_GameController* c = sdl_->GameControllerOpen(index);
    if (!c) return;
    const int instance = sdl_->JoystickInstanceID(sdl_->GameControllerGetJoystick(c));
    if (std::any_of(pads_.begin(), pads_.end(),
                    [&](const auto& p) { return p->instance == instance; })) {
        sdl_->GameControllerClose(c);  // opened twice: SDL counts the opens
        return;
    }
    auto pad = std::make_unique<Pad>();
    pad->sdl = sdl_;
    pad->controller = c;
    pad->instance = instance;
    const char* name = sdl_->GameControllerName(c);
    pad->name = name ? name : "Gamepad";
    // Its device file, read here only to know when to ask SDL.
    if (const char* path = sdl_->GameControllerPath(c)) {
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
