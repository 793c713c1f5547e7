#include <zyk/platform/rtl/sysutils/float_text.h>

#include <locale.h>
#include <stdlib.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>

#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/resources/rtl_strings.h>
#include <zyk/platform/rtl/sysutils/format.h>
#include <zyk/platform/rtl/sysutils/format_settings.h>
#include <zyk/platform/rtl/sysutils/strings.h>

namespace zyk {

namespace detail {

namespace {

// All the digits the value has (20 significant ones are more than a double holds).
DecimalDigits RawDigits(long double value) {
  DecimalDigits d;
  d.negative = std::signbit(value);
  if (std::isnan(value)) {
    d.special = true, d.digits = "NAN", d.negative = false;
    return d;
  }
  if (std::isinf(value)) {
    d.special = true, d.digits = "INF";
    return d;
  }
  value = std::fabs(value);
  if (value == 0) {
    d.negative = false;
    return d;
  }
  std::array<char, 64> buffer{};
  const auto result =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific, 19);
  const std::string_view text(buffer.data(), static_cast<size_t>(result.ptr - buffer.data()));
  const size_t e = text.find('e');
  d.digits += text[0];
  if (e > 2) d.digits += text.substr(2, e - 2);
  int exponent = 0;
  std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), text.data() + text.size(), exponent);
  d.exponent = exponent + 1;
  return d;
}

void StripZeros(DecimalDigits& d) {
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits.empty()) d.exponent = 0, d.negative = false;
}

// Keeps `keep` digits, rounding halves away from zero.
void RoundTo(DecimalDigits& d, int keep) {
  if (d.special) return;
  if (keep < 0 || d.digits.empty()) {
    d.digits.clear();
    StripZeros(d);
    return;
  }
  if (static_cast<size_t>(keep) < d.digits.size()) {
    const bool up = d.digits[static_cast<size_t>(keep)] >= '5';
    d.digits.resize(static_cast<size_t>(keep));
    if (up) {
      while (!d.digits.empty() && d.digits.back() == '9') d.digits.pop_back();
      if (d.digits.empty()) {
        d.digits = "1";
        ++d.exponent;
      } else {
        ++d.digits.back();
      }
    }
  }
  StripZeros(d);
}

}  // namespace

DecimalDigits ToDecimal(long double value, int significant) {
  DecimalDigits d = RawDigits(value);
  RoundTo(d, significant);
  return d;
}

DecimalDigits ToDecimalPlaces(long double value, int decimals) {
  DecimalDigits d = RawDigits(value);
  RoundTo(d, d.exponent + decimals);
  return d;
}

}  // namespace detail

namespace {

using detail::DecimalDigits;

constexpr int kMaxPrecision = 18;

char DigitAt(const DecimalDigits& d, int index) {
  return index >= 0 && static_cast<size_t>(index) < d.digits.size() ? d.digits[static_cast<size_t>(index)] : '0';
}

std::string Special(const DecimalDigits& d) { return d.negative ? "-" + d.digits : d.digits; }

std::string ExponentText(int exponent, int minDigits, bool plusSign) {
  std::string digits = std::to_string(std::abs(exponent));
  if (static_cast<int>(digits.size()) < minDigits)
    digits.insert(0, static_cast<size_t>(minDigits) - digits.size(), '0');
  return std::string(exponent < 0 ? "-" : plusSign ? "+" : "") + digits;
}

// The integer digits of the value, at least "0".
std::string IntegerPart(const DecimalDigits& d) {
  if (d.exponent <= 0) return "0";
  std::string out;
  for (int i = 0; i < d.exponent; ++i) out += DigitAt(d, i);
  return out;
}

std::string FractionPart(const DecimalDigits& d, int decimals) {
  std::string out;
  for (int i = 0; i < decimals; ++i) out += DigitAt(d, d.exponent + i);
  return out;
}

std::string Grouped(const std::string& integer) {
  if (ThousandSeparator == 0) return integer;
  std::string out;
  for (size_t i = 0; i < integer.size(); ++i) {
    if (i > 0 && (integer.size() - i) % 3 == 0) out += ThousandSeparator;
    out += integer[i];
  }
  return out;
}

std::string ExponentForm(const DecimalDigits& d, int precision, int expDigits) {
  std::string out = d.negative ? "-" : "";
  out += DigitAt(d, 0);
  if (precision > 1) {
    out += DecimalSeparator;
    for (int i = 1; i < precision; ++i) out += DigitAt(d, i);
  }
  return out + "E" + ExponentText(d.digits.empty() ? 0 : d.exponent - 1, expDigits, true);
}

std::string GeneralForm(const DecimalDigits& d, int precision, int expDigits) {
  if (d.digits.empty()) return "0";
  std::string out = d.negative ? "-" : "";
  if (d.exponent > precision || d.exponent < -3) {
    out += d.digits[0];
    if (d.digits.size() > 1) out += DecimalSeparator + d.digits.substr(1);
    return out + "E" + ExponentText(d.exponent - 1, expDigits, false);
  }
  out += IntegerPart(d);
  const int decimals = static_cast<int>(d.digits.size()) - d.exponent;
  if (decimals > 0) out += DecimalSeparator + FractionPart(d, decimals);
  return out;
}

// Fixed-point digits: the integer part and `decimals` places; empty when the
// value needs more than `precision` integer digits.
bool FixedParts(long double value, int precision, int decimals, DecimalDigits& d, std::string& integer,
                std::string& fraction) {
  d = detail::ToDecimalPlaces(value, decimals);
  if (d.special || d.exponent > precision) return false;
  if (static_cast<int>(d.digits.size()) > precision) detail::RoundTo(d, precision);
  integer = IntegerPart(d);
  fraction = FractionPart(d, decimals);
  return true;
}

std::string CurrencyForm(long double value, int decimals) {
  DecimalDigits d;
  std::string integer, fraction;
  if (!FixedParts(value, kMaxPrecision, decimals, d, integer, fraction))
    return d.special ? Special(d) : ExponentForm(detail::ToDecimal(value, kMaxPrecision), kMaxPrecision, 3);
  std::string number = Grouped(integer);
  if (decimals > 0) number += DecimalSeparator + fraction;
  static constexpr std::array<std::string_view, 4> kPositive = {"$1", "1$", "$ 1", "1 $"};
  static constexpr std::array<std::string_view, 16> kNegative = {"($1)", "-$1",  "$-1",   "$1-",  "(1$)", "-1$",
                                                                 "1-$",  "1$-",  "-1 $",  "-$ 1", "1 $-", "$ 1-",
                                                                 "$ -1", "1- $", "($ 1)", "(1 $)"};
  const std::string_view pattern =
      d.negative ? kNegative[NegCurrFormat % kNegative.size()] : kPositive[CurrencyFormat % kPositive.size()];
  std::string out;
  for (char c : pattern) {
    if (c == '$') {
      out += CurrencyString;
    } else if (c == '1') {
      out += number;
    } else {
      out += c;
    }
  }
  return out;
}

locale_t CLocale() {
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return locale;
}

}  // namespace

std::string FloatToStrF(long double value, TFloatFormat format, int precision, int digits) {
  precision = std::clamp(precision, 1, kMaxPrecision);
  digits = std::max(digits, 0);
  switch (format) {
    case ffGeneral: {
      const DecimalDigits d = detail::ToDecimal(value, precision);
      return d.special ? Special(d) : GeneralForm(d, precision, std::min(digits, 4));
    }
    case ffExponent: {
      const DecimalDigits d = detail::ToDecimal(value, precision);
      return d.special ? Special(d) : ExponentForm(d, precision, std::min(digits, 4));
    }
    case ffFixed:
    case ffNumber: {
      DecimalDigits d;
      std::string integer, fraction;
      if (!FixedParts(value, precision, digits, d, integer, fraction))
        return d.special ? Special(d) : ExponentForm(detail::ToDecimal(value, precision), precision, 3);
      std::string out = d.negative ? "-" : "";
      out += format == ffNumber ? Grouped(integer) : integer;
      if (digits > 0) out += DecimalSeparator + fraction;
      return out;
    }
    case ffCurrency:
      return CurrencyForm(value, digits);
  }
  return {};
}

std::string FloatToStr(long double value) { return FloatToStrF(value, ffGeneral, 15, 0); }

std::string CurrToStr(long double value) { return FloatToStrF(value, ffCurrency, kMaxPrecision, CurrencyDecimals); }

bool TryStrToFloat(std::string_view text, long double& value) {
  const std::string trimmed = Trim(text);
  // Checked by hand, so that only DecimalSeparator counts as the point.
  std::string c;
  size_t i = 0;
  if (i < trimmed.size() && (trimmed[i] == '+' || trimmed[i] == '-')) c += trimmed[i++];
  int mantissaDigits = 0;
  while (i < trimmed.size() && trimmed[i] >= '0' && trimmed[i] <= '9') c += trimmed[i++], ++mantissaDigits;
  if (i < trimmed.size() && trimmed[i] == DecimalSeparator) {
    c += '.', ++i;
    while (i < trimmed.size() && trimmed[i] >= '0' && trimmed[i] <= '9') c += trimmed[i++], ++mantissaDigits;
  }
  if (mantissaDigits == 0) return false;
  if (i < trimmed.size() && (trimmed[i] == 'e' || trimmed[i] == 'E')) {
    c += 'e', ++i;
    if (i < trimmed.size() && (trimmed[i] == '+' || trimmed[i] == '-')) c += trimmed[i++];
    int exponentDigits = 0;
    while (i < trimmed.size() && trimmed[i] >= '0' && trimmed[i] <= '9') c += trimmed[i++], ++exponentDigits;
    if (exponentDigits == 0) return false;
  }
  if (i != trimmed.size()) return false;
  errno = 0;
  const long double v = strtold_l(c.c_str(), nullptr, CLocale());
  if (errno == ERANGE && std::isinf(v)) return false;
  value = v;
  return true;
}

bool TryStrToFloat(std::string_view text, double& value) {
  long double v;
  if (!TryStrToFloat(text, v) || std::fabs(v) > static_cast<long double>(std::numeric_limits<double>::max()))
    return false;
  value = static_cast<double>(v);
  return true;
}

long double StrToFloat(std::string_view text) {
  long double v;
  if (!TryStrToFloat(text, v)) throw EConvertError(Format(SInvalidFloat, {text}));
  return v;
}

long double StrToFloatDef(std::string_view text, long double fallback) {
  long double v;
  return TryStrToFloat(text, v) ? v : fallback;
}

}  // namespace zyk
