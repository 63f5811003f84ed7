// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Timers that behave like window timers, driven by one scheduler whose clock is
// either the real one or a virtual one that moves only when asked.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

using Ms = std::int64_t;
inline constexpr Ms kNever = INT64_MAX;

class Scheduler;

// What a timer is at a moment: on or off, its period and when it next fires.
// A game's rules keep the state of their own timers as plain data, so that a
// copy of a game carries them; a Timer then runs on that state. Both follow
// the same rules, written once here.
struct TimerState {
    bool enabled = false;
    int interval = 0;
    Ms due = kNever;

    // Enabling, or a new period, restarts the count from now; the same value
    // again changes nothing.
    void setEnabled(bool on, Ms now) {
        if (on == enabled) return;
        enabled = on;
        rearm(now);
    }
    void setInterval(int ms, Ms now) {
        if (ms == interval) return;
        interval = ms;
        rearm(now);
    }
    void start(Ms now) { setEnabled(true, now); }
    void stop() { setEnabled(false, 0); }
    // It has just fired at `now`: a late timer ticks once and then keeps its
    // rhythm from now, with no burst.
    void fired(Ms now) {
        due += interval;
        if (due <= now) due = now + interval;
    }
    void rearm(Ms now) { due = (enabled && interval > 0) ? now + interval : kNever; }
};

// A periodic timer with an enabled flag and a period in milliseconds. Changing
// the period or enabling it restarts the count from now; setting the same value
// again changes nothing, as with the window timers the game was written for.
class Timer {
public:
    Timer(Scheduler& scheduler, std::string name, int interval, bool enabled,
          std::function<void()> handler = {});
    // A timer on a state kept elsewhere (a game's own timers), started or not
    // as that state says; the state must outlive the timer.
    Timer(Scheduler& scheduler, std::string name, TimerState& state);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    bool enabled() const { return s_->enabled; }
    int interval() const { return s_->interval; }
    const std::string& name() const { return name_; }
    Ms due() const { return s_->due; }
    // How many times it has fired (soak figures).
    std::uint64_t fires() const { return fires_; }

    void setEnabled(bool on);
    void setInterval(int ms);
    void start() { setEnabled(true); }
    void stop() { setEnabled(false); }
    void setHandler(std::function<void()> handler) { handler_ = std::move(handler); }
    // Among the timers due at the same time it fires last, after every input
    // and every other timer of that time: the end of a wait.
    void setLast(bool last) { last_ = last; }

private:
    friend class Scheduler;
    void rearm();

    Scheduler& scheduler_;
    std::string name_;
    TimerState own_;
    TimerState* s_ = &own_;
    bool last_ = false;
    std::uint64_t fires_ = 0;
    std::function<void()> handler_;
};

// Owns the time: the current time in milliseconds, the timers and how a wait is
// made. Time sources and waits are plugged in by the real or the virtual loop.
class Scheduler {
public:
    Scheduler();

    Ms now() const { return timeSource_ ? timeSource_() : 0; }
    // Milliseconds since "boot" as a 32-bit count, like the system tick count.
    std::uint32_t tickCount() const { return static_cast<std::uint32_t>(now()); }

    // Earliest due time of an enabled timer, kNever when none runs.
    Ms nextDue() const;
    // Fires the earliest timer whose due time has come; false when none is due.
    bool fireOneDue();

    // Waits at least ms milliseconds while events keep being dispatched.
    void delay(int ms);
    // The time an input that comes now takes its place at: on the real clock,
    // before the timers it has not fired yet (see Timeline).
    Ms arrival() const { return arrivalSource_ ? arrivalSource_() : now(); }
    void setArrivalSource(std::function<Ms()> source) { arrivalSource_ = std::move(source); }
    // Time jumps ahead to `to`: each timer due before it fires once at `to`,
    // then keeps its rhythm from there. The jump listener hears of it first.
    void jump(Ms to);
    void setJumpListener(std::function<void(Ms to)> listener) { jumped_ = std::move(listener); }

    void setTimeSource(std::function<Ms()> source) { timeSource_ = std::move(source); }
    void setDelayHandler(std::function<void(int)> handler) { delayHandler_ = std::move(handler); }
    // Called whenever a timer is armed, disarmed or re-timed (the real clock re-arms).
    void setChangeListener(std::function<void()> listener) { changed_ = std::move(listener); }

    const std::vector<Timer*>& timers() const { return timers_; }
    // A timer's state changed behind its back (a game's rules changed their
    // own timers): the real clock re-arms.
    void notifyChange() const {
        if (changed_) changed_();
    }

private:
    friend class Timer;
    void add(Timer* t);
    void remove(Timer* t);

    std::vector<Timer*> timers_;
    std::function<Ms()> timeSource_;
    std::function<Ms()> arrivalSource_;
    std::function<void(Ms)> jumped_;
    std::function<void(int)> delayHandler_;
    std::function<void()> changed_;
};

// Something that feeds events at points on the timeline: the headless script.
class InputSource {
public:
    virtual ~InputSource() = default;
    // When the next input is due; kNever while there is nothing to read.
    virtual Ms nextInputTime() const = 0;
    // Handles the next input (called once its time has come).
    virtual void dispatchInput() = 0;
};

// The virtual clock: time jumps from one due event to the next, never sleeping.
class VirtualLoop {
public:
    explicit VirtualLoop(Scheduler& scheduler, Ms start = 0x10000000);

    Ms now() const { return now_; }
    void setInput(InputSource* input) { input_ = input; }

    // Dispatches timers and input in time order until the deadline is reached
    // or done() answers true (checked after every event) or a quit is asked.
    void run(Ms deadline, const std::function<bool()>& done = {});
    void delay(int ms) { run(now_ + ms); }
    // Lets time pass without reading input (shut-down waits, tests).
    void advance(Ms ms);

    // Called after every timer fired and every input handled, at any depth.
    void setAfterEvent(std::function<void()> f) { afterEvent_ = std::move(f); }
    // Called before time moves forward to `at`, at any depth: a replay shown
    // in a window waits there until the real time has caught up.
    void setPace(std::function<void(Ms at)> f) { pace_ = std::move(f); }

    // How many run() calls are active: 1 at the top level, more inside waits.
    int depth() const { return depth_; }

    void requestQuit() { quit_ = true; }
    bool quitRequested() const { return quit_; }
    void clearQuit() { quit_ = false; }

private:
    Scheduler& scheduler_;
    InputSource* input_ = nullptr;
    std::function<void()> afterEvent_;
    std::function<void(Ms)> pace_;
    Ms now_;
    bool quit_ = false;
    int depth_ = 0;
};

}  // namespace platform
