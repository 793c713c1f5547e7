/*
 * Answers questions about the locale by item number. LocaleValue tries three layers in order:
 * values the program stored, the format settings in force, then the process locale with some fixed
 * answers. GetLocaleStr and GetLocaleInfo are thin fronts over that lookup. The system language
 * and the C library locale are read once and kept, while the format settings are read afresh on
 * each query. Stored values sit in one table behind a mutex, whatever locale number the caller
 * passes.
 */
#include <zyk/platform/rtl/sysutils/locale_info.h>

#include <langinfo.h>
#include <locale.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>

#include <zyk/platform/rtl/sysutils/format_settings.h>
#include <zyk/platform/rtl/sysutils/strings.h>

namespace zyk {

// Cuts the encoding and modifier first: "de_DE.UTF-8@euro" becomes "de_DE", then language "de" and
// country "DE". "C.UTF-8" is cut to "C" and keeps the default "en".
TSysLocale ParseLocaleName(std::string_view name) {
  TSysLocale locale;
  name = name.substr(0, name.find_first_of(".@"));
  if (name.empty() || name == "C" || name == "POSIX") return locale;
  const size_t underscore = name.find('_');
  locale.Language = LowerCase(name.substr(0, underscore));
  // Without the test, npos + 1 would wrap to 0 and a plain "ja" would give the country "JA".
  if (underscore != std::string_view::npos) locale.Country = UpperCase(name.substr(underscore + 1));
  for (std::string_view far : {"ja", "zh", "ko"}) locale.FarEast = locale.FarEast || locale.Language == far;
  for (std::string_view middle : {"ar", "he", "fa", "ur"})
    locale.MiddleEast = locale.MiddleEast || locale.Language == middle;
  return locale;
}

const TSysLocale& SysLocale() {
  static const TSysLocale locale = [] {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
      if (const char* value = std::getenv(variable); value && *value) return ParseLocaleName(value);
    return TSysLocale();
  }();
  return locale;
}

namespace {

/// The process locale as the environment names it; the "C" locale when that is not installed.
locale_t ProcessLocale() {
  static const locale_t locale = [] {
    // The empty name asks for the locale of the environment. newlocale leaves the program's global
    // locale alone, and the handle is kept for the life of the process.
    locale_t made = ::newlocale(LC_ALL_MASK, "", static_cast<locale_t>(nullptr));
    return made ? made : ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  }();
  return locale;
}

std::string LangInfo(nl_item item) {
  const locale_t locale = ProcessLocale();
  const char* text = locale ? ::nl_langinfo_l(item, locale) : nullptr;
  return text ? text : "";
}

/// The number of a one-byte item (digits, measurement, weekday), or `fallback` when the locale has none.
int LangInfoNumber(nl_item item, int fallback) {
  const locale_t locale = ProcessLocale();
  const char* text = locale ? ::nl_langinfo_l(item, locale) : nullptr;
  if (!text) return fallback;
  const auto value = static_cast<unsigned char>(text[0]);
  // CHAR_MAX marks an unspecified item. It is 127 or 255 depending on whether char is signed, so
  // both are tested.
  return value == CHAR_MAX || value == UCHAR_MAX ? fallback : value;
}

/// Digit groups as the system writes them: the sizes from the right, ";0" when the last size repeats ("3;0").
std::string Grouping(nl_item item) {
  // Each byte is a group size, not a digit character: bytes 3 and 2 give "3;2;0", and an empty
  // item gives "0".
  const std::string sizes = LangInfo(item);
  std::string text;
  for (const char size : sizes) {
    const auto n = static_cast<unsigned char>(size);
    if (n == 0 || n >= CHAR_MAX) break;
    if (!text.empty()) text += ';';
    text += std::to_string(n);
  }
  if (text.empty()) return "0";
  return text + ";0";
}

/// A separator of the locale, or `fallback` when it has none (the "C" locale's monetary ones).
std::string Separator(nl_item item, std::string_view fallback) {
  std::string text = LangInfo(item);
  return text.empty() ? std::string(fallback) : text;
}

bool TwelveHourClock() {
  for (const std::string* format : {&ShortTimeFormat, &LongTimeFormat}) {
    const std::string lower = LowerCase(*format);
    if (lower.find("am/pm") != std::string::npos || lower.find("a/p") != std::string::npos ||
        lower.find("ampm") != std::string::npos)
      return true;
  }
  return false;
}

/// The items that follow the format settings in force.
std::optional<std::string> FormatSettingsItem(uint32_t kind) {
  switch (kind) {
    case LOCALE_SDECIMAL:
      return std::string(1, DecimalSeparator);
    case LOCALE_STHOUSAND:
      return std::string(1, ThousandSeparator);
    case LOCALE_SCURRENCY:
      return CurrencyString;
    case LOCALE_SDATE:
      return std::string(1, DateSeparator);
    case LOCALE_STIME:
      return std::string(1, TimeSeparator);
    case LOCALE_SSHORTDATE:
      return ShortDateFormat;
    case LOCALE_SLONGDATE:
      return LongDateFormat;
    case LOCALE_STIMEFORMAT:
      return LongTimeFormat;
    case LOCALE_S1159:
      return TimeAMString;
    case LOCALE_S2359:
      return TimePMString;
    case LOCALE_ICURRDIGITS:
      return std::to_string(CurrencyDecimals);
    case LOCALE_ICURRENCY:
      return std::to_string(CurrencyFormat);
    case LOCALE_INEGCURR:
      return std::to_string(NegCurrFormat);
    case LOCALE_ITIME:
      return TwelveHourClock() ? "0" : "1";
    case LOCALE_IFIRSTDAYOFWEEK:  // 0 is Monday, 6 Sunday
      // Moves from 1 = Sunday to 0 = Monday: Sunday 1 gives 6, Monday 2 gives 0, Saturday 7 gives
      // 5.
      return std::to_string((FirstDayOfWeek + 5) % 7);
    case LOCALE_SLIST:
      // With a decimal comma the list sign becomes a semicolon, so that "1,5;2" still reads as two
      // items.
      return DecimalSeparator == ',' ? ";" : ",";
    default:
      return std::nullopt;
  }
}

/// The items that only the process locale holds.
std::optional<std::string> ProcessLocaleItem(uint32_t kind) {
  switch (kind) {
    case LOCALE_ICALENDARTYPE:
      return "1";  // the Gregorian calendar
    case LOCALE_IDIGITS:
      return "2";
    case LOCALE_ILZERO:
      return "1";
    case LOCALE_INEGNUMBER:
      return "1";          // "-1.1"
    case LOCALE_IMEASURE:  // 0 metric, 1 the U.S. system
      return LangInfoNumber(_NL_MEASUREMENT_MEASUREMENT, 1) == 2 ? "1" : "0";
    case LOCALE_IFIRSTWEEKOFYEAR:  // 0 the week of 1 January, 2 the first week of four days
      return LangInfoNumber(_NL_TIME_WEEK_1STWEEK, 1) >= 4 ? "2" : "0";
    case LOCALE_SGROUPING:
      return Grouping(GROUPING);
    case LOCALE_SMONGROUPING:
      return Grouping(MON_GROUPING);
    case LOCALE_SMONDECIMALSEP:
      return Separator(MON_DECIMAL_POINT, std::string(1, DecimalSeparator));
    case LOCALE_SMONTHOUSANDSEP:
      return Separator(MON_THOUSANDS_SEP, std::string(1, ThousandSeparator));
    case LOCALE_SNEGATIVESIGN:
      return Separator(NEGATIVE_SIGN, "-");
    case LOCALE_SPOSITIVESIGN:
      // No fallback here: an empty positive sign is a valid answer and still counts as a known
      // item.
      return LangInfo(POSITIVE_SIGN);
    case LOCALE_SISO639LANGNAME:
      return SysLocale().Language;
    case LOCALE_SISO3166CTRYNAME:
      // An empty country is reported as unknown, so GetLocaleStr gives the caller's fallback and
      // GetLocaleInfo gives 0.
      if (SysLocale().Country.empty()) return std::nullopt;
      return SysLocale().Country;
    default:
      return std::nullopt;
  }
}

// Works out the value just to see whether there is one. The country code is ruled out, so it can
// be read but not stored.
bool Known(uint32_t kind) {
  return kind != LOCALE_SISO3166CTRYNAME && (FormatSettingsItem(kind) || ProcessLocaleItem(kind));
}

/// The values the program stored, by kind; one table for the whole process.
struct StoredValues {
  std::mutex lock;
  std::map<uint32_t, std::string> values;
};
// Built on first use, so it is ready even for calls made while other globals are being set up.
StoredValues& Stored() {
  static StoredValues stored;
  return stored;
}

std::optional<std::string> LocaleValue(uint32_t kind) {
  {
    // The text is copied out while the lock is held, so a later store cannot change the result,
    // and the lock ends with this block. A stored empty text counts as a value and hides the other
    // layers.
    StoredValues& stored = Stored();
    std::lock_guard guard(stored.lock);
    if (auto found = stored.values.find(kind); found != stored.values.end()) return found->second;
  }
  if (std::optional<std::string> value = FormatSettingsItem(kind)) return value;
  return ProcessLocaleItem(kind);
}

}  // namespace

std::string GetLocaleStr(uint32_t, uint32_t kind, std::string_view fallback) {
  return LocaleValue(kind).value_or(std::string(fallback));
}

bool SetLocaleStr(uint32_t, uint32_t kind, std::string_view value) {
  if (!Known(kind)) return false;
  StoredValues& stored = Stored();
  std::lock_guard guard(stored.lock);
  stored.values[kind] = std::string(value);
  return true;
}

void ResetStoredLocaleValues() {
  StoredValues& stored = Stored();
  std::lock_guard guard(stored.lock);
  stored.values.clear();
}

// Unlike SysLocale, this reads the environment at each call and returns the name whole, encoding
// included. LC_ALL=C wins over LANG=de_DE and gives an empty result.
std::string UserLocaleName(const char* categoryVariable) {
  std::string name;
  for (const char* variable : {"LC_ALL", categoryVariable, "LANG"})
    if (const char* value = std::getenv(variable); value && *value) {
      name = value;
      break;
    }
  if (name == "C" || name == "POSIX" || name.rfind("C.", 0) == 0) return {};
  return name;
}

}  // namespace zyk

namespace zyk::win {

int GetLocaleInfo(LCID, LCTYPE kind, char* buffer, int size) {
  const std::optional<std::string> found = LocaleValue(kind);
  if (!found) return 0;
  const std::string& value = *found;
  const int needed = static_cast<int>(value.size()) + 1;
  // Tested before the buffer, so a size query may pass null. The count is in bytes with the final
  // zero: "AM" needs 3.
  if (size == 0) return needed;
  if (!buffer || size < needed) return 0;
  std::memcpy(buffer, value.c_str(), value.size() + 1);
  return needed;
}

BOOL SetLocaleInfo(LCID locale, LCTYPE kind, const char* value) {
  // Null must be stopped here, as SetLocaleStr takes a string_view, which cannot be made from it.
  if (!value) return FALSE;
  return SetLocaleStr(locale, kind, value) ? TRUE : FALSE;
}

}  // namespace zyk::win
