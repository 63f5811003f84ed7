#pragma once
// The real clock: the scheduler's timers on one Qt timer armed for the next
// due time, and Delay as a nested event loop that sleeps until its deadline.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include "platform/core/scheduler.h"

namespace platform {

class RealClock : public QObject {
public:
    explicit RealClock(Scheduler& scheduler);
    ~RealClock() override;

    // Waits at least ms milliseconds while window events and timers keep running.
    void delay(int ms);

private:
    void rearm();
    void fireDue();

    Scheduler& scheduler_;
    QElapsedTimer clock_;
    QTimer timer_;
    bool rearmPosted_ = false;
};

}  // namespace platform
