// The program: `bouncelot3 [ARG]` plays in a window; `bouncelot3 --headless
// [--seed N] [--config-dir DIR] [--mail-probe] [ARG]` plays a script from
// standard input on the virtual clock.

#include <QGuiApplication>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include "app/headless.h"
#include "app/reel.h"

namespace {

int Usage(const char* why) {
    std::fprintf(stderr, "bouncelot3: %s\nusage: bouncelot3 [--headless [--seed N] [--config-dir DIR] [--mail-probe]] [NAME]\n", why);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    app::OptionsHeadless o;
    bool headless = false;
    bool argumentVu = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--headless") {
            headless = true;
        } else if (a == "--seed") {
            if (i + 1 >= argc) return Usage("--seed needs a number");
            const std::string v = argv[++i];
            auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), o.seed);
            if (ec != std::errc() || p != v.data() + v.size()) return Usage("--seed needs a number");
            o.seedGiven = true;
        } else if (a == "--config-dir") {
            if (i + 1 >= argc) return Usage("--config-dir needs a folder");
            o.configDir = argv[++i];
        } else if (a == "--mail-probe") {
            o.mailProbe = true;
        } else if (!argumentVu) {
            o.argument = a;  // the first plain argument names the saved game
            argumentVu = true;
        }
    }
    if (!headless) return app::ExecuterReel(o, argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    return app::ExecuterHeadless(o, std::cin, std::cout, std::cerr);
}
