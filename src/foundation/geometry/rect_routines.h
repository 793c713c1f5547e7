// Rectangles and point lists: growing, measuring and fitting rectangles, the
// bounding box of a rotated rectangle, the start point of rotated text.
//
// Angles are in degrees, counter-clockwise, and worked in extended precision;
// rounding takes halves to even. Coordinates that leave the 32-bit range wrap.
#pragma once

#include <cstdint>
#include <span>

#include <zyk/platform/rtl/geometry.h>

namespace zyk {

/// A device offset packed as the clipping routines take it: X in the low 16 bits, Y in the high 16, each a signed
/// 16-bit number, so that a control partly left of or above its parent's origin keeps its place.
constexpr uint32_t ZYKPackOffset(int32_t x, int32_t y) {
  return static_cast<uint32_t>(static_cast<uint16_t>(x)) | (static_cast<uint32_t>(static_cast<uint16_t>(y)) << 16);
}
constexpr TPoint ZYKUnpackOffset(uint32_t offset) {
  return TPoint{static_cast<int16_t>(offset & 0xFFFF), static_cast<int16_t>(offset >> 16)};
}

/// `r` grown by `n` on every side; a negative `n` shrinks it.
TRect ZYKExpandRect(TRect r, int32_t n);
/// Moves the right and bottom edges.
void ZYKAdjustRect(TRect& r, int32_t dX, int32_t dY);
/// Adds each value to its edge.
void ZYKAdjustRectExt(TRect& r, int32_t dLeft, int32_t dTop, int32_t dRight, int32_t dBottom);
/// Width and height, negative for an inverted rectangle.
void ZYKGetRectWH(const TRect& r, int32_t& width, int32_t& height);
/// True when both corners of `inner` lie in `outer` by the point-in-rectangle
/// test, which leaves out the right and bottom edges: so a rectangle does not
/// lie within itself.
bool ZYKRectinRect(const TRect& inner, const TRect& outer);
/// The largest rectangle of `source`'s proportions that fits into `target`,
/// at `target`'s top-left corner. An empty `source` gives the empty rectangle there.
TRect ZYKAffineRect(const TRect& source, const TRect& target);
/// `r` becomes the bounding box of itself rotated about its centre by `angle`
/// degrees, moved to start at (0, 0). Angle 0 leaves it unchanged.
void ZYKCalcRotRect(TRect& r, int32_t angle);

/// Where text of width `w` and height `h` rotated by `angle` starts, across and down.
int32_t ZYKRotatedXPos(int32_t angle, int32_t w, int32_t h);
int32_t ZYKRotatedYPos(int32_t angle, int32_t w, int32_t h);

/// The mean of the first `n` points (of all of them when the list is shorter),
/// each coordinate's sum divided toward zero; (0, 0) for no points.
TPoint ZYKMidpoint(std::span<const TPoint> points, int32_t n);
void ZYKOffsetPoints(std::span<TPoint> points, int32_t dX, int32_t dY);
void ZYKNullPoints(std::span<TPoint> points);

}  // namespace zyk
