// The date and time settings of the user's locale (LC_TIME): day and month names, the AM and PM marks, and the
// date and time formats with their separators, put into format_settings.h. A program takes them once, at its
// start; the settings' own defaults stay for the C and POSIX locales, so that those read as on every machine.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace zyk {

/// What a locale says about dates and times, as the system gives it (strftime formats).
struct TTimeLocale {
  std::array<std::string, 7> shortDays, longDays;  ///< from Sunday
  std::array<std::string, 12> shortMonths, longMonths;
  std::string am, pm;
  std::string dateFormat, timeFormat;
  int firstWeekday = 0;  ///< 1 = Sunday to 7 = Saturday; 0 when the locale does not say
};

/// Reads the LC_TIME texts of the locale named (as "de_DE.UTF-8"); false when the system has no such locale.
bool ReadTimeLocale(const std::string& name, TTimeLocale& locale);
/// A strftime format as one of the format texts of format_settings.h; `separator` takes its first separator,
/// written as '/' (dates) or ':' (times) in the result. Empty for a format with a conversion that has no
/// counterpart.
std::string FormatFromStrftime(std::string_view format, bool date, char& separator);
/// Puts the locale's names, marks, formats and separators into the format settings; a format without a
/// counterpart keeps the setting it replaces.
void ApplyTimeLocale(const TTimeLocale& locale);
/// The locale that LC_ALL, LC_TIME or LANG name, in that order, applied unless it is C or POSIX or missing.
void UseTimeLocale();

}  // namespace zyk
