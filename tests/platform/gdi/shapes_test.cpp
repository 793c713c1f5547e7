// Lines and shapes against small pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "picture.h"

namespace zyk::gdi::test {
namespace {

using namespace zyk::win;

// Draws lines, outlines and filled figures on small canvases and compares the pixels, as text,
// with pictures written by hand. Each test starts on a fresh canvas, so pen, brush, mix mode and
// current position begin at their defaults. Pens and brushes a test creates are selected, used,
// swapped out and then deleted, in that order, since a selected object must not be deleted. Where
// a full picture would be unwieldy, as with huge coordinates or styled curves, the tests check
// single pixels or properties of the outline instead.
TEST(Lines, LeaveOutTheLastPointAndPolylinesDoNotClose) {
  Canvas c(6, 4);
  MoveToEx(c.dc(), 0, 0, nullptr);
  LineTo(c.dc(), 4, 0);
  const POINT pts[] = {{0, 3}, {5, 3}, {5, 1}};
  Polyline(c.dc(), pts, 3);
  EXPECT_EQ(c.Picture(), Lines({"####..", "......", ".....#", "######"}));
  POINT pos;
  GetCurrentPositionEx(c.dc(), &pos);
  // Polyline neither uses nor moves the current position, so it is still where LineTo left it.
  EXPECT_EQ(pos, (POINT{4, 0}));
}

TEST(Lines, DiagonalsAndStyles) {
  Canvas c(8, 3);
  MoveToEx(c.dc(), 0, 0, nullptr);
  // Covers (0,0), (1,1) and (2,2); the end point (3,3) is left out and would be below the canvas
  // anyway.
  LineTo(c.dc(), 3, 3);
  HPEN dot = CreatePen(PS_DOT, 1, RGB(0, 0, 0));
  HGDIOBJ old = SelectObject(c.dc(), dot);
  SetBkColor(c.dc(), RGB(255, 0, 0));
  MoveToEx(c.dc(), 0, 2, nullptr);
  LineTo(c.dc(), 8, 2);
  // A dot is three pixels on and three off. In the default opaque mode the gaps take the
  // background colour, so x = 3 to 5 turn red.
  EXPECT_EQ(c.Picture(), Lines({"#.......", ".#......", "###rrr##"}));
  // Now the gaps leave the canvas alone. The pattern starts afresh at the new start point, so x =
  // 2 to 4 are black and 5 to 7 stay white.
  SetBkMode(c.dc(), TRANSPARENT);
  MoveToEx(c.dc(), 2, 0, nullptr);
  LineTo(c.dc(), 8, 0);
  EXPECT_EQ(c.Picture(), Lines({"#.###...", ".#......", "###rrr##"}));
  SelectObject(c.dc(), old);
  DeleteObject(dot);
}

TEST(Lines, EachPixelMixesOnceWhereAPathComesBackOverItself) {
  Canvas c(7, 3);
  // R2_NOT inverts what is there, so a pixel touched twice within one call would turn white again
  // and show up as a hole.
  SetROP2(c.dc(), R2_NOT);
  // Level and upright: back along the row, then a box whose corners each segment leaves out.
  const POINT back[] = {{0, 0}, {5, 0}, {2, 0}};
  Polyline(c.dc(), back, 3);
  const POINT box[] = {{0, 1}, {6, 1}, {6, 2}, {0, 2}, {0, 1}};
  Polyline(c.dc(), box, 5);
  EXPECT_EQ(c.Picture(), Lines({"######.", "#######", "#######"}));
  // Drawn again, every pixel comes back.
  Polyline(c.dc(), back, 3);
  // Inverting the same set of pixels a second time restores white; a pixel left over would mean
  // the two passes covered different sets.
  Polyline(c.dc(), box, 5);
  EXPECT_EQ(c.Picture(), Lines({".......", ".......", "......."}));
}

TEST(Lines, WidePensAreCentredWithRoundEnds) {
  Canvas c(11, 9);
  HPEN wide = CreatePen(PS_SOLID, 5, RGB(0, 0, 0));
  HGDIOBJ old = SelectObject(c.dc(), wide);
  MoveToEx(c.dc(), 3, 4, nullptr);
  LineTo(c.dc(), 7, 4);
  // Width 5 reaches two pixels to either side of the line: rows 2 to 6 and columns 1 to 9. The
  // round ends trim the first and last row to columns 2 to 8.
  EXPECT_EQ(c.Picture(), Lines({"...........", "...........", "..#######..", ".#########.", ".#########.",
                                ".#########.", "..#######..", "...........", "..........."}));
  SelectObject(c.dc(), old);
  DeleteObject(wide);
}

TEST(Shapes, RectangleWithPenAndWithout) {
  Canvas c(6, 5);
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  HGDIOBJ oldBrush = SelectObject(c.dc(), red);
  Rectangle(c.dc(), 5, 4, 0, 0);  // corners in any order
  EXPECT_EQ(c.Picture(), Lines({"#####.", "#rrr#.", "#rrr#.", "#####.", "......"}));
  HGDIOBJ oldPen = SelectObject(c.dc(), GetStockObject(NULL_PEN));
  PatBlt(c.dc(), 0, 0, 6, 5, WHITENESS);
  // Without a pen the right and bottom edges shrink by one more pixel: the box 0,0,4,3 fills only
  // 3 x 2 pixels.
  Rectangle(c.dc(), 0, 0, 4, 3);
  EXPECT_EQ(c.Picture(), Lines({"rrr...", "rrr...", "......", "......", "......"}));
  SelectObject(c.dc(), oldPen);
  SelectObject(c.dc(), oldBrush);
  DeleteObject(red);
}

TEST(Shapes, SmallEllipsesLookRound) {
  Canvas c(9, 4);
  Ellipse(c.dc(), 0, 0, 4, 4);
  Ellipse(c.dc(), 5, 0, 8, 3);
  // The 3 x 3 box leaves four black pixels around a white centre, so the small ring must not close
  // up into a block.
  EXPECT_EQ(c.Picture(), Lines({".##...#..", "#..#.#.#.", "#..#..#..", ".##......"}));
}

TEST(Shapes, MixModeAlsoGovernsTheInterior) {
  Canvas c(4, 1);
  HBRUSH grey = CreateSolidBrush(RGB(255, 255, 0));
  HGDIOBJ oldBrush = SelectObject(c.dc(), grey);
  HGDIOBJ oldPen = SelectObject(c.dc(), GetStockObject(NULL_PEN));
  SetPixel(c.dc(), 1, 0, RGB(255, 0, 0));
  // R2_MASKPEN ANDs the brush with the canvas: yellow over white gives yellow, but yellow over red
  // keeps just the red channel.
  SetROP2(c.dc(), R2_MASKPEN);
  Rectangle(c.dc(), 0, 0, 4, 2);  // fills [0,3) x [0,1)
  EXPECT_EQ(c.Picture(), "yry.\n");
  SelectObject(c.dc(), oldPen);
  SelectObject(c.dc(), oldBrush);
  DeleteObject(grey);
}

TEST(Shapes, PieRunsCounterClockwiseBetweenTheRays) {
  Canvas c(8, 8);
  // With no pen the figure gives up its last row and column, so the box 0 to 9 fills 8 x 8 pixels,
  // exactly the canvas.
  HGDIOBJ oldPen = SelectObject(c.dc(), GetStockObject(NULL_PEN));
  HGDIOBJ oldBrush = SelectObject(c.dc(), GetStockObject(BLACK_BRUSH));
  // From the east ray to the north ray: the top right quarter. The rays' points need not lie on the ellipse.
  Pie(c.dc(), 0, 0, 9, 9, 100, 4, 4, -50);
  const std::string top = c.Picture();
  EXPECT_EQ(top,
            Lines({"....##..", "....###.", "....####", "....####", "........", "........", "........", "........"}));
  // Swapping the rays gives the other three quarters.
  PatBlt(c.dc(), 0, 0, 8, 8, WHITENESS);
  Pie(c.dc(), 0, 0, 9, 9, 4, -50, 100, 4);
  // The full ellipse has four pixels in its top row; the quarter cut out here takes the right two.
  EXPECT_EQ(c.Picture().substr(0, 9), "..##....\n");
  EXPECT_EQ(GetPixel(c.dc(), 6, 6), RGB(0, 0, 0));
  EXPECT_EQ(GetPixel(c.dc(), 6, 2), RGB(255, 255, 255));
  SelectObject(c.dc(), oldPen);
  SelectObject(c.dc(), oldBrush);
}

TEST(Shapes, PolygonFillModes) {
  Canvas c(6, 6);
  HGDIOBJ oldPen = SelectObject(c.dc(), GetStockObject(NULL_PEN));
  HGDIOBJ oldBrush = SelectObject(c.dc(), GetStockObject(BLACK_BRUSH));
  const POINT pts[] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}, {2, 2}, {6, 2}, {6, 6}, {2, 6}, {2, 2}};
  // The default mode is ALTERNATE, so the 2 x 2 overlap of the squares is crossed twice and stays
  // white.
  Polygon(c.dc(), pts, 10);
  EXPECT_EQ(c.Picture(), Lines({"####..", "####..", "##..##", "##..##", "..####", "..####"}));
  SetPolyFillMode(c.dc(), WINDING);
  Polygon(c.dc(), pts, 10);
  EXPECT_EQ(GetPixel(c.dc(), 3, 3), RGB(0, 0, 0));
  SelectObject(c.dc(), oldPen);
  SelectObject(c.dc(), oldBrush);
}

TEST(Shapes, FloodFillStopsAtTheBorderColour) {
  Canvas c(6, 4);
  Rectangle(c.dc(), 0, 0, 4, 4);
  HGDIOBJ old = SelectObject(c.dc(), GetStockObject(GRAY_BRUSH));
  // FloodFill spreads until it meets the named colour, so the black frame keeps the grey inside.
  EXPECT_TRUE(FloodFill(c.dc(), 1, 1, RGB(0, 0, 0)));
  EXPECT_EQ(c.Picture(), Lines({"####..", "#ss#..", "#ss#..", "####.."}));
  // FLOODFILLSURFACE works the other way round: it fills the connected area that has the given
  // colour, here the two white columns right of the frame.
  EXPECT_TRUE(ExtFloodFill(c.dc(), 5, 0, RGB(255, 255, 255), FLOODFILLSURFACE));
  EXPECT_EQ(c.Picture(), Lines({"####ss", "#ss#ss", "#ss#ss", "####ss"}));
  SelectObject(c.dc(), old);
}

TEST(Shapes, HugeAndInvertedCoordinatesFinishAndStayInside) {
  Canvas c(16, 16);
  // Differences reach 4000000000, beyond a 32-bit int, and the product of two such spans, 1.6e19,
  // is beyond a signed 64-bit one as well.
  constexpr int kFar = 2000000000;
  Ellipse(c.dc(), -kFar, -kFar, kFar, kFar);
  Arc(c.dc(), -kFar, -kFar, kFar, kFar, kFar, 0, 0, -kFar);
  // Both ray points sit on the ellipse's centre, so neither ray has a direction.
  Pie(c.dc(), kFar, kFar, -kFar, -kFar, 0, 0, 0, 0);
  RoundRect(c.dc(), -kFar, 5, kFar, 10, kFar, kFar);
  MoveToEx(c.dc(), -kFar, -kFar + 7, nullptr);
  LineTo(c.dc(), kFar, kFar);
  HPEN wide = CreatePen(PS_SOLID, 50, 0);
  HGDIOBJ old = SelectObject(c.dc(), wide);
  // Starts from (kFar, kFar), where the LineTo above left the current position.
  LineTo(c.dc(), -kFar, 3);
  const POINT far[] = {{-kFar, -kFar}, {kFar, 0}, {0, kFar}};
  Polygon(c.dc(), far, 3);
  SelectObject(c.dc(), old);
  DeleteObject(wide);
  // This box and the next have no width, the degenerate end of the same range.
  Rectangle(c.dc(), 3, 3, 3, 3);
  Ellipse(c.dc(), 4, 4, 4, 9);
  // The main check is that the calls above return at all; this one shows that the DC can still be
  // read.
  EXPECT_NE(GetPixel(c.dc(), 8, 8), CLR_INVALID);
}

// Styled one-pixel pens run their pattern round curved outlines too: the pen covers part of the solid outline,
// the gaps take the background colour when it is opaque, and clipping does not move the pattern.
TEST(Shapes, StyledPensRunRoundCurvedOutlines) {
  struct Case {
    const char* name;
    std::function<void(HDC)> draw;
  };
  const Case cases[] = {
      {"ellipse", [](HDC dc) { Ellipse(dc, 2, 3, 58, 40); }},
      {"round rect", [](HDC dc) { RoundRect(dc, 2, 3, 58, 40, 20, 16); }},
      {"arc", [](HDC dc) { Arc(dc, 2, 3, 58, 40, 58, 20, 2, 20); }},
      {"pie", [](HDC dc) { Pie(dc, 2, 3, 58, 40, 58, 3, 2, 40); }},
      {"chord", [](HDC dc) { Chord(dc, 2, 3, 58, 40, 58, 3, 2, 40); }},
  };
  struct Style {
    int pen;
    double share;  // of the outline that the pen itself covers
  };
  const Style styles[] = {{PS_DOT, 0.5}, {PS_DASH, 0.75}, {PS_DASHDOT, 0.6}, {PS_DASHDOTDOT, 0.6}};
  constexpr int kW = 60, kH = 44;
  auto count = [](const std::string& picture, char c) { return std::count(picture.begin(), picture.end(), c); };
  for (const Case& figure : cases) {
    Canvas solid(kW, kH);
    // A hollow brush leaves the interior white, so each '#' in this picture belongs to the outline
    // and can be counted.
    SelectObject(solid.dc(), GetStockObject(NULL_BRUSH));
    figure.draw(solid.dc());
    const std::string outline = solid.Picture();
    const auto total = count(outline, '#');
    for (const Style& style : styles) {
      SCOPED_TRACE(std::string(figure.name) + " pen style " + std::to_string(style.pen));
      Canvas styled(kW, kH);
      HPEN pen = CreatePen(style.pen, 1, RGB(0, 0, 0));
      SelectObject(styled.dc(), pen);
      SelectObject(styled.dc(), GetStockObject(NULL_BRUSH));
      // Red gaps make the whole outline visible: '#' where the pen is on, 'r' where it is off.
      SetBkColor(styled.dc(), RGB(255, 0, 0));
      figure.draw(styled.dc());
      const std::string picture = styled.Picture();
      for (size_t i = 0; i < picture.size(); ++i) {
        // Pen and gap pixels together must match the solid outline exactly. Row ends are newlines
        // in both strings, so there both sides are false.
        ASSERT_EQ(picture[i] == '#' || picture[i] == 'r', outline[i] == '#') << "at " << i;
      }
      const double share = double(count(picture, '#')) / double(total);
      // The outline need not be a whole number of pattern repeats long, so the share is met only
      // roughly.
      EXPECT_NEAR(share, style.share, 0.12);
      // The left half drawn alone through a clip region is the left half of the whole.
      Canvas clipped(kW, kH);
      SelectObject(clipped.dc(), pen);
      SelectObject(clipped.dc(), GetStockObject(NULL_BRUSH));
      SetBkColor(clipped.dc(), RGB(255, 0, 0));
      HRGN left = CreateRectRgn(0, 0, kW / 2, kH);
      SelectClipRgn(clipped.dc(), left);
      figure.draw(clipped.dc());
      SelectClipRgn(clipped.dc(), 0);  // reading pixels obeys the clip too
      const std::string half = clipped.Picture();
      for (size_t i = 0; i < half.size(); ++i) {
        if (half[i] == '\n') continue;
        // A row takes kW + 1 = 61 characters with its newline, so index 61 is column 0 of the
        // second row.
        const size_t column = i % (kW + 1);
        ASSERT_EQ(half[i], column < kW / 2 ? picture[i] : '.') << "at " << i;
      }
      DeleteObject(left);
      // The pen is still selected into both canvases, and they outlive the deletion below, so it
      // is swapped out of each first.
      SelectObject(clipped.dc(), GetStockObject(BLACK_PEN));
      SelectObject(styled.dc(), GetStockObject(BLACK_PEN));
      DeleteObject(pen);
    }
  }
}

TEST(Shapes, TheStockDcBrushPaintsInTheContextsColourAlsoWhenHandedToACall) {
  Canvas c(4, 2);
  SetDCBrushColor(c.dc(), RGB(255, 0, 0));
  const RECT top{0, 0, 4, 1};
  FillRect(c.dc(), &top, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));  // not selected
  SelectObject(c.dc(), GetStockObject(DC_BRUSH));
  // Set after the brush was selected: the colour has to be looked up when painting, not when
  // selecting, for the second row to be blue.
  SetDCBrushColor(c.dc(), RGB(0, 0, 255));
  PatBlt(c.dc(), 0, 1, 4, 1, PATCOPY);
  EXPECT_EQ(c.Picture(), Lines({"rrrr", "bbbb"}));
}

}  // namespace
}  // namespace zyk::gdi::test
