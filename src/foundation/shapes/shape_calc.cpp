#include <zyk/foundation/shapes/shape_calc.h>

#include <algorithm>
#include <cmath>

#include <zyk/foundation/graphics/shadow.h>
#include <zyk/platform/rtl/numbers.h>

namespace zyk {

namespace {

// Coordinates are worked in 64 bits; the list keeps 16 of them.
using I = int64_t;

TPoint Pt(I x, I y) { return {static_cast<int32_t>(x), static_cast<int32_t>(y)}; }

I RoundL(long double v) { return Round(v); }

/// Number of zig-zag segments and, with SetPerCount, the spacing written back. A spacing that would divide by zero
/// (no teeth counted, or no spacing given) gives a side without teeth.
I TeethSegments(TZYKTeeth& teeth, I side, int spacingIndex) {
  if (teeth.SetPerCount()) {
    const I s = 2 * I{teeth.Count()};
    if (s == 0) return 0;
    teeth.SetInteger(spacingIndex, static_cast<int32_t>(RoundL(static_cast<long double>(side) / s)));
    return s;
  }
  const I spacing = teeth.GetInteger(spacingIndex);
  if (spacing == 0) return 0;
  return 2 * RoundL(static_cast<long double>(side) / spacing);
}

void TeethOutline(TZYKTeeth& teeth, I l, I t, I r, I b, TZYKPointList& list) {
  teeth.BeginUpdate();
  const bool across = teeth.Direction() == tdUp || teeth.Direction() == tdDown;
  const I segments = across ? TeethSegments(teeth, r - l, 0) : TeethSegments(teeth, b - t, 1);
  const I tw = teeth.Width(), th = teeth.Height();
  const I k = teeth.Offset() ? 0 : 1;
  auto ki = [k](I i) { return (i + k) % 2; };
  auto add = [&list](I x, I y) { list.AddPoint(Pt(x, y)); };
  switch (teeth.Direction()) {
    case tdRight:
      add(r - 1 - tw * k, b - 1), add(l, b - 1), add(l, t), add(r - 1 - tw * k, t);
      for (I i = 0; i <= segments; ++i) add(r - 1 - tw * ki(i), std::min(t + th * i, b));
      add(r - 1 - tw * ki(segments), b);
      break;
    case tdDown:
      add(r - 1, b - th * k), add(r - 1, t), add(l, t), add(l, b - th * k);
      for (I i = 0; i <= segments; ++i) add(std::min(l + tw * i, r), b - th * ki(i));
      add(r, b - th * ki(segments));
      break;
    case tdLeft:
      add(l + tw * k, b - 1), add(r - 1, b - 1), add(r - 1, t), add(l + tw * k, t);
      for (I i = 0; i <= segments; ++i) add(l + tw * ki(i), std::min(t + th * i, b));
      add(l + tw * ki(segments), b);
      break;
    case tdUp:
      add(r - 1, t + th * k), add(r - 1, b - 1), add(l, b - 1), add(l, t + th * k);
      for (I i = 0; i <= segments; ++i) add(std::min(l + tw * i, r), t + th * ki(i));
      add(r, t + th * ki(segments));
      break;
  }
  teeth.Endupdate(false);
}

void AddPoints(TZYKPointList& list, std::initializer_list<std::pair<I, I>> points) {
  for (const auto& [x, y] : points) list.AddPoint(Pt(x, y));
}

/// The box a shape is laid out in, and the halves of the pen that its inner outline keeps off the box's edges.
struct ShapeBox {
  I l, t, r, b, h2, h1;
};

void CombPoints(const ShapeBox& box, TZYKPointList& list) {
  const I l = box.l, t = box.t, r = box.r, b = box.b, h2 = box.h2, h1 = box.h1;
  const I mx = l + (r - l) / 2;
  const I c = RoundL(static_cast<long double>(b - t) * 0.2L);
  AddPoints(list, {{mx, t}, {r, t + c}, {r, t + 4 * c}, {mx, b}, {l, t + 4 * c}, {l, t + c}});
  AddPoints(list, {{mx, t + h2},
                   {r - h1, t + c + h2},
                   {r - h1, t + 4 * c + h2},
                   {mx, b - h1},
                   {l + h2, t + 4 * c + h2},
                   {l + h2, t + c + h2}});
}

void OctagonPoints(const ShapeBox& box, TZYKPointList& list) {
  const I l = box.l, t = box.t, r = box.r, b = box.b, h2 = box.h2, h1 = box.h1;
  const long double root2 = std::sqrt(2.0L), k = 2.0L + root2;
  const I cx = RoundL(static_cast<long double>(r - l) / k), cy = RoundL(static_cast<long double>(b - t) / k);
  const I a = l + cx, bb = a + RoundL(root2 * cx), p = t + cy, q = p + RoundL(root2 * cy);
  AddPoints(list, {{a, t}, {bb, t}, {r, p}, {r, q}, {bb, b}, {a, b}, {l, q}, {l, p}});
  AddPoints(list, {{a + h2, t + h2},
                   {bb + h2, t + h2},
                   {r - h1, p + h2},
                   {r - h1, q + h2},
                   {bb + h2, b - h1},
                   {a + h2, b - h1},
                   {l + h2, q + h2},
                   {l + h2, p + h2}});
}

void StarPoints(const ShapeBox& box, TZYKPointList& list) {
  const I l = box.l, t = box.t, r = box.r, b = box.b, h2 = box.h2, h1 = box.h1;
  const I mx = l + (r - l) / 2;
  auto fx = [&](long double f) { return l + RoundL(static_cast<long double>(r - l) * f); };
  auto fy = [&](long double f) { return t + RoundL(static_cast<long double>(b - t) * f); };
  const I y38 = fy(0.38L), y60 = fy(0.6L);
  AddPoints(list, {{mx, t},
                   {fx(0.65L), y38},
                   {r, y38},
                   {fx(0.7L), y60},
                   {fx(0.85L), b},
                   {mx, fy(0.75L)},
                   {fx(0.15L), b},
                   {fx(0.3L), y60},
                   {l, y38},
                   {fx(0.35L), y38}});
  AddPoints(list, {{mx, t + h2},
                   {fx(0.65L), y38},
                   {r - h1, y38},
                   {fx(0.7L), y60},
                   {fx(0.85L), b - h1},
                   {mx, fy(0.75L)},
                   {fx(0.15L), b - h1},
                   {fx(0.3L), y60},
                   {l + h1, y38},
                   {fx(0.35L), y38}});
}

}  // namespace

int32_t ZYKShapeShadowDepth(const TZYKShadow* shadow) {
  return shadow && shadow->Style() != hssNone ? shadow->Depth() : 0;
}

void ZYKShapeCalc(const TRect& rect, TZYKShapeType shape, TZYKTeeth* teeth, bool square, TBrush*,
                  TZYKPercent roundPercent, const TZYKSimpleBevel* bevel, const TZYKShadow* shadow,
                  TZYKPointList& list) {
  list.Clear();
  const I sd = ZYKShapeShadowDepth(shadow);
  const I bw = teeth || !bevel ? 1 : bevel->Width();
  const I h2 = bw / 2, h1 = (bw - 1) / 2;
  const I w = I{rect.Right} - rect.Left, h = I{rect.Bottom} - rect.Top;
  I dx = 0, dy = 0;
  if (square) (w > h ? dx : dy) = (w > h ? w - h : h - w) / 2;
  const I l = dx + sd, t = dy + sd, r = w - dx, b = h - dy;
  if (teeth) {
    TeethOutline(*teeth, l, t, r, b, list);
    return;
  }
  const I corner = std::min(w - sd, h - sd) * roundPercent / 100;
  const I mx = l + (r - l) / 2, my = t + (b - t) / 2;
  auto add = [&list](std::initializer_list<std::pair<I, I>> points) { AddPoints(list, points); };
  switch (shape) {
    case stEllipse:
    case stRectangle:
      add({{l, t}, {r, b}, {l + h2, t + h2}, {r - h1, b - h1}});
      break;
    case stRoundRect:
      add({{l, t}, {r, b}, {corner, corner}, {l + h2, t + h2}, {r, b}, {corner + sd, corner + sd}});
      break;
    case stDirectUp:
      add({{mx, t}, {r, b}, {l, b}, {mx, t + h2}, {r - h1, b - h1}, {l + 2 * h2, b}});
      break;
    case stDirectRight:
      add({{l, t}, {r, my}, {l, b}, {l + h2, t + h2}, {r - h1, my}, {l + h2, b - h1}});
      break;
    case stDirectDown:
      add({{l, t}, {r, t}, {mx, b}, {l + h2, t + h2}, {r - h1, t + h2}, {mx, b}});
      break;
    case stDirectLeft:
      add({{r, t}, {l, my}, {r, b}, {r - h1, t + h2}, {l + h2, my}, {r - h1, b - h1}});
      break;
    case stDiamond:
      add({{mx, t}, {r, my}, {mx, b}, {l, my}, {mx, t + h2}, {r - h1, my}, {mx, b - h1}, {l + h2, my}});
      break;
    case stComb:
      CombPoints({l, t, r, b, h2, h1}, list);
      break;
    case stOctagon:
      OctagonPoints({l, t, r, b, h2, h1}, list);
      break;
    case stStar:
      StarPoints({l, t, r, b, h2, h1}, list);
      break;
  }
}

}  // namespace zyk
