// The windowless control bases: reports of bounds changes, transparency over back bitmaps, painting at once or
// through the parent, and the bevel.
#include <gtest/gtest.h>

#include <zyk/controls/base/custom_control.h>
#include <zyk/controls/base/graphic_controls.h>
#include <zyk/foundation/regions/form_shape.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/streams/form_text.h>

namespace zyk {

/// A bevelled windowless control that counts its reports and paints.
class TProbeGraphic : public TZYKGraphicControl {
  ZYK_LOCAL_CLASS(TProbeGraphic, TZYKGraphicControl)
 public:
  std::vector<TZYKBoundsChangeStates> reports;
  int paints = 0;
  using TZYKGraphicControl::CheckOptimized;

 protected:
  void BoundsChange(TZYKBoundsChangeStates state) override {
    reports.push_back(state);
    TZYKGraphicControl::BoundsChange(state);
  }
  void Paint() override {
    ++paints;
    TZYKGraphicControl::Paint();
  }
};

void TProbeGraphic::Describe(ClassBuilder<TProbeGraphic>& c) { c.Publish({"Transparent", "Bevel"}); }

namespace {

using States = std::vector<TZYKBoundsChangeStates>;

class GraphicControls : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterClasses<TForm, TProbeGraphic>();
    form = New<TForm>(Application);
    form->SetBounds(30, 30, 300, 200);
    probe = New<TProbeGraphic>(form);
    probe->SetName("Probe");
    probe->SetParent(form);
  }
  TestUi ui;
  TForm* form = nullptr;
  TProbeGraphic* probe = nullptr;
};

TEST_F(GraphicControls, BoundsChangesAreReportedByKind) {
  EXPECT_EQ(probe->Width(), 30);
  EXPECT_EQ(probe->Height(), 30);
  probe->reports.clear();
  probe->SetBounds(10, 10, 30, 30);
  probe->SetBounds(10, 10, 50, 30);
  probe->SetBounds(10, 10, 50, 30);
  probe->SetBounds(20, 30, 60, 40);
  EXPECT_EQ(probe->reports, (States{{bcPos}, {bcSize}, {bcPos, bcSize}}));
  // Nothing while a form file is read.
  const std::string text = ComponentToText(form);
  auto* copy = New<TForm>(Application);
  TextToComponent(text, copy);
  auto* loaded = Cast<TProbeGraphic>(copy->FindComponent("Probe"));
  ASSERT_NE(loaded, nullptr);
  EXPECT_TRUE(loaded->reports.empty());
  EXPECT_EQ(loaded->Left(), 20);
}

TEST_F(GraphicControls, OpaqueControlsPaintAtOnceOnlyWhereTheyShow) {
  probe->SetTransparent(false);
  EXPECT_TRUE(probe->ControlStyle().Contains(csOpaque));
  probe->Bevel().SetBevelWidthOuter(3);  // no window yet: nothing painted
  EXPECT_EQ(probe->paints, 0);
  ui.Show(form);
  probe->paints = 0;
  probe->Bevel().SetBevelWidthOuter(4);
  EXPECT_EQ(probe->paints, 1);  // at once, not through the parent
  probe->SetVisible(false);
  probe->paints = 0;
  probe->Bevel().SetBevelWidthOuter(2);
  ui.Pump();
  EXPECT_EQ(probe->paints, 0);  // a hidden control draws nothing on its parent
  // Transparent: through the parent, after the loop.
  probe->SetVisible(true);
  probe->SetTransparent(true);
  EXPECT_FALSE(probe->ControlStyle().Contains(csOpaque));
  ui.Pump();
  probe->paints = 0;
  probe->Bevel().SetBevelWidthOuter(5);
  EXPECT_EQ(probe->paints, 0);
  ui.Pump();
  EXPECT_EQ(probe->paints, 1);
}

TEST_F(GraphicControls, TransparencyNeedsAServingSource) {
  ui.Show(form);
  EXPECT_FALSE(probe->CheckOptimized());  // a plain form
  auto* shape = New<TZYKFormShape>(form);
  shape->FillObject().SetFillStyle(sfBrush);
  EXPECT_TRUE(probe->CheckOptimized());  // the form shape offers the form's background
  probe->SetTransparent(false);
  EXPECT_FALSE(probe->CheckOptimized());
  // On a windowed library control whose window is not made yet.
  auto* host = New<TZYKCustomControl>(form);
  auto* child = New<TProbeGraphic>(host);
  child->SetParent(host);
  EXPECT_FALSE(child->CheckOptimized());
}

TEST_F(GraphicControls, AnEmptyControlWithoutBevelShowsItsOutlineOnlyWhileDesigning) {
  probe->Bevel().SetBevelStyleOuter(TZYKBevelStyle::bvNone);
  probe->Bevel().SetBevelStyleInner(TZYKBevelStyle::bvNone);
  probe->SetBounds(20, 20, 60, 40);
  ASSERT_EQ(probe->BevelExt(), 0);
  ui.Show(form);
  const TColor face = MakeColor(ColorToRGB(clBtnFace));
  EXPECT_EQ(ui.Pixel(probe, TPoint{10, 0}), face);
  form->SetDesigning(true);
  probe->Invalidate();
  ui.Pump();
  int black = 0;
  for (int x = 0; x < 60; ++x) black += ui.Pixel(probe, TPoint{x, 0}) == clBlack;
  EXPECT_GT(black, 20);
  EXPECT_LT(black, 60);
}

}  // namespace
}  // namespace zyk
