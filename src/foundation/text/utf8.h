// Counting and writing characters of UTF-8 text; a byte that starts no valid
// sequence counts as one character of its own.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zyk::utf8 {

/// The number of characters in `text`.
size_t Length(std::string_view text);
/// The UTF-8 form of one character; U+FFFD for a value that is none.
std::string Encode(char32_t ch);

}  // namespace zyk::utf8
