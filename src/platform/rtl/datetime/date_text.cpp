/*
 * Turns dates and times into text by a format string, and reads them back by the global format
 * settings. DateFormatter splits the value into fields once, then Append walks the format run by
 * run and may re-enter itself for formats that stand for other formats. Parsing splits the text at
 * the separators, takes the order of the parts from ShortDateFormat and leaves the final encoding
 * to TryEncodeDate and TryEncodeTime. The Try functions answer false on bad text, while the StrTo
 * functions raise EConvertError. Missing years and two-digit years depend on the current clock.
 */
#include <zyk/platform/rtl/datetime/date_text.h>

#include <cmath>
#include <vector>

#include <zyk/platform/rtl/datetime/clock.h>
#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/resources/rtl_strings.h>
#include <zyk/platform/rtl/sysutils/format.h>
#include <zyk/platform/rtl/sysutils/format_settings.h>
#include <zyk/platform/rtl/sysutils/strings.h>

namespace zyk {

namespace {

constexpr char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

std::string TwoDigits(int v) { return v < 10 ? "0" + std::to_string(v) : std::to_string(v); }

bool StartsWithNoCase(std::string_view text, size_t pos, std::string_view word) {
  // `pos` must not be past the end of the text: the subtraction is unsigned and would wrap.
  return text.size() - pos >= word.size() && SameText(text.substr(pos, word.size()), word);
}

// Whether the format shows a 12-hour clock (has an am/pm mark outside quotes).
bool UsesTwelveHours(std::string_view format) {
  // Holds the open quote sign, so a mark inside quoted text does not switch the clock, and a quote
  // of the other kind does not close it.
  char quote = 0;
  for (size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (StartsWithNoCase(format, i, "am/pm") || StartsWithNoCase(format, i, "a/p") ||
               StartsWithNoCase(format, i, "ampm")) {
      return true;
    }
  }
  return false;
}

struct Fields {
  int year, month, day, hour, minute, second, msec, dayOfWeek;
  bool hasTime;
};

class DateFormatter {
 public:
  explicit DateFormatter(TDateTime value) {
    DecodeDateTime(value, f_.year, f_.month, f_.day, f_.hour, f_.minute, f_.second, f_.msec);
    f_.dayOfWeek = DayOfWeek(value);
    // Lets the "c" format leave out the time at exactly midnight.
    f_.hasTime = f_.hour || f_.minute || f_.second || f_.msec;
  }

  // The 12-hour choice is made before the walk because the mark usually follows the hour it
  // affects. It is made for each format string separately, so a mark in a nested time format does
  // not change hours in the outer one.
  void Append(std::string_view format, int depth) {
    const bool twelve = UsesTwelveHours(format);
    char lastLetter = 0;
    for (size_t i = 0; i < format.size();) {
      const char c = format[i];
      const char u = Upper(c);
      if (c == '"' || c == '\'') {
        i = Quoted(format, i);
        continue;
      }
      if (u == 'A') {
        i += AmPm(format, i);
        continue;
      }
      // A run ignores case: "Mm" is one run of two.
      size_t run = 1;
      while (i + run < format.size() && Upper(format[i + run]) == u) ++run;
      Field(format.substr(i, run), depth, twelve, lastLetter == 'H');
      // Only letters are remembered, so the colon in "h:mm" does not hide the hour and "mm" gives
      // minutes. In "mm:ss" no hour came before, and "mm" gives the month.
      if (u >= 'A' && u <= 'Z') lastLetter = u;
      i += run;
    }
  }

  std::string Result() { return std::move(out_); }

 private:
  /// The text quoted from `i` to the closing quote, or to the end; answers where the format goes on.
  size_t Quoted(std::string_view format, size_t i) {
    const char quote = format[i];
    const size_t end = format.find(quote, i + 1);
    // Without a closing quote the rest of the format is taken as literal text.
    out_ += format.substr(i + 1, (end == std::string_view::npos ? format.size() : end) - i - 1);
    return end == std::string_view::npos ? format.size() : end + 1;
  }

  /// A run of one letter or sign; after an hour, "m" is the minute.
  void Field(std::string_view letters, int depth, bool twelve, bool afterHour) {
    const size_t run = letters.size();
    switch (Upper(letters[0])) {
      case 'C':
        Nested(ShortDateFormat, depth);
        if (f_.hasTime) {
          out_ += ' ';
          Nested(LongTimeFormat, depth);
        }
        break;
      case 'D':
        Day(run, depth);
        break;
      case 'M':
        Month(run, afterHour);
        break;
      case 'Y':
        Year(run);
        break;
      case 'H':
        // On the 12-hour clock 0 and 12 both show as 12, and 13 shows as 1.
        Number(twelve ? (f_.hour % 12 == 0 ? 12 : f_.hour % 12) : f_.hour, run);
        break;
      case 'N':
        Number(f_.minute, run);
        break;
      case 'S':
        Number(f_.second, run);
        break;
      case 'Z': {
        const std::string ms = std::to_string(f_.msec);
        // Three or more letters pad to three digits: 7 ms is "007" with "zzz" but "7" with "z".
        out_ += run >= 3 ? std::string(3 - ms.size(), '0') + ms : ms;
        break;
      }
      case 'T':
        Nested(run == 1 ? ShortTimeFormat : LongTimeFormat, depth);
        break;
      case '/':
        out_.append(run, DateSeparator);
        break;
      case ':':
        out_.append(run, TimeSeparator);
        break;
      default:
        out_.append(letters);
        break;
    }
  }

  // One or two letters give the number, three or four the day's name, five the short date format
  // and six or more the long one.
  void Day(size_t run, int depth) {
    if (run <= 2) Number(f_.day, run);
    if (run == 3) out_ += ShortDayNames[f_.dayOfWeek];
    if (run == 4) out_ += LongDayNames[f_.dayOfWeek];
    if (run == 5) Nested(ShortDateFormat, depth);
    if (run >= 6) Nested(LongDateFormat, depth);
  }

  void Month(size_t run, bool afterHour) {
    // Only one or two letters can mean minutes; "mmm" is a month name even after an hour.
    if (run <= 2 && afterHour) {
      Number(f_.minute, run);
    } else if (run <= 2) {
      Number(f_.month, run);
    } else {
      out_ += run == 3 ? ShortMonthNames[f_.month] : LongMonthNames[f_.month];
    }
  }

  void Year(size_t run) {
    if (run <= 2) {
      // One or two letters keep the last two digits: 2005 becomes "05".
      out_ += TwoDigits(f_.year % 100);
      return;
    }
    const std::string year = std::to_string(f_.year);
    out_ += std::string(year.size() < 4 ? 4 - year.size() : 0, '0') + year;  // "0030" stays a full year
  }

  void Nested(std::string_view format, int depth) {
    // The outer format runs at depth 0, so two levels of nesting are expanded and a third adds
    // nothing. Without the limit, a ShortDateFormat containing "c" would recurse without end.
    if (depth < 2) Append(format, depth + 1);  // settings that name each other stop here
  }

  void Number(int value, size_t run) { out_ += run >= 2 ? TwoDigits(value) : std::to_string(value); }

  // An am/pm mark at `i`; answers how many characters it took.
  size_t AmPm(std::string_view format, size_t i) {
    const bool pm = f_.hour >= 12;
    if (StartsWithNoCase(format, i, "am/pm")) {
      // Copies the half of the mark that applies from the format itself, so its case is kept:
      // "AM/PM" gives "PM", "am/pm" gives "pm".
      out_ += format.substr(pm ? i + 3 : i, 2);
      return 5;
    }
    if (StartsWithNoCase(format, i, "a/p")) {
      out_ += format[pm ? i + 2 : i];
      return 3;
    }
    if (StartsWithNoCase(format, i, "ampm")) {
      // This spelling shows the texts from the settings instead of the letters in the format.
      out_ += pm ? TimePMString : TimeAMString;
      return 4;
    }
    out_ += format[i];
    return 1;
  }

  Fields f_{};
  std::string out_;
};

// Splits at the separator into parts of digits; false when a part is empty or not digits.
bool NumberParts(std::string_view text, char separator, std::vector<std::string_view>& parts) {
  parts.clear();
  size_t start = 0;
  for (;;) {
    const size_t end = text.find(separator, start);
    const std::string_view part =
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    // Four digits at most also keeps ToInt far from overflow.
    if (part.empty() || part.size() > 4) return false;
    for (char c : part)
      if (c < '0' || c > '9') return false;
    parts.push_back(part);
    if (end == std::string_view::npos) return true;
    start = end + 1;
  }
}

int ToInt(std::string_view digits) {
  int v = 0;
  for (char c : digits) v = v * 10 + (c - '0');
  return v;
}

// The order of day, month and year in ShortDateFormat, as "MDY", "DMY" or "YMD".
std::string DateOrder() {
  std::string order;
  char quote = 0;
  for (char c : ShortDateFormat) {
    if (quote) {
      if (c == quote) quote = 0;
      continue;
    }
    if (c == '"' || c == '\'') {
      quote = c;
      continue;
    }
    const char u = Upper(c);
    if ((u == 'D' || u == 'M' || u == 'Y') && order.find(u) == std::string::npos) order += u;
  }
  return order.size() == 3 ? order : "MDY";
}

int CurrentYear() {
  int year, month, day;
  DecodeDate(Now(), year, month, day);
  return year;
}

// Places a two-digit year in the hundred years that start TwoDigitYearCenturyWindow years ago. In
// 2024 with a window of 50 the base is 1974: "80" becomes 1980, while "30" first becomes 1930, is
// below the base and moves to 2030. With a window of 0 the year stays in the current century.
int ExpandYear(std::string_view digits) {
  int year = ToInt(digits);
  // Decided by the digits typed, not by the value: "0030" is the year 30, "30" is expanded.
  if (digits.size() > 2) return year;
  const int base = CurrentYear() - TwoDigitYearCenturyWindow;
  year += base / 100 * 100;
  if (TwoDigitYearCenturyWindow > 0 && year < base) year += 100;
  return year;
}

bool ParseDate(std::string_view text, TDateTime& value) {
  const std::string trimmed = Trim(text);  // the parts point into it
  std::vector<std::string_view> parts;
  // Two parts are a day and month of the current year, three a full date.
  if (!NumberParts(trimmed, DateSeparator, parts) || parts.size() < 2 || parts.size() > 3) return false;
  const std::string order = DateOrder();
  int day = 0, month = 0, year = 0;
  if (parts.size() == 2) {
    // Day and month alone, in the order they have in the full form.
    const bool dayFirst = order.find('D') < order.find('M');
    if (parts[0].size() > 2 || parts[1].size() > 2) return false;
    day = ToInt(parts[dayFirst ? 0 : 1]);
    month = ToInt(parts[dayFirst ? 1 : 0]);
    year = CurrentYear();
  } else {
    for (size_t i = 0; i < 3; ++i) {
      // Only the year may have more than two digits, so "2024/1/2" fails when the order begins
      // with the day or month.
      if (order[i] != 'Y' && parts[i].size() > 2) return false;
      if (order[i] == 'D') day = ToInt(parts[i]);
      if (order[i] == 'M') month = ToInt(parts[i]);
      if (order[i] == 'Y') year = ExpandYear(parts[i]);
    }
  }
  return TryEncodeDate(year, month, day, value);
}

// Removes an AM or PM mark at the start or end; answers 0 none, 1 AM, 2 PM.
int TakeAmPm(std::string& text) {
  // Whole words come before single letters: if "A" were tried first, "AM 10" would lose only its
  // "A" and leave "M 10".
  const std::string marks[][2] = {{TimeAMString, TimePMString}, {"AM", "PM"}, {"A", "P"}};
  for (const auto& pair : marks)
    for (int k = 0; k < 2; ++k) {
      const std::string& mark = pair[k];
      // A mark with nothing beside it is not taken, so some text is left to parse as the time.
      if (mark.empty() || text.size() <= mark.size()) continue;
      if (SameText(std::string_view(text).substr(text.size() - mark.size()), mark)) {
        text = Trim(std::string_view(text).substr(0, text.size() - mark.size()));
        return k + 1;
      }
      if (SameText(std::string_view(text).substr(0, mark.size()), mark)) {
        text = Trim(std::string_view(text).substr(mark.size()));
        return k + 1;
      }
    }
  return 0;
}

bool ParseTime(std::string_view input, TDateTime& value) {
  std::string text = Trim(input);
  // The mark goes first, so that what remains is digits and separators only.
  const int mark = TakeAmPm(text);
  int msec = 0;
  const size_t point = text.find(DecimalSeparator);
  if (point != std::string::npos && DecimalSeparator != TimeSeparator) {
    const std::string_view fraction = std::string_view(text).substr(point + 1);
    // A time separator after the decimal sign means the fraction is not at the end, as in
    // "10:20.5:30".
    if (fraction.empty() || fraction.size() > 3 || text.find(TimeSeparator, point) != std::string::npos) return false;
    for (char c : fraction)
      if (c < '0' || c > '9') return false;
    msec = ToInt(fraction);
    // Scales the fraction to thousandths: ".5" is 500 ms and ".25" is 250 ms.
    for (size_t i = fraction.size(); i < 3; ++i) msec *= 10;
    // Cut only after the digits are read, because `fraction` points into `text`.
    text.resize(point);
  }
  std::vector<std::string_view> parts;
  if (!NumberParts(text, TimeSeparator, parts) || parts.size() > 3) return false;
  for (auto part : parts)
    if (part.size() > 2) return false;
  if (point != std::string::npos && parts.size() < 3) return false;
  int hour = ToInt(parts[0]);
  const int minute = parts.size() > 1 ? ToInt(parts[1]) : 0;
  const int second = parts.size() > 2 ? ToInt(parts[2]) : 0;
  // With a mark the hour is on the 12-hour clock: 12 AM becomes 0, 12 PM stays 12 and 1 PM becomes
  // 13, while 13 with either mark is refused.
  if (mark) {
    if (hour > 12) return false;
    if (mark == 1 && hour == 12) hour = 0;
    if (mark == 2 && hour < 12) hour += 12;
  }
  return TryEncodeTime(hour, minute, second, msec, value);
}

}  // namespace

std::string FormatDateTime(std::string_view format, TDateTime value) {
  DateFormatter formatter(value);
  formatter.Append(format, 0);
  return formatter.Result();
}

std::string DateToStr(TDateTime value) { return FormatDateTime(ShortDateFormat, value); }
std::string TimeToStr(TDateTime value) { return FormatDateTime(LongTimeFormat, value); }
std::string DateTimeToStr(TDateTime value) { return FormatDateTime("c", value); }

bool TryStrToDate(std::string_view text, TDateTime& value) { return ParseDate(text, value); }
bool TryStrToTime(std::string_view text, TDateTime& value) { return ParseTime(text, value); }

// Tries a date alone, then a date and a time split at the first blank, then a time alone. "10:30
// PM" has a blank too, but with the usual separators "10:30" is no date, so the whole text goes on
// to the last attempt.
bool TryStrToDateTime(std::string_view input, TDateTime& value) {
  const std::string text = Trim(input);
  if (ParseDate(text, value)) return true;
  const size_t blank = text.find(' ');
  TDateTime date, time;
  if (blank != std::string::npos && ParseDate(std::string_view(text).substr(0, blank), date) &&
      ParseTime(std::string_view(text).substr(blank + 1), time)) {
    value = ComposeDateTime(date, time);
    return true;
  }
  return ParseTime(text, value);
}

TDateTime StrToDate(std::string_view text) {
  TDateTime v;
  // The message quotes the text as the caller gave it, before trimming.
  if (!TryStrToDate(text, v)) throw EConvertError(Format(SInvalidDate, {text}));
  return v;
}

TDateTime StrToTime(std::string_view text) {
  TDateTime v;
  if (!TryStrToTime(text, v)) throw EConvertError(Format(SInvalidTime, {text}));
  return v;
}

TDateTime StrToDateTime(std::string_view text) {
  TDateTime v;
  if (!TryStrToDateTime(text, v)) throw EConvertError(Format(SInvalidDateTime, {text}));
  return v;
}

TDateTime StrToDateDef(std::string_view text, TDateTime fallback) {
  TDateTime v;
  // Bad text gives `fallback` and raises nothing.
  return TryStrToDate(text, v) ? v : fallback;
}

}  // namespace zyk
