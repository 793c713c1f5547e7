// A set of pixels as disjoint rectangles: the layer's update areas, damage and
// visible areas. Small and exact; no region handle needed.
#pragma once

#include <span>
#include <vector>

#include <zyk/platform/rtl/geometry.h>

namespace zyk::user {

inline bool IsEmpty(const TRect& r) { return r.Right <= r.Left || r.Bottom <= r.Top; }
inline TRect Intersect(const TRect& a, const TRect& b) {
  const TRect r{a.Left > b.Left ? a.Left : b.Left, a.Top > b.Top ? a.Top : b.Top, a.Right < b.Right ? a.Right : b.Right,
                a.Bottom < b.Bottom ? a.Bottom : b.Bottom};
  return IsEmpty(r) ? TRect{} : r;
}
TRect Union(const TRect& a, const TRect& b);
inline TRect Offset(TRect r, TPoint by) { return {r.Left + by.X, r.Top + by.Y, r.Right + by.X, r.Bottom + by.Y}; }
bool Contains(const TRect& r, TPoint p);

class RectSet {
 public:
  RectSet() = default;
  explicit RectSet(const TRect& r) { Add(r); }
  /// Rectangles known to be disjoint and not empty (a region's), taken as they are.
  static RectSet OfDisjoint(std::vector<TRect> rects) {
    RectSet s;
    s.rects_ = std::move(rects);
    return s;
  }

  bool Empty() const { return rects_.empty(); }
  std::span<const TRect> Rects() const { return rects_; }
  TRect Bounds() const;
  bool Contains(TPoint p) const;
  bool Intersects(const TRect& r) const;

  void Clear() { rects_.clear(); }
  void Add(const TRect& r);
  void Add(const RectSet& other);
  void Subtract(const TRect& r);
  void Subtract(const RectSet& other);
  void IntersectWith(const TRect& r);
  void IntersectWith(const RectSet& other);
  void Translate(TPoint by);

  friend bool operator==(const RectSet& a, const RectSet& b);

 private:
  std::vector<TRect> rects_;
};

}  // namespace zyk::user
