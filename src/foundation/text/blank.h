// Blank texts: empty or only spaces, as vendor, title, version, path and
// section names count them when they stand for "not given".
#pragma once

#include <string_view>

namespace zyk::detail {

constexpr bool IsBlank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

}  // namespace zyk::detail
