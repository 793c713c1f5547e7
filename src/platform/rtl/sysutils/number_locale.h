// The number and money settings of the user's locale (LC_NUMERIC, LC_MONETARY): the decimal and thousands
// separators, the currency sign and its decimals, put into format_settings.h. A program takes them once, at its
// start; the C and POSIX locales keep the settings' own defaults, and a locale without a currency sign keeps "$".
#pragma once

#include <string>

namespace zyk {

/// What a locale says about numbers and money, as the system gives it.
struct TNumberLocale {
  std::string decimalPoint, thousandsSeparator;
  std::string currencySymbol;
  int currencyDecimals = -1;  ///< -1 when the locale does not say
};

/// Reads the numeric and monetary texts of the locale named (as "de_DE.UTF-8"); false when the system has no such
/// locale.
bool ReadNumberLocale(const std::string& name, TNumberLocale& locale);
/// Puts the locale's separators (those of one byte), currency sign and decimals into the format settings; what it
/// leaves empty keeps its setting.
void ApplyNumberLocale(const TNumberLocale& locale);
/// The locale that LC_ALL, LC_MONETARY or LANG name, in that order, applied unless it is C or POSIX or missing.
void UseNumberLocale();

}  // namespace zyk
