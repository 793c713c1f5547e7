// Multimedia timers: callbacks on a timer thread of their own, after a delay
// or periodically. Ids are never reused within a run.
#pragma once

#include <zyk/platform/rtl/wintypes.h>

namespace zyk::win {

using MMRESULT = UINT;
using DWORD_PTR = uintptr_t;
/// Runs on the timer thread; it may kill its own timer.
using LPTIMECALLBACK = void (*)(UINT id, UINT message, DWORD_PTR user, DWORD_PTR reserved1, DWORD_PTR reserved2);

constexpr MMRESULT TIMERR_NOERROR = 0;
constexpr MMRESULT TIMERR_NOCANDO = 97;
constexpr MMRESULT MMSYSERR_INVALPARAM = 11;
constexpr UINT TIME_ONESHOT = 0x0000;
constexpr UINT TIME_PERIODIC = 0x0001;
constexpr UINT TIME_CALLBACK_FUNCTION = 0x0000;
constexpr UINT TIME_KILL_SYNCHRONOUS = 0x0100;

struct TIMECAPS {
  UINT wPeriodMin = 0;
  UINT wPeriodMax = 0;
};

/// 0 when the delay is outside the device's range or the callback is missing.
UINT timeSetEvent(UINT delay, UINT resolution, LPTIMECALLBACK callback, DWORD_PTR user, UINT flags);
/// Once it answers, the callback does not start again; from another thread it
/// also waits for a callback that is running.
MMRESULT timeKillEvent(UINT id);
MMRESULT timeGetDevCaps(TIMECAPS* caps, UINT size);
MMRESULT timeBeginPeriod(UINT period);
MMRESULT timeEndPeriod(UINT period);
/// Milliseconds from the clock of clock.h; wraps.
DWORD timeGetTime();

}  // namespace zyk::win
