// Every ternary raster operation against its truth table: with pattern bits F0, source CC and destination AA in
// every channel, each channel of the result must equal the operation's code.
#include <gtest/gtest.h>

#include "picture.h"

namespace zyk::gdi::test {
namespace {

using namespace zyk::win;

constexpr COLORREF kPattern = RGB(0xF0, 0xF0, 0xF0), kSource = RGB(0xCC, 0xCC, 0xCC), kDest = RGB(0xAA, 0xAA, 0xAA);

DWORD RopOf(int code) { return static_cast<DWORD>(code) << 16; }

TEST(RasterOps, AllCodesFollowTheirTruthTables) {
  Canvas src(9, 3), dst(9, 3);
  HBRUSH solid = CreateSolidBrush(kPattern);
  HBRUSH old = static_cast<HBRUSH>(SelectObject(dst.dc(), solid));
  HBRUSH fill = CreateSolidBrush(kSource);
  RECT all{0, 0, 9, 3};
  FillRect(src.dc(), &all, fill);
  for (int code = 0; code < 256; ++code) {
    HBRUSH d = CreateSolidBrush(kDest);
    FillRect(dst.dc(), &all, d);
    DeleteObject(d);
    ASSERT_TRUE(BitBlt(dst.dc(), 1, 1, 7, 1, src.dc(), 0, 0, RopOf(code)));
    const COLORREF expect = RGB(code, code, code);
    EXPECT_EQ(GetPixel(dst.dc(), 1, 1), expect) << "code " << code;
    EXPECT_EQ(GetPixel(dst.dc(), 7, 1), expect) << "code " << code;
    EXPECT_EQ(GetPixel(dst.dc(), 0, 1), kDest) << "outside, code " << code;
    EXPECT_EQ(GetPixel(dst.dc(), 8, 1), kDest) << "outside, code " << code;
  }
  SelectObject(dst.dc(), old);
  DeleteObject(solid);
  DeleteObject(fill);
}

TEST(RasterOps, PatternBrushFollowsTheTruthTableToo) {
  // A two-colour pattern: both halves must combine by the same table.
  HBITMAP pattern = CreateCompatibleBitmap(0, 2, 1);
  HDC pdc = CreateCompatibleDC(0);
  HGDIOBJ oldBitmap = SelectObject(pdc, pattern);
  SetPixel(pdc, 0, 0, kPattern);
  SetPixel(pdc, 1, 0, RGB(0x0F, 0x0F, 0x0F));  // the complement
  SelectObject(pdc, oldBitmap);
  DeleteDC(pdc);
  HBRUSH brush = CreatePatternBrush(pattern);
  Canvas src(4, 1), dst(4, 1);
  HBRUSH s = CreateSolidBrush(kSource);
  RECT all{0, 0, 4, 1};
  FillRect(src.dc(), &all, s);
  HGDIOBJ old = SelectObject(dst.dc(), brush);
  for (int code : {0x5A, 0xA0, 0xE2, 0xF0, 0xFB, 0xC0, 0x8E, 0x17}) {
    HBRUSH d = CreateSolidBrush(kDest);
    FillRect(dst.dc(), &all, d);
    DeleteObject(d);
    BitBlt(dst.dc(), 0, 0, 4, 1, src.dc(), 0, 0, RopOf(code));
    // Where the pattern is 0F the P bits are inverted: evaluate the table with P' = ~P.
    int inverted = 0;
    for (int i = 0; i < 8; ++i) {
      if ((code >> (i ^ 4)) & 1) inverted |= 1 << i;
    }
    EXPECT_EQ(GetPixel(dst.dc(), 0, 0), RGB(code, code, code)) << code;
    EXPECT_EQ(GetPixel(dst.dc(), 1, 0), RGB(inverted, inverted, inverted)) << code;
    EXPECT_EQ(GetPixel(dst.dc(), 2, 0), RGB(code, code, code)) << code;
  }
  SelectObject(dst.dc(), old);
  DeleteObject(brush);
  DeleteObject(s);
  DeleteObject(pattern);
}

}  // namespace
}  // namespace zyk::gdi::test
