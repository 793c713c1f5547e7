// Panels: the back-bitmap chain through transparent panels, the bevel keeping aligned children inside, the
// Windows-mode border, and the flat border drawn with the bevel.
#include <gtest/gtest.h>

#include <zyk/controls/base/graphic_controls.h>
#include <zyk/controls/base/panels.h>
#include <zyk/foundation/regions/form_shape.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/user/windows/windows.h>

namespace zyk {
namespace {

class Panels : public ::testing::Test {
 protected:
  void SetUp() override {
    form = New<TForm>(Application);
    form->SetBounds(30, 30, 400, 300);
    panel = New<TZYKSimplePanel>(form);
    panel->SetParent(form);
    panel->SetBounds(40, 30, 200, 150);
  }
  TestUi ui;
  TForm* form = nullptr;
  TZYKSimplePanel* panel = nullptr;
};

TEST_F(Panels, TransparentPanelsShowTheFormsBackgroundWherePlaced) {
  auto* shape = New<TZYKFormShape>(form);
  shape->Region().SetRegionShape(rsRect);
  shape->FillObject().SetFillStyle(sfGradient);
  shape->FillObject().Gradient().SetStyle(gstHorizontal);
  shape->FillObject().Gradient().SetColor(clBlack);
  shape->FillObject().Gradient().SetEndColor(clWhite);
  shape->FillObject().Gradient().SetColorCount(200);
  panel->Bevel().SetBevelStyleOuter(TZYKBevelStyle::bvNone);
  panel->Bevel().SetBevelStyleInner(TZYKBevelStyle::bvNone);
  panel->SetTransparent(true);
  auto* inner = New<TZYKSimplePanel>(form);
  inner->SetParent(panel);
  inner->SetBounds(30, 20, 100, 80);
  inner->Bevel().SetBevelStyleOuter(TZYKBevelStyle::bvNone);
  inner->Bevel().SetBevelStyleInner(TZYKBevelStyle::bvNone);
  inner->SetTransparent(true);
  shape->SetEnabled(false);  // on as after loading: the hook goes on before the form shows
  shape->SetEnabled(true);
  ui.Show(form);
  ui.Pump();
  ASSERT_TRUE(panel->BackBitmapCheck());
  ASSERT_TRUE(inner->BackBitmapCheck());
  TBitmap* back = shape->BackBitmap();
  ASSERT_NE(back, nullptr);
  // What each panel shows is the form's background behind it, continuous through the nesting.
  for (const TPoint at : {TPoint{5, 5}, TPoint{150, 60}, TPoint{190, 140}}) {
    EXPECT_EQ(ui.Pixel(panel, at), back->Canvas().Pixels(panel->Left() + at.X, panel->Top() + at.Y)) << at.X;
  }
  for (const TPoint at : {TPoint{3, 3}, TPoint{90, 70}}) {
    EXPECT_EQ(ui.Pixel(inner, at),
              back->Canvas().Pixels(panel->Left() + inner->Left() + at.X, panel->Top() + inner->Top() + at.Y))
        << at.X;
  }
  // An opaque panel ends the chain: its own colour, and nothing for its children.
  panel->SetTransparent(false);
  panel->SetColor(clRed);
  ui.Pump();
  EXPECT_EQ(ui.Pixel(panel, TPoint{5, 5}), clRed);
  EXPECT_FALSE(inner->BackBitmapCheck());
}

TEST_F(Panels, AlignedChildrenStayInsideTheBevel) {
  panel->Bevel().SetBevelStyleOuter(TZYKBevelStyle::bvRaised);
  panel->Bevel().SetBevelWidthOuter(4);
  panel->Bevel().SetBevelStyleInner(TZYKBevelStyle::bvNone);
  ASSERT_EQ(panel->BevelExt(), 4);
  auto* child = New<TZYKSimplePanel>(form);
  child->SetParent(panel);
  child->SetAlign(alClient);
  ui.Show(form);
  EXPECT_EQ(child->BoundsRect(), Rect(4, 4, panel->ClientWidth() - 4, panel->ClientHeight() - 4));
}

TEST_F(Panels, TheWindowsModeGivesTheWindowABorder) {
  ui.Show(form);
  panel->Bevel().SetMode(bmWindows);
  const auto ex = static_cast<uint32_t>(win::GetWindowLong(panel->Handle(), win::GWL_EXSTYLE));
  EXPECT_TRUE(ex & win::WS_EX_CLIENTEDGE);
  panel->SetCtl3D(false);  // the window is made again, with a plain border
  const auto style = static_cast<uint32_t>(win::GetWindowLong(panel->Handle(), win::GWL_STYLE));
  EXPECT_TRUE(style & win::WS_BORDER);
  EXPECT_FALSE(static_cast<uint32_t>(win::GetWindowLong(panel->Handle(), win::GWL_EXSTYLE)) & win::WS_EX_CLIENTEDGE);
}

TEST_F(Panels, AFlatPanelShowsItsBevelOnlyUnderThePointer) {
  panel->SetColor(clWhite);
  panel->Bevel().SetBevelStyleOuter(TZYKBevelStyle::bvRaised);
  panel->Bevel().SetBevelWidthOuter(2);
  panel->Bevel().SetBevelStyleInner(TZYKBevelStyle::bvNone);
  panel->SetFlat(true);
  ui.Show(form);
  ui.MoveTo(form, TPoint{350, 250});
  ui.Pump();
  EXPECT_EQ(ui.Pixel(panel, TPoint{50, 0}), clWhite);  // no bevel
  ui.MoveTo(panel, TPoint{100, 70});
  const TColor light = MakeColor(ColorToRGB(clBtnHighlight));
  EXPECT_EQ(ui.Pixel(panel, TPoint{50, 0}), light);  // the raised bevel's light top
  ui.MoveTo(form, TPoint{350, 250});
  EXPECT_EQ(ui.Pixel(panel, TPoint{50, 0}), clWhite);  // painted over on leaving
}

}  // namespace
}  // namespace zyk
