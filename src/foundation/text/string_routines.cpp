/*
 * Pads, counts, searches, trims and replaces in strings, returning new strings and leaving the
 * input alone. The padding functions all end in Padding, which measures in characters and has
 * ZYKFillString build the missing part.
 */
#include <zyk/foundation/text/string_routines.h>

#include <algorithm>

#include <zyk/platform/rtl/sysutils/strings.h>
#include <zyk/platform/rtl/sysutils/utf8.h>

namespace zyk {

namespace {

// Gives only the missing characters, so the callers choose the side. A length that is negative or
// already reached gives an empty string.
std::string Padding(std::string_view s, int32_t len, char32_t ch) {
  const auto have = static_cast<int64_t>(CharCount(s));
  return have >= len ? std::string() : ZYKFillString(static_cast<int32_t>(len - have), ch);
}

}  // namespace

std::string ZYKAddCharL(std::string_view s, int32_t len, char32_t ch) { return Padding(s, len, ch).append(s); }
std::string ZYKAddCharR(std::string_view s, int32_t len, char32_t ch) { return std::string(s) + Padding(s, len, ch); }
std::string ZYKAddSpaceL(std::string_view s, int32_t len) { return ZYKAddCharL(s, len, U' '); }
std::string ZYKAddSpaceR(std::string_view s, int32_t len) { return ZYKAddCharR(s, len, U' '); }
// The zeros go before the whole text, sign included: "-5" padded to 4 becomes "00-5".
std::string ZYKAddZeroL(std::string_view s, int32_t len) { return ZYKAddCharL(s, len, U'0'); }
std::string ZYKAddZeroR(std::string_view s, int32_t len) { return ZYKAddCharR(s, len, U'0'); }

// Compares bytes; an ASCII character never matches inside a multi-byte UTF-8 sequence.
int32_t ZYKCount(std::string_view s, char ch) { return static_cast<int32_t>(std::count(s.begin(), s.end(), ch)); }

int32_t ZYKBackPos(char ch, std::string_view s) {
  const size_t at = s.rfind(ch);
  // Adding 1 keeps 0 free for "not found": the last '/' of "a/b/c" is at index 3 and gives 4.
  return at == std::string_view::npos ? 0 : static_cast<int32_t>(at + 1);
}

bool ZYKEmpty(std::string_view s) { return s.find_first_not_of(' ') == std::string_view::npos; }

std::string ZYKFillString(int32_t count, char32_t ch) {
  if (count <= 0) return {};
  const std::string one = Utf8Of(ch);
  std::string out;
  // One character may take several bytes, so the space is the encoded size times the count.
  out.reserve(one.size() * static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) out += one;
  return out;
}

std::string ZYKSpace(int32_t count) { return ZYKFillString(count, U' '); }

std::string ZYKTrimL(std::string_view s) { return TrimLeft(s); }
std::string ZYKTrimR(std::string_view s) { return TrimRight(s); }
std::string ZYKTrim(std::string_view s) { return Trim(s); }

// Swaps single bytes, so the length stays the same.
std::string ZYKReplaceChar(std::string_view s, char oldChar, char newChar) {
  std::string out(s);
  std::replace(out.begin(), out.end(), oldChar, newChar);
  return out;
}

}  // namespace zyk
