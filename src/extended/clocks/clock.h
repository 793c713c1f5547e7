// A clock: the time as a dial with hands, as LED digits, or both, and on the same face the date, a stopwatch, a
// countdown and an alarm. It ticks once a second from a timer of the application's pool, composes every frame off
// screen, and keeps the dial with its marks in a picture that is drawn again only when its size or colours change.
#pragma once

#include <cstdint>
#include <string>

#include <zyk/controls/base/graphic_controls.h>
#include <zyk/controls/base/pool_timer.h>
#include <zyk/controls/leds/led.h>
#include <zyk/foundation/base/change_object.h>
#include <zyk/platform/rtl/datetime/datetime.h>
#include <zyk/platform/vcl/graphics/bitmap.h>

namespace zyk {

/// The colour, thickness and visibility of one hand.
class TZYKClockHand : public TZYKObject {
  ZYK_CLASS(TZYKClockHand, TZYKObject)

 public:
  TColor Color() const { return color_; }
  void SetColor(TColor value);
  bool Visible() const { return visible_; }
  void SetVisible(bool value);
  /// The pen's width in pixels.
  uint8_t Thickness() const { return thickness_; }
  void SetThickness(uint8_t value);

  /// From another hand: its three settings, one change.
  void Assign(TPersistent* source) override;

 private:
  TColor color_ = clBlack;
  bool visible_ = true;
  uint8_t thickness_ = 2;
};

/// A countdown: its duration, and the moment it ends.
class TZYKTimeInterval : public TZYKObject {
  ZYK_CLASS(TZYKTimeInterval, TZYKObject)

 public:
  /// One minute, ending a minute from now.
  void Create() override;

  /// Indices of GetTime and SetTime.
  static constexpr int kHour = 1, kMinute = 2, kSecond = 3;

  bool Enabled() const { return enabled_; }
  /// A change restarts the countdown from now (or, switched off, moves its end as well).
  void SetEnabled(bool value);
  TDateTime GetEndtime() const { return endTime_; }
  /// A moment to come sets the duration to the time left (whole days and milliseconds dropped); a past one sets
  /// Minute to 1.
  void SetEndtime(TDateTime value);
  uint16_t GetTime(int index) const;
  /// The end becomes now plus the new duration. Raises EConvertError for an hour from 24 or a minute or second
  /// from 60, and keeps the duration it had.
  void SetTime(int index, uint16_t value);
  uint16_t Hour() const { return hour_; }
  uint16_t Minute() const { return minute_; }
  uint16_t Second() const { return second_; }
  /// The duration as a time.
  TDateTime Duration() const;

 private:
  bool EndTimeStored() const { return enabled_; }

  bool enabled_ = false;
  TDateTime endTime_ = 0;
  uint16_t hour_ = 0;
  uint16_t minute_ = 1;
  uint16_t second_ = 0;
};

ZYK_ENUM(TZYKClockMode, cmNormal, cmDate, cmStopwatch, cmCountdown, cmAlarm)
/// The dial's marks: lines, or squares and dots.
ZYK_ENUM_CLASS(TZYKClockStyle, csSimple, csWin95)
ZYK_ENUM(TZYKClockOption, coShowDigital, coShowAnalog, coEnableAlarm, co24Hour)
using TZYKClockOptions = Set<TZYKClockOption>;

class TZYKClock : public TZYKGraphicControl {
  ZYK_CLASS(TZYKClock, TZYKGraphicControl)

 public:
  /// Opaque, 30 x 30; takes its 1000 ms pool timer at once, and raises EOutOfResources when the pool has none.
  void Create(TComponent* owner) override;

  /// Fires OnAlarm and flashes the digits until EndAlarm.
  virtual void Alarm();
  void EndAlarm();
  /// Shows the stopwatch and starts it from now.
  void StartStpWatch();
  /// Stops it: Stopwatch holds the time measured. A stopwatch that does not run keeps its value.
  void EndStpWatch();
  /// Shows the countdown; one that does not run starts from now.
  void StartCountdown();
  void EndCountdown();

  /// 0 DigitalOnly, 1 DigitalShowSecs, 2 UseCustomDateTime.
  bool GetBoolean(int index) const;
  void SetBoolean(int index, bool value);
  bool DigitalOnly() const { return digitalOnly_; }
  bool DigitalShowSecs() const { return digitalShowSecs_; }
  bool UseCustomDateTime() const { return useCustomDateTime_; }
  const std::string& CustomDateTimeFormat() const { return customDateTimeFormat_; }
  void SetDateTimeFormat(const std::string& value);
  TZYKClockOptions Options() const { return options_; }
  /// Raises Exception "One clock style must be active!" for a set without digits and without a dial.
  void SetClockOptions(TZYKClockOptions value);
  TZYKLED& Digital() const { return *digital_; }
  void SetDigital(TZYKLED* value) { digital_->Assign(value); }
  /// 0 ColorSmallTick, 1 ColorSmallTickShade, 2 ColorBigTick, 3 ColorBigTickShade, 4 DigitalColor.
  TColor GetFaceColors(int index) const;
  void SetFaceColors(int index, TColor value);
  TZYKClockMode Mode() const { return mode_; }
  /// Ends a countdown and stops a stopwatch.
  void SetMode(TZYKClockMode value);
  /// 0 DigitalPosX, 1 DigitalPosY: the digits' corner inside the bevel; -1 places them by itself.
  int32_t GetPos(int index) const { return index == 0 ? digitalPosX_ : digitalPosY_; }
  void SetPos(int index, int32_t value);
  TZYKClockStyle Style() const { return style_; }
  void SetStyle(TZYKClockStyle value);
  TZYKClockHand& HourHand() const { return *hourHand_; }
  TZYKClockHand& MinuteHand() const { return *minuteHand_; }
  TZYKClockHand& SecondHand() const { return *secondHand_; }
  /// Copy the given hand's settings into the clock's own.
  void SetHourHand(TZYKClockHand* value) { hourHand_->Assign(value); }
  void SetMinuteHand(TZYKClockHand* value) { minuteHand_->Assign(value); }
  void SetSecondHand(TZYKClockHand* value) { secondHand_->Assign(value); }
  /// Seconds an alarm repeats; counted from the end of the current or the next alarm.
  uint16_t RepeatAlarm() const { return repeatAlarm_; }
  void SetRepeatAlarm(uint16_t value) { repeatAlarm_ = value; }
  /// While the stopwatch runs its start, once stopped the time measured.
  TDateTime Stopwatch() const { return stopwatch_; }
  bool StopwatchRunning() const { return stopwatchRunning_; }
  /// The moment of the alarm in cmAlarm; today at 00:00 at first.
  TDateTime AlarmTime() const { return alarmTime_; }
  void SetAlarmTime(TDateTime value) { alarmTime_ = value; }
  /// The countdown's duration and end.
  TZYKTimeInterval& Countdown() const { return *countdown_; }
  bool Ringing() const { return ringing_; }
  /// The pool timer's ident.
  uint16_t TimerIdent() const { return timer_.Ident(); }

  /// The text the digits show now.
  std::string GetDigitalText() const;
  /// -1, 0 or 1 as `a` is later than, equal to or earlier than `b`: days first, then the time of day.
  static int CompareDateTimes(TDateTime a, TDateTime b);

  TNotifyEvent OnAlarm;
  TNotifyEvent OnCountdownStart;
  TNotifyEvent OnCountdownEnd;
  TNotifyEvent OnStopWatchStart;
  TNotifyEvent OnStopWatchEnd;

 protected:
  void Destroy() override;
  void Loaded() override;
  void Paint() override;
  void BoundsChange(TZYKBoundsChangeStates state) override;
  /// The bevel, a hand or nil (not the digits) mark the dial for redrawing; then it paints at once.
  void GetChange(TObject* sender) override;
  void Dispatch(TMessage& message) override;

 private:
  void OnTimer(TObject* sender);
  /// In DigitalOnly, takes the digits' size; true when it changed the size.
  bool AdjustDigitalSize();
  void DrawDial(TCanvas& canvas);
  void DrawDigital(TCanvas& canvas);
  void DrawHands(TCanvas& canvas);
  void DrawHourMark(TCanvas& canvas, TPoint outer);
  void DrawMinuteMark(TCanvas& canvas, TPoint outer);
  void Notify() { GetChange(nullptr); }
  bool PaintsNow() const;
  TZYKClockHand* MakeHand(uint8_t thickness, TColor color);

  bool ringing_ = false;
  bool rebuild_ = true;
  Owned<TZYKLED> digital_;
  bool useCustomDateTime_ = false;
  bool digitalOnly_ = false;
  bool digitalShowSecs_ = true;
  std::string digitalFormat_ = "hh:mm:ss";
  Owned<TZYKClockHand> hourHand_;
  Owned<TZYKClockHand> minuteHand_;
  Owned<TZYKClockHand> secondHand_;
  TZYKPoolTimer timer_;
  bool painting_ = false;
  TDateTime alarmTime_ = 0;
  TDateTime stopwatch_ = 0;
  TZYKClockMode mode_ = cmNormal;
  Owned<TZYKTimeInterval> countdown_;
  bool stopwatchRunning_ = false;
  int32_t digitalPosY_ = -1;
  int32_t digitalPosX_ = -1;
  TZYKClockStyle style_ = TZYKClockStyle::csWin95;
  TColor colorSmallTick_ = clWhite;
  TColor colorSmallTickShade_ = clBtnFace;
  TColor colorBigTick_ = clTeal;
  TColor colorBigTickShade_ = clAqua;
  TColor digitalColor_ = clBlack;
  TZYKClockOptions options_{coShowAnalog, co24Hour};
  Owned<TBitmap> dial_;
  uint16_t repeatAlarm_ = 10;
  int32_t repeatsLeft_ = 10;
  std::string customDateTimeFormat_ = "hh:mm:ss";
};

}  // namespace zyk
