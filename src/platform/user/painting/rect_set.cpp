#include <zyk/platform/user/painting/rect_set.h>

#include <algorithm>

namespace zyk::user {

TRect Union(const TRect& a, const TRect& b) {
  if (IsEmpty(a)) return b;
  if (IsEmpty(b)) return a;
  return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right), std::max(a.Bottom, b.Bottom)};
}

bool Contains(const TRect& r, TPoint p) { return p.X >= r.Left && p.X < r.Right && p.Y >= r.Top && p.Y < r.Bottom; }

// Whether two rectangles that are not empty share a pixel.
static bool Meets(const TRect& a, const TRect& b) {
  return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

// Appends the parts of `r` outside `cut` (at most four).
static void AppendOutside(const TRect& r, const TRect& cut, std::vector<TRect>& out) {
  TRect in = Intersect(r, cut);
  if (IsEmpty(in)) {
    out.push_back(r);
    return;
  }
  if (r.Top < in.Top) out.push_back({r.Left, r.Top, r.Right, in.Top});
  if (in.Bottom < r.Bottom) out.push_back({r.Left, in.Bottom, r.Right, r.Bottom});
  if (r.Left < in.Left) out.push_back({r.Left, in.Top, in.Left, in.Bottom});
  if (in.Right < r.Right) out.push_back({in.Right, in.Top, r.Right, in.Bottom});
}

TRect RectSet::Bounds() const {
  TRect b;
  for (const TRect& r : rects_) b = Union(b, r);
  return b;
}

bool RectSet::Contains(TPoint p) const {
  return std::any_of(rects_.begin(), rects_.end(), [&](const TRect& r) { return user::Contains(r, p); });
}

bool RectSet::Intersects(const TRect& r) const {
  return std::any_of(rects_.begin(), rects_.end(), [&](const TRect& x) { return !IsEmpty(Intersect(x, r)); });
}

void RectSet::Add(const TRect& r) {
  if (IsEmpty(r)) return;
  // Most additions touch nothing that is there, or lie inside one rectangle: no pieces to cut then.
  bool touches = false;
  for (const TRect& have : rects_) {
    const TRect in = Intersect(have, r);
    if (IsEmpty(in)) continue;
    if (in == r) return;
    touches = true;
    break;
  }
  if (!touches) {
    rects_.push_back(r);
    return;
  }
  // Only the rectangles that meet the new one cut it: the others are passed without copying, so that adding to
  // a set of many rectangles (the damage of a form of many controls) stays a scan.
  std::vector<TRect> pieces{r};
  std::vector<TRect> next;
  for (const TRect& have : rects_) {
    bool meets = false;
    for (const TRect& p : pieces)
      if (!IsEmpty(Intersect(p, have))) {
        meets = true;
        break;
      }
    if (!meets) continue;
    next.clear();
    for (const TRect& p : pieces) AppendOutside(p, have, next);
    pieces.swap(next);
    if (pieces.empty()) return;
  }
  rects_.insert(rects_.end(), pieces.begin(), pieces.end());
}

void RectSet::Add(const RectSet& other) {
  for (const TRect& r : other.rects_) Add(r);
}

void RectSet::Subtract(const TRect& r) {
  if (IsEmpty(r)) return;
  // Only the rectangles the cut meets change: the others stay where they are, so that cutting many small
  // rectangles out of a large set (a form's area without its controls) stays a scan of tests.
  size_t kept = 0;
  std::vector<TRect> pieces;
  for (size_t i = 0; i < rects_.size(); ++i) {
    const TRect& have = rects_[i];
    if (!Meets(have, r)) {
      rects_[kept++] = have;
      continue;
    }
    AppendOutside(have, r, pieces);
  }
  rects_.resize(kept);
  rects_.insert(rects_.end(), pieces.begin(), pieces.end());
}

void RectSet::Subtract(const RectSet& other) {
  for (const TRect& r : other.rects_) Subtract(r);
}

void RectSet::IntersectWith(const TRect& r) {
  std::vector<TRect> next;
  for (const TRect& have : rects_) {
    TRect in = Intersect(have, r);
    if (!IsEmpty(in)) next.push_back(in);
  }
  rects_.swap(next);
}

void RectSet::IntersectWith(const RectSet& other) {
  std::vector<TRect> next;
  for (const TRect& a : rects_)
    for (const TRect& b : other.rects_) {
      TRect in = Intersect(a, b);
      if (!IsEmpty(in)) next.push_back(in);
    }
  rects_.swap(next);
}

void RectSet::Translate(TPoint by) {
  for (TRect& r : rects_) r = Offset(r, by);
}

bool operator==(const RectSet& a, const RectSet& b) {
  RectSet x = a;
  x.Subtract(b);
  RectSet y = b;
  y.Subtract(a);
  return x.Empty() && y.Empty();
}

}  // namespace zyk::user
