// String routines. Positions and counts are 1-based byte positions, as the
// class library has them; arguments out of range are clamped, never an error.
// UpperCase and LowerCase change only ASCII letters; the Ansi forms change every
// letter that has a case and keep bytes that are not valid UTF-8 as they are.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <zyk/platform/rtl/objects/set.h>

namespace zyk {

/// The 1-based position of the first `needle` in `text`; 0 when absent or when `needle` is empty.
int Pos(std::string_view needle, std::string_view text);
/// The same, searching from position `offset` (1-based).
int PosEx(std::string_view needle, std::string_view text, int offset = 1);
/// Up to `count` bytes from `index` (1-based); "" when out of range.
std::string Copy(std::string_view text, int index, int count);
/// Removes up to `count` bytes at `index`; nothing when `index` is outside the text.
void Delete(std::string& text, int index, int count);
/// Inserts `source` before position `index`; before the start or after the end when out of range.
void Insert(std::string_view source, std::string& text, int index);

/// Without leading and trailing bytes up to 32 (blanks and control characters).
std::string Trim(std::string_view text);
std::string TrimLeft(std::string_view text);
std::string TrimRight(std::string_view text);

std::string UpperCase(std::string_view text);
std::string LowerCase(std::string_view text);
std::string AnsiUpperCase(std::string_view text);
std::string AnsiLowerCase(std::string_view text);
std::string AnsiLowerCaseFileName(std::string_view text);
/// The upper case of an ASCII letter; other characters unchanged.
constexpr char UpCase(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }
char32_t UpCase(char32_t c);

/// Byte-wise comparison: < 0, 0 or > 0.
int CompareStr(std::string_view a, std::string_view b);
/// Comparison with ASCII letters folded to upper case.
int CompareText(std::string_view a, std::string_view b);
bool SameText(std::string_view a, std::string_view b);
/// Comparison as people sort: letters ignoring accents and case first, then
/// accents, then (for AnsiCompareStr) lower before upper case.
int AnsiCompareText(std::string_view a, std::string_view b);
int AnsiCompareStr(std::string_view a, std::string_view b);
bool AnsiSameText(std::string_view a, std::string_view b);

/// The text in single quotes, inner quotes doubled.
std::string QuotedStr(std::string_view text);
std::string AnsiQuotedStr(std::string_view text, char quote);
/// Reads a quoted text that starts at `pos` (at the quote), doubled quotes
/// taken as one; moves `pos` past the closing quote (or to the end).
std::string ExtractQuotedStr(std::string_view text, size_t& pos, char quote);
/// The text without its quotes when it is quoted, else unchanged.
std::string AnsiDequotedStr(std::string_view text, char quote);

enum TReplaceFlag : uint8_t { rfReplaceAll, rfIgnoreCase };
using TReplaceFlags = Set<TReplaceFlag>;
/// Replaces the first (or every) `pattern`; rfIgnoreCase folds ASCII letters.
std::string StringReplace(std::string_view text, std::string_view pattern, std::string_view replacement,
                          TReplaceFlags flags);
std::string StringOfChar(char c, int count);
/// A character beyond ASCII repeated, in UTF-8.
std::string StringOfChar(char32_t c, int count);

/// The hint text before the first '|', or all of it when there is none.
std::string GetShortHint(std::string_view hint);
/// The hint text after the first '|', or all of it when there is none.
std::string GetLongHint(std::string_view hint);

}  // namespace zyk
