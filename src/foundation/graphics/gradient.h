// Area fills: a bitmap as pattern or as texture, a colour gradient in eight styles, and two bitmap sources
// (a graphic on a solid background, a copy of the screen).
#pragma once

#include <cstdint>
#include <vector>

#include <zyk/foundation/graphics/drawing_types.h>
#include <zyk/platform/rtl/geometry.h>
#include <zyk/platform/rtl/wintypes.h>
#include <zyk/platform/vcl/graphics/colors.h>

namespace zyk {

class TBitmap;
class TCanvas;
class TGraphic;

/// A gradient's colours as RGB values: the start colour first, the end colour last.
using TZYKColorList = std::vector<TColor>;

/// Flags of the gradient painters.
inline constexpr uint16_t kGradientClip = 0x0001,  ///< clip to the rectangle (not with kGradientBuffered)
    kGradientBuffered = 0x0004,                    ///< paint off-screen, then draw at the rectangle's corner
    kGradientPalette = 0x1000;                     ///< select and realise the palette, palette-relative colours

/// Fills the rectangle with the bitmap as pattern (from the context's brush origin), AND-ed with what is there.
void ZYKFillPattern(win::HDC dc, const TRect& rect, TBitmap* bitmap);
/// Tiles the bitmap so that the rectangle's corner shows the bitmap's pixel at `origin`. Nothing for an empty
/// bitmap or rectangle or a negative origin.
void ZYKFillTexture(win::HDC dc, const TRect& rect, TBitmap* bitmap, const TPoint& origin);
/// The bitmap takes the graphic's size, the colour, and the graphic drawn at (0, 0).
void ZYKIcon2Bitmap(TBitmap* bitmap, TGraphic* icon, TColor color);
/// The bitmap takes the rectangle's size and the screen's pixels there.
void ZYKBmpFromDesktop(TBitmap* bitmap, const TRect& rect);

/// `count` colours from start to end, evenly; nothing for a nil list or a count of 0.
void ZYKGradientCreateColorList(TColor start, TColor end, uint8_t count, TZYKColorList* list);
/// A palette of the list's colours, or 0 for a nil or empty list; the caller deletes it.
win::HPALETTE ZYKGradientCreatePalette(const TZYKColorList* list);
/// Paints the colours in bands of the style over the rectangle. The square, elliptic and corner styles put
/// colour 0 in the middle or the corner; the elliptic one reaches beyond the rectangle unless clipped.
/// `clipOffset` moves the clip: X in the low 16 bits, Y in the high 16, both unsigned.
void ZYKGradientPaintExt(TCanvas& canvas, const TRect& rect, TZYKGradientStyle style, const TZYKColorList* list,
                         win::HPALETTE palette, uint16_t flags, uint32_t clipOffset);
/// The same in one call from two colours.
void ZYKGradientPaint(TCanvas& canvas, const TRect& rect, TColor start, TColor end, uint8_t count,
                      TZYKGradientStyle style, uint16_t flags, uint32_t clipOffset);

}  // namespace zyk
