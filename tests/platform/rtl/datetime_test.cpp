// Dates and times: encoding, the settable clock, texts and parsing.
#include <gtest/gtest.h>

#include <zyk/platform/rtl/datetime/clock.h>
#include <zyk/platform/rtl/datetime/date_text.h>
#include <zyk/platform/rtl/datetime/datetime.h>
#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/sysutils/format_settings.h>

namespace zyk {
namespace {

// Checks dates held as a signed count of days with the time of day as the fraction, first as
// numbers, then against a settable clock, and last as text. The literal day counts in the first
// test anchor the rest, which build most expected values with EncodeDate and EncodeTime. The clock
// tests put a ManualClock in effect through ScopedClock, so that Date, Time and the tick counters
// follow it. The DateText fixture also fixes the day, because a date text without a year takes the
// year from the clock. The format settings are shared global state, so the fixture resets them
// around its tests.
TEST(DateTime, DaysCountFrom30December1899) {
  EXPECT_EQ(EncodeDate(1899, 12, 30), 0);
  EXPECT_EQ(EncodeDate(1900, 1, 1), 2);
  EXPECT_EQ(EncodeDate(2000, 1, 1), 36526);
  EXPECT_EQ(EncodeDate(1, 1, 1), -693593);
  EXPECT_EQ(EncodeDate(9999, 12, 31), 2958465);
  int y, m, d;
  // Covers both ends of the range, the days around zero, and the end of February 1900: 59 is 27
  // February and 60 is 28 February, as 1900 has no leap day.
  for (TDateTime day : {-693593.0, -1.0, 0.0, 59.0, 60.0, 36526.0, 2958465.0}) {
    DecodeDate(day, y, m, d);
    EXPECT_EQ(EncodeDate(y, m, d), day) << y << "-" << m << "-" << d;
  }
  // Below zero the fraction still counts forward from the start of the day: -1.25 is day -1, 29
  // December, plus 0.25 of a day, which is 06:00. It is not 18:00 on 28 December.
  DecodeDate(-1.25, y, m, d);
  EXPECT_EQ(std::make_tuple(y, m, d), std::make_tuple(1899, 12, 29));
  int h, n, s, ms;
  DecodeTime(-1.25, h, n, s, ms);
  EXPECT_EQ(h, 6);
  // Composing has to follow the sign of the day, since plain addition of -1 and 0.25 would give
  // -0.75.
  EXPECT_EQ(ComposeDateTime(-1, 0.25), -1.25);
  EXPECT_EQ(DayOfWeek(0), 7);  // a Saturday
  EXPECT_EQ(DayOfWeek(EncodeDate(2026, 12, 27)), 1);
  // Days run from 1 for Sunday to 7 for Saturday. A day before zero must still land in that range,
  // which a plain remainder of a negative number would not do.
  EXPECT_EQ(DayOfWeek(-1), 6);
}

TEST(DateTime, LeapYearsAndMonthLengths) {
  EXPECT_TRUE(IsLeapYear(2000));
  EXPECT_FALSE(IsLeapYear(1900));
  EXPECT_TRUE(IsLeapYear(2024));
  EXPECT_FALSE(IsLeapYear(2023));
  // The table is indexed by leap year first and by a month counted from 0, so [1] is February.
  // DaysInMonth counts months from 1.
  EXPECT_EQ(MonthDays[0][1], 28);
  EXPECT_EQ(MonthDays[1][1], 29);
  EXPECT_EQ(DaysInMonth(2023, 4), 30);
}

TEST(DateTime, OutOfRangeFieldsRaise) {
  // Each row has one field out of range for its date, including day 31 in April and 29 February in
  // a common year.
  const int bad[][3] = {{2023, 2, 29}, {0, 1, 1},     {10000, 1, 1}, {2024, 13, 1},
                        {2024, 0, 1},  {2024, 4, 31}, {2024, 1, 0}};
  for (const auto& f : bad) EXPECT_THROW(EncodeDate(f[0], f[1], f[2]), EConvertError) << f[0] << " " << f[1];
  const int badTimes[][4] = {{24, 0, 0, 0}, {0, 60, 0, 0}, {0, 0, 60, 0}, {0, 0, 0, 1000}, {-1, 0, 0, 0}};
  for (const auto& t : badTimes) EXPECT_THROW(EncodeTime(t[0], t[1], t[2], t[3]), EConvertError);
}

TEST(DateTime, TimesSurviveToTheMillisecond) {
  for (int h : {0, 1, 11, 12, 23})
    for (int m : {0, 29, 59})
      for (int s : {0, 1, 58, 59})
        for (int ms : {0, 1, 500, 999}) {
          int h2, m2, s2, ms2;
          // Adding the time to a day number above 46,000 costs the fraction its lowest bits, so
          // decoding has to round to the nearest millisecond. Cutting off could turn 500 ms into
          // 499.
          DecodeTime(EncodeDate(2026, 7, 1) + EncodeTime(h, m, s, ms), h2, m2, s2, ms2);
          ASSERT_EQ(std::make_tuple(h2, m2, s2, ms2), std::make_tuple(h, m, s, ms));
        }
  // A hair before midnight is the next day at 00:00, never 24:00.
  int y, mo, d, h, n, s, ms;
  // The gap of 1e-12 day is under a tenth of a microsecond, so the time rounds up to a full day
  // and the carry must reach the date.
  DecodeDateTime(1 - 1e-12, y, mo, d, h, n, s, ms);
  EXPECT_EQ(std::make_tuple(y, mo, d, h, n, s), std::make_tuple(1899, 12, 31, 0, 0, 0));
}

TEST(Clock, TestsSetAndAdvanceIt) {
  ManualClock clock(EncodeDate(2026, 3, 5) + EncodeTime(23, 59, 59, 500), (uint64_t{1} << 32) + 5);
  ScopedClock scope(clock);
  EXPECT_EQ(Date(), EncodeDate(2026, 3, 5));
  EXPECT_EQ(GetTickCount(), 5u);  // the 32-bit counter wraps
  // 600 ms after 23:59:59.500 is 00:00:00.100 on the next day. The same step moves the tick count
  // from 5 to 605 above 2^32.
  clock.Advance(600);
  EXPECT_EQ(Date(), EncodeDate(2026, 3, 6));
  // The tolerance of 1e-9 day is about 0.09 ms, room for the bits lost in a large day number.
  EXPECT_NEAR(Time(), EncodeTime(0, 0, 0, 100), 1e-9);
  EXPECT_EQ(GetTickCount64(), (uint64_t{1} << 32) + 605);
}

TEST(Clock, TheSystemClockIsNearTheSystemTime) {
  const TDateTime now = Now();
  EXPECT_GT(now, EncodeDate(2020, 1, 1));
  EXPECT_LT(now, EncodeDate(2200, 1, 1));
  const uint64_t a = GetTickCount64();
  // Two reads may fall within the same tick, so equal values pass.
  EXPECT_LE(a, GetTickCount64());
}

class DateText : public ::testing::Test {
 protected:
  void SetUp() override { ResetFormatSettings(); }
  void TearDown() override { ResetFormatSettings(); }
  // Declared before scope_, so the clock is built first and outlives the scope that refers to it.
  ManualClock clock_{EncodeDate(2026, 6, 15)};
  ScopedClock scope_{clock_};
  const TDateTime morning_ = EncodeDate(2026, 3, 5) + EncodeTime(9, 5, 7, 42);
  const TDateTime evening_ = EncodeDate(2026, 3, 5) + EncodeTime(21, 5, 7, 0);
};

TEST_F(DateText, FormatDateTimeSpecifiers) {
  struct Case {
    const char* format;
    TDateTime value;
    const char* expected;
  };
  // The marker's case follows the format, and 00:30 shows as 12 AM. The format "c" leaves the time
  // out when the fraction is zero.
  const Case cases[] = {
      {"yyyy-mm-dd hh:nn:ss.zzz", morning_, "2026-03-05 09:05:07.042"},
      {"d/m/yy", morning_, "5/3/26"},
      {"ddd dddd mmm mmmm", morning_, "Thu Thursday Mar March"},
      {"hh:mm", morning_, "09:05"},  // minutes after an hour
      {"mm", morning_, "03"},
      {"h:m:s z", morning_, "9:5:7 42"},
      {"h:mm:ss am/pm", evening_, "9:05:07 pm"},
      {"hh AM/PM", EncodeTime(0, 30, 0, 0), "12 AM"},
      {"h a/p", evening_, "9 p"},
      {"h A/P", morning_, "9 A"},
      {"h ampm", evening_, "9 PM"},
      {"'Day' d \"at\" hh", morning_, "Day 5 at 09"},
      {"c", morning_, "3/5/2026 09:05:07"},
      {"c", EncodeDate(2026, 3, 5), "3/5/2026"},
      {"ddddd|dddddd", morning_, "3/5/2026|Thursday, March 5, 2026"},
      {"t|tt", morning_, "09:05|09:05:07"},
      {"hh:nn:ss", 1.75, "18:00:00"},  // durations show their time of day
  };
  for (const Case& c : cases) EXPECT_EQ(FormatDateTime(c.format, c.value), c.expected) << c.format;
  // The slash and colon in a format stand for the current separators, so the same format now gives
  // other characters.
  DateSeparator = '.';
  TimeSeparator = '-';
  EXPECT_EQ(FormatDateTime("d/m hh:nn", morning_), "5.3 09-05");
}

TEST_F(DateText, StandardTexts) {
  EXPECT_EQ(DateToStr(morning_), "3/5/2026");
  EXPECT_EQ(TimeToStr(morning_), "09:05:07");
  EXPECT_EQ(DateTimeToStr(morning_), "3/5/2026 09:05:07");
  EXPECT_EQ(DateTimeToStr(0), "12/30/1899");
  EXPECT_EQ(DateTimeToStr(-1.25), "12/29/1899 06:00:00");
}

TEST_F(DateText, ParsingDates) {
  struct Case {
    const char* text;
    int year, month, day;  // 0: refused
  };
  // Short years fall in a window, 99 giving 1999 and 30 giving 2030, while the four digits 0030
  // mean year 30 itself.
  const Case cases[] = {
      {"3/5/2026", 2026, 3, 5},
      {" 03/05/2026 ", 2026, 3, 5},
      {"3/5", 2026, 3, 5},
      {"12/31/99", 1999, 12, 31},
      {"1/1/30", 2030, 1, 1},
      {"1/1/0030", 30, 1, 1},
      {"2/29/2024", 2024, 2, 29},
      {"1/2/3", 2003, 1, 2},
      {"2/29/2023", 0, 0, 0},
      {"13/1/2026", 0, 0, 0},
      {"", 0, 0, 0},
      {"   ", 0, 0, 0},
      {"3", 0, 0, 0},
      {"3/5/", 0, 0, 0},
      {"a/b/c", 0, 0, 0},
      {"3/5/2026/1", 0, 0, 0},
      {"3-5-2026", 0, 0, 0},
      {"0/5/2026", 0, 0, 0},
      {"3/5/10000", 0, 0, 0},
      {"123/5", 0, 0, 0},
  };
  for (const Case& c : cases) {
    TDateTime v = -99;
    const bool ok = TryStrToDate(c.text, v);
    EXPECT_EQ(ok, c.year != 0) << c.text;
    // Both conditions are needed: with year 0, EncodeDate would raise and end the test instead of
    // reporting the row.
    if (ok && c.year) {
      EXPECT_EQ(v, EncodeDate(c.year, c.month, c.day)) << c.text;
    }
    if (!c.year) {
      EXPECT_THROW(StrToDate(c.text), EConvertError) << c.text;
    }
  }
  // The order of day, month and year is taken from ShortDateFormat. With a year-first format, two
  // fields are still month and day, so 12/5 is 5 December.
  ShortDateFormat = "dd.mm.yyyy";
  DateSeparator = '.';
  EXPECT_EQ(StrToDate("15.3"), EncodeDate(2026, 3, 15));
  EXPECT_EQ(StrToDate("5.12.2026"), EncodeDate(2026, 12, 5));
  ShortDateFormat = "yyyy/mm/dd";
  DateSeparator = '/';
  EXPECT_EQ(StrToDate("2026/12/5"), EncodeDate(2026, 12, 5));
  EXPECT_EQ(StrToDate("12/5"), EncodeDate(2026, 12, 5));
  try {
    StrToDate("x");
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_STREQ(e.what(), "'x' is not a valid date");
  }
}

TEST_F(DateText, ParsingTimes) {
  struct Case {
    const char* text;
    int hour, minute, second, msec;  // hour -1: refused
  };
  // The part after the point is a fraction of a second, so .5 is 500 ms, and it needs seconds
  // before it: "1.5" is refused. 12 AM becomes hour 0, 12 PM stays 12.
  const Case cases[] = {
      {"14", 14, 0, 0, 0},      {"9:5", 9, 5, 0, 0},    {" 23:59:59 ", 23, 59, 59, 0}, {"1:02:03.5", 1, 2, 3, 500},
      {"12:00 AM", 0, 0, 0, 0}, {"12 PM", 12, 0, 0, 0}, {"1:30 pm", 13, 30, 0, 0},     {"1:30P", 13, 30, 0, 0},
      {"13 PM", -1, 0, 0, 0},   {"24:00", -1, 0, 0, 0}, {"10:60", -1, 0, 0, 0},        {"", -1, 0, 0, 0},
      {"1:2:3:4", -1, 0, 0, 0}, {"abc", -1, 0, 0, 0},   {"10:", -1, 0, 0, 0},          {"1.5", -1, 0, 0, 0},
      {"100", -1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    TDateTime v;
    const bool ok = TryStrToTime(c.text, v);
    EXPECT_EQ(ok, c.hour >= 0) << c.text;
    if (ok && c.hour >= 0) {
      EXPECT_EQ(v, EncodeTime(c.hour, c.minute, c.second, c.msec)) << c.text;
    }
  }
  EXPECT_THROW(StrToTime("25"), EConvertError);
}

TEST_F(DateText, TextsRoundTrip) {
  // Whole seconds only, because the time formats used here write no milliseconds and the values
  // are compared exactly.
  const TDateTime values[] = {0,
                              -1.25,
                              EncodeDate(2026, 3, 5) + EncodeTime(9, 5, 7, 0),
                              EncodeDate(1, 1, 1),
                              EncodeDate(9999, 12, 31) + EncodeTime(23, 59, 59, 0),
                              EncodeTime(13, 0, 1, 0)};
  for (int settings = 0; settings < 2; ++settings) {
    if (settings == 1) {
      ShortDateFormat = "dd.mm.yyyy";
      DateSeparator = '.';
      LongTimeFormat = "h:mm:ss ampm";
    }
    for (TDateTime v : values) {
      EXPECT_EQ(StrToDateTime(DateTimeToStr(v)), v) << DateTimeToStr(v);
      EXPECT_EQ(StrToDate(DateToStr(v)), DateOf(v)) << DateToStr(v);
      // For -1.25 the text is 06:00:00, which reads back as 0.25, so TimeOf must give a positive
      // fraction too.
      EXPECT_EQ(StrToTime(TimeToStr(v)), TimeOf(v)) << TimeToStr(v);
    }
  }
  // A time alone is accepted and belongs to day 0, so the result is just the fraction.
  EXPECT_EQ(StrToDateTime("13:00"), EncodeTime(13, 0, 0, 0));
  EXPECT_THROW(StrToDateTime("3/5/2026 25:00"), EConvertError);
}

}  // namespace
}  // namespace zyk
