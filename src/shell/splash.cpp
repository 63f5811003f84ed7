/*
 * Shows a picture with a blinking line while the program is busy. Calls to UpdateSplash drive the
 * blink: when the timer agrees, it flips a flag and repaints that line at once, and paintEvent
 * draws from the flag. CloseSplash blocks, still blinking, until the minimum display time is over.
 */
#include "shell/splash.h"

#include <QPainter>

namespace shell {

bool MinuterieSplash::Basculer(std::uint32_t maintenant) {
    if (SplashDernierClignotement + 80 >= maintenant) return false;
    SplashDernierClignotement = maintenant;
    return true;
}

Splash::Splash(platform::Scheduler& scheduler, const QImage& image)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      scheduler_(scheduler),
      image_(image),
      minuterie_(scheduler.tickCount()) {
    // Qt no longer clears the background, so paintEvent must cover every pixel itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(image_.isNull() ? QSize(224, 154) : image_.size());
}

void Splash::UpdateSplash() {
    if (!minuterie_.Basculer(scheduler_.tickCount())) return;
    curseur_ = !curseur_;
    repaint(134, 79, 5, 1);
}

void Splash::CloseSplash() {
    while (!minuterie_.PeutFermer(scheduler_.tickCount())) {
        UpdateSplash();
        scheduler_.delay(80);
    }
    close();
}

void Splash::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (image_.isNull())
        p.fillRect(rect(), QColor(200, 120, 40));
    else
        p.drawImage(0, 0, image_);
    if (curseur_) p.fillRect(134, 79, 5, 1, Qt::black);
}

}  // namespace shell
