// Bitmaps: device-dependent ones, device-independent bits in and out, and single pixels.
#pragma once

#include <cstdint>

#include <zyk/platform/rtl/wintypes.h>

namespace zyk::win {

struct BITMAP {
  LONG bmType = 0;
  LONG bmWidth = 0;
  LONG bmHeight = 0;
  LONG bmWidthBytes = 0;  ///< bytes per row, a multiple of 2
  WORD bmPlanes = 1;
  WORD bmBitsPixel = 0;
  void* bmBits = nullptr;  ///< the pixels of a DIB section, else null
};

struct RGBQUAD {
  BYTE rgbBlue = 0;
  BYTE rgbGreen = 0;
  BYTE rgbRed = 0;
  BYTE rgbReserved = 0;
};

/// As stored in BMP files: 40 bytes.
struct BITMAPINFOHEADER {
  DWORD biSize = 40;
  LONG biWidth = 0;
  LONG biHeight = 0;  ///< positive: rows bottom-up; negative: top-down
  WORD biPlanes = 1;
  WORD biBitCount = 0;
  DWORD biCompression = 0;
  DWORD biSizeImage = 0;
  LONG biXPelsPerMeter = 0;
  LONG biYPelsPerMeter = 0;
  DWORD biClrUsed = 0;
  DWORD biClrImportant = 0;
};
static_assert(sizeof(BITMAPINFOHEADER) == 40);

/// The header and, in the same memory after it, the colour table (or three masks for BI_BITFIELDS).
struct BITMAPINFO {
  BITMAPINFOHEADER bmiHeader;
  RGBQUAD bmiColors[1];
};

struct DIBSECTION {
  BITMAP dsBm;
  BITMAPINFOHEADER dsBmih;
  DWORD dsBitfields[3] = {0, 0, 0};
  HANDLE dshSection = 0;
  DWORD dsOffset = 0;
};

constexpr DWORD BI_RGB = 0, BI_RLE8 = 1, BI_RLE4 = 2, BI_BITFIELDS = 3;
constexpr UINT DIB_RGB_COLORS = 0, DIB_PAL_COLORS = 1;
constexpr DWORD CBM_INIT = 4;

/// Largest side and pixel count a bitmap may have; larger asks fail rather than allocate.
constexpr LONG kMaxBitmapSide = 65536;
#ifdef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
constexpr int64_t kMaxBitmapPixels = int64_t{1} << 22;
#else
constexpr int64_t kMaxBitmapPixels = int64_t{1} << 28;
#endif

/// `bits`, when given, holds rows of `bitsPerPixel` bits padded to 16 bits, top row first. 1 bit per pixel makes a
/// monochrome bitmap (0 black, 1 white); other depths are kept as 32-bit colour and report their depth.
HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
HBITMAP CreateBitmapIndirect(const BITMAP& bitmap);
/// Of the DC's format: monochrome when the DC has a monochrome bitmap selected, else colour.
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);
/// 32-bit sections (BI_RGB or BI_BITFIELDS) share their bits with the caller (`*bits`); other depths fail: the
/// layer keeps every picture as 32-bit pixels, and other depths go through CreateDIBitmap, SetDIBits and GetDIBits.
HBITMAP CreateDIBSection(HDC dc, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section, DWORD offset);
HBITMAP CreateDIBitmap(HDC dc, const BITMAPINFOHEADER* header, DWORD init, const void* bits, const BITMAPINFO* info,
                       UINT usage);

/// Reads rows [start, start+lines) (counted from the bottom for a bottom-up ask) into `bits` in the format of
/// `info` (1, 4, 8, 16, 24, 32 bits; for 1 to 8 bits the colour table is built and colours reduced to it). With no
/// bits it fills in the header (and the table). Returns the rows copied, 0 on failure.
int GetDIBits(HDC dc, HBITMAP bitmap, UINT start, UINT lines, void* bits, BITMAPINFO* info, UINT usage);
int SetDIBits(HDC dc, HBITMAP bitmap, UINT start, UINT lines, const void* bits, const BITMAPINFO* info, UINT usage);
int SetDIBitsToDevice(HDC dc, int x, int y, DWORD width, DWORD height, int srcX, int srcY, UINT start, UINT lines,
                      const void* bits, const BITMAPINFO* info, UINT usage);
int StretchDIBits(HDC dc, int x, int y, int width, int height, int srcX, int srcY, int srcWidth, int srcHeight,
                  const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop);

LONG GetBitmapBits(HBITMAP bitmap, LONG size, void* bits);
LONG SetBitmapBits(HBITMAP bitmap, DWORD size, const void* bits);
BOOL GetBitmapDimensionEx(HBITMAP bitmap, SIZE* size);

/// CLR_INVALID outside the clip or the surface.
COLORREF GetPixel(HDC dc, int x, int y);
/// Returns the colour set, or CLR_INVALID (-1) when nothing was drawn.
COLORREF SetPixel(HDC dc, int x, int y, COLORREF color);
BOOL SetPixelV(HDC dc, int x, int y, COLORREF color);

}  // namespace zyk::win
