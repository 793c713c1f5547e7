// The clock on the test clock: the dial and hands it paints, the alarm that repeats and ends, the countdown, the
// stopwatch, the digits' texts in each mode, the options it refuses, hands given by another clock, and a pool with
// no free timer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <zyk/extended/clocks/clock.h>
#include <zyk/foundation/application/application.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/rtl/datetime/clock.h>
#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/streams/form_text.h>
#include <zyk/platform/rtl/sysutils/format_settings.h>

#include "support/library_application.h"

namespace zyk {
namespace {

constexpr TDateTime kSecond = 1.0 / 86400;

class Clock : public ::testing::Test {
 protected:
  void SetUp() override {
    form = New<TForm>(Application);
    form->SetBounds(30, 30, 400, 300);
    clock = New<TZYKClock>(form);
    clock->SetParent(form);
    clock->SetBounds(10, 10, 100, 100);
  }
  void TearDown() override { ResetFormatSettings(); }
  /// Seconds pass on the wall clock and the timers alike.
  void Seconds(int n) {
    for (int i = 0; i < n; ++i) {
      time.Advance(1000);
      ui.Advance(1000);
    }
  }
  void Snap(const char* name) {
    if (const char* dir = std::getenv("ZYK_PICTURES")) ui.SavePicture(std::string(dir) + "/" + name + ".png");
  }
  TColor At(int x, int y) { return ui.Pixel(clock, TPoint{x, y}); }
  ManualClock time{EncodeDate(2026, 12, 29) + EncodeTime(15, 0, 0, 0)};
  ScopedClock useTime{time};
  TestUi ui;
  LibraryApplication library;  // the timer pool
  TForm* form = nullptr;
  TZYKClock* clock = nullptr;
};

TEST_F(Clock, TheDialHasItsMarksAndTheHandsShowTheTime) {
  ui.Show(form);
  Snap("clock_win95");
  // Radius 46 about (50, 50): the square of twelve o'clock at (50, 4), its shade below and to the right.
  EXPECT_EQ(At(49, 3), clTeal);
  EXPECT_EQ(At(51, 3), clBlack);
  // 15:00:00: the hour hand points right, minute and second hands up, the second hand on top.
  EXPECT_EQ(At(65, 50), clAqua);
  EXPECT_EQ(At(50, 30), clBlack);
  EXPECT_EQ(At(51, 30), clTeal);
  EXPECT_EQ(At(50, 40), clBlack);
  clock->SetStyle(TZYKClockStyle::csSimple);
  ui.Pump();
  Snap("clock_simple");
  EXPECT_EQ(At(50, 8), clBlack) << "a line from the rim inward";
  EXPECT_EQ(At(49, 3), TColor(ColorToRGB(clWindow)));
  // Disabled, the hands stand at twelve and the digits say so.
  clock->SetEnabled(false);
  EXPECT_EQ(clock->GetDigitalText(), "--- NA ---");
  EXPECT_FALSE(ZYKApplication->GetTimer(clock->TimerIdent())->Enabled());
  ui.Pump();
  EXPECT_NE(At(65, 50), clAqua);
  clock->SetEnabled(true);
  EXPECT_TRUE(ZYKApplication->GetTimer(clock->TimerIdent())->Enabled());
}

TEST_F(Clock, AnAlarmRingsForRepeatAlarmSecondsThenTheClockIsNormalAgain) {
  int alarms = 0;
  clock->OnAlarm = [&](TObject*) { ++alarms; };
  clock->SetClockOptions(TZYKClockOptions{coShowAnalog, coShowDigital, coEnableAlarm, co24Hour});
  clock->SetMode(cmAlarm);
  EXPECT_EQ(clock->GetDigitalText(), "A 00:00:00");
  ui.Show(form);
  Seconds(1);  // today at 00:00 has passed: it rings at once
  EXPECT_EQ(alarms, 1);
  EXPECT_TRUE(clock->Ringing());
  Seconds(9);
  EXPECT_EQ(alarms, 10);
  EXPECT_EQ(clock->Mode(), cmAlarm);
  Seconds(1);
  EXPECT_EQ(alarms, 11);
  EXPECT_FALSE(clock->Ringing());
  EXPECT_EQ(clock->Mode(), cmNormal);
  Seconds(3);
  EXPECT_EQ(alarms, 11);
  // Without coEnableAlarm the alarm mode only shows the time.
  clock->SetClockOptions(TZYKClockOptions{coShowAnalog, co24Hour});
  clock->SetAlarmTime(Date() + EncodeTime(7, 30, 0, 0));
  clock->SetMode(cmAlarm);
  EXPECT_EQ(clock->GetDigitalText(), "NA 07:30:00");
  Seconds(2);
  EXPECT_EQ(alarms, 11);
}

TEST_F(Clock, ACountdownShowsWhatIsLeftAndEndsInTheSecondItIsDue) {
  std::vector<std::string> events;
  clock->OnCountdownStart = [&](TObject*) { events.push_back("start"); };
  clock->OnCountdownEnd = [&](TObject*) { events.push_back("end"); };
  clock->OnAlarm = [&](TObject*) { events.push_back("alarm"); };
  clock->SetClockOptions(TZYKClockOptions{coShowDigital, coEnableAlarm, co24Hour});
  clock->Countdown().SetTime(TZYKTimeInterval::kMinute, 0);
  clock->Countdown().SetTime(TZYKTimeInterval::kSecond, 5);
  ui.Show(form);
  clock->StartCountdown();
  EXPECT_EQ(clock->Mode(), cmCountdown);
  EXPECT_EQ(clock->GetDigitalText(), "C 00:00:05");
  Seconds(2);
  EXPECT_EQ(clock->GetDigitalText(), "C 00:00:03");
  Snap("clock_countdown");
  Seconds(2);
  EXPECT_EQ(events, (std::vector<std::string>{"start"}));
  Seconds(1);
  // The alarm that the end starts rings in the same tick, and so fires at once a second time.
  EXPECT_EQ(events, (std::vector<std::string>{"start", "end", "alarm", "alarm"}));
  EXPECT_EQ(clock->Mode(), cmNormal);
  EXPECT_FALSE(clock->Countdown().Enabled());
  EXPECT_TRUE(clock->Ringing());
}

TEST_F(Clock, TheStopwatchMeasuresAndASecondStopKeepsWhatItMeasured) {
  int ends = 0;
  clock->OnStopWatchEnd = [&](TObject*) { ++ends; };
  clock->EndStpWatch();  // never started: nothing measured, nothing ends
  EXPECT_EQ(clock->Stopwatch(), 0);
  EXPECT_EQ(ends, 0);
  ui.Show(form);
  clock->StartStpWatch();
  Seconds(3);
  EXPECT_EQ(clock->GetDigitalText(), "S 00:00:03");
  clock->EndStpWatch();
  EXPECT_EQ(ends, 1);
  EXPECT_NEAR(clock->Stopwatch(), 3 * kSecond, kSecond / 1000);
  Seconds(5);
  clock->EndStpWatch();
  EXPECT_EQ(ends, 1);
  EXPECT_NEAR(clock->Stopwatch(), 3 * kSecond, kSecond / 1000) << "a second stop keeps the time measured";
  EXPECT_EQ(clock->GetDigitalText(), "S 00:00:03");
  EXPECT_EQ(clock->Mode(), cmStopwatch);
  // A duration never reads as a time of day, also where times of day are on the 12-hour clock.
  LongTimeFormat = "h:mm:ss AMPM";
  EXPECT_EQ(clock->GetDigitalText(), "S 0:00:03");
}

TEST_F(Clock, TheDigitsTextFollowsFormatAndOptions) {
  clock->SetClockOptions(TZYKClockOptions{coShowAnalog, coShowDigital});  // no 24-hour clock
  EXPECT_EQ(clock->GetDigitalText(), "03:00:00 p");
  clock->SetBoolean(1, false);
  EXPECT_EQ(clock->GetDigitalText(), "03:00 p");
  clock->SetDateTimeFormat("hh.mm");
  EXPECT_EQ(clock->GetDigitalText(), "03:00 p") << "the custom format is not in use yet";
  clock->SetBoolean(2, true);
  EXPECT_EQ(clock->GetDigitalText(), "03.00 p");
  clock->SetMode(cmDate);
  EXPECT_EQ(clock->GetDigitalText(), "Tue 12/29/2026");
}

TEST_F(Clock, OptionsWithoutDigitsOrDialAreRefusedAndTheDigitsMoveWhenTheDialGoes) {
  const TZYKClockOptions before = clock->Options();
  for (const TZYKClockOptions& options : {TZYKClockOptions{}, TZYKClockOptions{coEnableAlarm}}) {
    try {
      clock->SetClockOptions(options);
      ADD_FAILURE() << "accepted";
    } catch (const Exception& e) {
      EXPECT_STREQ(e.what(), "One clock style must be active!");
    }
    EXPECT_EQ(clock->Options(), before);
  }
  EXPECT_EQ(clock->GetPos(0), -1);
  clock->SetClockOptions(TZYKClockOptions{coShowDigital, co24Hour});
  EXPECT_EQ(clock->GetPos(0), 0);
  EXPECT_EQ(clock->GetPos(1), 0);
}

TEST_F(Clock, DigitsOnlyTheClockTakesTheSizeOfItsText) {
  clock->Bevel().SetMode(bmStandard);
  clock->Bevel().SetStyle(lsLowered);  // 2 pixels
  ui.Show(form);
  clock->SetBoolean(0, true);
  ui.Pump();
  EXPECT_EQ(clock->Width(), 8 * clock->Digital().GetWidth() + 2 * 2 + 1);
  EXPECT_EQ(clock->Height(), clock->Digital().GetHeight() + 2 * 2);
  Snap("clock_digital_only");
}

TEST_F(Clock, ACountdownsEndInThePastSetsOneMinute) {
  TZYKTimeInterval& interval = clock->Countdown();
  EXPECT_EQ(interval.Minute(), 1);
  const TNotifyEvent toClock = interval.OnChange;
  int changes = 0;
  interval.OnChange = [&](TObject*) { ++changes; };
  const TDateTime past = Now() - 10 * kSecond;
  interval.SetEndtime(past);
  EXPECT_EQ(interval.GetEndtime(), past) << "Minute was 1 already: nothing else happens";
  EXPECT_EQ(changes, 0);
  interval.SetEndtime(Now() + EncodeTime(2, 3, 4, 500));
  EXPECT_EQ(interval.Hour(), 2);
  EXPECT_EQ(interval.Minute(), 3);
  EXPECT_EQ(interval.Second(), 4);
  interval.SetEndtime(past);
  EXPECT_EQ(interval.Minute(), 1);
  EXPECT_NEAR(interval.GetEndtime(), Now() + EncodeTime(2, 1, 4, 0), kSecond / 1000);
  EXPECT_THROW(interval.SetTime(TZYKTimeInterval::kHour, 24), EConvertError);
  EXPECT_THROW(interval.SetTime(TZYKTimeInterval::kSecond, 60), EConvertError);
  EXPECT_EQ(interval.Hour(), 2) << "a refused value leaves the duration as it was";
  EXPECT_EQ(interval.Second(), 4);
  interval.OnChange = toClock;
}

TEST_F(Clock, AHandGivenByAnotherClockIsCopiedNotTaken) {
  auto* other = New<TZYKClock>(form);
  other->HourHand().SetColor(clRed);
  other->HourHand().SetThickness(7);
  clock->SetHourHand(&other->HourHand());
  EXPECT_NE(&clock->HourHand(), &other->HourHand());
  EXPECT_EQ(clock->HourHand().Color(), clRed);
  EXPECT_EQ(clock->HourHand().Thickness(), 7);
  other->Free();  // the clock's own hand stays and the other's goes once
  clock->HourHand().SetVisible(false);
  ui.Show(form);
}

TEST_F(Clock, EveryHandKeepsItsSettingsThroughTheFormFile) {
  RegisterClasses<TForm, TZYKClock>();
  form->SetName("ClockForm");
  clock->SetName("Clock");
  clock->HourHand().SetThickness(2);  // the hand's own starting values, which its clock does not start with
  clock->HourHand().SetColor(clBlack);
  clock->SecondHand().SetThickness(4);
  const std::string text = ComponentToText(form);
  auto* read = New<TForm>(Application);
  TextToComponent(text, read);
  auto* copy = Cast<TZYKClock>(read->FindComponent("Clock"));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->HourHand().Thickness(), 2);
  EXPECT_EQ(copy->HourHand().Color(), clBlack);
  EXPECT_EQ(copy->MinuteHand().Thickness(), 3);
  EXPECT_EQ(copy->MinuteHand().Color(), clTeal);
  EXPECT_EQ(copy->SecondHand().Thickness(), 4);
  read->Free();
}

TEST_F(Clock, WithoutAFreeTimerNoClockIsMade) {
  std::vector<uint16_t> taken;
  while (const uint16_t ident = ZYKApplication->AddTimer(1000, nullptr)) taken.push_back(ident);
  EXPECT_THROW(New<TZYKClock>(form), EOutOfResources);
  for (const uint16_t ident : taken) ZYKApplication->RemoveTimer(ident);
  const uint16_t ident = clock->TimerIdent();
  clock->Free();
  EXPECT_EQ(ZYKApplication->GetTimer(ident), nullptr);
}

}  // namespace
}  // namespace zyk
