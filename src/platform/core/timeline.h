// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's time when it runs on the real clock. It moves from one event to
// the next as the virtual clock does: a timer fires at its due time whenever
// the real clock gets there, and an input takes its place after the last
// event and before the next timer due. A recording of the inputs with their
// times therefore plays the same again on the virtual clock, however late the
// real timers came.

#include <algorithm>
#include <vector>

#include "platform/core/scheduler.h"

namespace platform {

class Timeline {
public:
    // The longest hold-up made good by firing every timer it held back; past
    // it (the machine slept, the program was stopped) time jumps ahead, and
    // the scheduler says so (Scheduler::jump) so a recording can note it.
    static constexpr Ms kMaxHoldUp = 1000;

    // Starts at `start` and becomes the scheduler's time.
    Timeline(Scheduler& scheduler, Ms start);
    ~Timeline();
    Timeline(const Timeline&) = delete;
    Timeline& operator=(const Timeline&) = delete;

    Ms now() const { return now_; }
    // An input that comes at real time `real` (from the event loop, or from
    // one a handler runs, as a dialog's): its time on the timeline.
    Ms arrive(Ms real);
    // Fires, each at its due time, every timer due by real time `real` and by
    // the end of the innermost wait.
    void fireDue(Ms real);
    // A wait of `ms` from now: where it ends on the timeline. endWait, once
    // the real time is there, fires what falls due by then and moves time to
    // that end.
    Ms beginWait(int ms);
    void endWait();
    // Where the innermost wait ends, kNever outside any.
    Ms waitEnd() const { return waits_.empty() ? kNever : waits_.back(); }

private:
    Ms limit(Ms real) const { return std::min(real, waitEnd()); }

    Scheduler& scheduler_;
    Ms now_;
    std::vector<Ms> waits_;  // the ends of the waits running inside one another
    Ms plancher_ = 0;  // the earliest time for an input: after the last timer fired or wait ended
};

}  // namespace platform
