// Integers to text and back.
//
// The parsers accept leading blanks, a sign, and hexadecimal after "$" or "0x";
// they refuse trailing characters, an empty text and values beyond the type.
// Hexadecimal texts are bit patterns: "$FFFFFFFF" is -1 as a 32-bit integer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zyk {

std::string IntToStr(int64_t value);
std::string UIntToStr(uint64_t value);
/// Upper-case hexadecimal with at least `digits` digits; a negative value shows its 64-bit pattern.
std::string IntToHex(int64_t value, int digits);

/// Raises EConvertError "'x' is not a valid integer value".
int32_t StrToInt(std::string_view text);
int32_t StrToIntDef(std::string_view text, int32_t fallback);
bool TryStrToInt(std::string_view text, int32_t& value);
int64_t StrToInt64(std::string_view text);
int64_t StrToInt64Def(std::string_view text, int64_t fallback);
bool TryStrToInt64(std::string_view text, int64_t& value);

/// "True" or "False" (or "-1" and "0" without `useBoolStrs`).
std::string BoolToStr(bool value, bool useBoolStrs = false);
/// "True"/"False" in any case, or a number (non-zero is true); raises EConvertError.
bool StrToBool(std::string_view text);

}  // namespace zyk
