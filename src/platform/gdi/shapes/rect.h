// Rectangle and point helpers, and MulDiv.
#pragma once

#include <zyk/platform/rtl/wintypes.h>

namespace zyk::win {

/// a * b / c rounded to nearest, halves away from zero; -1 when c is 0 or the result does not fit.
int MulDiv(int a, int b, int c);

BOOL SetRect(RECT* r, int left, int top, int right, int bottom);
BOOL SetRectEmpty(RECT* r);
BOOL CopyRect(RECT* dst, const RECT* src);
/// Right and bottom lie outside.
BOOL PtInRect(const RECT* r, POINT p);
/// Empty when right <= left or bottom <= top.
BOOL IsRectEmpty(const RECT* r);
BOOL EqualRect(const RECT* a, const RECT* b);
BOOL OffsetRect(RECT* r, int dx, int dy);
BOOL InflateRect(RECT* r, int dx, int dy);
/// False and an empty result when they do not meet.
BOOL IntersectRect(RECT* dst, const RECT* a, const RECT* b);
/// Ignores an empty rectangle; false when both are empty.
BOOL UnionRect(RECT* dst, const RECT* a, const RECT* b);
/// `a` less `b` when that leaves a rectangle, else `a`; false when the result is empty.
BOOL SubtractRect(RECT* dst, const RECT* a, const RECT* b);

}  // namespace zyk::win
