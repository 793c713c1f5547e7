#include <zyk/platform/system/time/timer_clock.h>

#include <chrono>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <set>

#include <zyk/platform/rtl/thread.h>

namespace zyk::win {

namespace {

using Steady = std::chrono::steady_clock;

constexpr uint64_t kNoDeadline = std::numeric_limits<uint64_t>::max();
// An advance gives up on a woken thread that does not wait again within this time (it is stuck elsewhere).
constexpr auto kSettleLimit = std::chrono::seconds(5);

uint64_t SteadyMilliseconds() {
  return static_cast<uint64_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(Steady::now().time_since_epoch()).count());
}

}  // namespace

struct TimerClockState {
  std::mutex lock;
  std::condition_variable changed;
  bool stepped = false;
  uint64_t steppedNow = 0;
  uint64_t offset = 0;  // added to the steady clock, so that the clock never goes back after a stepped spell
  uint64_t epoch = 0;   // counts exchanges of the clock: a wait begun under another one ends
  int running = 0;      // waiters released by an advance that do not wait again yet
  std::set<TimerWaiter*> waiting;

  uint64_t Now() const { return stepped ? steppedNow : SteadyMilliseconds() + offset; }

  void MarkBusy(TimerWaiter& w) {
    if (!stepped || (w.running_ && w.runEpoch_ == epoch)) return;
    w.running_ = true;
    w.runEpoch_ = epoch;
    ++running;
  }

  void Settle(TimerWaiter& w) {
    if (!w.running_) return;
    w.running_ = false;
    if (w.runEpoch_ != epoch) return;  // counted under a clock that is gone
    --running;
    changed.notify_all();
  }

  // The earliest deadline of the waiters not yet released, or `limit` when that comes first.
  uint64_t NextDeadline(uint64_t limit) const {
    for (const TimerWaiter* w : waiting)
      if (!w->released_ && w->deadline_ < limit) limit = w->deadline_;
    return limit;
  }

  // Releases the waiters due by now; answers how many.
  int ReleaseDue() {
    int released = 0;
    for (TimerWaiter* w : waiting) {
      if (w->released_ || w->deadline_ > steppedNow) continue;
      w->released_ = true;
      MarkBusy(*w);
      ++released;
    }
    if (released) changed.notify_all();
    return released;
  }

  // Until the released waiters wait again, serving the main thread's share of their work.
  void AwaitSettled(std::unique_lock<std::mutex>& guard) {
    const auto limit = Steady::now() + kSettleLimit;
    while (running > 0 && Steady::now() < limit) {
      if (IsMainThread()) {
        guard.unlock();
        try {
          CheckSynchronize(1);
        } catch (...) {
          guard.lock();
          throw;
        }
        guard.lock();
      } else {
        changed.wait_for(guard, std::chrono::milliseconds(1));
      }
    }
  }
};

namespace {

TimerClockState& State() {
  static TimerClockState* state = new TimerClockState;  // timer threads may wait on it during shutdown
  return *state;
}

}  // namespace

TimerWaiter::TimerWaiter() {
  TimerClockState& s = State();
  std::lock_guard guard(s.lock);
  s.MarkBusy(*this);
}

TimerWaiter::~TimerWaiter() { Leave(); }

void TimerWaiter::Leave() {
  TimerClockState& s = State();
  std::lock_guard guard(s.lock);
  s.Settle(*this);
}

void TimerWaiter::Wake() {
  TimerClockState& s = State();
  {
    std::lock_guard guard(s.lock);
    woken_ = true;
    s.MarkBusy(*this);
  }
  s.changed.notify_all();
}

bool TimerWaiter::Sleep(uint32_t milliseconds) { return WaitUntil(TimerNow() + milliseconds); }

bool TimerWaiter::WaitUntil(uint64_t deadline) {
  TimerClockState& s = State();
  std::unique_lock guard(s.lock);
  s.Settle(*this);
  const uint64_t epoch = s.epoch;
  deadline_ = deadline;
  released_ = false;
  waiting_ = true;
  s.waiting.insert(this);
  bool due = false;
  for (;;) {
    if (woken_ || s.epoch != epoch) break;
    if (s.stepped) {
      if (released_ || s.steppedNow >= deadline) {
        due = true;
        break;
      }
      s.changed.wait(guard);
      continue;
    }
    if (deadline == kNoDeadline) {
      s.changed.wait(guard);
      continue;
    }
    if (s.Now() >= deadline) {
      due = true;
      break;
    }
    s.changed.wait_until(guard, Steady::time_point(std::chrono::milliseconds(deadline - s.offset)));
  }
  woken_ = false;
  waiting_ = false;
  s.waiting.erase(this);
  return due;
}

uint64_t TimerNow() {
  TimerClockState& s = State();
  std::lock_guard guard(s.lock);
  return s.Now();
}

void UseSteppedTimerClock(bool stepped) {
  TimerClockState& s = State();
  {
    std::lock_guard guard(s.lock);
    if (stepped == s.stepped) return;
    const uint64_t now = s.Now();
    s.stepped = stepped;
    if (stepped) {
      s.steppedNow = now;
    } else {
      const uint64_t steady = SteadyMilliseconds();
      s.offset = now > steady ? now - steady : 0;
    }
    ++s.epoch;
    s.running = 0;
  }
  s.changed.notify_all();
}

bool SteppedTimerClock() {
  TimerClockState& s = State();
  std::lock_guard guard(s.lock);
  return s.stepped;
}

void AdvanceTimerClock(uint64_t milliseconds) {
  TimerClockState& s = State();
  std::unique_lock guard(s.lock);
  if (!s.stepped) return;
  const uint64_t target = s.steppedNow + milliseconds;
  for (;;) {
    s.AwaitSettled(guard);  // threads on their way to a wait get there first, so that their deadlines count
    // The next deadline on the way, so that a thread that waits again at once is woken for each of its ticks.
    const uint64_t next = s.NextDeadline(target);
    if (next > s.steppedNow) s.steppedNow = next;
    s.ReleaseDue();
    s.AwaitSettled(guard);
    if (!s.stepped || s.steppedNow >= target) return;
  }
}

}  // namespace zyk::win
