/*
 * Checks the bitmap drawing routines: placement, tiling, clipping, transparency, grey conversion,
 * masks and the disabled look. Small pictures with pixels chosen by position are drawn onto a
 * target of one colour, and the tests compare the rectangle reported by the call with the pixels
 * that changed. Where several flags are combined, the expected pixels show which one wins. Some
 * routines overwrite their source bitmaps, which the tests check as part of the result.
 */
#include <zyk/foundation/bitmaps/bitmap_draw.h>

#include <gtest/gtest.h>

#include <zyk/platform/vcl/graphics/bitmap.h>

#include "pictures.h"
#include "printers.h"

namespace zyk {
namespace {

using testing::Picture;
using testing::Solid;

TColor Resolved(TColor c) { return MakeColor(ColorToRGB(c)); }
bool Empty(const TRect& r) { return r.Right <= r.Left || r.Bottom <= r.Top; }
// Without overlap the result has its edges crossed, which Empty recognises.
TRect Intersection(const TRect& a, const TRect& b) {
  return Rect(std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
              std::min(a.Bottom, b.Bottom));
}

/// Where `color` lies in the bitmap: the bounding rectangle of its pixels.
TRect Extent(TBitmap& b, TColor color) {
  // Starts inside out, so the first match sets all four edges. If the colour does not occur, the
  // result stays (width, height, 0, 0), a value that other tests compare against.
  TRect r = Rect(b.Width(), b.Height(), 0, 0);
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x)
      if (b.Canvas().Pixels(x, y) == color)
        r = Rect(std::min(r.Left, x), std::min(r.Top, y), std::max(r.Right, x + 1), std::max(r.Bottom, y + 1));
  return r;
}

TEST(BmpDraw, PlacementOfEachMode) {
  struct Case {
    const char* what;
    int sw, sh;
    TRect dest;
    uint16_t flags;
    TRect drawn;
  };
  // Centring 30 x 20 on the middle (15, 15) of the rectangle starts at (15 - 15, 15 - 10) = (0,
  // 5). Fitting 100 x 50 into 60 x 60 scales by 0.6 to 60 x 30. Keeping the height scales by 1.2
  // to 120 x 60 and so leaves the rectangle. For 4 x 5 at width 2 the height is 2.5, rounded to 2.
  const Case cases[] = {
      {"own size", 10, 6, Rect(5, 5, 40, 40), 0, Rect(5, 5, 15, 11)},
      {"centre, larger than the rectangle", 30, 20, Rect(10, 10, 20, 20), kBmpCenter, Rect(0, 5, 30, 25)},
      {"stretch", 10, 6, Rect(2, 3, 50, 40), kBmpStretch, Rect(2, 3, 50, 40)},
      {"fit with aspect", 100, 50, Rect(0, 0, 60, 60), kBmpStretch | kBmpKeepAspect, Rect(0, 0, 60, 30)},
      {"keep width", 100, 50, Rect(0, 0, 60, 60), kBmpStretch | kBmpKeepWidth, Rect(0, 0, 60, 30)},
      {"keep height", 100, 50, Rect(0, 0, 60, 60), kBmpStretch | kBmpKeepHeight, Rect(0, 0, 120, 60)},
      {"keep width, half rounds to even", 4, 5, Rect(0, 0, 2, 9), kBmpStretch | kBmpKeepWidth, Rect(0, 0, 2, 2)},
      {"tile wins over stretch", 16, 16, Rect(0, 0, 40, 32), kBmpTile | kBmpStretch | kBmpCenter, Rect(0, 0, 16, 16)},
      {"stretch wins over centre", 10, 10, Rect(0, 0, 30, 30), kBmpStretch | kBmpCenter, Rect(0, 0, 30, 30)},
  };
  for (const Case& c : cases) {
    // Wide enough for the 120 columns of the keep-height case, so no expected rectangle here is
    // cut by the target.
    auto target = Solid(130, 70, clWhite);
    auto picture = Solid(c.sw, c.sh, clRed);
    TRect drawn;
    ZYKBmpDrawExt(target->Canvas(), c.dest, &picture->Canvas(), Rect(0, 0, c.sw, c.sh), c.flags, clBlack, 0, nullptr,
                  drawn);
    EXPECT_EQ(drawn, c.drawn) << c.what;
    // With tiles, `drawn` reports the first tile only, so it cannot be compared with the painted
    // area.
    if (!(c.flags & kBmpTile)) {
      EXPECT_EQ(Extent(*target, clRed), Intersection(c.drawn, Rect(0, 0, 130, 70))) << c.what;
    }
  }
}

TEST(BmpDraw, EmptyDestinationOrSourceDrawsNothing) {
  auto target = Solid(20, 20, clWhite);
  auto picture = Solid(8, 8, clRed);
  // Starts non-empty, so the check below proves that the call itself reset it.
  TRect drawn = Rect(1, 1, 2, 2);
  // One rectangle has no width, the other has its corners swapped. Both count as empty.
  for (const TRect& dest : {Rect(5, 5, 5, 15), Rect(10, 10, 2, 2)}) {
    ZYKBmpDrawExt(target->Canvas(), dest, &picture->Canvas(), Rect(0, 0, 8, 8), 0, clBlack, 0, nullptr, drawn);
    EXPECT_TRUE(Empty(drawn));
  }
  for (int flags : {0, int{kBmpTile}, kBmpStretch | kBmpKeepAspect, kBmpStretch | kBmpKeepWidth,
                    kBmpStretch | kBmpKeepHeight, int{kBmpTransparent}}) {
    // The source is 0 wide and 5 high, so the modes that keep proportions have no usable ratio and
    // must stop before dividing by the width.
    ZYKBmpDrawExt(target->Canvas(), Rect(0, 0, 20, 20), &picture->Canvas(), Rect(3, 3, 3, 8),
                  static_cast<uint16_t>(flags), clBlack, 0, nullptr, drawn);
  }
  EXPECT_EQ(Extent(*target, clRed), Rect(20, 20, 0, 0));
}

TEST(BmpDraw, TilesOverhangUnlessClipped) {
  // 16 x 16 over 40 x 32: three columns and three rows, the last ones reaching to 48.
  auto picture = Picture(16, 16, [](int x, int y) { return x == 0 && y == 0 ? clBlue : clRed; });
  auto target = Solid(60, 60, clWhite);
  TRect drawn;
  ZYKBmpDrawExt(target->Canvas(), Rect(0, 0, 40, 32), &picture->Canvas(), Rect(0, 0, 16, 16), kBmpTile, clBlack, 0,
                nullptr, drawn);
  // There is one tile more than the whole quotient: 40 / 16 + 1 = 3 columns and 32 / 16 + 1 = 3
  // rows, even though 32 is an exact multiple. 3 * 16 gives 48.
  EXPECT_EQ(Extent(*target, clRed), Rect(0, 0, 48, 48));
  // The blue pixel marks each tile's origin, so (32, 32) shows that the third tile starts on the
  // grid.
  EXPECT_EQ(target->Canvas().Pixels(32, 32), clBlue);
  auto clipped = Solid(60, 60, clWhite);
  ZYKBmpClipDrawExt(clipped->Canvas(), Rect(0, 0, 40, 32), &picture->Canvas(), Rect(0, 0, 16, 16), kBmpTile | kBmpClip,
                    0, clBlack, nullptr);
  EXPECT_EQ(Extent(*clipped, clRed), Rect(0, 0, 40, 32));
  // The clip follows the offset: X in the low word, Y in the high word.
  auto moved = Solid(60, 60, clWhite);
  ZYKBmpClipDrawExt(moved->Canvas(), Rect(0, 0, 40, 32), &picture->Canvas(), Rect(0, 0, 16, 16), kBmpTile | kBmpClip,
                    (4u << 16) | 8u, clBlack, nullptr);
  // An offset of 8 and 4 moves the rectangle from (0, 0, 40, 32) to (8, 4, 48, 36), and the
  // overhang is cut at the moved edges.
  EXPECT_EQ(Extent(*moved, clRed), Rect(8, 4, 48, 36));
  // The clip is gone afterwards.
  moved->Canvas().SetPixels(55, 55, clGreen);
  // (55, 55) lies outside the moved clip, so a clip region left on the canvas would swallow this
  // pixel.
  EXPECT_EQ(moved->Canvas().Pixels(55, 55), clGreen);
}

TEST(BmpDraw, WideTileGridsMatchTileByTile) {
  // A strip of tiles draws the same pixels as tile after tile, overhang and a picture offset in its canvas included.
  auto picture = Picture(7, 5, [](int x, int y) { return MakeColor(win::RGB(30 * x, 40 * y, 200)); });
  auto wide = Solid(100, 30, clWhite);
  TRect drawn;
  // The source rectangle (1, 1, 6, 4) is a 5 x 3 tile inside the 7 x 5 picture, and the grid
  // starts at x = -3, left of the canvas.
  ZYKBmpDrawExt(wide->Canvas(), Rect(-3, 2, 97, 28), &picture->Canvas(), Rect(1, 1, 6, 4), kBmpTile, clBlack, 0,
                nullptr, drawn);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 100; ++x) {
      const bool inside = x >= 0 && y >= 2 && y < 2 + 9 * 3;  // 27 rows of tiles 3 high: 9 rows
      // At x = 0 the tile column is (0 + 3) % 5 = 3, and the source offset of 1 makes it picture
      // column 4. Rows work the same way from y = 2.
      const TColor expected =
          inside ? MakeColor(win::RGB(30 * (1 + (x + 3) % 5), 40 * (1 + (y - 2) % 3), 200)) : clWhite;
      // Fatal, so that a shifted grid reports its first wrong pixel and not up to 3000 of them.
      ASSERT_EQ(wide->Canvas().Pixels(x, y), expected) << x << "," << y;
    }
}

TEST(BmpDraw, TransparentMaskedAndBrushCopyLeaveOutTheirColour) {
  // A red square with a white centre of 2 x 2 over a green target.
  auto picture = Picture(6, 6, [](int x, int y) { return x >= 2 && x < 4 && y >= 2 && y < 4 ? clWhite : clRed; });
  TRect drawn;
  auto transparent = Solid(10, 10, clLime);
  ZYKBmpDrawExt(transparent->Canvas(), Rect(1, 1, 9, 9), &picture->Canvas(), Rect(0, 0, 6, 6), kBmpTransparent, clWhite,
                0, nullptr, drawn);
  EXPECT_EQ(transparent->Canvas().Pixels(1, 1), clRed);
  // Target (3, 3) is picture pixel (2, 2), part of the white centre that was left out.
  EXPECT_EQ(transparent->Canvas().Pixels(3, 3), clLime);
  EXPECT_EQ(transparent->Canvas().Pixels(7, 7), clLime);  // beyond the picture's own size

  // The caller's mask: only the top-left pixel is opaque.
  auto mask = Picture(6, 6, [](int x, int y) { return x == 0 && y == 0 ? clBlack : clWhite; });
  // The image is black wherever the mask is white, the same pairing that ZYKBmpCreateMasks
  // produces.
  auto image = Picture(6, 6, [](int x, int y) { return x == 0 && y == 0 ? clBlue : clBlack; });
  auto masked = Solid(10, 10, clLime);
  ZYKBmpDrawExt(masked->Canvas(), Rect(2, 2, 8, 8), &image->Canvas(), Rect(0, 0, 6, 6), kBmpMasked | kBmpTransparent,
                clWhite, 0, &mask->Canvas(), drawn);
  EXPECT_EQ(masked->Canvas().Pixels(2, 2), clBlue);
  // The image is black here and the transparent colour is white, so drawing by colour would have
  // painted this pixel. Lime shows that the mask took precedence.
  EXPECT_EQ(masked->Canvas().Pixels(3, 2), clLime);
  // Without its canvas the masked flag falls through to the transparent colour.
  auto fallthrough = Solid(10, 10, clLime);
  ZYKBmpDrawExt(fallthrough->Canvas(), Rect(0, 0, 8, 8), &picture->Canvas(), Rect(0, 0, 6, 6),
                kBmpMasked | kBmpTransparent, clWhite, 0, nullptr, drawn);
  EXPECT_EQ(fallthrough->Canvas().Pixels(2, 2), clLime);
  EXPECT_EQ(fallthrough->Canvas().Pixels(0, 0), clRed);

  // Brush copy wins: the bitmap's own transparent colour (its bottom-left pixel, red) becomes the colour given.
  auto brushed = Solid(10, 10, clLime);
  ZYKBmpDraw(brushed->Canvas(), Rect(0, 0, 10, 10), picture.Get(), kBmpBrushCopy | kBmpTransparent | kBmpMasked,
             clYellow, drawn);
  EXPECT_EQ(brushed->Canvas().Pixels(0, 0), clYellow);
  // The white centre is kept, since the replaced colour is the picture's own red and not one
  // passed by the caller.
  EXPECT_EQ(brushed->Canvas().Pixels(2, 2), clWhite);
  EXPECT_EQ(brushed->Canvas().Pixels(8, 8), clLime);
}

TEST(BmpDraw, PenAtMinusOneSkipsTheBitmap) {
  auto picture = Solid(4, 4, clRed);
  // A pen position with x = -1 marks the bitmap as one to skip. The state sits in the source
  // canvas, so it affects later draws until the pen is moved again.
  picture->Canvas().MoveTo(-1, 0);
  auto target = Solid(8, 8, clWhite);
  TRect drawn = Rect(0, 0, 1, 1);
  ZYKBmpDraw(target->Canvas(), Rect(0, 0, 8, 8), picture.Get(), 0, clBlack, drawn);
  EXPECT_TRUE(Empty(drawn));
  ZYKBmpClipDraw(target->Canvas(), Rect(0, 0, 8, 8), picture.Get(), kBmpClip, 0, clBlack);
  EXPECT_EQ(target->Canvas().Pixels(0, 0), clWhite);
  picture->Canvas().MoveTo(0, 0);
  // Once the pen is back at (0, 0) the same bitmap is drawn, stretched from 4 x 4 over the full 8
  // x 8.
  ZYKBmpStretchDraw(target->Canvas(), Rect(0, 0, 8, 8), picture.Get());
  EXPECT_EQ(target->Canvas().Pixels(7, 7), clRed);
}

TEST(BmpGrayscale, FourLevelsAroundTheMeanBrightness) {
  // Key white; sums 0, 384, 576, 720: mean 420, offset 220, so white above 770, highlight above 470, shadow
  // above 270, black below.
  const TColor row[] = {clWhite, clBlack, clGray, clSilver, MakeColor(0xF0F0F0), clWhite};
  auto source = Picture(6, 2, [&](int x, int) { return row[x]; });
  Owned<TBitmap> grey(New<TBitmap>());
  ZYKBmpCreateGrayscale(grey.Get(), source.Get());
  // The sum 384 lies between 270 and 470 and becomes shadow, while 576 and 720 lie between 470 and
  // 770 and become highlight. The white key columns keep their colour and do not enter the mean.
  const TColor expected[] = {
      clWhite, clBlack, Resolved(clBtnShadow), Resolved(clBtnHighlight), Resolved(clBtnHighlight), clWhite};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 6; ++x) EXPECT_EQ(grey->Canvas().Pixels(x, y), expected[x]) << x;
  // Offset -200 when the mean is 0: a single dark grey (sum 96) turns white, far above -200 + 550.
  auto dark = Picture(2, 1, [](int x, int) { return x ? MakeColor(0x202020) : clRed; });
  ZYKBmpCreateGrayscale(grey.Get(), dark.Get());
  EXPECT_EQ(grey->Canvas().Pixels(1, 0), Resolved(clBtnShadow));  // offset 96 - 200 = -104: 96 > -54
}

TEST(BmpGrayscale, AllKeyPixelsGiveAnExactCopy) {
  // The key is the bottom-left pixel, so in a bitmap of one colour no pixel is left to average.
  // The mean must not be computed by dividing by that zero count.
  auto source = Solid(5, 3, clTeal);
  Owned<TBitmap> grey(New<TBitmap>());
  ZYKBmpCreateGrayscale(grey.Get(), source.Get());
  ASSERT_EQ(grey->Width(), 5);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) EXPECT_EQ(grey->Canvas().Pixels(x, y), clTeal);
  Owned<TBitmap> empty(New<TBitmap>());
  ZYKBmpCreateGrayscale(grey.Get(), empty.Get());
  // An empty source empties the destination, which still held the 5 x 3 copy.
  EXPECT_TRUE(grey->Empty());
}

TEST(BmpMasks, MaskWhiteWhereTransparentImageBlackThere) {
  auto picture = Picture(4, 2, [](int x, int) { return x < 2 ? clFuchsia : clNavy; });
  Owned<TBitmap> mask(New<TBitmap>()), image(New<TBitmap>());
  // Columns 0 and 1 hold the transparent colour, so they turn white in the mask and black in the
  // image. The navy columns turn black in the mask and keep their colour in the image.
  ZYKBmpCreateMasks(picture.Get(), mask.Get(), image.Get(), clFuchsia);
  EXPECT_EQ(mask->Canvas().Pixels(0, 0), clWhite);
  EXPECT_EQ(mask->Canvas().Pixels(3, 1), clBlack);
  EXPECT_EQ(image->Canvas().Pixels(1, 0), clBlack);
  EXPECT_EQ(image->Canvas().Pixels(2, 1), clNavy);
  ZYKBmpCreateMasks(picture.Get(), nullptr, image.Get(), clFuchsia);  // nothing, no crash
}

TEST(BmpDisabled, HighlightBelowRightShadowOnTheDarkPixels) {
  // White at the bottom left is the transparent colour, which leaves the black pixel (1, 1) as the
  // only one to be embossed.
  auto source = Picture(4, 4, [](int x, int y) { return x == 1 && y == 1 ? clBlack : clWhite; });
  auto dest = Solid(6, 6, clRed);
  ZYKBmpDrawDisabledState(dest.Get(), source.Get(), 0, 0);
  EXPECT_EQ(dest->Canvas().Pixels(0, 0), clWhite);  // the source's transparent colour
  EXPECT_EQ(dest->Canvas().Pixels(1, 1), Resolved(clBtnShadow));
  // The highlight is the same shape moved by one pixel to the right and down, from (1, 1) to (2,
  // 2).
  EXPECT_EQ(dest->Canvas().Pixels(2, 2), Resolved(clBtnHighlight));
  // (5, 5) lies outside the 4 x 4 source and was red, so the destination is overwritten as a whole
  // and not just under the source.
  EXPECT_EQ(dest->Canvas().Pixels(5, 5), clWhite);
  testing::SavePicture(*dest, "bitmaps_disabled");
}

TEST(BmpMaskDraw, ComposesOverTheBackAndOverwritesBoth) {
  auto bitmap = Picture(4, 4, [](int x, int) { return x < 2 ? clBlue : clFuchsia; });
  auto back = Picture(4, 4, [](int, int y) { return y < 2 ? clYellow : clWhite; });
  auto target = Solid(8, 8, clLime);
  // The bitmap is first laid over the back without its fuchsia, then the composed back goes to the
  // target without its white. Both bitmaps are used as working space, so a caller who still needs
  // them must pass copies.
  ZYKMaskBmpDraw(&target->Canvas(), Rect(2, 2, 8, 8), bitmap.Get(), back.Get(), clFuchsia, clWhite);
  EXPECT_EQ(back->Canvas().Pixels(0, 0), clBlue);
  EXPECT_EQ(back->Canvas().Pixels(3, 0), clYellow);
  EXPECT_EQ(bitmap->Canvas().Pixels(3, 0), clWhite);  // the bitmap became its own mask
  EXPECT_EQ(target->Canvas().Pixels(2, 2), clBlue);
  // Target (5, 2) is back pixel (3, 0): the bitmap is transparent there, so the yellow of the back
  // shows through.
  EXPECT_EQ(target->Canvas().Pixels(5, 2), clYellow);
  EXPECT_EQ(target->Canvas().Pixels(5, 5), clLime);  // white of the back left out
  ZYKMaskBmpDraw(nullptr, Rect(0, 0, 4, 4), bitmap.Get(), back.Get(), clFuchsia, clWhite);
}

TEST(BmpCreate, FromRectAndCopySize) {
  Owned<TBitmap> b(New<TBitmap>());
  ZYKBmpCreateFromRect(b.Get(), Rect(10, 10, 13, 15), clMaroon);
  EXPECT_EQ(b->Width(), 3);
  EXPECT_EQ(b->Height(), 5);
  EXPECT_EQ(b->Canvas().Pixels(2, 4), clMaroon);
  // The right edge lies left of the left edge, so the rectangle is empty and the bitmap keeps its
  // width of 3.
  ZYKBmpCreateFromRect(b.Get(), Rect(10, 10, 5, 15), clRed);
  EXPECT_EQ(b->Width(), 3);
  // A bitmap that has pixels is filled whole, the kept part and the new part alike.
  ZYKBmpCreateFromRect(b.Get(), Rect(0, 0, 6, 8), clNavy);
  EXPECT_EQ(b->Canvas().Pixels(1, 1), clNavy);
  EXPECT_EQ(b->Canvas().Pixels(5, 7), clNavy);
  ZYKBmpCreateFromRect(b.Get(), Rect(0, 0, 3, 5), clMaroon);
  Owned<TBitmap> c(New<TBitmap>());
  // The first argument gives the size and the second receives it.
  ZYKCopyBmpSize(b.Get(), c.Get());
  EXPECT_EQ(c->Width(), 3);
  EXPECT_EQ(c->Height(), 5);
}

}  // namespace
}  // namespace zyk
