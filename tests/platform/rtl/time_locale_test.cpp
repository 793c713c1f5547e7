// The user's locale for dates and times: its strftime formats said as format texts of ours, and what a locale's
// texts make of the format settings.
#include <gtest/gtest.h>

#include <zyk/platform/rtl/datetime/date_text.h>
#include <zyk/platform/rtl/sysutils/format_settings.h>
#include <zyk/platform/rtl/sysutils/time_locale.h>

namespace zyk {
namespace {

TEST(TimeLocale, StrftimeFormatsBecomeFormatTextsWithTheirSeparator) {
  // In the expected format a slash or colon stands for whatever separator is set, so "%d.%m.%Y"
  // gives "dd/mm/yyyy" and the dot apart. A separator of 0 means that the format has no single
  // one.
  struct Case {
    const char* strftime;
    bool date;
    const char* format;
    char separator;
  };
  for (const Case& c : {Case{"%d.%m.%Y", true, "dd/mm/yyyy", '.'}, Case{"%m/%d/%Y", true, "mm/dd/yyyy", '/'},
                        Case{"%F", true, "yyyy/mm/dd", '-'}, Case{"%T", false, "hh:nn:ss", ':'},
                        Case{"%r", false, "hh:nn:ss ampm", ':'}, Case{"%Hh%M", false, "hh\"h\"nn", 0},
                        Case{"%Y年%m月%d日", true, "yyyy\"年\"mm\"月\"dd\"日\"", 0},
                        Case{"%e %B %Y", true, "d mmmm yyyy", 0}, Case{"%OH:%OM", false, "hh:nn", ':'}}) {
    // Starts as x so that the rows expecting 0 show that the function writes the separator even
    // when it finds none.
    char separator = 'x';
    EXPECT_EQ(FormatFromStrftime(c.strftime, c.date, separator), c.format) << c.strftime;
    EXPECT_EQ(separator, c.separator) << c.strftime;
  }
  char separator = 0;
  // A format that cannot be said in full gives an empty text and not a partial one; a lone percent
  // sign does the same.
  EXPECT_EQ(FormatFromStrftime("%H:%M %Z", false, separator), "") << "a zone has no counterpart";
  EXPECT_EQ(FormatFromStrftime("%", false, separator), "");
}

TEST(TimeLocale, ALocalesTextsMakeTheSettings) {
  TTimeLocale locale;
  // The C locale is present on every system and its English names are fixed, so these checks do
  // not depend on the machine.
  ASSERT_TRUE(ReadTimeLocale("C", locale));
  EXPECT_EQ(locale.shortDays[0], "Sun");
  EXPECT_EQ(locale.longMonths[11], "December");
  EXPECT_EQ(locale.firstWeekday, 1) << "Sunday";
  EXPECT_FALSE(ReadTimeLocale("xx_NOWHERE.UTF-8", locale));
  // Days count from Sunday at 0, so 2 is Tuesday, the weekday of 29 December 2026 used below.
  locale.shortDays[2] = "Di";
  locale.longMonths[11] = "Dezember";
  locale.am = locale.pm = "";
  locale.dateFormat = "%d.%m.%Y";
  // Taken literally this would show 03:04:05 for 15:04:05, and with both marks empty nothing would
  // tell it from the morning.
  locale.timeFormat = "%I:%M:%S %p";  // without marks the 24-hour clock stays
  ApplyTimeLocale(locale);
  const TDateTime moment = EncodeDate(2026, 12, 29) + EncodeTime(15, 4, 5, 0);
  EXPECT_EQ(DateToStr(moment), "29.12.2026");
  EXPECT_EQ(TimeToStr(moment), "15:04:05");
  // The short format is the locale's time without the seconds.
  EXPECT_EQ(ShortTimeFormat, "hh:nn");
  EXPECT_EQ(FormatDateTime("ddd d mmmm", moment), "Di 29 Dezember");
  EXPECT_EQ(FirstDayOfWeek, 1) << "from Sunday";
  locale.firstWeekday = 2;
  ApplyTimeLocale(locale);
  EXPECT_EQ(FirstDayOfWeek, 2) << "weeks from Monday";
  // Zero leaves the setting alone, so the 2 from the call before remains.
  locale.firstWeekday = 0;  // the locale does not say
  ApplyTimeLocale(locale);
  EXPECT_EQ(FirstDayOfWeek, 2);
  // The settings are global and would otherwise carry the German names and formats into other
  // tests.
  ResetFormatSettings();
  EXPECT_EQ(FirstDayOfWeek, 1);
}

}  // namespace
}  // namespace zyk
