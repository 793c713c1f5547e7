// Block transfers with raster operations, and filling rectangles with brushes.
#pragma once

#include <zyk/platform/rtl/wintypes.h>

namespace zyk::win {

// Ternary raster operations: the code in bits 16..23 decides; the low word is the traditional encoding.
constexpr DWORD SRCCOPY = 0x00CC0020, SRCPAINT = 0x00EE0086, SRCAND = 0x008800C6, SRCINVERT = 0x00660046,
                SRCERASE = 0x00440328, NOTSRCCOPY = 0x00330008, NOTSRCERASE = 0x001100A6, MERGECOPY = 0x00C000CA,
                MERGEPAINT = 0x00BB0226, PATCOPY = 0x00F00021, PATPAINT = 0x00FB0A09, PATINVERT = 0x005A0049,
                DSTINVERT = 0x00550009, BLACKNESS = 0x00000042, WHITENESS = 0x00FF0062;
constexpr DWORD NOMIRRORBITMAP = 0x80000000, CAPTUREBLT = 0x40000000;

/// Copies from `src` (may be the same DC, overlapping either way) combined by `rop`. The part of the source
/// rectangle outside the source bitmap leaves the destination alone. A monochrome source paints its 0 bits in the
/// destination's text colour and 1 bits in its background colour; to a monochrome destination, source pixels
/// of the source DC's background colour become 1 and all others 0.
BOOL BitBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY, DWORD rop);
/// Nearest-pixel scaling; a negative width or height mirrors.
BOOL StretchBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY, int srcWidth, int srcHeight,
                DWORD rop);
/// The DC's brush against the destination; the code may not use a source.
BOOL PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop);

/// `brush` may be a system colour index + 1.
int FillRect(HDC dc, const RECT* rect, HBRUSH brush);
int FrameRect(HDC dc, const RECT* rect, HBRUSH brush);
BOOL InvertRect(HDC dc, const RECT* rect);

}  // namespace zyk::win
