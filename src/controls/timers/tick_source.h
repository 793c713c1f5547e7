// The tick source of an animated component, as its timer mode chooses it: a timer of the application object's
// pool (tmGlobalTimer), or a high-resolution timer of its own in multimedia (tmHiTimer) or thread mode
// (tmThreaded). The component obtains the source of its mode, switches it on and off, and releases it.
#pragma once

#include <cstdint>

#include <zyk/controls/base/pool_timer.h>
#include <zyk/controls/timers/hi_timer.h>
#include <zyk/foundation/timing/timer_pool.h>

namespace zyk {

class TZYKTickSource {
 public:
  /// `owner` owns the high-resolution timers; `tick` is the component's tick handler.
  TZYKTickSource(TComponent& owner, TNotifyEvent tick) : owner_(owner), tick_(std::move(tick)) {}
  /// Releases the source.
  ~TZYKTickSource() { Release(); }
  TZYKTickSource(const TZYKTickSource&) = delete;
  TZYKTickSource& operator=(const TZYKTickSource&) = delete;

  /// Obtains the source of `mode`, switched off. For the pool an interval that is no multiple of its 50 ms is
  /// rounded up to the next one, and stored back; one above 65500, where that would pass the largest interval,
  /// becomes 65500. Raises EOutOfResources when the pool has no free timer.
  void Obtain(TZYKTimerMode mode, uint16_t& interval);
  /// Switching on hands over the interval first (the pool keeps its old one for an interval that does not
  /// fit), and the priority to a high-resolution timer.
  void Switch(bool on, uint16_t interval, TThreadPriority priority);
  /// Lets the source of the mode obtained go.
  void Release();

  /// The pool timer's ident, 0 when none is held.
  uint16_t Ident() const { return poolTimer_.Ident(); }
  /// The high-resolution timer, nullptr when none is held.
  TZYKHiTimer* HiTimer() const { return hiTimer_; }

  /// The interval the pool can take for `interval`: the next multiple of 50 ms, 65500 at most.
  static uint16_t PoolInterval(uint16_t interval);

 private:
  TComponent& owner_;
  TNotifyEvent tick_;
  TZYKPoolTimer poolTimer_;
  TZYKHiTimer* hiTimer_ = nullptr;
};

}  // namespace zyk
