#include <zyk/forms/hints/shape_hint_geometry.h>

#include <algorithm>
#include <climits>

namespace zyk {

namespace {

/// Room for the nose of the nosed rectangles, on the right and below, and the width their body needs at least.
constexpr int32_t kNoseRight = 23, kNoseBottom = 18, kNoseMinWidth = 46;
/// Room for the rounded corners.
constexpr int32_t kRoundRight = 8, kRoundBottom = 4;
/// Room for the nose of the nosed ellipse, beyond half the text again.
constexpr int32_t kNoseEllipse = 15;

TRect PlacedBy(TPoint anchor, TZYKHintPosition position, TSize size) {
  // In 64 bits and clamped: an anchor far off the screen must not wrap round onto it.
  const int64_t x = anchor.X, y = anchor.Y, w = size.cx, h = size.cy;
  int64_t left = x + 6, top = y + 1;
  switch (position) {
    case hpAboveLeft:
      left = x - 1 - w;
      top = y - 1 - h;
      break;
    case hpAboveRight:
      left = x + 1;
      top = y - 1 - h;
      break;
    case hpBelowLeft:
      left = x - 3 - w;
      break;
    default:
      break;
  }
  const auto clamp = [](int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
  return TRect{clamp(left), clamp(top), clamp(left + w), clamp(top + h)};
}

bool Inside(const TRect& screen, TPoint point) {
  return point.X >= screen.Left && point.X < screen.Right && point.Y >= screen.Top && point.Y < screen.Bottom;
}

}  // namespace

TRect ZYKShapeHintBounds(TRect text, TZYKHintStyle style, int32_t depth) {
  // Widths and heights of texts are far below the range of 32 bits; the sums are made in 64 and clamped.
  const int64_t width = text.Width(), height = text.Height();
  int64_t right = text.Right, bottom = text.Bottom;
  switch (style) {
    case hsRect:
      right += depth;
      bottom += depth;
      break;
    case hsRoundRect:
      right += depth + kRoundRight;
      bottom += depth + kRoundBottom;
      break;
    case hsEllipse:
      right += width / 3 + depth;
      bottom += height / 3 + depth;
      break;
    case hsNoseRect:
    case hsNoseRoundRect:
      right = std::max<int64_t>(right, kNoseMinWidth) + depth + kNoseRight;
      bottom += depth + kNoseBottom;
      break;
    case hsNoseEllipse:
      right += width / 2 + depth + kNoseEllipse;
      bottom += height / 2 + depth + kNoseEllipse;
      break;
  }
  const auto clamp = [](int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
  return TRect{text.Left, text.Top, clamp(right), clamp(bottom)};
}

TRect ZYKPlaceShapeHint(TPoint anchor, TZYKHintPosition& position, TSize size, const TRect& screen) {
  TRect placed;
  for (int tries = 0; tries < 4; ++tries) {
    placed = PlacedBy(anchor, position, size);
    if (Inside(screen, placed.TopLeft()) && Inside(screen, placed.BottomRight())) break;
    if (tries < 3) position = static_cast<TZYKHintPosition>((position + 1) % 4);
  }
  return placed;
}

}  // namespace zyk
