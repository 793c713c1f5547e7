/*
 * Converts settings between text and values; text that does not parse gives nullopt rather than a
 * partial value, and ParseBinary reads back what FormatBinary writes.
 */
#include <zyk/platform/system/settings/setting_text.h>

#include <charconv>

#include <zyk/platform/rtl/sysutils/conversions.h>

namespace zyk::setting_text {

std::optional<int32_t> ParseInteger(std::string_view text) {
  int32_t value = 0;
  if (!TryStrToInt(text, value)) return std::nullopt;
  return value;
}

std::string FormatBinary(std::span<const uint8_t> bytes) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string text;
  text.reserve(bytes.size() * 2);
  for (uint8_t b : bytes) {
    text += kHex[b >> 4];
    text += kHex[b & 15];
  }
  return text;
}

std::optional<std::vector<uint8_t>> ParseBinary(std::string_view text) {
  if (text.size() % 2 != 0) return std::nullopt;
  std::vector<uint8_t> bytes;
  bytes.reserve(text.size() / 2);
  for (size_t i = 0; i < text.size(); i += 2) {
    uint8_t value = 0;
    auto [ptr, error] = std::from_chars(text.data() + i, text.data() + i + 2, value, 16);
    // from_chars stops at the first character that is no digit, so for "1G" it succeeds one short;
    // the ptr test refuses such a pair.
    if (error != std::errc() || ptr != text.data() + i + 2) return std::nullopt;
    bytes.push_back(value);
  }
  return bytes;
}

}  // namespace zyk::setting_text
