/*
 * Converts numbers written in bases 2 to 36 and turns a character mask into positions that
 * characters can be tested against. StrToFloatBase takes its whole part from StrToIntBase.
 * DigitValue, which supplies their digits, knows no base and rejects nothing, so ZYKIsBaseDigit is
 * the test for what may be let in. ZYKParseMask runs over the mask once, and ZYKCharFitsClass then
 * judges one character for one position.
 */
#include <zyk/edit/mask/mask_rules.h>

#include <zyk/platform/rtl/sysutils/char_classes.h>
#include <zyk/platform/rtl/sysutils/conversions.h>
#include <zyk/platform/rtl/sysutils/format_settings.h>

namespace zyk {

namespace {

/// The value of one digit character: its place in "123456789A..Z", 0 for '0' and for any other character.
uint32_t DigitValue(char c) {
  if (c >= '1' && c <= '9') return static_cast<uint32_t>(c - '0');
  if (c >= 'A' && c <= 'Z') return static_cast<uint32_t>(c - 'A' + 10);
  return 0;
}

}  // namespace

bool ZYKIsBaseDigit(char32_t c, int base) {
  // Starts at -1 so that a character that is no digit stays apart from "0"; "A" gives 10, a digit
  // in base 16 but not in base 10.
  int value = -1;
  if (c >= U'0' && c <= U'9')
    value = static_cast<int>(c - U'0');
  else if (c >= U'A' && c <= U'Z')
    value = static_cast<int>(c - U'A') + 10;
  return value >= 0 && value < base;
}

int32_t StrToIntBase(int base, std::string_view s) {
  if (base == 10) return StrToInt(s);
  // Computed modulo 2^32, so that a long text wraps as a 32-bit value does and nothing overflows.
  uint32_t value = 0, weight = 1;
  const auto b = static_cast<uint32_t>(base);
  // Goes from the last character to the first: "-1F" in base 16 adds 15, then 16, and stops at the
  // lone "-" with 31, which is then negated.
  while (!s.empty() && s != "-") {
    value += weight * DigitValue(s.back());
    weight *= b;
    s.remove_suffix(1);
  }
  if (s == "-") value = 0u - value;
  return static_cast<int32_t>(value);
}

long double StrToFloatBase(int base, std::string_view s) {
  const size_t at = s.find(DecimalSeparator);
  const std::string_view whole = s.substr(0, at);
  const std::string_view fraction = at == std::string_view::npos ? std::string_view{} : s.substr(at + 1);
  // An empty or lone "-" whole part counts as 0 and does not reach StrToInt, which would raise on
  // it.
  const long double w = whole.empty() || whole == "-" ? 0.0L : static_cast<long double>(StrToIntBase(base, whole));
  long double f = 0;
  if (!fraction.empty()) {
    f = DigitValue(fraction.back());
    // Works from the last digit to the first: "18" behind the separator in base 16 gives 8, then 1
    // + 8 / 16 = 1.5, then 1.5 / 16 = 0.09375.
    for (size_t i = fraction.size() - 1; i-- > 0;) f = DigitValue(fraction[i]) + f / base;
    f /= base;
  }
  // The sign is taken from the text because w loses it for "-0.5", where w is 0 and the result is
  // 0 - 0.5.
  return !s.empty() && s.front() == '-' ? w - f : w + f;
}

namespace {

TZYKMaskClass ClassOf(char32_t c) {
  switch (c) {
    case U'a':
      return TZYKMaskClass::LowerLetter;
    case U'A':
      return TZYKMaskClass::UpperLetter;
    case U'b':
      return TZYKMaskClass::Letter;
    case U'0':
      return TZYKMaskClass::Digit;
    case U'9':
      return TZYKMaskClass::NonZeroDigit;
    case U'c':
      return TZYKMaskClass::LetterOrDigit;
    case U'r':
      return TZYKMaskClass::UserRule;
    case U'v':
      return TZYKMaskClass::Sign;
    case U'1':
      return TZYKMaskClass::Binary;
    case U'8':
      return TZYKMaskClass::DigitOrSpace;
    default:
      return TZYKMaskClass::None;
  }
}

}  // namespace

std::vector<TZYKMaskPosition> ZYKParseMask(std::u32string_view mask) {
  std::vector<TZYKMaskPosition> positions;
  TZYKMaskClass current = TZYKMaskClass::None;
  for (size_t i = 0; i < mask.size(); ++i) {
    if (mask[i] == U'\\') {
      // A backslash at the end escapes nothing: a literal of the character code 0.
      const char32_t escaped = i + 1 < mask.size() ? mask[++i] : U'\0';
      positions.push_back({TZYKMaskClass::Literal, escaped});
      // A plain character after an escaped one is a literal too: in \/-0 the "-" is one.
      current = TZYKMaskClass::Literal;
      continue;
    }
    if (const TZYKMaskClass cls = ClassOf(mask[i]); cls != TZYKMaskClass::None) current = cls;
    // Before the first class character or backslash, current is still None, a class that no
    // character fits.
    positions.push_back({current, mask[i]});
  }
  return positions;
}

bool ZYKCharFitsClass(TZYKMaskClass cls, char32_t literal, char32_t c) {
  switch (cls) {
    case TZYKMaskClass::Literal:
      return c == literal;
    case TZYKMaskClass::LowerLetter:
      return win::IsCharAlpha(c) && win::IsCharLower(c);
    case TZYKMaskClass::UpperLetter:
      return win::IsCharAlpha(c) && win::IsCharUpper(c);
    case TZYKMaskClass::Letter:
      return win::IsCharAlpha(c);
    case TZYKMaskClass::Digit:
      return c >= U'0' && c <= U'9';
    case TZYKMaskClass::NonZeroDigit:
      return c >= U'1' && c <= U'9';
    case TZYKMaskClass::LetterOrDigit:
      return win::IsCharAlphaNumeric(c);
    case TZYKMaskClass::Sign:
      return c == U'+' || c == U'-';
    case TZYKMaskClass::Binary:
      return c == U'0' || c == U'1';
    case TZYKMaskClass::DigitOrSpace:
      return c == U' ' || (c >= U'0' && c <= U'9');
    case TZYKMaskClass::UserRule:
    case TZYKMaskClass::None:
      return false;
  }
  return false;
}

}  // namespace zyk
