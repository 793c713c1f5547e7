// The one clock that everything asking for the time reads: Now, Date, Time and
// the millisecond tick count. Tests put a ManualClock in its place and advance it.
#pragma once

#include <cstdint>

#include <zyk/platform/rtl/datetime/datetime.h>

namespace zyk {

class Clock {
 public:
  virtual ~Clock() = default;
  /// The local date and time.
  virtual TDateTime Now() const = 0;
  /// Milliseconds since some fixed moment, never going back.
  virtual uint64_t Milliseconds() const = 0;
};

/// A clock that moves only when told: Now and the tick count advance together.
class ManualClock : public Clock {
 public:
  explicit ManualClock(TDateTime now = 0, uint64_t milliseconds = 0) : now_(now), milliseconds_(milliseconds) {}
  TDateTime Now() const override { return now_; }
  uint64_t Milliseconds() const override { return milliseconds_; }
  void Set(TDateTime now) { now_ = now; }
  void Advance(uint64_t milliseconds);

 private:
  TDateTime now_;
  uint64_t milliseconds_;
};

/// The clock in use: the system's unless one was installed.
const Clock& CurrentClock();
/// Installs a clock (it must outlive its use); nullptr puts the system clock back.
/// Returns the clock installed before.
const Clock* SetClock(const Clock* clock);

/// Puts a clock in place for a scope, and the previous one back after.
class ScopedClock {
 public:
  explicit ScopedClock(const Clock& clock) : previous_(SetClock(&clock)) {}
  ~ScopedClock() { SetClock(previous_); }
  ScopedClock(const ScopedClock&) = delete;
  ScopedClock& operator=(const ScopedClock&) = delete;

 private:
  const Clock* previous_;
};

TDateTime Now();
/// Today at 00:00.
TDateTime Date();
/// The time of day now.
TDateTime Time();
/// Milliseconds, wrapping at 2^32 as the system's 32-bit counter does.
uint32_t GetTickCount();
uint64_t GetTickCount64();

}  // namespace zyk
