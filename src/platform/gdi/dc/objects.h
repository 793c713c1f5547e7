// GDI objects in general: stock objects, selecting, deleting, describing; pens and brushes.
#pragma once

#include <cstdint>

#include <zyk/platform/rtl/wintypes.h>

namespace zyk::win {

// Object types (GetObjectType).
constexpr DWORD OBJ_PEN = 1, OBJ_BRUSH = 2, OBJ_DC = 3, OBJ_PAL = 5, OBJ_FONT = 6, OBJ_BITMAP = 7, OBJ_REGION = 8,
                OBJ_MEMDC = 10, OBJ_EXTPEN = 11;

// Stock objects.
constexpr int WHITE_BRUSH = 0, LTGRAY_BRUSH = 1, GRAY_BRUSH = 2, DKGRAY_BRUSH = 3, BLACK_BRUSH = 4, NULL_BRUSH = 5,
              HOLLOW_BRUSH = NULL_BRUSH, WHITE_PEN = 6, BLACK_PEN = 7, NULL_PEN = 8, OEM_FIXED_FONT = 10,
              ANSI_FIXED_FONT = 11, ANSI_VAR_FONT = 12, SYSTEM_FONT = 13, DEVICE_DEFAULT_FONT = 14,
              DEFAULT_PALETTE = 15, SYSTEM_FIXED_FONT = 16, DEFAULT_GUI_FONT = 17, DC_BRUSH = 18, DC_PEN = 19;

// Pen styles.
constexpr int PS_SOLID = 0, PS_DASH = 1, PS_DOT = 2, PS_DASHDOT = 3, PS_DASHDOTDOT = 4, PS_NULL = 5, PS_INSIDEFRAME = 6,
              PS_STYLE_MASK = 0x0F;

// Brush styles and hatches.
constexpr UINT BS_SOLID = 0, BS_NULL = 1, BS_HOLLOW = BS_NULL, BS_HATCHED = 2, BS_PATTERN = 3, BS_DIBPATTERN = 5,
               BS_DIBPATTERNPT = 6, BS_PATTERN8X8 = 7;
constexpr int HS_HORIZONTAL = 0, HS_VERTICAL = 1, HS_FDIAGONAL = 2, HS_BDIAGONAL = 3, HS_CROSS = 4, HS_DIAGCROSS = 5;

constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

struct LOGPEN {
  UINT lopnStyle = PS_SOLID;
  POINT lopnWidth;  ///< only X counts
  COLORREF lopnColor = 0;
};

struct LOGBRUSH {
  UINT lbStyle = BS_SOLID;
  COLORREF lbColor = 0;
  UINT_PTR lbHatch = 0;  ///< the hatch style, or the pattern bitmap for BS_PATTERN
};

HGDIOBJ GetStockObject(int index);
/// Selects a pen, brush, font or bitmap and returns the one it replaces; 0 on failure. For a region it sets the
/// clip and returns the region's complexity.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
/// False for a stale handle and for a bitmap still selected into a DC. A selected pen, brush or font goes on
/// drawing until it is deselected. Stock objects are never deleted.
BOOL DeleteObject(HGDIOBJ object);
/// Copies the object's description (LOGPEN, LOGBRUSH, LOGFONT, BITMAP, DIBSECTION, palette entry count) into
/// `buffer`, at most `size` bytes; with no buffer returns the size needed. 0 on failure.
int GetObject(HGDIOBJ object, int size, void* buffer);
DWORD GetObjectType(HGDIOBJ object);
HGDIOBJ GetCurrentObject(HDC dc, UINT type);

HPEN CreatePen(int style, int width, COLORREF color);
HPEN CreatePenIndirect(const LOGPEN& pen);
HBRUSH CreateSolidBrush(COLORREF color);
HBRUSH CreateHatchBrush(int hatch, COLORREF color);
/// The bitmap is copied; a monochrome one paints its 0 bits in the text colour and 1 bits in the background colour.
HBRUSH CreatePatternBrush(HBITMAP bitmap);
HBRUSH CreateBrushIndirect(const LOGBRUSH& brush);

}  // namespace zyk::win
