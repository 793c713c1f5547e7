// Frames on a canvas: 3D bevel rings, drop-shadow frames, the standard border styles, two-colour outlines and
// small arrow triangles. Routines that take the rectangle by reference leave it inset to the area inside the
// frame, so that frames stack; they draw with the canvas's pen and brush and leave them as they set them.
#pragma once

#include <cstdint>

#include <zyk/foundation/graphics/drawing_types.h>
#include <zyk/platform/rtl/geometry.h>
#include <zyk/platform/vcl/graphics/colors.h>

namespace zyk {

class TCanvas;

/// One bevel ring `width` pixels wide: the lowered styles put the shadow colour top and left, the raised ones
/// the light colour; bvNormal is black all round; the frame styles take one pixel more on each side. False (and
/// the rectangle unchanged) for bvNone, bvShadow and widths of 0 or less.
bool ZYKDrawFrame3D(TCanvas& canvas, TRect& rect, TZYKBevelStyle style, TColor light, TColor shadow, int32_t width);
/// A frame with a drop shadow `depth` pixels to the bottom right; the corners the shadow leaves open take the
/// background colour unless `transparent`. `unused` is ignored.
bool ZYKDrawFrameShadow(TCanvas& canvas, TRect& rect, TColor frameColor, TColor shadowColor, TColor background,
                        uint8_t depth, uint8_t frameWidth, bool transparent, int32_t unused = 0);
/// The standard border style through DrawEdge; `flags` are further BF_ sides and options.
bool ZYKDrawStdFrame(TCanvas& canvas, TRect& rect, TZYKBorderStyle style, uint16_t flags);
/// The width layout reserves for a style on every side: 0, 1 (single styles) or 2.
int32_t ZYKDrawStdFrameExt(TZYKBorderStyle style);
/// Top and left in one colour, bottom and right in the other.
void ZYKDrawBorder(TCanvas& canvas, TRect rect, TColor topLeft, TColor bottomRight);
/// An arrow head `size` rows high (2..15) and 2 * size - 1 wide. Pointing down its top row starts at x; pointing
/// up its apex is at x + size / 2. Disabled: grey text colour over a highlight copy one pixel down and right.
void ZYKDrawTriangle(TCanvas& canvas, int32_t x, int32_t y, int32_t size, TColor color, bool down, bool enabled);

}  // namespace zyk
