// The draw edge: a frame on the chosen sides, a diagonal from corner to corner, a standard frame, an interior that
// shows what lies beneath unless filled.
#include <gtest/gtest.h>

#include <zyk/extended/edges/draw_edge.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/vcl/graphics/colors.h>

namespace zyk {
namespace {

class DrawEdge : public ::testing::Test {
 protected:
  void SetUp() override {
    form = New<TForm>(Application);
    form->SetBounds(30, 30, 200, 150);
    form->SetColor(clLime);
    edge = New<TZYKDrawEdge>(form);
    edge->SetParent(form);
    edge->SetLeft(10);
    edge->SetTop(10);
    ui.Show(form);
  }
  TColor At(int x, int y) { return ui.Pixel(edge, TPoint{x, y}); }
  /// Pixels of the control that differ from the form.
  int Marks() {
    int n = 0;
    for (int y = 0; y < edge->Height(); ++y)
      for (int x = 0; x < edge->Width(); ++x) n += At(x, y) != clLime;
    return n;
  }
  TestUi ui;
  TForm* form = nullptr;
  TZYKDrawEdge* edge = nullptr;
};

const TColor kShadow = static_cast<TColor>(ColorToRGB(clBtnShadow));
const TColor kHighlight = static_cast<TColor>(ColorToRGB(clBtnHighlight));
const TColor kFace = static_cast<TColor>(ColorToRGB(clBtnFace));

TEST_F(DrawEdge, ByDefaultAnEtchedFrameOnAllSidesAroundAnUnpaintedInterior) {
  EXPECT_EQ(edge->Width(), 40);
  EXPECT_EQ(edge->Height(), 40);
  EXPECT_TRUE(edge->ControlStyle().Contains(csReplicatable));
  // Etched: the outer ring sunken (shadow top and left, highlight bottom and right), the inner ring raised.
  EXPECT_EQ(At(0, 20), kShadow);
  EXPECT_EQ(At(1, 20), kHighlight);
  EXPECT_EQ(At(20, 0), kShadow);
  EXPECT_EQ(At(39, 20), kHighlight);
  EXPECT_EQ(At(38, 20), kShadow);
  EXPECT_EQ(At(20, 39), kHighlight);
  EXPECT_EQ(At(20, 20), clLime);
  EXPECT_EQ(At(2, 20), clLime);
}

TEST_F(DrawEdge, FilledPaintsTheInteriorInTheButtonFace) {
  edge->SetBoolean(0, true);
  ui.Pump();
  EXPECT_TRUE(edge->Filled());
  EXPECT_EQ(At(20, 20), kFace);
  EXPECT_EQ(At(2, 2), kFace);
  EXPECT_EQ(At(0, 20), kShadow);
}

TEST_F(DrawEdge, OnlyTheChosenSidesAreDrawn) {
  edge->SetFrame(TZYKFrameSides{fsTop});
  ui.Pump();
  EXPECT_EQ(At(20, 0), kShadow);
  EXPECT_EQ(At(0, 20), clLime);
  EXPECT_EQ(At(39, 20), clLime);
  EXPECT_EQ(At(20, 39), clLime);
  edge->SetFrame(TZYKFrameSides{});
  ui.Pump();
  EXPECT_EQ(Marks(), 0);
}

TEST_F(DrawEdge, ADiagonalRunsFromTheOppositeCornerToTheChosenOne) {
  edge->SetStyle(esDiagonal);
  edge->SetDiagonal(dsEndTopRight);
  ui.Pump();
  // From the bottom-left corner to the top-right one; the other two corners and the sides stay clear.
  EXPECT_NE(At(2, 37), clLime);
  EXPECT_NE(At(20, 19), clLime);
  EXPECT_NE(At(37, 2), clLime);
  EXPECT_EQ(At(3, 3), clLime);
  EXPECT_EQ(At(36, 36), clLime);
  EXPECT_EQ(At(0, 10), clLime);
  // Etched: two lines side by side, one of each ring.
  EXPECT_NE(At(20, 19), At(21, 19));
  EXPECT_EQ(Marks(), 40 + 39);
}

TEST_F(DrawEdge, AStandardFrameIgnoresTheEdgeSettings) {
  edge->SetStyle(esStandard);
  edge->SetShape(lsNone);
  edge->SetFrame(TZYKFrameSides{fsTop});
  ui.Pump();
  EXPECT_EQ(Marks(), 0);
  edge->SetShape(lsRaised);
  ui.Pump();
  // Raised: light top and left, the dark shadow outside and the shadow inside at the bottom and right.
  EXPECT_EQ(At(39, 20), static_cast<TColor>(ColorToRGB(cl3DDkShadow)));
  EXPECT_EQ(At(38, 20), kShadow);
  EXPECT_EQ(At(20, 20), clLime);
}

TEST_F(DrawEdge, DisablingChangesNothingInThePicture) {
  edge->SetStyle(esDiagonal);
  ui.Pump();
  std::vector<TColor> before;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) before.push_back(At(x, y));
  edge->SetEnabled(false);
  ui.Pump();
  std::vector<TColor> after;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) after.push_back(At(x, y));
  EXPECT_EQ(before, after);
}

}  // namespace
}  // namespace zyk
