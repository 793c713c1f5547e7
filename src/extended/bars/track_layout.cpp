// Where a track bar's parts lie: plain functions of the sizes and the range. Sums and products are formed in 64
// bits and the results held within a range that every later sum fits, so no setting of the bar can overflow them.
#include <zyk/extended/bars/track_bar.h>

#include <algorithm>
#include <cmath>

#include <zyk/platform/rtl/numbers.h>

namespace zyk {

namespace {

constexpr int64_t kFar = int64_t{1} << 30;
__extension__ using Wide = __int128;

int Held(int64_t value) { return static_cast<int>(std::clamp(value, -kFar, kFar)); }

TRect HeldRect(int64_t left, int64_t top, int64_t width, int64_t height) {
  return {Held(left), Held(top), Held(left + width), Held(top + height)};
}

}  // namespace

TZYKTrackLayout ZYKTrackLayout(const TRect& client, int margin, TZYKOrientation orientation, TZYKTickStyle tickStyle,
                               TZYKTickMarks tickMarks, int trackWidth, int thumbLength, int thumbBreadth, int minValue,
                               int maxValue) {
  TZYKTrackLayout l;
  l.orientation = orientation;
  l.inner = {Held(int64_t{client.Left} + margin), Held(int64_t{client.Top} + margin),
             Held(int64_t{client.Right} - margin), Held(int64_t{client.Bottom} - margin)};
  l.thumbLength = thumbLength;
  l.thumbBreadth = thumbBreadth;
  l.halfLength = thumbLength / 2;
  l.minValue = minValue;
  l.maxValue = maxValue;
  l.trackWidth = trackWidth;
  const int64_t hl = l.halfLength, tw = trackWidth;
  const int64_t hLen = int64_t{l.inner.Right} - l.inner.Left, vLen = int64_t{l.inner.Bottom} - l.inner.Top;
  // The track lies at the ticks' far side, between two rows of ticks, or near the top (left) without ticks.
  const bool nearSide = tickStyle == tsNone || tickMarks == tmBottomRight;
  if (orientation == toHorizontal) {
    const int64_t top = nearSide                 ? l.inner.Top + tw / 2 + 1
                        : tickMarks == tmTopLeft ? l.inner.Top + vLen - tw - tw / 2
                                                 : l.inner.Top + (vLen - tw) / 2;
    l.track = HeldRect(l.inner.Left + hl, top, hLen - 2 * hl, tw);
  } else {
    const int64_t left = nearSide                 ? l.inner.Left + tw / 2
                         : tickMarks == tmTopLeft ? l.inner.Left + hLen - tw - tw / 2
                                                  : l.inner.Left + (hLen - tw) / 2;
    l.track = HeldRect(left, l.inner.Top + hl, tw, vLen - 2 * hl);
  }
  return l;
}

int64_t TZYKTrackLayout::Travel() const {
  const int64_t length =
      orientation == toHorizontal ? int64_t{inner.Right} - inner.Left : int64_t{inner.Bottom} - inner.Top;
  return length - thumbLength;
}

namespace {

/// Pixels from the start of the travel to the thumb of a value `distance` above MinValue: the travel times the
/// distance over the range, toward zero. A range of 0 (only a damaged file gives one) puts every value at the start.
int64_t Offset(int64_t travel, int64_t distance, int64_t range) {
  return range <= 0 ? 0 : static_cast<int64_t>(Wide{travel} * distance / range);
}

}  // namespace

TRect TZYKTrackLayout::ThumbRect(int position) const {
  const int64_t range = int64_t{maxValue} - minValue;
  const int64_t offset = Offset(Travel(), int64_t{position} - minValue, range);
  const int64_t across = (int64_t{thumbBreadth} - trackWidth) / 2;
  if (orientation == toHorizontal) return HeldRect(inner.Left + offset, track.Top - across, thumbLength, thumbBreadth);
  // Values grow upwards: MinValue at the bottom.
  return HeldRect(track.Left - across, inner.Bottom - offset - thumbLength, thumbBreadth, thumbLength);
}

int TZYKTrackLayout::LeadingEdge(int position) const {
  const int64_t range = int64_t{maxValue} - minValue;
  if (orientation == toHorizontal) return Held(inner.Left + Offset(Travel(), int64_t{position} - minValue, range));
  return Held(inner.Top + Offset(Travel(), int64_t{maxValue} - position, range));
}

bool TZYKTrackLayout::DragPosition(TPoint point, int& position) const {
  const long double range = static_cast<long double>(maxValue) - minValue;
  long double value = 0;
  if (orientation == toHorizontal) {
    const long double span = static_cast<long double>(inner.Right - inner.Left) - halfLength;
    if (span <= 0) return false;
    value = (point.X - halfLength) / span * range + minValue;
  } else {
    const long double span = static_cast<long double>(inner.Bottom - inner.Top) - halfLength;
    if (span <= 0) return false;
    value = (span - point.Y) / span * range + minValue;
  }
  position = static_cast<int>(Round(std::clamp<long double>(value, minValue, maxValue)));
  return true;
}

void TZYKTrackLayout::ForEachTick(int gap, bool everyValue, FunctionRef<void(int value, int coordinate)> tick) const {
  if (maxValue < minValue) return;
  const int64_t step = gap >= 2 ? gap : 1;
  const int64_t range = int64_t{maxValue} - minValue;
  const int64_t travel = Travel();
  const auto place = [&](int64_t offset) {
    return orientation == toHorizontal ? Held(inner.Left + halfLength + offset)
                                       : Held(inner.Bottom - thumbLength + halfLength - offset);
  };
  // Counted in 64 bits: a range that ends within one step of the largest integer ends the loop all the same.
  for (int64_t distance = 0; distance <= range;) {
    const int64_t offset = Offset(travel, distance, range);
    tick(static_cast<int>(minValue + distance), place(offset));
    if (everyValue || travel <= 0 || range == 0) {
      if (!everyValue && travel <= 0) return;  // every tick falls on one column
      distance += step;
      continue;
    }
    // The first distance (a multiple of the step) whose offset reaches the next column: travel * d >= (offset +
    // 1) * range.
    const Wide needed = ((Wide{offset} + 1) * range + travel - 1) / travel;
    const Wide next = (needed + step - 1) / step * step;
    if (next > range) return;
    distance = std::max(distance + step, static_cast<int64_t>(next));
  }
}

}  // namespace zyk
