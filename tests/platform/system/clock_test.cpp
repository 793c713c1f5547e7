/*
 * Checks the clock calls, named mutexes and multimedia timers against real processes and threads.
 * The mutex tests fork children that use the same name and report back through exit codes or a
 * pipe, since a failed expectation inside a child would not reach the parent's test runner. The
 * timer test shares one Ticks object with the callback thread, so its counters change under a
 * mutex and the test sleeps on a condition variable until the callback has killed its own timer.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <mutex>

#include <zyk/platform/rtl/datetime/clock.h>
#include <zyk/platform/system/process/last_error.h>
#include <zyk/platform/system/process/named_mutex.h>
#include <zyk/platform/system/time/clock.h>
#include <zyk/platform/system/time/multimedia_timer.h>

#include "child_process.h"

namespace zyk {
namespace {

using namespace win;

TEST(Clock, TickCountsFollowTheLibrarysClock) {
  int64_t frequency = 0;
  ASSERT_TRUE(QueryPerformanceFrequency(&frequency));
  EXPECT_EQ(frequency, 1000000000);
  {
    // Starting 5 ms past 2^32 makes the two widths differ: the 64-bit count reads 4294967301, the
    // 32-bit ones 5.
    ManualClock clock(0, (uint64_t{1} << 32) + 5);
    ScopedClock installed(clock);
    EXPECT_EQ(win::GetTickCount(), 5u);  // wraps after 2^32 ms
    EXPECT_EQ(win::GetTickCount64(), (uint64_t{1} << 32) + 5);
    EXPECT_EQ(timeGetTime(), 5u);
    clock.Advance(10);
    EXPECT_EQ(win::GetTickCount(), 15u);
  }
  int64_t a = 0, b = 0;
  QueryPerformanceCounter(&a);
  QueryPerformanceCounter(&b);
  EXPECT_LE(a, b);
  EXPECT_GT(a, 0);
}

TEST(NamedMutex, AlreadyExistsAcrossProcessesUntilTheHoldersEnd) {
  const HANDLE mine = CreateMutex(nullptr, FALSE, "Zyk\\Single Instance");
  ASSERT_NE(mine, 0u);
  EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
  EXPECT_EQ(testing::RunInChild([] {
              const HANDLE other = CreateMutex(nullptr, FALSE, "Zyk\\Single Instance");
              return other && GetLastError() == ERROR_ALREADY_EXISTS ? 0 : 1;
            }),
            0);
  const HANDLE second = CreateMutex(nullptr, FALSE, "Zyk\\Single Instance");  // this process too
  EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
  CloseHandle(second);
  // With both handles of this process and the child's gone, the name is free, so the next child
  // creates it anew.
  EXPECT_TRUE(CloseHandle(mine));
  EXPECT_EQ(testing::RunInChild([] {
              const HANDLE fresh = CreateMutex(nullptr, FALSE, "Zyk\\Single Instance");
              return fresh && GetLastError() == ERROR_SUCCESS ? 0 : 1;
            }),
            0);
  EXPECT_EQ(OpenMutex(SYNCHRONIZE, FALSE, "Zyk\\Single Instance"), 0u);
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
}

TEST(NamedMutex, OwnershipExcludesOtherProcessesAndDiesWithTheOwner) {
  // The child writes a byte once it has tried to take the mutex; without that wait the parent
  // could look for the name too early.
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t holder = testing::StartChild([&] {
    const HANDLE held = CreateMutex(nullptr, TRUE, "Zyk-Owned");
    (void)!::write(ready[1], held ? "1" : "0", 1);
    for (;;) ::pause();
    return 0;
  });
  char state = 0;
  ASSERT_EQ(::read(ready[0], &state, 1), 1);
  ASSERT_EQ(state, '1');
  const HANDLE mutex = OpenMutex(SYNCHRONIZE, FALSE, "Zyk-Owned");
  ASSERT_NE(mutex, 0u);
  EXPECT_EQ(WaitForSingleObject(mutex, 0), WAIT_TIMEOUT);
  EXPECT_FALSE(ReleaseMutex(mutex));
  EXPECT_EQ(GetLastError(), ERROR_NOT_OWNER);
  ::kill(holder, SIGKILL);
  testing::WaitForChild(holder);
  // The holder died without a release; this wait must still get the mutex instead of blocking for
  // good.
  EXPECT_EQ(WaitForSingleObject(mutex, INFINITE), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(mutex, 0), WAIT_OBJECT_0);  // the owner may enter again
  // Two waits were granted, so two releases succeed and the third finds no ownership left.
  EXPECT_TRUE(ReleaseMutex(mutex));
  EXPECT_TRUE(ReleaseMutex(mutex));
  EXPECT_FALSE(ReleaseMutex(mutex));
  CloseHandle(mutex);
  ::close(ready[0]);
  ::close(ready[1]);
  EXPECT_EQ(WaitForSingleObject(0, INFINITE), WAIT_FAILED);  // handle 0 returns at once
}

struct Ticks {
  std::mutex mutex;
  std::condition_variable changed;
  int count = 0;
  UINT id = 0;
  UINT seenId = 0;
  bool killed = false;
};

void OnTick(UINT id, UINT, DWORD_PTR user, DWORD_PTR, DWORD_PTR) {
  auto* ticks = reinterpret_cast<Ticks*>(user);
  std::lock_guard lock(ticks->mutex);
  ticks->seenId = id;
  // The first ticks may come before timeSetEvent's answer is stored in ticks.id, so the callback
  // kills by the id it was handed.
  if (++ticks->count == 3) ticks->killed = timeKillEvent(id) == TIMERR_NOERROR;  // from inside the tick
  ticks->changed.notify_all();
}

TEST(MultimediaTimer, PeriodicCallbacksOnATimerThreadThatMayKillTheirTimer) {
  TIMECAPS caps;
  ASSERT_EQ(timeGetDevCaps(&caps, sizeof caps), TIMERR_NOERROR);
  EXPECT_GE(caps.wPeriodMin, 1u);
  EXPECT_EQ(timeBeginPeriod(caps.wPeriodMin), TIMERR_NOERROR);
  EXPECT_EQ(timeBeginPeriod(0), TIMERR_NOCANDO);
  EXPECT_EQ(timeSetEvent(0, 0, &OnTick, 0, TIME_PERIODIC), 0u);
  EXPECT_EQ(timeSetEvent(5, 0, nullptr, 0, TIME_PERIODIC), 0u);

  Ticks ticks;
  ticks.id = timeSetEvent(1, 0, &OnTick, reinterpret_cast<DWORD_PTR>(&ticks), TIME_PERIODIC);
  ASSERT_NE(ticks.id, 0u);
  {
    std::unique_lock lock(ticks.mutex);
    // The predicate is tested under the lock, so a kill that came before the wait is not missed.
    ASSERT_TRUE(ticks.changed.wait_for(lock, std::chrono::seconds(10), [&] { return ticks.killed; }));
    EXPECT_EQ(ticks.seenId, ticks.id);
  }
  EXPECT_EQ(timeKillEvent(ticks.id), MMSYSERR_INVALPARAM);  // already gone
  EXPECT_EQ(ticks.count, 3);

  Ticks other;
  // 1000000 ms is over 16 minutes, so the timer is killed long before it could fire.
  const UINT id = timeSetEvent(1000000, 0, &OnTick, reinterpret_cast<DWORD_PTR>(&other), TIME_ONESHOT);
  EXPECT_NE(id, ticks.id);  // a new id each time
  EXPECT_EQ(timeKillEvent(id), TIMERR_NOERROR);
  EXPECT_EQ(other.count, 0);
  EXPECT_EQ(timeEndPeriod(caps.wPeriodMin), TIMERR_NOERROR);
}

}  // namespace
}  // namespace zyk
