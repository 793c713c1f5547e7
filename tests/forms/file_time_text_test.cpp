// File times as text: the format letters and their counts, the 12-hour clock, named formats expanded one level,
// quoted and multi-byte text copied whole, and the result cut at 256 characters.
#include <gtest/gtest.h>

#include <zyk/forms/dates/file_time_text.h>
#include <zyk/platform/rtl/sysutils/format_settings.h>
#include <zyk/platform/system/files/files.h>

namespace zyk {
namespace {

// Builds the time from its parts. No zone shift enters: 14:05 given here is 14:05 in the formatted
// text.
win::FILETIME At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
  win::SYSTEMTIME s;
  s.wYear = static_cast<win::WORD>(year);
  s.wMonth = static_cast<win::WORD>(month);
  s.wDay = static_cast<win::WORD>(day);
  s.wHour = static_cast<win::WORD>(hour);
  s.wMinute = static_cast<win::WORD>(minute);
  s.wSecond = static_cast<win::WORD>(second);
  win::FILETIME f;
  win::SystemTimeToFileTime(&s, &f);
  return f;
}

std::string Text(const std::string& format, const win::FILETIME& t) {
  std::string out;
  ZYKDateTimeToString(out, format, t);
  return out;
}

// The format settings are globals, so they are reset before the test's own values go in, and again
// afterwards so that later tests do not inherit them.
class FileTimeText : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetFormatSettings();
    ShortDateFormat = "d/m/yyyy";
    LongDateFormat = "dddd, d mmmm yyyy";
    LongTimeFormat = "hh:nn:ss";
    ShortTimeFormat = "hh:nn";
    DateSeparator = '.';
    TimeSeparator = ':';
  }
  void TearDown() override { ResetFormatSettings(); }
};

TEST_F(FileTimeText, LettersAndCounts) {
  const win::FILETIME t = At(2003, 7, 6, 14, 5, 9);  // a Sunday
  // An m means minutes after an hour and the month otherwise: "hh:mm" gives 14:05, "m" gives 7.
  // Month and day names count from 1, with Sunday first. The slash becomes the date separator, and
  // an unclosed quote runs to the end.
  const std::pair<const char*, std::string> cases[] = {
      {"yyyy", "2003"},
      {"yy", "03"},
      {"y", "03"},
      {"m", "7"},
      {"mm", "07"},
      {"mmm", ShortMonthNames[7]},
      {"mmmm", LongMonthNames[7]},
      {"hh:mm", "14:05"},
      {"d", "6"},
      {"dddd", LongDayNames[1]},
      {"ddd", ShortDayNames[1]},
      {"h:nn am/pm", "2:05 pm"},
      {"h:nn AM/PM", "2:05 PM"},
      {"h a/p", "2 p"},
      {"hh:nn:ss.zzz", "14:05:09.zzz"},
      {"\"yy\" 'mm' yy", "yy mm 03"},
      {"gg ee|", " |"},
      {"ddddd", "6.7.2003"},
      {"t", "14:05"},
      {"tt", "14:05:09"},
      {"'open", "open"},
  };
  for (const auto& [format, text] : cases) EXPECT_EQ(Text(format, t), text) << format;
}

TEST_F(FileTimeText, TheEmptyFormatAndNamedFormatsExpandOneLevel) {
  EXPECT_EQ(Text("", At(2003, 7, 6)), "6.7.2003") << "midnight: the date alone";
  // The time is added, in the long format, only when it is not midnight.
  EXPECT_EQ(Text("", At(2003, 7, 6, 8, 0, 1)), "6.7.2003 08:00:01");
  // A c stands for the whole default format, so expanding it inside the short date would never
  // end; it yields nothing and the space before it stays.
  ShortDateFormat = "d/m/yyyy c";
  EXPECT_EQ(Text("ddddd", At(2003, 7, 6, 8)), "6.7.2003 ") << "a c inside the short date gives nothing";
  TimeAMString = "vorm.";
  // Hour 0 reads as 12 on the 12-hour clock.
  EXPECT_EQ(Text("hh ampm", At(2003, 7, 6, 0, 30)), "12 vorm.");
}

TEST_F(FileTimeText, MultiByteTextIsKeptWholeAndTheResultIsCutAt256) {
  EXPECT_EQ(Text("d. Mär yyyy", At(2003, 3, 1)), "1. 3är 2003") << "M is still a month letter";
  EXPECT_EQ(Text("Jär: yyyy", At(2003, 3, 1)), "Jär: 2003");
  EXPECT_EQ(Text("h:m", At(2003, 3, 1, 10, 7)), "10:7");
  // Compare "h:m" above, where the colon keeps the hour in mind and m gives minute 7; after the ä
  // it gives month 3.
  EXPECT_EQ(Text("hä m", At(2003, 3, 1, 10, 7)), "10ä 3") << "the hour before a wide character is forgotten";
  const std::string wide = Text(std::string(300, 'Y'), At(2003, 1, 1));
  EXPECT_EQ(wide.size(), 4u) << "one run of Y letters";
  // 200 dashes and 100 quoted letters make 300 characters, so the cut falls inside the quoted
  // text.
  const std::string many = Text(std::string(200, '-') + "\"" + std::string(100, 'x') + "\"", At(2003, 1, 1));
  EXPECT_EQ(many.size(), 256u);
  std::string umlauts;
  // Each ä takes two bytes in UTF-8, 400 in all; 128 whole ones fill the 256.
  for (int i = 0; i < 200; ++i) umlauts += "ä";
  const std::string cut = Text(umlauts, At(2003, 1, 1));
  EXPECT_EQ(cut.size(), 256u);
  EXPECT_EQ(cut.substr(254), "ä") << "never half a character";
}

}  // namespace
}  // namespace zyk
