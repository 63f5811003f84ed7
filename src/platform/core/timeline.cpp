// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/timeline.h"

#include <algorithm>

namespace platform {

Timeline::Timeline(Scheduler& scheduler, Ms start) : scheduler_(scheduler), now_(start) {
    scheduler_.setTimeSource([this] { return now_; });
}

Timeline::~Timeline() {
    scheduler_.setTimeSource({});
}

Ms Timeline::arrive(Ms real) {
    const Ms prochain = scheduler_.nextDue();
    Ms t = std::max(now_, std::min(limit(real), prochain));
    // An input comes after the timer that fired before it and after the end
    // of a wait that is over: on the virtual clock, one at the same time
    // would be taken before that timer, or inside that wait.
    if (t < plancher_) t = std::min({plancher_, waitEnd(), prochain});
    now_ = std::max(now_, t);
    return now_;
}

void Timeline::fireDue(Ms real) {
    for (;;) {
        const Ms fin = limit(real);
        const Ms due = scheduler_.nextDue();
        if (due == kNever || due > fin) break;
        if (fin - due > kMaxHoldUp && due >= plancher_) {
            // Held up too long to make good: the timers that fell due fire
            // once, at its end, and keep their rhythm from there. The jump
            // takes its place as an input would (a recording notes it), once
            // the timers of the last event's time have all fired.
            now_ = std::max(now_, plancher_);
            scheduler_.jump(fin);
            continue;
        }
        now_ = std::max(now_, due);
        plancher_ = std::max(plancher_, now_ + 1);
        scheduler_.fireOneDue();
    }
}

Ms Timeline::beginWait(int ms) {
    waits_.push_back(now_ + std::max(0, ms));
    return waits_.back();
}

void Timeline::endWait() {
    if (waits_.empty()) return;
    const Ms fin = waits_.back();
    fireDue(fin);
    waits_.pop_back();
    now_ = std::max(now_, fin);
    plancher_ = std::max(plancher_, fin + 1);
}

}  // namespace platform
