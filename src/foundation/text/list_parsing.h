// Splitting delimited text into a list of lines, and the divisors of a number.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <zyk/platform/rtl/lists/strings_list.h>

namespace zyk {

/// Clears `list` and adds the fields of `text`. Consecutive delimiters give
/// empty fields, a leading one an empty first field; a delimiter at the very
/// end ends the last field and adds none after it. An empty text, or no list,
/// leaves everything as it was.
void ZYKParseToStrList(std::string_view text, char delimiter, TStrings* list);

/// Fills `list` with the divisors of `number` as decimal texts, in ascending
/// numeric order, and leaves it unsorted; empty for a number below 2. Nothing
/// for no list.
void ZYKGetDivider(TStringList* list, int32_t number);

namespace detail {
/// The fields ZYKParseToStrList adds, for readers that need no string list.
std::vector<std::string> SplitFields(std::string_view text, char delimiter);
}  // namespace detail

}  // namespace zyk
