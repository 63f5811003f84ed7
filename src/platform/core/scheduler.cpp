// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/scheduler.h"

#include <algorithm>

namespace platform {

// Timers add themselves to a scheduler that owns no clock: it scans them for the earliest due time
// and fires one per call. VirtualLoop plugs in the time and the waits, and its run() moves time to
// the next timer or input and dispatches that single event. A handler that calls delay() re-enters
// run(), so events keep flowing inside a wait. Timers hold a reference to their scheduler and
// leave it on destruction, so it must outlive them.
Timer::Timer(Scheduler& scheduler, std::string name, int interval, bool enabled,
             std::function<void()> handler)
    : scheduler_(scheduler), name_(std::move(name)), handler_(std::move(handler)) {
    own_.enabled = enabled;
    own_.interval = interval;
    scheduler_.add(this);
    rearm();
}

Timer::Timer(Scheduler& scheduler, std::string name, TimerState& state)
    : scheduler_(scheduler), name_(std::move(name)), s_(&state) {
    scheduler_.add(this);
    rearm();
}

Timer::~Timer() {
    scheduler_.remove(this);
}

void Timer::rearm() {
    s_->rearm(scheduler_.now());
    scheduler_.notifyChange();
}

void Timer::setEnabled(bool on) {
    if (on == s_->enabled) return;
    s_->setEnabled(on, scheduler_.now());
    scheduler_.notifyChange();
}

void Timer::setInterval(int ms) {
    if (ms == s_->interval) return;
    s_->setInterval(ms, scheduler_.now());
    scheduler_.notifyChange();
}

Scheduler::Scheduler() = default;

void Scheduler::add(Timer* t) {
    timers_.push_back(t);
}

void Scheduler::remove(Timer* t) {
    std::erase(timers_, t);
}

Ms Scheduler::nextDue() const {
    Ms best = kNever;
    for (const Timer* t : timers_) best = std::min(best, t->s_->due);
    return best;
}

void Scheduler::jump(Ms to) {
    if (jumped_) jumped_(to);
    // With `to` at 5000, a timer of period 50 due at 1000 becomes due at 5000, fires once there
    // and is next due at 5050.
    for (Timer* t : timers_)
        if (t->s_->due != kNever && t->s_->due < to) t->s_->due = to;
    notifyChange();
}

bool Scheduler::fireOneDue() {
    Timer* first = nullptr;
    // Strict order: on a full tie neither comes before the other, so the timer added first wins.
    auto avant = [](const Timer* a, const Timer* b) {
        if (a->s_->due != b->s_->due) return a->s_->due < b->s_->due;
        return !a->last_ && b->last_;
    };
    for (Timer* t : timers_)
        if (t->s_->due != kNever && (first == nullptr || avant(t, first))) first = t;
    const Ms now = this->now();
    if (first == nullptr || first->s_->due > now) return false;
    // Re-timed before the handler runs, so a wait inside the handler sees the next due time and
    // does not fire this same tick again.
    first->s_->fired(now);
    ++first->fires_;
    notifyChange();
    if (first->handler_) {
        auto handler = first->handler_;  // the handler may replace itself
        handler();
    }
    return true;
}

void Scheduler::delay(int ms) {
    if (delayHandler_) delayHandler_(ms);
}

VirtualLoop::VirtualLoop(Scheduler& scheduler, Ms start) : scheduler_(scheduler), now_(start) {
    scheduler_.setTimeSource([this] { return now_; });
    scheduler_.setDelayHandler([this](int ms) { delay(ms); });
}

void VirtualLoop::run(Ms deadline, const std::function<bool()>& done) {
    ++depth_;
    // Restores the depth on every way out, exceptions included.
    struct Sortie {
        int& d;
        ~Sortie() { --d; }
    } sortie{depth_};
    for (;;) {
        if (done && done()) return;
        // After a quit, open-ended waits end; a timed wait still lets its time pass.
        if (quit_ && deadline == kNever) return;
        const Ms timerAt = scheduler_.nextDue();
        const Ms inputAt = (input_ && !quit_) ? input_->nextInputTime() : kNever;
        const Ms at = std::min(timerAt, inputAt);
        const Ms step = std::min(at, deadline);
        if (pace_ && step > now_ && step != kNever) {
            const bool quitBefore = quit_;
            pace_(step);
            if (quit_ != quitBefore) continue;  // asked to stop meanwhile: look again
        }
        // An event exactly at the deadline is still dispatched: with a deadline of 100 and timers
        // at 100 and 130, the first fires and time stops at 100.
        if (at > deadline) {
            if (deadline != kNever) now_ = std::max(now_, deadline);
            return;
        }
        // An overdue timer must not pull time backwards.
        now_ = std::max(now_, at);
        // On a tie the input goes first.
        if (inputAt <= timerAt)
            input_->dispatchInput();
        else
            scheduler_.fireOneDue();
        if (afterEvent_) afterEvent_();
    }
}

void VirtualLoop::advance(Ms ms) {
    InputSource* saved = input_;
    // Waits nested in timer handlers also run without input until it is put back.
    input_ = nullptr;
    run(now_ + ms);
    input_ = saved;
}

}  // namespace platform
