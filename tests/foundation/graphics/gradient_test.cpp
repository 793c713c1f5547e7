/*
 * Paints gradients, textures and patterns on small bitmaps and checks the result pixel by pixel.
 * Most bitmaps start out clFuchsia, a colour that the painting never produces, so a pixel left
 * alone can be told from a painted one. ZYKGradientPaint is given two end colours and a count,
 * while ZYKGradientPaintExt is given a list made beforehand by ZYKGradientCreateColorList. The
 * nested styles are compared with Reference, which draws the same shapes one by one through the
 * canvas.
 */
#include <zyk/foundation/graphics/gradient.h>

#include <gtest/gtest.h>

#include <zyk/platform/gdi/gdi.h>
#include <zyk/platform/vcl/graphics/bitmap.h>

#include "pictures.h"
#include "printers.h"

namespace zyk {
namespace {

using testing::Picture;
using testing::Solid;

TColor Grey(int v) { return MakeColor(win::RGB(v, v, v)); }

TEST(GradientColors, EvenStepsRoundedToNearest) {
  // Starts with a colour in it to show that the call replaces the contents and does not append.
  TZYKColorList list{clRed};
  ZYKGradientCreateColorList(clBlack, clWhite, 3, &list);
  // The middle step is 127.5, which rounds up to 128.
  EXPECT_EQ(list, (TZYKColorList{clBlack, Grey(128), clWhite}));
  ZYKGradientCreateColorList(clBlue, clWhite, 1, &list);
  EXPECT_EQ(list, TZYKColorList{clBlue});
  ZYKGradientCreateColorList(clBlue, clWhite, 0, &list);  // a count of 0 leaves the list alone
  EXPECT_EQ(list, TZYKColorList{clBlue});
  ZYKGradientCreateColorList(clWhite, clBlack, 5, &list);  // falling: 255 - 63.75 -> 191 ...
  // The rounded distance from the start is subtracted: 64, 128, 191 and 255 taken from 255 leave
  // 191, 127, 64 and 0. That is why the middle is 127 here but 128 in the rising list.
  EXPECT_EQ(list, (TZYKColorList{clWhite, Grey(191), Grey(127), Grey(64), clBlack}));
  EXPECT_EQ(ZYKGradientCreatePalette(nullptr), win::HPALETTE{0});
  win::HPALETTE palette = ZYKGradientCreatePalette(&list);
  ASSERT_NE(palette, win::HPALETTE{0});
  win::PALETTEENTRY entries[5];
  EXPECT_EQ(win::GetPaletteEntries(palette, 0, 5, entries), 5u);
  EXPECT_EQ(entries[1].peRed, 191);
  EXPECT_EQ(entries[1].peFlags, win::PC_NOCOLLAPSE);
  // The palette handle belongs to the caller.
  win::DeleteObject(palette);
}

TEST(GradientPaint, HorizontalAndVerticalBands) {
  auto b = Solid(12, 6, clFuchsia);
  // The rectangle is 10 wide, so the inner edges fall at 10 / 3 = 3.33 and 20 / 3 = 6.67, rounded
  // to 3 and 7.
  ZYKGradientPaint(b->Canvas(), Rect(1, 1, 11, 5), clBlack, clWhite, 3, gstHorizontal, 0, 0);
  // Bands 0-3, 3-7, 7-10 from the rectangle's left.
  const TColor expected[] = {clFuchsia, clBlack,   clBlack, clBlack, Grey(128), Grey(128),
                             Grey(128), Grey(128), clWhite, clWhite, clWhite,   clFuchsia};
  for (int x = 0; x < 12; ++x) EXPECT_EQ(b->Canvas().Pixels(x, 2), expected[x]) << x;
  // Right and bottom are exclusive: rows 0 and 5 lie outside the rectangle, as columns 0 and 11 do
  // above.
  EXPECT_EQ(b->Canvas().Pixels(5, 0), clFuchsia);
  EXPECT_EQ(b->Canvas().Pixels(5, 5), clFuchsia);
  auto v = Solid(3, 10, clFuchsia);
  ZYKGradientPaint(v->Canvas(), Rect(0, 0, 3, 10), clBlack, clWhite, 3, gstVertical, 0, 0);
  EXPECT_EQ(v->Canvas().Pixels(1, 0), clBlack);
  EXPECT_EQ(v->Canvas().Pixels(1, 3), Grey(128));
  EXPECT_EQ(v->Canvas().Pixels(1, 9), clWhite);
}

/// The nested shapes as described: largest first, each a clear-pen Rectangle or Ellipse.
void Reference(TCanvas& c, const TRect& rect, TZYKGradientStyle style, const TZYKColorList& colors) {
  const int n = static_cast<int>(colors.size()), w = rect.Width(), h = rect.Height();
  const int x0 = rect.Left, y0 = rect.Top, cx = x0 + w / 2, cy = y0 + h / 2;
  // With a clear pen a shape has no outline and its fill ends one pixel short at the right and
  // bottom, which the added 1 in the corner styles makes up for.
  c.Pen().SetStyle(psClear);
  // Each smaller shape covers the middle of the one before, so the order must run downwards;
  // colour 0 ends up on top.
  for (int i = n - 1; i >= 0; --i) {
    // Shape i takes (i + 1) / n of each side: with w 40 and n 10 the smallest is 4 wide, and the
    // last has the full width.
    const int dx = win::MulDiv(i + 1, w, n), dy = win::MulDiv(i + 1, h, n);
    c.Brush().SetColor(colors[i]);
    switch (style) {
      case gstSquare:
        c.Rectangle(cx - dx / 2, cy - dy / 2, cx + dx / 2 + 2, cy + dy / 2 + 2);
        break;
      case gstElliptic: {
        // 10 / 14 is close to half the square root of 2, so the largest ellipse reaches about to
        // the rectangle's corners and bulges past its sides. Adding 7 rounds to nearest: dx 20
        // gives 207 / 14 = 14.
        const int ax = static_cast<int>((dx * 10 + 7) / 14), ay = static_cast<int>((dy * 10 + 7) / 14);
        c.Ellipse(cx - ax, cy - ay, cx + ax, cy + ay);
        break;
      }
      case gstTopLeft:
        c.Rectangle(x0, y0, x0 + 1 + dx, y0 + 1 + dy);
        break;
      case gstTopRight:
        c.Rectangle(x0 + w - dx, y0, x0 + w + 1, y0 + 1 + dy);
        break;
      case gstBottomLeft:
        c.Rectangle(x0, y0 + h - dy, x0 + 1 + dx, y0 + h + 1);
        break;
      default:
        c.Rectangle(x0 + w - dx, y0 + h - dy, x0 + w + 1, y0 + h + 1);
        break;
    }
  }
}

TEST(GradientPaint, NestedStylesPaintAsLargestFirstShapes) {
  const TRect rect = Rect(7, 5, 87, 55);
  for (int style = gstSquare; style <= gstBottomRight; ++style) {
    for (int count : {2, 7, 64}) {
      TZYKColorList colors;
      ZYKGradientCreateColorList(clRed, clBlue, static_cast<uint8_t>(count), &colors);
      // Both bitmaps are larger than the rectangle and are compared whole, so paint outside it has
      // to match too.
      auto fast = Solid(100, 70, clFuchsia), slow = Solid(100, 70, clFuchsia);
      ZYKGradientPaintExt(fast->Canvas(), rect, static_cast<TZYKGradientStyle>(style), &colors, 0, 0, 0);
      Reference(slow->Canvas(), rect, static_cast<TZYKGradientStyle>(style), colors);
      int differ = 0;
      for (int y = 0; y < 70; ++y)
        for (int x = 0; x < 100; ++x) differ += fast->Canvas().Pixels(x, y) != slow->Canvas().Pixels(x, y);
      EXPECT_EQ(differ, 0) << "style " << style << ", " << count << " colours";
    }
  }
  // Many thin rings over a wide area: runs of a pixel or two beside long ones, and the lower half mirrored.
  for (const TRect wide : {Rect(3, 2, 304, 203), Rect(0, 0, 290, 120)}) {
    TZYKColorList colors;
    ZYKGradientCreateColorList(clRed, clBlue, 236, &colors);
    auto fast = Solid(310, 210, clFuchsia), slow = Solid(310, 210, clFuchsia);
    ZYKGradientPaintExt(fast->Canvas(), wide, gstElliptic, &colors, 0, 0, 0);
    Reference(slow->Canvas(), wide, gstElliptic, colors);
    int differ = 0;
    for (int y = 0; y < 210; ++y)
      for (int x = 0; x < 310; ++x) differ += fast->Canvas().Pixels(x, y) != slow->Canvas().Pixels(x, y);
    EXPECT_EQ(differ, 0) << wide.Width() << "x" << wide.Height();
  }
}

TEST(GradientPaint, ColourZeroInTheMiddleOrCorner) {
  // `first` is a pixel that must show colour 0, `last` one that must show the final colour.
  struct Case {
    TZYKGradientStyle style;
    TPoint first, last;
  };
  // By Reference's sums the innermost ellipse is just Ellipse(17, 9, 23, 11), so its sample is
  // (19, 9) and not the centre (20, 10).
  const Case cases[] = {{gstSquare, {20, 10}, {0, 0}},     {gstElliptic, {19, 9}, {0, 0}},
                        {gstTopLeft, {0, 0}, {39, 19}},    {gstTopRight, {39, 0}, {0, 19}},
                        {gstBottomLeft, {0, 19}, {39, 0}}, {gstBottomRight, {39, 19}, {0, 0}}};
  for (const Case& c : cases) {
    auto b = Solid(40, 20, clFuchsia);
    ZYKGradientPaint(b->Canvas(), Rect(0, 0, 40, 20), clRed, clBlue, 10, c.style, 0, 0);
    EXPECT_EQ(b->Canvas().Pixels(c.first.X, c.first.Y), clRed) << int(c.style);
    EXPECT_EQ(b->Canvas().Pixels(c.last.X, c.last.Y), clBlue) << int(c.style);
  }
}

TEST(GradientPaint, ClipAndBuffer) {
  // The ellipse reaches beyond the rectangle: the clip keeps it in, also moved by the offset.
  auto loose = Solid(60, 40, clFuchsia), clipped = Solid(60, 40, clFuchsia), moved = Solid(60, 40, clFuchsia),
       buffered = Solid(60, 40, clFuchsia);
  // The largest ellipse has a half axis of 207 / 14 = 14 around x 30, so it starts at x 16 and
  // covers x 18 unless clipped.
  const TRect r = Rect(20, 10, 40, 30);
  ZYKGradientPaint(loose->Canvas(), r, clRed, clBlue, 10, gstElliptic, 0, 0);
  ZYKGradientPaint(clipped->Canvas(), r, clRed, clBlue, 10, gstElliptic, kGradientClip, 0);
  // The low word moves the painting 3 to the right, so it spans x 20 + 3 = 23 to 42: column 20
  // stays bare and column 42 is painted.
  ZYKGradientPaint(moved->Canvas(), r, clRed, clBlue, 10, gstElliptic, kGradientClip, (1u << 16) | 3u);
  ZYKGradientPaint(buffered->Canvas(), r, clRed, clBlue, 10, gstElliptic, kGradientBuffered | kGradientClip, 0);
  EXPECT_NE(loose->Canvas().Pixels(18, 20), clFuchsia);
  EXPECT_EQ(clipped->Canvas().Pixels(18, 20), clFuchsia);
  EXPECT_EQ(buffered->Canvas().Pixels(18, 20), clFuchsia);
  EXPECT_EQ(clipped->Canvas().Pixels(29, 19), clRed);
  EXPECT_EQ(buffered->Canvas().Pixels(29, 19), clRed);
  EXPECT_EQ(moved->Canvas().Pixels(20, 20), clFuchsia);
  EXPECT_NE(moved->Canvas().Pixels(42, 20), clFuchsia);
  clipped->Canvas().SetPixels(0, 0, clLime);  // the clip is gone afterwards
  EXPECT_EQ(clipped->Canvas().Pixels(0, 0), clLime);
}

TEST(GradientPaint, BadInputPaintsNothing) {
  auto b = Solid(20, 20, clFuchsia);
  // One rectangle has no width, the other has its edges reversed; neither is turned round and
  // painted.
  for (int style = gstHorizontal; style <= gstBottomRight; ++style)
    for (const TRect& r : {Rect(5, 5, 5, 15), Rect(15, 15, 5, 5)})
      ZYKGradientPaint(b->Canvas(), r, clRed, clBlue, 10, static_cast<TZYKGradientStyle>(style), 0, 0);
  ZYKGradientPaintExt(b->Canvas(), Rect(0, 0, 20, 20), gstSquare, nullptr, 0, 0, 0);
  TZYKColorList empty;
  ZYKGradientPaintExt(b->Canvas(), Rect(0, 0, 20, 20), gstSquare, &empty, 0, 0, 0);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) ASSERT_EQ(b->Canvas().Pixels(x, y), clFuchsia);
  // One colour and huge rectangles: no division by zero and no endless loop.
  for (int style = gstHorizontal; style <= gstBottomRight; ++style) {
    ZYKGradientPaint(b->Canvas(), Rect(0, 0, 20, 20), clRed, clBlue, 1, static_cast<TZYKGradientStyle>(style), 0, 0);
    EXPECT_EQ(b->Canvas().Pixels(10, 10), clRed);
    // A side of 2000000000 still fits an int, but multiplied by a colour index it does not. Only
    // the return from the call is tested, not the picture.
    ZYKGradientPaint(b->Canvas(), Rect(-1000000000, -1000000000, 1000000000, 1000000000), clRed, clBlue, 236,
                     static_cast<TZYKGradientStyle>(style), kGradientPalette, 0);
  }
}

TEST(Texture, TilesFromTheOrigin) {
  // Each tile pixel has its own colour, so a shift by even one pixel shows.
  auto tile = Picture(3, 2, [](int x, int y) { return MakeColor(win::RGB(50 * x, 100 * y, 7)); });
  for (const TPoint origin : {TPoint{0, 0}, TPoint{3, 0}, TPoint{1, 1}, TPoint{7, 5}}) {
    auto b = Solid(12, 9, clFuchsia);
    // `origin` is the tile pixel that lands on the rectangle's top left corner, not a position on
    // the target.
    ZYKFillTexture(b->Canvas().Handle(), Rect(1, 1, 11, 8), tile.Get(), origin);
    for (int y = 0; y < 9; ++y)
      for (int x = 0; x < 12; ++x) {
        const bool inside = x >= 1 && x < 11 && y >= 1 && y < 8;
        // The 1 subtracted is the rectangle's own corner. For origin (7, 5) the target pixel (2,
        // 1) takes tx = 8 % 3 = 2 and ty = 5 % 2 = 1.
        const int tx = (origin.X + x - 1) % 3, ty = (origin.Y + y - 1) % 2;
        const TColor want = inside ? MakeColor(win::RGB(50 * tx, 100 * ty, 7)) : clFuchsia;
        ASSERT_EQ(b->Canvas().Pixels(x, y), want) << origin.X << "," << origin.Y << " at " << x << "," << y;
      }
  }
  auto b = Solid(4, 4, clFuchsia);
  // A negative origin paints nothing, and neither does an empty tile.
  ZYKFillTexture(b->Canvas().Handle(), Rect(0, 0, 4, 4), tile.Get(), TPoint{-1, 0});
  Owned<TBitmap> empty(New<TBitmap>());
  ZYKFillTexture(b->Canvas().Handle(), Rect(0, 0, 4, 4), empty.Get(), TPoint{0, 0});
  EXPECT_EQ(b->Canvas().Pixels(0, 0), clFuchsia);
}

TEST(Pattern, AndsThePatternWithTheTarget) {
  auto pattern = Picture(8, 8, [](int x, int) { return x % 2 ? clWhite : MakeColor(0x0000F0); });
  auto b = Solid(8, 4, MakeColor(0x00FF0F));
  // White columns keep the target, while the even ones give 0x00FF0F & 0x0000F0 = 0, which is
  // black.
  ZYKFillPattern(b->Canvas().Handle(), Rect(0, 0, 8, 4), pattern.Get());
  EXPECT_EQ(b->Canvas().Pixels(1, 1), MakeColor(0x00FF0F));
  EXPECT_EQ(b->Canvas().Pixels(0, 1), MakeColor(0x000000));
  EXPECT_EQ(b->Canvas().Pixels(2, 3), MakeColor(0x000000));
}

TEST(BitmapSources, IconOnColourAndEmptyDesktopRectangle) {
  auto icon = Solid(5, 3, clNavy);
  Owned<TBitmap> b(New<TBitmap>());
  // The empty bitmap takes the icon's size. This icon is solid, so none of the red ground shows.
  ZYKIcon2Bitmap(b.Get(), icon.Get(), clRed);
  EXPECT_EQ(b->Width(), 5);
  EXPECT_EQ(b->Canvas().Pixels(4, 2), clNavy);
  auto kept = Solid(2, 2, clLime);
  // The rectangle has no width, so the bitmap keeps both its size and its contents.
  ZYKBmpFromDesktop(kept.Get(), Rect(10, 10, 10, 20));
  EXPECT_EQ(kept->Width(), 2);
  EXPECT_EQ(kept->Canvas().Pixels(0, 0), clLime);
}

TEST(GradientSheet, AllEightStyles) {
  // Eight cells of 90 pixels, each with a margin of 5. The clip matters for the elliptic one,
  // whose half axis of 57 is more than the 45 from its centre to the next cell.
  auto sheet = Solid(8 * 90, 70, clBtnFace);
  for (int s = 0; s < 8; ++s)
    ZYKGradientPaint(sheet->Canvas(), Rect(s * 90 + 5, 5, s * 90 + 85, 65), clYellow, clNavy, 32,
                     static_cast<TZYKGradientStyle>(s), kGradientClip, 0);
  testing::SavePicture(*sheet, "gradient_sheet");
  // clBtnFace names a system colour, so it is resolved to RGB before it is compared with a pixel.
  for (int s = 0; s < 8; ++s) EXPECT_EQ(sheet->Canvas().Pixels(s * 90 + 2, 2), MakeColor(ColorToRGB(clBtnFace)));
}

}  // namespace
}  // namespace zyk
