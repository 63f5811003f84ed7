// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/real_clock.h"

#include <QEventLoop>
#include <algorithm>

namespace platform {

RealClock::RealClock(Scheduler& scheduler) : scheduler_(scheduler) {
    clock_.start();
    // Milliseconds of the monotonic clock since its reference (boot): a tick
    // count well above zero, like the system's.
    const Ms depart = clock_.msecsSinceReference();
    scheduler_.setTimeSource([this, depart] { return depart + clock_.elapsed(); });
    scheduler_.setDelayHandler([this](int ms) { delay(ms); });
    scheduler_.setChangeListener([this] {
        // Coalesce the many changes one handler makes into one re-arm; a timer's
        // own handler needs none (one less wake-up a tick).
        if (rearmPosted_ || firingAt_ == depth_) return;
        rearmPosted_ = true;
        QMetaObject::invokeMethod(
            this, [this] { rearm(); }, Qt::QueuedConnection);
    });
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] { fireDue(); });
    rearm();
}

RealClock::~RealClock() {
    scheduler_.setChangeListener({});
    scheduler_.setDelayHandler({});
}

void RealClock::rearm() {
    rearmPosted_ = false;
    const Ms due = scheduler_.nextDue();
    if (due == kNever) {
        timer_.stop();  // nothing runs: no wake-ups at all
        return;
    }
    const Ms wait = std::max<Ms>(0, due - scheduler_.now());
    timer_.start(static_cast<int>(std::min<Ms>(wait, 1 << 30)));
}

void RealClock::fireDue() {
    // Each due timer ticks once; a handler may wait inside, and the nested loop
    // keeps this clock running through the re-arm it posts.
    const int avant = firingAt_;
    firingAt_ = depth_;
    while (scheduler_.fireOneDue()) {
    }
    firingAt_ = avant;
    rearm();
}

void RealClock::delay(int ms) {
    const Ms deadline = scheduler_.now() + ms;
    rearm();  // timers the waiting handler changed run during the wait
    QEventLoop loop;
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    QObject::connect(&wake, &QTimer::timeout, &loop, &QEventLoop::quit);
    ++depth_;
    for (Ms left = ms; left > 0; left = deadline - scheduler_.now()) {
        wake.start(static_cast<int>(left));
        loop.exec();
    }
    if (--depth_ == 0 && onOutermostReturn_) onOutermostReturn_();
}

}  // namespace platform
