// The settings that number, currency, date and time texts follow. They are
// plain variables: a program may set them, and tests fix them with
// ResetFormatSettings. The defaults do not follow the process locale, so that
// texts are the same on every machine:
//   ShortDateFormat "m/d/yyyy" (a four-digit year: dates survive a round trip),
//   LongTimeFormat "hh:mm:ss" (seconds), ShortTimeFormat "hh:mm", 24-hour clock,
//   '.' decimal, ',' thousands, '/' dates, ':' times, "$" currency.
// In format texts '/' stands for DateSeparator and ':' for TimeSeparator.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace zyk {

/// Names numbered from 1, as months (1..12) and days (1 = Sunday .. 7) are.
template <int N>
class NameTable {
 public:
  NameTable(std::array<const char*, N> names) {  // NOLINT: built from a list
    for (int i = 0; i < N; ++i) names_[i] = names[i];
  }
  std::string& operator[](int index) { return names_.at(static_cast<size_t>(index - 1)); }
  const std::string& operator[](int index) const { return names_.at(static_cast<size_t>(index - 1)); }
  static constexpr int Count() { return N; }

 private:
  std::array<std::string, N> names_;
};

extern char DecimalSeparator;
extern char ThousandSeparator;
extern char DateSeparator;
extern char TimeSeparator;
extern std::string ShortDateFormat;
extern std::string LongDateFormat;
extern std::string ShortTimeFormat;
extern std::string LongTimeFormat;
extern std::string TimeAMString;
extern std::string TimePMString;
/// Never empty (a currency edit takes no key without it); may be any UTF-8 text.
extern std::string CurrencyString;
/// 0 "$1", 1 "1$", 2 "$ 1", 3 "1 $".
extern uint8_t CurrencyFormat;
/// The sixteen negative forms, 0 "($1)" to 15 "(1 $)".
extern uint8_t NegCurrFormat;
extern uint8_t CurrencyDecimals;
/// Two-digit years fall within this many years before the current one, and the rest after.
extern int TwoDigitYearCenturyWindow;
extern NameTable<12> ShortMonthNames;
extern NameTable<12> LongMonthNames;
extern NameTable<7> ShortDayNames;
extern NameTable<7> LongDayNames;
/// The weekday a week starts on, 1 = Sunday to 7 = Saturday; Sunday by default.
extern uint8_t FirstDayOfWeek;

/// Puts every setting above back to its default.
void ResetFormatSettings();

}  // namespace zyk
