// SPDX-License-Identifier: GPL-3.0-or-later
// The splash shown through the X server before the toolkit starts. These run
// under xvfb-run (the ctest entry xvfb.splash sets BL_XVFB), on a bare X server.

#include "platform/x11/splash_x11.h"

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

// Pixels of the screen, read back from the server: what a player sees. The
// connection stays open through the test: an X server left with no client
// resets itself, and would turn away the next one meanwhile.
std::vector<std::uint32_t> Ecran(int x, int y, int largeur, int hauteur) {
    static xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    std::vector<std::uint32_t> pixels;
    if (xcb_connection_has_error(c)) return pixels;
    const xcb_screen_t* ecran = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    xcb_get_image_reply_t* r = xcb_get_image_reply(
        c,
        xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, ecran->root, static_cast<std::int16_t>(x),
                      static_cast<std::int16_t>(y), static_cast<std::uint16_t>(largeur),
                      static_cast<std::uint16_t>(hauteur), ~0u),
        nullptr);
    if (r) {
        const auto* d = reinterpret_cast<const std::uint32_t*>(xcb_get_image_data(r));
        pixels.assign(d, d + xcb_get_image_data_length(r) / 4);
        for (auto& p : pixels) p &= 0xffffff;
    }
    std::free(r);
    return pixels;
}

int Simple(int) {
    return 1;
}
int Double(int) {
    return 2;
}

TEST(SplashX11, ShowsThePictureCentredBlinksAndGoesAway) {
    if (!std::getenv("BL_XVFB")) GTEST_SKIP() << "needs the X server of the xvfb.splash entry";
    ASSERT_FALSE(Ecran(0, 0, 1, 1).empty()) << "no X server";
    // A 40 x 30 picture in rows of 48 pixels, every pixel different.
    constexpr int L = 40, H = 30, Pas = 48;
    std::vector<std::uint32_t> image(Pas * H, 0xff00ff00);
    auto couleur = [](int x, int y) {
        return static_cast<std::uint32_t>(x << 16 | y << 8 | (x ^ y));
    };
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < L; ++x) image[y * Pas + x] = 0xff000000u | couleur(x, y);

    for (auto [facteur, f] : {std::pair{&Simple, 1}, std::pair{&Double, 2}}) {
        SCOPED_TRACE(f);
        const int x0 = (1280 - L * f) / 2, y0 = (1024 - H * f) / 2;  // the screen xvfb-run is given
        // The picture on screen, each pixel an f x f square, with or without
        // the black cursor line at (10, 20).
        auto montre = [&](bool curseur) {
            const std::vector<std::uint32_t> vu = Ecran(x0, y0, L * f, H * f);
            if (vu.size() != std::size_t(L * f * H * f))
                return ::testing::AssertionFailure() << "no image read back";
            for (int y = 0; y < H * f; ++y)
                for (int x = 0; x < L * f; ++x) {
                    const int px = x / f, py = y / f;
                    const bool noir = curseur && py == 20 && px >= 10 && px < 15;
                    if (vu[y * L * f + x] != (noir ? 0u : couleur(px, py)))
                        return ::testing::AssertionFailure() << "pixel " << x << "," << y << " is "
                                                             << std::hex << vu[y * L * f + x];
                }
            return ::testing::AssertionSuccess();
        };

        auto splash = platform::SplashX11::Ouvrir(image.data(), L, H, Pas, facteur);
        ASSERT_TRUE(splash);
        EXPECT_TRUE(montre(false)) << "shown at once, centred, pixel for pixel";
        splash->Rectangle(10, 20, 5, 1, true);
        splash->Synchroniser();
        EXPECT_TRUE(montre(true));
        splash->Rectangle(10, 20, 5, 1, false);
        splash->Synchroniser();
        EXPECT_TRUE(montre(false)) << "the picture comes back under the cursor";

        // Closed, the picture goes. The server takes the closing connection's last
        // requests when it gets to them: watched for, with a generous limit.
        splash.reset();
        bool parti = false;
        for (const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(30);
             !parti && std::chrono::steady_clock::now() < limite;) {
            const std::vector<std::uint32_t> apres = Ecran(x0, y0, L * f, H * f);
            parti = apres.size() == std::size_t(L * f * H * f) &&
                    apres[(5 * f) * L * f + 7 * f] != couleur(7, 5);
            if (!parti) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_TRUE(parti) << "closed, the picture is gone";
    }
}

TEST(SplashX11, NoDisplayOrBadPictureGivesNothing) {
    const std::uint32_t pixel = 0xffffffff;
    const char* avant = std::getenv("DISPLAY");
    const std::string garde = avant ? avant : "";
    setenv("DISPLAY", ":4321", 1);  // no server there
    EXPECT_FALSE(platform::SplashX11::Ouvrir(&pixel, 1, 1, 1));
    unsetenv("DISPLAY");
    EXPECT_FALSE(platform::SplashX11::Ouvrir(&pixel, 1, 1, 1));
    if (avant) setenv("DISPLAY", garde.c_str(), 1);
    EXPECT_FALSE(platform::SplashX11::Ouvrir(nullptr, 1, 1, 1));
    EXPECT_FALSE(platform::SplashX11::Ouvrir(&pixel, 0, 1, 1));
    EXPECT_FALSE(platform::SplashX11::Ouvrir(&pixel, 2, 1, 1));  // rows shorter than the picture
}

}  // namespace
