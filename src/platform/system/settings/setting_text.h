// The text forms in which INI files and registry INI views store numbers,
// flags, floating-point values, dates and bytes: the run-time library's
// conversions (so the format settings apply), and hexadecimal for bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <zyk/platform/rtl/datetime/datetime.h>

namespace zyk::setting_text {

/// Decimal, or hexadecimal after "$" or "0x"; blanks around are allowed.
std::optional<int32_t> ParseInteger(std::string_view text);
/// Two upper-case hexadecimal digits a byte.
std::string FormatBinary(std::span<const uint8_t> bytes);
std::optional<std::vector<uint8_t>> ParseBinary(std::string_view text);

}  // namespace zyk::setting_text
