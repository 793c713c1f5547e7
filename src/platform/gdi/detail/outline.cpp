/*
 * Shapes are turned into lists of horizontal pixel runs, a pixel belonging to a shape when its
 * centre lies within the outline. The callers' row range is intersected with the shape's own
 * extent first, so a huge shape costs no more than the rows asked for. Rounded rectangles reuse
 * the ellipse code for their corners, while polygons go through a scanline sweep over sorted
 * edges. Results are appended to the output vector, which is not cleared here, with rows in
 * ascending order.
 */
#include <zyk/platform/gdi/detail/outline.h>

#include <algorithm>
#include <cmath>

namespace zyk::gdi::detail {

RowRange Clamp(RowRange rows, int32_t top, int32_t bottom) {
  return {std::max(rows.top, top), std::min(rows.bottom, bottom)};
}

namespace {

/// Half the width of the ellipse at row offset dy from the centre, for radii a and b (pixel-centre units).
/// The radii are half the box less a tenth of a pixel: 3-pixel ellipses come out as a small plus, 4-pixel ones as a
/// rounded square, and larger ones touch all four sides of their box.
bool EllipseRow(double dy, double a, double b, double& half) {
  const double t = dy / b;
  if (t * t > 1.0) return false;
  half = a * std::sqrt(1.0 - t * t);
  return true;
}

}  // namespace

void EllipseSpans(const TRect& box, RowRange rows, std::vector<Span>& out) {
  if (box.Left >= box.Right || box.Top >= box.Bottom) return;
  const double w = double(box.Right) - box.Left, h = double(box.Bottom) - box.Top;
  // The centre is in pixel-index units, hence the (w - 1). For a box 0..4 in both directions cx is
  // 1.5 and a is 1.9; row 0 has dy -1.5, half comes to about 1.17, and the span is [1, 3), which
  // leaves the corner pixels out.
  const double cx = box.Left + (w - 1) / 2, cy = box.Top + (h - 1) / 2;
  const double a = w / 2 - 0.1, b = h / 2 - 0.1;
  const RowRange r = Clamp(rows, box.Top, box.Bottom);
  for (int32_t y = r.top; y < r.bottom; ++y) {
    double half;
    if (!EllipseRow(y - cy, a, b, half)) continue;
    // The tiny tolerance keeps a pixel whose centre falls exactly on the outline from being lost
    // to rounding, and does so alike on both sides.
    const auto x0 = static_cast<int64_t>(std::ceil(cx - half - 1e-9));
    const auto x1 = static_cast<int64_t>(std::floor(cx + half + 1e-9)) + 1;
    if (x0 < x1)
      out.push_back({y, ClampCoord(std::max<int64_t>(x0, box.Left)), ClampCoord(std::min<int64_t>(x1, box.Right))});
  }
}

void RoundRectSpans(const TRect& box, int cornerW, int cornerH, RowRange rows, std::vector<Span>& out) {
  if (box.Left >= box.Right || box.Top >= box.Bottom) return;
  const int64_t w = int64_t{box.Right} - box.Left, h = int64_t{box.Bottom} - box.Top;
  const int64_t ew = std::clamp<int64_t>(cornerW, 0, w), eh = std::clamp<int64_t>(cornerH, 0, h);
  // A corner ellipse less than two pixels wide or high has nothing to round off, so the shape is
  // the plain rectangle.
  if (ew < 2 || eh < 2) {
    const RowRange r = Clamp(rows, box.Top, box.Bottom);
    for (int32_t y = r.top; y < r.bottom; ++y) out.push_back({y, box.Left, box.Right});
    return;
  }
  // The corner ellipse's rows, computed once.
  std::vector<Span> corner;
  EllipseSpans({0, 0, static_cast<int32_t>(ew), static_cast<int32_t>(eh)}, {0, static_cast<int32_t>(eh)}, corner);
  // Indexed by ellipse row; a row the ellipse gave no span for keeps {0, 0} and is skipped below.
  std::vector<std::pair<int32_t, int32_t>> cornerRow(static_cast<size_t>(eh), {0, 0});
  for (const Span& s : corner) cornerRow[static_cast<size_t>(s.y)] = {s.x0, s.x1};
  // With an odd height the middle ellipse row goes to the bottom half: for eh = 5 the top takes
  // rows 0 and 1, the bottom rows 2 to 4.
  const int64_t topRows = eh / 2, bottomRows = eh - eh / 2;
  const RowRange r = Clamp(rows, box.Top, box.Bottom);
  for (int32_t y = r.top; y < r.bottom; ++y) {
    const int64_t fromTop = int64_t{y} - box.Top, fromBottom = int64_t{box.Bottom} - 1 - y;
    int64_t ry = -1;
    if (fromTop < topRows) {
      ry = fromTop;
    } else if (fromBottom < bottomRows && fromBottom < eh) {
      ry = eh - 1 - fromBottom;
    }
    if (ry < 0) {
      out.push_back({y, box.Left, box.Right});
      continue;
    }
    const auto [cx0, cx1] = cornerRow[static_cast<size_t>(ry)];
    if (cx0 >= cx1) continue;
    // The left end moves in by the ellipse's left gap and the right end by its right gap, ew -
    // cx1; what lies between is the straight part.
    out.push_back({y, ClampCoord(int64_t{box.Left} + cx0), ClampCoord(int64_t{box.Right} - (ew - cx1))});
  }
}

void PolygonSpans(const std::vector<std::vector<PointF>>& polygons, bool winding, RowRange rows,
                  std::vector<Span>& out) {
  struct Edge {
    double x0, y0, x1, y1;
    int dir;
  };
  std::vector<Edge> edges;
  double top = 1e300, bottom = -1e300;
  for (const auto& poly : polygons) {
    const size_t n = poly.size();
    for (size_t i = 0; i < n; ++i) {
      const PointF& a = poly[i];
      const PointF& b = poly[(i + 1) % n];
      // A horizontal edge crosses no row centre, and its zero height would be a division by zero
      // in the crossing formula.
      if (a.y == b.y) continue;
      if (a.y < b.y) {
        edges.push_back({a.x, a.y, b.x, b.y, 1});
      } else {
        edges.push_back({b.x, b.y, a.x, a.y, -1});
      }
      top = std::min({top, a.y, b.y});
      bottom = std::max({bottom, a.y, b.y});
    }
  }
  if (edges.empty()) return;
  // Clamped while still a double, because converting a value outside int32_t's range is undefined.
  const auto first = static_cast<int32_t>(std::clamp(std::floor(top - 0.5), -1e9, 1e9));
  const auto last = static_cast<int32_t>(std::clamp(std::ceil(bottom), -1e9, 1e9));
  const RowRange r = Clamp(rows, first, last + 1);
  std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.y0 < b.y0; });
  struct Crossing {
    double x;
    int dir;
  };
  std::vector<Crossing> xs;
  std::vector<const Edge*> active;
  size_t next = 0;
  for (int32_t y = r.top; y < r.bottom; ++y) {
    const double yc = y + 0.5;
    while (next < edges.size() && edges[next].y0 <= yc) active.push_back(&edges[next++]);
    xs.clear();
    // An edge counts for y0 <= yc < y1, so a vertex exactly on a row centre, shared by one edge
    // ending and one starting there, gives a single crossing. Edges wholly above the first
    // requested row are added and dropped again in that same pass.
    std::erase_if(active, [yc](const Edge* e) { return e->y1 <= yc; });
    for (const Edge* e : active) {
      if (e->y0 > yc) continue;
      xs.push_back({e->x0 + (yc - e->y0) * (e->x1 - e->x0) / (e->y1 - e->y0), e->dir});
    }
    std::sort(xs.begin(), xs.end(), [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
    int count = 0;
    // Two nested squares of equal direction give running counts 1, 2, 1 under winding, so the
    // inner one is filled; under alternate they give 1, 2, 3 and the inner one stays a hole.
    for (size_t i = 0; i + 1 < xs.size(); ++i) {
      count += winding ? xs[i].dir : 1;
      const bool inside = winding ? count != 0 : (count & 1);
      if (!inside) continue;
      const double xa = xs[i].x, xb = xs[i + 1].x;
      // Pixel x is taken when xa <= x + 0.5 < xb: crossings at 1.5 and 3.5 give [1, 3). Rounding
      // both ends the same way means neighbouring spans meet without a gap or a pixel painted
      // twice.
      const int64_t x0 = static_cast<int64_t>(std::ceil(std::clamp(xa - 0.5, -2e9, 2e9)));
      const int64_t x1 = static_cast<int64_t>(std::ceil(std::clamp(xb - 0.5, -2e9, 2e9)));
      if (x0 < x1) out.push_back({y, ClampCoord(x0), ClampCoord(x1)});
    }
  }
}

}  // namespace zyk::gdi::detail
