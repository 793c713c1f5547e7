// Edges, frame controls and focus rectangles, pixel by pixel.
#include <gtest/gtest.h>

#include "picture.h"

namespace zyk::gdi::test {
namespace {

using namespace zyk::win;

// Classic colours: w highlight (and the white canvas), s shadow, k dark shadow, f face.
const Legend& EdgeLegend() {
  static const Legend legend = {
      {'w', RGB(255, 255, 255)}, {'f', RGB(192, 192, 192)}, {'s', RGB(128, 128, 128)}, {'k', RGB(0, 0, 0)}};
  return legend;
}

TEST(Edges, EachBorderHasItsColoursAndTheFarLinesTakeTheCorners) {
  struct Case {
    UINT edge, flags;
    std::string picture;
  };
  // The 3-D light colour equals the face colour in the classic scheme.
  const Case cases[] = {
      {EDGE_RAISED, BF_RECT, Lines({"fffk", "fwsk", "fssk", "kkkk"})},
      {EDGE_SUNKEN, BF_RECT, Lines({"sssw", "skfw", "sffw", "wwww"})},
      {EDGE_ETCHED, BF_RECT, Lines({"sssw", "swsw", "sssw", "wwww"})},
      {EDGE_BUMP, BF_RECT, Lines({"fffk", "fkfk", "fffk", "kkkk"})},
      {BDR_RAISEDOUTER, BF_TOP | BF_LEFT, Lines({"fffw", "fwww", "fwww", "wwww"})},
      {BDR_RAISEDOUTER, BF_BOTTOM, Lines({"wwww", "wwww", "wwww", "kkkk"})},
      {BDR_SUNKENOUTER, BF_RECT | BF_SOFT, Lines({"kkkw", "kwww", "kwww", "wwww"})},
      {EDGE_RAISED, BF_RECT | BF_SOFT, Lines({"wwwk", "wfsk", "wssk", "kkkk"})},
      {BDR_RAISEDINNER, BF_RECT | BF_MIDDLE, Lines({"wwws", "wffs", "wffs", "ssss"})},
  };
  for (const Case& c : cases) {
    Canvas canvas(4, 4);
    RECT r{0, 0, 4, 4};
    DrawEdge(canvas.dc(), &r, c.edge, c.flags);
    EXPECT_EQ(canvas.Picture(EdgeLegend()), c.picture) << "edge " << c.edge << " flags " << c.flags;
  }
}

TEST(Edges, SoftSunkenTopLeftWithRaisedBottomRightIsOneDarkOutline) {
  Canvas canvas(4, 3);
  RECT r{0, 0, 4, 3};
  DrawEdge(canvas.dc(), &r, BDR_SUNKENOUTER, BF_TOPLEFT | BF_SOFT);
  DrawEdge(canvas.dc(), &r, BDR_RAISEDOUTER, BF_BOTTOMRIGHT);
  EXPECT_EQ(canvas.Picture(EdgeLegend()), Lines({"kkkk", "kwwk", "kkkk"}));
}

TEST(Edges, AdjustShrinksOnlyTheSidesDrawn) {
  Canvas canvas(10, 10);
  RECT r{0, 0, 10, 10};
  DrawEdge(canvas.dc(), &r, EDGE_SUNKEN, BF_LEFT | BF_BOTTOM | BF_ADJUST);
  EXPECT_EQ(r, (RECT{2, 0, 10, 8}));
  RECT s{0, 0, 10, 10};
  DrawEdge(canvas.dc(), &s, BDR_RAISEDINNER, BF_RECT | BF_ADJUST);
  EXPECT_EQ(s, (RECT{1, 1, 9, 9}));
}

TEST(Edges, DiagonalRunsCornerToCorner) {
  Canvas canvas(3, 3);
  RECT r{0, 0, 3, 3};
  DrawEdge(canvas.dc(), &r, BDR_RAISEDOUTER, BF_DIAGONAL_ENDBOTTOMRIGHT);
  EXPECT_EQ(canvas.Picture(EdgeLegend()), Lines({"kww", "wkw", "wwk"}));
}

TEST(Edges, ADiagonalAcrossAHugeRectangleDrawsWhatShows) {
  // Only the main diagonal of the view lies on the falling line; the rising one passes outside it.
  Canvas canvas(4, 4);
  RECT huge{-1000000000, -1000000000, 1000000000, 1000000000};
  DrawEdge(canvas.dc(), &huge, BDR_RAISEDOUTER, BF_DIAGONAL_ENDBOTTOMRIGHT);
  EXPECT_EQ(canvas.Picture(EdgeLegend()), Lines({"kwww", "wkww", "wwkw", "wwwk"}));
  huge = {-1000000000, -1000000000, 1000000000, 1000000000};
  DrawEdge(canvas.dc(), &huge, BDR_RAISEDOUTER, BF_DIAGONAL_ENDTOPRIGHT | BF_MIDDLE);
  EXPECT_EQ(GetPixel(canvas.dc(), 0, 0), GetSysColor(COLOR_BTNFACE));  // the far side of the line is filled
}

TEST(FrameControls, RadioLeavesItsCornersAndHasHardEdges) {
  for (int size : {12, 13, 16, 24}) {
    Canvas canvas(size, size);
    HBRUSH key = CreateSolidBrush(RGB(255, 0, 255));
    RECT r{0, 0, size, size};
    FillRect(canvas.dc(), &r, key);
    DrawFrameControl(canvas.dc(), &r, DFC_BUTTON, DFCS_BUTTONRADIO | DFCS_CHECKED);
    EXPECT_EQ(GetPixel(canvas.dc(), 0, 0), RGB(255, 0, 255)) << size;
    EXPECT_EQ(GetPixel(canvas.dc(), size - 1, size - 1), RGB(255, 0, 255)) << size;
    EXPECT_EQ(GetPixel(canvas.dc(), size / 2, size / 2), RGB(0, 0, 0)) << size;  // the dot
    // Only the scheme's colours: nothing blended.
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        const COLORREF c = GetPixel(canvas.dc(), x, y);
        const bool known = c == RGB(255, 0, 255) || c == RGB(255, 255, 255) || c == RGB(192, 192, 192) ||
                           c == RGB(128, 128, 128) || c == RGB(0, 0, 0);
        EXPECT_TRUE(known) << size << " at " << x << "," << y;
      }
    }
    DeleteObject(key);
  }
}

TEST(FrameControls, CheckBoxStates) {
  Canvas canvas(13, 13);
  RECT r{0, 0, 13, 13};
  DrawFrameControl(canvas.dc(), &r, DFC_BUTTON, DFCS_BUTTONCHECK);
  EXPECT_EQ(GetPixel(canvas.dc(), 6, 6), RGB(255, 255, 255));
  EXPECT_EQ(GetPixel(canvas.dc(), 0, 0), RGB(128, 128, 128));
  EXPECT_EQ(GetPixel(canvas.dc(), 1, 1), RGB(0, 0, 0));
  DrawFrameControl(canvas.dc(), &r, DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_CHECKED);
  EXPECT_EQ(GetPixel(canvas.dc(), 6, 6), RGB(0, 0, 0));
  DrawFrameControl(canvas.dc(), &r, DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_INACTIVE);
  EXPECT_EQ(GetPixel(canvas.dc(), 6, 6), RGB(192, 192, 192));
}

TEST(FocusRect, InvertsEveryOtherPixelAndTwiceRestores) {
  Canvas canvas(6, 4);
  RECT r{0, 0, 6, 4};
  DrawFocusRect(canvas.dc(), &r);
  EXPECT_EQ(canvas.Picture(), Lines({"#.#.#.", ".....#", "#.....", ".#.#.#"}));
  DrawFocusRect(canvas.dc(), &r);
  EXPECT_EQ(canvas.Picture(), Lines({"......", "......", "......", "......"}));
}

}  // namespace
}  // namespace zyk::gdi::test
