// The pixels that shapes cover, as spans: ellipses, rounded rectangles, polygons, sectors.
#pragma once

#include <vector>

#include <zyk/platform/gdi/detail/raster.h>

namespace zyk::gdi::detail {

/// Rows [top, bottom) to compute; shapes reaching beyond are cut there.
struct RowRange {
  int32_t top;
  int32_t bottom;
};

/// The ellipse inside the box (right and bottom outside, corners in order), one span per row.
void EllipseSpans(const TRect& box, RowRange rows, std::vector<Span>& out);
/// A rectangle whose corners are quarters of a `cornerW` x `cornerH` ellipse.
void RoundRectSpans(const TRect& box, int cornerW, int cornerH, RowRange rows, std::vector<Span>& out);

struct PointF {
  double x, y;
};
/// Polygons (each closed by itself), filled by pixel centres: ALTERNATE or WINDING.
void PolygonSpans(const std::vector<std::vector<PointF>>& polygons, bool winding, RowRange rows,
                  std::vector<Span>& out);

/// The rows of a box that lie inside `rows`.
RowRange Clamp(RowRange rows, int32_t top, int32_t bottom);

}  // namespace zyk::gdi::detail
