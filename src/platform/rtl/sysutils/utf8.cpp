/*
 * Converts between UTF-8 bytes and code points. SequenceLength alone decides what is valid;
 * DecodeUtf8 builds on it and reads a byte that fails as one Windows-1252 character. The counting,
 * stepping and converting routines repeat DecodeUtf8 from a byte offset, so they agree on where
 * characters begin. AppendUtf8 is the way back from code points to bytes.
 */
#include <zyk/platform/rtl/sysutils/utf8.h>

#include <array>

namespace zyk {

namespace {

// 0x80..0x9F of Windows-1252; the five unassigned bytes keep their C1 code points.
constexpr std::array<char16_t, 32> kCp1252High = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                  0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr bool IsContinuation(uint8_t b) { return (b & 0xC0) == 0x80; }

// The length of the valid sequence at `pos`, or 0 when the bytes there are no valid UTF-8.
size_t SequenceLength(std::string_view s, size_t pos, char32_t* decoded) {
  const auto b0 = static_cast<uint8_t>(s[pos]);
  if (b0 < 0x80) {
    *decoded = b0;
    return 1;
  }
  size_t length;
  char32_t c;
  char32_t minimum;
  // The lead byte gives the length and the top bits of the character; minimum is the smallest code
  // point that needs that length.
  if ((b0 & 0xE0) == 0xC0) {
    length = 2, c = b0 & 0x1F, minimum = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    length = 3, c = b0 & 0x0F, minimum = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    length = 4, c = b0 & 0x07, minimum = 0x10000;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text is invalid, and the loop below must not read past
  // it.
  if (pos + length > s.size()) return 0;
  for (size_t i = 1; i < length; ++i) {
    const auto b = static_cast<uint8_t>(s[pos + i]);
    if (!IsContinuation(b)) return 0;
    // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC, the euro
    // sign.
    c = (c << 6) | (b & 0x3F);
  }
  // Rejects overlong forms (C0 80 would decode to 0, below 0x80), values beyond Unicode and
  // surrogates.
  if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
  *decoded = c;
  return length;
}

}  // namespace

char32_t Cp1252ToUnicode(uint8_t byte) {
  // From 0xA0 up, Windows-1252 and Unicode agree, so only the 32 bytes before that need the table.
  if (byte >= 0x80 && byte < 0xA0) return kCp1252High[byte - 0x80];
  return byte;
}

char32_t DecodeUtf8(std::string_view text, size_t& pos) {
  if (pos >= text.size()) return 0;
  char32_t c;
  const size_t length = SequenceLength(text, pos, &c);
  // An invalid byte still moves pos by one, which lets the loops over a text end. A lone E2 82
  // gives two characters, U+00E2 and U+201A.
  if (length == 0) return Cp1252ToUnicode(static_cast<uint8_t>(text[pos++]));
  pos += length;
  return c;
}

char32_t CharAt(std::string_view text, size_t pos) { return DecodeUtf8(text, pos); }

void AppendUtf8(std::string& out, char32_t c) {
  if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string Utf8Of(char32_t c) {
  std::string s;
  AppendUtf8(s, c);
  return s;
}

size_t CharCount(std::string_view text) {
  size_t n = 0;
  for (size_t pos = 0; pos < text.size(); ++n) DecodeUtf8(text, pos);
  return n;
}

size_t NextCharPos(std::string_view text, size_t pos) {
  if (pos >= text.size()) return text.size();
  DecodeUtf8(text, pos);
  return pos;
}

size_t PrevCharPos(std::string_view text, size_t pos) {
  if (pos == 0) return 0;
  pos = std::min(pos, text.size());
  // The start of a sequence of up to four bytes that ends exactly at pos, or one byte back.
  for (size_t back = 2; back <= 4 && back <= pos; ++back) {
    // The byte just after the candidate start must be a continuation byte. As back grows, this
    // covers every byte between the start and pos.
    if (!IsContinuation(static_cast<uint8_t>(text[pos - back + 1]))) break;
    char32_t c;
    // The sequence must end exactly at pos: for C3 A9 and pos 2, back 2 matches and gives 0. If
    // nothing matches, the byte before pos counts as a character of its own.
    if (SequenceLength(text, pos - back, &c) == back) return pos - back;
  }
  return pos - 1;
}

size_t CharIndexToByte(std::string_view text, size_t index) {
  size_t pos = 0;
  while (index-- > 0 && pos < text.size()) DecodeUtf8(text, pos);
  return pos;
}

size_t ByteToCharIndex(std::string_view text, size_t byte) {
  size_t n = 0;
  // A character that is only partly inside still counts: in "aé" (61 C3 A9), byte 2 gives 2.
  for (size_t pos = 0; pos < byte && pos < text.size(); ++n) DecodeUtf8(text, pos);
  return n;
}

size_t CharBoundary(std::string_view text, size_t pos) {
  if (pos >= text.size()) return text.size();
  size_t start = 0;
  // Walks from the start of the text, so the cost grows with pos. In "aé" with pos 2, start goes
  // from 0 to 1, and next becomes 3 and ends the loop.
  for (size_t next = 0; next <= pos && next < text.size();) {
    start = next;
    DecodeUtf8(text, next);
  }
  return start;
}

bool IsValidUtf8(std::string_view text) {
  char32_t c;
  for (size_t pos = 0; pos < text.size();) {
    const size_t length = SequenceLength(text, pos, &c);
    if (length == 0) return false;
    pos += length;
  }
  return true;
}

std::string RepairUtf8(std::string_view text) {
  if (IsValidUtf8(text)) return std::string(text);
  std::string out;
  // Repaired bytes grow to two or three bytes each, so the reserve leaves a little room; the
  // string still grows when that is not enough.
  out.reserve(text.size() + 8);
  for (size_t pos = 0; pos < text.size();) AppendUtf8(out, DecodeUtf8(text, pos));
  return out;
}

std::u32string Utf8ToUtf32(std::string_view text) {
  std::u32string out;
  // There are never more characters than bytes, so this reserve is always enough.
  out.reserve(text.size());
  for (size_t pos = 0; pos < text.size();) out += DecodeUtf8(text, pos);
  return out;
}

std::string Utf32ToUtf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t c : text) AppendUtf8(out, c);
  return out;
}

}  // namespace zyk
