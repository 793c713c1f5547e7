// Outlines for shaped windows beyond those the window system makes itself: diamond, star, octagon, comb and the
// two shields. Each builder returns a new region that the caller owns (or hands to a window).
//
// The frame painters trace the same outlines, so the vertices are available on their own too.
#pragma once

#include <array>

#include <zyk/platform/gdi/gdi.h>
#include <zyk/platform/rtl/geometry.h>

namespace zyk {

/// Vertices of the polygonal outlines of `r`, in drawing order.
std::array<TPoint, 4> ZYKDiamondPoints(const TRect& r);
/// Five-pointed, one point up, clockwise from the top point.
std::array<TPoint, 10> ZYKStarPoints(const TRect& r);
/// The sides cut at thirds.
std::array<TPoint, 8> ZYKOctagonPoints(const TRect& r);
/// A hexagon standing on a point: points at the top and bottom middle.
std::array<TPoint, 6> ZYKCombPoints(const TRect& r);

win::HRGN ZYKCreateDiamondRgn(const TRect& r);
win::HRGN ZYKCreateStarRgn(const TRect& r);
win::HRGN ZYKCreateOctagonRgn(const TRect& r);
win::HRGN ZYKCreateCombRgn(const TRect& r);
/// A shield with a round bottom and two concave notches at the top. Built from the rectangle's width and height
/// only: the region starts at (0, 0) whatever the rectangle's left and top are.
win::HRGN ZYKCreateRoundShieldRgn(const TRect& r);
/// A shield with a pointed bottom and the same notches; also placed at (0, 0).
win::HRGN ZYKCreateSharpShieldRgn(const TRect& r);

}  // namespace zyk
