#include <zyk/platform/rtl/sysutils/time_locale.h>

#include <langinfo.h>
#include <locale.h>

#include <cstdint>

#include <zyk/platform/rtl/sysutils/format_settings.h>
#include <zyk/platform/rtl/sysutils/locale_info.h>

namespace zyk {

namespace {

/// The conversions that have a counterpart, for dates and times alike.
std::string_view Counterpart(char conversion) {
  switch (conversion) {
    case 'H':
    case 'I':
      return "hh";
    case 'k':
    case 'l':
      return "h";
    case 'M':
      return "nn";
    case 'S':
      return "ss";
    case 'p':
    case 'P':
      return "ampm";
    case 'd':
      return "dd";
    case 'e':
      return "d";
    case 'm':
      return "mm";
    case 'y':
      return "yy";
    case 'Y':
      return "yyyy";
    case 'b':
    case 'h':
      return "mmm";
    case 'B':
      return "mmmm";
    case 'a':
      return "ddd";
    case 'A':
      return "dddd";
    default:
      return {};
  }
}

/// The composite conversions, spelled out.
std::string_view Composite(char conversion) {
  switch (conversion) {
    case 'T':
      return "%H:%M:%S";
    case 'R':
      return "%H:%M";
    case 'r':
      return "%I:%M:%S %p";
    case 'D':
      return "%m/%d/%y";
    case 'F':
      return "%Y-%m-%d";
    default:
      return {};
  }
}

bool Letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool Expand(std::string_view format, bool date, char& separator, std::string& out) {
  for (size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if (c != '%') {
      if (static_cast<unsigned char>(c) >= 0x80) {
        // A character beyond ASCII (年, 月) is text as it stands, never a separator.
        out += '"';
        while (i < format.size() && static_cast<unsigned char>(format[i]) >= 0x80) out += format[i++];
        out += '"';
        --i;
      } else if (Letter(c) || c == '"' || c == '\'') {
        const char quote = c == '"' ? '\'' : '"';  // text in the quotes that it is not
        out += quote;
        out += c;
        out += quote;
      } else if (c == ' ') {
        out += c;
      } else {
        // The first mark between the parts is the separator; it is written as the settings' own sign.
        if (separator == 0) separator = c;
        out += c == separator ? (date ? '/' : ':') : c;
      }
      continue;
    }
    if (++i == format.size()) return false;
    char conversion = format[i];
    while ((conversion == 'E' || conversion == 'O' || conversion == '-' || conversion == '_' || conversion == '0') &&
           i + 1 < format.size())
      conversion = format[++i];  // modifiers of the alternative forms and of padding
    if (conversion == '%') {
      out += '%';
    } else if (conversion == 'n' || conversion == 't') {
      out += ' ';
    } else if (const std::string_view composite = Composite(conversion); !composite.empty()) {
      if (!Expand(composite, date, separator, out)) return false;
    } else if (const std::string_view part = Counterpart(conversion); !part.empty()) {
      out += part;
    } else {
      return false;
    }
  }
  return true;
}

/// The short form of a time format: without its seconds and the mark before them.
std::string WithoutSeconds(std::string format) {
  const size_t at = format.find("ss");
  if (at == std::string::npos) return format;
  size_t from = at;
  if (from > 0 && format[from - 1] == ':') --from;
  format.erase(from, at + 2 - from);
  return format;
}

}  // namespace

std::string FormatFromStrftime(std::string_view format, bool date, char& separator) {
  separator = 0;
  std::string out;
  if (format.empty() || !Expand(format, date, separator, out)) return {};
  return out;
}

namespace {

/// The locale's first day of the week, 1 = Sunday: it counts from the weekday of its reference day (a date
/// written as the number yyyymmdd), 1 being that day.
int FirstWeekday(locale_t handle) {
  const auto first = static_cast<int>(static_cast<unsigned char>(*nl_langinfo_l(_NL_TIME_FIRST_WEEKDAY, handle)));
  // A number, not a text: the word sits in the low half of what the call answers.
  const auto reference = static_cast<long>(
      static_cast<uint32_t>(reinterpret_cast<uintptr_t>(nl_langinfo_l(_NL_TIME_WEEK_1STDAY, handle))));
  if (first < 1 || first > 7 || reference <= 0) return 0;
  // Zeller's congruence on the reference date, turned into 0 = Sunday.
  int year = static_cast<int>(reference / 10000), month = static_cast<int>(reference / 100 % 100);
  const int day = static_cast<int>(reference % 100);
  if (month < 3) month += 12, --year;
  const int h = (day + 13 * (month + 1) / 5 + year % 100 + year % 100 / 4 + year / 400 + 5 * (year / 100)) % 7;
  const int referenceWeekday = (h + 6) % 7;  // Zeller's 0 is Saturday
  return (referenceWeekday + first - 1) % 7 + 1;
}

}  // namespace

bool ReadTimeLocale(const std::string& name, TTimeLocale& locale) {
  const locale_t handle = newlocale(LC_TIME_MASK, name.c_str(), static_cast<locale_t>(0));
  if (handle == static_cast<locale_t>(0)) return false;
  const auto text = [handle](nl_item item) { return std::string(nl_langinfo_l(item, handle)); };
  for (int i = 0; i < 7; ++i) {
    locale.shortDays[i] = text(ABDAY_1 + i);
    locale.longDays[i] = text(DAY_1 + i);
  }
  for (int i = 0; i < 12; ++i) {
    locale.shortMonths[i] = text(ABMON_1 + i);
    locale.longMonths[i] = text(MON_1 + i);
  }
  locale.am = text(AM_STR);
  locale.pm = text(PM_STR);
  locale.dateFormat = text(D_FMT);
  locale.timeFormat = text(T_FMT);
  locale.firstWeekday = FirstWeekday(handle);
  freelocale(handle);
  return true;
}

void ApplyTimeLocale(const TTimeLocale& locale) {
  for (int i = 0; i < 7; ++i) {
    if (!locale.shortDays[i].empty()) ShortDayNames[i + 1] = locale.shortDays[i];
    if (!locale.longDays[i].empty()) LongDayNames[i + 1] = locale.longDays[i];
  }
  for (int i = 0; i < 12; ++i) {
    if (!locale.shortMonths[i].empty()) ShortMonthNames[i + 1] = locale.shortMonths[i];
    if (!locale.longMonths[i].empty()) LongMonthNames[i + 1] = locale.longMonths[i];
  }
  if (locale.firstWeekday >= 1 && locale.firstWeekday <= 7) FirstDayOfWeek = static_cast<uint8_t>(locale.firstWeekday);
  if (!locale.am.empty()) TimeAMString = locale.am;
  if (!locale.pm.empty()) TimePMString = locale.pm;
  char separator = 0;
  if (const std::string date = FormatFromStrftime(locale.dateFormat, true, separator); !date.empty()) {
    ShortDateFormat = date;
    if (separator) DateSeparator = separator;
  }
  if (std::string time = FormatFromStrftime(locale.timeFormat, false, separator); !time.empty()) {
    // A locale without AM and PM marks keeps the 24-hour clock even where its format names a 12-hour one.
    if (locale.am.empty() && locale.pm.empty())
      for (size_t at; (at = time.find(" ampm")) != std::string::npos;) time.erase(at, 5);
    LongTimeFormat = time;
    ShortTimeFormat = WithoutSeconds(time);
    if (separator) TimeSeparator = separator;
  }
}

void UseTimeLocale() {
  const std::string name = UserLocaleName("LC_TIME");
  if (name.empty()) return;
  TTimeLocale locale;
  if (ReadTimeLocale(name, locale)) ApplyTimeLocale(locale);
}

}  // namespace zyk
