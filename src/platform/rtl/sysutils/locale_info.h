// What the system's locale says: its language, and the locale texts that
// settings dialogs ask for by their LOCALE_ numbers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <zyk/platform/rtl/objects/set.h>
#include <zyk/platform/rtl/wintypes.h>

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
constexpr uint32_t LOCALE_SLIST = 0x000C;
constexpr uint32_t LOCALE_IMEASURE = 0x000D;
constexpr uint32_t LOCALE_SDECIMAL = 0x000E;
constexpr uint32_t LOCALE_STHOUSAND = 0x000F;
constexpr uint32_t LOCALE_SGROUPING = 0x0010;
constexpr uint32_t LOCALE_IDIGITS = 0x0011;
constexpr uint32_t LOCALE_ILZERO = 0x0012;
constexpr uint32_t LOCALE_SCURRENCY = 0x0014;
constexpr uint32_t LOCALE_SMONDECIMALSEP = 0x0016;
constexpr uint32_t LOCALE_SMONTHOUSANDSEP = 0x0017;
constexpr uint32_t LOCALE_SMONGROUPING = 0x0018;
constexpr uint32_t LOCALE_ICURRDIGITS = 0x0019;
constexpr uint32_t LOCALE_ICURRENCY = 0x001B;
constexpr uint32_t LOCALE_INEGCURR = 0x001C;
constexpr uint32_t LOCALE_SDATE = 0x001D;
constexpr uint32_t LOCALE_STIME = 0x001E;
constexpr uint32_t LOCALE_SSHORTDATE = 0x001F;
constexpr uint32_t LOCALE_SLONGDATE = 0x0020;
constexpr uint32_t LOCALE_ITIME = 0x0023;
constexpr uint32_t LOCALE_S1159 = 0x0028;
constexpr uint32_t LOCALE_S2359 = 0x0029;
constexpr uint32_t LOCALE_SPOSITIVESIGN = 0x0050;
constexpr uint32_t LOCALE_SNEGATIVESIGN = 0x0051;
constexpr uint32_t LOCALE_SISO639LANGNAME = 0x0059;
constexpr uint32_t LOCALE_SISO3166CTRYNAME = 0x005A;
constexpr uint32_t LOCALE_STIMEFORMAT = 0x1003;
constexpr uint32_t LOCALE_ICALENDARTYPE = 0x1009;
constexpr uint32_t LOCALE_IFIRSTDAYOFWEEK = 0x100C;
constexpr uint32_t LOCALE_IFIRSTWEEKOFYEAR = 0x100D;
constexpr uint32_t LOCALE_INEGNUMBER = 0x1010;

/// The locale's text of that kind: one the program stored with SetLocaleStr,
/// else the format settings in force for the separators, date and time
/// formats and the currency symbol, else the process locale (LC_ALL, LANG...)
/// for the other number, currency and calendar items; the system locale for
/// language and country; `fallback` for a kind it does not know.
std::string GetLocaleStr(uint32_t locale, uint32_t kind, std::string_view fallback);
/// Stores the program's own value of a locale item: the user's desktop is not
/// changed. False for a kind GetLocaleStr does not know. May be called from any thread.
bool SetLocaleStr(uint32_t locale, uint32_t kind, std::string_view value);
/// Forgets every value SetLocaleStr stored.
void ResetStoredLocaleValues();

}  // namespace zyk

namespace zyk::win {

using LCID = DWORD;
using LCTYPE = DWORD;
/// The item's text with its final zero into `buffer`; the size needed when `size` is 0; 0 for an unknown item
/// or a short buffer.
int GetLocaleInfo(LCID locale, LCTYPE kind, char* buffer, int size);
/// SetLocaleStr with a zero-ended text.
BOOL SetLocaleInfo(LCID locale, LCTYPE kind, const char* value);

}  // namespace zyk::win
