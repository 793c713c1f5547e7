// Regions: sets of pixels made of rectangles, ellipses and polygons, combined, tested, painted and stored.
#pragma once

#include <zyk/platform/rtl/wintypes.h>

namespace zyk::win {

constexpr DWORD RDH_RECTANGLES = 1;

/// The header of region data: 32 bytes, then nCount rectangles of four 32-bit values, banded by y then x.
struct RGNDATAHEADER {
  DWORD dwSize = 32;
  DWORD iType = RDH_RECTANGLES;
  DWORD nCount = 0;
  DWORD nRgnSize = 0;
  RECT rcBound;
};
static_assert(sizeof(RGNDATAHEADER) == 32);

struct RGNDATA {
  RGNDATAHEADER rdh;
  char Buffer[1];
};

/// Coordinates beyond +-2^30 are clamped; so is any region that would reach past them.
HRGN CreateRectRgn(int left, int top, int right, int bottom);
HRGN CreateRectRgnIndirect(const RECT* rect);
HRGN CreateEllipticRgn(int left, int top, int right, int bottom);
HRGN CreateEllipticRgnIndirect(const RECT* rect);
HRGN CreateRoundRectRgn(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight);
HRGN CreatePolygonRgn(const POINT* points, int count, int fillMode);
HRGN CreatePolyPolygonRgn(const POINT* points, const int* counts, int polygons, int fillMode);
BOOL SetRectRgn(HRGN region, int left, int top, int right, int bottom);

/// `dst` may be one of the sources. Returns the complexity of the result, ERROR on failure. ORing a rectangle into
/// the destination itself is cheap however large the region (the merge waits for the next use); it answers
/// COMPLEXREGION then, even where the result happens to be one rectangle.
int CombineRgn(HRGN dst, HRGN src1, HRGN src2, int mode);
int OffsetRgn(HRGN region, int dx, int dy);
/// Right and bottom edges lie outside.
BOOL PtInRegion(HRGN region, int x, int y);
BOOL RectInRegion(HRGN region, const RECT* rect);
int GetRgnBox(HRGN region, RECT* rect);
BOOL EqualRgn(HRGN a, HRGN b);

/// With no buffer, or one too small, returns the size needed (too small: 0).
DWORD GetRegionData(HRGN region, DWORD size, RGNDATA* data);
/// Validates the data (header, counts, sizes, each rectangle); the transform must be null.
HRGN ExtCreateRegion(const void* transform, DWORD size, const RGNDATA* data);

BOOL FillRgn(HDC dc, HRGN region, HBRUSH brush);
BOOL PaintRgn(HDC dc, HRGN region);
BOOL InvertRgn(HDC dc, HRGN region);
/// A border `width` x `height` wide inside the region's edges.
BOOL FrameRgn(HDC dc, HRGN region, HBRUSH brush, int width, int height);

}  // namespace zyk::win
