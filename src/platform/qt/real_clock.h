// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real clock: the scheduler's timers on one Qt timer armed for the next
// due time, and Delay as a nested event loop that sleeps until its deadline.
// The game's time is a timeline paced by it (see platform::Timeline).

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>

#include "platform/core/scheduler.h"
#include "platform/core/timeline.h"

namespace platform {

class RealClock : public QObject {
public:
    explicit RealClock(Scheduler& scheduler);
    ~RealClock() override;

    // Waits at least ms milliseconds while window events and timers keep running.
    void delay(int ms);
    // How many waits are running inside one another.
    int depth() const { return depth_; }
    // Called when the outermost wait returns (a close asked during a wait goes on from there).
    void setOnOutermostReturn(std::function<void()> f) { onOutermostReturn_ = std::move(f); }

private:
    void rearm();
    void fireDue();
    // Milliseconds of the monotonic clock since its reference (boot): a tick
    // count well above zero, like the system's.
    Ms real() const { return depart_ + clock_.elapsed(); }

    Scheduler& scheduler_;
    QElapsedTimer clock_;
    Ms depart_;
    Timeline timeline_;
    QTimer timer_;
    bool rearmPosted_ = false;
    int depth_ = 0;
    // The wait depth at which due timers are being fired, -1 when none are:
    // changes made there need no posted re-arm, the firing re-arms when done.
    int firingAt_ = -1;
    std::function<void()> onOutermostReturn_;
};

}  // namespace platform
