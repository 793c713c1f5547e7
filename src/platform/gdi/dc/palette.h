// Palettes: real handles on a true-colour device; selecting and realising change nothing visible.
#pragma once

#include <zyk/platform/rtl/wintypes.h>

namespace zyk::win {

// CreatePalette, GetPaletteEntries and SetPaletteEntries copy arrays of these with memcpy, so the
// type must stay plain bytes in this order.
struct PALETTEENTRY {
  BYTE peRed = 0;
  BYTE peGreen = 0;
  BYTE peBlue = 0;
  BYTE peFlags = 0;
};

/// palNumEntries entries follow in the same memory.
struct LOGPALETTE {
  WORD palVersion = 0x300;
  WORD palNumEntries = 0;
  // Stands for the first entry; a palette of 16 needs room for 15 more, which is 60 bytes beyond
  // the struct.
  PALETTEENTRY palPalEntry[1];
};

constexpr BYTE PC_RESERVED = 1, PC_EXPLICIT = 2, PC_NOCOLLAPSE = 4;

// The top byte marks the kind of colour: PALETTERGB(255, 0, 0) is 0x020000FF.
constexpr COLORREF PALETTERGB(BYTE r, BYTE g, BYTE b) { return 0x02000000 | RGB(r, g, b); }
// A WORD cannot reach the mark in the top byte; index 5 gives 0x01000005.
constexpr COLORREF PALETTEINDEX(WORD index) { return 0x01000000 | index; }

HPALETTE CreatePalette(const LOGPALETTE* palette);
HPALETTE CreateHalftonePalette(HDC dc);
HPALETTE SelectPalette(HDC dc, HPALETTE palette, BOOL forceBackground);
UINT RealizePalette(HDC dc);
UINT GetPaletteEntries(HPALETTE palette, UINT start, UINT count, PALETTEENTRY* entries);
UINT SetPaletteEntries(HPALETTE palette, UINT start, UINT count, const PALETTEENTRY* entries);
UINT GetSystemPaletteEntries(HDC dc, UINT start, UINT count, PALETTEENTRY* entries);
UINT GetNearestPaletteIndex(HPALETTE palette, COLORREF color);
COLORREF GetNearestColor(HDC dc, COLORREF color);

}  // namespace zyk::win
