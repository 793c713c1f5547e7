/*
 * Implements the rectangle helpers on plain structures, with no DC or other shared state.
 * Rectangles are half-open, so right and bottom lie just outside, and the functions that return a
 * BOOL check their pointers before use. Intersection, union and subtraction lean on IsRectEmpty
 * and store an all-zero rectangle when nothing is left, whatever the coordinates were.
 */
#include <zyk/platform/gdi/shapes/rect.h>

#include <algorithm>

#include <zyk/platform/rtl/numbers.h>

namespace zyk::win {

int MulDiv(int a, int b, int c) { return zyk::MulDiv(a, b, c); }

BOOL SetRect(RECT* r, int left, int top, int right, int bottom) {
  if (!r) return FALSE;
  *r = {left, top, right, bottom};
  return TRUE;
}

BOOL SetRectEmpty(RECT* r) { return SetRect(r, 0, 0, 0, 0); }

BOOL CopyRect(RECT* dst, const RECT* src) {
  if (!dst || !src) return FALSE;
  *dst = *src;
  return TRUE;
}

BOOL PtInRect(const RECT* r, POINT p) {
  return r && p.X >= r->Left && p.X < r->Right && p.Y >= r->Top && p.Y < r->Bottom ? TRUE : FALSE;
}

// A null pointer counts as empty, so the answer is TRUE where the other helpers say FALSE.
BOOL IsRectEmpty(const RECT* r) { return !r || r->Right <= r->Left || r->Bottom <= r->Top ? TRUE : FALSE; }

BOOL EqualRect(const RECT* a, const RECT* b) { return a && b && *a == *b ? TRUE : FALSE; }

namespace {
// Adding as unsigned makes overflow well defined: 2147483647 + 1 becomes -2147483648.
int32_t Add(int32_t a, int32_t b) {  // wraps, as the system does
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
}  // namespace

BOOL OffsetRect(RECT* r, int dx, int dy) {
  if (!r) return FALSE;
  *r = {Add(r->Left, dx), Add(r->Top, dy), Add(r->Right, dx), Add(r->Bottom, dy)};
  return TRUE;
}

// Negative amounts shrink the rectangle, with no stop at zero size: {0, 0, 4, 4} by -3 gives {3,
// 3, 1, 1}, which IsRectEmpty reports as empty.
BOOL InflateRect(RECT* r, int dx, int dy) {
  if (!r) return FALSE;
  *r = {Add(r->Left, -dx), Add(r->Top, -dy), Add(r->Right, dx), Add(r->Bottom, dy)};
  return TRUE;
}

BOOL IntersectRect(RECT* dst, const RECT* a, const RECT* b) {
  if (!dst || !a || !b) return FALSE;
  // Built in a local first, so `dst` may be the same rectangle as `a` or `b`.
  const RECT r{std::max(a->Left, b->Left), std::max(a->Top, b->Top), std::min(a->Right, b->Right),
               std::min(a->Bottom, b->Bottom)};
  if (IsRectEmpty(&r)) {
    *dst = {};
    return FALSE;
  }
  *dst = r;
  return TRUE;
}

BOOL UnionRect(RECT* dst, const RECT* a, const RECT* b) {
  if (!dst || !a || !b) return FALSE;
  const bool ea = IsRectEmpty(a), eb = IsRectEmpty(b);
  if (ea && eb) {
    *dst = {};
    return FALSE;
  }
  if (ea) {
    *dst = *b;
  } else if (eb) {
    *dst = *a;
  } else {
    *dst = {std::min(a->Left, b->Left), std::min(a->Top, b->Top), std::max(a->Right, b->Right),
            std::max(a->Bottom, b->Bottom)};
  }
  return TRUE;
}

BOOL SubtractRect(RECT* dst, const RECT* a, const RECT* b) {
  if (!dst || !a || !b) return FALSE;
  RECT r = *a;
  RECT cut;
  if (IntersectRect(&cut, a, b)) {
    // Only a cut across a whole side leaves a rectangle.
    if (cut.Top == r.Top && cut.Bottom == r.Bottom) {
      if (cut.Left == r.Left) {
        // When `b` covers all of `a`, this sets Left to Right, and the test for an empty result
        // below catches it. A cut through the middle matches neither side and leaves `a` whole.
        r.Left = cut.Right;
      } else if (cut.Right == r.Right) {
        r.Right = cut.Left;
      }
    } else if (cut.Left == r.Left && cut.Right == r.Right) {
      if (cut.Top == r.Top) {
        r.Top = cut.Bottom;
      } else if (cut.Bottom == r.Bottom) {
        r.Bottom = cut.Top;
      }
    }
  }
  if (IsRectEmpty(&r)) {
    *dst = {};
    return FALSE;
  }
  *dst = r;
  return TRUE;
}

}  // namespace zyk::win
