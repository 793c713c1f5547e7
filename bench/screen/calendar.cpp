// calendar_paint_10_dates, calendar_paint_10000_dates: a shown month calendar painted whole, until it is on the
// screen, with ten special dates and with ten thousand (the same six in the month shown, the rest in other years);
// calendar_hover_10_dates, calendar_hover_10000_dates: the pointer moved from a special day to a plain one and back,
// each move showing that day's hint. Prints `zyk workload value unit` lines: the median of n samples after one
// warm-up, per paint and per move.
#include "support/screen_bench.h"

#include <chrono>

#include <zyk/extended/calendar/calendar.h>
#include <zyk/foundation/application/application.h>
#include <zyk/platform/desktop/default_display.h>
#include <zyk/platform/rtl/units.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/forms/form.h>

using namespace zyk;

namespace {

using bench::Painted;
using bench::Report;

constexpr int kPaints = 200;
constexpr int kMoves = 400;

double Milliseconds(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// Six dates in January 2027, the month shown, and the rest spread over the years around it.
void AddDates(TZYKCalendar& calendar, int count) {
  calendar.SpecialDates().Clear();
  for (const char* caption : {"Work", "Home", "Travel"}) calendar.SpecialDates().Add()->SetCaption(caption);
  for (int day : {3, 8, 12, 19, 20, 27}) calendar.AddSpecialDate(day % 3, "In the month", EncodeDate(2027, 1, day));
  const TDateTime first = EncodeDate(1990, 1, 1);
  for (int i = 6; i < count; ++i) {
    TDateTime date = first + (i * 37) % 18000;
    if (date >= EncodeDate(2027, 1, 1) && date < EncodeDate(2027, 2, 1)) date += 400;
    calendar.AddSpecialDate(i % 3, "Elsewhere", date + 0.5);
  }
}

}  // namespace

int main() {
  InitApplication();
  desktop::UseDefaultDisplay();
  Application->Initialize();
  InitializeUnit(ZYKClassUnit);
  auto* form = New<TForm>(Application);
  form->SetBounds(50, 50, 420, 360);
  form->Show();
  auto* calendar = New<TZYKCalendar>(form);
  calendar->SetParent(form);
  calendar->SetBounds(10, 10, 380, 300);
  calendar->Header().SetElements({heMonthName, heMonthBtns, heYear, heYearBtns});
  calendar->SetDate(EncodeDate(2027, 1, 15));
  calendar->SetBoolean(TZYKCustomCalendar::kShowDayHint, true);
  Painted(form);

  const auto cellCentre = [&](int day) {
    const TPoint cell = ZYKCalendarDayCell(calendar->Layout(), day);
    const TRect r = calendar->CellRect(cell.X, cell.Y);
    return win::MAKELPARAM(static_cast<uint16_t>((r.Left + r.Right) / 2),
                           static_cast<uint16_t>((r.Top + r.Bottom) / 2));
  };
  const auto paints = [&] {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kPaints; ++i) {
      calendar->Invalidate();
      Painted(calendar);
    }
    return Milliseconds(start) / kPaints;
  };
  const auto hovers = [&] {
    const win::LPARAM special = cellCentre(19), plain = cellCentre(21);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kMoves; ++i) {
      calendar->Perform(win::WM_MOUSEMOVE, 0, i % 2 ? plain : special);
      Painted(&calendar->HintWindow());
    }
    return Milliseconds(start) / kMoves;
  };
  for (const int count : {10, 10000}) {
    AddDates(*calendar, count);
    const std::string dates = "_" + std::to_string(count) + "_dates";
    Report("calendar_paint" + dates, 9, paints);
    Report("calendar_hover" + dates, 9, hovers);
  }
  form->Free();
  FinalizeUnits();
  return 0;
}
