// Painting of the graphic routines on a 1920 x 1080 bitmap, next to the plain fill they should come near: the
// gradient styles (236 colours, the most a gradient object holds) and tiling a 2 x 2 picture.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include <support/zyk_bench.h>
#include <zyk/foundation/bitmaps/bitmap_draw.h>
#include <zyk/foundation/graphics/gradient.h>
#include <zyk/platform/vcl/graphics/bitmap.h>

namespace {

using namespace zyk;

// One full paint covers 1920 * 1080 = 2,073,600 pixels, or 8,294,400 bytes at the four bytes a
// pixel of the plain fill.
constexpr int kWidth = 1920, kHeight = 1080;

#ifdef __x86_64__
// The function is built once for each target named, and the best one the processor supports is
// chosen at run time; the names are x86 features, hence the guard.
[[gnu::target_clones("avx512f", "avx2", "default")]]
#endif
void FillWide(uint32_t* pixels, uint32_t colour) {
  // Widening kWidth first makes the product a size_t, not an int.
  std::fill(pixels, pixels + size_t{kWidth} * kHeight, colour);
}

void BM_plain_fill_wide(benchmark::State& state) {
  std::vector<uint32_t> buffer(size_t{kWidth} * kHeight);
  uint32_t colour = 0xff336699;
  for (auto _ : state) {
    // A new colour each round means the stored values differ from those already in the buffer.
    FillWide(buffer.data(), ++colour);
    benchmark::DoNotOptimize(buffer.data());
  }
}
BENCHMARK(BM_plain_fill_wide)->Name("plain_fill_wide")->Unit(benchmark::kMillisecond);

Owned<TBitmap> Screen() {
  Owned<TBitmap> b(New<TBitmap>());
  b->SetSize(kWidth, kHeight);
  return b;
}

void Gradient(benchmark::State& state, TZYKGradientStyle style) {
  auto screen = Screen();
  TZYKColorList colors;
  // The colours are made once, before the loop, so only the painting is timed.
  ZYKGradientCreateColorList(clWhite, clBlue, 236, &colors);
  for (auto _ : state) ZYKGradientPaintExt(screen->Canvas(), Rect(0, 0, kWidth, kHeight), style, &colors, 0, 0, 0);
}
BENCHMARK_CAPTURE(Gradient, vertical, gstVertical)->Name("gradient")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Gradient, horizontal, gstHorizontal)->Name("gradient_horizontal")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Gradient, square, gstSquare)->Name("gradient_square")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Gradient, elliptic, gstElliptic)->Name("gradient_elliptic")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Gradient, corner, gstBottomRight)->Name("gradient_corner")->Unit(benchmark::kMillisecond);

void BM_tile_2x2(benchmark::State& state) {
  auto screen = Screen();
  Owned<TBitmap> tile(New<TBitmap>());
  tile->SetSize(2, 2);
  // One of the four pixels is set here. Covering the screen takes 960 * 540 = 518,400 copies of
  // the tile.
  tile->Canvas().SetPixels(0, 0, clRed);
  TRect drawn;
  for (auto _ : state)
    ZYKBmpDrawExt(screen->Canvas(), Rect(0, 0, kWidth, kHeight), &tile->Canvas(), Rect(0, 0, 2, 2), kBmpTile, clBlack,
                  0, nullptr, drawn);
}
BENCHMARK(BM_tile_2x2)->Name("tile_2x2")->Unit(benchmark::kMillisecond);

}  // namespace

ZYK_BENCH_MAIN()
