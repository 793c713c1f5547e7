// Pooled timers on the test clock: phases, call counts, the global slots, and
// handlers that raise or remove their own timer.
#include <zyk/foundation/timing/timer_pool.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <zyk/foundation/application/application.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/objects/properties.h>

namespace zyk {
namespace {

// The display `ui` is a member and `app` is made in SetUp, so the display exists before the
// application and is destroyed after TearDown has freed it.
class TimerPool : public ::testing::Test {
 protected:
  void SetUp() override { app = New<TZYKApplication>(nullptr); }
  void TearDown() override { app->Free(); }
  /// Advances one 50 ms tick at a time and notes the tick numbers on which `fired` grew.
  std::vector<int> TicksWhenFired(const int& fired, int ticks) {
    // `fired` is a reference to the counter that the test's handler raises, so comparing it around
    // one Advance tells whether that tick fired. Tick numbers start at 1 with each call, whatever
    // time has passed before.
    std::vector<int> when;
    for (int tick = 1; tick <= ticks; ++tick) {
      const int before = fired;
      ui.Advance(50);
      if (fired != before) when.push_back(tick);
    }
    return when;
  }
  TestUi ui;
  TZYKApplication* app = nullptr;
};

TEST_F(TimerPool, GlobalIdentsTakeTheLowestFreeSlotAndIntervalsMustFit) {
  EXPECT_EQ(app->TimerPool()->MinInterval(), 50);
  // 120 is no multiple of 50, 25 lies below the minimum and 0 is refused as well. The message is
  // compared because other failures could raise the same Exception type.
  for (uint16_t bad : {120, 0, 25}) {
    try {
      app->AddTimer(bad, nullptr);
      ADD_FAILURE() << bad;
    } catch (const Exception& e) {
      EXPECT_STREQ(e.what(), "Interval not compatible with MinInterval property!");
    }
  }
  EXPECT_EQ(app->TimerPool()->GetCount(), 0);
  // Global idents are 0xFD00 plus a slot number that starts at 1.
  EXPECT_EQ(app->AddTimer(100, nullptr), 0xFD01);
  EXPECT_EQ(app->AddTimer(100, nullptr), 0xFD02);
  app->RemoveTimer(0xFD01);
  EXPECT_EQ(app->GetTimer(0xFD01), nullptr);
  // Slot 1 was freed while slot 2 is still held, so the next timer gets slot 1 again and not slot
  // 3. An ident kept after its timer was removed can therefore come to mean another timer.
  EXPECT_EQ(app->AddTimer(150, nullptr), 0xFD01);
  // 0xFD00 and 0xFDFB lie just outside the slots 0xFD01 to 0xFDFA. Removing them must neither
  // raise nor touch the two timers still held.
  app->RemoveTimer(0xFD00);
  app->RemoveTimer(0xFDFB);
  EXPECT_EQ(app->TimerPool()->GetCount(), 2);
}

TEST_F(TimerPool, WhenAllSlotsAreTakenAddTimerAnswersZeroAndAddsNothing) {
  // The last slot is 250, which is 0xFA, so the idents end at 0xFDFA. ASSERT ends the test at the
  // first wrong ident instead of reporting each one after it.
  for (int i = 1; i <= 250; ++i) ASSERT_EQ(app->AddTimer(50, nullptr), 0xFD00 + i);
  EXPECT_EQ(app->AddTimer(50, nullptr), 0);
  EXPECT_EQ(app->TimerPool()->GetCount(), 250);
}

TEST_F(TimerPool, ItemsFireInPhaseWithTheCountThatEachAddTimerRestarts) {
  int fired = 0;
  const uint16_t ident = app->AddTimer(200, [&](TObject*) { ++fired; });
  // An item counts in ticks of the minimum interval: 200 / 50 = 4.
  EXPECT_EQ(app->GetTimer(ident)->Ticks(), 4);
  EXPECT_EQ(TicksWhenFired(fired, 13), (std::vector<int>{4, 8, 12}));
  // Tick 13 has passed; a new timer restarts the count, so the next firing is 4 ticks on.
  app->AddTimer(50, nullptr);
  // Without the restart the firings would keep to ticks 16 and 20 of the old count, which are 3
  // and 7 counted from here.
  EXPECT_EQ(TicksWhenFired(fired, 8), (std::vector<int>{4, 8}));
}

TEST_F(TimerPool, CallCountSwitchesTheItemOffAndSwitchingOnCountsAgain) {
  int fired = 0;
  const uint16_t ident = app->AddTimerExt(50, 3, true, [&](TObject*) { ++fired; });
  // 500 ms are ten ticks, yet the item switches itself off after its third call.
  ui.Advance(500);
  TZYKTimerItem* item = app->GetTimer(ident);
  EXPECT_EQ(fired, 3);
  EXPECT_FALSE(item->Enabled());
  EXPECT_EQ(item->Counter(), 3);
  // Switching on sets the counter back to 0, so the item has three more calls to give and the
  // total reaches 6.
  item->SetEnabled(true);
  EXPECT_EQ(item->Counter(), 0);
  ui.Advance(500);
  EXPECT_EQ(fired, 6);
  // The system timer kept running while the only item was off.
  EXPECT_TRUE(app->TimerPool()->Running());
}

TEST_F(TimerPool, ACallCountOfZeroKeepsTheItemOff) {
  int fired = 0;
  const uint16_t ident = app->AddTimerExt(50, 0, true, [&](TObject*) { ++fired; });
  ui.Advance(300);
  EXPECT_EQ(fired, 0);
  TZYKTimerItem* item = app->GetTimer(ident);
  // Switching on has no effect while the call count is 0.
  item->SetEnabled(true);
  EXPECT_FALSE(item->Enabled());
  // A negative count is stored as -1, whatever its size.
  item->SetCallCount(-7);
  EXPECT_EQ(item->CallCount(), -1);
}

TEST_F(TimerPool, TheirOwnHandlerOrThePoolsWithIdentAndCounter) {
  TZYKTimerPool* pool = app->TimerPool();
  std::vector<std::pair<uint16_t, int32_t>> reported;
  // The pool's handler is called for items without a handler of their own. Both timers here fire
  // together, but only `bare` may show up in the list.
  pool->OnTimer = [&](TObject* sender, uint16_t ident, int32_t counter) {
    EXPECT_EQ(sender, pool);
    reported.emplace_back(ident, counter);
  };
  TObject* ownSender = nullptr;
  app->AddTimer(100, [&](TObject* sender) { ownSender = sender; });
  const uint16_t bare = app->AddTimer(100, nullptr);
  ui.Advance(300);
  // A timer's own handler gets the pool as its sender, not the item.
  EXPECT_EQ(ownSender, pool);
  // 300 ms at 100 ms give three calls, and the counter passed along already includes the current
  // one: 1, 2, 3.
  const std::vector<std::pair<uint16_t, int32_t>> expected{{bare, 1}, {bare, 2}, {bare, 3}};
  EXPECT_EQ(reported, expected);
}

TEST_F(TimerPool, ItemIntervalsKeepToMultiplesOfTheMinimum) {
  const uint16_t ident = app->AddTimer(100, nullptr);
  TZYKTimerItem* item = app->GetTimer(ident);
  item->SetInterval(75);
  EXPECT_EQ(item->Interval(), 100);
  // 0 is raised to the minimum of 50, so an item never has fewer than one tick.
  item->SetInterval(0);
  EXPECT_EQ(item->Interval(), 50);
  EXPECT_EQ(item->Ticks(), 1);
  item->SetInterval(300);
  EXPECT_EQ(item->Ticks(), 6);
}

TEST_F(TimerPool, AHandlerThatRaisesDoesNotStopTheOthers) {
  int good = 0;
  app->AddTimer(50, [](TObject*) { throw Exception("broken handler"); });
  app->AddTimer(50, [&](TObject*) { ++good; });
  // The count belongs to the global Application and may already hold exceptions shown earlier, so
  // the test compares the difference.
  const int shownBefore = Application->ShownExceptions();
  ::testing::internal::CaptureStderr();
  // 250 ms are five ticks. Each one shows the error once and still calls the second timer, so an
  // exception ends its own handler and not the walk over the items.
  ui.Advance(250);
  std::string shown;
  for (int i = 0; i < 5; ++i) shown += "Error: broken handler\n";
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), shown);
  EXPECT_EQ(good, 5);
  EXPECT_EQ(Application->ShownExceptions() - shownBefore, 5);
}

TEST_F(TimerPool, AHandlerMayRemoveItsOwnTimer) {
  int selfFired = 0, otherFired = 0;
  uint16_t self = 0;
  // `self` is captured by reference because the ident is known only once AddTimer returns; a copy
  // would still hold 0. The removal is the handler's last statement, so nothing captured is used
  // after it.
  self = app->AddTimer(50, [&](TObject*) {
    ++selfFired;
    app->RemoveTimer(self);
  });
  app->AddTimer(50, [&](TObject*) { ++otherFired; });
  // 200 ms are four ticks, and one skipped call leaves the other timer with at least three.
  ui.Advance(200);
  EXPECT_EQ(selfFired, 1);
  EXPECT_EQ(app->GetTimer(self), nullptr);
  EXPECT_GE(otherFired, 3);  // the walk may skip the item that moved into the freed place once
  EXPECT_TRUE(app->TimerPool()->Running());
  // The second timer got 0xFD02 because the first still held its slot when it was added. Taking
  // out the last item stops the system timer, whereas an item that is merely switched off keeps it
  // running.
  app->RemoveTimer(0xFD02);
  EXPECT_FALSE(app->TimerPool()->Running());
}

/// A pool as the designer holds it.
class TDesignedPool : public TZYKTimerPool {
  ZYK_LOCAL_CLASS(TDesignedPool, TZYKTimerPool)

 public:
  // Sets the designing state by hand, so one and the same pool can be tried first as at run time
  // and then as in the designer.
  void Design() { SetState(csDesigning, true); }
};
// The class macro declares Describe, so the class needs this definition; the empty body adds
// nothing to the description.
void TDesignedPool::Describe(ClassBuilder<TDesignedPool>&) {}

TEST_F(TimerPool, ThePlacedPoolsMinimumIntervalChangesOnlyInTheDesigner) {
  Owned<TDesignedPool> pool = MakeOwned<TDesignedPool>(nullptr);
  EXPECT_EQ(pool->MinInterval(), 1000);
  // Without csDesigning the call is ignored without an error, and the default of 1000 stays.
  pool->SetInterval(250);
  EXPECT_EQ(pool->MinInterval(), 1000);
  pool->Design();
  pool->SetInterval(250);
  EXPECT_EQ(pool->MinInterval(), 250);
  // In the designer a timer is held but never runs.
  pool->AddTimer(1, 500, nullptr);
  EXPECT_FALSE(pool->Running());
}

TEST_F(TimerPool, DuplicateIdentsAndItemsWithoutAPoolAreRefused) {
  Owned<TZYKTimerPool> pool(TZYKTimerPool::CreateRunTime(nullptr, 100));
  pool->AddTimer(7, 100, nullptr);
  // Ident 7 is taken, and the refused call must leave the count at 1.
  EXPECT_THROW(pool->AddTimer(7, 200, nullptr), Exception);
  EXPECT_EQ(pool->GetCount(), 1);
  std::vector<TZYKTimerItem*> list;
  try {
    // The list is given but the owner is null, and one missing part is enough for the refusal.
    New<TZYKTimerItem>(nullptr, &list, uint16_t{1});
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "TZYKTimerItem: Invalid Owner or List");
  }
  // At run time the minimum interval stays as it was made.
  pool->SetInterval(500);
  EXPECT_EQ(pool->MinInterval(), 100);
  pool->ClearTimers();
  EXPECT_EQ(pool->GetCount(), 0);
  EXPECT_FALSE(pool->Running());
}

TEST(TimerPoolDisplays, APoolOutlivingItsDisplayTicksOnTheNextOne) {
  auto ui = std::make_unique<TestUi>();
  TZYKApplication* app = New<TZYKApplication>(nullptr);
  // Adding and removing a timer leaves the pool empty but with its window already made, which is
  // the state that has to survive the change of display.
  app->RemoveTimer(app->AddTimer(50, nullptr));  // the pool's window is made on the first display
  // The old display must be gone before the next is built. A plain assignment would construct the
  // second while the first still exists.
  ui.reset();
  ui = std::make_unique<TestUi>();
  int fired = 0;
  const uint16_t ident = app->AddTimer(50, [&](TObject*) { ++fired; });
  EXPECT_EQ(ident, 0xFD01);
  ui->Advance(100);
  EXPECT_EQ(fired, 2);
  app->Free();
}

}  // namespace
}  // namespace zyk

namespace zyk {
namespace {

TEST(TimerPoolDisplays, APoolThatOutlivesItsDisplayTicksOnTheNextOne) {
  TZYKApplication* app = nullptr;
  {
    // The inner block ends this display while `app` lives on. `second` is declared outside it and
    // so outlasts the Free at the end.
    TestUi first;
    app = New<TZYKApplication>(nullptr);
    app->RemoveTimer(app->AddTimer(50, nullptr));  // the pool's window is made on this display
  }
  TestUi second;
  int fired = 0;
  const uint16_t ident = app->AddTimer(50, [&](TObject*) { ++fired; });
  ASSERT_NE(ident, 0);
  second.Advance(100);
  EXPECT_GE(fired, 1);
  app->Free();
}

}  // namespace
}  // namespace zyk
