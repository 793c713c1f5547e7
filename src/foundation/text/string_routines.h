// Small string helpers: padding, counting, trimming, filling and replacing.
//
// Lengths that pad or fill count characters; positions and the single-byte
// search characters work on bytes, which is what the coded strings and paths
// that use them hold.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zyk {

/// `s` with copies of `ch` in front until it has `len` characters; never cut.
std::string ZYKAddCharL(std::string_view s, int32_t len, char32_t ch);
/// The same with the copies behind `s`.
std::string ZYKAddCharR(std::string_view s, int32_t len, char32_t ch);
std::string ZYKAddSpaceL(std::string_view s, int32_t len);
std::string ZYKAddSpaceR(std::string_view s, int32_t len);
std::string ZYKAddZeroL(std::string_view s, int32_t len);
std::string ZYKAddZeroR(std::string_view s, int32_t len);

/// How often `ch` occurs in `s`.
int32_t ZYKCount(std::string_view s, char ch);
/// The 1-based position of the last `ch` in `s`; 0 when there is none.
int32_t ZYKBackPos(char ch, std::string_view s);
/// True when `s` is empty or holds blanks only; tabs count as content.
bool ZYKEmpty(std::string_view s);
/// `count` copies of `ch`; empty for a count of 0 or less.
std::string ZYKFillString(int32_t count, char32_t ch);
std::string ZYKSpace(int32_t count);
/// Without the leading, trailing or both kinds of blanks and control characters.
std::string ZYKTrimL(std::string_view s);
std::string ZYKTrimR(std::string_view s);
std::string ZYKTrim(std::string_view s);
std::string ZYKReplaceChar(std::string_view s, char oldChar, char newChar);

}  // namespace zyk
