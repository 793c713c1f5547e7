// The technical line: the figure a new line draws, its signs turned along a new line type, the shadow and the fill
// of closed signs, when a sign change repaints, and what its form file keeps.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <zyk/extended/edges/technical_line.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/gdi/gdi.h>
#include <zyk/platform/rtl/streams/form_text.h>
#include <zyk/platform/user/painting/painting.h>

namespace zyk {
namespace {

// Puts a 130 by 45 technical line on a white form and checks it from three sides: pixels, the list
// of figure parts, and form text. Pixel tests show the form first, then change properties and pump
// so that any repaint is done before they read. The figure function needs no window, so its parts
// are compared as plain values. The white form matters, because white is what a test sees wherever
// the line draws nothing.
class TechnicalLine : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterClasses<TForm, TZYKTechnicalLine>();
    form = New<TForm>(Application);
    form->SetName("LineForm");
    form->SetBounds(30, 30, 400, 260);
    form->SetColor(clWhite);
    line = New<TZYKTechnicalLine>(form);
    line->SetName("Line");
    line->SetParent(form);
    line->SetLeft(10);
    line->SetTop(10);
  }
  // Saves a picture only when ZYK_PICTURES names a directory; no check depends on it, so an
  // ordinary run writes nothing.
  void Snap(const char* name) {
    if (const char* dir = std::getenv("ZYK_PICTURES")) ui.SavePicture(std::string(dir) + "/" + name + ".png");
  }
  // Coordinates count from the line's own top left corner, not the form's, so they do not change
  // with the line's place at (10, 10).
  TColor At(int x, int y) { return ui.Pixel(line, TPoint{x, y}); }
  TestUi ui;
  TForm* form = nullptr;
  TZYKTechnicalLine* line = nullptr;
};

TEST_F(TechnicalLine, ANewLineIsAHorizontalLineEndingInAHollowArrow) {
  EXPECT_EQ(line->Width(), 130);
  EXPECT_EQ(line->Height(), 45);
  ui.Show(form);
  Snap("technical_line_new");
  // The line runs from (1, 22) to (89, 22), the triangle has its corners at (89, 2), (129, 22) and (89, 42).
  EXPECT_EQ(At(0, 22), clWhite);
  // The first, a middle and the last column of the line before the triangle's side at 89. Column 0
  // stays white because drawing starts one pixel in.
  for (int x : {1, 40, 88}) EXPECT_EQ(At(x, 22), clBlack) << x;
  EXPECT_EQ(At(89, 2), clBlack);
  // The lower corner and the tip are read one pixel inside their coordinates: 41 for 42, and 128
  // for 129.
  EXPECT_EQ(At(89, 41), clBlack);
  EXPECT_EQ(At(128, 22), clBlack);
  EXPECT_EQ(At(110, 22), clWhite) << "a closed sign without a fill colour is hollow";
  EXPECT_EQ(At(40, 21), clWhite);
}

TEST_F(TechnicalLine, TheFigureFollowsTheSignPlaces) {
  // A drawing area of 128 x 43 with signs of 40 and a shadow of 6.
  using E = TZYKLineElement;
  // Without signs the line runs at half the height, 43 / 2 = 21, and stops at 128 - 6 = 122 to
  // leave room for the shadow.
  EXPECT_EQ(ZYKTechnicalLineFigure(lsStraightLeftToRight, spNoWhere, 128, 43, 6, 40, 0),
            (std::vector<E>{{E::Line, {}, {0, 21}, {122, 21}}}));
  // With signs the line lies at (43 - 6) / 2 = 18. Each sign's box is 40 + 6 = 46 square and
  // reaches from 18 - 20 = -2 to 44, and the line spans the gap from 40 to 128 - 46 = 82.
  EXPECT_EQ(ZYKTechnicalLineFigure(lsStraightLeftToRight, spBoth, 128, 43, 6, 40, 0),
            (std::vector<E>{{E::StartSign, Rect(0, -2, 46, 44), {}, {}},
                            {E::Line, {}, {40, 18}, {82, 18}},
                            {E::EndSign, Rect(82, -2, 128, 44), {}, {}}}));
  // The two legs meet at (90, 70), half a sign in from the right and the bottom, so they hit the
  // middle of each sign. The vectors compare in order, so the end sign has to come before the
  // start sign here.
  EXPECT_EQ(ZYKTechnicalLineFigure(lsBottomRightEdge, spBoth, 100, 80, 0, 20, 0),
            (std::vector<E>{{E::EndSign, Rect(0, 60, 20, 80), {}, {}},
                            {E::StartSign, Rect(80, 0, 100, 20), {}, {}},
                            {E::Line, {}, {90, 20}, {90, 70}},
                            {E::Line, {}, {90, 70}, {20, 70}}}));
  // The arc's box is twice the area, 200 by 160, which puts its centre on the corner (100, 80) and
  // leaves one quarter of the ellipse inside.
  EXPECT_EQ(ZYKTechnicalLineFigure(lsTopLeftCurve, spNoWhere, 100, 80, 0, 20, 0),
            (std::vector<E>{{E::Arc, Rect(0, 0, 200, 160), {100, 0}, {0, 80}}}));
}

TEST_F(TechnicalLine, ArrowsTurnOutwardAlongANewLineTypeOnlyWhenArrowed) {
  line->SetSignPlaces(spBoth);
  line->SetLineStart(leOpenArrowUp);
  line->SetTechnicalLineType(lsTopLeftEdge);
  EXPECT_EQ(line->LineStartSign(), leOpenArrowUp) << "not arrowed: nothing turns";
  // Goes back to the straight type before Arrowed is set, so that the first case below is a real
  // change of type.
  line->SetTechnicalLineType(lsStraightLeftToRight);
  line->SetArrowed(true);
  EXPECT_EQ(line->LineStartSign(), leOpenArrowUp) << "setting Arrowed alone turns nothing";
  EXPECT_EQ(line->LineEndingsign(), leClosedArrowRight);
  struct Case {
    TZYKTechnicalLineTypes type;
    TZYKLineEndings start, end;
  };
  // The cases run on one line, so each starts from the signs the last one left. Only the direction
  // turns: the start sign stays open and the end sign stays closed.
  for (const Case& c : {Case{lsTopLeftEdge, leOpenArrowDown, leClosedArrowRight},
                        Case{lsBottomLeftCurve, leOpenArrowRight, leClosedArrowUp},
                        Case{lsStraightTopToBottom, leOpenArrowUp, leClosedArrowDown},
                        Case{lsBottomRightEdge, leOpenArrowUp, leClosedArrowLeft},
                        Case{lsTopRightCurve, leOpenArrowLeft, leClosedArrowDown}}) {
    line->SetTechnicalLineType(c.type);
    EXPECT_EQ(line->LineStartSign(), c.start) << int(c.type);
    EXPECT_EQ(line->LineEndingsign(), c.end) << int(c.type);
  }
  line->SetLineEnding(leDiamond);
  // A diamond has no direction to turn, so it stays although Arrowed is still on.
  line->SetTechnicalLineType(lsTopLeftToBottomRight);
  EXPECT_EQ(line->LineEndingsign(), leDiamond);
}

TEST_F(TechnicalLine, TheShadowIsDrawnFirstAndClosedSignsTakeTheFill) {
  line->SetShadowColor(clGray);
  line->SetShadowVisible(true);
  line->SetFillColor(clRed);
  ui.Show(form);
  Snap("technical_line_shadow");
  // The line at 19, its shadow 6 down and right; the sign's box is 46 wide, the arrow in its top-left 40, the
  // shadow's in its bottom-right.
  EXPECT_EQ(At(40, 19), clBlack);
  EXPECT_EQ(At(46, 25), clGray);
  // This point also lies inside the shadow's triangle, so red here shows that the sign is painted
  // over its shadow.
  EXPECT_EQ(At(95, 19), clRed);
  EXPECT_EQ(At(120, 25), clGray);
  line->SetFillColor(clNone);
  ui.Pump();
  EXPECT_EQ(At(95, 19), clWhite);
  // The shadow of a hollow sign is hollow too, so the form shows through where the grey was.
  EXPECT_EQ(At(120, 25), clWhite);
}

TEST_F(TechnicalLine, ASignThatDoesNotShowRepaintsNothing) {
  ui.Show(form);
  // Paints blue over the line through the form's device context, without the line knowing. Blue
  // that is still there later means no repaint came; white means one did.
  const auto smear = [&] {
    const win::HDC dc = win::GetDC(form->Handle());
    const win::HBRUSH blue = win::CreateSolidBrush(ColorToRGB(clBlue));
    const win::RECT r = line->BoundsRect();
    win::FillRect(dc, &r, blue);
    win::DeleteObject(blue);
    win::ReleaseDC(form->Handle(), dc);
    ui.Pump();
  };
  smear();
  line->SetLineStart(leCircle);  // the start sign does not show with spEnd
  ui.Pump();
  EXPECT_EQ(At(60, 5), clBlue);
  // Now the start sign shows, so the line repaints and wipes out the blue.
  line->SetSignPlaces(spStart);
  ui.Pump();
  EXPECT_EQ(At(60, 5), clWhite);
  EXPECT_EQ(At(20, 2), clBlack) << "the circle's top";
}

TEST_F(TechnicalLine, TheFormFileKeepsEachSignAsSet) {
  EXPECT_EQ(ComponentToText(form).find("LineEndingsign"), std::string::npos);
  EXPECT_EQ(ComponentToText(form).find("LineStartSign"), std::string::npos);
  EXPECT_EQ(ComponentToText(form).find("SignSize"), std::string::npos);
  line->SetLineEnding(leNothing);
  // This is the end sign's value on a new line, given to the start sign, so mixing up the two
  // properties in the file would show.
  line->SetLineStart(leClosedArrowRight);
  line->LineSettings().SetWidth(3);
  const std::string text = ComponentToText(form);
  // The text is already taken, so what is read back comes from the text and not from this line.
  line->Free();
  line = nullptr;
  auto* read = New<TForm>(Application);
  TextToComponent(text, read);
  auto* again = Cast<TZYKTechnicalLine>(read->FindComponent("Line"));
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->LineEndingsign(), leNothing);
  EXPECT_EQ(again->LineStartSign(), leClosedArrowRight);
  EXPECT_EQ(again->LineSettings().Width(), 3);
  read->Free();
}

}  // namespace
}  // namespace zyk
