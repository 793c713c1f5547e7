// The user's locale for numbers and money: what a locale's texts make of the format settings.
#include <gtest/gtest.h>

#include <zyk/platform/rtl/sysutils/format_settings.h>
#include <zyk/platform/rtl/sysutils/number_locale.h>

namespace zyk {
namespace {

TEST(NumberLocale, ALocalesSeparatorsAndCurrencyMakeTheSettingsAndGapsKeepThem) {
  ResetFormatSettings();
  TNumberLocale locale;
  ASSERT_TRUE(ReadNumberLocale("C", locale));
  EXPECT_EQ(locale.decimalPoint, ".");
  EXPECT_EQ(locale.currencySymbol, "") << "the C locale has no currency";
  EXPECT_FALSE(ReadNumberLocale("xx_NOWHERE.UTF-8", locale));
  ApplyNumberLocale(locale);
  EXPECT_EQ(CurrencyString, "$") << "kept where the locale has none";
  EXPECT_EQ(DecimalSeparator, '.');

  locale.decimalPoint = ",";
  locale.thousandsSeparator = "\u202F";  // more than one byte: kept
  locale.currencySymbol = "€";
  locale.currencyDecimals = 0;
  ApplyNumberLocale(locale);
  EXPECT_EQ(DecimalSeparator, ',');
  EXPECT_EQ(ThousandSeparator, ',');
  EXPECT_EQ(CurrencyString, "€");
  EXPECT_EQ(CurrencyDecimals, 0);
  ResetFormatSettings();
}

}  // namespace
}  // namespace zyk
