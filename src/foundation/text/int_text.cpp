/*
 * Reads a 32-bit integer from text in one left-to-right pass: blanks, sign, optional "$", digits.
 * ParseOrRaise runs the same pass and turns an empty result into an EConvertError that quotes the
 * text.
 */
#include <zyk/foundation/text/int_text.h>

#include <string>

#include <zyk/platform/rtl/exceptions.h>

namespace zyk::int_text {

namespace {

int DigitValue(char c, int base) {
  int value = -1;
  if (c >= '0' && c <= '9') {
    value = c - '0';
  } else if (c >= 'a' && c <= 'f') {
    value = c - 'a' + 10;
  } else if (c >= 'A' && c <= 'F') {
    value = c - 'A' + 10;
  }
  // In base 10 the letters still get 10 to 15 here, so this test is what refuses them; a character
  // that is no digit stays at -1.
  return value < base ? value : -1;
}

}  // namespace

std::optional<int32_t> Parse(std::string_view text) {
  size_t at = 0;
  while (at < text.size() && text[at] == ' ') ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == '-' || text[at] == '+')) negative = text[at++] == '-';
  int base = 10;
  if (at < text.size() && text[at] == '$') base = 16, ++at;
  // Blanks, a sign or "$" with no digit after them are no number.
  if (at == text.size()) return std::nullopt;
  // The negative decimal limit is one higher, so "-2147483648" passes while "2147483648" does not.
  const uint64_t limit = base == 16 ? 0xFFFFFFFFu : (negative ? 0x80000000u : 0x7FFFFFFFu);
  uint64_t value = 0;
  for (; at < text.size(); ++at) {
    const int digit = DigitValue(text[at], base);
    if (digit < 0) return std::nullopt;
    value = value * static_cast<unsigned>(base) + static_cast<unsigned>(digit);
    // Testing after every digit keeps the 64-bit value from overflowing, however long the text is.
    if (value > limit) return std::nullopt;
  }
  auto bits = static_cast<uint32_t>(value);
  // Negating unsigned bits is defined for every value: 0x80000000 stays 0x80000000, which is the
  // smallest int32_t.
  if (negative) bits = 0u - bits;
  return static_cast<int32_t>(bits);
}

int32_t ParseOrRaise(std::string_view text) {
  if (const auto value = Parse(text)) return *value;
  throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
}

}  // namespace zyk::int_text
