// Device-independent bitmap formats: reading their rows into 32-bit pixels and writing them back.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <zyk/platform/gdi/bitmaps/bitmap.h>

namespace zyk::gdi::detail {

/// A checked description of a DIB header with its colour table and masks.
struct DibFormat {
  int width = 0, height = 0;  ///< height positive
  bool topDown = false;
  int bitCount = 0;
  win::DWORD compression = win::BI_RGB;
  size_t rowBytes = 0;            ///< rows padded to 32 bits (uncompressed)
  std::vector<uint32_t> colors;   ///< the table as 0x00RRGGBB
  uint32_t masks[3] = {0, 0, 0};  ///< red, green, blue for 16 and 32 bits

  size_t ImageBytes() const { return rowBytes * static_cast<size_t>(height); }
};

/// 1, 4, 8, 16, 24 or 32 bits per pixel.
constexpr bool DibDepthKnown(int bits) {
  return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

/// Checks the header (sizes within limits, known depth and compression) and reads its table; `infoBytes` is how
/// much of the info may be read (0: trust the header's own size and table).
bool ParseDib(const win::BITMAPINFO* info, size_t infoBytes, DibFormat& out, win::UINT usage = win::DIB_RGB_COLORS);

/// Converts stored row `row` (0 = first stored) of uncompressed bits into 32-bit pixels.
void ReadRow(const DibFormat& f, const uint8_t* bits, uint32_t* out);
/// Decodes run-length coded bits (RLE8, RLE4) into 32-bit rows in stored order (bottom-up); pixels the codes skip
/// stay 0 in `pixels`. False when the data end early or go out of bounds.
bool DecodeRle(const DibFormat& f, std::span<const uint8_t> data, std::vector<uint32_t>& pixels);

/// Writes 32-bit pixels as a row of `f` (its colour table already chosen).
void WriteRow(const DibFormat& f, const uint32_t* in, uint8_t* out);
/// Chooses a colour table of at most 2^bitCount entries for these pixels: exact when they have that few colours,
/// else a fixed palette. `mono` gives black and white.
std::vector<uint32_t> ChooseTable(int bitCount, bool mono, const std::vector<const uint32_t*>& rows, int width);

}  // namespace zyk::gdi::detail
