/*
 * Counts and encodes UTF-8 characters. Length steps through the text with SequenceAt, which
 * accepts only well-formed sequences, while Encode builds the bytes of one code point.
 */
#include <zyk/foundation/text/utf8.h>

namespace zyk::utf8 {

namespace {

/// The length of the valid sequence at `at`, or 0.
size_t SequenceAt(std::string_view text, size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  size_t size = 0;
  char32_t least = 0;
  if (lead < 0x80) return 1;
  // 0xC0 and 0xC1 could only start overlong forms, and leads above 0xF4 only values beyond
  // U+10FFFF.
  if (lead >= 0xC2 && lead <= 0xDF) {
    size = 2, least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    size = 3, least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    size = 4, least = 0x10000;
  } else {
    return 0;
  }
  if (at + size > text.size()) return 0;
  // The mask keeps the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three, 0x07 for
  // four.
  char32_t value = lead & (0x7F >> size);
  for (size_t i = 1; i < size; ++i) {
    const auto next = static_cast<unsigned char>(text[at + i]);
    if ((next & 0xC0) != 0x80) return 0;
    value = value << 6 | (next & 0x3F);
  }
  // Refuses overlong forms, such as E0 80 80 for 0, and surrogates.
  if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  return size;
}

}  // namespace

size_t Length(std::string_view text) {
  size_t count = 0;
  for (size_t at = 0; at < text.size(); ++count) {
    const size_t size = SequenceAt(text, at);
    // Stepping at least one byte guarantees an end; a cut-off E2 82 counts as two characters.
    at += size == 0 ? 1 : size;
  }
  return count;
}

std::string Encode(char32_t ch) {
  if (ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) ch = 0xFFFD;
  std::string out;
  if (ch < 0x80) {
    out += static_cast<char>(ch);
  } else if (ch < 0x800) {
    out += static_cast<char>(0xC0 | ch >> 6);
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else if (ch < 0x10000) {
    // U+20AC, for example, becomes E2 82 AC: the top 4 bits, then two groups of 6.
    out += static_cast<char>(0xE0 | ch >> 12);
    out += static_cast<char>(0x80 | (ch >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | ch >> 18);
    out += static_cast<char>(0x80 | (ch >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (ch >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  }
  return out;
}

}  // namespace zyk::utf8
