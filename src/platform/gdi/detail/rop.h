// Raster operations on rows of 32-bit pixels: the ternary ones by code, with loops of their own for the common ones.
#pragma once

#include <cstddef>

#include <cstdint>

namespace zyk::gdi::detail {

constexpr uint32_t kRgbMask = 0x00FFFFFF;

/// Bit P*4 + S*2 + D of `code` is the result for those operand bits, applied to every bit of the words.
constexpr uint32_t Rop3(uint8_t code, uint32_t p, uint32_t s, uint32_t d) {
  uint32_t r = 0;
  for (int i = 0; i < 8; ++i) {
    if (!((code >> i) & 1)) continue;
    r |= ((i & 4) ? p : ~p) & ((i & 2) ? s : ~s) & ((i & 1) ? d : ~d);
  }
  return r & kRgbMask;
}

/// The ternary code of a binary mix mode (R2_BLACK 1 .. R2_WHITE 16): pen as pattern, no source.
constexpr uint8_t Rop2AsRop3(int mode) {
  const int table = (mode - 1) & 15;  // bit P*2 + D
  uint8_t code = 0;
  for (int i = 0; i < 8; ++i) {
    const int p = (i >> 2) & 1, d = i & 1;
    if ((table >> (p * 2 + d)) & 1) code |= static_cast<uint8_t>(1 << i);
  }
  return code;
}

constexpr bool RopUsesSource(uint8_t code) { return ((code >> 2) ^ code) & 0x33; }
constexpr bool RopUsesPattern(uint8_t code) { return ((code >> 4) ^ code) & 0x0F; }
constexpr bool RopUsesDest(uint8_t code) { return ((code >> 1) ^ code) & 0x55; }

/// dst[i] = op(pattern, src[i], dst[i]) for n pixels. `src` may be null when the code does not use it; `pat` null
/// means the solid pattern `solid`.
void Rop3Row(uint8_t code, uint32_t* dst, const uint32_t* src, const uint32_t* pat, uint32_t solid, int n);
/// The same over `rows` rows `dstStep` and `srcStep` pixels apart, with a solid pattern; source and
/// destination must not overlap.
void Rop3Block(uint8_t code, uint32_t* dst, ptrdiff_t dstStep, const uint32_t* src, ptrdiff_t srcStep, uint32_t solid,
               int n, int rows);

/// Sets `n` pixels in each of `rows` rows `step` pixels apart to `value`: FillPixels for a block in one call.
void FillBlock(uint32_t* dst, ptrdiff_t step, int n, int rows, uint32_t value);

}  // namespace zyk::gdi::detail
