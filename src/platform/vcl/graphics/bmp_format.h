// The BMP file format: reading one at a stream's position into a bitmap handle, and writing one.
#pragma once

#include <zyk/platform/rtl/wintypes.h>

namespace zyk {

class TStream;

struct BmpImage {
  win::HBITMAP bitmap = 0;  ///< owned by the caller
  int bitCount = 0;         ///< as stored
  bool mono = false;        ///< a black-and-white one-bit picture
};

/// Reads 1, 4, 8, 16, 24 and 32 bits, BI_RGB, BI_BITFIELDS, RLE8 and RLE4, bottom-up or top-down. Raises
/// EInvalidGraphic on damaged data or absurd sizes (checked before anything is allocated); the stream then stands
/// wherever reading stopped.
BmpImage ReadBmp(TStream& stream);
/// Writes the bitmap with `bitCount` bits per pixel (1, 4, 8 with a colour table; 16, 24, 32).
void WriteBmp(TStream& stream, win::HBITMAP bitmap, int bitCount);

}  // namespace zyk
