/*
 * Converts integers and booleans to text and back. ParseInteger does the reading for both widths,
 * and the public functions differ in how they report bad text: the Try forms return false, the Def
 * forms return the fallback, and the others throw EConvertError. StrToBool also builds on the
 * 64-bit reading.
 */
#include <zyk/platform/rtl/sysutils/conversions.h>

#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/resources/rtl_strings.h>
#include <zyk/platform/rtl/sysutils/format.h>
#include <zyk/platform/rtl/sysutils/strings.h>

namespace zyk {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Parses into a value of `bits` bits. Decimal values must fit the signed range;
// hexadecimal ones the unsigned range, whose pattern is then taken as signed.
bool ParseInteger(std::string_view text, int bits, int64_t& value) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  bool hex = false;
  if (i < text.size() && text[i] == '$') {
    hex = true, ++i;
  } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    hex = true, i += 2;
  }
  // Nothing is left after the blanks, sign and prefix, so "", "-" and "$" are refused.
  if (i == text.size()) return false;
  const uint64_t signedMax = bits == 64 ? uint64_t{INT64_MAX} : uint64_t{INT32_MAX};
  // A negative decimal may reach one further than a positive one: in 32 bits "-2147483648" is
  // accepted and "2147483648" is not.
  const uint64_t limit = hex ? (bits == 64 ? UINT64_MAX : uint64_t{UINT32_MAX}) : signedMax + (negative ? 1 : 0);
  const unsigned base = hex ? 16 : 10;
  uint64_t magnitude = 0;
  for (; i < text.size(); ++i) {
    const int d = hex ? HexDigit(text[i]) : (text[i] >= '0' && text[i] <= '9' ? text[i] - '0' : -1);
    // Blanks are skipped only in front, so "12 " fails here.
    if (d < 0) return false;
    // Tests before multiplying, so magnitude cannot overflow. For "2147483648" in 32 bits,
    // magnitude is 214748364 when the 8 comes, and (2147483647 - 8) / 10 is 214748363, so the text
    // is refused.
    if (magnitude > (limit - static_cast<unsigned>(d)) / base) return false;
    magnitude = magnitude * base + static_cast<unsigned>(d);
  }
  if (hex && bits == 32) {
    // The 32-bit pattern as a signed value.
    const auto pattern = static_cast<uint32_t>(magnitude);
    // "$FFFFFFFF" becomes -1 here. The value is kept in 64 bits so that the negation below cannot
    // overflow.
    const int64_t v = static_cast<int32_t>(pattern);
    value = negative ? -v : v;
    if (value > INT32_MAX || value < INT32_MIN) return false;  // "-$80000000" has no 32-bit value
    return true;
  }
  // Negation in unsigned arithmetic: wraps by definition, as the pattern asks.
  value = static_cast<int64_t>(negative ? 0 - magnitude : magnitude);
  if (hex && negative && value > 0 && magnitude > uint64_t{INT64_MAX} + 1) return false;
  return true;
}

[[noreturn]] void InvalidInteger(std::string_view text) { throw EConvertError(Format(SInvalidInteger, {text})); }

}  // namespace

std::string IntToStr(int64_t value) { return std::to_string(value); }
std::string UIntToStr(uint64_t value) { return std::to_string(value); }

std::string IntToHex(int64_t value, int digits) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  // Works on the unsigned pattern, so a negative value gives its two's complement digits: -1
  // becomes sixteen F's.
  auto bits = static_cast<uint64_t>(value);
  std::string out;
  // The body runs at least once, so zero gives "0" and not an empty text.
  do {
    out.insert(out.begin(), kHex[bits & 15]);
    bits >>= 4;
  } while (bits != 0);
  // digits is a minimum width: 255 with 4 gives "00FF", and longer results are not cut.
  if (static_cast<int>(out.size()) < digits) out.insert(0, static_cast<size_t>(digits) - out.size(), '0');
  return out;
}

bool TryStrToInt(std::string_view text, int32_t& value) {
  // Parsing goes into a local, so the caller's value stays untouched when the text is refused.
  int64_t v;
  if (!ParseInteger(text, 32, v)) return false;
  value = static_cast<int32_t>(v);
  return true;
}

int32_t StrToInt(std::string_view text) {
  int32_t v;
  if (!TryStrToInt(text, v)) InvalidInteger(text);
  return v;
}

int32_t StrToIntDef(std::string_view text, int32_t fallback) {
  int32_t v;
  // v has a value only after a successful parse, so it is read in that case alone.
  return TryStrToInt(text, v) ? v : fallback;
}

bool TryStrToInt64(std::string_view text, int64_t& value) { return ParseInteger(text, 64, value); }

int64_t StrToInt64(std::string_view text) {
  int64_t v;
  if (!TryStrToInt64(text, v)) InvalidInteger(text);
  return v;
}

int64_t StrToInt64Def(std::string_view text, int64_t fallback) {
  int64_t v;
  return TryStrToInt64(text, v) ? v : fallback;
}

std::string BoolToStr(bool value, bool useBoolStrs) {
  if (useBoolStrs) return value ? "True" : "False";
  return value ? "-1" : "0";
}

bool StrToBool(std::string_view text) {
  if (SameText(text, "True")) return true;
  if (SameText(text, "False")) return false;
  // Any number other than zero counts as true, so both the "-1" and the "0" from BoolToStr read
  // back as they were.
  int64_t v;
  if (!TryStrToInt64(text, v)) throw EConvertError("'" + std::string(text) + "' is not a valid boolean value");
  return v != 0;
}

}  // namespace zyk
