// The texts behind the columns of the multi-column list box: the saved column widths and the section entries of
// older form files.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zyk {

/// The widths in decimal, separated by ",": what the list box saves.
std::string ZYKFormatColumnWidths(std::span<const int> widths);

/// The saved widths in order. A field that is not a whole number within 0..kZYKMaxColumnWidth (a damaged
/// value) is empty, so that it leaves its column as it is while the columns after it still find their places.
/// An empty text has no field.
std::vector<std::optional<int>> ZYKParseColumnWidths(std::string_view text);

/// The widest column a saved value may give.
inline constexpr int kZYKMaxColumnWidth = 100000;

/// One header section as older form files kept it.
struct TZYKLegacySection {
  std::string caption;
  int width = 0;
};

/// An entry of the old section list: #0, the width in decimal, #0, then the caption; or the caption alone. A width
/// that is not a number, and a caption alone, give 75. The section gets that width plus 1.
TZYKLegacySection ZYKParseLegacySection(std::string_view entry);

}  // namespace zyk
