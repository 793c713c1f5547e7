/*
 * Implements the string routines on UTF-8 bytes. Positions come in 1-based and are turned into
 * 0-based offsets at the edge of each routine. The plain forms work byte by byte and fold ASCII
 * only, while the Ansi forms decode whole characters: case changes go through MapChars, and
 * comparisons go through CompareKeys with a key function that decides which differences count.
 */
#include <zyk/platform/rtl/sysutils/strings.h>

#include <algorithm>

#include <zyk/platform/rtl/sysutils/char_classes.h>
#include <zyk/platform/rtl/sysutils/utf8.h>
#include <zyk/platform/rtl/text_compare.h>

namespace zyk {

namespace {

constexpr char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

template <class Map>
std::string MapChars(std::string_view text, Map map) {
  std::string out;
  out.reserve(text.size());
  for (size_t pos = 0; pos < text.size();) {
    const size_t start = pos;
    const char32_t c = DecodeUtf8(text, pos);
    // A valid character beyond ASCII takes at least two bytes, so a single high byte means that
    // the decoder fell back to Windows-1252. Mapping it would turn the byte E9 into the two bytes
    // C3 A9.
    if (pos - start == 1 && static_cast<uint8_t>(text[start]) >= 0x80) {
      out += text[start];  // not valid UTF-8: kept as it came
      continue;
    }
    AppendUtf8(out, map(c));
  }
  return out;
}

int Sign(int64_t v) { return v < 0 ? -1 : v > 0 ? 1 : 0; }

// Compares the characters of two texts, each mapped by `key`; 0 when all keys match.
template <class Key>
int CompareKeys(std::string_view a, std::string_view b, Key key) {
  size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    const int64_t ka = key(DecodeUtf8(a, i));
    const int64_t kb = key(DecodeUtf8(b, j));
    if (ka != kb) return Sign(ka - kb);
  }
  // All shared characters match here, so the text with characters left over sorts last: "ab"
  // against "abc" gives 0 - 1 = -1.
  return (i < a.size()) - (j < b.size());
}

// The primary key: the folded letter without its accent.
int64_t PrimaryKey(char32_t c) {
  // Letters get multiples of 4 and everything else a multiple of 4 plus 2, so the two kinds never
  // share a key: 'a' and 'A' give 97 * 4 = 388, '1' gives 49 * 4 + 2 = 198. A character with a
  // base letter takes the key of that letter.
  if (c < 0x80) {
    const char lower = AsciiLower(static_cast<char>(c));
    return lower >= 'a' && lower <= 'z' ? int64_t{lower} * 4 : int64_t{lower} * 4 + 2;
  }
  const char base = BaseLetter(c);
  return base ? static_cast<int64_t>(AsciiLower(base)) * 4 : static_cast<int64_t>(CharLower(c)) * 4 + 2;
}

int64_t FoldedKey(char32_t c) { return c < 0x80 ? AsciiLower(static_cast<char>(c)) : CharLower(c); }

}  // namespace

int PosEx(std::string_view needle, std::string_view text, int offset) {
  if (needle.empty() || offset < 1 || static_cast<size_t>(offset) > text.size()) return 0;
  // The result counts from the start of the text, not from the offset: "a" in "banana" from
  // position 3 is found at byte 3 and answered as 4.
  const size_t found = text.find(needle, static_cast<size_t>(offset - 1));
  return found == std::string_view::npos ? 0 : static_cast<int>(found) + 1;
}

int Pos(std::string_view needle, std::string_view text) { return PosEx(needle, text, 1); }

std::string Copy(std::string_view text, int index, int count) {
  // A low index moves to 1 without shortening the count: Copy("abc", -1, 2) gives "ab". Delete
  // does nothing for such an index.
  if (index < 1) index = 1;
  if (count <= 0 || static_cast<size_t>(index) > text.size()) return {};
  return std::string(text.substr(static_cast<size_t>(index - 1), static_cast<size_t>(count)));
}

void Delete(std::string& text, int index, int count) {
  if (index < 1 || static_cast<size_t>(index) > text.size() || count <= 0) return;
  text.erase(static_cast<size_t>(index - 1), static_cast<size_t>(count));
}

void Insert(std::string_view source, std::string& text, int index) {
  // Index 1 is offset 0. For "abc", index 9 gives 8, which is clamped to 3, so the source is
  // appended.
  const size_t at = std::clamp<int64_t>(index - 1, 0, static_cast<int64_t>(text.size()));
  text.insert(at, source);
}

std::string TrimLeft(std::string_view text) {
  // The bytes are compared unsigned; as signed chars, the bytes of UTF-8 characters beyond ASCII
  // would be negative and be trimmed as blanks.
  size_t start = 0;
  while (start < text.size() && static_cast<uint8_t>(text[start]) <= 32) ++start;
  return std::string(text.substr(start));
}

std::string TrimRight(std::string_view text) {
  size_t end = text.size();
  while (end > 0 && static_cast<uint8_t>(text[end - 1]) <= 32) --end;
  return std::string(text.substr(0, end));
}

std::string Trim(std::string_view text) { return TrimLeft(TrimRight(text)); }

std::string UpperCase(std::string_view text) { return AsciiUpper(text); }

std::string LowerCase(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = AsciiLower(c);
  return out;
}

std::string AnsiUpperCase(std::string_view text) { return MapChars(text, CharUpper); }
std::string AnsiLowerCase(std::string_view text) { return MapChars(text, CharLower); }
std::string AnsiLowerCaseFileName(std::string_view text) { return AnsiLowerCase(text); }
char32_t UpCase(char32_t c) { return c < 0x80 ? static_cast<char32_t>(UpCase(static_cast<char>(c))) : c; }

int CompareStr(std::string_view a, std::string_view b) {
  const int c = a.compare(b);
  return Sign(c);
}

int CompareText(std::string_view a, std::string_view b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    // The result is the raw difference, not just -1 or 1: "a" against "C" gives 65 - 67 = -2.
    // Folding to upper case puts '_' (95) after all letters (65 to 90).
    const int d = static_cast<uint8_t>(AsciiUpperChar(a[i])) - static_cast<uint8_t>(AsciiUpperChar(b[i]));
    if (d != 0) return d;
  }
  return static_cast<int>(a.size()) - static_cast<int>(b.size());
}

bool SameText(std::string_view a, std::string_view b) { return SameIdent(a, b); }

int AnsiCompareText(std::string_view a, std::string_view b) {
  // Accents count only when the whole texts tie without them. A single pass would let an early
  // accent outweigh a later difference in letters.
  if (int c = CompareKeys(a, b, PrimaryKey)) return c;
  return CompareKeys(a, b, FoldedKey);
}

int AnsiCompareStr(std::string_view a, std::string_view b) {
  if (int c = AnsiCompareText(a, b)) return c;
  // Lower case sorts before upper case.
  return CompareKeys(a, b, [](char32_t c) { return win::IsCharUpper(c) ? int64_t{1} : int64_t{0}; });
}

// One pass over the folded keys is enough for equality: case is ignored, but accents still count.
bool AnsiSameText(std::string_view a, std::string_view b) { return CompareKeys(a, b, FoldedKey) == 0; }

std::string AnsiQuotedStr(std::string_view text, char quote) {
  std::string out(1, quote);
  for (char c : text) {
    out += c;
    if (c == quote) out += c;
  }
  out += quote;
  return out;
}

std::string QuotedStr(std::string_view text) { return AnsiQuotedStr(text, '\''); }

std::string ExtractQuotedStr(std::string_view text, size_t& pos, char quote) {
  std::string out;
  // Without a quote at pos the result is empty and pos does not move, so a caller that loops must
  // check for progress.
  if (pos >= text.size() || text[pos] != quote) return out;
  ++pos;
  while (pos < text.size()) {
    if (text[pos] == quote) {
      // The pair has to be tested before the quote is taken as the closing one: 'it''s' reads as
      // it's. If no closing quote comes, the text read so far is returned with pos at the end.
      if (pos + 1 < text.size() && text[pos + 1] == quote) {
        out += quote;
        pos += 2;
        continue;
      }
      ++pos;
      break;
    }
    out += text[pos++];
  }
  return out;
}

std::string AnsiDequotedStr(std::string_view text, char quote) {
  if (text.size() < 2 || text.front() != quote || text.back() != quote) return std::string(text);
  size_t pos = 0;
  std::string out = ExtractQuotedStr(text, pos, quote);
  // The opening quote must be closed by the very last one. In 'a' + 'b' the first quoted part ends
  // at offset 3 of 9, so the text comes back unchanged.
  return pos == text.size() ? out : std::string(text);
}

std::string StringReplace(std::string_view text, std::string_view pattern, std::string_view replacement,
                          TReplaceFlags flags) {
  if (pattern.empty()) return std::string(text);
  const bool ignoreCase = flags.Contains(rfIgnoreCase);
  // The search runs on the folded copy, but the output is cut from the original text to keep its
  // case. This relies on folding keeping each byte at its offset.
  const std::string haystack = ignoreCase ? AsciiUpper(text) : std::string(text);
  const std::string needle = ignoreCase ? AsciiUpper(pattern) : std::string(pattern);
  std::string out;
  size_t from = 0;
  for (;;) {
    const size_t found = haystack.find(needle, from);
    if (found == std::string::npos) break;
    out.append(text.substr(from, found - from));
    out.append(replacement);
    // The search goes on behind the match in the source and never looks into the replacement, so
    // replacing "a" by "aa" ends.
    from = found + needle.size();
    if (!flags.Contains(rfReplaceAll)) break;
  }
  out.append(text.substr(from));
  return out;
}

// A negative count gives an empty text; cast without the max, it would become a huge size.
std::string StringOfChar(char c, int count) { return std::string(static_cast<size_t>(std::max(count, 0)), c); }

std::string StringOfChar(char32_t c, int count) {
  const std::string one = Utf8Of(c);
  std::string out;
  for (int i = 0; i < count; ++i) out += one;
  return out;
}

std::string GetShortHint(std::string_view hint) {
  const size_t bar = hint.find('|');
  return std::string(bar == std::string_view::npos ? hint : hint.substr(0, bar));
}

std::string GetLongHint(std::string_view hint) {
  // Only the first bar divides: "Save|a|b" gives "a|b", and "Save|" gives an empty long hint.
  const size_t bar = hint.find('|');
  return std::string(bar == std::string_view::npos ? hint : hint.substr(bar + 1));
}

}  // namespace zyk
