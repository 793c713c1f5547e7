// The high-resolution timer in both modes and the tick sources of animated components, on the stepped timer clock
// that the test driver puts in place: a worker ticks exactly when the test advances past its interval.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include <zyk/controls/timers/hi_timer.h>
#include <zyk/controls/timers/tick_source.h>
#include <zyk/foundation/application/application.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/rtl/exceptions.h>

namespace zyk {
namespace {

// `timer` holds the timer under test so that TearDown can free it before `ui` is destroyed. The
// timers have no owner, so a test that frees this one itself must set the pointer back to null, or
// it would be freed twice.
class HiTimer : public ::testing::Test {
 protected:
  void TearDown() override {
    if (timer) timer->Free();
  }
  /// A timer in `useThread` mode, enabled, that counts its ticks on the main thread.
  void StartCounting(bool useThread, uint16_t interval) {
    // The pointer is overwritten without freeing what it held, so a second call in one test needs
    // the earlier timer freed first.
    timer = New<TZYKHiTimer>(nullptr);
    timer->SetUseThread(useThread);
    timer->SetInterval(interval);
    timer->SetOnTimer([this](TObject* sender) {
      EXPECT_EQ(sender, timer);
      EXPECT_TRUE(IsMainThread());
      ++ticks;
    });
    timer->SetEnabled(true);
  }
  TestUi ui;
  TZYKHiTimer* timer = nullptr;
  std::atomic<int> ticks = 0;
};

TEST_F(HiTimer, BothModesTickOnceAnIntervalOnTheMainThread) {
  for (bool useThread : {true, false}) {
    SCOPED_TRACE(useThread ? "thread" : "multimedia");
    ticks = 0;
    StartCounting(useThread, 30);
    ui.Advance(29);
    EXPECT_EQ(ticks, 0);
    ui.Advance(1);
    EXPECT_EQ(ticks, 1);
    // The clock now stands at 330, and ticks fell at 30, 60 and so on up to 330: eleven in all.
    ui.Advance(300);
    EXPECT_EQ(ticks, 11);
    timer->SetEnabled(false);
    ui.Advance(300);
    EXPECT_EQ(ticks, 11);
    timer->Free();
    timer = nullptr;
  }
}

TEST_F(HiTimer, EveryChangeRestartsTheSourceAndTheNextTickIsOneIntervalAway) {
  StartCounting(true, 100);
  ui.Advance(60);
  // Without a restart the tick would fall at 100, inside the next advance, which ends at 120.
  // Restarted at 60, it falls at 160 instead.
  timer->SetOnTimer(timer->OnTimer());  // the same handler again
  ui.Advance(60);
  EXPECT_EQ(ticks, 0);
  ui.Advance(40);
  EXPECT_EQ(ticks, 1);
  timer->SetInterval(50);
  ui.Advance(50);
  EXPECT_EQ(ticks, 2);
  timer->SetUseThread(false);  // to the multimedia timer, which carries the current interval
  ui.Advance(49);
  EXPECT_EQ(ticks, 2);
  ui.Advance(1);
  EXPECT_EQ(ticks, 3);
}

TEST_F(HiTimer, TicksOnlyWhileEnabledWithAHandlerAndNeverInTheDesigner) {
  timer = New<TZYKHiTimer>(nullptr);
  timer->SetInterval(10);
  timer->SetEnabled(true);
  ui.Advance(50);  // no handler: nothing runs
  // Counting starts here and not at SetEnabled: 50 at an interval of 10 gives exactly 5 ticks,
  // with none made up for the time without a handler.
  timer->SetOnTimer([this](TObject*) { ++ticks; });
  ui.Advance(50);
  EXPECT_EQ(ticks, 5);
  timer->SetOnTimer(nullptr);
  ui.Advance(50);
  EXPECT_EQ(ticks, 5);

  // This timer has a handler, an interval and is enabled, so only its design state can hold it
  // back. `ticks` must stay at the 5 counted above in both modes.
  auto* designed = New<TZYKHiTimer>(nullptr);
  designed->SetDesigning(true);
  designed->SetInterval(10);
  designed->SetOnTimer([this](TObject*) { ++ticks; });
  for (bool useThread : {false, true}) {
    designed->SetUseThread(useThread);
    designed->SetEnabled(true);
    ui.Advance(50);
    designed->SetEnabled(false);
  }
  EXPECT_EQ(ticks, 5);
  designed->Free();
}

TEST_F(HiTimer, IntervalsOutsideTheDevicesRangeBecome1000) {
  timer = New<TZYKHiTimer>(nullptr);
  EXPECT_EQ(timer->Interval(), 1000);
  EXPECT_GE(timer->MinInterval(), 1);
  EXPECT_GE(timer->MaxInterval(), 65535);
  EXPECT_EQ(timer->GetInteger(2), 0);
  timer->SetInterval(7);
  EXPECT_EQ(timer->Interval(), 7);
  timer->SetInterval(0);
  EXPECT_EQ(timer->Interval(), 1000);

  // Made with 0, the interval stays 0, and a multimedia timer does not run with it.
  auto* zero = New<TZYKHiTimer>(nullptr, uint16_t{0});
  EXPECT_EQ(zero->Interval(), 0);
  zero->SetUseThread(false);
  zero->SetOnTimer([this](TObject*) { ++ticks; });
  zero->SetEnabled(true);
  // Long enough to tell 0 from the default: had the interval been replaced by 1000, two ticks
  // would have come.
  ui.Advance(2000);
  EXPECT_EQ(ticks, 0);
  zero->Free();
}

TEST_F(HiTimer, WithoutSynchronizeTheWorkerFiresOnItsOwnThread) {
  timer = New<TZYKHiTimer>(nullptr);
  timer->SetSynchronize(false);
  timer->SetInterval(10);
  // Atomic because the worker adds to it while the main thread reads it. Only ticks off the main
  // thread count, so 4 means that each of the four due ticks ran on the worker.
  std::atomic<int> onWorker = 0;
  timer->SetOnTimer([&](TObject*) {
    if (!IsMainThread()) ++onWorker;
  });
  timer->SetEnabled(true);
  ui.Advance(40);
  EXPECT_EQ(onWorker, 4);
}

// Freeing is tried where the tick runs on the main thread. The unsynchronised worker, whose
// handler runs on the worker itself, is only stopped from inside its tick.
TEST_F(HiTimer, AHandlerMayStopOrFreeItsTimerFromInsideTheTick) {
  struct Case {
    const char* what;
    bool useThread;
    bool synchronize;
    bool free;
  };
  for (const Case& c :
       {Case{"worker, synchronised, stops", true, true, false}, Case{"worker, synchronised, frees", true, true, true},
        Case{"worker on its own thread, stops", true, false, false}, Case{"multimedia, stops", false, true, false},
        Case{"multimedia, frees", false, true, true}}) {
    SCOPED_TRACE(c.what);
    std::atomic<int> count = 0;
    auto* t = New<TZYKHiTimer>(nullptr);
    t->SetUseThread(c.useThread);
    t->SetSynchronize(c.synchronize);
    t->SetInterval(10);
    t->SetOnTimer([&, c](TObject* sender) {
      ++count;
      auto* self = static_cast<TZYKHiTimer*>(sender);
      if (c.free) {
        // The timer is gone after this call, so the handler must not touch `self` or `sender`
        // again.
        self->Free();
      } else {
        self->SetEnabled(false);
      }
    });
    t->SetEnabled(true);
    // Time for ten ticks, so a count of 1 shows that the first tick ended the series.
    ui.Advance(100);
    EXPECT_EQ(count, 1);
    // In the freeing cases the handler has already freed `t`, and the pointer may not be used
    // here.
    if (!c.free) t->Free();
  }
}

TEST_F(HiTimer, StoppedAndFreedInMidTickFromTheMainThread) {
  // The worker is held inside its unsynchronised tick while the main thread stops it and frees it; the stop waits
  // for that tick, and nothing fires after the timer is gone.
  for (int round = 0; round < 20; ++round) {
    std::atomic<int> count = 0;
    // The two flags are a handshake: `inTick` tells the main thread that the handler has been
    // entered, and `freeing` lets the handler leave its loop.
    std::atomic<bool> inTick = false, freeing = false;
    auto* t = New<TZYKHiTimer>(nullptr);
    t->SetSynchronize(false);
    t->SetInterval(5);
    t->SetOnTimer([&](TObject*) {
      ++count;
      inTick = true;
      while (!freeing) std::this_thread::yield();
    });
    t->SetEnabled(true);
    // The clock is advanced from a second thread, so that the main thread is free to act while the
    // handler spins.
    std::thread clock([] { win::AdvanceTimerClock(5); });
    while (!inTick) std::this_thread::yield();
    // This must come before the stop. The stop waits for the running tick, and the tick ends only
    // once the flag is set, so the other order would hang.
    freeing = true;
    // Odd rounds stop the worker through a change and then free the timer, even rounds free it
    // directly.
    if (round % 2) t->SetInterval(7);  // a change stops the running worker too
    t->Free();
    // Joined before the round ends, since destroying a joinable std::thread terminates the
    // program.
    clock.join();
    EXPECT_EQ(count, 1);
    ui.Advance(50);
    EXPECT_EQ(count, 1);
  }
}

TEST_F(HiTimer, AHandlerThatRaisesInMultimediaModeIsReportedAndTicksGoOn) {
  timer = New<TZYKHiTimer>(nullptr);
  timer->SetUseThread(false);
  timer->SetInterval(10);
  timer->SetOnTimer([this](TObject*) {
    ++ticks;
    throw Exception("tick failed");
  });
  int reported = 0;
  Application->OnException = [&](TObject* sender, const std::exception& e) {
    EXPECT_EQ(sender, timer);
    ++reported;
  };
  timer->SetEnabled(true);
  // Three intervals: each tick raises and is reported, so the first exception does not end the
  // series.
  ui.Advance(30);
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(reported, 3);
}

// 65500 is the largest multiple of 50 that fits 16 bits. Rounding 65501 up would give 65550, which
// wraps to 14, hence the cap.
TEST(TickSourceInterval, PoolIntervalsRoundUpToFiftyAndStopAt65500) {
  struct Case {
    uint16_t in, out;
  };
  for (Case c : {Case{1, 50}, Case{50, 50}, Case{51, 100}, Case{200, 200}, Case{65499, 65500}, Case{65500, 65500},
                 Case{65501, 65500}, Case{65535, 65500}})
    EXPECT_EQ(TZYKTickSource::PoolInterval(c.in), c.out) << c.in;
}

class TickSource : public ::testing::Test {
 protected:
  void SetUp() override { FinalizeUnits(); }  // a fresh application object, whose pool windows are on this display
  // The tests' sources are locals and already gone here. The owner is freed while the units are
  // still up, and finalising them leaves nothing for the next test.
  void TearDown() override {
    owner->Free();
    FinalizeUnits();
  }
  TestUi ui;
  TComponent* owner = New<TComponent>(nullptr);
  int ticks = 0;
};

TEST_F(TickSource, ThePoolTimerIsObtainedOffTicksWhenSwitchedOnAndIsGivenBack) {
  uint16_t interval = 65535;
  {
    // The inner block ends the source's life before the pool is counted, so the count of 0 shows
    // that its destructor gives the timer back.
    TZYKTickSource source(*owner, [this](TObject*) { ++ticks; });
    source.Obtain(tmGlobalTimer, interval);  // would wrap past the largest Word when rounded up
    EXPECT_EQ(interval, 65500);
    ASSERT_NE(source.Ident(), 0);
    TZYKTimerItem* item = ZYKApplication->GetTimer(source.Ident());
    ASSERT_TRUE(item);
    EXPECT_FALSE(item->Enabled());
    source.Switch(true, 100, tpNormal);
    EXPECT_EQ(item->Interval(), 100);
    ui.Advance(300);
    EXPECT_EQ(ticks, 3);
    source.Switch(true, 120, tpNormal);  // no multiple of 50: the pool keeps 100
    EXPECT_EQ(item->Interval(), 100);
    source.Switch(false, 100, tpNormal);
    ui.Advance(300);
    EXPECT_EQ(ticks, 3);
  }
  EXPECT_EQ(ZYKApplication->TimerPool()->GetCount(), 0);
}

TEST_F(TickSource, AFullPoolRaisesOutOfResources) {
  InitializeUnit(ZYKClassUnit);
  // AddTimer returns 0 once the pool has no room, which ends the loop.
  while (ZYKApplication->AddTimer(50, nullptr) != 0) {
  }
  TZYKTickSource source(*owner, [this](TObject*) { ++ticks; });
  uint16_t interval = 100;
  EXPECT_THROW(source.Obtain(tmGlobalTimer, interval), EOutOfResources);
  // After the failed Obtain the source holds no timer, so its destructor has none to give back.
  EXPECT_EQ(source.Ident(), 0);
}

TEST_F(TickSource, TheOtherModesOwnAHighResolutionTimerThatGetsIntervalAndPriorityWhenSwitchedOn) {
  for (TZYKTimerMode mode : {tmHiTimer, tmThreaded}) {
    ticks = 0;
    TZYKTickSource source(*owner, [this](TObject*) { ++ticks; });
    uint16_t interval = 33;
    source.Obtain(mode, interval);
    // The interval comes back unchanged, as rounding to 50 applies to the pool only.
    EXPECT_EQ(interval, 33);
    TZYKHiTimer* timer = source.HiTimer();
    ASSERT_TRUE(timer);
    EXPECT_EQ(timer->Owner(), owner);
    EXPECT_EQ(timer->UseThread(), mode == tmThreaded);
    EXPECT_FALSE(timer->Enabled());
    // The 20 given here replaces the 33 from Obtain, so an advance of 100 brings 5 ticks.
    source.Switch(true, 20, tpLower);
    EXPECT_EQ(timer->Interval(), 20);
    EXPECT_EQ(timer->ThreadPriority(), tpLower);
    ui.Advance(100);
    EXPECT_EQ(ticks, 5);
    // Release frees the timer at once, while the source still lives, so the owner is left without
    // components. The source's destructor then runs after an explicit Release.
    source.Release();
    EXPECT_EQ(owner->ComponentCount(), 0);
  }
}

}  // namespace
}  // namespace zyk
