/*
 * Runs timer callbacks one after another on a single thread, started by the first timer. That
 * thread sleeps until the earliest due time and is woken whenever the list changes. The mutex
 * guards the list and the record of which callback runs, but is released during the callback, so a
 * callback may set or kill timers itself.
 */
#include <zyk/platform/system/multimedia_timer.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include <zyk/platform/system/clock.h>

namespace zyk::win {

namespace {

constexpr UINT kPeriodMin = 1, kPeriodMax = 1000000;

using Clock = std::chrono::steady_clock;

struct Timer {
  Clock::time_point due;
  std::chrono::milliseconds period;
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
    // After the counter wraps it skips 0, which timeSetEvent returns for failure.
    if (nextId_ == 0) nextId_ = 1;
    timers_[id] = timer;
    changed_.notify_all();
    return id;
  }

  // Called from another thread, it waits for a running callback to return, so the caller may then
  // free what `user` points to. Called from the callback itself, it must not wait, as it would
  // wait for its own end.
  bool Kill(UINT id) {
    std::unique_lock lock(mutex_);
    const bool listed = timers_.erase(id) > 0;
    // A timer whose callback runs can be killed once: a one-shot one is off the list by then.
    const bool runningLive = running_ == id && !runningKilled_;
    if (!listed && !runningLive) return false;
    if (running_ == id) runningKilled_ = true;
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
        changed_.wait(lock);
        continue;
      }
      // A linear search, as the map is ordered by id and not by due time.
      auto next = timers_.begin();
      for (auto it = timers_.begin(); it != timers_.end(); ++it)
        if (it->second.due < next->second.due) next = it;
      if (const Clock::time_point due = next->second.due; Clock::now() < due) {
        // A copy: the timer may be killed, and its entry freed, while this thread waits.
        changed_.wait_until(lock, due);
        // Woken by time or by a change, it searches again, since another timer may now be first.
        continue;
      }
      const UINT id = next->first;
      Timer timer = next->second;
      if (timer.periodic)
        next->second.due += timer.period;
      else
        timers_.erase(next);
      running_ = id;
      runningKilled_ = false;
      lock.unlock();
      timer.callback(id, 0, timer.user, 0, 0);
      lock.lock();
      running_ = 0;
      changed_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  std::thread thread_;
  std::map<UINT, Timer> timers_;
  UINT nextId_ = 1;
  UINT running_ = 0;
  bool runningKilled_ = false;
};

}  // namespace

UINT timeSetEvent(UINT delay, UINT, LPTIMECALLBACK callback, DWORD_PTR user, UINT flags) {
  // Rejects a delay outside 1 to 1000000 ms; 0 is the failure result.
  if (!callback || delay < kPeriodMin || delay > kPeriodMax) return 0;
  Timer timer;
  timer.period = std::chrono::milliseconds(delay);
  timer.due = Clock::now() + timer.period;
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

// Only checks the range; no timer resolution is changed, so timeEndPeriod has nothing to undo and
// shares the check.
MMRESULT timeBeginPeriod(UINT period) {
  return period >= kPeriodMin && period <= kPeriodMax ? TIMERR_NOERROR : TIMERR_NOCANDO;
}

MMRESULT timeEndPeriod(UINT period) { return timeBeginPeriod(period); }

DWORD timeGetTime() { return GetTickCount(); }

}  // namespace zyk::win
