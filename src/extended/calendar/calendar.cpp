/*
 * Keeps one selected date as separate year, month and day and lets properties, keys, four buttons
 * and the mouse change it. SetWord is the central path: it bounds a new value, pulls the day into
 * the length of the month, draws and then fires the matching event. A change of day draws single
 * cells, while a change of month or year repaints the control. Special dates are kept in groups,
 * which the hint code searches by whole day. Handlers may free the calendar, so the mouse methods
 * hold a weak reference to it and test that after calls that can run foreign code.
 */
#include <zyk/extended/calendar/calendar.h>

#include <algorithm>
#include <cmath>

#include <zyk/controls/buttons/speed_button.h>
#include <zyk/platform/rtl/datetime/clock.h>
#include <zyk/platform/rtl/datetime/date_text.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/sysutils/format_settings.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/vcl/forms/hints.h>

namespace zyk {

namespace {

constexpr uint16_t kAlarmInterval = 60000;
constexpr uint16_t kMonthButtonInterval = 500;
constexpr int kFirstYear = 1, kLastYear = 9999;
constexpr int kHintOffset = 20;
/// The widest a hint's lines are.
constexpr int kHintMeasure = 1000;

// Indexed by the numeric value of TZYKCalendarButton, so the order here must follow that
// enumeration.
const char* const kButtonCaptions[] = {"<<", "<", ">", ">>"};

// Takes an int so that a year outside the range arrives unwrapped: 0 becomes 1 and 10000 becomes
// 9999.
uint16_t BoundYear(int year) { return static_cast<uint16_t>(std::clamp(year, kFirstYear, kLastYear)); }

}  // namespace

ZYK_CLASS_DEFINITION(TZYKCustomCalendar)
void TZYKCustomCalendar::Describe(ClassBuilder<TZYKCustomCalendar>& c) {
  using T = TZYKCustomCalendar;
  // The cell styles, the date parts and the switches each share one getter and one setter; the
  // index given here tells them which field is meant.
  c.Indexed("CellStyle", kNormalCell, &T::GetCellStyle, &T::SetCellStyle, false);
  c.Property("Date", &T::GetDate, &T::SetDate).NoDefault();
  // Together with the defaults of Month and Year this is 30 December 1899, day zero of TDateTime.
  c.Indexed("Day", kDay, &T::GetWord, &T::SetWord, false).Default(uint16_t{30});
  c.Indexed("DayCaptionCellStyle", kDayCaptionCell, &T::GetCellStyle, &T::SetCellStyle, false);
  c.Property("DayCaptions", &T::DayCaptions, &T::SetDays).Default(dpFirst);
  c.Property("DayDirection", &T::DayDirection, &T::SetDayDirection).Default(ddLeftRight);
  c.Indexed("FixedDimens", kFixedDimens, &T::GetBoolean, &T::SetBoolean, false).Default(true);
  c.Property("GridPen", &T::GridPen, &T::SetGridPen);
  c.Property("Header", &T::Header, &T::SetHeader);
  c.Indexed("MarkedCellStyle", kMarkedCell, &T::GetCellStyle, &T::SetCellStyle, false);
  c.Property("MarkedDay", &T::MarkedDay, &T::SetMarkedDay).Default(uint8_t{0});
  c.Indexed("Month", kMonth, &T::GetWord, &T::SetWord, false).Default(uint16_t{12});
  c.Indexed("ReadOnly", kReadOnly, &T::GetBoolean, &T::SetBoolean, false).Default(false);
  c.Indexed("SelectedCellStyle", kSelectedCell, &T::GetCellStyle, &T::SetCellStyle, false);
  c.Indexed("ShowDayHint", kShowDayHint, &T::GetBoolean, &T::SetBoolean, false).Default(false);
  c.Indexed("ShowGrid", kShowGrid, &T::GetBoolean, &T::SetBoolean, false).Default(true);
  c.Indexed("ShowSpecialDayHint", kShowSpecialDayHint, &T::GetBoolean, &T::SetBoolean, false).Default(true);
  c.Property("SpecialDates", &T::SpecialDates, &T::SetSpecialDates);
  // Has no default, because the value set in Create depends on the locale; a fixed default would
  // mean different days on different machines.
  c.Property("StartDay", &T::StartDay, &T::SetStartDay).NoDefault();
  c.Indexed("StartWithActualDate", kStartWithActualDate, &T::GetBoolean, &T::SetBoolean, false).Default(false);
  c.Indexed("UseLongDayNames", kUseLongDayNames, &T::GetBoolean, &T::SetBoolean, false).Default(false);
  c.Indexed("Year", kYear, &T::GetWord, &T::SetWord, false).Default(uint16_t{1899});
  c.Property("OnDayChange", &T::OnDayChange);
  c.Property("OnDateSel", &T::OnDateSel);
  c.Property("OnDraw", &T::OnDraw);
  c.Property("OnKeyPressed", &T::OnKeyPressed);
  c.Property("OnMonthChange", &T::OnMonthChange);
  c.Property("OnMouseClick", &T::OnMouseClick);
  c.Property("OnYearChange", &T::OnYearChange);
}

void TZYKCalendar::Anchor() {}

ZYK_CLASS_DEFINITION(TZYKCalendar)
void TZYKCalendar::Describe(ClassBuilder<TZYKCalendar>& c) {
  // Date comes before Day, Month and Year, so that each of them read from a form file is applied after it.
  c.Publish({"Cursor",
             "Hint",
             "HelpContext",
             "About",
             "Align",
             "Bevel",
             "CellStyle",
             "Date",
             "Day",
             "DayCaptionCellStyle",
             "DayCaptions",
             "DayDirection",
             "DragMode",
             "FillObject",
             "FixedDimens",
             "Flat",
             "GridPen",
             "Header",
             "ImageIndex",
             "ImageList",
             "ListIndex",
             "MarkedCellStyle",
             "MarkedDay",
             "Month",
             "ReadOnly",
             "SelectedCellStyle",
             "ShowDayHint",
             "ShowGrid",
             "ShowHint",
             "ShowSpecialDayHint",
             "SpecialDates",
             "StartDay",
             "StartWithActualDate",
             "TabOrder",
             "TabStop",
             "Transparent",
             "UseLongDayNames",
             "Year",
             "OnClick",
             "OnDayChange",
             "OnDateSel",
             "OnDblClick",
             "OnDragDrop",
             "OnDragOver",
             "OnDraw",
             "OnEndDrag",
             "OnKeyPressed",
             "OnMonthChange",
             "OnMouseClick",
             "OnMouseDown",
             "OnMouseEnter",
             "OnMouseExit",
             "OnMouseMove",
             "OnMouseUp",
             "OnMouseWheel",
             "OnStartDrag",
             "OnYearChange"});
  c.Redeclare("TabStop").Default(false);
}

// Life.

TZYKCalendarCell* TZYKCustomCalendar::MakeCell() {
  // The caller takes ownership. The handler is bound here so that a change to any of the four
  // styles reaches GetChange.
  auto* cell = New<TZYKCalendarCell>();
  cell->OnChange = TNotifyEvent::Bind(this, &TZYKCustomCalendar::GetChange);
  return cell;
}

void TZYKCustomCalendar::Create(TComponent* owner) {
  Inherited::Create(owner);
  // Without csAcceptsControls the designer does not place controls inside the calendar, and
  // without csSetCaption the caption does not follow the component's name.
  SetControlStyle(ControlStyle() - TControlStyle{csAcceptsControls, csSetCaption});
  hintWindow_ = New<THintWindow>(this);
  cellStyle_.Reset(MakeCell());
  selectedCellStyle_.Reset(MakeCell());
  selectedCellStyle_->Font().SetColor(clNavy);
  markedCellStyle_.Reset(MakeCell());
  dayCaptionCellStyle_.Reset(MakeCell());
  dayCaptionCellStyle_->Bevel().SetMode(bmStandard);
  dayCaptionCellStyle_->Bevel().SetStyle(lsRaisedspb);
  dayCaptionCellStyle_->FillObject().SetFillStyle(sfBrush);
  dayCaptionCellStyle_->FillObject().Brush().SetColor(clBtnFace);
  gridPen_ = MakeOwned<TPen>();
  gridPen_->OnChange = TNotifyEvent::Bind(this, &TZYKCustomCalendar::GetChange);
  showGrid_ = true;
  header_ = MakeOwned<TZYKCalendarHeader>();
  header_->OnChange = TNotifyEvent::Bind(this, &TZYKCustomCalendar::GetChange);
  specialDates_.Reset(New<TZYKSpecialDateGroups>(this));
  // Weeks begin on the locale's first day of the week; a form file says which day its calendar starts on.
  startDay_ = FirstDayOfWeek >= 1 && FirstDayOfWeek <= 7 ? FirstDayOfWeek : 1;
  for (auto which : {TZYKCalendarButton::MonthBack, TZYKCalendarButton::MonthForward, TZYKCalendarButton::YearBack,
                     TZYKCalendarButton::YearForward}) {
    auto* button = New<TZYKCustomSpeedButton>(this);
    button->SetParent(this);
    button->SetCaption(kButtonCaptions[static_cast<int>(which)]);
    button->OnClick = TNotifyEvent::Bind(this, &TZYKCustomCalendar::DoOnBtnClick);
    // The month buttons get an interval of their own; the year buttons keep what a speed button
    // starts with.
    if (which == TZYKCalendarButton::MonthBack || which == TZYKCalendarButton::MonthForward)
      button->SetRepeatingInterval(kMonthButtonInterval);
    buttons_[static_cast<int>(which)] = button;
  }
  // The alarm timer stays off. With the pool full the calendar does without it.
  timer_.TryTake(kAlarmInterval, TNotifyEvent::Bind(this, &TZYKCustomCalendar::DoOnTimer));
  Bevel().SetMode(bmStandard);
  Bevel().SetStyle(lsLoweredspb);
  dayClicked_ = false;
  readOnly_ = false;
}

void TZYKCustomCalendar::Destroy() {
  // Switched off first, so that no tick arrives while the parts below are being taken down.
  timer_.Deactivate();
  // The handlers are detached before the parts go, so that none of them can call GetChange on a
  // calendar that is half taken down. The null tests let this method run even when Create did not
  // get as far as making every part.
  if (gridPen_) gridPen_->OnChange = nullptr;
  gridPen_.Reset();
  for (auto which : {TZYKCalendarButton::MonthForward, TZYKCalendarButton::MonthBack, TZYKCalendarButton::YearForward,
                     TZYKCalendarButton::YearBack}) {
    TZYKCustomSpeedButton*& button = buttons_[static_cast<int>(which)];
    if (button) button->Free();
    button = nullptr;
  }
  for (Owned<TZYKCalendarCell>* cell : {&cellStyle_, &selectedCellStyle_, &markedCellStyle_, &dayCaptionCellStyle_})
    if (*cell) (*cell)->OnChange = nullptr;
  if (header_) header_->OnChange = nullptr;
  header_.Reset();
  cellStyle_.Reset();
  selectedCellStyle_.Reset();
  markedCellStyle_.Reset();
  dayCaptionCellStyle_.Reset();
  specialDates_.Reset();
  if (hintWindow_) hintWindow_->Free();
  // Cleared because HideHint tests this pointer, and the inherited teardown that follows may still
  // lead there.
  hintWindow_ = nullptr;
  Inherited::Destroy();
}

void TZYKCustomCalendar::Loaded() {
  Inherited::Loaded();
  // Runs after the form file has been read, so today replaces a date stored there. No change event
  // fires for it.
  if (startWithActualDate_) SelectToday();
  CalcAlarmList();
}

void TZYKCustomCalendar::GetChange(TObject* sender) {
  // While a form file is being read, the pen, header and styles report every value they receive;
  // passing these on would refresh a calendar that is still incomplete.
  if (ComponentState().Contains(csLoading)) return;
  Inherited::GetChange(sender);
}

TZYKCustomSpeedButton& TZYKCustomCalendar::Button(TZYKCalendarButton which) const {
  return *buttons_[static_cast<int>(which)];
}

// The alarm timer: reserved, and never switched on by the calendar.

void TZYKCustomCalendar::CalcAlarmList() { timer_.Switch(false); }
void TZYKCustomCalendar::DoOnTimer(TObject*) { timer_.Switch(false); }

// The selected date.

void TZYKCustomCalendar::SelectToday() {
  // Writes the three fields directly, without drawing or events; a caller that needs the new date
  // on screen has to repaint, as SetBoolean does.
  int y = 0, m = 0, d = 0;
  DecodeDate(Now(), y, m, d);
  year_ = BoundYear(y), month_ = static_cast<uint16_t>(m), day_ = static_cast<uint16_t>(d);
}

// Returns midnight of the selected day, as no time is kept. The three fields must form a valid
// date at all times, which is why the setters shorten the day along with the month or year.
TDateTime TZYKCustomCalendar::GetDate() const { return EncodeDate(year_, month_, day_); }

void TZYKCustomCalendar::SetDate(TDateTime value) {
  // A date beyond the years 1..9999 selects the nearest day within them.
  static const TDateTime first = EncodeDate(kFirstYear, 1, 1), last = EncodeDate(kLastYear, 12, 31);
  // The upper bound is midnight of the last day, so a later time on 31 December 9999 is cut back
  // but still selects that day.
  if (std::isfinite(value)) value = std::clamp(value, first, last);
  int y = 0, m = 0, d = 0;
  DecodeDate(value, y, m, d);
  year_ = BoundYear(y), month_ = static_cast<uint16_t>(m), day_ = static_cast<uint16_t>(d);
  // All three fields are set before drawing and before the first event, so each handler sees the
  // complete new date. The events fire for an unchanged date too.
  Repaint();
  OnYearChange(this, year_);
  OnMonthChange(this, month_);
  OnDayChange(this, day_);
}

uint16_t TZYKCustomCalendar::GetWord(int index) const {
  switch (index) {
    case kDay:
      return day_;
    case kMonth:
      return month_;
    case kYear:
      return year_;
    default:
      return 0;
  }
}

void TZYKCustomCalendar::SetWord(int index, uint16_t value) {
  switch (index) {
    case kDay: {
      // Compared before it is bounded: a value that bounds to the selected day still repaints and tells.
      if (value == day_) return;
      // Kept because the cell of the old day has to be restored after day_ has moved on.
      const int previous = day_;
      // Bounds to the current month: 31 becomes 30 in April, and 0 becomes 1. A step beyond either
      // end therefore stays in the month.
      day_ = static_cast<uint16_t>(std::clamp<int>(value, 1, DaysInMonth(year_, month_)));
      RestoreCurrentBack(previous);
      const TPoint cell = ZYKCalendarDayCell(layout_, day_);  // where the last paint put the new day
      DrawDay(day_, cell.X, cell.Y);
      OnDayChange(this, day_);
      return;
    }
    case kMonth:
      if (value == month_) return;
      month_ = static_cast<uint16_t>(std::clamp<int>(value, 1, 12));
      // Keeps the date valid: going from 31 January to February gives 28, or 29 in a leap year.
      // OnDayChange is not fired for this adjustment.
      day_ = static_cast<uint16_t>(std::min<int>(day_, DaysInMonth(year_, month_)));
      Repaint();
      OnMonthChange(this, month_);
      return;
    case kYear:
      // Bounded before the comparison, unlike the day, so a step from 9999 to 10000 ends here
      // without a repaint or an event.
      value = BoundYear(value);
      if (value == year_) return;
      year_ = value;
      // Matters for 29 February alone: going from 2024 to 2025 selects the 28th.
      day_ = static_cast<uint16_t>(std::min<int>(day_, DaysInMonth(year_, month_)));
      Repaint();
      OnYearChange(this, year_);
      return;
    default:
      return;
  }
}

// Settings.

bool TZYKCustomCalendar::GetBoolean(int index) const {
  switch (index) {
    case kStartWithActualDate:
      return startWithActualDate_;
    case kShowDayHint:
      return showDayHint_;
    case kUseLongDayNames:
      return useLongDayNames_;
    case kShowSpecialDayHint:
      return showSpecialDayHint_;
    case kShowGrid:
      return showGrid_;
    case kFixedDimens:
      return fixedDimens_;
    case kReadOnly:
      return readOnly_;
    case kDayClicked:
      return dayClicked_;
    default:
      return false;
  }
}

void TZYKCustomCalendar::SetBoolean(int index, bool value) {
  // The hint switches, ReadOnly and DayClicked only store; the rest repaint when they change.
  const auto repainting = [this, value](bool& field) {
    if (field == value) return;
    field = value;
    Repaint();
  };
  switch (index) {
    // Cannot use the helper above, since today must be selected between storing the flag and
    // repainting. Switching it off keeps the selected date.
    case kStartWithActualDate:
      if (startWithActualDate_ == value) return;
      startWithActualDate_ = value;
      if (value) SelectToday();
      Repaint();
      return;
    case kShowDayHint:
      showDayHint_ = value;
      return;
    case kUseLongDayNames:
      return repainting(useLongDayNames_);
    case kShowSpecialDayHint:
      showSpecialDayHint_ = value;
      return;
    case kShowGrid:
      return repainting(showGrid_);
    case kFixedDimens:
      return repainting(fixedDimens_);
    case kReadOnly:
      readOnly_ = value;
      return;
    case kDayClicked:
      dayClicked_ = value;
      return;
    default:
      return;
  }
}

void TZYKCustomCalendar::SetDays(TZYKDayCaptions value) {
  if (value == dayCaptions_) return;
  dayCaptions_ = value;
  Repaint();
}

void TZYKCustomCalendar::SetDayDirection(TZYKDayDirections value) {
  if (value == dayDirection_) return;
  dayDirection_ = value;
  Repaint();
}

void TZYKCustomCalendar::SetStartDay(uint8_t value) {
  // Anything outside 1 to 7 becomes 1, so 0 and 8 both select the first day.
  startDay_ = value >= 1 && value <= 7 ? value : 1;
  Repaint();
}

void TZYKCustomCalendar::SetMarkedDay(uint8_t value) {
  markedDay_ = value;
  Repaint();
}

TZYKCalendarCell* TZYKCustomCalendar::GetCellStyle(int index) const {
  switch (index) {
    case kNormalCell:
      return cellStyle_.Get();
    case kSelectedCell:
      return selectedCellStyle_.Get();
    case kMarkedCell:
      return markedCellStyle_.Get();
    case kDayCaptionCell:
      return dayCaptionCellStyle_.Get();
    default:
      return nullptr;
  }
}

void TZYKCustomCalendar::SetCellStyle(int index, TZYKCalendarCell* value) {
  // The calendar keeps its own cell object and has it take over the settings of `value`; the
  // pointer itself is not stored. An unknown index finds no cell and is ignored.
  if (TZYKCalendarCell* cell = GetCellStyle(index)) cell->Assign(value);
}

// Keys and buttons.

win::LRESULT TZYKCustomCalendar::GetDialogCode() { return Inherited::GetDialogCode() | win::DLGC_WANTARROWS; }

// Moves by one month across the turn of the year; `yearEvents` says whether OnYearChange is fired
// then. The year is corrected by one at most, so delta must stay within -12 to 12. December and
// January both have 31 days, so the selected day survives the crossing.
void TZYKCustomCalendar::StepMonth(int delta, bool yearEvents) {
  const int target = month_ + delta;
  const int year = year_ + (target < 1 ? -1 : target > 12 ? 1 : 0);
  // Refuses a step out of the range as a whole: forward from December 9999 changes nothing, where
  // going through SetWord alone would land in January of the same year.
  if (year < kFirstYear || year > kLastYear) return;
  if (target >= 1 && target <= 12) {
    SetWord(kMonth, static_cast<uint16_t>(target));
  } else if (!yearEvents) {
    // The buttons cross a year without OnYearChange.
    year_ = static_cast<uint16_t>(year);
    // The year was set just before, so the repaint made by SetWord already shows the right year.
    // The month is sure to differ here, 12 against 1, so SetWord does not return early.
    SetWord(kMonth, target < 1 ? 12 : 1);
  } else if (target < 1) {
    // Going back, the year changes first: from 15 January 2024 the OnYearChange handler sees 15
    // January 2023, and then OnMonthChange reports December.
    SetWord(kYear, static_cast<uint16_t>(year));
    SetWord(kMonth, 12);
  } else {
    // Going forward, the month changes first: from 15 December 2023 the OnMonthChange handler sees
    // 15 January 2023, and then OnYearChange reports 2024.
    SetWord(kMonth, 1);
    SetWord(kYear, static_cast<uint16_t>(year));
  }
}

void TZYKCustomCalendar::KeyDown(uint16_t& key, TShiftState shift) {
  Inherited::KeyDown(key, shift);
  // An OnKeyDown handler sets the key to 0 to say that it has dealt with it.
  if (key == 0) return;
  // Remembered so that OnDateSel fires once at the end, and then just for a real change, however
  // many fields the key has altered.
  const TDateTime before = GetDate();
  const bool shifted = shift.Contains(ssShift);
  switch (key) {
    case win::VK_LEFT:
      // On the first of the month this passes 0, which SetWord bounds back to 1; the arrows do not
      // leave the month.
      SetWord(kDay, static_cast<uint16_t>(day_ - 1));
      break;
    case win::VK_RIGHT:
      SetWord(kDay, static_cast<uint16_t>(day_ + 1));
      break;
    case win::VK_UP:
      // The first week needs its own case: 5 - 7 would wrap to 65534 as an unsigned value, and
      // SetWord would bound that to the last day instead of the first.
      SetWord(kDay, day_ > 7 ? static_cast<uint16_t>(day_ - 7) : uint16_t{1});
      break;
    case win::VK_DOWN:
      // Past the end of the month the last day is selected: from the 28th of a month with 30 days,
      // 35 becomes 30.
      SetWord(kDay, static_cast<uint16_t>(day_ + 7));
      break;
    case win::VK_NEXT:
      if (shifted)
        SetWord(kYear, static_cast<uint16_t>(year_ + 1));
      else
        StepMonth(1, true);
      break;
    case win::VK_PRIOR:
      if (shifted)
        SetWord(kYear, static_cast<uint16_t>(year_ - 1));
      else
        StepMonth(-1, true);
      break;
    default:
      return;
  }
  // A key press that was bounded back to the same date, such as Left on the first, fires no
  // OnDateSel.
  if (GetDate() != before) OnDateSel(this, GetDate());
}

void TZYKCustomCalendar::DoOnBtnClick(TObject* sender) {
  // The sender tells the buttons apart. Month steps pass false and so cross a year without
  // OnYearChange; year steps rely on SetWord to stop at the ends of the range. No OnDateSel is
  // fired from here, unlike for keys and clicks.
  if (sender == buttons_[static_cast<int>(TZYKCalendarButton::MonthBack)])
    StepMonth(-1, false);
  else if (sender == buttons_[static_cast<int>(TZYKCalendarButton::MonthForward)])
    StepMonth(1, false);
  else if (sender == buttons_[static_cast<int>(TZYKCalendarButton::YearBack)])
    SetWord(kYear, static_cast<uint16_t>(year_ - 1));
  else if (sender == buttons_[static_cast<int>(TZYKCalendarButton::YearForward)])
    SetWord(kYear, static_cast<uint16_t>(year_ + 1));
}

// The mouse.

void TZYKCustomCalendar::Dispatch(TMessage& message) {
  // Taken out here so that the focus is set before the inherited handling and the day is selected
  // after it.
  if (message.Msg == win::WM_LBUTTONDOWN) {
    CMLeftMouseClick(message);
    return;
  }
  Inherited::Dispatch(message);
}

void TZYKCustomCalendar::CMLeftMouseClick(TMessage& message) {
  // Setting the focus and the inherited handling can both run application handlers that free the
  // calendar, so the reference is tested after each of them before a member is touched.
  const Weak<TZYKCustomCalendar> self(this);
  if (!Focused() && CanFocus()) SetFocus();
  if (!self) return;
  // Has to be the inherited method: calling Dispatch of this class would come straight back here
  // without end.
  Inherited::Dispatch(message);
  if (!self) return;
  // The message carries the client x in the low word and y in the high word.
  MouseClick(win::LOWORD(message.LParam), win::HIWORD(message.LParam));
}

void TZYKCustomCalendar::MouseClick(int x, int y) {
  if (readOnly_) return;
  const int day = MouseAboveDay(x, y);
  // Zero means that the point lies on no day, for example on the header; the selection then stays.
  if (day == 0) return;
  const int previous = day_;
  day_ = static_cast<uint16_t>(day);
  RestoreCurrentBack(previous);
  DrawDay(day_, x - 1, y);
  const Weak<TZYKCustomCalendar> self(this);
  // May run handlers, hence the weak reference made just before it and the test that follows.
  DoDateChange();
  if (!self) return;
  // Set before OnDateSel, so that the handler already finds it true. That event also fires for a
  // click on the day already selected, as no comparison is made here.
  dayClicked_ = true;
  OnDateSel(this, GetDate());
}

void TZYKCustomCalendar::MouseMove(TShiftState shift, int x, int y) {
  const Weak<TZYKCustomCalendar> self(this);
  Inherited::MouseMove(shift, x, y);
  if (!self) return;
  const int day = MouseAboveDay(x, y);
  if (day == 0) {
    HideHint();
    return;
  }
  // Leaves the hint alone while the pointer moves within one day; otherwise the window would be
  // taken down and shown again at every move.
  if (day == lastHintDay_) return;
  HideHint();
  // Noted before the attempt, so a day that has no hint to show is not looked up again at each
  // further move over it.
  lastHintDay_ = day;
  ShowHintFor(day);
}

void TZYKCustomCalendar::MouseExit() {
  HideHint();
  Inherited::MouseExit();
}

void TZYKCustomCalendar::HideHint() {
  // Gives up the window handle but keeps the object, which ActivateHint can use again. Calling
  // this with no hint on screen is normal, as MouseMove does so whenever no day is under the
  // pointer.
  if (hintWindow_) hintWindow_->ReleaseHandle();
}

void TZYKCustomCalendar::ShowHintFor(int day) {
  const TDateTime date = EncodeDate(year_, month_, day);
  std::string text;
  // A special day takes precedence over the plain day hint. With its switch off, a special day is
  // treated like any other day below.
  if (showSpecialDayHint_ && DateInList(date).X >= 0) {
    GetDayStrings(year_, month_, static_cast<uint16_t>(day), text);
    if (text.empty()) return;  // a special day with nothing to tell shows no hint at all
  } else if (showDayHint_) {
    // With English day names, 5 March 2024 gives "Tue, 5.3."; the year is left out.
    text = ShortDayNames[DayOfWeek(date)] + ", " + std::to_string(day) + "." + std::to_string(month_) + ".";
  } else {
    return;
  }
  // Below and right of the pointer, as large as the hint window needs for the text with its border and margins
  // (lines broken at most kHintMeasure pixels wide).
  win::POINT cursor{};
  win::GetCursorPos(&cursor);
  const TRect size = hintWindow_->CalcHintRect(kHintMeasure, text, nullptr);
  // In screen coordinates: with the pointer at 300, 200 and a size of 120 by 40, the window covers
  // 320, 220 to 440, 260.
  const int left = cursor.X + kHintOffset, top = cursor.Y + kHintOffset;
  hintWindow_->ActivateHint({left, top, left + size.Width(), top + size.Height()}, text);
}

// Special dates.

TPoint TZYKCustomCalendar::DateInList(TDateTime date) const {
  // Written as a negated comparison so that NaN is refused as well, and values too large are kept
  // from the integer cast. A date with a time of day, such as 45000.5, finds nothing.
  if (!(std::fabs(date) < 1e7) || date != std::trunc(date)) return {-1, -1};
  const auto found = specialDates_->EntriesOn(static_cast<int64_t>(date));
  if (found.empty()) return {-1, -1};
  // X is the group and Y the entry within it, of the first match; a negative X means that the date
  // is not special.
  return {found.front().group, found.front().entry};
}

void TZYKCustomCalendar::GetDayStrings(uint16_t year, uint16_t month, uint16_t day, std::string& s) const {
  s.clear();
  TDateTime date = 0;
  // An impossible date, such as 30 February, leaves the text empty.
  if (!TryEncodeDate(year, month, day, date)) return;
  int group = -1;
  for (const TZYKSpecialDateRef& ref : specialDates_->EntriesOn(static_cast<int64_t>(date))) {
    const TZYKSpecialDates& g = *specialDates_->Items(ref.group);
    // A caption is written whenever the group differs from that of the previous entry, so this
    // relies on the entries of one group following each other.
    if (ref.group != group) {
      group = ref.group;
      if (!g.Caption().empty()) s += s.empty() ? g.Caption() + ":" : "\n\r" + g.Caption() + ":";
      if (!s.empty()) s += "\r\n";
    }
    TZYKDateRecord rec;
    g.Dates()->GetDate(ref.entry, rec);
    // The first text starts the string without a line break: entries "A" and "B" of one group
    // without a caption give "A", a line break and "B".
    if (!s.empty()) {
      if (!rec.Text.empty()) s += "\r\n" + rec.Text;
    } else {
      s = rec.Text;
    }
    // Appended straight after the text, and also for an entry without text, which then shows just
    // its time.
    if (g.AddTimeToHintText()) s += "(" + TimeToStr(rec.Date) + ")";
  }
}

void TZYKCustomCalendar::AddSpecialDate(int group, const std::string& text, TDateTime date) {
  // A group past the end is ignored without an error, so the caller gets no sign that nothing was
  // added.
  if (group >= specialDates_->Count()) return;
  TZYKDateRecord rec;
  rec.Date = date;
  rec.Text = text;  // the list keeps the first 40 characters
  rec.Flag1 = 1;
  rec.Flag2 = 0;
  specialDates_->Items(group)->Dates()->AddDate(rec);  // a negative group raises the list's index error
}

void TZYKCustomCalendar::RemoveSpecialDate(int group, int index) {
  // `group` and `index` are the X and Y that DateInList returns. Values past the end are ignored,
  // both for the group and for the entry.
  if (group >= specialDates_->Count()) return;
  TZYKDateList& dates = *specialDates_->Items(group)->Dates();
  if (index >= dates.Count()) return;
  dates.Delete(index);  // a negative index raises the list's index error
}

}  // namespace zyk
