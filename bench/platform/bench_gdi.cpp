// Drawing speed on a 1920 x 1080 32-bit target: text, masked pictures, fills and copies, each next to the plain
// loop it should come near.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include <support/zyk_bench.h>
#include <zyk/platform/gdi/gdi.h>

namespace {

using namespace zyk::win;

constexpr int kWidth = 1920, kHeight = 1080, kDraws = 10'000;
constexpr char kSentence[] = "The quick brown fox jumps over a lazy do";  // 40 characters

// Where draw i goes; never clipped.
int DrawX(int i) { return i * 37 % (kWidth - 300); }
// Y runs from 16 to 1031, so a 32-pixel picture ends by 1063 and text has 16 rows above its
// baseline. Draw 20 gives 16 + 1060 % 1016 = 60.
int DrawY(int i) { return 16 + i * 53 % (kHeight - 64); }

/// A memory DC with a bitmap of its own.
struct Target {
  HDC dc;
  HBITMAP bitmap;
  HGDIOBJ old;
  Target(int w, int h, bool mono = false) {
    dc = CreateCompatibleDC(0);
    bitmap = mono ? CreateBitmap(w, h, 1, 1, nullptr) : CreateCompatibleBitmap(0, w, h);
    old = SelectObject(dc, bitmap);
    PatBlt(dc, 0, 0, w, h, WHITENESS);
  }
  // The old bitmap goes back in first, because GDI does not delete a bitmap that is still selected
  // into a DC.
  ~Target() {
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
  }
};

void BM_text(benchmark::State& state) {
  Target screen(kWidth, kHeight);
  LOGFONT lf;
  lf.lfHeight = -11;  // 8 points
  std::strcpy(lf.lfFaceName, "Arial");
  HFONT font = CreateFontIndirect(&lf);
  SelectObject(screen.dc, font);
  SetBkMode(screen.dc, TRANSPARENT);
  // Y then names the baseline, which is why DrawY keeps clear of the top edge.
  SetTextAlign(screen.dc, TA_BASELINE);
  for (auto _ : state) {
    for (int i = 0; i < kDraws; ++i) TextOut(screen.dc, DrawX(i), DrawY(i), kSentence, 40);
  }
  // Deselects the font before deleting it; the DC itself lives until the function returns.
  SelectObject(screen.dc, GetStockObject(SYSTEM_FONT));
  DeleteObject(font);
}
BENCHMARK(BM_text)->Name("text")->Unit(benchmark::kMillisecond);

void BM_masked_blit(benchmark::State& state) {
  Target screen(kWidth, kHeight), picture(32, 32), mask(32, 32, true);
  // A checked picture, black where the disc-shaped mask is transparent (white).
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      // Doubled coordinates centre the disc between pixels 15 and 16. Pixel (0, 15) gives 961 + 1
      // = 962, within 1024 and so opaque; corner (0, 0) gives 1922 and is transparent.
      const bool opaque = (2 * x - 31) * (2 * x - 31) + (2 * y - 31) * (2 * y - 31) <= 32 * 32;
      SetPixel(mask.dc, x, y, opaque ? 0 : 0xFFFFFF);
      SetPixel(picture.dc, x, y, !opaque ? 0 : ((x ^ y) & 4 ? RGB(255, 0, 0) : RGB(0, 255, 0)));
    }
  }
  // A monochrome source takes the target's text colour for its 0 bits and its background colour
  // for its 1 bits, so the mask arrives as black disc on white.
  SetTextColor(screen.dc, 0);
  SetBkColor(screen.dc, 0xFFFFFF);
  for (auto _ : state) {
    for (int i = 0; i < kDraws; ++i) {
      // The AND blackens the disc and keeps the surroundings; the OR then adds the picture, whose
      // black outside changes nothing. The order matters, as the AND would wipe out a picture
      // drawn first.
      BitBlt(screen.dc, DrawX(i), DrawY(i), 32, 32, mask.dc, 0, 0, SRCAND);
      BitBlt(screen.dc, DrawX(i), DrawY(i), 32, 32, picture.dc, 0, 0, SRCPAINT);
    }
  }
}
BENCHMARK(BM_masked_blit)->Name("masked_blit")->Unit(benchmark::kMillisecond);

void BM_solid_fill(benchmark::State& state) {
  Target screen(kWidth, kHeight);
  HBRUSH brush = CreateSolidBrush(RGB(10, 20, 30));
  const RECT all{0, 0, kWidth, kHeight};
  for (auto _ : state) FillRect(screen.dc, &all, brush);
  DeleteObject(brush);
}
BENCHMARK(BM_solid_fill)->Name("solid_fill")->Unit(benchmark::kMillisecond);

void BM_plain_fill(benchmark::State& state) {
  std::vector<uint32_t> buffer(size_t{kWidth} * kHeight);
  for (auto _ : state) {
    // The same number as RGB(10, 20, 30), which holds red in the lowest byte: 0x0A, 0x14, 0x1E.
    std::fill(buffer.begin(), buffer.end(), 0x001E140Au);
    benchmark::DoNotOptimize(buffer.data());
  }
}
BENCHMARK(BM_plain_fill)->Name("plain_fill")->Unit(benchmark::kMillisecond);

void BM_copy(benchmark::State& state) {
  Target from(kWidth, kHeight), to(kWidth, kHeight);
  for (auto _ : state) BitBlt(to.dc, 0, 0, kWidth, kHeight, from.dc, 0, 0, SRCCOPY);
}
BENCHMARK(BM_copy)->Name("copy")->Unit(benchmark::kMillisecond);

void BM_memcpy(benchmark::State& state) {
  // Both buffers are filled at construction, so their memory is already touched before timing
  // starts.
  std::vector<uint32_t> from(size_t{kWidth} * kHeight, 1), to(size_t{kWidth} * kHeight);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), from.size() * 4);
    benchmark::DoNotOptimize(to.data());
  }
}
BENCHMARK(BM_memcpy)->Name("memcpy")->Unit(benchmark::kMillisecond);

}  // namespace

ZYK_BENCH_MAIN()
