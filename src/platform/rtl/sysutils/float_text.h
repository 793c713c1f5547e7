// Floating-point values to text and back, with DecimalSeparator,
// ThousandSeparator and the currency settings of format_settings.h.
// Rounding to the digits shown takes halves away from zero.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zyk {

enum TFloatFormat : uint8_t { ffGeneral, ffExponent, ffFixed, ffNumber, ffCurrency };

/// The shortest text with up to 15 significant digits: "0.1", "1E20", "1.5E-6".
std::string FloatToStr(long double value);
/// `precision` significant digits (1..18). `digits`: the exponent's minimum
/// digits for ffGeneral and ffExponent, the decimals for the other formats.
std::string FloatToStrF(long double value, TFloatFormat format, int precision, int digits);
/// Formats with a picture: "0.00", "#,##0.##", "0.###E+00", "pos;neg;zero", quoted literals.
std::string FormatFloat(std::string_view format, long double value);
/// A currency amount (as the ffCurrency format shows it).
std::string CurrToStr(long double value);

/// Accepts blanks around, a sign, DecimalSeparator and an exponent. Raises
/// EConvertError "'x' is not a valid floating point value".
long double StrToFloat(std::string_view text);
bool TryStrToFloat(std::string_view text, long double& value);
bool TryStrToFloat(std::string_view text, double& value);
long double StrToFloatDef(std::string_view text, long double fallback);

namespace detail {
/// A value as decimal digits: 0.d1d2d3... x 10^exponent, digits without trailing zeros.
struct DecimalDigits {
  bool negative = false;
  bool special = false;  ///< NaN or infinite: `digits` holds "NAN" or "INF"
  std::string digits;    ///< empty for zero
  int exponent = 0;
};
/// Rounded (halves away from zero) to `significant` digits.
DecimalDigits ToDecimal(long double value, int significant);
/// Rounded to `decimals` places after the point.
DecimalDigits ToDecimalPlaces(long double value, int decimals);
}  // namespace detail

}  // namespace zyk
