/*
 * Paints a border along the outline of a window shape in one, two or three colours. Each public
 * painter fills an Outline with callbacks that trace its shape inside a given rectangle and passes
 * it to PaintFrame, which picks by style the colours, the callbacks to run and the rectangle they
 * get. The callbacks talk to each other only through the canvas: colour and width set on the pen
 * carry over to whatever is drawn next, so the order of the calls shows in the picture.
 */
#include <zyk/foundation/regions/region_frames.h>

#include <functional>
#include <span>
#include <utility>

#include <zyk/foundation/geometry/rect_routines.h>
#include <zyk/foundation/regions/region_builders.h>

namespace zyk {

namespace {

using Draw = std::function<void(TCanvas&, const TRect&)>;

// Outlines are worked in 64 bits and wrap, like the window system's coordinates, where they leave 32 bits.
TPoint P(int64_t x, int64_t y) { return {static_cast<int32_t>(x), static_cast<int32_t>(y)}; }
TRect R(int64_t l, int64_t t, int64_t r, int64_t b) {
  return {static_cast<int32_t>(l), static_cast<int32_t>(t), static_cast<int32_t>(r), static_cast<int32_t>(b)};
}

/// One shape's outlines. `twoTone` replaces the plain "upper-left in light, then lower-right in shadow" where the
/// shape mixes its colours; `singleInner` replaces the plain inset of the single styles.
struct Outline {
  // These are called without a check, and an empty std::function throws. A shape may leave
  // upperLeft unset only when it sets twoTone; single and lowerRight are always needed, lowerRight
  // also for the inner line of the psb styles.
  Draw single, upperLeft, lowerRight;
  int32_t singleInset = 1, psbInset = 1;
  std::function<void(TCanvas&, const TRect&, TColor light, TColor shadow)> twoTone;
  std::function<TRect(const TRect&)> singleInner;
};

void TwoTone(const Outline& o, TCanvas& c, const TRect& r, TColor light, TColor shadow) {
  if (o.twoTone) {
    o.twoTone(c, r, light, shadow);
    return;
  }
  c.Pen().SetColor(light);
  o.upperLeft(c, r);
  c.Pen().SetColor(shadow);
  o.lowerRight(c, r);
}

void PaintFrame(TCanvas& c, const TRect& r, TColor light, TColor shadow, TColor single, TZYKRegionBorderStyle style,
                const Outline& o) {
  // A lowered border is the raised one with its tones exchanged, so both share the cases below.
  // From here on `light` and `shadow` name roles, not the caller's colours.
  if (style == rbLowered || style == rbSingleLowered || style == rbLoweredpsb) std::swap(light, shadow);
  switch (style) {
    case rbNone:
      return;
    case rbLowered:
    case rbRaised:
      TwoTone(o, c, r, light, shadow);
      return;
    case rbSingle:
      c.Pen().SetColor(single);
      o.single(c, r);
      return;
    case rbSingleRaised:
    case rbSingleLowered:
      c.Pen().SetColor(single);
      o.single(c, r);
      TwoTone(o, c, o.singleInner ? o.singleInner(r) : ZYKExpandRect(r, -o.singleInset), light, shadow);
      return;
    case rbRaisedpsb:
    case rbLoweredpsb:
      // Now `shadow` holds the caller's single colour and `single` the tone it displaced. With
      // light L, shadow S and single K, rbRaisedpsb paints the outer outline in L and K and the
      // inner lower-right line in S; rbLoweredpsb, already swapped once, paints S and K outside
      // and L inside.
      std::swap(shadow, single);
      TwoTone(o, c, r, light, shadow);
      c.Pen().SetColor(single);
      o.lowerRight(c, ZYKExpandRect(r, -o.psbInset));
      return;
  }
}

/// A path through the points, the last one included in the sense of the canvas's LineTo (its end is left out).
void Path(TCanvas& c, std::initializer_list<TPoint> points) {
  // The first point is read unchecked, so the list must not be empty. As the end point is left
  // out, a path that goes on from there has to paint it.
  auto p = points.begin();
  c.MoveTo(p->X, p->Y);
  for (++p; p != points.end(); ++p) c.LineTo(p->X, p->Y);
}

template <size_t N>
void PolygonOf(TCanvas& c, const std::array<TPoint, N>& p) {
  c.Polygon(std::span<const TPoint>(p.data(), N));
}

// The arc runs counterclockwise, GDI's default. `from` and `to` need not lie on the ellipse: only
// their direction from the centre of `box` counts, so corners of the rectangle will do. Exchanging
// them gives the rest of the ellipse.
void ArcOf(TCanvas& c, const TRect& box, TPoint from, TPoint to) {
  c.Arc(box.Left, box.Top, box.Right, box.Bottom, from.X, from.Y, to.X, to.Y);
}

/// Arcs and boxes of the shields, for the rectangle in use.
struct Shield {
  int64_t l, t, w, h;
  explicit Shield(const TRect& r) : l(r.Left), t(r.Top), w(int64_t{r.Right} - r.Left), h(int64_t{r.Bottom} - r.Top) {}
  // Half the height of the pointed shield's ellipses, chosen so that they pass close to Tip. With
  // h = 70 it is 80; at w / 2 from its centre such an ellipse is 80 * 0.866, about 69 deep, and
  // Tip lies at 70.
  int64_t Reach() const { return (8 * h) / 7; }
  // A quarter of an ellipse centred on the top left corner. With l = t = 0, w = 100 and h = 70 it
  // runs from (0, 14) to (50, 0), the point where N2 starts.
  void N1(TCanvas& c) const {
    ArcOf(c, R(l - w / 2, t - h / 5, l + w / 2, t + h / 5), P(l, t + h / 5), P(l + w / 2, t));
  }
  void N2(TCanvas& c) const {
    ArcOf(c, R(l + w / 2, t - h / 5, l + w + w / 2, t + h / 5), P(l + w / 2, t), P(l + w, t + h / 5));
  }
  /// The body's box stands on its head: its top is the shield's bottom.
  void Body(TCanvas& c, TPoint from, TPoint to) const { ArcOf(c, R(l, t + h, l + w, t + h / 5 - h), from, to); }
  TPoint Shoulder(int side) const { return P(l + side * w, t + h / 5); }
  TPoint Tip() const { return P(l + w / 2, t + h); }
  void A(TCanvas& c) const { ArcOf(c, R(l - w, t - Reach(), l + w, t + Reach()), Tip(), Shoulder(0)); }
  void B(TCanvas& c) const { ArcOf(c, R(l, t - Reach(), l + 2 * w, t + Reach()), Shoulder(0), Tip()); }
};

}  // namespace

void ZYKFrameRectRgn(TCanvas& canvas, const TRect& r, TColor light, TColor shadow, TColor single,
                     TZYKRegionBorderStyle style) {
  Outline o;
  o.single = [](TCanvas& c, const TRect& q) { c.Rectangle(q); };
  o.upperLeft = [](TCanvas& c, const TRect& q) { Path(c, {{q.Right, q.Top}, {q.Left, q.Top}, {q.Left, q.Bottom}}); };
  o.lowerRight = [](TCanvas& c, const TRect& q) {
    Path(c, {{q.Left, q.Bottom}, {q.Right, q.Bottom}, {q.Right, q.Top}});
  };
  PaintFrame(canvas, r, light, shadow, single, style, o);
}

void ZYKFrameRoundRectRgn(TCanvas& canvas, const TRect& r, TColor light, TColor shadow, TColor single,
                          TZYKRegionBorderStyle style, int32_t roundX, int32_t roundY) {
  Outline o;
  o.single = [=](TCanvas& c, const TRect& q) { c.RoundRect(q.Left, q.Top, q.Right, q.Bottom, roundX, roundY); };
  // Begins and ends halfway round a corner: the corner points (l, b) and (r, t), used as arc
  // directions, cut the lower left and upper right curves in the middle.
  o.lowerRight = [=](TCanvas& c, const TRect& q) {
    const int64_t l = q.Left, t = q.Top, r = q.Right, b = q.Bottom, rx = roundX, ry = roundY;
    ArcOf(c, R(l, b - ry, l + rx, b), P(l, b), P(l + rx / 2, b));
    Path(c, {P(l + rx / 2, b), P(r - rx / 2, b)});
    ArcOf(c, R(r - rx, b - ry, r, b), P(r - rx / 2, b), P(r, b - ry / 2));
    Path(c, {P(r, b - ry / 2), P(r, t + ry / 2)});
    ArcOf(c, R(r - rx, t, r, t + ry), P(r, t + ry / 2), P(r, t));
  };
  // Both callbacks are copied here, so they must be set before this line or the copies would be
  // empty. The captured `single` hides the colour parameter of that name.
  o.twoTone = [=, single = o.single, lowerRight = o.lowerRight](TCanvas& c, const TRect& q, TColor l, TColor s) {
    c.Pen().SetColor(l);
    single(c, q);
    // The width is not put back, so the inner line of the psb styles comes out 4 wide too.
    c.Pen().SetWidth(4);
    c.Pen().SetColor(s);
    lowerRight(c, q);
  };
  // Moves in by 1 at the left and top but by 3 at the right and bottom: (0, 0, 100, 50) becomes
  // (1, 1, 97, 47).
  o.singleInner = [](const TRect& q) {
    return R(int64_t{q.Left} + 1, int64_t{q.Top} + 1, int64_t{q.Right} - 3, int64_t{q.Bottom} - 3);
  };
  PaintFrame(canvas, r, light, shadow, single, style, o);
}

void ZYKFrameEllipticRgn(TCanvas& canvas, const TRect& r, TColor light, TColor shadow, TColor single,
                         TZYKRegionBorderStyle style) {
  Outline o;
  o.single = [](TCanvas& c, const TRect& q) { c.Ellipse(q); };
  o.upperLeft = [](TCanvas& c, const TRect& q) { ArcOf(c, q, {q.Right, q.Top}, {q.Left, q.Bottom}); };
  o.lowerRight = [](TCanvas& c, const TRect& q) { ArcOf(c, q, {q.Left, q.Bottom}, {q.Right, q.Top}); };
  PaintFrame(canvas, r, light, shadow, single, style, o);
}

void ZYKFrameHalfRoundRgn(TCanvas& canvas, const TRect& r, TColor light, TColor shadow, TColor single,
                          TZYKRegionBorderStyle style) {
  // Mirrors the height above the top edge: Top 10 and Bottom 50 give a box from -30 to 50, centred
  // at 10. The rectangle holds the half below the centre; the half above Top is drawn as well
  // unless the canvas clips it.
  auto box = [](const TRect& q) { return R(q.Left, 2 * int64_t{q.Top} - q.Bottom, q.Right, q.Bottom); };
  Outline o;
  o.single = [=](TCanvas& c, const TRect& q) { c.Ellipse(box(q)); };
  o.upperLeft = [=](TCanvas& c, const TRect& q) { ArcOf(c, box(q), {q.Right, q.Top}, {q.Left, q.Bottom}); };
  o.lowerRight = [=](TCanvas& c, const TRect& q) { ArcOf(c, box(q), {q.Left, q.Bottom}, {q.Right, q.Top}); };
  PaintFrame(canvas, r, light, shadow, single, style, o);
}

void ZYKFrameDiamondRgn(TCanvas& canvas, const TRect& r, TColor light, TColor shadow, TColor single,
                        TZYKRegionBorderStyle style) {
  Outline o;
  o.single = [](TCanvas& c, const TRect& q) { PolygonOf(c, ZYKDiamondPoints(q)); };
  o.upperLeft = [](TCanvas& c, const TRect& q) {
    const auto p = ZYKDiamondPoints(q);
    Path(c, {p[0], p[1], p[2]});
  };
  o.lowerRight = [](TCanvas& c, const TRect& q) {
    const auto p = ZYKDiamondPoints(q);
    Path(c, {p[2], p[3], p[0]});
  };
  PaintFrame(canvas, r, light, shadow, single, style, o);
}

void ZYKFrameStarRgn(TCanvas& canvas, const TRect& r, TColor light, TColor shadow, TColor single,
                     TZYKRegionBorderStyle style) {
  Outline o;
  o.single = [](TCanvas& c, const TRect& q) { PolygonOf(c, ZYKStarPoints(q)); };
  o.lowerRight = [](TCanvas& c, const TRect& q) {
    const auto p = ZYKStarPoints(q);
    Path(c, {p[0], p[1]});
    Path(c, {p[2], p[3]});
    Path(c, {p[4], p[5], p[6]});
    Path(c, {p[7], p[8]});
  };
  // One closed path round the star, the pen changing before each edge.
  o.twoTone = [](TCanvas& c, const TRect& q, TColor l, TColor s) {
    const auto p = ZYKStarPoints(q);
    // edge[i] colours the line from p[i] to the next point. The `s` entries 0, 2, 4, 5 and 7 are
    // the very edges lowerRight traces, so change both together, or the inner psb line no longer
    // follows the shadowed edges.
    const TColor edge[10] = {s, l, s, l, s, s, l, s, l, l};
    c.MoveTo(p[0].X, p[0].Y);
    for (size_t i = 0; i < 10; ++i) {
      c.Pen().SetColor(edge[i]);
      const TPoint& to = p[(i + 1) % 10];
      c.LineTo(to.X, to.Y);
    }
  };
  o.singleInset = 2;
  o.psbInset = 3;
  PaintFrame(canvas, r, light, shadow, single, style, o);
}

void ZYKFrameOctagonRgn(TCanvas& canvas, const TRect& r, TColor light, TColor shadow, TColor single,
                        TZYKRegionBorderStyle style) {
  Outline o;
  o.single = [](TCanvas& c, const TRect& q) { PolygonOf(c, ZYKOctagonPoints(q)); };
  o.upperLeft = [](TCanvas& c, const TRect& q) {
    const auto p = ZYKOctagonPoints(q);
    // Four edges, by way of the wrap from p[7] to p[0]; lowerRight takes the other four.
    Path(c, {p[7], p[0], p[1], p[2], p[3]});
  };
  o.lowerRight = [](TCanvas& c, const TRect& q) {
    const auto p = ZYKOctagonPoints(q);
    Path(c, {p[3], p[4], p[5], p[6], p[7]});
  };
  PaintFrame(canvas, r, light, shadow, single, style, o);
}

void ZYKFrameCombRgn(TCanvas& canvas, const TRect& r, TColor light, TColor shadow, TColor single,
                     TZYKRegionBorderStyle style) {
  Outline o;
  o.single = [](TCanvas& c, const TRect& q) { PolygonOf(c, ZYKCombPoints(q)); };
  o.upperLeft = [](TCanvas& c, const TRect& q) {
    const auto p = ZYKCombPoints(q);
    Path(c, {p[5], p[0], p[1], p[2]});
  };
  o.lowerRight = [](TCanvas& c, const TRect& q) {
    const auto p = ZYKCombPoints(q);
    Path(c, {p[2], p[3], p[4], p[5]});
  };
  PaintFrame(canvas, r, light, shadow, single, style, o);
}

void ZYKFrameRoundShieldRgn(TCanvas& canvas, const TRect& r, TColor light, TColor shadow, TColor single,
                            TZYKRegionBorderStyle style) {
  Outline o;
  // Open arcs instead of one closed shape, so the brush fills nothing here.
  o.single = [](TCanvas& c, const TRect& q) {
    const Shield s(q);
    s.N1(c);
    s.N2(c);
    s.Body(c, s.Shoulder(0), s.Shoulder(1));
  };
  o.upperLeft = [](TCanvas& c, const TRect& q) {
    const Shield s(q);
    s.N1(c);
    s.Body(c, s.Shoulder(0), s.Tip());
  };
  o.lowerRight = [](TCanvas& c, const TRect& q) {
    const Shield s(q);
    s.N2(c);
    s.Body(c, s.Tip(), s.Shoulder(1));
  };
  PaintFrame(canvas, r, light, shadow, single, style, o);
}

void ZYKFrameSharpShieldRgn(TCanvas& canvas, const TRect& r, TColor light, TColor shadow, TColor single,
                            TZYKRegionBorderStyle style) {
  Outline o;
  o.single = [](TCanvas& c, const TRect& q) {
    const Shield s(q);
    s.A(c);
    s.B(c);
    s.N1(c);
    s.N2(c);
  };
  o.upperLeft = [](TCanvas& c, const TRect& q) {
    const Shield s(q);
    s.B(c);
    s.N1(c);
  };
  o.lowerRight = [](TCanvas& c, const TRect& q) {
    const Shield s(q);
    s.A(c);
    s.N2(c);
  };
  PaintFrame(canvas, r, light, shadow, single, style, o);
}

}  // namespace zyk
