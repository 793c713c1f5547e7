/*
 * Checks frames, borders, shadows and triangles pixel by pixel on small bitmaps. Rows turns a
 * bitmap into text, so an expected picture can be read straight from the string in the test. The
 * frame functions shrink the rectangle they are given to the area inside the frame, which lets a
 * caller go on drawing there but means that tests reset it between calls. Colours are mostly
 * arbitrary ones picked to tell light, shadow and background apart.
 */
#include <zyk/foundation/graphics/frames.h>

#include <gtest/gtest.h>

#include <string>

#include <zyk/platform/vcl/graphics/bitmap.h>

#include "pictures.h"
#include "printers.h"

namespace zyk {
namespace {

using testing::Solid;

/// The bitmap's pixels as text, one character a pixel from `legend` (colour, letter pairs); '.' for others.
std::string Rows(TBitmap& b, std::initializer_list<std::pair<TColor, char>> legend) {
  // Each row ends in a newline, so row y begins at y * (width + 1). The tests that cut out parts
  // of an 8-pixel-wide picture therefore multiply by 9.
  std::string out;
  for (int y = 0; y < b.Height(); ++y) {
    for (int x = 0; x < b.Width(); ++x) {
      char c = '.';
      // The search does not stop at a match, so the last pair wins if a colour is listed twice.
      for (const auto& [color, letter] : legend)
        if (b.Canvas().Pixels(x, y) == color) c = letter;
      out += c;
    }
    out += '\n';
  }
  return out;
}

TEST(Frame3D, LoweredRingOfOnePixel) {
  auto b = Solid(10, 10, clWhite);
  TRect r = Rect(0, 0, 10, 10);
  EXPECT_TRUE(ZYKDrawFrame3D(b->Canvas(), r, TZYKBevelStyle::bvLowered, clYellow, clBlue, 1));
  EXPECT_EQ(r, Rect(1, 1, 9, 9));
  // Lowered puts the shadow colour on the top and left and the light colour on the bottom and
  // right. The top right corner belongs to the light side, the bottom left one to the shadow side.
  EXPECT_EQ(Rows(*b, {{clYellow, 'L'}, {clBlue, 'S'}}),
            "SSSSSSSSSL\n"
            "S........L\n"
            "S........L\n"
            "S........L\n"
            "S........L\n"
            "S........L\n"
            "S........L\n"
            "S........L\n"
            "S........L\n"
            "SLLLLLLLLL\n");
}

TEST(Frame3D, WideRaisedRingFillsItsSides) {
  auto b = Solid(8, 8, clWhite);
  TRect r = Rect(0, 0, 8, 8);
  EXPECT_TRUE(ZYKDrawFrame3D(b->Canvas(), r, TZYKBevelStyle::bvRaised, clYellow, clBlue, 2));
  EXPECT_EQ(r, Rect(2, 2, 6, 6));
  // The two polygons meet on the diagonals of the corners; the sides are solid and the inside untouched.
  const std::string rows = Rows(*b, {{clYellow, 'L'}, {clBlue, 'S'}, {clWhite, '.'}});
  // Checks stay clear of the top right and bottom left corners, where the two polygons meet and
  // the split between colours is not pinned down.
  EXPECT_EQ(rows.substr(0 * 9, 5), "LLLLL");
  EXPECT_EQ(rows.substr(1 * 9, 5), "LLLLL");
  EXPECT_EQ(rows.substr(3 * 9, 8), "LL....SS");
  EXPECT_EQ(rows.substr(6 * 9 + 2, 6), "SSSSSS");
  EXPECT_EQ(rows.substr(7 * 9 + 2, 6), "SSSSSS");
  EXPECT_EQ(b->Canvas().Pixels(0, 0), clYellow);
  EXPECT_EQ(b->Canvas().Pixels(7, 7), clBlue);
  EXPECT_EQ(b->Canvas().Pixels(3, 4), clWhite);
  EXPECT_EQ(b->Canvas().Pixels(5, 2), clWhite);
  // The pen is left clear after a wide ring, so code that goes on to draw lines on this canvas has
  // to set the pen style again.
  EXPECT_EQ(b->Canvas().Pen().Style(), psClear);
}

TEST(Frame3D, StylesThatDrawNothingAndFrameStyles) {
  auto b = Solid(12, 12, clWhite);
  for (auto style : {TZYKBevelStyle::bvNone, TZYKBevelStyle::bvShadow}) {
    TRect r = Rect(0, 0, 12, 12);
    EXPECT_FALSE(ZYKDrawFrame3D(b->Canvas(), r, style, clYellow, clBlue, 3));
    EXPECT_EQ(r, Rect(0, 0, 12, 12));
  }
  TRect r = Rect(0, 0, 12, 12);
  // A width of 0 draws nothing even for a style that otherwise would, and r is still the full 12
  // by 12 for the next call.
  EXPECT_FALSE(ZYKDrawFrame3D(b->Canvas(), r, TZYKBevelStyle::bvRaised, clYellow, clBlue, 0));
  EXPECT_EQ(Rows(*b, {{clWhite, '.'}}).find_first_not_of(".\n"), std::string::npos);
  EXPECT_TRUE(ZYKDrawFrame3D(b->Canvas(), r, TZYKBevelStyle::bvNormal, clYellow, clBlue, 1));
  // bvNormal paints black and uses neither of the two colours passed in.
  EXPECT_EQ(b->Canvas().Pixels(0, 5), clBlack);
  EXPECT_EQ(b->Canvas().Pixels(11, 5), clBlack);
  EXPECT_EQ(b->Canvas().Pixels(5, 11), clBlack);
  auto f = Solid(8, 8, clWhite);
  r = Rect(0, 0, 8, 8);
  EXPECT_TRUE(ZYKDrawFrame3D(f->Canvas(), r, TZYKBevelStyle::bvFrameRaised, clYellow, clBlue, 1));
  // The frame styles take one pixel more than the width asked for: width 1 insets by 2 here, and
  // width 2 insets by 3 at the end of the test.
  EXPECT_EQ(r, Rect(2, 2, 6, 6));
  // Etched: the light colour outside top-left and inside bottom-right, the shadow the other way round.
  EXPECT_EQ(Rows(*f, {{clYellow, 'L'}, {clBlue, 'S'}}),
            "LLLLLLL.\n"
            "LSSSSSLS\n"
            "LS....LS\n"
            "LS....LS\n"
            "LS....LS\n"
            "LS....LS\n"
            "LLLLLLLS\n"
            ".SSSSSSS\n");
  r = Rect(0, 0, 8, 8);
  ZYKDrawFrame3D(f->Canvas(), r, TZYKBevelStyle::bvFrameLowered, clYellow, clBlue, 2);
  EXPECT_EQ(r, Rect(3, 3, 5, 5));
}

TEST(FrameShadow, ShadowCornersAndFrame) {
  auto b = Solid(8, 8, clWhite);
  TRect r = Rect(0, 0, 8, 8);
  EXPECT_TRUE(ZYKDrawFrameShadow(b->Canvas(), r, clRed, clGray, clYellow, 2, 1, false));
  // The shadow takes 2 pixels on the right and bottom and the frame one on each side, so the right
  // edge is 8 - 2 - 1 = 5.
  EXPECT_EQ(r, Rect(1, 1, 5, 5));
  EXPECT_EQ(Rows(*b, {{clRed, 'F'}, {clGray, 'S'}, {clYellow, 'B'}}),
            "FFFFFFBB\n"
            "F....FBB\n"
            "F....FSS\n"
            "F....FSS\n"
            "F....FSS\n"
            "FFFFFFSS\n"
            "BBSSSSSS\n"
            "BBSSSSSS\n");
  auto t = Solid(8, 8, clWhite);
  r = Rect(0, 0, 8, 8);
  // The last argument makes the two corners beside the shadow transparent, so they keep the
  // canvas's white instead of getting the third colour.
  ZYKDrawFrameShadow(t->Canvas(), r, clRed, clGray, clYellow, 2, 0, true);
  EXPECT_EQ(r, Rect(0, 0, 6, 6));
  EXPECT_EQ(t->Canvas().Pixels(7, 0), clWhite);
  EXPECT_EQ(t->Canvas().Pixels(0, 7), clWhite);
  EXPECT_EQ(t->Canvas().Pixels(0, 0), clWhite);  // no frame
  r = Rect(0, 0, 8, 8);
  ZYKDrawFrameShadow(t->Canvas(), r, clRed, clGray, clYellow, 0, 1, false);
  EXPECT_EQ(r, Rect(1, 1, 7, 7));
  // Without a shadow the frame reaches the outer edge of the rectangle.
  EXPECT_EQ(t->Canvas().Pixels(7, 7), clRed);
}

TEST(StdFrame, InsetsOfEachStyle) {
  struct Case {
    TZYKBorderStyle style;
    int left, top, right, bottom, width;
  };
  // The insets can differ by side: lsRaisedspb turns (2, 2, 18, 18) into (3, 3, 16, 16). The width
  // column is the largest of the four insets, so lsSingle has width 1 although its right and
  // bottom insets are 0.
  const Case cases[] = {
      {lsNone, 0, 0, 0, 0, 0},          {lsSingle, 1, 1, 0, 0, 1},       {lsLowered, 2, 2, 2, 2, 2},
      {lsRaised, 2, 2, 2, 2, 2},        {lsRaisedspb, 1, 1, 2, 2, 2},    {lsLoweredspb, 2, 2, 1, 1, 2},
      {lsRaisedExt, 2, 2, 2, 2, 2},     {lsLoweredExt, 2, 2, 2, 2, 2},   {lsFrameInset, 2, 2, 2, 2, 2},
      {lsFrameOffset, 2, 2, 2, 2, 2},   {lsWindowBorder, 2, 2, 2, 2, 2}, {lsSingleRaised, 1, 1, 1, 1, 1},
      {lsSingleLowered, 1, 1, 1, 1, 1}, {lsDoubleRaised, 2, 2, 2, 2, 2}, {lsDoubleLowered, 2, 2, 2, 2, 2},
  };
  for (const Case& c : cases) {
    auto b = Solid(20, 20, clFuchsia);
    TRect r = Rect(2, 2, 18, 18);
    EXPECT_TRUE(ZYKDrawStdFrame(b->Canvas(), r, c.style, 0));
    EXPECT_EQ(r, Rect(2 + c.left, 2 + c.top, 18 - c.right, 18 - c.bottom)) << int(c.style);
    EXPECT_EQ(ZYKDrawStdFrameExt(c.style), c.width) << int(c.style);
    // Something is painted on the outer ring, except for lsNone; nothing outside it.
    const bool painted = b->Canvas().Pixels(2, 10) != clFuchsia || b->Canvas().Pixels(17, 10) != clFuchsia;
    EXPECT_EQ(painted, c.style != lsNone) << int(c.style);
    EXPECT_EQ(b->Canvas().Pixels(1, 10), clFuchsia);
    EXPECT_EQ(b->Canvas().Pixels(10, 10), clFuchsia);
  }
  TRect r = Rect(0, 0, 5, 5);
  // 15 is one past the last style: the call still returns true and leaves the rectangle alone. The
  // temporary bitmap lives until the end of the full expression, long enough for the drawing.
  EXPECT_TRUE(ZYKDrawStdFrame(Solid(5, 5, clWhite)->Canvas(), r, static_cast<TZYKBorderStyle>(15), 0));
  EXPECT_EQ(r, Rect(0, 0, 5, 5));
}

TEST(Border, TwoColours) {
  auto b = Solid(4, 3, clWhite);
  // The first colour takes the top and left, the second the right and bottom. The top right corner
  // goes to the second colour, the bottom left one to the first.
  ZYKDrawBorder(b->Canvas(), Rect(0, 0, 4, 3), clRed, clBlue);
  EXPECT_EQ(Rows(*b, {{clRed, 'T'}, {clBlue, 'B'}}),
            "TTTB\n"
            "T..B\n"
            "TBBB\n");  // the last line stops short of the first point
}

TEST(Triangle, DownUpAndDisabled) {
  auto b = Solid(8, 5, clWhite);
  // The apex column is x + size / 2 and the widest row has 2 * size - 1 pixels. Size 2 at x = 1
  // has its apex at 2 and its wide row from 1 to 3.
  ZYKDrawTriangle(b->Canvas(), 1, 1, 2, clBlack, true, true);
  EXPECT_EQ(Rows(*b, {{clBlack, '#'}}),
            "........\n"
            ".###....\n"
            "..#.....\n"
            "........\n"
            "........\n");
  auto up = Solid(8, 4, clWhite);
  // The wide row has 5 pixels centred on column 2, so it starts at 0, left of the x passed in.
  ZYKDrawTriangle(up->Canvas(), 1, 0, 3, clBlack, false, true);  // apex at 1 + 3 / 2 = 2
  EXPECT_EQ(Rows(*up, {{clBlack, '#'}}),
            "..#.....\n"
            ".###....\n"
            "#####...\n"
            "........\n");
  // Sizes just outside the range 2 to 15 draw nothing.
  for (int size : {1, 16}) {
    auto none = Solid(40, 40, clWhite);
    ZYKDrawTriangle(none->Canvas(), 0, 0, size, clBlack, true, true);
    EXPECT_EQ(Rows(*none, {{clBlack, '#'}}).find('#'), std::string::npos) << size;
  }
  auto grey = Solid(8, 5, clFuchsia);
  ZYKDrawTriangle(grey->Canvas(), 0, 0, 2, clBlack, true, false);
  // A disabled triangle ignores the colour passed in. The highlight copy sits one pixel right and
  // down, and the grey one covers it where they overlap, as at (1, 1). Pixels are compared with
  // resolved colours because clGrayText and clHighlightText name system colours, not RGB values.
  EXPECT_EQ(Rows(*grey, {{MakeColor(ColorToRGB(clGrayText)), 'G'}, {MakeColor(ColorToRGB(clHighlightText)), 'H'}}),
            "GGG.....\n"
            ".GHH....\n"
            "..H.....\n"
            "........\n"
            "........\n");
}

}  // namespace
}  // namespace zyk

namespace zyk {
namespace {

// Every bevel style, standard border and triangle side by side; each leaves the middle of its cell untouched.
TEST(FramesSheet, EveryStyleLeavesItsInside) {
  // The sheet is a grid of 40-pixel cells, 16 across and 3 down: bevels and the shadow frame, then
  // standard borders, then triangles.
  auto sheet = testing::Solid(16 * 40, 3 * 40, clBtnFace);
  TCanvas& c = sheet->Canvas();
  for (int s = 0; s <= 6; ++s) {
    TRect r = Rect(s * 40 + 4, 4, s * 40 + 36, 36);
    ZYKDrawFrame3D(c, r, static_cast<TZYKBevelStyle>(s), clWhite, clGray, 3);
  }
  TRect shadow = Rect(7 * 40 + 4, 4, 7 * 40 + 36, 36);
  ZYKDrawFrameShadow(c, shadow, clBlack, clGray, clWhite, 4, 1, false);
  for (int s = 0; s < 15; ++s) {
    TRect r = Rect(s * 40 + 4, 44, s * 40 + 36, 76);
    ZYKDrawStdFrame(c, r, static_cast<TZYKBorderStyle>(s), 0);
  }
  for (int size = 2; size <= 15; ++size)
    ZYKDrawTriangle(c, size * 40 - 60, 84, size, clBlack, size % 2 == 0, size % 3 != 0);
  testing::SavePicture(*sheet, "frames_sheet");
  // Each frame leaves a 4-pixel margin in its cell, so the cell's centre, 20 pixels in, is well
  // inside even the widest frame.
  for (int s = 0; s < 15; ++s) EXPECT_EQ(c.Pixels(s * 40 + 20, 60), MakeColor(ColorToRGB(clBtnFace))) << s;
  for (int s = 0; s <= 6; ++s) EXPECT_EQ(c.Pixels(s * 40 + 20, 20), MakeColor(ColorToRGB(clBtnFace))) << s;
}

}  // namespace
}  // namespace zyk
