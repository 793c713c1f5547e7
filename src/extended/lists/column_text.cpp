/*
 * Converts between text and column widths: one pair of functions writes and reads a
 * comma-separated list, and a third takes apart a section entry that may carry a width between two
 * zero characters. Both readers rely on the same strict number test and carry on when a field
 * fails it.
 */
#include <zyk/extended/lists/column_text.h>

#include <algorithm>
#include <charconv>

#include <zyk/foundation/text/list_parsing.h>

namespace zyk {

namespace {

constexpr int kLegacyDefaultWidth = 75;

/// The whole text as a decimal number, surrounding blanks allowed; nothing for anything else.
std::optional<int> WholeNumber(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // A number too large for int sets the error, and a tail such as the "px" of "80px" stops the
  // scan early; both give nothing, as blanks alone do.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::string ZYKFormatColumnWidths(std::span<const int> widths) {
  std::string out;
  for (size_t i = 0; i < widths.size(); ++i) {
    if (i > 0) out += ',';
    out += std::to_string(widths[i]);
  }
  return out;
}

std::vector<std::optional<int>> ZYKParseColumnWidths(std::string_view text) {
  std::vector<std::optional<int>> out;
  if (text.empty()) return out;
  for (const std::string& field : detail::SplitFields(text, ',')) {
    std::optional<int> width = WholeNumber(field);
    if (width && (*width < 0 || *width > kZYKMaxColumnWidth)) width.reset();
    out.push_back(width);
  }
  return out;
}

TZYKLegacySection ZYKParseLegacySection(std::string_view entry) {
  if (entry.empty() || entry.front() != '\0') return {std::string(entry), kLegacyDefaultWidth + 1};
  entry.remove_prefix(1);
  const size_t end = entry.find('\0');
  const std::string_view number = entry.substr(0, end);
  const std::string_view caption = end == std::string_view::npos ? std::string_view() : entry.substr(end + 1);
  const std::optional<int> width = WholeNumber(number);
  // The width plus 1 is what these entries always gave; a number near the limit stays within it.
  const int stored = width ? std::clamp(*width, -1, kZYKMaxColumnWidth) : kLegacyDefaultWidth;
  // With the number 120 before the caption "Name" the section is "Name", 121 wide; -5 is clamped
  // to -1 and gives 0.
  return {std::string(caption), stored + 1};
}

}  // namespace zyk
