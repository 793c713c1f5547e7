/*
 * Turns numbers, dates, times and bytes into the text that settings hold, and back. Each parser
 * must use up its whole text and returns nullopt for anything else, so a caller can tell bad input
 * from zero. Dates pass through a day count, which DaysFromCivil and CivilFromDays convert in
 * opposite directions. The combined date and time functions are built on the separate ones, and no
 * state is kept between calls.
 */
#include <zyk/platform/system/setting_text.h>

#include <charconv>
#include <cmath>
#include <cstdio>

namespace zyk::setting_text {

namespace {

// Cuts blanks and tabs but not line breaks, which therefore make a parse fail. The result is a
// view into the caller's text.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// Whole days from 30 December 1899 for a proleptic Gregorian date.
int64_t DaysFromCivil(int64_t year, int month, int day) {
  // January and February count with the year before, so a leap day is the last day of its year and
  // shifts no other month.
  year -= month <= 2;
  // Eras are blocks of 400 years or 146097 days. Subtracting 399 makes the division round down for
  // negative years.
  const int64_t era = (year >= 0 ? year : year - 399) / 400;
  const int64_t yoe = year - era * 400;
  // Days before the month, counted from March: April gives (153 * 1 + 2) / 5 = 31, May (153 * 2 +
  // 2) / 5 = 61.
  const int64_t doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468 + 25569;  // 25569: days from 1899-12-30 to 1970-01-01
}

// Undoes DaysFromCivil: day 0 gives 30 December 1899.
void CivilFromDays(int64_t days, int& year, int& month, int& day) {
  const int64_t z = days - 25569 + 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  // Takes out the leap days so that 365 divides evenly; the last day of an era, 146096, gives year
  // 399 and not 400.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

// Reads up to three numbers. An empty text succeeds with a count of 0, so callers must check the
// count.
bool ParseNumbers(std::string_view text, char separator, int (&parts)[3], int& count) {
  count = 0;
  while (!text.empty() && count < 3) {
    const size_t end = text.find(separator);
    std::string_view part = text.substr(0, end);
    int value = 0;
    auto [ptr, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (part.empty() || error != std::errc() || ptr != part.data() + part.size() || value < 0) return false;
    parts[count++] = value;
    if (end == std::string_view::npos) return true;
    text.remove_prefix(end + 1);
    // A separator at the end, as in "1/2/", is an error.
    if (text.empty()) return false;
  }
  // Text left over after three parts, as in "1/2/3/4", fails here.
  return text.empty();
}

bool DaysInMonthValid(int year, int month, int day) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month has to be checked before it indexes the table.
  if (month < 1 || month > 12 || day < 1) return false;
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return day <= kDays[month - 1] + (month == 2 && leap);
}

}  // namespace

std::optional<int32_t> ParseInteger(std::string_view text) {
  text = Trim(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  int base = 10;
  if (text.starts_with('$')) {
    base = 16;
    text.remove_prefix(1);
  } else if (text.starts_with("0x") || text.starts_with("0X")) {
    base = 16;
    text.remove_prefix(2);
  }
  // Unsigned, so from_chars refuses a second minus sign, as in "--5"; 64 bits wide, so the range
  // can be checked afterwards.
  uint64_t value = 0;
  auto [ptr, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  if (text.empty() || error != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
  if (base == 16) {  // a bit pattern: $FFFFFFFF is -1
    if (value > 0xFFFFFFFFu) return std::nullopt;
    const auto bits = static_cast<int32_t>(static_cast<uint32_t>(value));
    // Negated as unsigned, where wrapping is defined: "-$FFFFFFFF" gives 1.
    return negative ? static_cast<int32_t>(0u - static_cast<uint32_t>(bits)) : bits;
  }
  // The negative side reaches one further, so "-2147483648" is accepted and "2147483648" is not.
  if (value > (negative ? 2147483648u : 2147483647u)) return std::nullopt;
  return negative ? static_cast<int32_t>(-static_cast<int64_t>(value)) : static_cast<int32_t>(value);
}

std::string FormatFloat(double value) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.15G", value);
  std::string text = buffer;
  const size_t e = text.find('E');
  if (e == std::string::npos) return text;
  std::string mantissa = text.substr(0, e);
  std::string exponent = text.substr(e + 1);
  const bool negative = exponent.front() == '-';
  // Drops the sign that printf puts before the exponent, then its leading zeros: "1E+20" becomes
  // "1E20" and "2.5E-06" becomes "2.5E-6".
  exponent.erase(0, 1);
  while (exponent.size() > 1 && exponent.front() == '0') exponent.erase(0, 1);
  return mantissa + "E" + (negative ? "-" : "") + exponent;
}

std::optional<double> ParseFloat(std::string_view text) {
  text = Trim(text);
  // from_chars takes no plus sign, so it is removed first.
  if (text.starts_with('+')) text.remove_prefix(1);
  double value = 0;
  auto [ptr, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string FormatDate(TDateTime value) {
  int year = 0, month = 0, day = 0;
  CivilFromDays(static_cast<int64_t>(std::floor(value)), year, month, day);
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%d/%d/%04d", month, day, year);
  return buffer;
}

std::string FormatTime(TDateTime value) {
  const double fraction = value - std::floor(value);
  // The small addend keeps a time stored a hair below a whole second from showing the second
  // before. Near day 45000 a double resolves about 6e-7 seconds.
  auto seconds = static_cast<int64_t>(std::floor(fraction * 86400.0 + 1e-6));
  if (seconds >= 86400) seconds = 86399;
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", static_cast<int>(seconds / 3600),
                static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
  return buffer;
}

std::string FormatDateTime(TDateTime value) {
  const bool midnight = value == std::floor(value);
  return midnight ? FormatDate(value) : FormatDate(value) + " " + FormatTime(value);
}

std::optional<TDateTime> ParseDate(std::string_view text) {
  int parts[3] = {};
  int count = 0;
  if (!ParseNumbers(Trim(text), '/', parts, count) || count != 3) return std::nullopt;
  const int month = parts[0], day = parts[1];
  int year = parts[2];
  if (year < 100) year += 2000;  // two-digit years fall in this century
  // Checked after the century is added, since leap years depend on it: "2/29/24" is tested as
  // 2024.
  if (year > 9999 || !DaysInMonthValid(year, month, day)) return std::nullopt;
  return static_cast<double>(DaysFromCivil(year, month, day));
}

std::optional<TDateTime> ParseTime(std::string_view text) {
  int parts[3] = {};
  int count = 0;
  if (!ParseNumbers(Trim(text), ':', parts, count) || count < 2) return std::nullopt;
  if (parts[0] > 23 || parts[1] > 59 || (count == 3 && parts[2] > 59)) return std::nullopt;
  // Seconds may be left out: "6:30" gives 23400 / 86400, about 0.2708.
  return (parts[0] * 3600.0 + parts[1] * 60.0 + (count == 3 ? parts[2] : 0)) / 86400.0;
}

std::optional<TDateTime> ParseDateTime(std::string_view text) {
  text = Trim(text);
  const size_t blank = text.find(' ');
  if (blank == std::string_view::npos) {
    // A single word is tried as a date, then as a time.
    if (auto date = ParseDate(text)) return date;
    return ParseTime(text);
  }
  auto date = ParseDate(text.substr(0, blank));
  auto time = ParseTime(text.substr(blank + 1));
  if (!date || !time) return std::nullopt;
  return *date < 0 ? *date - *time : *date + *time;
}

std::string FormatBinary(std::span<const uint8_t> bytes) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string text;
  text.reserve(bytes.size() * 2);
  for (uint8_t b : bytes) {
    text += kHex[b >> 4];
    text += kHex[b & 15];
  }
  return text;
}

std::optional<std::vector<uint8_t>> ParseBinary(std::string_view text) {
  if (text.size() % 2 != 0) return std::nullopt;
  std::vector<uint8_t> bytes;
  bytes.reserve(text.size() / 2);
  for (size_t i = 0; i < text.size(); i += 2) {
    uint8_t value = 0;
    auto [ptr, error] = std::from_chars(text.data() + i, text.data() + i + 2, value, 16);
    // Both characters must be digits; "1G" stops after the first and fails.
    if (error != std::errc() || ptr != text.data() + i + 2) return std::nullopt;
    bytes.push_back(value);
  }
  return bytes;
}

}  // namespace zyk::setting_text
