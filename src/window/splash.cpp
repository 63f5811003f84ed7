// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/splash.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>

#include "platform/x11/splash_x11.h"
#include "window/fenetre.h"

namespace window {

// The comparison is strict: after a toggle at tick 1000, a call at 1080 is refused and one at 1081
// toggles. A refused call leaves the stored tick alone, so frequent calls do not postpone the next
// toggle.
bool MinuterieSplash::Basculer(std::uint32_t maintenant) {
    if (SplashDernierClignotement + 80 >= maintenant) return false;
    SplashDernierClignotement = maintenant;
    return true;
}

// The picture as a toolkit window, where the X server could not show it.
class Splash::Fenetre : public QWidget {
public:
    // Both references point at members of Splash, so a repaint sees the current cursor state
    // without being told.
    Fenetre(const QImage& image, const bool& curseur)
        : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
          image_(image),
          curseur_(curseur) {
        // Qt skips clearing the background, which holds because paintEvent fills the whole widget.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFixedSize(image_.isNull() ? QSize(224, 154) : image_.size());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (image_.isNull())
            p.fillRect(rect(), QColor(200, 120, 40));
        else
            p.drawImage(0, 0, image_);
        if (curseur_) p.fillRect(CurseurX, CurseurY, CurseurL, CurseurH, Qt::black);
    }

private:
    const QImage& image_;
    const bool& curseur_;
};

Splash::Splash(const QImage& image, bool essayerX11) : image_(image) {
    if (!essayerX11 || image_.isNull()) return;
    // Four bytes per pixel make the cast below valid and let the stride be counted in pixels.
    image_ = image_.convertToFormat(QImage::Format_RGB32);
    // Scaled on tall screens by the rule the window follows.
    x11_ = platform::SplashX11::Ouvrir(
        reinterpret_cast<const std::uint32_t*>(image_.constBits()), image_.width(), image_.height(),
        static_cast<int>(image_.bytesPerLine() / 4),
        [](int hauteurEcran) { return FacteurEntier(1.0, hauteurEcran); });
    // The server holds the picture now.
    if (x11_) image_ = QImage();
    // The clock the scheduler will read once the toolkit runs: monotonic milliseconds.
    QElapsedTimer t;
    t.start();
    debutX11_ = static_cast<std::uint32_t>(t.msecsSinceReference());
}

// Defined here because unique_ptr needs the complete SplashX11 and Fenetre types to delete them.
Splash::~Splash() = default;

void Splash::Demarrer(platform::Scheduler& scheduler) {
    scheduler_ = &scheduler;
    if (x11_) {
        // Time already spent on screen before the toolkit ran counts towards the 1250 ms.
        minuterie_.emplace(debutX11_);
        return;
    }
    fenetre_ = std::make_unique<Fenetre>(image_, curseur_);
    Centrer(*fenetre_);
    fenetre_->show();
    // Paints at once instead of queueing an event that no loop would yet deliver.
    fenetre_->repaint();
    QApplication::sync();
    minuterie_.emplace(scheduler.tickCount());
}

void Splash::UpdateSplash() {
    // Demarrer sets scheduler_ and minuterie_ together, so testing the first covers both.
    if (!scheduler_ || !minuterie_->Basculer(scheduler_->tickCount())) return;
    curseur_ = !curseur_;
    if (x11_)
        x11_->Rectangle(CurseurX, CurseurY, CurseurL, CurseurH, curseur_);
    else if (fenetre_)
        fenetre_->repaint(CurseurX, CurseurY, CurseurL, CurseurH);
}

void Splash::CloseSplash() {
    if (!scheduler_) return;
    // With a start at tick 1000, the loop ends at 2251 at the earliest, and the cursor keeps
    // blinking meanwhile.
    while (!minuterie_->PeutFermer(scheduler_->tickCount())) {
        UpdateSplash();
        scheduler_->delay(80);
    }
    x11_.reset();
    if (fenetre_) fenetre_->close();
    // Nothing of the splash stays in memory.
    fenetre_.reset();
    // Released after the window, which refers to this image.
    image_ = QImage();
}

}  // namespace window
