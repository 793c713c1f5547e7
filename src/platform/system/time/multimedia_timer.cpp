/*
 * Runs multimedia timer callbacks one after another on a single background thread, which starts
 * with the first timer. timeSetEvent puts an entry in a map, and the thread repeatedly picks the
 * earliest, waits for it on the timer clock and calls it. One mutex guards the map and the record
 * of which callback is running, and it is released during waits and callbacks.
 */
#include <zyk/platform/system/time/multimedia_timer.h>

#include <chrono>
#include <condition_variable>
#include <limits>
#include <map>
#include <mutex>
#include <thread>

#include <zyk/platform/system/time/clock.h>
#include <zyk/platform/system/time/timer_clock.h>

namespace zyk::win {

namespace {

constexpr UINT kPeriodMin = 1, kPeriodMax = 1000000;

// Times are milliseconds of the timer clock, which tests step.
struct Timer {
  uint64_t due = 0;
  uint64_t period = 0;
  bool periodic = false;
  LPTIMECALLBACK callback = nullptr;
  DWORD_PTR user = 0;
};

class TimerThread {
 public:
  static TimerThread& Instance() {
    static TimerThread* instance = new TimerThread;  // lives until the process ends
    return *instance;
  }

  UINT Add(Timer timer) {
    std::lock_guard lock(mutex_);
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    const UINT id = nextId_++;
    // After wrapping, 0 is skipped because timeSetEvent returns it for failure.
    if (nextId_ == 0) nextId_ = 1;
    timers_[id] = timer;
    // The new timer may be due before the one being waited for, so the thread has to choose again.
    waiter_.Wake();
    return id;
  }

  // Once this returns true on another thread, the callback is no longer running and its data can
  // be freed. The timer thread isn't woken: it wakes at the old deadline and finds the entry gone.
  bool Kill(UINT id) {
    std::unique_lock lock(mutex_);
    const bool listed = timers_.erase(id) > 0;
    // A timer whose callback runs can be killed once: a one-shot one is off the list by then.
    const bool runningLive = running_ == id && !runningKilled_;
    if (!listed && !runningLive) return false;
    if (running_ == id) runningKilled_ = true;
    // A callback that kills its own timer must not wait here, since it would be waiting for itself
    // to finish.
    if (running_ == id && std::this_thread::get_id() != thread_.get_id())
      changed_.wait(lock, [&] { return running_ != id; });
    changed_.notify_all();
    return true;
  }

 private:
  void Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      if (timers_.empty()) {
        Wait(lock, std::numeric_limits<uint64_t>::max());
        continue;
      }
      auto next = timers_.begin();
      // The strict comparison lets the lower id go first when two are due together.
      for (auto it = timers_.begin(); it != timers_.end(); ++it)
        if (it->second.due < next->second.due) next = it;
      if (const uint64_t due = next->second.due; TimerNow() < due) {
        // A copy: the timer may be killed, and its entry freed, while this thread waits.
        Wait(lock, due);
        continue;
      }
      const UINT id = next->first;
      Timer timer = next->second;
      // The next due time counts from the last one, not from now, so delays don't add up. With
      // period 10, due 100 and the clock at 135, the callback runs for 100, 110, 120 and 130 in a
      // row, then waits for 140.
      if (timer.periodic)
        next->second.due += timer.period;
      else
        timers_.erase(next);
      running_ = id;
      runningKilled_ = false;
      // Callbacks may set or kill timers, which takes this same mutex.
      lock.unlock();
      timer.callback(id, 0, timer.user, 0, 0);
      lock.lock();
      running_ = 0;
      changed_.notify_all();
    }
  }

  // Waits on the timer clock without the lock; Add wakes the wait.
  void Wait(std::unique_lock<std::mutex>& lock, uint64_t deadline) {
    lock.unlock();
    waiter_.WaitUntil(deadline);
    lock.lock();
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  TimerWaiter waiter_;
  std::thread thread_;
  std::map<UINT, Timer> timers_;
  UINT nextId_ = 1;
  UINT running_ = 0;
  bool runningKilled_ = false;
};

}  // namespace

UINT timeSetEvent(UINT delay, UINT, LPTIMECALLBACK callback, DWORD_PTR user, UINT flags) {
  if (!callback || delay < kPeriodMin || delay > kPeriodMax) return 0;
  Timer timer;
  timer.period = delay;
  timer.due = TimerNow() + timer.period;
  timer.periodic = flags & TIME_PERIODIC;
  timer.callback = callback;
  timer.user = user;
  return TimerThread::Instance().Add(timer);
}

MMRESULT timeKillEvent(UINT id) { return TimerThread::Instance().Kill(id) ? TIMERR_NOERROR : MMSYSERR_INVALPARAM; }

MMRESULT timeGetDevCaps(TIMECAPS* caps, UINT size) {
  if (!caps || size < sizeof(TIMECAPS)) return TIMERR_NOCANDO;
  caps->wPeriodMin = kPeriodMin;
  caps->wPeriodMax = kPeriodMax;
  return TIMERR_NOERROR;
}

// Only checks the range; no timer resolution is changed, so timeEndPeriod has nothing to undo.
MMRESULT timeBeginPeriod(UINT period) {
  return period >= kPeriodMin && period <= kPeriodMax ? TIMERR_NOERROR : TIMERR_NOCANDO;
}

MMRESULT timeEndPeriod(UINT period) { return timeBeginPeriod(period); }

DWORD timeGetTime() { return GetTickCount(); }

}  // namespace zyk::win
