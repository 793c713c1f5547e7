#include <zyk/platform/gdi/detail/region_data.h>

namespace zyk::gdi::detail {

Region::Region(const TRect& rect) {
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

}  // namespace zyk::gdi::detail
