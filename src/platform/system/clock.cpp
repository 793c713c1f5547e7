/*
 * Reads time through one atomic function pointer, which SetClockSource swaps; the performance
 * counter and both tick counts derive from ClockNow. Sleep stays outside this: it waits in real
 * time whatever source is set.
 */
#include <zyk/platform/system/clock.h>

#include <atomic>
#include <thread>

#include <zyk/platform/system/kernel_handle.h>

namespace zyk {

namespace {

std::chrono::nanoseconds SteadyNow() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

std::atomic<ClockSource> source{&SteadyNow};

}  // namespace

void SetClockSource(ClockSource value) { source = value ? value : &SteadyNow; }

std::chrono::nanoseconds ClockNow() { return source.load()(); }

}  // namespace zyk

namespace zyk::win {

BOOL QueryPerformanceCounter(int64_t* count) {
  if (!count) return FALSE;
  *count = ClockNow().count();
  return TRUE;
}

BOOL QueryPerformanceFrequency(int64_t* frequency) {
  if (!frequency) return FALSE;
  *frequency = 1000000000;
  return TRUE;
}

uint64_t GetTickCount64() {
  return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(ClockNow()).count());
}

// The cast keeps the low 32 bits: 4294967301 ms gives 5, so intervals must be taken by unsigned
// 32-bit subtraction.
DWORD GetTickCount() { return static_cast<DWORD>(GetTickCount64()); }  // wraps by design

void Sleep(DWORD milliseconds) {
  // INFINITE is not taken as a length of time: the loop never returns.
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
