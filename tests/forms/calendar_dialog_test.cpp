// The calendar dialog: the date as text, OK and Cancel, the day chosen by mouse and keys, the opening on today,
// the actual-date button and the close on a double click.
#include <gtest/gtest.h>

#include <string>

#include "dialog_probe.h"
#include "support/library_application.h"

#include <zyk/extended/calendar/calendar.h>
#include <zyk/forms/dialogs/calendar_dialog.h>
#include <zyk/platform/rtl/datetime/clock.h>
#include <zyk/platform/rtl/datetime/date_text.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/vcl/forms/application.h>

namespace zyk {
namespace {

// Drives the calendar dialog with mouse and keys under a clock fixed at 9 March 2027, 18:00, so
// that today is the same on every run. A case sets the held date, queues what the user does, runs
// Execute() and then reads the date back. CalendarOf finds the calendar on the shown form and
// DayAt turns a day number into a point to click. The dialog is made in SetUp, after the clock is
// in place, because it takes its first date from it.
class CalendarDialogTest : public ::testing::Test {
 protected:
  void SetUp() override { dialog = New<TZYKCalendarDlg>(Application); }
  static TZYKCalendar* CalendarOf(TCustomForm& form) { return ComponentsOf<TZYKCalendar>(form).at(0); }
  /// The middle of the day's cell, in the calendar's client coordinates.
  static TPoint DayAt(TZYKCalendar* calendar, int day) {
    // The day gives a column and row in the month now shown, and these give the cell's rectangle;
    // the point therefore holds until the calendar changes its month.
    const TPoint cell = ZYKCalendarDayCell(calendar->Layout(), day);
    const TRect r = calendar->CellRect(cell.X, cell.Y);
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
  }
  ManualClock clock{EncodeDate(2027, 3, 9) + 0.75};  // 9 March 2027, 18:00
  // Declared after the clock it refers to and before the rest, so it is destroyed before that
  // clock and the clock is in force while the other members are made.
  ScopedClock useClock{clock};
  TestUi ui;
  LibraryApplication library;
  TZYKCalendarDlg* dialog = nullptr;
};

TEST_F(CalendarDialogTest, ADateTextThatIsNoDateHoldsNow) {
  EXPECT_EQ(dialog->DateTime(), EncodeDate(2027, 3, 9) + 0.75) << "made now";
  // "31/31/31" is no date in any order of day, month and year, as there is no month 31.
  for (const char* text : {"", "not a date", "31/31/31"}) {
    dialog->SetDate(text);
    EXPECT_EQ(dialog->DateTime(), EncodeDate(2027, 3, 9) + 0.75) << text;
    EXPECT_EQ(dialog->Date(), DateToStr(EncodeDate(2027, 3, 9)));
  }
  // Written by DateToStr so that the text has the form SetDate reads, whatever date format is set.
  dialog->SetDate(DateToStr(EncodeDate(2026, 12, 24)));
  EXPECT_EQ(dialog->DateTime(), EncodeDate(2026, 12, 24));
}

TEST_F(CalendarDialogTest, OkTakesTheDayClickedWithoutItsTimeAndCancelOrEscTakeNothing) {
  // The half day is noon. The calendar shows the bare 15 January, and after OK the result is 22
  // January with no fraction left.
  dialog->SetDateTime(EncodeDate(2027, 1, 15) + 0.5);
  std::string caption;
  ui.AnswerModal([&](TCustomForm& form) {
    caption = form.Caption();
    TZYKCalendar* calendar = CalendarOf(form);
    EXPECT_EQ(calendar->GetDate(), EncodeDate(2027, 1, 15));
    ui.Click(calendar, DayAt(calendar, 22));
    Look(ui, "calendar_dialog");
    ui.Key(win::VK_RETURN);
  });
  EXPECT_TRUE(dialog->Execute());
  EXPECT_EQ(caption, "Calendar...");
  EXPECT_EQ(dialog->DateTime(), EncodeDate(2027, 1, 22));

  // Both rounds click day 3 first, so a held date still at the 22nd shows that the click was
  // dropped.
  for (bool byEsc : {false, true}) {
    ui.AnswerModal([&](TCustomForm& form) {
      TZYKCalendar* calendar = CalendarOf(form);
      ui.Click(calendar, DayAt(calendar, 3));
      if (byEsc)
        ui.Key(win::VK_ESCAPE);
      else
        ui.Click(ButtonCaptioned(form, "Cancel"));
    });
    // Esc presses Cancel, the first of the two cancel buttons (OK is one too).
    EXPECT_FALSE(dialog->Execute());
    EXPECT_EQ(dialog->DateTime(), EncodeDate(2027, 1, 22));
  }
}

TEST_F(CalendarDialogTest, StartWithActualDateOpensOnTodayAndTheHeldDateWaitsForOk) {
  dialog->SetDateTime(EncodeDate(2020, 6, 1));
  dialog->SetStartWithActualDate(true);
  TDateTime shown = 0;
  ui.AnswerModal([&](TCustomForm& form) {
    shown = CalendarOf(form)->GetDate();
    ui.Click(ButtonCaptioned(form, "Cancel"));
  });
  EXPECT_FALSE(dialog->Execute());
  EXPECT_EQ(shown, EncodeDate(2027, 3, 9));
  EXPECT_EQ(dialog->DateTime(), EncodeDate(2020, 6, 1));
}

TEST_F(CalendarDialogTest, TheActualDateButtonGoesToTodayAndADoubleClickClosesWhenAsked) {
  dialog->SetDateTime(EncodeDate(2027, 1, 15));
  size_t buttons = 0;
  ui.AnswerModal([&](TCustomForm& form) {
    buttons = 0;
    // Visible() adds 1 or 0. The sum is 2 for OK and Cancel; other buttons may exist but are
    // hidden.
    for (TButton* b : ComponentsOf<TButton>(form)) buttons += b->Visible();
    ui.DoubleClick(CalendarOf(form), DayAt(CalendarOf(form), 20));
    EXPECT_TRUE(form.Visible()) << "a double click only selects";
    ui.Click(ButtonCaptioned(form, "OK"));
  });
  EXPECT_TRUE(dialog->Execute());
  EXPECT_EQ(buttons, 2u);
  EXPECT_EQ(dialog->DateTime(), EncodeDate(2027, 1, 20));

  dialog->SetActualDateButton(true);
  dialog->SetCloseOnDblClick(true);
  TDateTime today = 0;
  ui.AnswerModal([&](TCustomForm& form) {
    TZYKCalendar* calendar = CalendarOf(form);
    ui.Click(ButtonCaptioned(form, "Actual date"));
    today = calendar->GetDate();
    EXPECT_TRUE(form.Visible());
    // The point is worked out after the jump to March: the 12th is a Friday there but a Tuesday in
    // January, so an earlier point would hit another day. The double click closes the form, and no
    // OK follows.
    ui.DoubleClick(calendar, DayAt(calendar, 12));
  });
  EXPECT_TRUE(dialog->Execute());
  EXPECT_EQ(today, EncodeDate(2027, 3, 9));
  EXPECT_EQ(dialog->DateTime(), EncodeDate(2027, 3, 12));
}

}  // namespace
}  // namespace zyk
