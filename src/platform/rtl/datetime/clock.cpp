/*
 * Supplies the date, time and tick functions from one replaceable clock. Each call goes through
 * CurrentClock, which answers the installed clock or, when that is null, the system's.
 */
#include <zyk/platform/rtl/datetime/clock.h>

#include <time.h>

#include <atomic>

namespace zyk {

namespace {

class SystemClock : public Clock {
 public:
  TDateTime Now() const override {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm local{};
    localtime_r(&now.tv_sec, &local);
    // Local seconds since 1970 plus the offset of 1970 from 30 December 1899.
    const int64_t localSeconds = static_cast<int64_t>(now.tv_sec) + local.tm_gmtoff;
    constexpr int64_t kUnixDay = 25569;
    const double days = static_cast<double>(localSeconds) / SecsPerDay + kUnixDay;
    // Whole milliseconds only: 1,999,999 ns counts as 1 ms.
    return days + static_cast<double>(now.tv_nsec / 1000000) / static_cast<double>(MSecsPerDay);
  }
  uint64_t Milliseconds() const override {
    timespec now{};
    // The monotonic clock is not moved when someone sets the wall clock, so intervals stay right.
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<uint64_t>(now.tv_sec) * 1000 + static_cast<uint64_t>(now.tv_nsec / 1000000);
  }
};

const SystemClock kSystemClock;
std::atomic<const Clock*> installed{nullptr};

}  // namespace

void ManualClock::Advance(uint64_t milliseconds) {
  milliseconds_ += milliseconds;
  now_ += static_cast<double>(milliseconds) / static_cast<double>(MSecsPerDay);
}

const Clock& CurrentClock() {
  // Acquire pairs with the exchange in SetClock, so a clock installed by another thread is seen
  // fully built.
  const Clock* clock = installed.load(std::memory_order_acquire);
  return clock ? *clock : kSystemClock;
}

const Clock* SetClock(const Clock* clock) { return installed.exchange(clock, std::memory_order_acq_rel); }

TDateTime Now() { return CurrentClock().Now(); }
TDateTime Date() { return DateOf(Now()); }
TDateTime Time() { return TimeOf(Now()); }
uint32_t GetTickCount() { return static_cast<uint32_t>(CurrentClock().Milliseconds()); }
uint64_t GetTickCount64() { return CurrentClock().Milliseconds(); }

}  // namespace zyk
