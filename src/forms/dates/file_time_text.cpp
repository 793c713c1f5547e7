/*
 * Expands a date and time format into text by reading it from left to right, one run of equal
 * letters at a time. A Formatter holds the broken-down time and the growing result for one
 * conversion. Expand picks an action for each run, and Put, through which all output passes,
 * applies the length limit. Letters that name a locale format send Expand into itself through
 * Nested, with level_ as the depth. Whether an hour is written in 12-hour form depends on an A
 * marker written earlier in the same expansion or found ahead.
 */
#include <zyk/forms/dates/file_time_text.h>

#include <cctype>
#include <string_view>

#include <zyk/platform/rtl/sysutils/format_settings.h>
#include <zyk/platform/system/files/files.h>

namespace zyk {

namespace {

// Counted in bytes of UTF-8, so text beyond ASCII reaches the limit with fewer characters.
constexpr size_t kMaxResult = 256;

/// The length of the UTF-8 sequence a byte starts; 1 for anything that starts none.
size_t SequenceLength(unsigned char c) {
  // Bytes from 0xF8 up fail this test and get 1 from the next line; continuation bytes, 0x80 to
  // 0xBF, reach the last return.
  if (c >= 0xF0 && c < 0xF8) return 4;
  if (c >= 0xE0) return c < 0xF0 ? 3 : 1;
  if (c >= 0xC0) return 2;
  return 1;
}

// The marker must be given in upper case: only the text is raised before the comparison.
bool StartsWithText(std::string_view text, std::string_view marker) {
  if (text.size() < marker.size()) return false;
  for (size_t i = 0; i < marker.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(text[i])) != marker[i]) return false;
  return true;
}

class Formatter {
 public:
  explicit Formatter(const win::SYSTEMTIME& t) : t_(t) {}

  void Expand(std::string_view format);
  std::string result;

 private:
  void Put(std::string_view text) {
    // Whole characters only: what no longer fits is dropped.
    for (size_t i = 0; i < text.size();) {
      // The minimum covers a sequence cut off by the end of the text: a lead byte for three with
      // one byte after it gives 2.
      const size_t n = std::min(SequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
      if (result.size() + n > kMaxResult) return;
      result.append(text.substr(i, n));
      i += n;
    }
  }
  void PutNumber(int value, int digits) {
    std::string s = std::to_string(value);
    // Pads but never shortens: 7 with two digits gives 07, while 2024 with two digits would stay
    // 2024.
    if (static_cast<int>(s.size()) < digits) s.insert(0, static_cast<size_t>(digits) - s.size(), '0');
    Put(s);
  }
  // The caller's own format runs at level 1, so a format it names runs at level 2 and can't open a
  // third.
  void Nested(const std::string& format) {
    if (level_ >= 2) return;  // a format named inside an expanded one gives nothing
    Expand(format);
  }
  bool TwelveHourAhead(std::string_view rest) const;
  size_t DoA(std::string_view at);

  const win::SYSTEMTIME& t_;
  int level_ = 0;
  bool twelveHour_ = false;  ///< an A token of this expansion wrote a marker
};

// Looks past quoted text for the next H or A. Another hour comes first: that one owns any later
// marker, so the answer is no. The first A decides alone, even when it starts no marker.
bool Formatter::TwelveHourAhead(std::string_view rest) const {
  char quote = 0;
  for (size_t i = 0; i < rest.size(); ++i) {
    const char c = rest[i];
    if (quote) {
      if (c == quote) quote = 0;
      continue;
    }
    if (c == '"' || c == '\'') {
      quote = c;
      continue;
    }
    const char u = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (u == 'H') return false;
    if (u == 'A') {
      const std::string_view at = rest.substr(i);
      return StartsWithText(at, "AM/PM") || StartsWithText(at, "A/P") || StartsWithText(at, "AMPM");
    }
  }
  return false;
}

/// Writes what the A at the start of `at` stands for; answers how many characters it took.
size_t Formatter::DoA(std::string_view at) {
  const bool beforeNoon = t_.wHour < 12;
  if (StartsWithText(at, "AM/PM")) {
    // The marker is copied from the format, so its letter case is kept: am/pm at 15:00 writes pm.
    Put(beforeNoon ? at.substr(0, 2) : at.substr(3, 2));
    twelveHour_ = true;
    return 5;
  }
  if (StartsWithText(at, "A/P")) {
    Put(beforeNoon ? at.substr(0, 1) : at.substr(2, 1));
    twelveHour_ = true;
    return 3;
  }
  if (StartsWithText(at, "AMPM")) {
    Put(beforeNoon ? TimeAMString : TimePMString);
    twelveHour_ = true;
    return 4;
  }
  // Has to be tested before AAA, which matches the same text. SYSTEMTIME counts weekdays from 0
  // for Sunday, the name tables from 1.
  if (StartsWithText(at, "AAAA")) {
    Put(LongDayNames[t_.wDayOfWeek + 1]);
    return 4;
  }
  if (StartsWithText(at, "AAA")) {
    Put(ShortDayNames[t_.wDayOfWeek + 1]);
    return 3;
  }
  Put(at.substr(0, 1));
  return 1;
}

void Formatter::Expand(std::string_view format) {
  ++level_;
  // Kept for the caller's expansion: a marker inside a nested time format must not change the
  // hours that follow it outside.
  const bool outerTwelveHour = twelveHour_;
  twelveHour_ = false;
  char last = ' ';
  size_t i = 0;
  while (i < format.size()) {
    const unsigned char byte = static_cast<unsigned char>(format[i]);
    if (byte >= 0x80) {
      // A character of several bytes is copied whole and ends the letter before it.
      const size_t n = std::min(SequenceLength(byte), format.size() - i);
      Put(format.substr(i, n));
      i += n;
      last = ' ';
      continue;
    }
    const char c = format[i];
    char token = static_cast<char>(std::toupper(byte));
    if (std::isalpha(byte)) {
      // An M run means minutes when the last letter before it was H. Separators and quoted text
      // don't count, so hh:mm gives minutes. The run is then remembered as N, so in h:m:m the
      // second m is the month.
      if (token == 'M' && last == 'H') token = 'N';
      last = token;
    }
    size_t count = 1;
    while (i + count < format.size() && format[i + count] == c) ++count;
    switch (token) {
      case 'Y':
        if (count <= 2) {
          PutNumber(t_.wYear % 100, 2);
        } else {
          PutNumber(t_.wYear, 4);
        }
        break;
      case 'G':
      case 'E':
        break;  // no era calendar: nothing
      case 'M':
        if (count <= 2) {
          PutNumber(t_.wMonth, static_cast<int>(count));
        } else {
          // Months count from 1 in SYSTEMTIME, so unlike the weekdays they index the tables
          // directly.
          Put(count == 3 ? ShortMonthNames[t_.wMonth] : LongMonthNames[t_.wMonth]);
        }
        break;
      case 'D':
        if (count <= 2) {
          PutNumber(t_.wDay, static_cast<int>(count));
        } else if (count == 3) {
          Put(ShortDayNames[t_.wDayOfWeek + 1]);
        } else if (count == 4) {
          Put(LongDayNames[t_.wDayOfWeek + 1]);
        } else {
          Nested(count == 5 ? ShortDateFormat : LongDateFormat);
        }
        break;
      case 'H': {
        int hour = t_.wHour;
        // With a marker, hour 0 becomes 12, 12 stays and 15 becomes 3.
        if (twelveHour_ || TwelveHourAhead(format.substr(i + count))) {
          if (hour == 0) hour = 12;
          if (hour > 12) hour -= 12;
        }
        PutNumber(hour, static_cast<int>(std::min<size_t>(count, 2)));
        break;
      }
      case 'N':
        PutNumber(t_.wMinute, static_cast<int>(std::min<size_t>(count, 2)));
        break;
      case 'S':
        PutNumber(t_.wSecond, static_cast<int>(std::min<size_t>(count, 2)));
        break;
      case 'T':
        Nested(count == 1 ? ShortTimeFormat : LongTimeFormat);
        break;
      case 'A':
        // DoA reports its own length, as a marker such as am/pm is no run of equal letters;
        // continue skips the step by count.
        i += DoA(format.substr(i));
        continue;
      case 'C':
        count = 1;
        if (level_ >= 2) break;  // named inside an expanded format: nothing, not even the blank
        Nested(ShortDateFormat);
        // At exactly midnight the date stands alone, without blank or time.
        if (t_.wHour || t_.wMinute || t_.wSecond) {
          Put(" ");
          Nested(LongTimeFormat);
        }
        break;
      case '/':
        count = 1;
        Put(std::string_view(&DateSeparator, 1));
        break;
      case ':':
        count = 1;
        Put(std::string_view(&TimeSeparator, 1));
        break;
      case '"':
      case '\'': {
        // Only the same kind of quote closes the passage; an unclosed one runs to the end of the
        // format.
        const size_t close = format.find(c, i + 1);
        const size_t end = close == std::string_view::npos ? format.size() : close;
        Put(format.substr(i + 1, end - i - 1));
        i = close == std::string_view::npos ? format.size() : close + 1;
        continue;
      }
      default:
        count = 1;
        Put(format.substr(i, 1));
        break;
    }
    i += count;
  }
  twelveHour_ = outerTwelveHour;
  --level_;
}

}  // namespace

void ZYKDateTimeToString(std::string& result, const std::string& format, const win::FILETIME& fileTime) {
  win::SYSTEMTIME t;
  win::FileTimeToSystemTime(&fileTime, &t);
  Formatter f(t);
  f.Expand(format.empty() ? std::string_view("C") : std::string_view(format));
  // Assigned last, after the format has been read, so the caller may pass one string as both
  // result and format.
  result = std::move(f.result);
}

}  // namespace zyk
