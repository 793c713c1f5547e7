#include <zyk/platform/rtl/sysutils/locale_info.h>

#include <cstdlib>

#include <zyk/platform/rtl/sysutils/format_settings.h>
#include <zyk/platform/rtl/sysutils/strings.h>

namespace zyk {

TSysLocale ParseLocaleName(std::string_view name) {
  TSysLocale locale;
  name = name.substr(0, name.find_first_of(".@"));
  if (name.empty() || name == "C" || name == "POSIX") return locale;
  const size_t underscore = name.find('_');
  locale.Language = LowerCase(name.substr(0, underscore));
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

std::string GetLocaleStr(uint32_t locale, uint32_t kind, std::string_view fallback) {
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
    case LOCALE_S1159:
      return TimeAMString;
    case LOCALE_S2359:
      return TimePMString;
    case LOCALE_SISO639LANGNAME:
      return SysLocale().Language;
    case LOCALE_SISO3166CTRYNAME:
      return SysLocale().Country.empty() ? std::string(fallback) : SysLocale().Country;
    default:
      return std::string(fallback);
  }
}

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
