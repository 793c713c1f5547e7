// A timer for ticks finer and steadier than window timers. In thread mode (the default) a worker sleeps for the
// interval and fires OnTimer, on the main thread unless Synchronize is off; in multimedia mode a periodic
// multimedia timer posts each tick to a hidden window, so OnTimer runs on the main thread. While the component
// lives it asks for the timer device's finest period. It ticks only at run time, while Enabled and with a handler.
#pragma once

#include <atomic>
#include <cstdint>

#include <zyk/foundation/base/change_object.h>
#include <zyk/platform/rtl/thread.h>
#include <zyk/platform/rtl/wintypes.h>
#include <zyk/platform/system/time/timer_clock.h>

namespace zyk {

class TZYKHiTimer;

/// The worker of the thread mode: sleeps on the timer clock for its interval, then fires its timer.
class TZYKThreadedTimer : public TThread {
  ZYK_CLASS(TZYKThreadedTimer, TThread)

 public:
  /// Created suspended, with the interval 1000.
  void Create(TZYKHiTimer* owner);

  uint16_t Interval() const { return interval_; }
  /// Before Start only.
  void SetInterval(uint16_t value) { interval_ = value; }
  /// Terminates it and cuts its sleep short; from then on it fires nothing. Does not wait.
  void Stop();
  /// Whether the caller runs on this worker's own thread (inside an unsynchronised tick).
  bool IsCurrentThread() const;

 protected:
  void Execute() override;

 private:
  void Fire();

  std::atomic<TZYKHiTimer*> owner_ = nullptr;
  uint16_t interval_ = 1000;
  win::TimerWaiter waiter_;
};

class TZYKHiTimer : public TZYKComponent {
  ZYK_CLASS(TZYKHiTimer, TZYKComponent)

 public:
  /// The interval 1000.
  void Create(TComponent* owner) override;
  /// Takes the interval as it is, without the range check of SetInterval.
  void Create(TComponent* owner, uint16_t interval);

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value);
  /// Milliseconds. A value outside MinInterval..MaxInterval stores 1000.
  uint16_t Interval() const { return interval_; }
  void SetInterval(uint16_t value);
  const TNotifyEvent& OnTimer() const { return onTimer_; }
  /// Re-arms also when the same handler is given again, so the next tick is one interval away.
  void SetOnTimer(TNotifyEvent value);
  /// Whether the worker fires on the main thread; read by the worker before each tick.
  bool Synchronize() const { return synchronize_; }
  void SetSynchronize(bool value) { synchronize_ = value; }
  /// Thread mode (true) or multimedia mode (false).
  bool UseThread() const { return useThread_; }
  void SetUseThread(bool value);
  TThreadPriority ThreadPriority() const { return threadPriority_; }
  /// Takes effect at once in thread mode, else when the thread mode next starts a worker.
  void SetThreadPriority(TThreadPriority value);

  /// 0 MaxInterval, 1 MinInterval: the device's largest and smallest period in milliseconds; 0 for other indices.
  int32_t GetInteger(int index) const;
  int32_t MaxInterval() const { return GetInteger(0); }
  int32_t MinInterval() const { return GetInteger(1); }

  /// Fires OnTimer with the timer as sender.
  virtual void Timer();

 protected:
  void Destroy() override;
  void Loaded() override;

 private:
  static win::LRESULT WindowProc(win::HWND hwnd, win::UINT msg, win::WPARAM wParam, win::LPARAM lParam);
  static void MultimediaTick(win::UINT id, win::UINT, uintptr_t user, uintptr_t, uintptr_t);
  void UpdateTimer();
  void StopSource();
  void FreeWindow();
  void TimerMessage();

  std::atomic<bool> enabled_ = false;
  bool busy_ = false;
  uint16_t interval_ = 1000;
  win::UINT timerId_ = 0;
  int32_t minPeriod_ = 0;
  int32_t maxPeriod_ = 0;
  TNotifyEvent onTimer_;
  win::HWND window_ = 0;
  TZYKThreadedTimer* worker_ = nullptr;
  TThreadPriority threadPriority_ = tpNormal;
  std::atomic<bool> synchronize_ = true;
  bool useThread_ = true;
};

}  // namespace zyk
