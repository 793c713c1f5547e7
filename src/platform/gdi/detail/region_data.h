// A region as pixman keeps it, with value semantics.
#pragma once

#include <pixman.h>

#include <zyk/platform/rtl/geometry.h>

namespace zyk::gdi::detail {

class Region {
 public:
  Region() { pixman_region32_init(&r_); }
  explicit Region(const TRect& rect);
  Region(const Region& other) {
    pixman_region32_init(&r_);
    pixman_region32_copy(&r_, &other.r_);
  }
  Region& operator=(const Region& other) {
    if (this != &other) pixman_region32_copy(&r_, &other.r_);
    return *this;
  }
  ~Region() { pixman_region32_fini(&r_); }

  pixman_region32_t* Raw() { return &r_; }
  const pixman_region32_t* Raw() const { return &r_; }
  bool Empty() const { return !pixman_region32_not_empty(const_cast<pixman_region32_t*>(&r_)); }
  TRect Box() const;
  void Offset(int dx, int dy);
  void Intersect(const Region& other) {
    pixman_region32_intersect(&r_, &r_, const_cast<pixman_region32_t*>(&other.r_));
  }
  void IntersectRect(const TRect& rect);
  /// Becomes `source` cut to `rect`, looking only at the bands the rectangle crosses (a region of many boxes costs
  /// a search, not a copy). `source` may be this region.
  void SetIntersection(const Region& source, const TRect& rect);
  const pixman_box32_t* Boxes(int& count) const {
    return pixman_region32_rectangles(const_cast<pixman_region32_t*>(&r_), &count);
  }

 private:
  pixman_region32_t r_;
};

/// Coordinates far out are kept inside the range that pixman's 32-bit boxes and our offsets can carry.
constexpr int32_t kCoordLimit = 0x3FFFFFFF;
inline int32_t ClampCoord(int64_t v) {
  return static_cast<int32_t>(v < -kCoordLimit ? -kCoordLimit : (v > kCoordLimit ? kCoordLimit : v));
}

}  // namespace zyk::gdi::detail
