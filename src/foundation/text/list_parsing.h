// Splitting delimited text into a list of lines, and the divisors of a number.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zyk {

/// Clears `list` and adds the fields of `text`. Consecutive delimiters give
/// empty fields, a leading one an empty first field; a delimiter at the very
/// end ends the last field and adds none after it. An empty text, or no list,
/// leaves everything as it was.
void ZYKParseToStrList(std::string_view text, char delimiter, std::vector<std::string>* list);

/// Fills `list` with the divisors of `number` as decimal texts, in ascending
/// order; empty for a number below 2. Nothing for no list.
void ZYKGetDivider(std::vector<std::string>* list, int32_t number);

}  // namespace zyk
