/*
 * Draws a clock face and keeps its hands, countdown, stopwatch and alarm going from one periodic
 * tick. Setters that alter the look store a field and end in GetChange, which decides whether the
 * cached dial is stale and then calls Paint; OnTimer checks the countdown and alarm first and
 * paints afterwards. Paint composes a frame from the cached dial, then the digits' text, then the
 * hands, and copies it to the screen in one step. The parts report to the clock through OnChange,
 * so they are made before the timer starts and unhooked before they are released. User events may
 * free the clock, so they come last in a method or are followed by a weak-pointer test.
 */
#include <zyk/extended/clocks/clock.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include <zyk/foundation/resources/library_strings.h>
#include <zyk/platform/rtl/datetime/clock.h>
#include <zyk/platform/rtl/datetime/date_text.h>
#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/guards.h>
#include <zyk/platform/rtl/numbers.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/resources/rtl_strings.h>
#include <zyk/platform/rtl/sysutils/float_text.h>
#include <zyk/platform/rtl/sysutils/format.h>
#include <zyk/platform/rtl/sysutils/format_settings.h>

namespace zyk {

namespace {

// Milliseconds between ticks. The count of alarm repeats goes down by one a tick, so RepeatAlarm
// means seconds only while this stays at 1000.
constexpr uint16_t kTickInterval = 1000;
/// A minute and a hair: the end of a new countdown.
constexpr TDateTime kFirstCountdown = 0.000694445;
constexpr double kPi = 3.14159265358979323846;

/// The characters of a text, each a cell of the digits.
int CharacterCount(std::string_view text) {
  // UTF-8 continuation bytes have the form 10xxxxxx and are left out, so a two-byte letter counts
  // as one cell; counting bytes would make the digits' area too wide.
  return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

/// LongTimeFormat on the 24-hour clock: a duration of five seconds reads "00:00:05", never "12:00:05 AM".
std::string DurationText(TDateTime value) {
  // Works on a copy, since LongTimeFormat is shared by the whole program.
  std::string format = LongTimeFormat;
  for (const char* mark : {"am/pm", "a/p", "ampm"}) {
    const std::string_view m(mark);
    // Adding the mark's length on the left keeps the unsigned arithmetic from wrapping when the
    // format is shorter than the mark. After an erase the index stays put, because new text has
    // moved into that position.
    for (size_t i = 0; i + m.size() <= format.size();) {
      const bool same = std::equal(m.begin(), m.end(), format.begin() + static_cast<std::ptrdiff_t>(i),
                                   [](char a, char b) { return std::tolower(a) == std::tolower(b); });
      if (same)
        format.erase(i, m.size());
      else
        ++i;
    }
  }
  while (!format.empty() && format.back() == ' ') format.pop_back();
  return FormatDateTime(format, value);
}

}  // namespace

// The hand.

ZYK_CLASS_DEFINITION(TZYKClockHand)
void TZYKClockHand::Describe(ClassBuilder<TZYKClockHand>& c) {
  // Each hand of a clock starts with a colour and thickness of its own, so these are always stored: a hand set to
  // black or to 2 pixels comes back so, not as the clock made it.
  c.Published("Color", &TZYKClockHand::Color, &TZYKClockHand::SetColor).NoDefault();
  // The default agrees with the field's initial value in the class; change the two together.
  c.Published("Visible", &TZYKClockHand::Visible, &TZYKClockHand::SetVisible).Default(true);
  c.Published("Thickness", &TZYKClockHand::Thickness, &TZYKClockHand::SetThickness).NoDefault();
}

void TZYKClockHand::SetColor(TColor value) { Store(*this, color_, value); }
void TZYKClockHand::SetVisible(bool value) { Store(*this, visible_, value); }
void TZYKClockHand::SetThickness(uint8_t value) { Store(*this, thickness_, value); }

void TZYKClockHand::Assign(TPersistent* source) {
  auto* hand = Cast<TZYKClockHand>(source);
  if (!hand) {
    Inherited::Assign(source);
    return;
  }
  // The fields are written directly inside one batch, so the clock gets one report and repaints
  // once rather than once per setting.
  Batch(true, [&] {
    color_ = hand->color_;
    visible_ = hand->visible_;
    thickness_ = hand->thickness_;
  });
}

// The countdown.

ZYK_CLASS_DEFINITION(TZYKTimeInterval)
void TZYKTimeInterval::Describe(ClassBuilder<TZYKTimeInterval>& c) {
  using T = TZYKTimeInterval;
  c.Published("Enabled", &T::Enabled, &T::SetEnabled).Default(false);
  // The end is stored just while the countdown is enabled; for an idle one the duration says
  // enough.
  c.Published("EndTime", &T::GetEndtime, &T::SetEndtime).StoredIf(&T::EndTimeStored);
  c.Indexed("Hour", kHour, &T::GetTime, &T::SetTime).Default(uint16_t{0});
  c.Indexed("Minute", kMinute, &T::GetTime, &T::SetTime).Default(uint16_t{1});
  c.Indexed("Second", kSecond, &T::GetTime, &T::SetTime).Default(uint16_t{0});
}

// OnChange is still unset at this point, so the report made by SetEndtime reaches nobody. The end
// lies ahead of now, so SetEndtime also derives the three duration fields again from the time
// left.
void TZYKTimeInterval::Create() {
  Inherited::Create();
  hour_ = 0, minute_ = 1, second_ = 0;
  SetEndtime(Now() + kFirstCountdown);
}

uint16_t TZYKTimeInterval::GetTime(int index) const {
  switch (index) {
    case kHour:
      return hour_;
    case kMinute:
      return minute_;
    default:
      return second_;
  }
}

// Reads the three fields, not endTime_, so it gives the full length of the countdown and not what
// is left of it.
TDateTime TZYKTimeInterval::Duration() const { return EncodeTime(hour_, minute_, second_, 0); }

// Works on copies, so a rejected value leaves the old duration and end untouched. With 0:01:00
// stored, setting kSecond to 30 encodes 0:01:30 and puts the end 90 seconds from now. Setting a
// field to the value it already has returns early and does not restart the countdown.
void TZYKTimeInterval::SetTime(int index, uint16_t value) {
  uint16_t h = hour_, m = minute_, s = second_;
  (index == kHour ? h : index == kMinute ? m : s) = value;
  if (h == hour_ && m == minute_ && s == second_) return;
  const TDateTime duration = EncodeTime(h, m, s, 0);  // raises before anything is stored
  hour_ = h, minute_ = m, second_ = s;
  endTime_ = Now() + duration;
  Change();
}

// The early return lets StartCountdown be called on a running countdown without moving its end.
void TZYKTimeInterval::SetEnabled(bool value) {
  if (value == enabled_) return;
  enabled_ = value;
  endTime_ = Now() + Duration();
  Change();
}

void TZYKTimeInterval::SetEndtime(TDateTime value) {
  if (value == endTime_) return;
  endTime_ = value;
  const TDateTime now = Now();
  if (value <= now) {
    SetTime(kMinute, 1);
    return;
  }
  // A moment 2.25 days ahead leaves 0.25 after the whole days are taken off, which decodes to
  // 6:00:00. endTime_ keeps the full moment; the shortened duration counts from the next
  // SetEnabled or SetTime.
  const TDateTime left = value - now;
  int h = 0, m = 0, s = 0, ms = 0;
  DecodeTime(left - std::floor(left), h, m, s, ms);  // whole days and milliseconds dropped
  hour_ = static_cast<uint16_t>(h), minute_ = static_cast<uint16_t>(m), second_ = static_cast<uint16_t>(s);
  Change();
}

// The clock.

ZYK_CLASS_DEFINITION(TZYKClock)
void TZYKClock::Describe(ClassBuilder<TZYKClock>& c) {
  using T = TZYKClock;
  c.Publish({"About", "Bevel"});
  c.Publish("Color").Default(clWindow);
  // The number after each indexed name is what GetFaceColors and SetFaceColors choose the field
  // by, so a renumbering has to be made in all three places. The defaults repeat the field
  // initialisers of the class.
  c.Indexed("ColorSmallTick", 0, &T::GetFaceColors, &T::SetFaceColors).Default(clWhite);
  c.Indexed("ColorSmallTickShade", 1, &T::GetFaceColors, &T::SetFaceColors).Default(clBtnFace);
  c.Indexed("ColorBigTick", 2, &T::GetFaceColors, &T::SetFaceColors).Default(clTeal);
  c.Indexed("ColorBigTickShade", 3, &T::GetFaceColors, &T::SetFaceColors).Default(clAqua);
  c.Published("Digital", &T::Digital, &T::SetDigital);
  c.Indexed("DigitalColor", 4, &T::GetFaceColors, &T::SetFaceColors).Default(clBlack);
  // GetBoolean and GetPos have numberings of their own, which is why 0 and 1 turn up again here.
  c.Indexed("DigitalOnly", 0, &T::GetBoolean, &T::SetBoolean).Default(false);
  c.Indexed("DigitalShowSecs", 1, &T::GetBoolean, &T::SetBoolean).Default(true);
  c.Indexed("DigitalPosX", 0, &T::GetPos, &T::SetPos).Default(-1);
  c.Indexed("DigitalPosY", 1, &T::GetPos, &T::SetPos).Default(-1);
  c.Publish("Enabled");
  c.Published("HourHand", &T::HourHand, &T::SetHourHand);
  c.Published("MinuteHand", &T::MinuteHand, &T::SetMinuteHand);
  c.Published("Mode", &T::Mode, &T::SetMode).Default(cmNormal);
  c.Published("Options", &T::Options, &T::SetClockOptions).Default(TZYKClockOptions{coShowAnalog, co24Hour});
  c.Published("RepeatAlarm", &T::RepeatAlarm, &T::SetRepeatAlarm).Default(uint16_t{10});
  c.Published("SecondHand", &T::SecondHand, &T::SetSecondHand);
  // No setter: the value changes only as the stopwatch is started and stopped.
  c.Published("Stopwatch", &T::Stopwatch, nullptr);
  c.Published("Style", &T::Style, &T::SetStyle).Default(TZYKClockStyle::csWin95);
  c.Published("CustomDateTimeFormat", &T::CustomDateTimeFormat, &T::SetDateTimeFormat);
  c.Indexed("UseCustomDateTime", 2, &T::GetBoolean, &T::SetBoolean).Default(false);
  c.Published("OnAlarm", &T::OnAlarm);
  c.Published("OnCountdownStart", &T::OnCountdownStart);
  c.Published("OnCountdownEnd", &T::OnCountdownEnd);
  c.Published("OnStopWatchStart", &T::OnStopWatchStart);
  c.Published("OnStopWatchEnd", &T::OnStopWatchEnd);
  c.Publish({"DragCursor", "DragMode", "ParentShowHint", "PopupMenu", "ShowHint", "Visible", "OnClick", "OnDblClick",
             "OnDragDrop", "OnDragOver", "OnEndDrag", "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnStartDrag"});
}

// The hand comes back as a bare pointer, and the caller has to give it to an owner at once, as
// Create does.
TZYKClockHand* TZYKClock::MakeHand(uint8_t thickness, TColor color) {
  auto* hand = New<TZYKClockHand>();
  hand->SetThickness(thickness);  // before it reports to the clock, so that making it paints nothing
  hand->SetColor(color);
  hand->OnChange = TNotifyEvent::Bind(this, &TZYKClock::GetChange);
  return hand;
}

void TZYKClock::Create(TComponent* owner) {
  Inherited::Create(owner);
  // Without this flag the control does not take its component name as caption.
  SetControlStyle(ControlStyle() - TControlStyle{csSetCaption});
  DisableTransMode();
  dial_.Reset(New<TBitmap>());
  digital_.Reset(New<TZYKLED>());
  digital_->OnChange = TNotifyEvent::Bind(this, &TZYKClock::GetChange);
  hourHand_.Reset(MakeHand(5, clAqua));
  minuteHand_.Reset(MakeHand(3, clTeal));
  secondHand_.Reset(MakeHand(1, clBlack));
  countdown_.Reset(New<TZYKTimeInterval>());
  countdown_->OnChange = TNotifyEvent::Bind(this, &TZYKClock::GetChange);
  // Started after the parts exist, because OnTimer and the painting it leads to use the countdown,
  // digits and hands without testing for null.
  timer_.Activate(kTickInterval, TNotifyEvent::Bind(this, &TZYKClock::OnTimer));
  alarmTime_ = Date();
  SetColor(clWindow);
}

// The timer stops first, so that no tick meets a clock without its parts. The parts then lose
// their OnChange, so nothing they do while going can call back into the clock. A part that was
// never made is null and is passed over.
void TZYKClock::Destroy() {
  timer_.Deactivate();
  for (TZYKObject* part : {static_cast<TZYKObject*>(countdown_.Get()), static_cast<TZYKObject*>(digital_.Get()),
                           static_cast<TZYKObject*>(hourHand_.Get()), static_cast<TZYKObject*>(minuteHand_.Get()),
                           static_cast<TZYKObject*>(secondHand_.Get())})
    if (part) part->OnChange = nullptr;
  countdown_.Reset();
  digital_.Reset();
  hourHand_.Reset();
  minuteHand_.Reset();
  secondHand_.Reset();
  dial_.Reset();
  Inherited::Destroy();
}

// The base call comes first, as it ends the loading state in which PaintsNow refuses to paint.
// SetRepeatAlarm does not touch the running count, so a RepeatAlarm read from the stream is taken
// over here.
void TZYKClock::Loaded() {
  Inherited::Loaded();
  if (Enabled()) Paint();
  repeatsLeft_ = repeatAlarm_;
}

// Properties.

bool TZYKClock::GetBoolean(int index) const {
  switch (index) {
    case 0:
      return digitalOnly_;
    case 1:
      return digitalShowSecs_;
    default:
      return useCustomDateTime_;
  }
}

void TZYKClock::SetBoolean(int index, bool value) {
  // Must choose the same field for an index as GetBoolean does.
  bool& field = index == 0 ? digitalOnly_ : index == 1 ? digitalShowSecs_ : useCustomDateTime_;
  if (field == value) return;
  field = value;
  // Worked out again on a change of any of the three, which does no harm, as it depends on
  // digitalShowSecs_ alone. The AM/PM mark is left to GetDigitalText.
  digitalFormat_ = digitalShowSecs_ ? "hh:mm:ss" : "hh:mm";
  // A digits-only frame clears rebuild_ without filling dial_. Emptying the picture makes Paint
  // draw the dial anew when it is next needed, whatever the flag says by then.
  if (dial_ && !dial_->Empty()) dial_->SetSize(0, 0);
  Notify();
}

void TZYKClock::SetDateTimeFormat(const std::string& value) {
  if (value == customDateTimeFormat_) return;
  customDateTimeFormat_ = value;
  // While the built-in format is in use the new text is just kept; nothing on screen depends on
  // it.
  if (useCustomDateTime_) Notify();
}

void TZYKClock::SetClockOptions(TZYKClockOptions value) {
  if (value == options_) return;
  // Checked before anything is stored, so a refused set leaves the options as they were.
  if (!value.Contains(coShowDigital) && !value.Contains(coShowAnalog)) throw Exception(std::string(IDS_MUSTSHOWONE));
  // Automatic placing centres the digits on the dial. When the dial goes they move to the corner
  // inside the bevel, and they stay at 0, 0 if it comes back. The fields are set directly, so that
  // the Notify below covers everything with one repaint.
  if (options_.Contains(coShowAnalog) && !value.Contains(coShowAnalog)) digitalPosX_ = digitalPosY_ = 0;
  options_ = value;
  Notify();
}

TColor TZYKClock::GetFaceColors(int index) const {
  switch (index) {
    case 0:
      return colorSmallTick_;
    case 1:
      return colorSmallTickShade_;
    case 2:
      return colorBigTick_;
    case 3:
      return colorBigTickShade_;
    default:
      return digitalColor_;
  }
}

void TZYKClock::SetFaceColors(int index, TColor value) {
  // Must follow the same numbering as GetFaceColors; an index beyond 3 means the digits' colour in
  // both.
  TColor& field = index == 0   ? colorSmallTick_
                  : index == 1 ? colorSmallTickShade_
                  : index == 2 ? colorBigTick_
                  : index == 3 ? colorBigTickShade_
                               : digitalColor_;
  if (field == value) return;
  field = value;
  Notify();
}

void TZYKClock::SetPos(int index, int32_t value) {
  int32_t& field = index == 0 ? digitalPosX_ : digitalPosY_;
  if (field == value) return;
  field = value;
  Notify();
}

void TZYKClock::SetStyle(TZYKClockStyle value) {
  if (value == style_) return;
  style_ = value;
  Notify();
}

// Switching off a running countdown reports a change, which paints once while mode_ still has its
// old value; the last Paint shows the new mode. The dial is not marked for rebuilding, because a
// mode changes only the digits' text. OnCountdownEnd and OnStopWatchEnd are not fired on this way
// out.
void TZYKClock::SetMode(TZYKClockMode value) {
  if (value == mode_) return;
  countdown_->SetEnabled(false);
  stopwatchRunning_ = false;
  mode_ = value;
  Paint();
}

// Modes.

int TZYKClock::CompareDateTimes(TDateTime a, TDateTime b) {
  // The sign is the reverse of a usual comparison. With 45000.75 and 45000.5 the days agree and
  // 0.75 is the later time, so the result is -1. Callers therefore test for <= 0 to ask whether
  // the first moment has reached the second.
  const double dayA = std::floor(a), dayB = std::floor(b);
  if (dayA != dayB) return dayA < dayB ? 1 : -1;
  const double timeA = a - dayA, timeB = b - dayB;
  if (timeA == timeB) return 0;
  return timeA < timeB ? 1 : -1;
}

// ringing_ is set before the event, so that a handler calling EndAlarm really ends it; set
// afterwards, it would start the ringing again. The event comes last because its handler may free
// the clock.
void TZYKClock::Alarm() {
  ringing_ = true;
  digital_->BeginFlash();
  OnAlarm(this);
}

// Leaving cmAlarm is what keeps the next tick from ringing again, since alarmTime_ is still in the
// past. After a countdown the mode is cmNormal already and SetMode returns without painting.
void TZYKClock::EndAlarm() {
  digital_->EndFlash();
  SetMode(cmNormal);
  ringing_ = false;
}

// Calling it while the stopwatch runs starts the measurement over. It sets the mode directly and
// not through SetMode, so a countdown under way goes on, and the digits change at the next paint.
void TZYKClock::StartStpWatch() {
  mode_ = cmStopwatch;
  stopwatchRunning_ = true;
  stopwatch_ = Now();
  OnStopWatchStart(this);
}

void TZYKClock::EndStpWatch() {
  // A stopwatch that does not run keeps what it measured: a second stop must not turn it into a date.
  if (!stopwatchRunning_) return;
  stopwatchRunning_ = false;
  const TDateTime now = Now();
  // stopwatch_ changes its meaning here from start moment to elapsed time: started at 10:00 and
  // stopped at 10:30, it ends as 0.0208333, half an hour as part of a day. If the system clock was
  // set back behind the start, the result is 0 and not negative.
  const TDateTime elapsed = now > stopwatch_ ? now - stopwatch_ : 0;
  if (!std::isfinite(elapsed)) {
    // Cleared before the exception leaves, so that no start moment is left behind to be read as a
    // duration.
    stopwatch_ = 0;
    throw EConvertError(Format(SInvalidTime, {FloatToStr(elapsed)}));
  }
  stopwatch_ = elapsed;
  OnStopWatchEnd(this);
}

// For an idle countdown SetEnabled sets the end to now plus the duration; for a running one it
// does nothing, so this just brings it back into view.
void TZYKClock::StartCountdown() {
  countdown_->SetEnabled(true);
  mode_ = cmCountdown;
  OnCountdownStart(this);
}

// Switching off comes before the event, so a handler sees an idle countdown and may start the next
// one. The event fires even if no countdown was running.
void TZYKClock::EndCountdown() {
  countdown_->SetEnabled(false);
  mode_ = cmNormal;
  OnCountdownEnd(this);
}

void TZYKClock::OnTimer(TObject*) {
  if (ComponentState().Contains(csDesigning)) return;
  Weak<TZYKClock> self(this);  // the events may free the clock
  // CompareDateTimes gives 0 or -1 once the end is reached, so a late tick still ends the
  // countdown. The displayed mode is not asked, so one hidden behind another mode ends on time
  // too.
  if (countdown_->Enabled() && Enabled() && CompareDateTimes(Now(), countdown_->GetEndtime()) <= 0) {
    EndCountdown();
    if (!self) return;
    if (options_.Contains(coEnableAlarm)) Alarm();
    if (!self) return;
  }
  if (ringing_) {
    // With RepeatAlarm at 10 the count runs from 10 to 0 in ten ticks, and the tenth ends the
    // alarm. With RepeatAlarm at 0 nothing is repeated, and a count of 0 drops to -1 and ends the
    // alarm at once.
    --repeatsLeft_;
    Paint();
    if (repeatAlarm_ != 0) Alarm();
    if (!self) return;
    if (repeatsLeft_ <= 0) {
      EndAlarm();
      // Refilled for the next alarm; a RepeatAlarm changed during the ringing takes effect from
      // here.
      repeatsLeft_ = repeatAlarm_;
    }
    return;
  }
  // Rings for any moment already passed, so a tick that falls just after alarmTime_ does not miss
  // it.
  if (mode_ == cmAlarm && options_.Contains(coEnableAlarm) && CompareDateTimes(Now(), alarmTime_) <= 0) Alarm();
  if (self) Paint();
}

// Change handling.

void TZYKClock::GetChange(TObject* sender) {
  // A null sender is the clock's own Notify. A change of the digits or the countdown does not
  // spoil the cached dial, so it costs a repaint and no rebuild.
  if (!sender || sender == &Bevel() || sender == hourHand_.Get() || sender == minuteHand_.Get() ||
      sender == secondHand_.Get())
    rebuild_ = true;
  Paint();
}

void TZYKClock::BoundsChange(TZYKBoundsChangeStates state) {
  // Set before the base class acts, so that a paint it causes already draws the dial for the new
  // size.
  rebuild_ = true;
  Inherited::BoundsChange(state);
}

void TZYKClock::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CM_COLORCHANGED:
      // The cached dial contains the background, so it has to be drawn again in the new colour.
      rebuild_ = true;
      Inherited::Dispatch(message);
      return;
    case CM_ENABLEDCHANGED:
      // A disabled clock gets no ticks, so the repaint below is what puts the "--- NA ---" text on
      // screen.
      timer_.Switch(Enabled());
      Notify();
      Inherited::Dispatch(message);
      return;
    default:
      Inherited::Dispatch(message);
  }
}

// The digits' text.

std::string TZYKClock::GetDigitalText() const {
  const std::string format = useCustomDateTime_ ? customDateTimeFormat_ : digitalFormat_;
  // The suffix turns the hours to the 12-hour clock with an a or p behind them, so "hh:mm" becomes
  // "hh:mm a/p". A custom format gets it as well unless co24Hour is set.
  const std::string clockFormat = options_.Contains(co24Hour) ? format : format + " a/p";
  if (!Enabled()) return "--- NA ---";
  const TDateTime now = Now();
  switch (mode_) {
    case cmNormal:
      return FormatDateTime(clockFormat, now);
    case cmDate:
      return ShortDayNames[DayOfWeek(now)] + " " + DateToStr(now);
    case cmStopwatch:
      // Takes the difference while running, because stopwatch_ is then the start; once stopped it
      // is the measured time and is shown as it is.
      return "S " + DurationText(stopwatchRunning_ && now > stopwatch_ ? now - stopwatch_ : stopwatch_);
    case cmCountdown:
      if (now < countdown_->GetEndtime()) return "C " + DurationText(countdown_->GetEndtime() - now);
      // Covers the time between the end being reached and the tick that notices it, when the
      // difference would be negative.
      return "C 00:00:00";
    case cmAlarm:
      return (options_.Contains(coEnableAlarm) ? "A " : "NA ") + FormatDateTime(clockFormat, alarmTime_);
  }
  // Reached only by a mode_ outside the enumeration.
  return {};
}

// Painting.

bool TZYKClock::PaintsNow() const {
  // Not while it goes either: its parts may be gone before the control's own last messages.
  return DrawsAtOnce() && !painting_ && !ComponentState().Contains(csLoading) &&
         !ComponentState().Contains(csDestroying);
}

// Eight characters at a digit width of 12 need 96 pixels plus the bevel and one more. Returning
// false for a size that already fits is what stops the cycle of resizing and painting.
bool TZYKClock::AdjustDigitalSize() {
  const std::string text = GetDigitalText();
  const int w = CharacterCount(text) * digital_->GetWidth() + DblBevelExt() + 1;
  const int h = digital_->GetHeight() + DblBevelExt();
  if (w == Width() && h == Height()) return false;
  SetBounds(Left(), Top(), w, h);
  return true;
}

void TZYKClock::Paint() {
  if (!PaintsNow()) return;
  if (digitalOnly_ && AdjustDigitalSize()) return;  // the new size paints again
  if (Width() <= 0 || Height() <= 0) return;
  Owned<TBitmap> frame(New<TBitmap>());
  frame->SetSize(Width(), Height());
  // DrawDigital sets a colour on the digits, whose report leads back into Paint; this flag makes
  // PaintsNow turn that call away. The scope guard resets it even if drawing raises, as the clock
  // would otherwise never paint again.
  painting_ = true;
  const ScopeExit done([this] {
    painting_ = false;
    rebuild_ = false;
  });
  TCanvas& canvas = frame->Canvas();
  const TRect whole = Rect(0, 0, Width(), Height());
  if (digitalOnly_) {
    canvas.Brush().SetColor(Color());
    canvas.FillRect(whole);
    Bevel().PaintBevel(canvas, whole, false);
    DrawDigital(canvas);
  } else {
    if (rebuild_ || dial_->Empty()) {
      canvas.Brush().SetStyle(bsSolid);
      canvas.Brush().SetColor(Color());
      canvas.FillRect(whole);
      Bevel().PaintBevel(canvas, whole, false);
      if (options_.Contains(coShowAnalog)) DrawDial(canvas);
      // Copied before the digits and hands are drawn, so the cached picture holds just the
      // background, bevel and marks, and later frames can start from it.
      dial_->Assign(frame.Get());
    } else {
      canvas.Draw(0, 0, dial_.Get());
    }
    if (options_.Contains(coShowDigital)) DrawDigital(canvas);
    // Drawn after the digits, so the hands pass over them.
    if (options_.Contains(coShowAnalog)) DrawHands(canvas);
  }
  // The screen is touched once with a finished picture, which keeps the moving hands from
  // flickering.
  Canvas().Draw(0, 0, frame.Get());
}

namespace {

/// The dial's centre and radius: half the size, less a margin of 4 or twice the bevel.
struct Dial {
  int cx, cy, r;
  TPoint At(double degrees, int distance) const {
    // Zero degrees points to twelve o'clock and angles grow clockwise; the cosine is subtracted
    // because y grows downwards. From a centre of 150, 150, 90 degrees at distance 100 gives 250,
    // 150.
    const double a = degrees * kPi / 180;
    return {cx + static_cast<int>(Round(std::sin(a) * distance)), cy - static_cast<int>(Round(std::cos(a) * distance))};
  }
};

Dial DialOf(int width, int height, int bevel) {
  const int cx = width / 2, cy = height / 2;
  // A clock of 200 x 100 with a bevel of 1 has its centre at 100, 50 and a radius of 50 - 4 = 46;
  // with a bevel of 3 the radius is 50 - 6 = 44.
  const int margin = bevel <= 1 ? 4 : 2 * bevel;
  return {cx, cy, std::min(cx, cy) - margin};
}

int Part(int r, double share) { return static_cast<int>(Round(r * share)); }

}  // namespace

void TZYKClock::DrawDial(TCanvas& canvas) {
  const Dial dial = DialOf(Width(), Height(), BevelExt());
  // Sixty marks 6 degrees apart, of which every fifth, at a multiple of 30, is an hour. The pen is
  // set anew each time round, because the mark methods leave their own colours in it.
  for (int a = 0; a < 360; a += 6) {
    canvas.Pen().SetStyle(psSolid);
    canvas.Pen().SetColor(clBlack);
    canvas.Pen().SetWidth(1);
    const TPoint outer = dial.At(a, dial.r);
    const bool hour = a % 30 == 0;
    if (style_ == TZYKClockStyle::csSimple) {
      // The line runs inwards from the rim: with a radius of 46 an hour mark ends at 37 and a
      // minute mark at 41.
      const TPoint inner = dial.At(a, Part(dial.r, hour ? 0.8 : 0.9));
      canvas.MoveTo(outer.X, outer.Y);
      canvas.LineTo(inner.X, inner.Y);
    } else if (hour) {
      DrawHourMark(canvas, outer);
    } else {
      DrawMinuteMark(canvas, outer);
    }
  }
}

void TZYKClock::DrawHourMark(TCanvas& canvas, TPoint o) {
  canvas.Brush().SetStyle(bsSolid);
  canvas.Brush().SetColor(colorBigTick_);
  canvas.Pen().SetColor(colorBigTickShade_);
  // Right and bottom edges are exclusive, so this is a square of 5 x 5 pixels. The black line that
  // follows covers its bottom and right sides and makes it look raised.
  canvas.Rectangle(o.X - 3, o.Y - 3, o.X + 2, o.Y + 2);
  canvas.Pen().SetColor(clBlack);
  const TPoint shade[] = {{o.X - 3, o.Y + 1}, {o.X + 1, o.Y + 1}, {o.X + 1, o.Y - 3}};
  canvas.Polyline(shade);
}

void TZYKClock::DrawMinuteMark(TCanvas& canvas, TPoint o) {
  canvas.Brush().SetStyle(bsSolid);
  canvas.Pen().SetColor(colorSmallTick_);
  canvas.Brush().SetColor(colorSmallTick_);
  canvas.Ellipse(o.X - 2, o.Y - 2, o.X + 2, o.Y + 2);
  canvas.Pen().SetColor(colorSmallTickShade_);
  canvas.Brush().SetColor(colorSmallTickShade_);
  // One pixel smaller and laid over the first dot from the same top left corner, so the first
  // colour remains as a rim at the lower right.
  canvas.Ellipse(o.X - 2, o.Y - 2, o.X + 1, o.Y + 1);
}

void TZYKClock::DrawHands(TCanvas& canvas) {
  const Dial dial = DialOf(Width(), Height(), BevelExt());
  int h = 0, m = 0, s = 0, ms = 0;
  // A disabled clock, or one in the designer, keeps the zeros, so its hands all point to twelve.
  if (Enabled() && !ComponentState().Contains(csDesigning)) DecodeTime(Now(), h, m, s, ms);
  const int back = Part(dial.r, 0.1);
  // At 15:30 the hour hand gets 450 + 15 = 465 degrees, which sine and cosine treat as 105, so
  // hours past 12 need no reduction. The second hand stands last and so lies on top.
  const struct {
    TZYKClockHand* hand;
    double degrees;
    int length;
  } hands[] = {{hourHand_.Get(), h * 30 + m * 0.5, Part(dial.r, 0.5)},
               {minuteHand_.Get(), m * 6.0, Part(dial.r, 0.6)},
               {secondHand_.Get(), s * 6.0, Part(dial.r, 0.7)}};
  for (const auto& [hand, degrees, length] : hands) {
    if (!hand->Visible()) continue;
    canvas.Pen().SetStyle(psSolid);
    canvas.Pen().SetColor(hand->Color());
    canvas.Pen().SetWidth(hand->Thickness());
    const double a = degrees * kPi / 180;
    // Each hand starts a tenth of the radius behind the centre; the signs are the opposite of
    // those in Dial::At, which gives the point across from the tip.
    canvas.MoveTo(dial.cx - static_cast<int>(Round(std::sin(a) * back)),
                  dial.cy + static_cast<int>(Round(std::cos(a) * back)));
    const TPoint tip = dial.At(degrees, length);
    canvas.LineTo(tip.X, tip.Y);
  }
  canvas.Pen().SetWidth(1);
}

void TZYKClock::DrawDigital(TCanvas& canvas) {
  const std::string text = GetDigitalText();
  const int w = CharacterCount(text) * digital_->GetWidth(), h = digital_->GetHeight();
  int x = BevelExt(), y = BevelExt();
  if (!digitalOnly_) {
    // In a clock of 200 x 100, eight digits of width 12 take 96 pixels and start at x = 100 - 48 =
    // 52, with their top at y = 50, the height of the dial's centre. A position other than -1 is
    // counted from the inner edge of the bevel.
    x = digitalPosX_ == -1 ? Width() / 2 - w / 2 : BevelExt() + digitalPosX_;
    y = digitalPosY_ == -1 ? std::min(Width() / 2, Height() / 2) : BevelExt() + digitalPosY_;
  }
  digital_->SetColor(TZYKLED::kBackColor, digitalColor_);  // its change finds the paint under way
  digital_->PaintLED(canvas, Rect(x, y, x + w, y + h), text, Enabled(), true);
}

}  // namespace zyk
