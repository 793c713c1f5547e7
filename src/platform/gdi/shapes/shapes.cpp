/*
 * Draws lines, polygons, curves, box shapes, arcs and flood fills on a device context. A public
 * function looks up the DC, shifts logical coordinates to surface coordinates in 64 bits, and
 * hands points or a box to one of two routes. Open and polygonal outlines go through StrokePath;
 * rectangles, ellipses, round rectangles and arcs become an interior and a ring of spans in
 * FigureOf. Interiors are painted before outlines. The current position, pen, brush, mix mode and
 * background mode live in the DC state; the position stays in logical coordinates and is moved by
 * MoveToEx and the "To" functions.
 */
#include <zyk/platform/gdi/shapes/shapes.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include <zyk/platform/gdi/dc/dc.h>
#include <zyk/platform/gdi/detail/outline.h>
#include <zyk/platform/gdi/detail/region_shapes.h>
#include <zyk/platform/gdi/detail/rop.h>

namespace zyk::gdi::detail {

namespace {

/// Lengths of the on and off pieces of styled pens, starting with on.
struct DashPattern {
  // Entries in use, always an even number here: even indexes are on pieces, odd indexes are gaps,
  // which is what DashOn tests.
  int count;
  int lengths[6];
};
// Lengths are in pixels along the line. kDashDot, for example, repeats every 24 pixels: 9 on, 6
// off, 3 on, 6 off.
constexpr DashPattern kDash{2, {18, 6}}, kDot{2, {3, 3}}, kDashDot{4, {9, 6, 3, 6}}, kDashDotDot{6, {9, 3, 3, 3, 3, 3}};

// Null means an unbroken pen, so callers also use the result as the test for "styled".
// PS_INSIDEFRAME and PS_SOLID both end up there.
const DashPattern* PatternOf(int style) {
  switch (style) {
    case win::PS_DASH:
      return &kDash;
    case win::PS_DOT:
      return &kDot;
    case win::PS_DASHDOT:
      return &kDashDot;
    case win::PS_DASHDOTDOT:
      return &kDashDotDot;
    default:
      return nullptr;
  }
}

// Reduces the step to one period and walks the pieces until it falls inside one. With kDash, step
// 20 passes the 18-pixel dash, leaves 2, and lands in the 6-pixel gap, so it is off; step 24 wraps
// to 0 and is on again. The step must not be negative.
bool DashOn(const DashPattern& p, int64_t step) {
  int total = 0;
  for (int i = 0; i < p.count; ++i) total += p.lengths[i];
  int64_t at = step % total;
  for (int i = 0; i < p.count; ++i) {
    if (at < p.lengths[i]) return i % 2 == 0;
    at -= p.lengths[i];
  }
  return true;
}

// Products of two 33-bit coordinate differences need more than 64 bits.
__extension__ using Wide = __int128;

// The defaults describe "no pen": PenOf returns them untouched for a missing or null pen, so test
// `none` before using the other fields.
struct Pen {
  bool none = true;
  int width = 1;
  int style = win::PS_SOLID;
  win::COLORREF color = 0;
};

// Resolves the selected pen into the values the drawing code uses. A width below 1 becomes 1, and
// a pen wider than 1 becomes solid, so a dash pattern only ever meets a one-pixel line. That also
// drops PS_INSIDEFRAME from wide pens, which is why FigureOf reads that style from the pen object
// itself. The stock DC_PEN takes its colour from the DC, not from the object.
Pen PenOf(const DCObject& dc) {
  Pen p;
  const PenObject* obj = dc.state.penObj.get();
  if (!obj || obj->style == win::PS_NULL) return p;
  p.none = false;
  p.width = std::max(obj->width, 1);
  p.style = p.width > 1 ? win::PS_SOLID : obj->style;
  p.color = dc.state.pen == win::GetStockObject(win::DC_PEN) ? dc.state.dcPenColor : obj->color;
  return p;
}

/// The pixels a pen leaves, gathered first so that each is painted once whatever the mix mode.
struct Stroke {
  std::vector<Span> on, off;  // off: the gaps of a styled pen, painted in the background colour when opaque
};

/// A one-pixel line from (x0,y0) towards (x1,y1), the end left out, within `bounds` (surface coordinates).
void ThinLine(int64_t x0, int64_t y0, int64_t x1, int64_t y1, const TRect& bounds, const DashPattern* dash,
              Stroke& out) {
  // The line advances one pixel per step along its longer axis (major) and derives the other
  // coordinate (minor) from the step number. Nothing accumulates, so the loop may start in the
  // middle of a clipped line and still hit the same pixels.
  const int64_t dx = x1 - x0, dy = y1 - y0;
  const int64_t adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
  const int64_t steps = std::max(adx, ady);
  // A segment of zero length leaves no pixel; returning here also avoids the division by `steps`
  // below.
  if (steps == 0) return;
  const bool xMajor = adx >= ady;
  const int64_t major0 = xMajor ? x0 : y0, dir = (xMajor ? dx : dy) < 0 ? -1 : 1;
  const int64_t lo = xMajor ? bounds.Left : bounds.Top, hi = xMajor ? bounds.Right : bounds.Bottom;
  // Steps whose major coordinate lies within the bounds.
  int64_t first, last;
  if (dir > 0) {
    first = std::max<int64_t>(0, lo - major0);
    last = std::min<int64_t>(steps, hi - major0);
  } else {
    // Running backwards, the first visible pixel is hi - 1 and the last is lo, hence the shifted
    // ends. With major0 = 10 and bounds 0 to 8, steps start at 3, which is pixel 7, and stop
    // before 11, so pixel 0 can still be drawn.
    first = std::max<int64_t>(0, major0 - (hi - 1));
    last = std::min<int64_t>(steps, major0 - lo + 1);
  }
  const int64_t minorDelta = xMajor ? dy : dx, minor0 = xMajor ? y0 : x0;
  const int64_t minorLo = xMajor ? bounds.Top : bounds.Left, minorHi = xMajor ? bounds.Bottom : bounds.Right;
  for (int64_t i = first; i < last; ++i) {
    // Nearest minor coordinate, halves rounded away from the start.
    const Wide num = static_cast<Wide>(2) * i * (minorDelta < 0 ? -minorDelta : minorDelta) + steps;
    // From (0,0) to (4,2), steps 0 to 3 give (0+4)/8, (4+4)/8, (8+4)/8 and (12+4)/8, so y runs 0,
    // 1, 1, 2.
    const auto offset = static_cast<int64_t>(num / (2 * static_cast<Wide>(steps)));
    const int64_t minor = minor0 + (minorDelta < 0 ? -offset : offset);
    if (minor < minorLo || minor >= minorHi) continue;
    const int64_t major = major0 + dir * i;
    const int32_t x = static_cast<int32_t>(xMajor ? major : minor), y = static_cast<int32_t>(xMajor ? minor : major);
    // The pattern is indexed by the step from the segment's start, not from the clip edge, so
    // dashes do not shift with clipping. Each segment of a path starts its pattern afresh.
    std::vector<Span>& target = (!dash || DashOn(*dash, i)) ? out.on : out.off;
    // Neighbouring pixels of a row are joined to the last span, on its right or, for lines running
    // left, on its left. This only keeps the span list short; PaintOnce would give the same pixels
    // without it.
    if (xMajor && !target.empty() && target.back().y == y && target.back().x1 == x) {
      ++target.back().x1;
    } else if (xMajor && !target.empty() && target.back().y == y && target.back().x0 == x + 1) {
      --target.back().x0;
    } else {
      target.push_back({y, x, x + 1});
    }
  }
}

/// A pen `width` wide along the segment, with round ends, within `bounds`.
void WideLine(double ax, double ay, double bx, double by, int width, const TRect& bounds, std::vector<Span>& out) {
  // Odd widths are centred on pixel centres, even ones on the corner between pixels.
  const double shift = (width % 2) ? 0.5 : 0.0;
  ax += shift, ay += shift, bx += shift, by += shift;
  // Slightly less than half the width, so a pixel centre exactly on the edge is left out instead
  // of depending on rounding.
  const double r = width / 2.0 - 1e-7;
  const double top = std::max<double>(std::min(ay, by) - r - 1, bounds.Top);
  const double bottom = std::min<double>(std::max(ay, by) + r + 1, bounds.Bottom);
  const double dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy;
  // Each row is sampled at its centre line. The shape is two end discs joined by a band, which is
  // convex, so one interval from lo to hi describes a row completely.
  for (auto y = static_cast<int64_t>(std::floor(top)); y < static_cast<int64_t>(std::ceil(bottom)); ++y) {
    const double yc = y + 0.5;
    double lo = 1e300, hi = -1e300;
    auto disc = [&](double cx, double cy) {
      const double h = r * r - (yc - cy) * (yc - cy);
      if (h < 0) return;
      const double s = std::sqrt(h);
      lo = std::min(lo, cx - s);
      hi = std::max(hi, cx + s);
    };
    disc(ax, ay);
    disc(bx, by);
    if (len2 > 0) {
      // The band: 0 <= t <= 1 along the segment and perpendicular distance <= r, both linear in x.
      double bandLo = -1e300, bandHi = 1e300;
      auto within = [&](double coef, double constant, double min, double max) {  // min <= coef*x + constant <= max
        // The condition does not depend on x, as for level and upright segments. It then holds for
        // the whole row or for none of it, and in the latter case an enormous bandLo makes the
        // band empty.
        if (std::abs(coef) < 1e-12) {
          if (constant < min || constant > max) bandLo = 1e300;
          return;
        }
        double a = (min - constant) / coef, b = (max - constant) / coef;
        if (a > b) std::swap(a, b);
        bandLo = std::max(bandLo, a);
        bandHi = std::min(bandHi, b);
      };
      const double len = std::sqrt(len2);
      // First the position along the segment, 0 at a and 1 at b, then the signed distance from its
      // line. Both are written as coef * x + constant for the row's centre yc.
      within(dx / len2, (-ax * dx + (yc - ay) * dy) / len2, 0, 1);
      within(dy / len, (-ax * dy - (yc - ay) * dx) / len, -r, r);
      if (bandLo <= bandHi) {
        lo = std::min(lo, bandLo);
        hi = std::max(hi, bandHi);
      }
    }
    if (lo > hi) continue;
    // A pixel belongs to the row when its centre x + 0.5 lies between lo and hi. With lo = 2 and
    // hi = 5 this gives x0 = 2 and x1 = 5, which is pixels 2, 3 and 4.
    const int64_t x0 = std::max<int64_t>(static_cast<int64_t>(std::ceil(lo - 0.5)), bounds.Left);
    const int64_t x1 = std::min<int64_t>(static_cast<int64_t>(std::floor(hi - 0.5)) + 1, bounds.Right);
    if (x0 < x1) out.push_back({static_cast<int32_t>(y), static_cast<int32_t>(x0), static_cast<int32_t>(x1)});
  }
}

/// Paints spans once each, as a region, so that overlapping pieces do not combine twice.
void PaintOnce(Painter& painter, const std::vector<Span>& spans, const Paint& paint) {
  // Returning early skips building a region when there is nothing to paint, as for the gaps of an
  // unbroken pen.
  if (spans.empty() || paint.none) return;
  const Region r = RegionFromSpans(spans);
  int n = 0;
  const pixman_box32_t* boxes = r.Boxes(n);
  for (int i = 0; i < n; ++i) painter.FillRect({boxes[i].x1, boxes[i].y1, boxes[i].x2, boxes[i].y2}, paint);
}

struct PointL {
  int64_t x, y;
};

/// A thin unbroken pen along level and upright segments: each segment is one rectangle, its end left out, filled
/// straight away. False, with nothing painted, for other paths and where two segments share a pixel (that pixel
/// would mix twice).
bool StrokeStraight(DCObject& dc, Painter& painter, const std::vector<PointL>& pts, size_t segments, const Pen& pen) {
  constexpr size_t kMaxSegments = 16;
  // The piece limit bounds both the fixed array and the pairwise overlap test below. The caller
  // has already ruled out a null pen.
  if (pen.width > 1 || PatternOf(pen.style) || segments > kMaxSegments) return false;
  TRect pieces[kMaxSegments];
  size_t count = 0;
  const size_t n = pts.size();
  for (size_t i = 0; i < segments; ++i) {
    const PointL& p = pts[i];
    const PointL& q = pts[(i + 1) % n];
    TRect r;
    if (p.y == q.y && p.x != q.x) {
      // The start pixel is included and the end left out, in either direction. From 5 to 2 the
      // rectangle is 3 to 6, covering pixels 5, 4 and 3; pixel 2 belongs to the next segment, so
      // the corners of a closed box are covered once.
      const int64_t x0 = p.x < q.x ? p.x : q.x + 1, x1 = p.x < q.x ? q.x : p.x + 1;
      r = {ClampCoord(x0), ClampCoord(p.y), ClampCoord(x1), ClampCoord(p.y + 1)};
    } else if (p.x == q.x && p.y != q.y) {
      const int64_t y0 = p.y < q.y ? p.y : q.y + 1, y1 = p.y < q.y ? q.y : p.y + 1;
      r = {ClampCoord(p.x), ClampCoord(y0), ClampCoord(p.x + 1), ClampCoord(y1)};
    } else if (p.x == q.x && p.y == q.y) {
      continue;  // leaves no pixel
    } else {
      return false;
    }
    // Painting waits until this test has passed for all segments, since returning false makes
    // StrokePath draw the whole path again by the general route.
    for (size_t k = 0; k < count; ++k)
      if (r.Left < pieces[k].Right && pieces[k].Left < r.Right && r.Top < pieces[k].Bottom && pieces[k].Top < r.Bottom)
        return false;
    pieces[count++] = r;
  }
  const Paint paint = ColorPaint(dc, pen.color, Rop2AsRop3(dc.state.rop2));
  for (size_t k = 0; k < count; ++k) painter.FillRect(pieces[k], paint);
  return true;
}

/// Draws the pen along the points (closed: back to the first), in surface coordinates.
void StrokePath(DCObject& dc, Painter& painter, const std::vector<PointL>& pts, bool closed) {
  // Tries the cheap rectangle route first, then gathers spans for the whole path before painting,
  // so that crossings and joints within one path mix with the surface once. The last point of an
  // open path gets no pixel from a thin pen.
  const Pen pen = PenOf(dc);
  if (pen.none || pts.size() < 2 || painter.Empty()) return;
  Stroke stroke;
  const TRect& b = painter.Bounds();
  const size_t n = pts.size(), segments = closed ? n : n - 1;
  if (StrokeStraight(dc, painter, pts, segments, pen)) return;
  if (pen.width <= 1) {
    const DashPattern* dash = PatternOf(pen.style);
    for (size_t i = 0; i < segments; ++i) {
      const PointL& p = pts[i];
      const PointL& q = pts[(i + 1) % n];
      ThinLine(p.x, p.y, q.x, q.y, b, dash, stroke);
    }
  } else {
    // A wide pen reaches half its width beyond the segment. Bounds grown by that much, plus one
    // for rounding, let the test below skip only segments that cannot touch a visible pixel.
    const int r = pen.width / 2 + 1;
    const TRect grown{b.Left - r, b.Top - r, b.Right + r, b.Bottom + r};
    for (size_t i = 0; i < segments; ++i) {
      const PointL& p = pts[i];
      const PointL& q = pts[(i + 1) % n];
      // Segments far outside are cut to the bounds first, so the row loop stays short.
      if (std::max(p.x, q.x) < grown.Left || std::min(p.x, q.x) >= grown.Right || std::max(p.y, q.y) < grown.Top ||
          std::min(p.y, q.y) >= grown.Bottom) {
        continue;
      }
      WideLine(double(p.x), double(p.y), double(q.x), double(q.y), pen.width, b, stroke.on);
    }
  }
  const uint8_t rop = Rop2AsRop3(dc.state.rop2);
  PaintOnce(painter, stroke.on, ColorPaint(dc, pen.color, rop));
  // Gaps exist only for styled thin pens; in transparent mode they are left as they were. They use
  // the same mix mode as the dashes.
  if (dc.state.bkMode == win::OPAQUE) PaintOnce(painter, stroke.off, ColorPaint(dc, dc.state.bkColor, rop));
}

// The sum is made in 64 bits because a 32-bit coordinate plus the DC's offset may not fit in 32.
PointL ToSurface(const DCObject& dc, int64_t x, int64_t y) { return {x + dc.OffsetX(), y + dc.OffsetY()}; }

/// Spans of a region minus another, row by row.
std::vector<Span> Subtract(const std::vector<Span>& outer, const std::vector<Span>& inner) {
  // Works through pixman regions, so the inputs may overlap or come in any order, while the result
  // holds each pixel once.
  Region a = RegionFromSpans(outer), b = RegionFromSpans(inner);
  pixman_region32_subtract(a.Raw(), a.Raw(), b.Raw());
  std::vector<Span> out;
  int n = 0;
  const pixman_box32_t* boxes = a.Boxes(n);
  for (int i = 0; i < n; ++i) {
    for (int y = boxes[i].y1; y < boxes[i].y2; ++y) out.push_back({y, boxes[i].x1, boxes[i].x2});
  }
  return out;
}

enum class ShapeKind { Rect, Ellipse, RoundRect };

// `cw` and `ch` matter only for round rectangles. `rows` limits the output to the rows the caller
// needs: the visible ones for plain painting, the whole box for dash patterns.
void ShapeSpans(ShapeKind kind, const TRect& box, int cw, int ch, RowRange rows, std::vector<Span>& out) {
  switch (kind) {
    case ShapeKind::Rect: {
      if (box.Left >= box.Right) return;
      const RowRange r = Clamp(rows, box.Top, box.Bottom);
      for (int32_t y = r.top; y < r.bottom; ++y) out.push_back({y, box.Left, box.Right});
      return;
    }
    case ShapeKind::Ellipse:
      EllipseSpans(box, rows, out);
      return;
    case ShapeKind::RoundRect:
      RoundRectSpans(box, cw, ch, rows, out);
      return;
  }
}

// A negative `by` shrinks the box, possibly until its edges cross; FigureOf checks for that before
// using the result.
TRect Inflate(const TRect& r, int by) {
  return {ClampCoord(int64_t{r.Left} - by), ClampCoord(int64_t{r.Top} - by), ClampCoord(int64_t{r.Right} + by),
          ClampCoord(int64_t{r.Bottom} + by)};
}

/// The interior and the pen's ring of a box-shaped figure.
struct Figure {
  // The two share no pixel, because the ring is what remains of the outer shape after removing
  // `inside`. Interior and outline can therefore be painted separately without mixing twice.
  std::vector<Span> inside, ring;
};

Figure FigureOf(DCObject& dc, ShapeKind kind, const TRect& box, int cw, int ch, RowRange rows) {
  Figure f;
  const Pen pen = PenOf(dc);
  if (pen.none) {
    // Without a pen the figure ends one pixel earlier on the right and at the bottom.
    ShapeSpans(kind, {box.Left, box.Top, box.Right - 1, box.Bottom - 1}, cw, ch, rows, f.inside);
    return f;
  }
  const bool insideFrame = dc.state.penObj && dc.state.penObj->style == win::PS_INSIDEFRAME;
  // Splits the pen's width around the outline. Width 5 gives 2 outward and 3 inward: a box from 10
  // to 20 gets an outer shape from 8 to 22 and an interior from 13 to 17. Width 1 stays entirely
  // within the box, as does a PS_INSIDEFRAME pen of whatever width.
  const int outward = insideFrame ? 0 : (pen.width - 1) / 2, inward = pen.width - outward;
  const TRect outer = Inflate(box, outward), inner = Inflate(box, -inward);
  std::vector<Span> all;
  ShapeSpans(kind, outer, cw + 2 * outward, ch + 2 * outward, rows, all);
  // When the pen is too wide to leave an interior, `inside` stays empty and the ring becomes the
  // whole outer shape.
  if (inner.Left < inner.Right && inner.Top < inner.Bottom) {
    ShapeSpans(kind, inner, cw - 2 * inward, ch - 2 * inward, rows, f.inside);
  }
  f.ring = Subtract(all, f.inside);
  return f;
}

/// A thin styled pen round a curved outline: the ring's pixels are taken in the order of their angle round the
/// centre (counter-clockwise from `from`), and the pattern runs along that order. The whole ring is walked, not only
/// its visible rows, so the pattern stays put when the figure is clipped or drawn in parts.
void StyledRing(DCObject& dc, Painter& painter, const std::vector<Span>& ring, double cx, double cy, double from,
                const DashPattern& dash, win::COLORREF color) {
  struct Pixel {
    double angle;
    int32_t x, y;
  };
  std::vector<Pixel> pixels;
  for (const Span& s : ring) {
    for (int32_t x = s.x0; x < s.x1; ++x) {
      // The y difference is reversed because surface rows grow downwards, so angles increase
      // counter-clockwise on screen. Subtracting `from` and folding into one turn makes the
      // pattern begin at that angle.
      double a = std::atan2(cy - (s.y + 0.5), (x + 0.5) - cx) - from;
      a = std::fmod(a, 2 * std::numbers::pi);
      if (a < 0) a += 2 * std::numbers::pi;
      pixels.push_back({a, x, s.y});
    }
  }
  std::sort(pixels.begin(), pixels.end(), [](const Pixel& a, const Pixel& b) {
    // Pixels at equal angles are ordered by position, so the pattern comes out the same each time.
    return a.angle != b.angle ? a.angle < b.angle : (a.y != b.y ? a.y < b.y : a.x < b.x);
  });
  const TRect& b = painter.Bounds();
  Stroke stroke;
  for (size_t i = 0; i < pixels.size(); ++i) {
    const Pixel& p = pixels[i];
    // Clipping comes after numbering: a hidden pixel still uses up its index i, which keeps the
    // visible dashes in place.
    if (p.x < b.Left || p.x >= b.Right || p.y < b.Top || p.y >= b.Bottom) continue;
    (DashOn(dash, static_cast<int64_t>(i)) ? stroke.on : stroke.off).push_back({p.y, p.x, p.x + 1});
  }
  const uint8_t rop = Rop2AsRop3(dc.state.rop2);
  PaintOnce(painter, stroke.on, ColorPaint(dc, color, rop));
  if (dc.state.bkMode == win::OPAQUE) PaintOnce(painter, stroke.off, ColorPaint(dc, dc.state.bkColor, rop));
}

BOOL DrawFigure(win::HDC h, ShapeKind kind, int l, int t, int r, int b, int cw, int ch) {
  DCObject* dc = FindDC(h);
  if (!dc) return FALSE;
  const TRect box = SurfaceRect(*dc, {l, t, r, b});
  Painter painter(*dc);
  // Nothing visible counts as success; only an unknown DC makes the call fail.
  if (painter.Empty()) return TRUE;
  const TRect& bounds = painter.Bounds();
  const Figure f = FigureOf(*dc, kind, box, std::abs(cw), std::abs(ch), {bounds.Top, bounds.Bottom});
  const uint8_t rop = Rop2AsRop3(dc->state.rop2);
  const Pen pen = PenOf(*dc);
  painter.Fill(f.inside, BrushPaint(*dc, rop));
  if (pen.none) return TRUE;
  // Styled pens are one pixel wide after PenOf, so a path along Right - 1 and Bottom - 1 covers
  // the same pixels as the ring. StrokePath restarts the pattern at each corner.
  if (PatternOf(pen.style) && kind == ShapeKind::Rect) {
    // A styled outline runs round the box.
    const std::vector<PointL> corners = {
        {box.Left, box.Top}, {box.Right - 1, box.Top}, {box.Right - 1, box.Bottom - 1}, {box.Left, box.Bottom - 1}};
    StrokePath(*dc, painter, corners, true);
    return TRUE;
  }
  if (const DashPattern* dash = PatternOf(pen.style)) {
    // The figure is computed again over all its rows, since `f` holds only the visible ones and
    // numbering those would make the pattern depend on the clip.
    const Figure whole = FigureOf(*dc, kind, box, std::abs(cw), std::abs(ch), {box.Top, box.Bottom});
    const double cx = (double(box.Left) + box.Right - 1) / 2, cy = (double(box.Top) + box.Bottom - 1) / 2;
    StyledRing(*dc, painter, whole.ring, cx, cy, 0, *dash, pen.color);
    return TRUE;
  }
  painter.Fill(f.ring, ColorPaint(*dc, pen.color, rop));
  return TRUE;
}

// Arc draws the curve alone; Pie and Chord also fill the enclosed part with the brush and close it
// with straight lines.
enum class ArcKind { Arc, Pie, Chord };

double AngleOf(double x, double y, double cx, double cy) { return std::atan2(cy - y, x - cx); }

/// Whether angle a lies counter-clockwise from `from` within `sweep`.
bool InSweep(double a, double from, double sweep) {
  // Folds the difference into one turn first. In degrees, from 350 to 10 gives -340, which becomes
  // 20 and lies within a sweep of 20 or more. The small tolerance keeps pixels exactly on the end
  // angle.
  double d = std::fmod(a - from, 2 * std::numbers::pi);
  if (d < 0) d += 2 * std::numbers::pi;
  return d <= sweep + 1e-12;
}

/// An arc of the ellipse in `box`, in surface coordinates: its centre and radii, where it starts and how far it
/// runs counter-clockwise, and the pixels where its two ends leave the ellipse.
struct ArcGeometry {
  double cx, cy, rx, ry;
  double from, sweep;
  PointL e1, e2;
};

/// Where the ray at `angle` from the centre leaves the ellipse.
PointL OnEllipse(double cx, double cy, double rx, double ry, double angle) {
  const double ux = std::cos(angle), uy = -std::sin(angle);
  // Scales the direction until it satisfies the ellipse equation. Both radii must be non-zero,
  // which DrawArc ensures by returning early for an empty box.
  const double k = 1.0 / std::sqrt((ux / rx) * (ux / rx) + (uy / ry) * (uy / ry));
  return PointL{std::llround(cx + ux * k - 0.5), std::llround(cy + uy * k - 0.5)};
}

/// Angles are measured from the centre of the ellipse drawn (one pixel smaller without a pen), from the first
/// radial point to the second, or back when drawing clockwise.
ArcGeometry ArcOf(const TRect& box, bool noPen, PointL p1, PointL p2, bool clockwise) {
  ArcGeometry g;
  const double shrink = noPen ? 1 : 0;
  g.cx = (double(box.Left) + box.Right - shrink) / 2;
  g.cy = (double(box.Top) + box.Bottom - shrink) / 2;
  double from = AngleOf(double(p1.x), double(p1.y), g.cx, g.cy), to = AngleOf(double(p2.x), double(p2.y), g.cx, g.cy);
  // Swapping the ends turns a clockwise arc into the same arc described counter-clockwise, so
  // later code handles one direction only. Clockwise from 0 to 90 degrees becomes 90 to 0: -90,
  // corrected below to a sweep of 270.
  if (clockwise) std::swap(from, to);
  double sweep = std::fmod(to - from, 2 * std::numbers::pi);
  // Also turns a sweep of zero into a full turn, so two radial points in the same direction select
  // the whole ellipse.
  if (sweep <= 1e-12) sweep += 2 * std::numbers::pi;
  g.from = from;
  g.sweep = sweep;
  g.rx = (double(box.Right) - box.Left) / 2;
  g.ry = (double(box.Bottom) - box.Top) / 2;
  g.e1 = OnEllipse(g.cx, g.cy, g.rx, g.ry, from);
  g.e2 = OnEllipse(g.cx, g.cy, g.rx, g.ry, from + sweep);
  return g;
}

/// The parts of the spans whose pixel centres are `inside`, cut to the columns of `visible` when given.
template <class Inside>
std::vector<Span> KeepWhere(const std::vector<Span>& spans, const Inside& inside, const TRect* visible) {
  std::vector<Span> out;
  for (const Span& s : spans) {
    const int32_t a = visible ? std::max(s.x0, visible->Left) : s.x0;
    const int32_t e = visible ? std::min(s.x1, visible->Right) : s.x1;
    int32_t run = -1;
    // Runs one step past the last column so that a run reaching the end of the span is still
    // written out; `x < e` keeps `inside` from being asked about that extra column.
    for (int32_t x = a; x <= e; ++x) {
      const bool in = x < e && inside(x + 0.5, s.y + 0.5);
      if (in && run < 0) run = x;
      if (!in && run >= 0) {
        out.push_back({s.y, run, x});
        run = -1;
      }
    }
  }
  return out;
}

/// The parts of the spans in the arc's sector (pies and arcs) or beyond its chord (chords).
std::vector<Span> KeepArcPart(ArcKind kind, const std::vector<Span>& spans, const ArcGeometry& g,
                              const TRect* visible) {
  if (kind == ArcKind::Chord) {
    // The side of the line from the first end to the second that the arc lies on.
    const double ex1 = g.e1.x + 0.5, ey1 = g.e1.y + 0.5, ex2 = g.e2.x + 0.5, ey2 = g.e2.y + 0.5;
    const auto beyondChord = [&](double px, double py) {
      // With ends at (10,5) and (0,5), the point (5,2) above the line gives -10 * 3 = -30 and is
      // kept, while (5,8) below gives 30 and is dropped. Points on the line itself are kept.
      return (ex2 - ex1) * (ey1 - py) - (ey2 - ey1) * (ex1 - px) <= 0;  // counter-clockwise on screen
    };
    return KeepWhere(spans, beyondChord, visible);
  }
  const auto inSector = [&](double px, double py) { return InSweep(AngleOf(px, py, g.cx, g.cy), g.from, g.sweep); };
  return KeepWhere(spans, inSector, visible);
}

BOOL DrawArc(win::HDC h, ArcKind kind, int l, int t, int r, int b, int x1, int y1, int x2, int y2) {
  DCObject* dc = FindDC(h);
  if (!dc) return FALSE;
  const TRect box = SurfaceRect(*dc, {l, t, r, b});
  Painter painter(*dc);
  if (painter.Empty() || box.Left == box.Right || box.Top == box.Bottom) return TRUE;
  const TRect& bounds = painter.Bounds();
  const Pen pen = PenOf(*dc);
  // The radial points are shifted like the box, so both are in surface coordinates when the angles
  // are taken.
  const ArcGeometry g =
      ArcOf(box, pen.none, ToSurface(*dc, x1, y1), ToSurface(*dc, x2, y2), dc->state.arcDirection == win::AD_CLOCKWISE);
  const Figure f = FigureOf(*dc, ShapeKind::Ellipse, box, 0, 0, {bounds.Top, bounds.Bottom});
  const uint8_t rop = Rop2AsRop3(dc->state.rop2);
  if (kind != ArcKind::Arc) painter.Fill(KeepArcPart(kind, f.inside, g, &bounds), BrushPaint(*dc, rop));
  if (pen.none) return TRUE;
  if (const DashPattern* dash = PatternOf(pen.style)) {
    const Figure whole = FigureOf(*dc, ShapeKind::Ellipse, box, 0, 0, {box.Top, box.Bottom});
    // No column clipping here: StyledRing must number the hidden pixels too. Numbering starts at
    // the arc's first end, so the pattern does as well.
    StyledRing(*dc, painter, KeepArcPart(kind, whole.ring, g, nullptr), g.cx, g.cy, g.from, *dash, pen.color);
  } else {
    painter.Fill(KeepArcPart(kind, f.ring, g, &bounds), ColorPaint(*dc, pen.color, rop));
  }
  const PointL centre{std::llround(g.cx - 0.5), std::llround(g.cy - 0.5)};
  if (kind == ArcKind::Pie) {
    // One path through the centre, not two lines, so the centre pixel is painted once.
    StrokePath(*dc, painter, {g.e1, centre, g.e2}, false);
  } else if (kind == ArcKind::Chord) {
    StrokePath(*dc, painter, {g.e1, g.e2}, false);
  }
  return TRUE;
}

std::vector<PointL> SurfacePoints(const DCObject& dc, const win::POINT* points, size_t count) {
  std::vector<PointL> out;
  out.reserve(count);
  for (size_t i = 0; i < count; ++i) out.push_back(ToSurface(dc, points[i].X, points[i].Y));
  return out;
}

void FlattenBezier(const PointL& p0, const PointL& p1, const PointL& p2, const PointL& p3, std::vector<PointL>& out) {
  const double len = std::hypot(double(p1.x - p0.x), double(p1.y - p0.y)) +
                     std::hypot(double(p2.x - p1.x), double(p2.y - p1.y)) +
                     std::hypot(double(p3.x - p2.x), double(p3.y - p2.y));
  // One step per 4 pixels of the control polygon, which is never shorter than the curve, kept
  // within 1 to 256. A polygon 100 pixels long gives 25 steps.
  const int steps = static_cast<int>(std::clamp(len / 4, 1.0, 256.0));
  // Starts at 1 because the caller already holds p0; curves joined end to end then add no point
  // twice. The last step has t = 1 and lands exactly on p3.
  for (int i = 1; i <= steps; ++i) {
    const double t = double(i) / steps, u = 1 - t;
    const double x = u * u * u * p0.x + 3 * u * u * t * p1.x + 3 * u * t * t * p2.x + t * t * t * p3.x;
    const double y = u * u * u * p0.y + 3 * u * u * t * p1.y + 3 * u * t * t * p2.y + t * t * t * p3.y;
    out.push_back({std::llround(x), std::llround(y)});
  }
}

}  // namespace

}  // namespace zyk::gdi::detail

namespace zyk::win {

using namespace zyk::gdi::detail;

// Stores logical coordinates and paints nothing. `old` is optional and receives the position
// before it is replaced.
BOOL MoveToEx(HDC h, int x, int y, POINT* old) {
  DCObject* dc = FindDC(h);
  if (!dc) return FALSE;
  if (old) *old = dc->state.position;
  dc->state.position = {x, y};
  return TRUE;
}

BOOL GetCurrentPositionEx(HDC h, POINT* position) {
  DCObject* dc = FindDC(h);
  if (!dc || !position) return FALSE;
  *position = dc->state.position;
  return TRUE;
}

BOOL LineTo(HDC h, int x, int y) {
  DCObject* dc = FindDC(h);
  if (!dc) return FALSE;
  const POINT from = dc->state.position;
  // The position moves even when the pen is null or nothing is visible, so later lines continue
  // from the right place.
  dc->state.position = {x, y};
  Painter painter(*dc);
  StrokePath(*dc, painter, {ToSurface(*dc, from.X, from.Y), ToSurface(*dc, x, y)}, false);
  return TRUE;
}

BOOL Polyline(HDC h, const POINT* points, int count) {
  DCObject* dc = FindDC(h);
  if (!dc || !points || count < 2) return FALSE;
  Painter painter(*dc);
  StrokePath(*dc, painter, SurfacePoints(*dc, points, static_cast<size_t>(count)), false);
  return TRUE;
}

BOOL PolylineTo(HDC h, const POINT* points, DWORD count) {
  DCObject* dc = FindDC(h);
  if (!dc || !points || count == 0) return FALSE;
  // The current position becomes the first point, so a single given point is enough for a line.
  // The copy is complete before the position changes.
  std::vector<POINT> all{dc->state.position};
  all.insert(all.end(), points, points + count);
  dc->state.position = points[count - 1];
  return Polyline(h, all.data(), static_cast<int>(all.size()));
}

BOOL PolyPolyline(HDC h, const POINT* points, const DWORD* counts, DWORD polylines) {
  if (!points || !counts) return FALSE;
  size_t at = 0;
  for (DWORD i = 0; i < polylines; ++i) {
    // Each polyline is painted on its own, so pixels shared by two of them mix twice. A count
    // below 2 stops the call with FALSE, leaving earlier polylines painted.
    if (!Polyline(h, points + at, static_cast<int>(counts[i]))) return FALSE;
    at += counts[i];
  }
  return TRUE;
}

BOOL Rectangle(HDC dc, int l, int t, int r, int b) { return DrawFigure(dc, ShapeKind::Rect, l, t, r, b, 0, 0); }
BOOL Ellipse(HDC dc, int l, int t, int r, int b) { return DrawFigure(dc, ShapeKind::Ellipse, l, t, r, b, 0, 0); }
BOOL RoundRect(HDC dc, int l, int t, int r, int b, int cw, int ch) {
  return DrawFigure(dc, ShapeKind::RoundRect, l, t, r, b, cw, ch);
}
BOOL Arc(HDC dc, int l, int t, int r, int b, int x1, int y1, int x2, int y2) {
  return DrawArc(dc, ArcKind::Arc, l, t, r, b, x1, y1, x2, y2);
}
BOOL Pie(HDC dc, int l, int t, int r, int b, int x1, int y1, int x2, int y2) {
  return DrawArc(dc, ArcKind::Pie, l, t, r, b, x1, y1, x2, y2);
}
BOOL Chord(HDC dc, int l, int t, int r, int b, int x1, int y1, int x2, int y2) {
  return DrawArc(dc, ArcKind::Chord, l, t, r, b, x1, y1, x2, y2);
}

BOOL PolyPolygon(HDC h, const POINT* points, const int* counts, int polygons) {
  DCObject* dc = FindDC(h);
  if (!dc || !points || !counts || polygons <= 0) return FALSE;
  Painter painter(*dc);
  std::vector<std::vector<PointF>> polys;
  std::vector<std::vector<PointL>> outlines;
  size_t at = 0;
  for (int i = 0; i < polygons; ++i) {
    // Counts are checked while gathering, before anything is painted, so a bad count leaves the
    // surface untouched.
    if (counts[i] < 0) return FALSE;
    outlines.push_back(SurfacePoints(*dc, points + at, static_cast<size_t>(counts[i])));
    at += static_cast<size_t>(counts[i]);
    std::vector<PointF> poly;
    for (const PointL& p : outlines.back()) poly.push_back({double(p.x), double(p.y)});
    polys.push_back(std::move(poly));
  }
  if (painter.Empty()) return TRUE;
  std::vector<Span> spans;
  // The polygons are passed together, so the fill mode judges them as one shape, overlaps
  // included, and the brush paints them in one go.
  PolygonSpans(polys, dc->state.polyFillMode == WINDING, {painter.Bounds().Top, painter.Bounds().Bottom}, spans);
  painter.Fill(spans, BrushPaint(*dc, Rop2AsRop3(dc->state.rop2)));
  // Outlines are stroked one at a time over the fill; those with fewer than two points draw
  // nothing.
  for (const auto& outline : outlines) StrokePath(*dc, painter, outline, true);
  return TRUE;
}

BOOL Polygon(HDC dc, const POINT* points, int count) {
  if (count < 2) return FALSE;
  return PolyPolygon(dc, points, &count, 1);
}

BOOL PolyBezier(HDC h, const POINT* points, DWORD count) {
  DCObject* dc = FindDC(h);
  // A chain of n curves needs 3n + 1 points, since each curve starts at the end of the one before:
  // 4, 7, 10 and so on.
  if (!dc || !points || count < 4 || (count - 1) % 3 != 0) return FALSE;
  const std::vector<PointL> ctl = SurfacePoints(*dc, points, count);
  std::vector<PointL> path{ctl[0]};
  for (size_t i = 0; i + 3 < ctl.size(); i += 3) FlattenBezier(ctl[i], ctl[i + 1], ctl[i + 2], ctl[i + 3], path);
  // Curves include their end point.
  const PointL last = path.back();
  // StrokePath leaves out the end of the last segment, so a level segment one pixel long is added
  // to make the real end point visible.
  path.push_back({last.x + 1, last.y});
  Painter painter(*dc);
  StrokePath(*dc, painter, path, false);
  return TRUE;
}

BOOL PolyBezierTo(HDC h, const POINT* points, DWORD count) {
  DCObject* dc = FindDC(h);
  // Three points per curve suffice because the current position supplies the first: 6 given points
  // become the 7 that PolyBezier expects for two curves.
  if (!dc || !points || count < 3 || count % 3 != 0) return FALSE;
  std::vector<POINT> all{dc->state.position};
  all.insert(all.end(), points, points + count);
  dc->state.position = points[count - 1];
  return PolyBezier(h, all.data(), static_cast<DWORD>(all.size()));
}

BOOL ExtFloodFill(HDC h, int x, int y, COLORREF color, UINT type) {
  DCObject* dc = FindDC(h);
  if (!dc || !dc->surface) return FALSE;
  Painter painter(*dc);
  const PointL start = ToSurface(*dc, x, y);
  const TRect& b = painter.Bounds();
  // A start outside the clip's bounds fails; past this check the coordinates also fit in an int.
  if (start.x < b.Left || start.x >= b.Right || start.y < b.Top || start.y >= b.Bottom) return FALSE;
  gdi::Surface& s = *dc->surface;
  const uint32_t target = DevicePixel(*dc, color);
  const bool surfaceMode = type == FLOODFILLSURFACE;
  // Surface mode spreads over pixels of the given colour, border mode over those of any other
  // colour. It does no bounds check, so callers test the coordinates first.
  auto fillable = [&](int px, int py) {
    const bool same = (s.Row(py)[px] & kRgbMask) == target;
    return surfaceMode ? same : !same;
  };
  const auto sx = static_cast<int>(start.x), sy = static_cast<int>(start.y);
  if (!fillable(sx, sy)) return FALSE;
  // Scan-line fill over a map of visited pixels within the clip's bounds.
  const int w = b.Right - b.Left, hgt = b.Bottom - b.Top;
  std::vector<uint8_t> seen(static_cast<size_t>(w) * hgt, 0);
  std::vector<Span> spans;
  std::vector<std::pair<int, int>> stack{{sx, sy}};
  while (!stack.empty()) {
    const int px = stack.back().first, py = stack.back().second;
    stack.pop_back();
    auto mark = [&](int qx) -> uint8_t& { return seen[static_cast<size_t>(py - b.Top) * w + (qx - b.Left)]; };
    // A seed may have been covered by another run since it was pushed, so it is checked again when
    // taken.
    if (mark(px) || !fillable(px, py)) continue;
    int l = px, r = px + 1;
    while (l > b.Left && !mark(l - 1) && fillable(l - 1, py)) --l;
    while (r < b.Right && !mark(r) && fillable(r, py)) ++r;
    for (int q = l; q < r; ++q) mark(q) = 1;
    spans.push_back({py, l, r});
    // Only the columns straight above and below the run are searched, so the fill does not slip
    // through diagonal gaps. If columns 2 to 4 and 7 to 9 of the next row are fillable, seeds go
    // to 2 and 7.
    for (int ny : {py - 1, py + 1}) {
      if (ny < b.Top || ny >= b.Bottom) continue;
      for (int q = l; q < r; ++q) {
        if (!seen[static_cast<size_t>(ny - b.Top) * w + (q - b.Left)] && fillable(q, ny)) {
          stack.push_back({q, ny});
          while (q + 1 < r && fillable(q + 1, ny)) ++q;  // one seed per run
        }
      }
    }
  }
  // Painting comes after the search because the search reads the surface: filling along the way
  // would change the colours it compares. The DC's mix mode is not used here, unlike in the other
  // shapes.
  PaintOnce(painter, spans, BrushPaint(*dc, 0xF0));
  return TRUE;
}

// Here `color` is the border that stops the fill, not the colour being replaced; starting on a
// border pixel returns FALSE.
BOOL FloodFill(HDC dc, int x, int y, COLORREF color) { return ExtFloodFill(dc, x, y, color, FLOODFILLBORDER); }

}  // namespace zyk::win
