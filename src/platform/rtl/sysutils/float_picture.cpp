// FormatFloat: numbers shown through a picture of placeholders.
#include <algorithm>
#include <cmath>
#include <vector>

#include <zyk/platform/rtl/sysutils/float_text.h>
#include <zyk/platform/rtl/sysutils/format_settings.h>

namespace zyk {

namespace {

// What one section of a picture asks for.
struct Picture {
  std::string_view text;
  int integerPlaces = 0;  // '0' and '#' before the point
  int integerZeros = 0;   // places from the first '0' to the point
  int fractionZeros = 0;  // places up to the last '0' after the point
  int fractionPlaces = 0;
  bool grouped = false;
  bool scientific = false;
  int exponentZeros = 0;
};

bool IsQuote(char c) { return c == '"' || c == '\''; }

// Splits at ';' outside quotes.
std::vector<std::string_view> Sections(std::string_view format) {
  std::vector<std::string_view> out;
  size_t start = 0;
  char quote = 0;
  for (size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (IsQuote(c)) {
      quote = c;
    } else if (c == ';') {
      out.push_back(format.substr(start, i - start));
      start = i + 1;
    }
  }
  out.push_back(format.substr(start));
  return out;
}

bool IsExponentAt(std::string_view s, size_t i) {
  return (s[i] == 'E' || s[i] == 'e') && i + 1 < s.size() && (s[i + 1] == '+' || s[i + 1] == '-');
}

Picture Analyse(std::string_view text) {
  Picture p;
  p.text = text;
  bool afterPoint = false;
  int firstZero = -1;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (IsQuote(c)) {
      const size_t end = text.find(c, i + 1);
      i = end == std::string_view::npos ? text.size() : end;
    } else if (c == '0' || c == '#') {
      if (afterPoint) {
        ++p.fractionPlaces;
        if (c == '0') p.fractionZeros = p.fractionPlaces;
      } else {
        if (c == '0' && firstZero < 0) firstZero = p.integerPlaces;
        ++p.integerPlaces;
      }
    } else if (c == '.' && !afterPoint) {
      afterPoint = true;
    } else if (c == ',') {
      p.grouped = true;
    } else if (IsExponentAt(text, i)) {
      p.scientific = true;
      i += 2;
      while (i < text.size() && text[i] == '0') ++p.exponentZeros, ++i;
      --i;
    }
  }
  p.integerZeros = firstZero < 0 ? 0 : p.integerPlaces - firstZero;
  return p;
}

struct Number {
  bool negative = false;
  bool zero = true;
  std::string integer;
  std::string fraction;
  int exponent = 0;
};

Number Digits(const Picture& p, long double value) {
  Number n;
  detail::DecimalDigits d;
  int integerDigits;
  if (p.scientific) {
    integerDigits = std::max(p.integerPlaces, 1);
    d = detail::ToDecimal(value, integerDigits + p.fractionPlaces);
    n.exponent = d.digits.empty() ? 0 : d.exponent - integerDigits;
  } else {
    d = detail::ToDecimalPlaces(value, p.fractionPlaces);
    integerDigits = std::max(d.exponent, 0);
  }
  auto digit = [&](int i) {
    return i >= 0 && static_cast<size_t>(i) < d.digits.size() ? d.digits[static_cast<size_t>(i)] : '0';
  };
  const int shift = p.scientific ? 0 : d.exponent - integerDigits;  // digits before the first shown
  for (int i = 0; i < integerDigits; ++i) n.integer += digit(i + shift);
  for (int i = 0; i < p.fractionPlaces; ++i) n.fraction += digit(integerDigits + i + shift);
  n.integer.erase(0, std::min(n.integer.find_first_not_of('0'), n.integer.size()));
  if (static_cast<int>(n.integer.size()) < p.integerZeros)
    n.integer.insert(0, static_cast<size_t>(p.integerZeros) - n.integer.size(), '0');
  while (static_cast<int>(n.fraction.size()) > p.fractionZeros && n.fraction.back() == '0') n.fraction.pop_back();
  n.negative = d.negative;
  n.zero = d.digits.empty();
  return n;
}

std::string Render(const Picture& p, const Number& n, bool withSign) {
  std::string out = withSign && n.negative ? "-" : "";
  const int length = static_cast<int>(n.integer.size());
  auto emitDigit = [&](int index) {
    out += n.integer[static_cast<size_t>(index)];
    const int rest = length - 1 - index;
    if (p.grouped && rest > 0 && rest % 3 == 0 && ThousandSeparator) out += ThousandSeparator;
  };
  int integerPlace = 0, fractionPlace = 0;
  bool afterPoint = false;
  const std::string_view s = p.text;
  for (size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (IsQuote(c)) {
      const size_t end = s.find(c, i + 1);
      out += s.substr(i + 1, (end == std::string_view::npos ? s.size() : end) - i - 1);
      i = end == std::string_view::npos ? s.size() : end;
    } else if ((c == '0' || c == '#') && !afterPoint) {
      if (integerPlace == 0)
        for (int k = 0; k < length - p.integerPlaces; ++k) emitDigit(k);
      const int index = length - p.integerPlaces + integerPlace++;
      if (index >= 0) emitDigit(index);
    } else if ((c == '0' || c == '#') && afterPoint) {
      if (static_cast<size_t>(fractionPlace) < n.fraction.size()) out += n.fraction[static_cast<size_t>(fractionPlace)];
      ++fractionPlace;
    } else if (c == '.' && !afterPoint) {
      afterPoint = true;
      if (p.integerPlaces == 0)
        for (int k = 0; k < length; ++k) emitDigit(k);
      if (!n.fraction.empty()) out += DecimalSeparator;
    } else if (c == ',') {
      // grouping, already taken into account
    } else if (IsExponentAt(s, i)) {
      out += c;
      if (n.exponent < 0) {
        out += '-';
      } else if (s[i + 1] == '+') {
        out += '+';
      }
      std::string digits = std::to_string(std::abs(n.exponent));
      if (static_cast<int>(digits.size()) < p.exponentZeros)
        digits.insert(0, static_cast<size_t>(p.exponentZeros) - digits.size(), '0');
      out += digits;
      i += 2;
      while (i < s.size() && s[i] == '0') ++i;
      --i;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

std::string FormatFloat(std::string_view format, long double value) {
  if (format.empty()) return FloatToStr(value);
  if (std::isnan(value) || std::isinf(value)) return FloatToStr(value);
  const std::vector<std::string_view> sections = Sections(format);
  const Picture first = Analyse(sections[0]);
  const bool hasNegative = sections.size() >= 2 && !sections[1].empty();
  const bool hasZero = sections.size() >= 3 && !sections[2].empty();
  const Number number = Digits(first, value);
  if (number.zero && hasZero) {
    const Picture zero = Analyse(sections[2]);
    return Render(zero, Digits(zero, 0), false);
  }
  if (number.negative && hasNegative) {
    const Picture negative = Analyse(sections[1]);
    return Render(negative, Digits(negative, -value), false);
  }
  return Render(first, number, true);
}

}  // namespace zyk
