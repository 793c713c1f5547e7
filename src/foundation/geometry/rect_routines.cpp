/*
 * Computes with rectangles and points in 32-bit coordinates. Edges are moved through Add and Sub,
 * which wrap on overflow, while values worked out in floating point come back through Round or
 * Trunc, which clamp to the 32-bit range instead. The functions share no state: each changes the
 * caller's rectangle or points, or hands back new values.
 */
#include <zyk/foundation/geometry/rect_routines.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include <zyk/platform/gdi/shapes/rect.h>

namespace zyk {

namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;

/// Adds with the wrap of 32-bit arithmetic.
int32_t Add(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b)); }
// Goes through unsigned numbers because overflow of signed ones is undefined in C++.
int32_t Sub(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b)); }

int32_t Clamp(long double value) {
  // NaN would pass through std::clamp unchanged, and converting it to an integer is undefined.
  if (std::isnan(value)) return 0;
  constexpr long double lowest = std::numeric_limits<int32_t>::min();
  constexpr long double highest = std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(std::clamp(value, lowest, highest));
}

/// To the nearest integer, halves to even.
int32_t Round(long double value) { return Clamp(std::nearbyint(value)); }
int32_t Trunc(long double value) { return Clamp(std::trunc(value)); }

long double Radians(long double degrees) { return degrees * kPi * (1.0L / 180.0L); }

}  // namespace

// Shrinking has no floor: n = -3 turns the edges 0 and 4 into 3 and 1, an inverted rectangle.
TRect ZYKExpandRect(TRect r, int32_t n) { return {Sub(r.Left, n), Sub(r.Top, n), Add(r.Right, n), Add(r.Bottom, n)}; }

void ZYKAdjustRect(TRect& r, int32_t dX, int32_t dY) {
  r.Right = Add(r.Right, dX);
  r.Bottom = Add(r.Bottom, dY);
}

void ZYKAdjustRectExt(TRect& r, int32_t dLeft, int32_t dTop, int32_t dRight, int32_t dBottom) {
  r.Left = Add(r.Left, dLeft);
  r.Top = Add(r.Top, dTop);
  r.Right = Add(r.Right, dRight);
  r.Bottom = Add(r.Bottom, dBottom);
}

void ZYKGetRectWH(const TRect& r, int32_t& width, int32_t& height) {
  width = Sub(r.Right, r.Left);
  height = Sub(r.Bottom, r.Top);
}

// For an outer rectangle from 0 to 10, an inner one ending at 9 passes and one ending at 10 fails.
bool ZYKRectinRect(const TRect& inner, const TRect& outer) {
  return win::PtInRect(&outer, inner.TopLeft()) && win::PtInRect(&outer, inner.BottomRight());
}

TRect ZYKAffineRect(const TRect& source, const TRect& target) {
  // Widened before subtracting, so that extents beyond the 32-bit range do not wrap.
  const long double sw = static_cast<long double>(source.Right) - source.Left;
  const long double sh = static_cast<long double>(source.Bottom) - source.Top;
  const long double tw = static_cast<long double>(target.Right) - target.Left;
  const long double th = static_cast<long double>(target.Bottom) - target.Top;
  // Guards the divisions below; one side of zero is enough to give the empty result.
  if (sw == 0 || sh == 0) return {target.Left, target.Top, target.Left, target.Top};
  // The smaller ratio makes both sides fit: 200 by 100 into 100 by 100 gives k = 0.5 and a result
  // of 100 by 50.
  const long double k = std::min(tw / sw, th / sh);
  return {target.Left, target.Top, Add(target.Left, Trunc(sw * k)), Add(target.Top, Trunc(sh * k))};
}

// Turns two half-diagonals and mirrors them through the centre to get all four corners, then
// measures their spread. For 100 by 50 at 90 degrees, the halves 50 and 25 give dx of -25 and 25
// and dy of 50 and 50, hence a box 50 wide and 100 high.
void ZYKCalcRotRect(TRect& r, int32_t angle) {
  if (angle == 0) return;
  const int32_t hw = Sub(r.Right, r.Left) / 2;
  const int32_t hh = Sub(r.Bottom, r.Top) / 2;
  const int32_t cx = Add(r.Left, hw);
  const int32_t cy = Add(r.Top, hh);
  const long double a = Radians(angle);
  const long double s = std::sin(a);
  const long double c = std::cos(a);
  const int32_t dx1 = Round(hw * c - hh * s);
  const int32_t dx2 = Round(hw * c + hh * s);
  const int32_t dy1 = Round(hw * s - hh * c);
  const int32_t dy2 = Round(hw * s + hh * c);
  const int32_t xs[] = {Sub(cx, dx1), Sub(cx, dx2), Add(cx, dx2), Add(cx, dx1)};
  const int32_t ys[] = {Add(cy, dy1), Add(cy, dy2), Sub(cy, dy2), Sub(cy, dy1)};
  const auto [left, right] = std::minmax_element(std::begin(xs), std::end(xs));
  const auto [top, bottom] = std::minmax_element(std::begin(ys), std::end(ys));
  r = {0, 0, Sub(*right, *left), Sub(*bottom, *top)};
}

int32_t ZYKRotatedXPos(int32_t angle, int32_t w, int32_t h) {
  auto turned = [&] { return Round(w * std::sin(Radians(static_cast<long double>(angle) - 90))); };
  long double base = 0;
  if (angle >= 91 && angle <= 180) {
    base = turned();
  } else if (angle >= 181 && angle <= 270) {
    base = w;
  } else if (angle >= 271 && angle <= 359) {
    base = static_cast<long double>(turned()) + w;
  }
  return Round(h * std::sin(Radians(angle)) + base);
}

int32_t ZYKRotatedYPos(int32_t angle, int32_t w, int32_t h) {
  const long double s = std::sin(Radians(angle));
  long double base = 0;
  if (angle >= 0 && angle <= 90) {
    base = Round(h * s);
  } else if (angle >= 91 && angle <= 180) {
    base = h;
  } else if (angle >= 181 && angle <= 270) {
    base = static_cast<long double>(Round(h * s)) + h;
  }
  return Round(h * std::cos(Radians(angle)) + base);
}

TPoint ZYKMidpoint(std::span<const TPoint> points, int32_t n) {
  // A negative n is caught before the cast to size_t, which would make it huge.
  const size_t count = n <= 0 ? 0 : std::min(points.size(), static_cast<size_t>(n));
  if (count == 0) return {0, 0};
  // 64-bit sums cannot overflow here: n allows at most 2^31 - 1 points, each coordinate being
  // 32-bit.
  int64_t sumX = 0;
  int64_t sumY = 0;
  for (const TPoint& p : points.first(count)) {
    sumX += p.X;
    sumY += p.Y;
  }
  // The divisor has to be signed, as dividing by a size_t would convert a negative sum to
  // unsigned. Coordinates -1 and -2 sum to -3 and give -1.
  const auto divisor = static_cast<int64_t>(count);
  return {static_cast<int32_t>(sumX / divisor), static_cast<int32_t>(sumY / divisor)};
}

void ZYKOffsetPoints(std::span<TPoint> points, int32_t dX, int32_t dY) {
  for (TPoint& p : points) p = {Add(p.X, dX), Add(p.Y, dY)};
}

void ZYKNullPoints(std::span<TPoint> points) { std::fill(points.begin(), points.end(), TPoint{0, 0}); }

}  // namespace zyk
