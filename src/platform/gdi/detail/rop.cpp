#include <zyk/platform/gdi/detail/rop.h>

#include <algorithm>
#include <cstring>

namespace zyk::gdi::detail {

namespace {

struct SolidPattern {
  uint32_t c;
  uint32_t operator[](int) const { return c; }
};
struct RowPattern {
  const uint32_t* p;
  uint32_t operator[](int i) const { return p[i]; }
};

template <class Op, class Pattern>
void Loop(uint32_t* dst, const uint32_t* src, Pattern pat, int n, Op op) {
  for (int i = 0; i < n; ++i) dst[i] = op(pat[i], src[i], dst[i]) & kRgbMask;
}

template <class Pattern>
void Dispatch(uint8_t code, uint32_t* dst, const uint32_t* src, Pattern pat, int n) {
  using U = uint32_t;
  switch (code) {
    case 0x88:
      return Loop(dst, src, pat, n, [](U, U s, U d) { return s & d; });  // SRCAND
    case 0xEE:
      return Loop(dst, src, pat, n, [](U, U s, U d) { return s | d; });  // SRCPAINT
    case 0x66:
      return Loop(dst, src, pat, n, [](U, U s, U d) { return s ^ d; });  // SRCINVERT
    case 0x44:
      return Loop(dst, src, pat, n, [](U, U s, U d) { return s & ~d; });  // SRCERASE
    case 0x33:
      return Loop(dst, src, pat, n, [](U, U s, U) { return ~s; });  // NOTSRCCOPY
    case 0x11:
      return Loop(dst, src, pat, n, [](U, U s, U d) { return ~(s | d); });  // NOTSRCERASE
    case 0xC0:
      return Loop(dst, src, pat, n, [](U p, U s, U) { return p & s; });  // MERGECOPY
    case 0xBB:
      return Loop(dst, src, pat, n, [](U, U s, U d) { return ~s | d; });  // MERGEPAINT
    case 0xFB:
      return Loop(dst, src, pat, n, [](U p, U s, U d) { return p | ~s | d; });  // PATPAINT
    case 0x55:
      return Loop(dst, src, pat, n, [](U, U, U d) { return ~d; });  // DSTINVERT
    case 0x5A:
      return Loop(dst, src, pat, n, [](U p, U, U d) { return p ^ d; });  // PATINVERT
    case 0xA0:
      return Loop(dst, src, pat, n, [](U p, U, U d) { return p & d; });  // 0xA000C9
    case 0xE2:
      return Loop(dst, src, pat, n, [](U p, U s, U d) { return (s & p) | (~s & d); });  // 0xE20746
    case 0xB8:
      return Loop(dst, src, pat, n, [](U p, U s, U d) { return (s & d) | (~s & p); });  // 0xB8074A
    case 0xFA:
      return Loop(dst, src, pat, n, [](U p, U, U d) { return p | d; });  // R2_MERGEPEN
    case 0x0A:
      return Loop(dst, src, pat, n, [](U p, U, U d) { return ~p & d; });  // R2_MASKNOTPEN
    case 0x0F:
      return Loop(dst, src, pat, n, [](U p, U, U) { return ~p; });  // R2_NOTCOPYPEN
    case 0xA5:
      return Loop(dst, src, pat, n, [](U p, U, U d) { return ~(p ^ d); });  // R2_NOTXORPEN
    default:
      return Loop(dst, src, pat, n, [code](U p, U s, U d) { return Rop3(code, p, s, d); });
  }
}

}  // namespace

void Rop3Row(uint8_t code, uint32_t* dst, const uint32_t* src, const uint32_t* pat, uint32_t solid, int n) {
  if (n <= 0) return;
  if (!src) src = dst;  // read but not used by codes without a source
  switch (code) {
    case 0xAA:
      return;  // destination unchanged
    case 0x00:
      std::fill_n(dst, n, 0u);
      return;
    case 0xFF:
      std::fill_n(dst, n, kRgbMask);
      return;
    case 0xCC:
      std::memmove(dst, src, static_cast<size_t>(n) * 4);
      return;
    case 0xF0:
      if (pat) {
        std::memcpy(dst, pat, static_cast<size_t>(n) * 4);
      } else {
        std::fill_n(dst, n, solid & kRgbMask);
      }
      return;
    default:
      break;
  }
  if (pat) {
    Dispatch(code, dst, src, RowPattern{pat}, n);
  } else {
    Dispatch(code, dst, src, SolidPattern{solid}, n);
  }
}

}  // namespace zyk::gdi::detail
