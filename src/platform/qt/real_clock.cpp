// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/real_clock.h"

#include <QEventLoop>
#include <algorithm>

namespace platform {

namespace {

Ms Demarrer(QElapsedTimer& clock) {
    clock.start();
    return clock.msecsSinceReference();
}

}  // namespace

RealClock::RealClock(Scheduler& scheduler)
    : scheduler_(scheduler), depart_(Demarrer(clock_)), timeline_(scheduler, depart_) {
    scheduler_.setArrivalSource([this] { return timeline_.arrive(real()); });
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
    scheduler_.setArrivalSource({});
    scheduler_.setDelayHandler({});
}

void RealClock::rearm() {
    rearmPosted_ = false;
    const Ms due = scheduler_.nextDue();
    // Nothing runs: no wake-ups at all. A timer due after the running wait's
    // end fires after it, which re-arms.
    if (due == kNever || due > timeline_.waitEnd()) {
        timer_.stop();
        return;
    }
    const Ms wait = std::max<Ms>(0, due - real());
    timer_.start(static_cast<int>(std::min<Ms>(wait, 1 << 30)));
}

void RealClock::fireDue() {
    // Each due timer ticks once; a handler may wait inside, and the nested loop
    // keeps this clock running through the re-arm it posts.
    const int avant = firingAt_;
    firingAt_ = depth_;
    timeline_.fireDue(real());
    firingAt_ = avant;
    rearm();
}

void RealClock::delay(int ms) {
    const Ms deadline = timeline_.beginWait(ms);
    rearm();  // timers the waiting handler changed run during the wait
    QEventLoop loop;
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    QObject::connect(&wake, &QTimer::timeout, &loop, &QEventLoop::quit);
    ++depth_;
    for (Ms left = deadline - real(); left > 0; left = deadline - real()) {
        wake.start(static_cast<int>(left));
        loop.exec();
    }
    // What fell due by the wait's end runs before the handler goes on, as on
    // the virtual clock.
    timeline_.endWait();
    rearm();
    if (--depth_ == 0 && onOutermostReturn_) onOutermostReturn_();
}

}  // namespace platform
