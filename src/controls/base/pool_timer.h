// A timer a control takes from the application's pool: for as long as it needs one (the press that repeats, the
// poll that ends a hot state), or for its whole life, switched on and off as it goes (a repeat, a search, a clock).
#pragma once

#include <cstdint>

#include <zyk/platform/rtl/objects/event.h>

namespace zyk {

class TZYKTimerItem;

class TZYKPoolTimer {
 public:
  TZYKPoolTimer() = default;
  TZYKPoolTimer(const TZYKPoolTimer&) = delete;
  TZYKPoolTimer& operator=(const TZYKPoolTimer&) = delete;
  ~TZYKPoolTimer() { Deactivate(); }

  /// Takes a timer when none is held and leaves it switched off; the pool lives in the application object, made
  /// here when there is none yet. Raises as Activate does.
  void Take(uint16_t interval, TNotifyEvent handler);
  /// Take for a control that does without a timer when the pool has none left: false then, and nothing is held.
  bool TryTake(uint16_t interval, TNotifyEvent handler);
  /// Takes a timer when none is held and switches it on. Raises EOutOfResources with the no-timers text when the
  /// pool has none to give, and the pool's error for an interval that is no multiple of its minimum.
  void Activate(uint16_t interval, TNotifyEvent handler);
  /// Switches the held timer off, clears its handler and gives it back; only forgets it when the pool no longer holds
  /// it.
  void Deactivate();
  /// Switches the held timer on (at `interval` when that is not 0) or off; nothing when none is held.
  void Switch(bool on, uint16_t interval = 0);
  /// The pool's item of the held timer; nullptr when none is held or the pool no longer holds it.
  TZYKTimerItem* Item() const;
  /// The ident held; 0 for none.
  uint16_t Ident() const { return ident_; }
  bool Held() const { return ident_ != 0; }

 private:
  uint16_t ident_ = 0;
};

}  // namespace zyk
