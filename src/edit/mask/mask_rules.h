// The value rules of the mask edit that stand apart from any control: the digits of a number base and the
// conversions of whole and fractional numbers written in it, and the character mask with its classes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zyk {

/// Whether `c` is a digit of `base` (2 to 36): the first `base` characters of "0-9A-Z", upper case only.
bool ZYKIsBaseDigit(char32_t c, int base);
/// A whole number written in `base`. Base 10 reads as StrToInt does (and raises as it does); any other base takes
/// each character's digit value ('0' and every character that is no digit count 0), a leading '-' negates, and
/// the value wraps at 32 bits.
int32_t StrToIntBase(int base, std::string_view s);
/// A fractional number written in `base`, with DecimalSeparator between the whole and the fractional part.
long double StrToFloatBase(int base, std::string_view s);

/// The classes of a mask position.
enum class TZYKMaskClass : int8_t {
  None = -1,
  Literal = 0,
  LowerLetter = 1,
  UpperLetter = 2,
  Letter = 3,
  Digit = 4,
  NonZeroDigit = 5,
  LetterOrDigit = 6,
  UserRule = 7,
  Sign = 8,
  Binary = 9,
  DigitOrSpace = 10,
};

/// One position of a parsed mask.
struct TZYKMaskPosition {
  TZYKMaskClass cls = TZYKMaskClass::None;
  char32_t literal = 0;  ///< the escaped character of a literal, else the mask character itself
};

/// The positions of a mask, read left to right: each class character, each backslash pair and each other
/// character (which takes the class of the nearest class character before it) is one. A backslash at the very
/// end is a literal holding the character code 0.
std::vector<TZYKMaskPosition> ZYKParseMask(std::u32string_view mask);
/// Whether `c` fits a position of class `cls` (a literal compares with `literal`); the user rule is the caller's.
bool ZYKCharFitsClass(TZYKMaskClass cls, char32_t literal, char32_t c);

}  // namespace zyk
