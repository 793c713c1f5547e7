/*
 * Turns a frame, which holds the pattern, the number of visible panes, the inner area and the
 * bars' places, into rectangles and ranges by plain arithmetic. The functions keep no state and
 * share Laid, so a pattern that cannot be laid out gives neither rectangles nor ranges, save that
 * a single pane fills the area. Positions are taken as given; holding them to their limits is the
 * work of TrimValues.
 */
#include <zyk/extended/splitters/splitter_geometry.h>

namespace zyk {

namespace {

bool Across(TZYKSplitterOrientation o) { return o == spHorzDown || o == spHorzUp; }

/// The pattern lays out anything at all: two to four panes, and the cross only with four.
bool Laid(const TZYKSplitterFrame& f) {
  if (f.visiblePanes < 2 || f.visiblePanes > 4) return false;
  return f.orientation != spCross || f.visiblePanes == 4;
}

TRect Box(int left, int top, int width, int height) { return Rect(left, top, left + width, top + height); }

}  // namespace

TRect ZYKSplitterBarRect(const TZYKSplitterFrame& f, int index) {
  if (!Laid(f) || index < 0 || index >= f.visiblePanes - 1) return {};
  const int x = f.inner.Left, y = f.inner.Top, cw = f.inner.Width(), ch = f.inner.Height();
  const int p0 = f.bars[0].position, w0 = f.bars[0].width;
  const TZYKSplitterBarSpan& bar = f.bars[static_cast<size_t>(index)];
  const TZYKSplitterOrientation o = f.orientation;
  if (o == spCross) {
    // Four panes let index 2 through the first check, but the cross has only two bars, both of
    // full length.
    if (index == 2) return {};
    return index == 0 ? Box(x + p0, y, w0, ch) : Box(x, y + bar.position, cw, bar.width);
  }
  if (index == 0) return Across(o) ? Box(x, y + p0, cw, w0) : Box(x + p0, y, w0, ch);
  // The second and third bars divide the part on one side of bar 0: with three panes the side the pattern
  // names, with four bar 1 the near part and bar 2 the far one.
  const bool nearSide = f.visiblePanes == 4 ? index == 1 : (o == spHorzUp || o == spVertLeft);
  if (Across(o))
    return nearSide ? Box(x + bar.position, y, bar.width, p0)
                    : Box(x + bar.position, y + p0 + w0, bar.width, ch - p0 - w0);
  // With spVertRight, three panes, an inner area of 200 by 100 at 0,0 and bar 0 at 98 with width
  // 3, bar 1 starts at x 101 and is 99 wide: it fills the far part only.
  return nearSide ? Box(x, y + bar.position, p0, bar.width)
                  : Box(x + p0 + w0, y + bar.position, cw - p0 - w0, bar.width);
}

std::array<int32_t, 3> ZYKSplitterBarRanges(const TZYKSplitterFrame& f) {
  std::array<int32_t, 3> ranges{kZYKNoBarRange, kZYKNoBarRange, kZYKNoBarRange};
  if (!Laid(f)) return ranges;
  const int cw = f.inner.Width(), ch = f.inner.Height();
  const bool across = Across(f.orientation);
  const int used = f.orientation == spCross ? 2 : f.visiblePanes - 1;
  for (int i = 0; i < used; ++i) {
    // Bar 0 moves along the pattern's axis, the others across it; in the cross bar 0 is vertical, bar 1 not.
    const bool vertical = f.orientation == spCross ? i == 0 : (i == 0) != across;
    // The bar's own thickness is taken off, so that it still fits at the last position: 200 pixels
    // less a width of 3 give 197, and 197 + 3 ends at the edge.
    ranges[static_cast<size_t>(i)] = (vertical ? cw : ch) - f.bars[static_cast<size_t>(i)].width;
  }
  return ranges;
}

std::vector<TRect> ZYKSplitterPaneRects(const TZYKSplitterFrame& f) {
  const int l = f.inner.Left, t = f.inner.Top, r = f.inner.Right, b = f.inner.Bottom;
  if (f.visiblePanes == 1) return {f.inner};
  if (!Laid(f)) return {};
  const int p0 = f.bars[0].position, w0 = f.bars[0].width;
  const int p1 = f.bars[1].position, w1 = f.bars[1].width;
  const int p2 = f.bars[2].position, w2 = f.bars[2].width;
  const TZYKSplitterOrientation o = f.orientation;
  if (f.visiblePanes == 2) {
    if (Across(o)) return {Rect(l, t, r, t + p0), Rect(l, t + p0 + w0, r, b)};
    return {Rect(l, t, l + p0, b), Rect(l + p0 + w0, t, r, b)};
  }
  if (f.visiblePanes == 3) {
    switch (o) {
      case spHorzDown:
        // Clockwise order puts the lower right pane before the lower left one, so pane 1 lies to
        // the right of bar 1.
        return {Rect(l, t, r, t + p0), Rect(l + p1 + w1, t + p0 + w0, r, b), Rect(l, t + p0 + w0, l + p1, b)};
      case spHorzUp:
        return {Rect(l, t, l + p1, t + p0), Rect(l + p1 + w1, t, r, t + p0), Rect(l, t + p0 + w0, r, b)};
      case spVertRight:
        return {Rect(l, t, l + p0, b), Rect(l + p0 + w0, t, r, t + p1), Rect(l + p0 + w0, t + p1 + w1, r, b)};
      default:
        return {Rect(l, t, l + p0, t + p1), Rect(l + p0 + w0, t, r, b), Rect(l, t + p1 + w1, l + p0, b)};
    }
  }
  if (o == spCross)
    return {Rect(l, t, l + p0, t + p1), Rect(l + p0 + w0, t, r, t + p1), Rect(l + p0 + w0, t + p1 + w1, r, b),
            Rect(l, t + p1 + w1, l + p0, b)};
  // With four panes spHorzDown and spHorzUp share one layout: bar 1 parts panes 0 and 1 above, bar
  // 2 parts panes 3 and 2 below.
  if (Across(o))
    return {Rect(l, t, l + p1, t + p0), Rect(l + p1 + w1, t, r, t + p0), Rect(l + p2 + w2, t + p0 + w0, r, b),
            Rect(l, t + p0 + w0, l + p2, b)};
  return {Rect(l, t, l + p0, t + p1), Rect(l + p0 + w0, t, r, t + p2), Rect(l + p0 + w0, t + p2 + w2, r, b),
          Rect(l, t + p1 + w1, l + p0, b)};
}

}  // namespace zyk
