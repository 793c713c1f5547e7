/*
 * Gives the page's calendars sample appointments, one hand-drawn special day and a shared
 * read-out. Appointments are placed relative to the current date, and selecting a day in any of
 * the calendars writes to the same two labels.
 */
#include <algorithm>
#include <string>

#include <zyk/extended/calendar/calendar.h>
#include <zyk/platform/rtl/datetime/clock.h>
#include <zyk/platform/rtl/datetime/date_text.h>
#include <zyk/platform/vcl/graphics/canvas.h>
#include <zyk/platform/vcl/stdctrls/label.h>

#include "wiring.h"

namespace zyk::gallery {

namespace {

const char* const kCalendars[] = {"CalToday", "CalWeeks", "CalPlain", "CalSpecial", "CalSmall"};

/// A deadline: the day's number in a red ring.
void DrawDeadline(TObject*, TCanvas* canvas, TRect r, int day) {
  canvas->Brush().SetStyle(bsSolid);
  canvas->Brush().SetColor(clWhite);
  canvas->FillRect(r);
  canvas->Pen().SetColor(clRed);
  canvas->Pen().SetWidth(2);
  // The ring is a circle 4 pixels smaller than the cell's shorter side, centred: a 30 by 20 cell
  // gives a size of 16, set in 7 from the left and 2 from the top.
  const int size = std::min(r.Width(), r.Height()) - 4;
  const int left = r.Left + (r.Width() - size) / 2, top = r.Top + (r.Height() - size) / 2;
  canvas->Ellipse(left, top, left + size, top + size);
  canvas->Pen().SetWidth(1);
  const std::string text = std::to_string(day);
  // With a clear brush the text is drawn without a background box, which would otherwise paint
  // over part of the ring.
  canvas->Brush().SetStyle(bsClear);
  canvas->Font().SetColor(clRed);
  canvas->TextOut(r.Left + (r.Width() - canvas->TextWidth(text)) / 2,
                  r.Top + (r.Height() - canvas->TextHeight(text)) / 2, text);
}

}  // namespace

void WireCalendar(TForm& page) {
  // This month's appointments around today.
  if (auto* today = Find<TZYKCalendar>(page, "CalToday")) {
    // A date counts in days and its fraction is the time: `+ 2 + 10.0 / 24` is the day after
    // tomorrow at 10:00, and `14.5 / 24` is 14:30.
    const TDateTime now = Date();
    today->AddSpecialDate(0, "Planning", now + 2 + 10.0 / 24);
    today->AddSpecialDate(0, "Review", now + 9 + 14.5 / 24);
    today->AddSpecialDate(0, "Team lunch", now - 5 + 12.0 / 24);
    today->AddSpecialDate(1, "Anna", now + 9);
    today->AddSpecialDate(1, "Ben", now - 12);
  }
  // Index 2 is the third entry, hence the test for more than two before it is fetched.
  if (auto* special = Find<TZYKCalendar>(page, "CalSpecial"); special && special->SpecialDates().Count() > 2)
    special->SpecialDates().Items(2)->OnDraw = TZYKDrawCellEvent(&DrawDeadline);

  auto* dateLabel = Find<TLabel>(page, "DateLabel");
  auto* dayLabel = Find<TLabel>(page, "DayLabel");
  for (const char* name : kCalendars) {
    auto* calendar = Find<TZYKCalendar>(page, name);
    if (!calendar || !dateLabel || !dayLabel) continue;
    calendar->SetShowHint(true);
    calendar->OnDateSel = [calendar, dateLabel, dayLabel](TObject*, TDateTime date) {
      dateLabel->SetCaption(TCaption(std::string(calendar->Name()) + ": " + DateToStr(date)));
      std::string text;
      calendar->GetDayStrings(calendar->Year(), calendar->Month(), calendar->Day(), text);
      dayLabel->SetCaption(TCaption(text.empty() ? std::string("No special dates on this day.") : text));
    };
  }
}

}  // namespace zyk::gallery
