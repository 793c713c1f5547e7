// Format, integer and float texts, with the format settings fixed.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/sysutils/conversions.h>
#include <zyk/platform/rtl/sysutils/float_text.h>
#include <zyk/platform/rtl/sysutils/format.h>
#include <zyk/platform/rtl/sysutils/format_settings.h>
#include <zyk/platform/rtl/sysutils/locale_info.h>

namespace zyk {
namespace {

class Settings : public ::testing::Test {
 protected:
  // The settings are global variables that some tests change. Resetting before and after keeps one
  // test's separators out of the next, including tests that do not use this fixture.
  void SetUp() override { ResetFormatSettings(); }
  void TearDown() override { ResetFormatSettings(); }
};

using FormatTest = Settings;
using FloatText = Settings;

TEST_F(FormatTest, Directives) {
  struct Case {
    const char* format;
    std::vector<TVarRec> args;
    const char* expected;
  };
  // Precision on an integer is a minimum number of digits, not counting the sign: "%.5d" turns -12
  // into -00012. A star takes its number from the arguments, so in "%-*.*d" 5 is the width, 3 the
  // precision and 9 the value, giving "009" and two spaces. An index such as "%0:s" also moves the
  // position for what follows: after it, a plain "%s" takes argument 1, hence "b a b". Halves
  // round away from zero, 2.5 to 3 and 0.125 to 0.13. Surplus arguments are ignored.
  const Case cases[] = {
      {"%d items", {42}, "42 items"},
      {"%.5d|%3d|%-3d|", {12, 5, 5}, "00012|  5|5  |"},
      {"%.5d", {-12}, "-00012"},
      {"%*d|%-*.*d|", {4, 7, 5, 3, 9}, "   7|009  |"},
      {"%u %u", {-1, int64_t{-1}}, "4294967295 18446744073709551615"},
      {"%x %X %.6x %.2x", {255, 255, -1, 10}, "FF FF FFFFFFFF 0A"},
      {"%x", {int64_t{-2}}, "FFFFFFFFFFFFFFFE"},
      {"%d", {uint64_t{18446744073709551615u}}, "18446744073709551615"},
      {"%s and %s", {"this", std::string("that")}, "this and that"},
      {"[%5s][%-5s][%.2s]", {"ab", "ab", "abcdef"}, "[   ab][ab   ][ab]"},
      {"[%4s][%.2s]", {"éé", "日本語"}, "[  éé][日本]"},  // characters, not bytes
      {"%s%s", {'x', U'€'}, "x€"},
      {"%1:s %0:s %s", {"a", "b"}, "b a b"},
      {"100%% %d", {1}, "100% 1"},
      {"unused", {1, "x"}, "unused"},
      {"%e", {1.0}, "1.00000000000000E+000"},
      {"%.3e", {-1234.5}, "-1.23E+003"},
      {"%f|%.1f|%.0f|%.2f", {3.14159, 2.25, 2.5, 0.125}, "3.14|2.3|3|0.13"},
      {"%g|%g|%g|%g", {1.5, 1e20, 0.00001, 100.0}, "1.5|1E20|1E-5|100"},
      {"%n|%.0n", {1234567.891, -1234.0}, "1,234,567.89|-1,234"},
      {"%m|%m", {1234.5, -2.0}, "$1,234.50|($2.00)"},
      {"%8.2f|", {-3.14159}, "   -3.14|"},
  };
  // Prints the format string on failure, since the loop gives no other hint of which case broke.
  for (const Case& c : cases) EXPECT_EQ(Format(c.format, c.args), c.expected) << c.format;
  EXPECT_EQ(Format("%p", {static_cast<const void*>(nullptr)}), "00000000");
  // Pointers are padded with zeros to eight hexadecimal digits.
  EXPECT_EQ(Format("%p", {reinterpret_cast<const void*>(uintptr_t{0xBEEF})}), "0000BEEF");
}

TEST_F(FormatTest, BadOrMismatchedDirectivesRaise) {
  // Arguments are not converted between kinds: an integer is refused by %s, %f and %p, and a float
  // by %d. Also refused are a missing argument, an unknown letter, a directive cut short and a
  // star whose width is a string.
  const std::vector<std::pair<const char*, std::vector<TVarRec>>> cases = {
      {"%d", {"text"}}, {"%s", {5}}, {"%f", {5}}, {"%d", {1.5}}, {"%d", {}},
      {"%y", {1}},      {"%", {1}},  {"%5", {1}}, {"%p", {1}},   {"%*d", {"x", 1}},
  };
  for (const auto& [format, args] : cases) EXPECT_THROW(Format(format, args), EConvertError) << format;
  try {
    Format("a %q b", {1});
    FAIL();
  } catch (const EConvertError& e) {
    // The message quotes just the failing directive, without the "a " and " b" around it.
    EXPECT_STREQ(e.what(), "Format '%q' invalid or incompatible with argument");
  }
}

TEST_F(FormatTest, SettingsChangeSeparatorsAndCurrency) {
  DecimalSeparator = ',';
  ThousandSeparator = '.';
  CurrencyString = "€";
  // Puts the symbol after the amount with a space, "1,50 €". The next setting does the same for
  // negative amounts, with a leading minus instead of parentheses.
  CurrencyFormat = 3;
  NegCurrFormat = 8;
  EXPECT_EQ(Format("%.2f %n", {1.5, 12345.0}), "1,50 12.345,00");
  EXPECT_EQ(Format("%m %m", {1.5, -1.5}), "1,50 € -1,50 €");
  // With no decimals the separator goes too: "7 €".
  CurrencyDecimals = 0;
  EXPECT_EQ(Format("%m", {7.0}), "7 €");
}

TEST_F(FormatTest, LocaleTextsFollowTheSettingsAndTheLocaleName) {
  DecimalSeparator = ',';
  // The answer comes from the DecimalSeparator variable set above, not from the "." passed as a
  // fallback.
  EXPECT_EQ(GetLocaleStr(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, "."), ",");
  EXPECT_EQ(GetLocaleStr(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, ""), "m/d/yyyy");
  // An unknown locale item returns the caller's fallback instead of raising.
  EXPECT_EQ(GetLocaleStr(LOCALE_USER_DEFAULT, 0x7777, "fallback"), "fallback");
  // The name splits into a language before the underscore and a country after it. The character
  // set and the modifier play no part in either.
  const TSysLocale de = ParseLocaleName("de_AT.UTF-8@euro");
  EXPECT_EQ(de.Language, "de");
  EXPECT_EQ(de.Country, "AT");
  EXPECT_FALSE(de.FarEast);
  EXPECT_TRUE(ParseLocaleName("ja_JP").FarEast);
  EXPECT_TRUE(ParseLocaleName("he").MiddleEast);
  // "C" is not a language code and is treated as English.
  EXPECT_EQ(ParseLocaleName("C.UTF-8").Language, "en");
  EXPECT_EQ(SysLocale().Language, "en");  // the tests run in C.UTF-8
  // 0xC3 starts a two-byte character in UTF-8, yet it does not count as a lead byte here.
  EXPECT_FALSE(LeadBytes.Contains(0xC3));
}

TEST(Integers, Parsing) {
  struct Case {
    const char* text;
    bool ok;
    int32_t value;
  };
  // Leading blanks are accepted, trailing ones are not. Hexadecimal takes a $ or 0x prefix, with
  // any sign before it, so "-$10" is -16. Its range is the full 32-bit pattern: "$FFFFFFFF" gives
  // -1, while decimal 2147483648 is already too large.
  const Case cases[] = {
      {"0", true, 0},
      {"  42", true, 42},
      {"\t-17", true, -17},
      {"+8", true, 8},
      {"2147483647", true, 2147483647},
      {"-2147483648", true, INT32_MIN},
      {"$FF", true, 255},
      {"$FFFFFFFF", true, -1},
      {"0x7fffffff", true, INT32_MAX},
      {"-$10", true, -16},
      {"007", true, 7},
      {"", false, 0},
      {"   ", false, 0},
      {"42 ", false, 0},
      {"4x", false, 0},
      {"-", false, 0},
      {"$", false, 0},
      {"2147483648", false, 0},
      {"-2147483649", false, 0},
      {"$100000000", false, 0},
      {"1.0", false, 0},
      {"99999999999999999999", false, 0},
  };
  for (const Case& c : cases) {
    // A marker that no case expects as a result, so the check below can tell that a failed parse
    // did not touch v.
    int32_t v = 12345;
    EXPECT_EQ(TryStrToInt(c.text, v), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(v, c.value) << c.text;
      EXPECT_EQ(StrToInt(c.text), c.value);
    } else {
      EXPECT_EQ(v, 12345) << c.text;  // left alone
      EXPECT_THROW(StrToInt(c.text), EConvertError) << c.text;
      EXPECT_EQ(StrToIntDef(c.text, -7), -7);
    }
  }
  try {
    StrToInt("abc");
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_STREQ(e.what(), "'abc' is not a valid integer value");
  }
  EXPECT_EQ(StrToInt64("-9223372036854775808"), INT64_MIN);
  // Sixteen hexadecimal digits fill all 64 bits, so the pattern reads as -1, just as eight do for
  // 32 bits.
  EXPECT_EQ(StrToInt64("$FFFFFFFFFFFFFFFF"), -1);
  EXPECT_EQ(StrToInt64(" 4294967296"), 4294967296);
  EXPECT_THROW(StrToInt64("9223372036854775808"), EConvertError);
  EXPECT_EQ(StrToInt64Def("", 3), 3);
}

TEST(Integers, Text) {
  EXPECT_EQ(IntToStr(-123), "-123");
  EXPECT_EQ(IntToStr(INT64_MIN), "-9223372036854775808");
  EXPECT_EQ(UIntToStr(UINT64_MAX), "18446744073709551615");
  EXPECT_EQ(IntToHex(255, 4), "00FF");
  // The digit count is a minimum: five digits stay five although two were asked for.
  EXPECT_EQ(IntToHex(0x12345, 2), "12345");
  // The value is widened to 64 bits first, so -1 shows sixteen digits.
  EXPECT_EQ(IntToHex(-1, 2), "FFFFFFFFFFFFFFFF");
  EXPECT_EQ(BoolToStr(true, true), "True");
  EXPECT_TRUE(StrToBool("true"));
  EXPECT_FALSE(StrToBool("0"));
  EXPECT_THROW(StrToBool("maybe"), EConvertError);
}

TEST_F(FloatText, FloatToStrShowsFifteenDigitsWithoutTrailingZeros) {
  struct Case {
    long double value;
    const char* expected;
  };
  // Fifteen digits hide binary noise: 0.1 + 0.2 is slightly above 0.3 but prints as "0.3". A
  // number with more than fifteen integer digits switches to an exponent, as 1234567890123456
  // does, and so does 0.00001, while 0.0001 stays plain. Negative zero loses its sign.
  const Case cases[] = {
      {0, "0"},
      {1, "1"},
      {-2.5, "-2.5"},
      {0.1, "0.1"},
      {0.1 + 0.2, "0.3"},
      {1.0 / 3, "0.333333333333333"},
      {2.0 / 3, "0.666666666666667"},
      {123456789012345.0, "123456789012345"},
      {1234567890123456.0, "1.23456789012346E15"},
      {1e20, "1E20"},
      {0.0001, "0.0001"},
      {0.00001, "1E-5"},
      {-1.5e-7, "-1.5E-7"},
      {99999999999999999.0, "1E17"},
      {-0.0, "0"},
  };
  for (const Case& c : cases) EXPECT_EQ(FloatToStr(c.value), c.expected) << c.expected;
  EXPECT_EQ(FloatToStr(NAN), "NAN");
  EXPECT_EQ(FloatToStr(-INFINITY), "-INF");
}

TEST_F(FloatText, FloatToStrFFormats) {
  EXPECT_EQ(FloatToStrF(1234567.125, ffNumber, 18, 2), "1,234,567.13");
  // The value rounds to zero, and the minus sign goes with it.
  EXPECT_EQ(FloatToStrF(-0.004, ffFixed, 15, 2), "0.00");
  EXPECT_EQ(FloatToStrF(12345.678, ffFixed, 3, 2), "1.23E+004");  // more integer digits than the precision
  // For ffExponent the third argument counts all significant digits and the last one is the
  // minimum number of exponent digits: 4 and 2 give "0.000E+00".
  EXPECT_EQ(FloatToStrF(0, ffExponent, 4, 2), "0.000E+00");
  // Rounding 9.9999 to three digits carries into a new integer digit, so the exponent rises from 0
  // to 1.
  EXPECT_EQ(FloatToStrF(9.9999, ffExponent, 3, 1), "1.00E+1");
  EXPECT_EQ(FloatToStrF(-5, ffCurrency, 18, 2), "($5.00)");
  EXPECT_EQ(CurrToStr(3), "$3.00");
}

TEST_F(FloatText, Pictures) {
  struct Case {
    const char* format;
    long double value;
    const char* expected;
  };
  // A 0 in the picture forces a digit, a # shows one only where needed: 0.5 gives ".5" with
  // "#.##". Semicolons separate the pictures for positive, negative and zero values. Extra integer
  // digits are never cut, so "00" still shows 123 in full. An empty picture falls back to the
  // general form.
  const Case cases[] = {
      {"0.00", 3.14159, "3.14"},
      {"0.00", 0.125, "0.13"},
      {"#.##", 0.5, ".5"},
      {"0.##", 2, "2"},
      {"0.0#", 2.456, "2.46"},
      {"000", 7, "007"},
      {"#,##0", 1234567, "1,234,567"},
      {"#,##0.00", -1234.5, "-1,234.50"},
      {"0.###E+00", 12345, "1.235E+04"},
      {"0.0E-0", 0.00123, "1.2E-3"},
      {"0.0E-0", 123, "1.2E2"},
      {"0;(0);'nothing'", -5, "(5)"},
      {"0;(0);'nothing'", 0, "nothing"},
      {"0.0;;zero", 0.01, "zero"},  // rounds to zero
      {"\"Total: \"0", 12, "Total: 12"},
      {"0 'km'", 3.6, "4 km"},
      {"", 1.5, "1.5"},
      {"00", 123, "123"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatFloat(c.format, c.value), c.expected) << c.format;
}

TEST_F(FloatText, ParsingFollowsTheDecimalSeparator) {
  // Blanks are allowed on both sides here, whereas the integer parser refuses trailing ones.
  EXPECT_DOUBLE_EQ(static_cast<double>(StrToFloat(" 1.5 ")), 1.5);
  EXPECT_DOUBLE_EQ(static_cast<double>(StrToFloat("-2E3")), -2000);
  EXPECT_DOUBLE_EQ(static_cast<double>(StrToFloat(".5")), 0.5);
  EXPECT_DOUBLE_EQ(static_cast<double>(StrToFloat("5.")), 5);
  // "1,5" fails because the separator is still a point. "1e999999" is well formed but too large
  // even for a long double.
  for (const char* bad : {"", "1,5", "abc", "1e", "1.5x", ".", "1e999999"})
    EXPECT_THROW(StrToFloat(bad), EConvertError) << bad;
  DecimalSeparator = ',';
  EXPECT_DOUBLE_EQ(static_cast<double>(StrToFloat("1,25")), 1.25);
  EXPECT_THROW(StrToFloat("1.25"), EConvertError);
  double d = 0;
  EXPECT_TRUE(TryStrToFloat("3,5", d));
  EXPECT_EQ(d, 3.5);
  // The fifteen-digit text is not exactly 2/3, but parsing it and printing again must give the
  // same text. Both directions use the comma set above.
  EXPECT_EQ(FloatToStr(StrToFloat(FloatToStr(2.0 / 3))), FloatToStr(2.0 / 3));
  try {
    StrToFloat("x");
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_STREQ(e.what(), "'x' is not a valid floating point value");
  }
}

}  // namespace
}  // namespace zyk
