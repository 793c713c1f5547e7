// The timer: it ticks on the test clock while enabled, also when a form file makes it.
#include "stdctrls_fixture.h"

namespace zyk {
namespace {

TEST_F(StdCtrls, ATimerTicksOnTheClockWhileEnabled) {
  auto* timer = New<TTimer>(form);
  EXPECT_TRUE(timer->Enabled());
  EXPECT_EQ(timer->Interval(), 1000u);
  timer->SetInterval(100);
  int ticks = 0;
  timer->OnTimer = [&](TObject* sender) {
    EXPECT_EQ(sender, timer);
    ++ticks;
  };
  ui.Advance(350);
  EXPECT_EQ(ticks, 3);
  timer->SetEnabled(false);
  ui.Advance(500);
  EXPECT_EQ(ticks, 3);
  // Enabling again starts a full interval afresh; a new interval does too.
  timer->SetEnabled(true);
  ui.Advance(60);
  timer->SetInterval(200);
  ui.Advance(150);
  EXPECT_EQ(ticks, 3);
  ui.Advance(50);
  EXPECT_EQ(ticks, 4);
  // A handler may stop its own timer, or free it.
  timer->OnTimer = [&](TObject*) {
    ++ticks;
    timer->Free();
  };
  ui.Advance(1000);
  EXPECT_EQ(ticks, 5);
  EXPECT_EQ(form->ComponentCount(), 0);
}

TEST_F(StdCtrls, ATimerFromAFormFileStartsWhenLoaded) {
  auto* timer = New<TTimer>(form);
  timer->SetName("Timer1");
  timer->SetInterval(250);
  auto* copy = RoundTrip();
  auto* read = Cast<TTimer>(copy->FindComponent("Timer1"));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->Interval(), 250u);
  EXPECT_TRUE(read->Enabled());
  int ticks = 0;
  read->OnTimer = [&](TObject*) { ++ticks; };
  timer->Free();
  ui.Advance(500);
  EXPECT_EQ(ticks, 2);
}

}  // namespace
}  // namespace zyk
