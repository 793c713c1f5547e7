// The calendar's value objects and dates: the cell and header styles and what they copy, the special-date groups
// copied from one calendar to another, the "FDates" block (its bytes, long texts, a block cut short), and date
// offsets with carries between the fields.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include <zyk/extended/calendar/calendar.h>
#include <zyk/extended/calendar/date_offset.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/streams/filer.h>
#include <zyk/platform/rtl/streams/form_text.h>
#include <zyk/platform/rtl/streams/stream.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/forms/form.h>

#include "support/library_application.h"

namespace zyk {
namespace {

// Checks the calendar's style objects, its groups of special dates and the date arithmetic beside
// it. Groups are filled through the calendar, then assigned to another calendar or streamed as
// bytes or text and read into a second form, where Entry fetches single records for comparison.
// This helper builds the date values for both sides of those comparisons, and Bytes gives the
// binary form that the block tests pick apart by offset. The offset test at the end needs no
// calendar: it runs a table of cases through one function.
TDateTime At(int y, int m, int d, int h = 0, int min = 0, int s = 0, int ms = 0) {
  return ComposeDateTime(EncodeDate(y, m, d), EncodeTime(h, min, s, ms));
}

// Streams the component with everything below it and returns the raw bytes. The position is at the
// end after writing, so it must go back to 0 before the bytes are read; the string is a copy and
// outlives the stream.
std::string Bytes(TComponent* root) {
  Owned<TMemoryStream> stream(New<TMemoryStream>());
  WriteComponentToStream(*stream, root);
  std::string bytes(static_cast<size_t>(stream->Size()), '\0');
  stream->SetPosition(0);
  stream->ReadBuffer(bytes.data(), stream->Size());
  return bytes;
}

class CalendarDates : public ::testing::Test {
 protected:
  // Classes are registered because reading a form file creates components by class name. The names
  // matter as well: tests look the calendar up as "Cal" in the copy.
  void SetUp() override {
    RegisterClasses<TForm, TZYKCalendar>();
    form = New<TForm>(Application);
    form->SetName("DatesForm");
    calendar = New<TZYKCalendar>(form);
    calendar->SetName("Cal");
    calendar->SetParent(form);
  }
  void TearDown() override {
    if (form) form->Free();
  }
  // Takes the calendar as an argument so that it serves copies too, and returns the record by
  // value, so that it stays usable after the list changes.
  TZYKDateRecord Entry(const TZYKCalendar& c, int group, int index) {
    TZYKDateRecord rec;
    c.SpecialDates().Items(group)->Dates()->GetDate(index, rec);
    return rec;
  }

  // TearDown runs before these members are destroyed, so the form is freed while the application
  // and the display still exist.
  TestUi ui;
  LibraryApplication library;
  TForm* form = nullptr;
  // Owned by the form. A test that frees it early sets this to null.
  TZYKCalendar* calendar = nullptr;
};

TEST_F(CalendarDates, HeaderSettersIgnoreWhatTheyShouldAndCopyOnlyPartOfAHeader) {
  TZYKCalendarHeader& header = calendar->Header();
  int changes = 0;
  header.OnChange = [&](TObject*) { ++changes; };
  // 7 is refused without a report and the height stays at 16, while 8 is accepted. That makes 8
  // the least value allowed and leaves one change counted.
  header.SetMinHeight(7);
  EXPECT_EQ(header.MinHeight(), 16);
  header.SetMinHeight(8);
  EXPECT_EQ(header.MinHeight(), 8);
  EXPECT_EQ(changes, 1);
  // The style reaches the year buttons at the next paint; only shown month buttons announce it.
  header.SetElements({heYear, heYearBtns});
  // Choosing the elements reports a change of its own, so the count starts afresh before the
  // button style is tried.
  changes = 0;
  header.SetBtnStyle(ubsFlat);
  EXPECT_EQ(header.ButtonStyle(), ubsFlat);
  EXPECT_EQ(changes, 0);
  header.SetElements({heMonthBtns});
  header.SetBtnStyle(ubsWin31);
  // One change for showing the month buttons and one for the style, now that buttons announcing it
  // are shown.
  EXPECT_EQ(changes, 2);

  // Made without an owner, so the test frees it at the end. Some values are set away from their
  // defaults and the rest are left alone; after Assign the header must show both kinds, including
  // the default elements and button style.
  auto* other = New<TZYKCalendarHeader>();
  other->SetRepeatingInterval(300);
  other->SetBoolean(1, true);
  other->Style().SetMask("<d>");
  header.Assign(other);
  EXPECT_EQ(header.Elements(), TZYKHeaderElements{heMonthName});
  EXPECT_TRUE(header.ButtonsToText());
  EXPECT_EQ(header.ButtonStyle(), ubsAutoDetect);
  EXPECT_EQ(header.Style().Mask(), "<d>");
  EXPECT_EQ(header.RepeatingInterval(), 100);  // neither the interval nor the least height is copied
  EXPECT_EQ(header.MinHeight(), 8);
  other->Free();
}

TEST_F(CalendarDates, ACellCopiesItsObjectsAndMaskButKeepsItsAlignment) {
  auto* source = New<TZYKCalendarCell>();
  source->Font().SetColor(clRed);
  source->Font3D().SetStyle(tdRaised);
  source->Bevel().SetMode(bmStandard);
  source->FillObject().Brush().SetColor(clYellow);
  source->SetMask("[d]");
  // Set away from the centre on purpose, since a copied alignment would otherwise go unnoticed.
  source->SetAlignment(agTopLeft);
  TZYKCalendarCell& cell = calendar->CellStyle();
  cell.Assign(source);
  EXPECT_EQ(cell.Font().Color(), clRed);
  EXPECT_EQ(cell.Font3D().Style(), tdRaised);
  EXPECT_EQ(cell.Bevel().Mode(), bmStandard);
  EXPECT_EQ(cell.FillObject().Brush().Color(), clYellow);
  EXPECT_EQ(cell.Mask(), "[d]");
  EXPECT_EQ(cell.Alignment(), agCenter);
  // The header belongs to another class than a cell, so the assignment raises.
  EXPECT_THROW(cell.Assign(&calendar->Header()), EConvertError);
  source->Free();
}

TEST_F(CalendarDates, AlarmSettingsAreKeptAndCopiedWithoutAChange) {
  TZYKSpecialDates* group = calendar->SpecialDates().Add();
  TZYKAlarmObject& alarm = group->AlarmObject();
  int changes = 0;
  alarm.OnChange = [&](TObject*) { ++changes; };
  alarm.SetBoolean(1, true);  // unchanged
  // Both calls so far pass the value already held and report nothing.
  alarm.SetInteger(3, 0);
  alarm.SetBoolean(0, true);
  alarm.SetInteger(1, -2);
  alarm.SetAlarm(amAfter);
  alarm.SetInteger(9, 5);  // no such setting
  // Three settings really changed. The two unchanged ones and the unknown index 9 add nothing.
  EXPECT_EQ(changes, 3);
  auto* copy = New<TZYKAlarmObject>();
  int copied = 0;
  copy->OnChange = [&](TObject*) { ++copied; };
  copy->Assign(&alarm);
  // Assign fills the receiver quietly, so a handler on the copy doesn't hear of it.
  EXPECT_EQ(copied, 0);
  EXPECT_TRUE(copy->GetBoolean(0));
  EXPECT_EQ(copy->GetInteger(1), -2);
  EXPECT_EQ(copy->Alarm(), amAfter);
  copy->Free();
}

TEST_F(CalendarDates, AssignedSpecialDatesBringTheirDatesCaptionsAndTimeFlag) {
  TZYKSpecialDates* holidays = calendar->SpecialDates().Add();
  holidays->SetCaption("Holidays");
  holidays->SetAddTimeToHintText(true);
  holidays->Style().SetMask("*d*");
  calendar->AddSpecialDate(0, "New Year", At(2027, 1, 1, 9, 30));
  calendar->AddSpecialDate(0, "Epiphany", At(2027, 1, 6));

  auto* target = New<TZYKCalendar>(form);
  // A group that is there before the assignment has to disappear; the count of 1 further down
  // shows that groups are replaced, not appended.
  target->SpecialDates().Add()->SetCaption("gone");
  target->SetSpecialDates(&calendar->SpecialDates());
  ASSERT_EQ(target->SpecialDates().Count(), 1);
  TZYKSpecialDates& copy = *target->SpecialDates().Items(0);
  EXPECT_EQ(copy.Caption(), "Holidays");
  EXPECT_TRUE(copy.AddTimeToHintText());
  EXPECT_EQ(copy.Style().Mask(), "*d*");
  ASSERT_EQ(copy.Dates()->Count(), 2);
  EXPECT_EQ(Entry(*target, 0, 0).Text, "New Year");
  EXPECT_EQ(Entry(*target, 0, 1).Date, At(2027, 1, 6));
  // Copies of the entries, in a list of the copy's own: the source may change and go.
  EXPECT_NE(copy.Dates(), holidays->Dates());
  calendar->SetSpecialDates(&calendar->SpecialDates());  // its own: nothing changes
  EXPECT_EQ(holidays->Dates()->Count(), 2);
  // The source first loses an entry and then goes altogether. If the target shared the list or its
  // records, its count or its texts would suffer. From here on the pointer to the source group
  // must not be used.
  calendar->RemoveSpecialDate(0, 0);
  calendar->Free();
  calendar = nullptr;
  EXPECT_EQ(copy.Dates()->Count(), 2);
  // The answer is a pair, group then entry. The entry was stored with 9:30 as its time, and asking
  // for the bare day still finds it.
  EXPECT_EQ(target->DateInList(EncodeDate(2027, 1, 1)), (TPoint{0, 0}));

  // The design-time editor hands a group its own list back; that keeps every entry.
  copy.SetDates(copy.Dates());
  EXPECT_EQ(copy.Dates()->Count(), 2);
  // Another list's entries are copied in place of the group's.
  auto* other = New<TZYKDateList>();
  other->AddDate(TZYKDateRecord{At(2030, 5, 5), "Fifth", 0, 0});
  copy.SetDates(other);
  // The list is freed straight after the call, so the group must hold entries of its own by then.
  other->Free();
  ASSERT_EQ(copy.Dates()->Count(), 1);
  EXPECT_EQ(Entry(*target, 0, 0).Text, "Fifth");
}

TEST_F(CalendarDates, AddingAndRemovingEntriesByIndex) {
  calendar->SpecialDates().Add();
  calendar->AddSpecialDate(0, std::string(45, 'x'), At(2027, 3, 1));
  // Indexes past the end are quietly ignored, for groups and entries alike, whereas negative ones
  // raise EListError. The removals below follow the same rule.
  calendar->AddSpecialDate(5, "no group", At(2027, 3, 2));  // past the last group: nothing
  EXPECT_THROW(calendar->AddSpecialDate(-1, "negative", At(2027, 3, 2)), EListError);
  ASSERT_EQ(calendar->SpecialDates().Items(0)->Dates()->Count(), 1);
  const TZYKDateRecord rec = Entry(*calendar, 0, 0);
  // 45 characters went in; the text is cut to 40 as it is added. The flags come out as 1 and 0
  // without the caller giving them.
  EXPECT_EQ(rec.Text, std::string(40, 'x'));
  EXPECT_EQ(rec.Flag1, 1);
  EXPECT_EQ(rec.Flag2, 0);
  calendar->RemoveSpecialDate(0, 3);
  calendar->RemoveSpecialDate(2, 0);
  EXPECT_THROW(calendar->RemoveSpecialDate(0, -1), EListError);
  EXPECT_EQ(calendar->SpecialDates().Items(0)->Dates()->Count(), 1);
  calendar->RemoveSpecialDate(0, 0);
  EXPECT_EQ(calendar->SpecialDates().Items(0)->Dates()->Count(), 0);
  // A pair of -1 means that the date is in no group.
  EXPECT_EQ(calendar->DateInList(EncodeDate(2027, 3, 1)), (TPoint{-1, -1}));
}

TEST_F(CalendarDates, DatesMovedWithinTheirListAreFoundWhereTheyAreNow) {
  calendar->SpecialDates().Add();
  calendar->AddSpecialDate(0, "first", At(2027, 5, 1));
  calendar->AddSpecialDate(0, "second", At(2027, 5, 2));
  // Looks a date up before anything moves, so that an answer remembered from here would be wrong
  // after the exchange.
  EXPECT_EQ(calendar->DateInList(EncodeDate(2027, 5, 2)), (TPoint{0, 1}));
  // Goes straight to the list, past the calendar, whose next lookup must still see the new order.
  calendar->SpecialDates().Items(0)->Dates()->Exchange(0, 1);
  EXPECT_EQ(calendar->DateInList(EncodeDate(2027, 5, 2)), (TPoint{0, 0}));
  EXPECT_EQ(calendar->DateInList(EncodeDate(2027, 5, 1)), (TPoint{0, 1}));
  calendar->SpecialDates().Add();
  calendar->AddSpecialDate(1, "other group", At(2027, 5, 3));
  // Moving the second group to the front pushes the first one back, so 1 May goes from {0, 1} to
  // {1, 1}.
  calendar->SpecialDates().Items(1)->SetIndex(0);  // groups change places
  EXPECT_EQ(calendar->DateInList(EncodeDate(2027, 5, 3)), (TPoint{0, 0}));
  EXPECT_EQ(calendar->DateInList(EncodeDate(2027, 5, 1)), (TPoint{1, 1}));
}

TEST_F(CalendarDates, TheDatesBlockIsAlwaysWrittenAsFloatsAndShortStrings) {
  calendar->SpecialDates().Add();
  const std::string empty = Bytes(form);
  const size_t at = empty.find("FDates");
  ASSERT_NE(at, std::string::npos);
  // An empty list is just its start and end bytes. The length is given explicitly because the
  // string holds a zero byte, which would end it otherwise.
  EXPECT_EQ(empty.substr(at + 6, 2), std::string("\x01\x00", 2));

  calendar->AddSpecialDate(0, "Mid", At(2027, 6, 15, 12));
  const std::string one = Bytes(form);
  // Offsets are counted from just past the property name. The list start is at 0, the float's type
  // at 1 with its 10 bytes at 2 to 11, the string's type at 12, its length at 13, "Mid" at 14 to
  // 16 and the list end at 17.
  const size_t block = one.find("FDates") + 6;
  ASSERT_EQ(one[block], '\x01');
  EXPECT_EQ(one[block + 1], '\x05');  // an extended float: 10 bytes
  EXPECT_EQ(one.substr(block + 12, 5), std::string("\x06\x03Mid", 5));
  EXPECT_EQ(one[block + 17], '\x00');

  // Text beyond ASCII is a short string too, of at most 40 bytes, cut where a character begins.
  calendar->RemoveSpecialDate(0, 0);
  // In UTF-8 "Grüße " takes 8 bytes, the 21 letters bring that to 29, and the six umlauts add 12,
  // making 41. A cut at 40 would split the last character, so 39 bytes remain and the final "ü" is
  // lost whole.
  calendar->AddSpecialDate(0, "Grüße " + std::string(21, 'x') + "ÄÖÜäöü", At(2027, 6, 15));
  const std::string wide = Bytes(form);
  const size_t text = wide.find("FDates") + 6 + 12;
  EXPECT_EQ(wide[text], '\x06');
  EXPECT_EQ(static_cast<unsigned char>(wide[text + 1]), 39u);
  auto* copy = New<TForm>(Application);
  TextToComponent(ComponentToText(form), copy);
  auto* read = Cast<TZYKCalendar>(copy->FindComponent("Cal"));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(Entry(*read, 0, 0).Text, "Grüße " + std::string(21, 'x') + "ÄÖÜäö");
  copy->Free();
}

TEST_F(CalendarDates, DatesComeBackFromAFormFileInOrderWithTextsCutTo40Characters) {
  TZYKSpecialDates* group = calendar->SpecialDates().Add();
  group->SetCaption("Trips");
  calendar->AddSpecialDate(0, "Rome", At(2027, 4, 2, 8, 15));
  // A date before the zero day of TDateTime, 30 December 1899, so the stored number is negative
  // and the sign has to survive the trip.
  calendar->AddSpecialDate(0, "Oslo", At(1850, 1, 1));
  // A longer text than the list keeps, as an older file may hold it.
  TZYKDateRecord& long_ = *static_cast<TZYKDateRecord*>(group->Dates()->Items(1));
  // Writes into the record itself, because adding the entry through the calendar would have cut
  // the text already.
  long_.Text = std::string(45, 'o');
  const std::string text = ComponentToText(form);
  auto* copy = New<TForm>(Application);
  TextToComponent(text, copy);
  auto* read = Cast<TZYKCalendar>(copy->FindComponent("Cal"));
  ASSERT_NE(read, nullptr);
  ASSERT_EQ(read->SpecialDates().Count(), 1);
  EXPECT_EQ(read->SpecialDates().Items(0)->Caption(), "Trips");
  ASSERT_EQ(read->SpecialDates().Items(0)->Dates()->Count(), 2);
  EXPECT_EQ(Entry(*read, 0, 0).Text, "Rome");
  EXPECT_EQ(Entry(*read, 0, 0).Date, At(2027, 4, 2, 8, 15));
  EXPECT_EQ(Entry(*read, 0, 1).Text, std::string(40, 'o'));
  EXPECT_EQ(Entry(*read, 0, 1).Date, At(1850, 1, 1));
  copy->Free();
}

TEST_F(CalendarDates, ADatesBlockCutShortFailsTheReadAndLeavesNothingHalfBuilt) {
  calendar->SpecialDates().Add();
  calendar->AddSpecialDate(0, "One", At(2027, 1, 1));
  calendar->AddSpecialDate(0, "Two", At(2027, 1, 2));
  const std::string bytes = Bytes(form);
  const size_t block = bytes.find("FDates") + 6;
  // Cut inside the list start, a float, a string's length and text, and before the list end.
  for (const size_t keep : {block, block + 1, block + 6, block + 12, block + 14, block + 33}) {
    Owned<TMemoryStream> cut(New<TMemoryStream>());
    cut->WriteBuffer(bytes.data(), static_cast<int64_t>(keep));
    cut->SetPosition(0);
    auto* into = New<TForm>(Application);
    EXPECT_THROW(ReadComponentFromStream(*cut, into), EReadError) << keep;
    // The calendar was already being built when the read failed, and it must not stay behind in
    // the form. The form itself was made by the test and is freed by it.
    EXPECT_EQ(into->FindComponent("Cal"), nullptr) << keep;
    into->Free();
  }
}

TEST_F(CalendarDates, OffsetsCarryAndBorrowBetweenTheFields) {
  struct Case {
    const char* what;
    TDateTime from;
    // In the order of the function's parameters, so a row reads like a call.
    int years, months, days, hours, minutes, seconds, fraction;
    TDateTime expected;
  };
  // Where the target month is shorter, the day is cut to its last one: 13 months back from 31
  // March 2027 is February 2026, so the 28th. In the last row a year and a month lead from 31
  // January 2027 to 29 February 2028, the day makes it 1 March, and the hour after 23:00 reaches 2
  // March at midnight.
  const Case cases[] = {
      {"nothing", At(2026, 12, 29, 15, 4, 5, 6), 0, 0, 0, 0, 0, 0, 0, At(2026, 12, 29, 15, 4, 5, 6)},
      {"minutes into the hour", At(2027, 3, 1, 10, 50), 0, 0, 0, 0, 20, 0, 0, At(2027, 3, 1, 11, 10)},
      {"25 hours", At(2027, 3, 1, 22, 0), 0, 0, 0, 25, 0, 0, 0, At(2027, 3, 2, 23, 0)},
      {"hours past midnight", At(2027, 3, 1, 23, 30), 0, 0, 0, 1, 0, 0, 0, At(2027, 3, 2, 0, 30)},
      {"minutes back over midnight", At(2027, 3, 1, 0, 10), 0, 0, 0, 0, -20, 0, 0, At(2027, 2, 28, 23, 50)},
      {"seconds into the day", At(2027, 12, 31, 23, 59, 50), 0, 0, 0, 0, 0, 15, 0, At(2028, 1, 1, 0, 0, 5)},
      {"fraction", At(2027, 1, 1, 0, 0, 0, 960), 0, 0, 0, 0, 0, 0, 150, At(2027, 1, 1, 0, 0, 2, 10)},
      {"November plus two months", At(2026, 11, 15), 0, 2, 0, 0, 0, 0, 0, At(2027, 1, 15)},
      {"31 January plus a month", At(2027, 1, 31), 0, 1, 0, 0, 0, 0, 0, At(2027, 2, 28)},
      {"in a leap year", At(2028, 1, 31), 0, 1, 0, 0, 0, 0, 0, At(2028, 2, 29)},
      {"months back over years", At(2027, 3, 31), 0, -13, 0, 0, 0, 0, 0, At(2026, 2, 28)},
      {"29 February plus a year", At(2000, 2, 29, 6), 1, 0, 0, 0, 0, 0, 0, At(2001, 2, 28, 6)},
      {"days back before 1899", At(1899, 12, 30, 6), 0, 0, -1, 0, 0, 0, 0, At(1899, 12, 29, 6)},
      {"everything", At(2027, 1, 31, 23, 0), 1, 1, 1, 1, 0, 0, 0, At(2028, 3, 2, 0, 0)},
  };
  for (const Case& c : cases) {
    // The tolerance is in days: 1e-9 is under a tenth of a millisecond, enough for rounding but
    // too little to hide a wrong millisecond.
    EXPECT_NEAR(ZYKOffsetDateTime(c.from, c.years, c.months, c.days, c.hours, c.minutes, c.seconds, c.fraction),
                c.expected, 1e-9)
        << c.what;
  }
  // Years run from 1 to 9999. A month after December 9999 and a year before year 1 both fall
  // outside, and that raises instead of wrapping round.
  EXPECT_THROW(ZYKOffsetDateTime(At(9999, 12, 1), 0, 1, 0, 0, 0, 0, 0), EConvertError);
  EXPECT_THROW(ZYKOffsetDateTime(At(1, 6, 1), -1, 0, 0, 0, 0, 0, 0), EConvertError);
  // Far beyond the years, by days or minutes, or from no date at all, is no date either.
  EXPECT_THROW(ZYKOffsetDateTime(At(2027, 1, 1), 0, 1, INT32_MAX, 0, 0, 0, 0), EConvertError);
  // About 4083 years in minutes, which leads from 2027 to before year 1. The value also has no
  // positive counterpart in 32 bits, so code that flips the sign has to widen it first.
  EXPECT_THROW(ZYKOffsetDateTime(At(2027, 1, 1), 0, 0, 0, 0, INT32_MIN, 0, 0), EConvertError);
  // Comparisons with NaN are false, so a check that only asks whether a value is too small or too
  // large would let it through.
  EXPECT_THROW(ZYKOffsetDateTime(std::nan(""), 0, 0, 0, 0, 0, 0, 0), EConvertError);
}

}  // namespace
}  // namespace zyk
