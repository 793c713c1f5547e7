// A timer a control takes from the application's pool while it needs one: the press that repeats, the poll that
// ends a hot state.
#pragma once

#include <cstdint>

#include <zyk/platform/rtl/event.h>

namespace zyk {

class TZYKPoolTimer {
 public:
  TZYKPoolTimer() = default;
  TZYKPoolTimer(const TZYKPoolTimer&) = delete;
  TZYKPoolTimer& operator=(const TZYKPoolTimer&) = delete;
  ~TZYKPoolTimer() { Deactivate(); }

  /// Takes a timer when none is held and switches it on. Raises EOutOfResources with the no-timers text when the
  /// pool has none to give, and the pool's error for an interval that is no multiple of its minimum.
  void Activate(uint16_t interval, TNotifyEvent handler);
  /// Switches the held timer off, clears its handler and gives it back; nothing when the pool no longer holds it.
  void Deactivate();
  /// The ident held; 0 for none.
  uint16_t Ident() const { return ident_; }
  bool Held() const { return ident_ != 0; }

 private:
  uint16_t ident_ = 0;
};

}  // namespace zyk
