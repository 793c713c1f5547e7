/*
 * Builds window regions in fixed shapes from a rectangle. The polygon shapes first compute their
 * corner points, also available separately, and pass them to one template; the two shields are
 * combined from ellipses instead. A returned region belongs to the caller, while helper regions
 * are freed by guards.
 */
#include <zyk/foundation/regions/region_builders.h>

#include <zyk/platform/gdi/guards.h>

#include <zyk/platform/rtl/numbers.h>

namespace zyk {

namespace {

// Coordinates are worked in 64 bits and wrap like the window system's 32-bit ones when they leave that range.
struct Box {
  // The order of these members matters: w and h are computed from l, t, r and b, which must be
  // initialised before them.
  int64_t l, t, r, b, w, h;
  explicit Box(const TRect& rect) : l(rect.Left), t(rect.Top), r(rect.Right), b(rect.Bottom), w(r - l), h(b - t) {}
};

TPoint Pt(int64_t x, int64_t y) { return {static_cast<int32_t>(x), static_cast<int32_t>(y)}; }

/// A fraction of a side in extended precision, halves to even.
int64_t Part(int64_t side, long double c) { return Round(static_cast<long double>(side) * c); }

// The corners need no repeated first point, since the system closes the polygon itself.
template <size_t N>
win::HRGN PolygonRgn(const std::array<TPoint, N>& points) {
  std::array<win::POINT, N> p;
  for (size_t i = 0; i < N; ++i) p[i] = {points[i].X, points[i].Y};
  return win::CreatePolygonRgn(p.data(), static_cast<int>(N), win::ALTERNATE);
}

win::HRGN Ellipse(int64_t l, int64_t t, int64_t r, int64_t b) {
  return win::CreateEllipticRgn(static_cast<int>(l), static_cast<int>(t), static_cast<int>(r), static_cast<int>(b));
}

/// Cuts the two notches centred on the top corners out of `shape`.
void CutNotches(win::HRGN shape, int64_t w, int64_t h) {
  const int64_t half = w / 2;
  // For w = 100 and h = 50 the ellipses span x from -50 to 50 and from 50 to 150, and y from -10
  // to 10. Their lower halves bite into the top edge and leave a point at x = 50.
  const int64_t lefts[] = {-half, half}, rights[] = {half, w + half};
  for (int i = 0; i < 2; ++i) {
    const gdi::OwnedObject notch(Ellipse(lefts[i], -(h / 5), rights[i], h / 5));
    win::CombineRgn(shape, shape, notch.Get(), win::RGN_DIFF);
  }
}

}  // namespace

std::array<TPoint, 4> ZYKDiamondPoints(const TRect& rect) {
  const Box r(rect);
  return {Pt(r.l + r.w / 2, r.t), Pt(r.l, r.t + r.h / 2), Pt(r.l + r.w / 2, r.b), Pt(r.r, r.t + r.h / 2)};
}

std::array<TPoint, 10> ZYKStarPoints(const TRect& rect) {
  const Box r(rect);
  // In a 100 by 100 rectangle at the origin these are 38 and 60. The ten points run clockwise from
  // the top, outer tips alternating with inner corners: (50, 0), (65, 38), (100, 38), (70, 60) and
  // so on.
  const int64_t upper = r.t + Part(r.h, 0.38L), lower = r.t + Part(r.h, 0.6L);
  return {
      Pt(r.l + r.w / 2, r.t),           Pt(r.l + Part(r.w, 0.65L), upper), Pt(r.r, upper),
      Pt(r.l + Part(r.w, 0.7L), lower), Pt(r.l + Part(r.w, 0.85L), r.b),   Pt(r.l + r.w / 2, r.t + Part(r.h, 0.75L)),
      Pt(r.l + Part(r.w, 0.15L), r.b),  Pt(r.l + Part(r.w, 0.3L), lower),  Pt(r.l, upper),
      Pt(r.l + Part(r.w, 0.35L), upper)};
}

std::array<TPoint, 8> ZYKOctagonPoints(const TRect& rect) {
  const Box r(rect);
  // Dividing before doubling drops the remainder: a width of 100 gives 33 and 66, so the last
  // third is 34 wide.
  const int64_t x1 = r.l + r.w / 3, x2 = r.l + 2 * (r.w / 3), y1 = r.t + r.h / 3, y2 = r.t + 2 * (r.h / 3);
  return {Pt(x2, r.t), Pt(x1, r.t), Pt(r.l, y1), Pt(r.l, y2), Pt(x1, r.b), Pt(x2, r.b), Pt(r.r, y2), Pt(r.r, y1)};
}

std::array<TPoint, 6> ZYKCombPoints(const TRect& rect) {
  const Box r(rect);
  // The same truncation applies here: a height of 10 gives offsets 2 and 6, which leaves 4 for the
  // lower slope.
  const int64_t mid = r.l + r.w / 2, y1 = r.t + r.h / 4, y3 = r.t + 3 * (r.h / 4);
  return {Pt(mid, r.t), Pt(r.l, y1), Pt(r.l, y3), Pt(mid, r.b), Pt(r.r, y3), Pt(r.r, y1)};
}

win::HRGN ZYKCreateDiamondRgn(const TRect& r) { return PolygonRgn(ZYKDiamondPoints(r)); }
win::HRGN ZYKCreateStarRgn(const TRect& r) { return PolygonRgn(ZYKStarPoints(r)); }
win::HRGN ZYKCreateOctagonRgn(const TRect& r) { return PolygonRgn(ZYKOctagonPoints(r)); }
win::HRGN ZYKCreateCombRgn(const TRect& r) { return PolygonRgn(ZYKCombPoints(r)); }

win::HRGN ZYKCreateRoundShieldRgn(const TRect& rect) {
  const Box r(rect);
  // Only the rectangle's size is used, so the shield lies at the origin. For h = 50 the ellipse
  // spans y from -40 to 50, with its widest part at 5, just below the top edge.
  const win::HRGN shape = Ellipse(0, r.h, r.w, r.h / 5 - r.h);
  CutNotches(shape, r.w, r.h);
  return shape;
}

win::HRGN ZYKCreateSharpShieldRgn(const TRect& rect) {
  const Box r(rect);
  // The two ellipses, shifted by w, overlap between x = 0 and w and meet in a point at w / 2, at
  // about 0.866 of `reach`. The factor 8/7 brings that tip close to h: for h = 70, `reach` is 80
  // and the tip is near 69.
  const int64_t reach = (8 * r.h) / 7;
  const win::HRGN shape = Ellipse(-r.w, -reach, r.w, reach);
  const gdi::OwnedObject right(Ellipse(0, -reach, 2 * r.w, reach));
  win::CombineRgn(shape, shape, right.Get(), win::RGN_AND);
  CutNotches(shape, r.w, r.h);
  return shape;
}

}  // namespace zyk
