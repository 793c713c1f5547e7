// Device-independent bits in and out, palettes, and the rectangle helpers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "picture.h"

namespace zyk::gdi::test {
namespace {

using namespace zyk::win;

/// A BITMAPINFO with room for a full colour table.
struct Info {
  BITMAPINFOHEADER header;
  RGBQUAD colors[256];
  BITMAPINFO* get() { return reinterpret_cast<BITMAPINFO*>(this); }
};

TEST(Dib, ReadsEveryDepthBottomUpWithItsTable) {
  Canvas c(3, 2);
  SetPixel(c.dc(), 0, 0, RGB(255, 0, 0));
  SetPixel(c.dc(), 1, 0, RGB(0, 0, 255));
  SetPixel(c.dc(), 2, 1, RGB(0, 0, 0));
  for (WORD bits : {1, 4, 8, 16, 24, 32}) {
    Info info{};
    info.header.biBitCount = bits;
    info.header.biHeight = 2;
    std::vector<uint8_t> out(64);
    ASSERT_EQ(GetDIBits(c.dc(), c.bitmap(), 0, 2, out.data(), info.get(), DIB_RGB_COLORS), 2) << bits;
    EXPECT_EQ(info.header.biWidth, 3);
    // Write them back into a fresh bitmap: the colours come back where the depth holds them.
    HBITMAP back = CreateCompatibleBitmap(0, 3, 2);
    ASSERT_EQ(SetDIBits(0, back, 0, 2, out.data(), info.get(), DIB_RGB_COLORS), 2) << bits;
    HDC dc = CreateCompatibleDC(0);
    HGDIOBJ old = SelectObject(dc, back);
    if (bits >= 4) {  // four colours fit a table of 16 or more, and 16 bits hold these exactly
      EXPECT_EQ(GetPixel(dc, 0, 0), RGB(255, 0, 0)) << bits;
      EXPECT_EQ(GetPixel(dc, 1, 0), RGB(0, 0, 255)) << bits;
    }
    EXPECT_EQ(GetPixel(dc, 2, 1), RGB(0, 0, 0)) << bits;
    EXPECT_EQ(GetPixel(dc, 0, 1), RGB(255, 255, 255)) << bits;
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(back);
  }
}

TEST(Dib, OneBitKeepsMasksExact) {
  Canvas mono(9, 1, true);
  SetPixel(mono.dc(), 0, 0, 0);
  SetPixel(mono.dc(), 8, 0, 0);
  Info info{};
  info.header.biBitCount = 1;
  info.header.biHeight = 1;
  uint8_t bits[4] = {};
  GetDIBits(mono.dc(), mono.bitmap(), 0, 1, bits, info.get(), DIB_RGB_COLORS);
  EXPECT_EQ(info.colors[0].rgbRed, 0);
  EXPECT_EQ(info.colors[1].rgbRed, 255);
  EXPECT_EQ(bits[0], 0x7F);
  EXPECT_EQ(bits[1], 0x00);
}

TEST(Dib, RunLengthCodedBitsAndTopDownHeaders) {
  // 4x2, RLE8: bottom row two runs, then the top row absolute; colours 0 red, 1 green.
  const uint8_t rle[] = {2, 0, 2, 1, 0, 0, 0, 4, 1, 1, 0, 0, 0, 1};
  Info info{};
  info.header.biWidth = 4;
  info.header.biHeight = 2;
  info.header.biBitCount = 8;
  info.header.biCompression = BI_RLE8;
  info.header.biSizeImage = sizeof rle;
  info.header.biClrUsed = 2;
  info.colors[0] = {0, 0, 255, 0};
  info.colors[1] = {0, 255, 0, 0};
  Canvas c(4, 2);
  EXPECT_EQ(SetDIBits(0, c.bitmap(), 0, 2, rle, info.get(), DIB_RGB_COLORS), 2);
  EXPECT_EQ(c.Picture(), Lines({"ggrr", "rrgg"}));
  // RLE4: a run of alternating colours, then three pixels given one by one; the last pixel is skipped (black).
  const uint8_t rle4[] = {4, 0x01, 0, 0, 0, 3, 0x10, 0x10, 0, 1};
  info.header.biBitCount = 4;
  info.header.biCompression = BI_RLE4;
  info.header.biSizeImage = sizeof rle4;
  EXPECT_EQ(SetDIBits(0, c.bitmap(), 0, 2, rle4, info.get(), DIB_RGB_COLORS), 2);
  EXPECT_EQ(c.Picture(), Lines({"grg#", "rgrg"}));
  info.header.biBitCount = 8;
  info.header.biCompression = BI_RLE8;
  // Damaged data fails without touching anything past the bitmap.
  const uint8_t bad[] = {0, 5, 1};
  info.header.biSizeImage = sizeof bad;
  EXPECT_EQ(SetDIBits(0, c.bitmap(), 0, 2, bad, info.get(), DIB_RGB_COLORS), 0);
  // A top-down 24-bit DIB drawn through the device.
  const uint8_t rows[] = {0, 0, 255, 0, 255, 0, 0, 0, 255, 0, 0, 0, 0, 0, 0, 0};
  Info top{};
  top.header.biWidth = 2;
  top.header.biHeight = -2;
  top.header.biBitCount = 24;
  EXPECT_NE(StretchDIBits(c.dc(), 0, 0, 2, 2, 0, 0, 2, 2, rows, top.get(), DIB_RGB_COLORS, SRCCOPY), 0);
  EXPECT_EQ(c.Picture(), Lines({"rgg#", "b#rg"}));
}

TEST(Bitmaps, EveryDepthAndAbsurdSizesRefused) {
  for (UINT bits : {1u, 4u, 8u, 16u, 24u, 32u}) {
    HBITMAP b = CreateBitmap(5, 3, 1, bits, nullptr);
    ASSERT_NE(b, 0u) << bits;
    BITMAP bm;
    GetObject(b, sizeof bm, &bm);
    EXPECT_EQ(bm.bmBitsPixel, bits);
    EXPECT_EQ(bm.bmWidth, 5);
    DeleteObject(b);
  }
  EXPECT_EQ(CreateBitmap(1 << 20, 1 << 20, 1, 32, nullptr), 0u);
  EXPECT_EQ(CreateCompatibleBitmap(0, -5, 5), 0u);
  Info info{};
  info.header.biWidth = 100000;
  info.header.biHeight = 100000;
  info.header.biBitCount = 32;
  void* bits = nullptr;
  EXPECT_EQ(CreateDIBSection(0, info.get(), DIB_RGB_COLORS, &bits, 0, 0), 0u);
  info.header.biWidth = 2;
  info.header.biHeight = 2;  // bottom-up: the first row of bits is the bottom one
  HBITMAP dib = CreateDIBSection(0, info.get(), DIB_RGB_COLORS, &bits, 0, 0);
  ASSERT_NE(bits, nullptr);
  static_cast<uint32_t*>(bits)[0] = 0x00FF0000;
  HDC dc = CreateCompatibleDC(0);
  HGDIOBJ old = SelectObject(dc, dib);
  EXPECT_EQ(GetPixel(dc, 0, 1), RGB(255, 0, 0));
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(dib);
}

TEST(Bitmaps, ANewBitmapIsBlackAfterOneOfItsSizeWasDrawnOnAndFreed) {
  // Small bitmaps take the memory of those that went before them: it must come back cleared.
  Info info{};
  info.header.biSize = sizeof(BITMAPINFOHEADER);
  info.header.biWidth = 62;
  info.header.biHeight = -22;
  info.header.biBitCount = 32;
  for (int round = 0; round < 3; ++round) {
    void* bits = nullptr;
    HBITMAP dib = CreateDIBSection(0, info.get(), DIB_RGB_COLORS, &bits, 0, 0);
    ASSERT_NE(bits, nullptr);
    const auto* pixels = static_cast<const uint32_t*>(bits);
    EXPECT_TRUE(std::all_of(pixels, pixels + 62 * 22, [](uint32_t p) { return p == 0; })) << round;
    HBITMAP same = CreateCompatibleBitmap(0, 62, 22);
    HDC dc = CreateCompatibleDC(0);
    HGDIOBJ old = SelectObject(dc, same);
    EXPECT_EQ(GetPixel(dc, 61, 21), RGB(0, 0, 0)) << round;
    PatBlt(dc, 0, 0, 62, 22, WHITENESS);
    SelectObject(dc, dib);
    PatBlt(dc, 0, 0, 62, 22, WHITENESS);
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(same);
    DeleteObject(dib);
  }
}

TEST(Palettes, RealHandlesThatChangeNothingVisible) {
  struct {
    LOGPALETTE head;
    PALETTEENTRY more[1];
  } lp{};
  lp.head.palVersion = 0x300;
  lp.head.palNumEntries = 2;
  lp.head.palPalEntry[0] = {255, 0, 0, PC_NOCOLLAPSE};
  lp.more[0] = {0, 0, 255, 0};
  HPALETTE pal = CreatePalette(&lp.head);
  ASSERT_NE(pal, 0u);
  Canvas c(2, 1);
  HPALETTE old = SelectPalette(c.dc(), pal, FALSE);
  EXPECT_NE(old, 0u);
  RealizePalette(c.dc());
  EXPECT_EQ(SelectPalette(c.dc(), 0, FALSE), 0u);  // harmless
  SetPixel(c.dc(), 0, 0, PALETTERGB(0, 255, 0));
  SetPixel(c.dc(), 1, 0, PALETTEINDEX(1));
  EXPECT_EQ(c.Picture(), "gb\n");
  SelectPalette(c.dc(), old, FALSE);
  EXPECT_TRUE(DeleteObject(pal));
}

TEST(RectHelpers, MulDivAndRectangles) {
  EXPECT_EQ(MulDiv(3, 5, 2), 8);  // 7.5 away from zero
  EXPECT_EQ(MulDiv(-3, 5, 2), -8);
  EXPECT_EQ(MulDiv(1, 1, 0), -1);
  EXPECT_EQ(MulDiv(INT32_MAX, INT32_MAX, INT32_MAX), INT32_MAX);
  RECT r{0, 0, 10, 10};
  EXPECT_TRUE(PtInRect(&r, {0, 0}));
  EXPECT_FALSE(PtInRect(&r, {10, 5}));
  RECT e{5, 5, 5, 9};
  RECT u;
  UnionRect(&u, &r, &e);
  EXPECT_EQ(u, r);  // the empty one is ignored
  RECT cut{0, 0, 4, 10}, rest;
  EXPECT_TRUE(SubtractRect(&rest, &r, &cut));
  EXPECT_EQ(rest, (RECT{4, 0, 10, 10}));
  RECT middle{2, 2, 4, 4};
  SubtractRect(&rest, &r, &middle);
  EXPECT_EQ(rest, r);
  RECT i;
  EXPECT_FALSE(IntersectRect(&i, &r, &e));
  EXPECT_TRUE(IsRectEmpty(&i));
  InflateRect(&r, 1, 2);
  EXPECT_EQ(r, (RECT{-1, -2, 11, 12}));
}

}  // namespace
}  // namespace zyk::gdi::test
