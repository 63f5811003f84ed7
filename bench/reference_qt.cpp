// SPDX-License-Identifier: GPL-3.0-or-later
// A yardstick for the start-up figures: a program that only links the toolkit's
// widget library and prints the wall clock, in nanoseconds, as main starts.
// Its exec-to-main time shows how fast this machine loads the toolkit today.
//
// With the argument `fenetre` it stays up showing one borderless window of the
// game's size with one picture in it: the toolkit's own floor for the memory
// and the wake-ups of a program like the game.

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

class Fenetre : public QWidget {
public:
    Fenetre() : image_(496, 458, QImage::Format_RGB32) {
        image_.fill(QColor(67, 78, 91));
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        setWindowTitle(QStringLiteral("Reference"));
        setFixedSize(image_.size());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawImage(0, 0, image_);
    }

private:
    QImage image_;
};

}  // namespace

int main(int argc, char** argv) {
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    std::fprintf(stderr, "main %lld\n",
                 static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec);
    if (argc > 1 && std::strcmp(argv[1], "fenetre") == 0) {
        // Without X shared memory, as the game runs.
        qputenv("QT_XCB_NO_MITSHM", "1");
        QApplication application(argc, argv);
        Fenetre fenetre;
        fenetre.show();
        return QApplication::exec();
    }
    // A use of the widget library keeps it (and what it needs) linked.
    return QApplication::staticMetaObject.className() == nullptr;
}
