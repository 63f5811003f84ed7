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
    if (firingAt_ == static_cast<int>(waits_.size())) return now_;
    const Ms prochain = scheduler_.nextDue();
    Ms t = std::max(now_, std::min(limit(real), prochain));
    // Once a wait is over, an input comes after its end, as on the virtual
    // clock, where one at its very end is taken inside it.
    if (t < apresAttente_) t = std::min({apresAttente_, waitEnd(), prochain});
    now_ = std::max(now_, t);
    return now_;
}

void Timeline::fireDue(Ms real) {
    const int avant = firingAt_;
    for (;;) {
        const Ms fin = limit(real);
        const Ms due = scheduler_.nextDue();
        if (due == kNever || due > fin) break;
        if (fin - due > kMaxHoldUp) {
            // Held up too long to make good: the timers that fell due fire
            // once, at its end, and keep their rhythm from there.
            scheduler_.jump(fin);
            continue;
        }
        now_ = std::max(now_, due);
        firingAt_ = static_cast<int>(waits_.size());
        scheduler_.fireOneDue();
        firingAt_ = avant;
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
    apresAttente_ = fin + 1;
}

}  // namespace platform
