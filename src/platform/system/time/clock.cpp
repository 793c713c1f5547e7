/*
 * Gives the counters and sleeps their Windows signatures on top of the POSIX monotonic clock, the
 * run-time library's tick clock and the standard thread sleep.
 */
#include <zyk/platform/system/time/clock.h>

#include <time.h>

#include <chrono>
#include <thread>

#include <zyk/platform/rtl/datetime/clock.h>
#include <zyk/platform/system/process/kernel_handle.h>

namespace zyk::win {

// A reading of 2 s and 5 ns gives 2000000005.
BOOL QueryPerformanceCounter(int64_t* count) {
  if (!count) return FALSE;
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  *count = static_cast<int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
  return TRUE;
}

BOOL QueryPerformanceFrequency(int64_t* frequency) {
  if (!frequency) return FALSE;
  *frequency = 1000000000;
  return TRUE;
}

// The qualified name is essential: unqualified, this would call itself.
uint64_t GetTickCount64() { return zyk::GetTickCount64(); }

DWORD GetTickCount() { return zyk::GetTickCount(); }

void Sleep(DWORD milliseconds) {
  // INFINITE is a marker, not a duration; taken as milliseconds it would end after about 49.7
  // days.
  if (milliseconds == INFINITE) {
    for (;;) std::this_thread::sleep_for(std::chrono::hours(24));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

DWORD SleepEx(DWORD milliseconds, BOOL) {
  Sleep(milliseconds);
  return 0;
}

}  // namespace zyk::win
