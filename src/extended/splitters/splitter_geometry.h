// Where the splitter panel's bars and panes lie, for each pattern and number of visible panes: plain functions of
// the bars' positions and widths, so that the panel, its tests and its editors agree.
#pragma once

#include <array>
#include <climits>
#include <cstdint>
#include <vector>

#include <zyk/platform/rtl/geometry.h>
#include <zyk/platform/rtl/objects/typeinfo.h>

namespace zyk {

ZYK_ENUM(TZYKSplitterOrientation, spHorzDown, spHorzUp, spVertRight, spVertLeft, spCross)

struct TZYKSplitterBarSpan {
  int32_t position = 0;
  int32_t width = 0;
};

/// What the geometry needs to know of a panel.
struct TZYKSplitterFrame {
  TZYKSplitterOrientation orientation = spVertRight;
  int visiblePanes = 0;
  /// The area inside the bevel, in client coordinates.
  TRect inner;
  /// Up to three bars, in collection order.
  std::array<TZYKSplitterBarSpan, 3> bars{};
};

/// Bar `index`'s rectangle; empty for a bar the pattern does not use.
TRect ZYKSplitterBarRect(const TZYKSplitterFrame& frame, int index);
/// What ZYKSplitterBarRanges gives a bar the pattern does not use: its range stays as it was.
constexpr int32_t kZYKNoBarRange = INT32_MIN;
/// The range of every bar in use, kZYKNoBarRange for the others.
std::array<int32_t, 3> ZYKSplitterBarRanges(const TZYKSplitterFrame& frame);
/// The rectangle of each visible pane, clockwise from the top-left one; none where the pattern places no pane.
std::vector<TRect> ZYKSplitterPaneRects(const TZYKSplitterFrame& frame);

}  // namespace zyk
