// Counters and clocks. The tick counts read the run-time library's clock, which
// tests replace and step; the performance counter reads the monotonic clock
// in nanoseconds, for measuring.
#pragma once

#include <cstdint>

#include <zyk/platform/rtl/wintypes.h>

namespace zyk::win {

/// Nanoseconds of the monotonic clock: the frequency is 1,000,000,000.
BOOL QueryPerformanceCounter(int64_t* count);
BOOL QueryPerformanceFrequency(int64_t* frequency);
/// Milliseconds of the current clock; wraps after 49.7 days (arithmetic modulo 2^32).
DWORD GetTickCount();
uint64_t GetTickCount64();
void Sleep(DWORD milliseconds);
/// Never alerted: answers 0 after the time.
DWORD SleepEx(DWORD milliseconds, BOOL alertable);

}  // namespace zyk::win
