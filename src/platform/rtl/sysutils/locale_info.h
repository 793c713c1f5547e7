// What the system's locale says: its language, and the locale texts that
// settings dialogs ask for by their LOCALE_ numbers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <zyk/platform/rtl/objects/set.h>

namespace zyk {

struct TSysLocale {
  std::string Language = "en";  ///< ISO 639 code: from LC_ALL, LC_MESSAGES or LANG
  std::string Country;          ///< ISO 3166 code, "" when the locale names none
  bool FarEast = false;
  bool MiddleEast = false;
};
/// Read from the environment once.
const TSysLocale& SysLocale();
/// Reads a locale name such as "de_DE.UTF-8@euro"; "C" and "POSIX" are English.
TSysLocale ParseLocaleName(std::string_view name);
/// The locale that LC_ALL, the variable of the category (as "LC_TIME") or LANG name, in that order; empty for the
/// C and POSIX locales and when none is named.
std::string UserLocaleName(const char* categoryVariable);

/// Bytes that start a two-byte character in a double-byte code page: none, as
/// text is UTF-8 (step through it with NextCharPos instead).
inline constexpr Set<unsigned char> LeadBytes{};

constexpr uint32_t LOCALE_SYSTEM_DEFAULT = 0x0800;
constexpr uint32_t LOCALE_USER_DEFAULT = 0x0400;
constexpr uint32_t LOCALE_SABBREVLANGNAME = 0x0003;
constexpr uint32_t LOCALE_SDECIMAL = 0x000E;
constexpr uint32_t LOCALE_STHOUSAND = 0x000F;
constexpr uint32_t LOCALE_SCURRENCY = 0x0014;
constexpr uint32_t LOCALE_SDATE = 0x001D;
constexpr uint32_t LOCALE_STIME = 0x001E;
constexpr uint32_t LOCALE_SSHORTDATE = 0x001F;
constexpr uint32_t LOCALE_SLONGDATE = 0x0020;
constexpr uint32_t LOCALE_S1159 = 0x0028;
constexpr uint32_t LOCALE_S2359 = 0x0029;
constexpr uint32_t LOCALE_SISO639LANGNAME = 0x0059;
constexpr uint32_t LOCALE_SISO3166CTRYNAME = 0x005A;

/// The locale's text of that kind (the format settings in force for numbers,
/// dates and currency; the system locale for language and country), or
/// `fallback` for a kind it does not know.
std::string GetLocaleStr(uint32_t locale, uint32_t kind, std::string_view fallback);

}  // namespace zyk
