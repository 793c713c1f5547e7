// The month calendar: the grid a month takes (lines, first day, cells, the day under a point), the cell mask,
// stepping by keys and header buttons with the events each fires, selecting by mouse, the styles that paint
// special, marked and selected days, the hints, the years it keeps to, its form file, and the alarm timer on the
// test clock, also with a full pool.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include <zyk/controls/buttons/speed_button.h>
#include <zyk/extended/calendar/calendar.h>
#include <zyk/foundation/application/application.h>
#include <zyk/foundation/timing/timer_pool.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/rtl/datetime/clock.h>
#include <zyk/platform/rtl/streams/form_text.h>
#include <zyk/platform/rtl/sysutils/format_settings.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/user/windows/windows.h>

#include "support/library_application.h"

namespace zyk {
namespace {

using Layout = TZYKCalendarLayout;

class Calendar : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterClasses<TForm, TZYKCalendar>();
    form = New<TForm>(Application);
    form->SetName("CalForm");
    form->SetBounds(30, 30, 360, 320);
    calendar = New<TZYKCalendar>(form);
    calendar->SetName("Cal");
    calendar->SetParent(form);
    calendar->SetBounds(10, 10, 300, 260);
    // Plain colours for each kind of cell, so that a pixel tells which style painted it.
    Solid(calendar->CellStyle(), clWhite);
    Solid(calendar->SelectedCellStyle(), clAqua);
    Solid(calendar->MarkedCellStyle(), clYellow);
    calendar->SetDate(EncodeDate(2027, 1, 15));
    calendar->OnYearChange = [this](TObject*, int y) { log.push_back("year " + std::to_string(y)); };
    calendar->OnMonthChange = [this](TObject*, int m) { log.push_back("month " + std::to_string(m)); };
    calendar->OnDayChange = [this](TObject*, int d) { log.push_back("day " + std::to_string(d)); };
    calendar->OnDateSel = [this](TObject*, TDateTime) { log.push_back("sel"); };
  }
  void TearDown() override {
    if (form) form->Free();
    ResetFormatSettings();
  }
  static void Solid(TZYKCalendarCell& cell, TColor color) {
    cell.FillObject().SetFillStyle(sfBrush);
    cell.FillObject().Brush().SetColor(color);
  }
  void Show() {
    ui.Show(form);
    ui.Pump();
  }
  void Snap(const char* name) {
    if (const char* dir = std::getenv("ZYK_PICTURES")) ui.SavePicture(std::string(dir) + "/" + name + ".png");
  }
  /// The cell of a day of the shown month, by the last paint.
  TRect DayRect(int day) const {
    const TPoint cell = ZYKCalendarDayCell(calendar->Layout(), day);
    return calendar->CellRect(cell.X, cell.Y);
  }
  TPoint Centre(const TRect& r) const { return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }
  /// The colour of a day's cell just inside its corner, where no text is.
  TColor Fill(int day) const {
    const TRect r = DayRect(day);
    return ui.Pixel(calendar, {r.Left + 1, r.Top + 1});
  }
  std::vector<std::string> Take() { return std::exchange(log, {}); }
  bool HintShows() const {
    THintWindow& hint = calendar->HintWindow();
    return hint.HandleAllocated() && win::IsWindowVisible(hint.Handle());
  }

  TestUi ui;
  LibraryApplication library;
  TForm* form = nullptr;
  TZYKCalendar* calendar = nullptr;
  std::vector<std::string> log;
};

TEST(CalendarGrid, AMonthTakesTheWeekLinesItNeeds) {
  struct Case {
    const char* what;
    int lead, days;
    bool fixed;
    TZYKDayDirections direction;
    TZYKDayCaptions captions;
    int firstDay, cols, rows, captionsBefore;
  };
  const Case cases[] = {
      // February 2015 begins on a Sunday, the first day of its lines.
      {"four weeks", 0, 28, false, ddLeftRight, dpFirst, 1, 7, 5, 1},
      {"fixed", 0, 28, true, ddLeftRight, dpFirst, 1, 7, 7, 1},
      {"31 days after six empty cells", 6, 31, false, ddLeftRight, dpNone, -5, 7, 6, 0},
      {"names on both sides", 3, 30, true, ddLeftRight, dpBoth, -2, 7, 8, 1},
      {"names after, weeks as columns", 2, 31, false, ddTopBottom, dpSecond, -1, 6, 7, 0},
  };
  for (const Case& c : cases) {
    const Layout l = ZYKCalendarGrid(c.lead, c.days, c.fixed, c.direction, c.captions, {0, 0, 700, 800}, 1);
    EXPECT_EQ(l.firstDay, c.firstDay) << c.what;
    EXPECT_EQ(l.colCount, c.cols) << c.what;
    EXPECT_EQ(l.rowCount, c.rows) << c.what;
    EXPECT_EQ(l.captionsBefore, c.captionsBefore) << c.what;
  }
}

TEST(CalendarGrid, CellsLieInsideTheGridLinesAndTheLeftOverPixelsAreShared) {
  // 7 columns of 14 in 101 pixels leave 3: one on the left, two on the right.
  const Layout l = ZYKCalendarGrid(0, 31, true, ddLeftRight, dpFirst, {10, 20, 111, 97}, 0);
  EXPECT_EQ(l.cellWidth, 14);
  EXPECT_EQ(l.cellHeight, 11);
  EXPECT_EQ(l.gridLeft, 11);
  EXPECT_EQ(l.gridTop, 20);
  struct Case {
    int pen;
    TRect cell;
  };
  for (const Case& c :
       {Case{0, {11, 20, 25, 31}}, Case{1, {12, 21, 25, 31}}, Case{2, {12, 21, 24, 30}}, Case{3, {13, 22, 24, 30}}}) {
    Layout withPen = l;
    withPen.penWidth = c.pen;
    EXPECT_EQ(ZYKCalendarCellRect(withPen, 0, 0), c.cell) << c.pen;
  }
  // Too small for its grid: no cells, and no day under any point.
  const Layout tiny = ZYKCalendarGrid(0, 31, true, ddLeftRight, dpFirst, {0, 0, 5, 5}, 0);
  EXPECT_EQ(tiny.cellWidth, 0);
  int x = 3, y = 3;
  EXPECT_EQ(ZYKCalendarDayAt(tiny, x, y, x, y), 0);
}

TEST(CalendarGrid, ThePointOverACellGivesTheDayPaintedThereAndNothingAboveTheGrid) {
  // Weeks as columns, names first, a month beginning on the first day of the lines.
  const Layout tb = ZYKCalendarGrid(0, 30, true, ddTopBottom, dpFirst, {0, 40, 210, 180}, 0);
  EXPECT_EQ(ZYKCalendarDayCell(tb, 1), (TPoint{1, 0}));
  int col = 0, row = 0;
  EXPECT_EQ(ZYKCalendarDayAt(tb, 45, 45, col, row), 1);
  EXPECT_EQ(col, 2);
  EXPECT_EQ(row, 0);
  EXPECT_EQ(ZYKCalendarDayAt(tb, 10, 45, col, row), 0) << "a day-name cell";
  EXPECT_EQ(ZYKCalendarDayAt(tb, 45, 39, col, row), 0) << "just above the grid, in the header";

  const Layout lr = ZYKCalendarGrid(3, 31, false, ddLeftRight, dpNone, {20, 50, 230, 200}, 0);
  ASSERT_EQ(lr.gridLeft, 20);
  EXPECT_EQ(ZYKCalendarDayAt(lr, 25, lr.gridTop + 1, col, row), 0) << "an empty cell before day 1";
  EXPECT_EQ(ZYKCalendarDayAt(lr, 25, lr.gridTop - 1, col, row), 0) << "above the grid";
  EXPECT_EQ(ZYKCalendarDayAt(lr, 25, lr.gridTop + lr.cellHeight + 1, col, row), 5);
  // Left of the grid, by less than a cell, a point still hits the first column.
  EXPECT_EQ(ZYKCalendarDayAt(lr, 15, lr.gridTop + lr.cellHeight + 1, col, row), 5);
  EXPECT_EQ(ZYKCalendarDayAt(lr, 225, lr.gridTop + 4 * lr.cellHeight + 1, col, row), 0) << "past the last day";
}

TEST(CalendarGrid, TheMaskPutsTheDayInPlaceOfItsFirstFreeD) {
  struct Case {
    const char* mask;
    const char* result;
  };
  for (const Case& c : {Case{"", "7"}, Case{"<d>", "<7>"}, Case{"/dd", "/d7"}, Case{"/d", "/d7"}, Case{"x", "7"},
                        Case{"Day d.", "Day 7."}, Case{"D", "7"}, Case{"ab", "a7"}, Case{"«·»", "«·7"}})
    EXPECT_EQ(ZYKApplyCellMask("7", c.mask), c.result) << c.mask;
}

TEST_F(Calendar, KeysStepDaysMonthsAndYearsWithTheEventsOfEach) {
  Show();
  struct Case {
    const char* what;
    TDateTime from;
    int key;
    bool shift;
    TDateTime to;
    std::vector<std::string> events;
  };
  const Case cases[] = {
      {"left on day 1", EncodeDate(2027, 3, 1), win::VK_LEFT, false, EncodeDate(2027, 3, 1), {"day 1"}},
      {"right", EncodeDate(2027, 3, 1), win::VK_RIGHT, false, EncodeDate(2027, 3, 2), {"day 2", "sel"}},
      {"up on day 5", EncodeDate(2027, 3, 5), win::VK_UP, false, EncodeDate(2027, 3, 1), {"day 1", "sel"}},
      {"down on 28 of 30", EncodeDate(2027, 4, 28), win::VK_DOWN, false, EncodeDate(2027, 4, 30), {"day 30", "sel"}},
      {"page down on 31 January",
       EncodeDate(2001, 1, 31),
       win::VK_NEXT,
       false,
       EncodeDate(2001, 2, 28),
       {"month 2", "sel"}},
      {"page up on 15 January",
       EncodeDate(2027, 1, 15),
       win::VK_PRIOR,
       false,
       EncodeDate(2026, 12, 15),
       {"year 2026", "month 12", "sel"}},
      {"page down in December",
       EncodeDate(2027, 12, 15),
       win::VK_NEXT,
       false,
       EncodeDate(2028, 1, 15),
       {"month 1", "year 2028", "sel"}},
      {"shift page down on 29 February",
       EncodeDate(2000, 2, 29),
       win::VK_NEXT,
       true,
       EncodeDate(2001, 2, 28),
       {"year 2001", "sel"}},
      {"shift page up", EncodeDate(2027, 5, 5), win::VK_PRIOR, true, EncodeDate(2026, 5, 5), {"year 2026", "sel"}},
      {"home", EncodeDate(2027, 5, 5), win::VK_HOME, false, EncodeDate(2027, 5, 5), {}},
      // The first and last years are as far as the calendar goes.
      {"page up in January of year 1", EncodeDate(1, 1, 9), win::VK_PRIOR, false, EncodeDate(1, 1, 9), {}},
      {"page down in December 9999", EncodeDate(9999, 12, 9), win::VK_NEXT, false, EncodeDate(9999, 12, 9), {}},
      {"shift page down in 9999", EncodeDate(9999, 3, 9), win::VK_NEXT, true, EncodeDate(9999, 3, 9), {}},
  };
  calendar->SetFocus();
  for (const Case& c : cases) {
    calendar->SetDate(c.from);
    ui.Pump();
    Take();
    if (c.shift) ui.KeyDown(win::VK_LSHIFT);
    ui.Key(c.key);
    if (c.shift) ui.KeyUp(win::VK_LSHIFT);
    EXPECT_EQ(calendar->GetDate(), c.to) << c.what;
    EXPECT_EQ(Take(), c.events) << c.what;
  }
  // ReadOnly leaves the keys working.
  calendar->SetBoolean(TZYKCustomCalendar::kReadOnly, true);
  ui.Key(win::VK_RIGHT);
  EXPECT_EQ(calendar->Day(), 10);
}

TEST_F(Calendar, TheHeaderButtonsStepMonthsAndYears) {
  calendar->Header().SetElements({heMonthName, heMonthBtns, heYearBtns});
  Show();
  TZYKCustomSpeedButton& monthBack = calendar->Button(TZYKCalendarButton::MonthBack);
  TZYKCustomSpeedButton& monthForward = calendar->Button(TZYKCalendarButton::MonthForward);
  TZYKCustomSpeedButton& yearBack = calendar->Button(TZYKCalendarButton::YearBack);
  TZYKCustomSpeedButton& yearForward = calendar->Button(TZYKCalendarButton::YearForward);
  EXPECT_EQ(monthBack.Caption(), "<");
  EXPECT_EQ(yearForward.Caption(), ">>");
  // Without ButtonsToText they stand at the header's ends, the year buttons outermost.
  const int inner = calendar->Bevel().BevelExtent() + calendar->Header().Style().Bevel().BevelExtent();
  const int right = calendar->ClientWidth() - inner;
  EXPECT_EQ(yearBack.Left(), inner + 1);
  EXPECT_EQ(monthBack.Left(), inner + 17);
  EXPECT_EQ(monthForward.Left(), right - 33);
  EXPECT_EQ(yearForward.Left(), right - 17);
  EXPECT_EQ(monthBack.Width(), 16);

  Take();
  ui.Click(&monthBack);  // 15 January: across the year, telling only of the month
  EXPECT_EQ(calendar->GetDate(), EncodeDate(2026, 12, 15));
  EXPECT_EQ(Take(), (std::vector<std::string>{"month 12"}));
  ui.Click(&monthForward);
  EXPECT_EQ(calendar->GetDate(), EncodeDate(2027, 1, 15));
  EXPECT_EQ(Take(), (std::vector<std::string>{"month 1"}));
  ui.Click(&yearForward);
  ui.Click(&yearForward);
  ui.Click(&yearBack);
  EXPECT_EQ(calendar->Year(), 2028);
  EXPECT_EQ(Take(), (std::vector<std::string>{"year 2028", "year 2029", "year 2028"}));
  // Next to the text, the month buttons stand inside the year buttons, as far from the text's ends on either side.
  calendar->Header().SetBoolean(1, true);
  ui.Pump();
  EXPECT_EQ(yearBack.Left(), monthBack.Left() - 16);
  EXPECT_EQ(yearForward.Left(), monthForward.Left() + 16);
  EXPECT_EQ(monthBack.Left() + monthForward.Left(), right - 16);
  // The header hides what it does not show.
  calendar->Header().SetElements({});
  ui.Pump();
  EXPECT_EQ(yearBack.Width(), 0);
  EXPECT_EQ(monthForward.BoundsRect(), (TRect{0, 0, 0, 0}));
}

TEST_F(Calendar, AClickSelectsADayAndRepaintsOnlyTheTwoCells) {
  Show();
  EXPECT_EQ(Fill(15), clAqua);
  EXPECT_EQ(Fill(20), clWhite);
  Take();
  ui.Click(calendar, Centre(DayRect(20)));
  EXPECT_EQ(calendar->Day(), 20);
  EXPECT_TRUE(calendar->DayClicked());
  EXPECT_EQ(Take(), (std::vector<std::string>{"sel"})) << "a click tells of the date, not of the day";
  EXPECT_EQ(Fill(20), clAqua);
  EXPECT_EQ(Fill(15), clWhite);
  ui.Advance(1000);  // not a double click
  ui.Click(calendar, Centre(DayRect(20)));
  EXPECT_EQ(Take(), (std::vector<std::string>{"sel"}));
  // Nothing happens for a click off the days, nor with ReadOnly.
  ui.Advance(1000);
  ui.Click(calendar, TPoint{calendar->Layout().gridLeft + 2, calendar->Layout().gridTop + 2});  // a day name
  calendar->SetBoolean(TZYKCustomCalendar::kReadOnly, true);
  ui.Advance(1000);
  ui.Click(calendar, Centre(DayRect(3)));
  EXPECT_EQ(calendar->Day(), 20);
  EXPECT_TRUE(Take().empty());
  EXPECT_TRUE(calendar->Focused());
  // A key moves the selection too, painting the old cell plain and the new one selected.
  ui.Key(win::VK_DOWN);
  EXPECT_EQ(calendar->Day(), 27);
  EXPECT_EQ(Fill(27), clAqua);
  EXPECT_EQ(Fill(20), clWhite);
  EXPECT_EQ(calendar->SelectedCell(), ZYKCalendarDayCell(calendar->Layout(), 27));
}

TEST_F(Calendar, AClickOnTheMonthTitleSelectsNoDay) {
  for (const auto& [direction, captions] :
       {std::pair{ddLeftRight, dpNone}, std::pair{ddLeftRight, dpSecond}, std::pair{ddTopBottom, dpFirst}}) {
    calendar->SetDayDirection(direction);
    calendar->SetDays(captions);
    Show();
    Take();
    const Layout& l = calendar->Layout();
    ui.Click(calendar, TPoint{l.gridLeft + l.cellWidth * 3 + 2, l.gridTop - 2});
    EXPECT_EQ(calendar->Day(), 15) << int(direction) << " " << int(captions);
    EXPECT_TRUE(Take().empty());
  }
}

TEST_F(Calendar, SetterEventsAndBounds) {
  Take();
  calendar->SetDate(calendar->GetDate());  // the same date tells again
  EXPECT_EQ(Take(), (std::vector<std::string>{"year 2027", "month 1", "day 15"}));
  calendar->SetWord(TZYKCustomCalendar::kMonth, 12);
  calendar->SetWord(TZYKCustomCalendar::kMonth, 13);
  EXPECT_EQ(calendar->Month(), 12);
  EXPECT_EQ(Take(), (std::vector<std::string>{"month 12", "month 12"}));
  calendar->SetDate(EncodeDate(2027, 3, 31));
  Take();
  calendar->SetWord(TZYKCustomCalendar::kMonth, 4);  // the day follows without an event of its own
  EXPECT_EQ(calendar->Day(), 30);
  EXPECT_EQ(Take(), (std::vector<std::string>{"month 4"}));
  calendar->SetWord(TZYKCustomCalendar::kDay, 40);
  calendar->SetWord(TZYKCustomCalendar::kDay, 0);
  EXPECT_EQ(calendar->Day(), 1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"day 30", "day 1"}));
  // Years stay within 1..9999.
  calendar->SetWord(TZYKCustomCalendar::kYear, 0);
  EXPECT_EQ(calendar->Year(), 1);
  calendar->SetWord(TZYKCustomCalendar::kYear, 10000);
  EXPECT_EQ(calendar->Year(), 9999);
  calendar->SetWord(TZYKCustomCalendar::kYear, 65535);
  EXPECT_EQ(Take(), (std::vector<std::string>{"year 1", "year 9999"}));
  calendar->SetDate(EncodeDate(9999, 12, 31) + 400);
  EXPECT_EQ(calendar->GetDate(), EncodeDate(9999, 12, 31));
  calendar->SetDate(EncodeDate(1, 1, 1) - 3);
  EXPECT_EQ(calendar->GetDate(), EncodeDate(1, 1, 1));
  Show();  // and paints there

  for (const uint8_t bad : {uint8_t{0}, uint8_t{8}}) {
    calendar->SetStartDay(bad);
    EXPECT_EQ(calendar->StartDay(), 1);
  }
  calendar->SetBoolean(TZYKCustomCalendar::kDayClicked, true);
  EXPECT_TRUE(calendar->DayClicked());
}

TEST_F(Calendar, SpecialDatesWinOverTheMarkedWeekdayAndTheDrawEvents) {
  TZYKSpecialDates* red = calendar->SpecialDates().Add();
  Solid(red->Style(), clRed);
  TZYKSpecialDates* drawn = calendar->SpecialDates().Add();
  std::set<int> drawnDays, ownDays;
  drawn->OnDraw = [&](TObject*, TCanvas*, TRect, int day) { drawnDays.insert(day); };
  calendar->OnDraw = [&](TObject*, TCanvas*, TRect, int day) { ownDays.insert(day); };
  calendar->AddSpecialDate(0, "red", EncodeDate(2027, 1, 4) + 0.75);  // a Monday, late in the day
  calendar->AddSpecialDate(0, "next year", EncodeDate(2028, 1, 5));
  calendar->AddSpecialDate(1, "drawn", EncodeDate(2027, 1, 6));
  calendar->AddSpecialDate(1, "also red", EncodeDate(2027, 1, 4));
  calendar->SetMarkedDay(2);  // Mondays
  Show();
  Snap("calendar_special");
  EXPECT_EQ(Fill(4), clRed);
  EXPECT_EQ(Fill(11), clYellow);
  EXPECT_EQ(drawnDays, std::set<int>{6});
  // The calendar's own event paints the normal days, the selected one under its selected look too.
  EXPECT_EQ(ownDays.size(), 31u - 2 - 3);
  EXPECT_EQ(ownDays.count(15), 1u);
  EXPECT_EQ(ownDays.count(11), 0u);
  EXPECT_EQ(ownDays.count(5), 1u) << "a special date marks only the day of its year";
  EXPECT_EQ(calendar->DateInList(EncodeDate(2027, 1, 4)), (TPoint{0, 0}));
  EXPECT_EQ(calendar->DateInList(EncodeDate(2027, 1, 6)), (TPoint{1, 0}));
}

TEST_F(Calendar, HintsTellTheSpecialDatesOrTheDateOfTheDayUnderThePointer) {
  TZYKSpecialDates* first = calendar->SpecialDates().Add();
  first->SetCaption("Work");
  TZYKSpecialDates* second = calendar->SpecialDates().Add();
  second->SetCaption("Home");
  second->SetAddTimeToHintText(true);
  TZYKSpecialDates* silent = calendar->SpecialDates().Add();
  calendar->AddSpecialDate(0, "Review", EncodeDate(2027, 1, 20));
  calendar->AddSpecialDate(1, "Dinner", EncodeDate(2027, 1, 20) + EncodeTime(19, 30, 0, 0));
  calendar->AddSpecialDate(2, "", EncodeDate(2027, 1, 21));
  silent->SetCaption("");
  std::string text;
  calendar->GetDayStrings(2027, 1, 20, text);
  EXPECT_EQ(text, "Work:\r\n\r\nReview\n\rHome:\r\n\r\nDinner(19:30:00)");
  calendar->GetDayStrings(2027, 1, 21, text);
  EXPECT_EQ(text, "");

  calendar->SetBoolean(TZYKCustomCalendar::kShowDayHint, true);
  Show();
  ui.MoveTo(calendar, Centre(DayRect(20)));
  EXPECT_TRUE(HintShows());
  EXPECT_EQ(calendar->HintWindow().Caption(), "Work:\r\n\r\nReview\n\rHome:\r\n\r\nDinner(19:30:00)");
  // Below and right of the pointer, with room for its longest line in the hint's own font.
  THintWindow& hint = calendar->HintWindow();
  win::POINT cursor{};
  win::GetCursorPos(&cursor);
  EXPECT_EQ(hint.Left(), cursor.X + 20);
  EXPECT_EQ(hint.Top(), cursor.Y + 20);
  hint.Canvas().Font().Assign(&hint.Font());
  EXPECT_GT(hint.ClientWidth(), hint.Canvas().TextWidth("Dinner(19:30:00)"));
  EXPECT_GT(hint.ClientHeight(), 4 * hint.Canvas().TextHeight("W"));
  ui.MoveTo(calendar, Centre(DayRect(21)));
  EXPECT_FALSE(HintShows()) << "a special day with nothing to say shows no hint";
  ui.MoveTo(calendar, Centre(DayRect(7)));
  EXPECT_TRUE(HintShows());
  EXPECT_EQ(calendar->HintWindow().Caption(), ShortDayNames[5] + ", 7.1.");
  // Off the days the hint goes; back on the same day it stays away until another day.
  ui.MoveTo(calendar, TPoint{calendar->Layout().gridLeft + 2, calendar->Layout().gridTop + 2});
  EXPECT_FALSE(HintShows());
  ui.MoveTo(calendar, Centre(DayRect(7)));
  EXPECT_FALSE(HintShows());
  ui.MoveTo(calendar, Centre(DayRect(8)));
  EXPECT_TRUE(HintShows());
  // Without the special-day hint, a special day gets the day hint.
  calendar->SetBoolean(TZYKCustomCalendar::kShowSpecialDayHint, false);
  ui.MoveTo(calendar, Centre(DayRect(20)));
  EXPECT_EQ(calendar->HintWindow().Caption(), ShortDayNames[4] + ", 20.1.");
  // A new selection takes the hint away.
  calendar->SetFocus();
  ui.Key(win::VK_RIGHT);
  EXPECT_FALSE(HintShows());
}

TEST_F(Calendar, WeeksStartOnTheStartDayWithItsName) {
  calendar->SetStartDay(2);
  calendar->SetBoolean(TZYKCustomCalendar::kFixedDimens, false);
  calendar->SetDate(EncodeDate(2027, 2, 1));  // a Monday
  Show();
  EXPECT_EQ(calendar->Layout().firstDay, 1);
  EXPECT_EQ(calendar->Layout().rowCount, 5);
  calendar->SetBoolean(TZYKCustomCalendar::kUseLongDayNames, true);
  calendar->SetDays(dpBoth);
  Show();
  EXPECT_EQ(calendar->Layout().rowCount, 6);

  // A new calendar begins its weeks where the locale does.
  FirstDayOfWeek = 2;
  auto* local = New<TZYKCalendar>(form);
  EXPECT_EQ(local->StartDay(), 2);
}

TEST_F(Calendar, AFormFileKeepsTheDateAndBoundsYearsOutOfRange) {
  calendar->SetDate(EncodeDate(2024, 2, 29));
  calendar->SetStartDay(1);
  const std::string text = ComponentToText(form);
  EXPECT_NE(text.find("StartDay = 1"), std::string::npos) << "always stored";
  EXPECT_LT(text.find("Date ="), text.find("Day ="));
  auto* copy = New<TForm>(Application);
  TextToComponent(text, copy);
  auto* read = Cast<TZYKCalendar>(copy->FindComponent("Cal"));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->GetDate(), EncodeDate(2024, 2, 29));
  copy->Free();

  for (const auto& [year, expected] : {std::pair{0, 1}, std::pair{20000, 9999}}) {
    copy = New<TForm>(Application);
    TextToComponent("object CalForm: TForm\n  object Cal: TZYKCalendar\n    Date = 0\n    Year = " +
                        std::to_string(year) + "\n    Month = 2\n    Day = 29\n  end\nend\n",
                    copy);
    read = Cast<TZYKCalendar>(copy->FindComponent("Cal"));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Year(), expected);
    EXPECT_EQ(read->Day(), 28);
    copy->Free();
  }
}

TEST_F(Calendar, StartingWithTheActualDateSelectsTodayWithoutEvents) {
  ManualClock time{EncodeDate(2031, 7, 4) + EncodeTime(9, 0, 0, 0)};
  ScopedClock useTime{time};
  Take();
  calendar->SetBoolean(TZYKCustomCalendar::kStartWithActualDate, true);
  EXPECT_EQ(calendar->GetDate(), EncodeDate(2031, 7, 4));
  EXPECT_TRUE(Take().empty());
  // Loaded, it takes today's date in place of the one in the file.
  calendar->SetDate(EncodeDate(2020, 2, 2));
  const std::string text = ComponentToText(form);
  time.Set(EncodeDate(2032, 1, 9));
  auto* copy = New<TForm>(Application);
  TextToComponent(text, copy);
  auto* read = Cast<TZYKCalendar>(copy->FindComponent("Cal"));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->GetDate(), EncodeDate(2032, 1, 9));
  copy->Free();
}

TEST_F(Calendar, ADisabledCalendarDrawsItsTextsDisabledAndOddDatesPaintNothing) {
  calendar->SpecialDates().Add();
  for (const double odd : {std::nan(""), 1e300, -1e300, 4e6})
    calendar->AddSpecialDate(0, "odd", odd);  // no day of the years 1..9999
  Show();
  const TRect selected = DayRect(15);
  const auto navyPixels = [&] {
    int count = 0;
    for (int y = selected.Top; y < selected.Bottom; ++y)
      for (int x = selected.Left; x < selected.Right; ++x) count += ui.Pixel(calendar, {x, y}) == clNavy;
    return count;
  };
  EXPECT_GT(navyPixels(), 0);
  calendar->SetEnabled(false);
  calendar->Invalidate();
  ui.Pump();
  EXPECT_EQ(navyPixels(), 0);
  EXPECT_EQ(calendar->DateInList(std::nan("")), (TPoint{-1, -1}));
  // Asks a dialog for the arrow keys.
  EXPECT_NE(calendar->Perform(win::WM_GETDLGCODE, 0, 0) & win::DLGC_WANTARROWS, 0);
}

TEST_F(Calendar, TheAlarmTimerIsHeldAndStaysOffOnTheTestClock) {
  Show();
  const uint16_t ident = calendar->TimerIdent();
  ASSERT_NE(ident, 0);
  TZYKTimerItem* timer = ZYKApplication->GetTimer(ident);
  ASSERT_NE(timer, nullptr);
  EXPECT_EQ(timer->Interval(), 60000);
  EXPECT_FALSE(timer->Enabled());
  ui.Advance(180000);
  EXPECT_FALSE(timer->Enabled());
  // Switched on from outside, its tick switches it off again and changes nothing.
  timer->SetEnabled(true);
  ui.Advance(60000);
  EXPECT_FALSE(timer->Enabled());
  EXPECT_EQ(calendar->GetDate(), EncodeDate(2027, 1, 15));
  calendar->Free();
  calendar = nullptr;
  EXPECT_EQ(ZYKApplication->GetTimer(ident), nullptr) << "given back to the pool";
}

TEST_F(Calendar, WithAFullPoolACalendarDoesWithoutItsTimer) {
  std::vector<uint16_t> taken;
  while (const uint16_t ident = ZYKApplication->AddTimer(1000, nullptr)) taken.push_back(ident);
  auto* full = Cast<TZYKCalendar>(TextToComponent(
      "object Full: TZYKCalendar\n  Date = 46402\n  StartDay = 2\n  Width = 200\n  Height = 180\nend\n", nullptr));
  ASSERT_NE(full, nullptr);
  EXPECT_EQ(full->TimerIdent(), 0);
  full->SetParent(form);
  Show();
  ui.Advance(120000);
  full->Free();
  for (const uint16_t ident : taken) ZYKApplication->RemoveTimer(ident);
}

}  // namespace
}  // namespace zyk
