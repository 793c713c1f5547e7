// The clock that timer threads wait on: the multimedia timers and the sleeps of
// timer workers. It is the machine's steady clock, until a test puts the stepped
// clock in its place. That one moves only when the test advances it, stops on the
// way at every deadline that falls due, and an advance returns only once every
// thread it woke is waiting again or has left, serving meanwhile the calls those
// threads hand to the main thread. So a test sees each tick of a worker exactly
// when it advances past it, and never sleeps.
#pragma once

#include <cstdint>

namespace zyk::win {

/// One thread's waits on the timer clock. Only its own thread waits on it;
/// any thread may Wake it while it lives.
class TimerWaiter {
 public:
  /// On the stepped clock a new waiter counts as busy until it first waits: an advance waits for a thread
  /// that is still on its way to its first wait.
  TimerWaiter();
  /// Leaves the clock.
  ~TimerWaiter();
  TimerWaiter(const TimerWaiter&) = delete;
  TimerWaiter& operator=(const TimerWaiter&) = delete;

  /// Waits `milliseconds` of the timer clock; false when Wake cut the wait short
  /// (or the clock was exchanged meanwhile). A Wake that came before the call
  /// ends it at once.
  bool Sleep(uint32_t milliseconds);
  /// Waits until the clock reads `deadline` (TimerNow's milliseconds); the same answers as Sleep.
  bool WaitUntil(uint64_t deadline);
  /// Ends the current or the next wait; on the stepped clock the thread counts as busy until it waits again.
  void Wake();
  /// The thread does no more waiting for now (it ends): an advance waits no longer for it.
  void Leave();

 private:
  friend struct TimerClockState;
  uint64_t deadline_ = 0;
  bool waiting_ = false;
  bool woken_ = false;
  bool released_ = false;
  bool running_ = false;   // busy on the stepped clock (made, woken or released) and not yet waiting again
  uint64_t runEpoch_ = 0;  // the clock under which it became busy
};

/// Milliseconds of the timer clock, never going back.
uint64_t TimerNow();

/// Tests: the stepped clock (true), starting where the steady one stands, or the
/// steady one back (false). Waits in progress end early, as by Wake.
void UseSteppedTimerClock(bool stepped);
bool SteppedTimerClock();
/// Moves the stepped clock on. Nothing while the steady clock is in use.
void AdvanceTimerClock(uint64_t milliseconds);

}  // namespace zyk::win
