// Counters and clocks. They all read one source, the steady clock unless a
// test sets another, so that code that measures time can be stepped.
#pragma once

#include <chrono>
#include <cstdint>

#include <zyk/platform/rtl/wintypes.h>

namespace zyk {

/// The time since some fixed moment.
using ClockSource = std::chrono::nanoseconds (*)();
/// nullptr puts the steady clock back.
void SetClockSource(ClockSource source);
std::chrono::nanoseconds ClockNow();

}  // namespace zyk

namespace zyk::win {

/// Nanoseconds: the frequency is 1,000,000,000.
BOOL QueryPerformanceCounter(int64_t* count);
BOOL QueryPerformanceFrequency(int64_t* frequency);
/// Milliseconds; wraps after 49.7 days (arithmetic modulo 2^32).
DWORD GetTickCount();
uint64_t GetTickCount64();
void Sleep(DWORD milliseconds);
/// Never alerted: answers 0 after the time.
DWORD SleepEx(DWORD milliseconds, BOOL alertable);

}  // namespace zyk::win
