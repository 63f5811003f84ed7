// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The splash shown while the main window is built: a picture with the word
// LOADING and a blinking cursor line after it. It goes up before the toolkit
// starts, straight through the X server where there is one, else as a toolkit
// window once the toolkit runs.

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/core/scheduler.h"

namespace platform {
class SplashX11;
}

namespace window {

// When to toggle the cursor and when the splash may close, on the tick count.
class MinuterieSplash {
public:
    explicit MinuterieSplash(std::uint32_t debut) : SplashDebut(debut) {}
    // Whether the cursor toggles now (toggles are at least 81 ms apart).
    bool Basculer(std::uint32_t maintenant);
    // Whether the splash has been up long enough to close.
    bool PeutFermer(std::uint32_t maintenant) const { return SplashDebut + 1250 < maintenant; }

    std::uint32_t SplashDebut;
    std::uint32_t SplashDernierClignotement = 0;
};

class Splash {
public:
    // Where the cursor line blinks on the picture.
    static constexpr int CurseurX = 134, CurseurY = 79, CurseurL = 5, CurseurH = 1;

    // Before the toolkit starts: shows the picture at once through the X server
    // when the toolkit will run on one; otherwise waits for Demarrer.
    Splash(const QImage& image, bool essayerX11);
    ~Splash();

    // Once the toolkit runs: the clock it blinks and waits on; shows the
    // picture as a toolkit window if it is not up yet.
    void Demarrer(platform::Scheduler& scheduler);
    // Blinks the cursor; the caller lets no window events run, so it shows at once.
    void UpdateSplash();
    // Waits until the splash has been up for 1250 ms, then closes it.
    void CloseSplash();
    // Whether the picture went up through the X server.
    bool ParX11() const { return x11_ != nullptr; }

private:
    class Fenetre;
    QImage image_;
    std::unique_ptr<platform::SplashX11> x11_;
    std::unique_ptr<Fenetre> fenetre_;
    platform::Scheduler* scheduler_ = nullptr;
    std::optional<MinuterieSplash> minuterie_;
    std::uint32_t debutX11_ = 0;
    bool curseur_ = false;
};

}  // namespace window
