#include <zyk/platform/gdi/dc/surface.h>
#include <zyk/platform/gdi/detail/rop.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zyk::gdi::detail {

namespace {

/// Copies a row. Long rows to another place go with streaming stores, which a full-window copy needs to keep up
/// with the C library's memcpy of the same bytes; the rest through memmove.
void CopyRow(uint32_t* dst, const uint32_t* src, int n) {
  const auto bytes = static_cast<size_t>(n) * 4;
#if defined(__SSE2__)
  constexpr size_t kStreamFrom = 4096;
  const auto d = reinterpret_cast<uintptr_t>(dst), s = reinterpret_cast<uintptr_t>(src);
  if (bytes >= kStreamFrom && (d + bytes <= s || s + bytes <= d)) {
    int i = 0;
    while ((reinterpret_cast<uintptr_t>(dst + i) & 15) != 0 && i < n) {
      dst[i] = src[i];
      ++i;
    }
    for (; i + 16 <= n; i += 16) {
      const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
      const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i + 4));
      const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i + 8));
      const __m128i e = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i + 12));
      _mm_stream_si128(reinterpret_cast<__m128i*>(dst + i), a);
      _mm_stream_si128(reinterpret_cast<__m128i*>(dst + i + 4), b);
      _mm_stream_si128(reinterpret_cast<__m128i*>(dst + i + 8), c);
      _mm_stream_si128(reinterpret_cast<__m128i*>(dst + i + 12), e);
    }
    for (; i < n; ++i) dst[i] = src[i];
    _mm_sfence();
    return;
  }
#endif
  std::memmove(dst, src, bytes);
}

/// The operation of one code: the common ones written out, the others from the truth table at compile time.
template <uint8_t C>
constexpr uint32_t Op(uint32_t p, uint32_t s, uint32_t d) {
  if constexpr (C == 0x88)
    return s & d;  // SRCAND
  else if constexpr (C == 0xEE)
    return s | d;  // SRCPAINT
  else if constexpr (C == 0x66)
    return (s ^ d) & kRgbMask;  // SRCINVERT
  else if constexpr (C == 0x44)
    return s & ~d & kRgbMask;  // SRCERASE
  else if constexpr (C == 0x33)
    return ~s & kRgbMask;  // NOTSRCCOPY
  else if constexpr (C == 0x11)
    return ~(s | d) & kRgbMask;  // NOTSRCERASE
  else if constexpr (C == 0xC0)
    return p & s;  // MERGECOPY
  else if constexpr (C == 0xBB)
    return (~s | d) & kRgbMask;  // MERGEPAINT
  else if constexpr (C == 0xFB)
    return (p | ~s | d) & kRgbMask;  // PATPAINT
  else if constexpr (C == 0x55)
    return ~d & kRgbMask;  // DSTINVERT
  else if constexpr (C == 0x5A)
    return (p ^ d) & kRgbMask;  // PATINVERT
  else if constexpr (C == 0xA0)
    return p & d;  // 0xA000C9
  else if constexpr (C == 0xE2)
    return ((s & p) | (~s & d)) & kRgbMask;  // 0xE20746
  else if constexpr (C == 0xB8)
    return ((s & d) | (~s & p)) & kRgbMask;  // 0xB8074A
  else if constexpr (C == 0xFA)
    return p | d;  // R2_MERGEPEN
  else
    return Rop3(C, p, s, d);
}

/// One loop per code, vectorised by the compiler.
template <uint8_t C>
void SolidLoop(uint32_t* __restrict dst, const uint32_t* __restrict src, uint32_t p, int n) {
  for (int i = 0; i < n; ++i) dst[i] = Op<C>(p, src[i], dst[i]) & kRgbMask;
}
template <uint8_t C>
void PatternLoop(uint32_t* __restrict dst, const uint32_t* __restrict src, const uint32_t* __restrict pat, int n) {
  for (int i = 0; i < n; ++i) dst[i] = Op<C>(pat[i], src[i], dst[i]) & kRgbMask;
}

/// A whole block of rows with one call: small copies cost their pixels, not a call per row.
template <uint8_t C>
void SolidBlock(uint32_t* dst, ptrdiff_t dstStep, const uint32_t* src, ptrdiff_t srcStep, uint32_t p, int n, int rows) {
  constexpr int kAhead = 6;  // destination rows asked for ahead: scattered small copies wait on memory
  for (int r = 0; r < rows; ++r, dst += dstStep, src += srcStep) {
    if (r + kAhead < rows) {
      __builtin_prefetch(dst + kAhead * dstStep, 1);
      __builtin_prefetch(dst + kAhead * dstStep + n - 1, 1);
    }
    SolidLoop<C>(dst, src, p, n);
  }
}

/// A row of zeros standing in for the source of codes that have none (the loops may not alias).
const uint32_t* Zeros(int n) {
  thread_local std::vector<uint32_t> zeros;
  if (zeros.size() < static_cast<size_t>(n)) zeros.assign(static_cast<size_t>(n), 0);
  return zeros.data();
}

using SolidFn = void (*)(uint32_t*, const uint32_t*, uint32_t, int);
using PatternFn = void (*)(uint32_t*, const uint32_t*, const uint32_t*, int);

template <size_t... I>
constexpr std::array<SolidFn, 256> SolidTable(std::index_sequence<I...>) {
  return {&SolidLoop<static_cast<uint8_t>(I)>...};
}
template <size_t... I>
constexpr std::array<PatternFn, 256> PatternTable(std::index_sequence<I...>) {
  return {&PatternLoop<static_cast<uint8_t>(I)>...};
}

constexpr auto kSolid = SolidTable(std::make_index_sequence<256>());

using SolidBlockFn = void (*)(uint32_t*, ptrdiff_t, const uint32_t*, ptrdiff_t, uint32_t, int, int);
template <size_t... I>
constexpr std::array<SolidBlockFn, 256> SolidBlockTable(std::index_sequence<I...>) {
  return {&SolidBlock<static_cast<uint8_t>(I)>...};
}
constexpr auto kSolidBlock = SolidBlockTable(std::make_index_sequence<256>());
constexpr auto kPattern = PatternTable(std::make_index_sequence<256>());

}  // namespace

void Rop3Block(uint8_t code, uint32_t* dst, ptrdiff_t dstStep, const uint32_t* src, ptrdiff_t srcStep, uint32_t solid,
               int n, int rows) {
  if (n <= 0 || rows <= 0) return;
  if (code == 0xAA) return;  // destination unchanged
  if (code == 0xF0) {
    FillBlock(dst, dstStep, n, rows, solid & kRgbMask);
    return;
  }
  if (!src) {
    src = Zeros(n);  // read but not used by codes without a source
    srcStep = 0;
  }
  if (code == 0xCC) {
    for (int r = 0; r < rows; ++r, dst += dstStep, src += srcStep) std::memcpy(dst, src, static_cast<size_t>(n) * 4);
    return;
  }
  kSolidBlock[code](dst, dstStep, src, srcStep, solid, n, rows);
}

void Rop3Row(uint8_t code, uint32_t* dst, const uint32_t* src, const uint32_t* pat, uint32_t solid, int n) {
  if (n <= 0) return;
  switch (code) {
    case 0xAA:
      return;  // destination unchanged
    case 0x00:
      FillPixels(dst, n, 0u);
      return;
    case 0xFF:
      FillPixels(dst, n, kRgbMask);
      return;
    case 0xCC:
      if (src) {
        std::memmove(dst, src, static_cast<size_t>(n) * 4);
      } else {
        FillPixels(dst, n, 0u);  // no source reads as black
      }
      return;
    case 0xF0:
      if (pat) {
        CopyRow(dst, pat, n);
      } else {
        FillPixels(dst, n, solid & kRgbMask);
      }
      return;
    default:
      break;
  }
  if (!src) src = Zeros(n);  // read but not used by codes without a source
  if (pat) {
    kPattern[code](dst, src, pat, n);
  } else {
    kSolid[code](dst, src, solid, n);
  }
}

}  // namespace zyk::gdi::detail

namespace zyk::gdi {

// Solid fills are most of what painting does: built for the widest vectors the processor has. Not under
// ThreadSanitizer, whose instrumented resolver would run before its own start-up.
#if defined(__x86_64__) && !defined(__SANITIZE_THREAD__)
[[gnu::target_clones("avx512f", "avx2", "default")]]
#endif
void detail::FillBlock(uint32_t* dst, ptrdiff_t step, int n, int rows, uint32_t value) {
  if (n <= 0) return;
  for (int r = 0; r < rows; ++r, dst += step) std::fill_n(dst, n, value);
}

void FillPixels(uint32_t* dst, int n, uint32_t value) { detail::FillBlock(dst, 0, n, 1, value); }

}  // namespace zyk::gdi
