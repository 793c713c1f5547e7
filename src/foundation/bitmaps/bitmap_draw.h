// Bitmap routines: solid and grey copies, mask-and-image pairs, the placing painter with its wrappers, the
// embossed disabled look and composing onto a back picture.
//
// Masked pictures: a white mask pixel is transparent, a black one opaque; image pixels under white mask pixels
// are black; drawing ANDs the mask and then ORs the image.
#pragma once

#include <cstdint>

#include <zyk/platform/rtl/geometry.h>
#include <zyk/platform/rtl/wintypes.h>
#include <zyk/platform/vcl/graphics/colors.h>

namespace zyk {

class TBitmap;
class TCanvas;
class TObject;

/// Drawing flags of ZYKBmpDrawExt and its wrappers; other bits are ignored. Tile wins over stretch, stretch over
/// centre; with none of them the picture is drawn at its own size at the destination's top-left corner.
inline constexpr uint16_t kBmpClip = 0x0001,  ///< clip to the destination (clipped variants only)
    kBmpCenter = 0x0008,                      ///< centre at its own size
    kBmpStretch = 0x0010,                     ///< stretch to the destination
    kBmpKeepHeight = 0x0200,                  ///< with stretch: the destination's height, width by aspect
    kBmpKeepWidth = 0x0400,                   ///< with stretch: the destination's width, height by aspect
    kBmpKeepAspect = 0x0600,                  ///< with stretch: fitted whole at the top-left corner
    kBmpTile = 0x0020,                        ///< tiles from the top-left corner; the last ones overhang
    kBmpTransparent = 0x0040,                 ///< leave out the given colour
    kBmpBrushCopy = 0x0080,                   ///< the bitmap's transparent colour replaced by the given colour
    kBmpMasked = 0x0100,                      ///< the caller gives the mask canvas
    kBmpPalette = 0x1000;                     ///< select and realise the bitmap's palette (whole-bitmap wrappers)

/// Whether the painters select and realise a palette they are asked to: not when the application's Options hold
/// aoAutoRealizePalette while the display has fewer than 9 bits a pixel.
bool ZYKPaletteWanted();

/// Sizes the bitmap to the rectangle and fills it with `color`; nothing for nil or an empty rectangle.
void ZYKBmpCreateFromRect(TBitmap* bitmap, const TRect& rect, TColor color);
/// `dest` becomes a four-level grey copy of `source`; pixels of the corner pixel's colour stay as they are.
void ZYKBmpCreateGrayscale(TBitmap* dest, TBitmap* source);
/// The mask (transparent pixels white) and the image (transparent pixels black) of `bitmap`'s whole area.
void ZYKBmpCreateMasks(TBitmap* bitmap, TBitmap* mask, TBitmap* image, TColor transparentColor);
void ZYKBmpCreateMasksExt(TCanvas* source, const TRect& sourceRect, TBitmap* mask, TBitmap* image,
                          TColor transparentColor);

/// The central painter. `aux` is the bitmap for kBmpBrushCopy and the mask canvas for kBmpMasked, else nil.
/// `drawn` becomes the placed picture's rectangle (the destination when that is empty; empty when nothing is).
void ZYKBmpDrawExt(TCanvas& canvas, const TRect& dest, TCanvas* source, const TRect& sourceRect, uint16_t flags,
                   TColor color, win::HPALETTE palette, TObject* aux, TRect& drawn);
/// ZYKBmpDrawExt clipped to `dest` moved by `clipOffset` (ZYKPackOffset: X in the low 16 bits, Y in the high, both
/// signed) when kBmpClip is set.
void ZYKBmpClipDrawExt(TCanvas& canvas, const TRect& dest, TCanvas* source, const TRect& sourceRect, uint16_t flags,
                       uint32_t clipOffset, TColor color, TObject* aux);
/// Draws the whole bitmap; a bitmap whose canvas pen stands at X = -1 is not drawn.
void ZYKBmpDraw(TCanvas& canvas, const TRect& rect, TBitmap* bitmap, uint16_t flags, TColor color, TRect& drawn);
void ZYKBmpClipDraw(TCanvas& canvas, const TRect& rect, TBitmap* bitmap, uint16_t flags, uint32_t clipOffset,
                    TColor color);
/// Stretched to the rectangle, through the bitmap's palette.
void ZYKBmpStretchDraw(TCanvas& canvas, const TRect& rect, TBitmap* bitmap);
/// Fills `dest` with the source's transparent colour and embosses the source's dark pixels at (x, y): button
/// highlight one pixel down and right, button shadow above it.
void ZYKBmpDrawDisabledState(TBitmap* dest, TBitmap* source, int32_t x, int32_t y);
void ZYKCopyBmpSize(TBitmap* source, TBitmap* dest);
/// Lays `bitmap` (without its `maskColor` pixels) over `back` and draws the result without its
/// `transparentColor` pixels at the rectangle's top-left corner. Both bitmaps are overwritten: `bitmap` becomes
/// its own mask.
void ZYKMaskBmpDraw(TCanvas* canvas, const TRect& rect, TBitmap* bitmap, TBitmap* back, TColor maskColor,
                    TColor transparentColor);

}  // namespace zyk
