// Reading integers from text as the settings store writes them: leading blanks,
// an optional sign, then decimal digits or "$" and hexadecimal digits. Trailing
// characters of any kind make the text no number.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zyk::int_text {

/// The value, or nothing when the text is no 32-bit integer. Hexadecimal
/// values take all 32 bits ("$FFFFFFFF" is -1).
std::optional<int32_t> Parse(std::string_view text);
/// The value; raises EConvertError for a text that is no integer.
int32_t ParseOrRaise(std::string_view text);

}  // namespace zyk::int_text
