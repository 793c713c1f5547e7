// The text forms in which INI files and registry INI views store numbers,
// flags, floating-point values, dates and bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zyk {

/// Days since 30 December 1899; the fraction is the time of day.
using TDateTime = double;

namespace setting_text {

/// Decimal, or hexadecimal after "$" or "0x"; blanks around are allowed.
std::optional<int32_t> ParseInteger(std::string_view text);
/// Up to 15 significant digits with '.': "0.1", "1E20", "-2.5E-6".
std::string FormatFloat(double value);
std::optional<double> ParseFloat(std::string_view text);
/// "m/d/yyyy", "hh:mm:ss" and both joined by a blank (the time left out at midnight).
std::string FormatDate(TDateTime value);
std::string FormatTime(TDateTime value);
std::string FormatDateTime(TDateTime value);
std::optional<TDateTime> ParseDate(std::string_view text);
std::optional<TDateTime> ParseTime(std::string_view text);
std::optional<TDateTime> ParseDateTime(std::string_view text);
/// Two upper-case hexadecimal digits a byte.
std::string FormatBinary(std::span<const uint8_t> bytes);
std::optional<std::vector<uint8_t>> ParseBinary(std::string_view text);

}  // namespace setting_text
}  // namespace zyk
