/*
 * Pixman regions are built, moved and cut here, with empty rectangles and far-out coordinates
 * dealt with before pixman sees them. Offset relies on IntersectRect to trim what would leave the
 * coordinate limit, and SetIntersection falls back on it for simple cases.
 */
#include <zyk/platform/gdi/detail/region_data.h>

#include <algorithm>
#include <vector>

namespace zyk::gdi::detail {

Region::Region(const TRect& rect) {
  // An empty or inverted rectangle must not reach pixman: its negative width would become a huge
  // unsigned one.
  if (rect.Left < rect.Right && rect.Top < rect.Bottom) {
    pixman_region32_init_rect(&r_, rect.Left, rect.Top, static_cast<unsigned>(rect.Right - rect.Left),
                              static_cast<unsigned>(rect.Bottom - rect.Top));
  } else {
    pixman_region32_init(&r_);
  }
}

TRect Region::Box() const {
  const pixman_box32_t* e = pixman_region32_extents(const_cast<pixman_region32_t*>(&r_));
  if (Empty()) return {};
  return {e->x1, e->y1, e->x2, e->y2};
}

void Region::Offset(int dx, int dy) {
  if (dx == 0 && dy == 0) return;
  const TRect box = Box();
  // Keep every coordinate inside the limit; a region pushed beyond it loses what falls outside.
  const int64_t l = int64_t{box.Left} + dx, t = int64_t{box.Top} + dy;
  const int64_t r = int64_t{box.Right} + dx, b = int64_t{box.Bottom} + dy;
  if (l < -kCoordLimit || t < -kCoordLimit || r > kCoordLimit || b > kCoordLimit) {
    // The cut comes before the move, so the limits are shifted back by the offset. For dx = 10 the
    // right limit is kCoordLimit - 10, which lands exactly on kCoordLimit after the translation.
    IntersectRect({ClampCoord(-kCoordLimit - int64_t{dx}), ClampCoord(-kCoordLimit - int64_t{dy}),
                   ClampCoord(kCoordLimit - int64_t{dx}), ClampCoord(kCoordLimit - int64_t{dy})});
  }
  pixman_region32_translate(&r_, dx, dy);
}

void Region::IntersectRect(const TRect& rect) {
  if (rect.Left >= rect.Right || rect.Top >= rect.Bottom) {
    pixman_region32_clear(&r_);
    return;
  }
  pixman_region32_intersect_rect(&r_, &r_, rect.Left, rect.Top, static_cast<unsigned>(rect.Right - rect.Left),
                                 static_cast<unsigned>(rect.Bottom - rect.Top));
}

void Region::SetIntersection(const Region& source, const TRect& rect) {
  int count = 0;
  const pixman_box32_t* boxes = source.Boxes(count);
  // With at most one box there is nothing to search, and an empty rectangle simply clears the
  // result.
  if (count <= 1 || rect.Left >= rect.Right || rect.Top >= rect.Bottom) {
    if (this != &source) pixman_region32_copy(&r_, &source.r_);
    IntersectRect(rect);
    return;
  }
  // The first box whose bottom lies below the rectangle's top: the boxes are sorted by bands.
  int i = 0, hi = count;
  while (i < hi) {
    const int mid = (i + hi) / 2;
    if (boxes[mid].y2 <= rect.Top) {
      i = mid + 1;
    } else {
      hi = mid;
    }
  }
  // The cut boxes are gathered here before r_ is released, which is what lets `source` be this
  // region: its box array may be freed by then. Being thread_local, the vector keeps its capacity
  // between calls.
  thread_local std::vector<pixman_box32_t> cut;
  cut.clear();
  for (; i < count && boxes[i].y1 < rect.Bottom; ++i) {
    const pixman_box32_t b{std::max(boxes[i].x1, rect.Left), std::max(boxes[i].y1, rect.Top),
                           std::min(boxes[i].x2, rect.Right), std::min(boxes[i].y2, rect.Bottom)};
    // A box in a crossed band can still miss the rectangle sideways, leaving x1 >= x2.
    if (b.x1 < b.x2 && b.y1 < b.y2) cut.push_back(b);
  }
  // The cut boxes keep their bands' order; making the region merges bands that became alike.
  pixman_region32_fini(&r_);
  if (cut.empty()) {
    pixman_region32_init(&r_);
  } else {
    pixman_region32_init_rects(&r_, cut.data(), static_cast<int>(cut.size()));
  }
}

}  // namespace zyk::gdi::detail
