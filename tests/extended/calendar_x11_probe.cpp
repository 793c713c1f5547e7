// A form with a month calendar in a real window, driven by tools/x11-check-calendar under X11. It tells where the
// cells and buttons are once the calendar has painted, then what the calendar does, a line at a time.
#include <string>

#include "support/x11_probe.h"

#include <zyk/controls/buttons/speed_button.h>
#include <zyk/extended/calendar/calendar.h>
#include <zyk/platform/rtl/datetime/date_text.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/forms/hints.h>
#include <zyk/platform/vcl/stdctrls/timer.h>

using zyk::probe::Say;

int main() {
  using namespace zyk;
  auto* form = probe::OpenForm("zyk calendar probe");
  form->SetBounds(100, 100, 360, 320);
  auto* calendar = New<TZYKCalendar>(form);
  calendar->SetParent(form);
  calendar->SetBounds(10, 10, 330, 260);
  calendar->Header().SetElements({heMonthName, heMonthBtns, heYear, heYearBtns});
  calendar->SetStartDay(2);
  calendar->SetDate(EncodeDate(2027, 1, 15));
  calendar->SetBoolean(TZYKCustomCalendar::kShowDayHint, true);
  TZYKSpecialDates* group = calendar->SpecialDates().Add();
  group->SetCaption("Work");
  group->Style().FillObject().SetFillStyle(sfBrush);
  group->Style().FillObject().Brush().SetColor(clYellow);
  calendar->AddSpecialDate(0, "Review", EncodeDate(2027, 1, 20));
  // Both handlers are attached after the setup above, so setting the start date prints no "sel" or
  // "month" line. A pick of the 22nd of January prints "sel 2027-01-22".
  calendar->OnDateSel = [](TObject*, TDateTime date) { Say("sel " + FormatDateTime("yyyy-mm-dd", date)); };
  calendar->OnMonthChange = [](TObject*, int month) { Say("month " + std::to_string(month)); };

  const auto at = [calendar](TPoint client) {
    const TPoint p = calendar->ClientToScreen(client);
    return std::to_string(p.X) + " " + std::to_string(p.Y);
  };
  // Gives the middle of a day's cell as screen "x y". The cell comes from the calendar's layout,
  // so call this only once that has been worked out.
  const auto dayAt = [calendar, at](int day) {
    const TPoint cell = ZYKCalendarDayCell(calendar->Layout(), day);
    const TRect r = calendar->CellRect(cell.X, cell.Y);
    return at({(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
  };
  auto* timer = New<TTimer>(form);
  timer->SetInterval(50);
  bool ready = false;
  std::string hint;
  // The handler holds main's locals by reference; they stay valid because Run returns before
  // main's frame goes.
  timer->OnTimer = [&](TObject*) {
    // A cell width of zero means there is no layout to measure yet, so the check repeats every 50
    // ms until "ready" is said, once.
    if (!ready && calendar->Layout().cellWidth > 0) {
      ready = true;
      const TZYKCustomSpeedButton& next = calendar->Button(TZYKCalendarButton::MonthForward);
      // Six numbers: x and y for day 22, for day 20, which has the special date, and for a point 8
      // pixels inside the next-month button.
      Say("ready " + dayAt(22) + " " + dayAt(20) + " " + at({next.Left() + 8, next.Top() + 8}));
    }
    THintWindow& window = calendar->HintWindow();
    // The handle is asked for only if one exists; a missing or hidden window counts as an empty
    // hint.
    const std::string now = window.HandleAllocated() && win::IsWindowVisible(window.Handle())
                                ? std::string(window.Caption())
                                : std::string();
    // Only a change is told, so a hint that goes away prints "hint " with nothing after it.
    if (now != hint) Say("hint " + (hint = now));
  };
  form->OnDestroy = [&](TObject*) { Say("exit"); };
  Application->Run();
  DoneApplication();
}
