// The month calendar: one month of the Gregorian calendar as a grid of day cells below a header with the month,
// the year and four navigation buttons. It holds one selected date, marks one weekday, paints its special dates
// in their groups' styles and shows a hint with the weekday and date, or the special dates, of the day under the
// pointer. A change of the selected day repaints two cells with the layout of the last paint.
#pragma once

#include <cstdint>
#include <string>

#include <zyk/controls/base/pool_timer.h>
#include <zyk/extended/calendar/calendar_layout.h>
#include <zyk/extended/calendar/calendar_styles.h>
#include <zyk/extended/calendar/special_dates.h>
#include <zyk/extended/panels/panel_fill.h>
#include <zyk/platform/rtl/datetime/datetime.h>
#include <zyk/platform/vcl/controls/control.h>
#include <zyk/platform/vcl/graphics/pen.h>

namespace zyk {

class THintWindow;
class TZYKCustomSpeedButton;

using TZYKOnDateSelEvent = Event<void(TObject* sender, TDateTime date)>;
using TZYKOnYearChange = Event<void(TObject* sender, int year)>;
using TZYKOnMonthChange = Event<void(TObject* sender, int month)>;
using TZYKOnDayChange = Event<void(TObject* sender, int day)>;

/// The header's navigation buttons.
enum class TZYKCalendarButton { YearBack, MonthBack, MonthForward, YearForward };

class TZYKCustomCalendar : public TZYKCustomPanelFill {
  ZYK_CLASS(TZYKCustomCalendar, TZYKCustomPanelFill)

 public:
  /// 30 December 1899, weeks from the locale's first day of the week; a pool timer when the pool has one left.
  void Create(TComponent* owner) override;

  // Indices of GetWord and SetWord, GetCellStyle and SetCellStyle, GetBoolean and SetBoolean.
  static constexpr int kDay = 0, kMonth = 1, kYear = 2;
  static constexpr int kNormalCell = 0, kSelectedCell = 1, kMarkedCell = 2, kDayCaptionCell = 3;
  static constexpr int kStartWithActualDate = 0, kShowDayHint = 1, kUseLongDayNames = 2, kShowSpecialDayHint = 3,
                       kShowGrid = 4, kFixedDimens = 6, kReadOnly = 7, kDayClicked = 8;

  /// The selected date; years run from 1 to 9999, and a date beyond them selects the nearest day within.
  TDateTime GetDate() const;
  /// Fires OnYearChange, OnMonthChange and OnDayChange, also for the date already selected.
  void SetDate(TDateTime value);
  uint16_t GetWord(int index) const;
  /// Day: bounded by the month, repaints two cells, OnDayChange. Month: bounded to 1..12, repaints,
  /// OnMonthChange. Year: bounded to 1..9999, repaints, OnYearChange. A lowered day fires nothing of its own.
  void SetWord(int index, uint16_t value);
  uint16_t Day() const { return day_; }
  uint16_t Month() const { return month_; }
  uint16_t Year() const { return year_; }
  bool GetBoolean(int index) const;
  void SetBoolean(int index, bool value);
  bool StartWithActualDate() const { return startWithActualDate_; }
  bool ShowDayHint() const { return showDayHint_; }
  bool UseLongDayNames() const { return useLongDayNames_; }
  bool ShowSpecialDayHint() const { return showSpecialDayHint_; }
  bool ShowGrid() const { return showGrid_; }
  bool FixedDimens() const { return fixedDimens_; }
  /// Stops only the selection by mouse; keys and header buttons still change the date.
  bool ReadOnly() const { return readOnly_; }
  /// Set by every selection by mouse; never read by the calendar.
  bool DayClicked() const { return dayClicked_; }
  TZYKDayCaptions DayCaptions() const { return dayCaptions_; }
  void SetDays(TZYKDayCaptions value);
  TZYKDayDirections DayDirection() const { return dayDirection_; }
  void SetDayDirection(TZYKDayDirections value);
  /// The weekday of the first day line, 1 = Sunday to 7 = Saturday; another value stores 1.
  uint8_t StartDay() const { return startDay_; }
  void SetStartDay(uint8_t value);
  /// The weekday painted with MarkedCellStyle (1 = Sunday); 0 marks none.
  uint8_t MarkedDay() const { return markedDay_; }
  void SetMarkedDay(uint8_t value);

  TZYKCalendarCell* GetCellStyle(int index) const;
  void SetCellStyle(int index, TZYKCalendarCell* value);
  TZYKCalendarCell& CellStyle() const { return *cellStyle_; }
  TZYKCalendarCell& SelectedCellStyle() const { return *selectedCellStyle_; }
  TZYKCalendarCell& MarkedCellStyle() const { return *markedCellStyle_; }
  TZYKCalendarCell& DayCaptionCellStyle() const { return *dayCaptionCellStyle_; }
  TZYKCalendarHeader& Header() const { return *header_; }
  void SetHeader(TZYKCalendarHeader* value) { header_->Assign(value); }
  TPen& GridPen() const { return *gridPen_; }
  void SetGridPen(TPen* value) { gridPen_->Assign(value); }
  TZYKSpecialDateGroups& SpecialDates() const { return *specialDates_; }
  /// One new group for each of the source's, assigned from it; the calendar's own groups stay as they are.
  void SetSpecialDates(TZYKSpecialDateGroups* value) {
    if (value != specialDates_.Get()) specialDates_->Assign(value);
  }

  /// (group, entry) of the first entry on the day `date` (a whole day), groups and entries in order; (-1, -1)
  /// for none.
  TPoint DateInList(TDateTime date) const;
  /// The special-day hint of the day: each group's caption and ":" at its first entry on the day, then the
  /// entries' texts, each with its time of day where the group asks for it.
  void GetDayStrings(uint16_t year, uint16_t month, uint16_t day, std::string& s) const;
  /// Appends a date to the group (at most 40 characters of text); a group past the last does nothing, a
  /// negative one raises EListError. Repaints nothing.
  void AddSpecialDate(int group, const std::string& text, TDateTime date);
  /// Removes an entry; indexes past the end do nothing, negative ones raise EListError. Repaints nothing.
  void RemoveSpecialDate(int group, int index);

  /// The layout of the last paint.
  const TZYKCalendarLayout& Layout() const { return layout_; }
  /// The cell in which the selected day was drawn last.
  TPoint SelectedCell() const { return {selCol_, selRow_}; }
  /// The rectangle inside the grid lines of a cell, by the last paint.
  TRect CellRect(int col, int row) const { return ZYKCalendarCellRect(layout_, col, row); }
  /// The day under a client point, 0 for none; `x` becomes the cell's column plus 1 and `y` its row.
  int MouseAboveDay(int& x, int& y) const { return ZYKCalendarDayAt(layout_, x, y, x, y); }
  TZYKCustomSpeedButton& Button(TZYKCalendarButton which) const;
  THintWindow& HintWindow() const { return *hintWindow_; }
  /// The alarm timer's ident in the application's pool; 0 when the pool had none left.
  uint16_t TimerIdent() const { return timer_.Ident(); }

  TZYKOnDateSelEvent OnDateSel;
  TZYKOnYearChange OnYearChange;
  TZYKOnMonthChange OnMonthChange;
  TZYKOnDayChange OnDayChange;
  /// Paints the normal day cells in place of CellStyle.
  TZYKDrawCellEvent OnDraw;
  TNotifyEvent OnKeyPressed;  ///< never fired by the calendar
  TMouseEvent OnMouseClick;   ///< never fired by the calendar

 protected:
  void Destroy() override;
  void Loaded() override;
  void Paint() override;
  void GetChange(TObject* sender) override;
  void MouseExit() override;
  void KeyDown(uint16_t& key, TShiftState shift) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void Dispatch(TMessage& message) override;
  win::LRESULT GetDialogCode() override;

  /// Called after a selection by mouse; does nothing here.
  virtual void DoDateChange() {}
  /// Selects the day under a client point, unless ReadOnly; fires OnDateSel.
  virtual void MouseClick(int x, int y);
  /// WM_LBUTTONDOWN: takes the focus, runs the usual press (OnMouseDown), then MouseClick.
  void CMLeftMouseClick(TMessage& message);

  /// Paints one day in a cell, and records the cell of the selected day.
  void DrawDay(int day, int col, int row);
  /// Repaints the selected cell with `day` in its own style (normal, when it is no longer selected).
  void RestoreCurrentBack(int day);

 private:
  void DoOnBtnClick(TObject* sender);
  void DoOnTimer(TObject* sender);
  void CalcAlarmList();
  void SelectToday();
  void Repaint() { GetChange(nullptr); }
  /// A month step that would leave the years 1..9999 does nothing.
  void StepMonth(int delta, bool yearEvents);
  void ShowHintFor(int day);
  void HideHint();

  // Painting.
  void PaintHeader(TRect& r);
  void PlaceButtons(const TRect& inner, int textLeft);
  void PaintGridLines();
  void PaintDayNames();
  void PaintDays();
  std::string GetDayName(int index) const;
  void PaintDayCell(TZYKCalendarCell& cell, const TRect& r, int day);
  void PaintCaptionCell(TZYKCalendarCell& cell, const TRect& r, const std::string& text);
  void TextOut(int x, int y, int w, int h, const std::string& text, TZYK3DCaption* fx, TZYKAlignment align);
  void RestoreBack(const TRect& r);
  TZYKCalendarCell* MakeCell();

  Owned<TZYKCalendarCell> cellStyle_;
  Owned<TZYKCalendarCell> selectedCellStyle_;
  Owned<TZYKCalendarCell> markedCellStyle_;
  Owned<TZYKCalendarCell> dayCaptionCellStyle_;
  Owned<TZYKCalendarHeader> header_;
  Owned<TPen> gridPen_;
  Owned<TZYKSpecialDateGroups> specialDates_;
  THintWindow* hintWindow_ = nullptr;       // owned as a component
  TZYKCustomSpeedButton* buttons_[4] = {};  // by TZYKCalendarButton; owned as components
  TZYKPoolTimer timer_;
  uint16_t day_ = 30;
  uint16_t month_ = 12;
  uint16_t year_ = 1899;
  TZYKDayCaptions dayCaptions_ = dpFirst;
  TZYKDayDirections dayDirection_ = ddLeftRight;
  uint8_t startDay_ = 1;
  uint8_t markedDay_ = 0;
  bool startWithActualDate_ = false;
  bool showDayHint_ = false;
  bool useLongDayNames_ = false;
  bool showSpecialDayHint_ = true;
  bool showGrid_ = true;
  bool fixedDimens_ = true;
  bool readOnly_ = false;
  bool dayClicked_ = false;
  int lastHintDay_ = 0;
  TZYKCalendarLayout layout_;
  int selCol_ = 0;
  int selRow_ = 0;
  bool painting_ = false;
};

class TZYKCalendar : public TZYKCustomCalendar {
  ZYK_CLASS(TZYKCalendar, TZYKCustomCalendar)
  void Anchor() override;
};

}  // namespace zyk
