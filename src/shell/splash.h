#pragma once
// The splash window shown while the main window is built: a picture with the
// word LOADING and a blinking cursor line after it.

#include <QImage>
#include <QWidget>
#include <cstdint>

#include "platform/core/scheduler.h"

namespace shell {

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

class Splash : public QWidget {
public:
    Splash(platform::Scheduler& scheduler, const QImage& image);

    // Blinks the cursor; the caller lets no window events run, so it repaints at once.
    void UpdateSplash();
    // Waits until the splash has been up for 1250 ms, then closes it.
    void CloseSplash();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    platform::Scheduler& scheduler_;
    QImage image_;
    MinuterieSplash minuterie_;
    bool curseur_ = false;
};

}  // namespace shell
