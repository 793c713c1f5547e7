/*
 * Asks the C library for the number and money texts of a named locale, holds them in a
 * TNumberLocale and copies the usable ones into the global format settings. UseNumberLocale chains
 * the steps and stops, with the settings untouched, when there is no name or the system cannot
 * open the locale.
 */
#include <zyk/platform/rtl/sysutils/number_locale.h>

#include <langinfo.h>
#include <locale.h>

#include <zyk/platform/rtl/sysutils/format_settings.h>
#include <zyk/platform/rtl/sysutils/locale_info.h>

namespace zyk {

bool ReadNumberLocale(const std::string& name, TNumberLocale& locale) {
  const locale_t handle = newlocale(LC_NUMERIC_MASK | LC_MONETARY_MASK, name.c_str(), static_cast<locale_t>(0));
  if (handle == static_cast<locale_t>(0)) return false;
  locale.decimalPoint = nl_langinfo_l(RADIXCHAR, handle);
  locale.thousandsSeparator = nl_langinfo_l(THOUSEP, handle);
  locale.currencySymbol = nl_langinfo_l(CURRENCY_SYMBOL, handle);
  // A number, not a text: CHAR_MAX when the locale leaves it open.
  const auto digits = static_cast<unsigned char>(*nl_langinfo_l(FRAC_DIGITS, handle));
  // A count such as 2 is kept; CHAR_MAX (127 or 255) fails the test and becomes -1, which
  // ApplyNumberLocale skips.
  locale.currencyDecimals = digits <= 9 ? digits : -1;
  // The texts of nl_langinfo_l belong to the locale object, so everything is copied out before it
  // is freed.
  freelocale(handle);
  return true;
}

void ApplyNumberLocale(const TNumberLocale& locale) {
  if (locale.decimalPoint.size() == 1) DecimalSeparator = locale.decimalPoint[0];
  if (locale.thousandsSeparator.size() == 1) ThousandSeparator = locale.thousandsSeparator[0];
  if (!locale.currencySymbol.empty()) CurrencyString = locale.currencySymbol;
  if (locale.currencyDecimals >= 0) CurrencyDecimals = static_cast<uint8_t>(locale.currencyDecimals);
}

void UseNumberLocale() {
  const std::string name = UserLocaleName("LC_MONETARY");
  if (name.empty()) return;
  TNumberLocale locale;
  if (ReadNumberLocale(name, locale)) ApplyNumberLocale(locale);
}

}  // namespace zyk
