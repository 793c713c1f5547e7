// The shape controls and the shape buttons: the fill picture kept across moves and rebuilt after a resize, the
// repeated shape's grid, captions clipped to the fill, the buttons' hit tests by real mouse messages, the hit
// region made once per change, and the old "CaptionClip" value that form files may still hold.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <zyk/extended/shapes/shape_button.h>
#include <zyk/extended/shapes/shape_control.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/rtl/streams/form_text.h>

namespace zyk {
namespace {

// Puts real shape controls on a shown form and judges them by painted pixels, click counts and the
// controls' own getters. Each test starts from a new white form, adds controls with Make, shows
// the form, then changes properties or sends mouse input. At reads a pixel in the control's own
// coordinates, so the numbers in the tests do not depend on where a control sits. Pixels are read
// after a pump when something changed on the shown form, because the painting has to run first.
class Shapes : public ::testing::Test {
 protected:
  void SetUp() override {
    form = New<TForm>(Application);
    form->SetBounds(30, 30, 500, 360);
    form->SetColor(clWhite);
  }
  template <class S>
  S* Make(int left, int top, int width, int height) {
    auto* s = New<S>(form);
    s->SetParent(form);
    s->SetBounds(left, top, width, height);
    return s;
  }
  void Snap(const char* name) {
    // Pictures are written only when the environment names a folder, so an ordinary run leaves no
    // files behind.
    if (const char* dir = std::getenv("ZYK_PICTURES")) ui.SavePicture(std::string(dir) + "/" + name + ".png");
  }
  TColor At(TControl* c, int x, int y) { return ui.Pixel(c, TPoint{x, y}); }
  TestUi ui;
  TForm* form = nullptr;
};

TEST_F(Shapes, AMoveKeepsTheFillPictureAndAResizeRebuildsIt) {
  auto* shape = Make<TZYKShapeLabel>(10, 10, 100, 60);
  shape->ShapeFill().SetFillStyle(sfGradient);
  ui.Show(form);
  TBitmap* picture = shape->FillBitmap();
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->Width(), 100);
  // The size stays 100 by 60 and only the place differs, so the very same bitmap object must come
  // back.
  shape->SetBounds(40, 20, 100, 60);
  ui.Pump();
  EXPECT_EQ(shape->FillBitmap(), picture) << "moved only";
  shape->SetBounds(40, 20, 140, 70);
  ui.Pump();
  // The old pointer may be dead after a resize, so the picture is fetched again; comparing
  // addresses would prove nothing, as a new bitmap can land on the old one's address.
  ASSERT_NE(shape->FillBitmap(), nullptr);
  EXPECT_EQ(shape->FillBitmap()->Width(), 140);
  shape->SetMode(scmShapeFast);
  EXPECT_EQ(shape->FillBitmap(), nullptr) << "a fast mode keeps no picture";
}

TEST_F(Shapes, TheFillShowsInsideTheShapeOnly) {
  auto* shape = Make<TZYKShapeLabel>(10, 10, 100, 100);
  shape->SetShape(stEllipse);
  shape->Shadow().SetStyle(hssNone);
  shape->ShapeFill().SetFillStyle(sfBrush);
  shape->Brush().SetColor(clRed);
  ui.Show(form);
  EXPECT_EQ(At(shape, 50, 50), clRed);
  // From the centre (50, 50) this point is 47 away both ways: 47² + 47² = 4418, more than the
  // squared radius of 2500, so it lies outside.
  EXPECT_EQ(At(shape, 3, 3), clWhite) << "the form shows round the ellipse";
}

TEST_F(Shapes, TheRepeatedShapeTilesTheControl) {
  auto* grid = Make<TZYKRepeatedShape>(10, 10, 100, 100);
  grid->Shadow().SetStyle(hssNone);
  grid->Bevel().SetWidth(0);
  grid->ShapeFill().SetFillStyle(sfBrush);
  grid->Brush().SetColor(clBlue);
  ui.Show(form);
  EXPECT_EQ(grid->ShapeWidth(), 20);
  EXPECT_EQ(grid->ShapeHeight(), 20);
  // With tiles of 20 the point (90, 90) is the middle of the fifth tile each way, so the tiling
  // must reach the far corner.
  EXPECT_EQ(At(grid, 90, 90), clBlue);
  // Gaps of 5: tiles of 80 / 5 = 16 every 21 pixels, the gap showing the form.
  grid->SetInteger(TZYKRepeatedShape::kHorOffset, 5);
  ui.Pump();
  Snap("repeated_shape");
  EXPECT_EQ(grid->ShapeWidth(), 16);
  // The second tile starts at 16 + 5 = 21 and 8 more is its middle; x = 18 on the next line falls
  // into the gap from 16 to 20.
  EXPECT_EQ(At(grid, 21 + 8, 10), clBlue);
  EXPECT_EQ(At(grid, 18, 10), clWhite);
  // Transparent and opaque grids place their tiles alike.
  grid->SetTransparent(false);
  grid->SetColor(clYellow);
  ui.Pump();
  EXPECT_EQ(At(grid, 21 + 8, 10), clBlue);
  EXPECT_EQ(At(grid, 18, 10), clYellow);
}

// Apart from the fixture's setup there is nothing to compare here: the test passes when each paint
// returns. The pump after each change matters, since a bad division or loop would show only while
// painting.
TEST_F(Shapes, StrangeSizesAndCountsPaintWithoutFault) {
  auto* teeth = Make<TZYKTeethShapeLabel>(10, 10, 80, 40);
  teeth->Teeth().SetCount(0);
  auto* grid = Make<TZYKRepeatedShape>(100, 10, 80, 40);
  ui.Show(form);
  for (const int count : {0, -3, 1, 100000}) {
    // 0 and -3 cannot divide a width, and 100000 columns in 80 pixels round the tile width down to
    // 0.
    grid->SetInteger(TZYKRepeatedShape::kHorCount, count);
    ui.Pump();
  }
  grid->SetSetPerCount(false);
  for (const int size : {0, -1, 1}) {
    grid->SetInteger(TZYKRepeatedShape::kShapeWidth, size);
    ui.Pump();
  }
  // The casts give the braced list one element type; two different pointer types would not
  // compile.
  for (TControl* c : {static_cast<TControl*>(teeth), static_cast<TControl*>(grid)}) {
    for (const TPoint size : {TPoint{0, 0}, TPoint{1, 1}, TPoint{-5, 3}, TPoint{30000, 2}}) {
      c->SetBounds(10, 10, size.X, size.Y);
      ui.Pump();
    }
  }
}

TEST_F(Shapes, WithCaptionClipTheCaptionIsPartOfTheFill) {
  auto* shape = Make<TZYKShapeLabel>(10, 10, 160, 60);
  shape->ShapeFill().SetFillStyle(sfBrush);
  shape->Brush().SetColor(clYellow);
  shape->Caption().SetCaption("WWWW");
  shape->Caption().Font().SetColor(clBlack);
  shape->Caption().Font().SetSize(20);
  shape->SetCaptionClip(true);
  ui.Show(form);
  int black = 0;
  // Each comparison adds 0 or 1. The limit of 50 is low on purpose of tolerance, as only exact
  // black counts and glyph edges may be smoothed.
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 160; ++x) black += At(shape, x, y) == clBlack;
  EXPECT_GT(black, 50);
  // A fill that does not use the picture shows no clipped caption.
  shape->ShapeFill().SetFillStyle(sfNone);
  ui.Pump();
  black = 0;
  // Stays 10 pixels inside the control, so dark edge drawing is not taken for text.
  for (int y = 10; y < 50; ++y)
    for (int x = 10; x < 150; ++x) black += At(shape, x, y) == clBlack;
  EXPECT_EQ(black, 0);
}

class ShapeButtons : public Shapes {};

TEST_F(ShapeButtons, OnlyTheShapeAnswersTheMouse) {
  auto* button = Make<TZYKShapeButton>(10, 10, 120, 80);
  button->Shape().SetShape(stEllipse);
  button->Shape().Shadow().SetStyle(hssNone);
  int clicks = 0;
  button->OnClick = [&clicks](TObject*) { ++clicks; };
  ui.Show(form);
  // In the 120 by 80 ellipse (4, 4) gives (56/60)² + (36/40)² = 1.68, above 1 and so outside.
  ui.Click(button, TPoint{4, 4});
  EXPECT_EQ(clicks, 0) << "the corner outside the ellipse";
  ui.MoveTo(button, TPoint{4, 4});
  EXPECT_FALSE(button->State() == bsMouseOver);
  ui.Click(button);
  EXPECT_EQ(clicks, 1);
  button->SetAllowTransparency(false);
  ui.Click(button, TPoint{4, 4});
  EXPECT_EQ(clicks, 2) << "the whole client rectangle counts";
}

TEST_F(ShapeButtons, AVisibleShadowIsNoTargetButThe3DShapeIsWhole) {
  auto* shadowed = Make<TZYKShapeButton>(10, 10, 100, 60);
  shadowed->Shape().Shadow().SetStyle(hssSolid);
  shadowed->Shape().Shadow().SetDepth(6);
  auto* flat = Make<TZYK3DShapeButton>(150, 10, 100, 60);
  int clicks = 0;
  shadowed->OnClick = [&clicks](TObject*) { ++clicks; };
  // Adding 10 instead of 1 lets one counter tell the two buttons apart: 11 means one click on
  // each.
  flat->OnClick = [&clicks](TObject*) { clicks += 10; };
  ui.Show(form);
  Snap("shape_buttons");
  // With a depth of 6 the shadow strip covers x from 94 and y from 54, so (97, 57) lies in it.
  ui.Click(shadowed, TPoint{97, 57});
  EXPECT_EQ(clicks, 0) << "the shadow strip";
  ui.Click(shadowed, TPoint{3, 3});
  EXPECT_EQ(clicks, 1) << "the shape at its up place";
  ui.Click(flat, TPoint{97, 57});
  EXPECT_EQ(clicks, 11);
}

TEST_F(ShapeButtons, MouseMovesBuildNoRegion) {
  auto* button = Make<TZYKShapeButton>(10, 10, 120, 80);
  button->Shape().SetShape(stStar);
  ui.Show(form);
  // Taken after the form is shown, so regions built on the way there do not count.
  const int builds = button->HitRegionBuilds();
  for (int x = 0; x < 120; x += 7) ui.MoveTo(button, TPoint{x, 40});
  EXPECT_EQ(button->HitRegionBuilds(), builds);
  button->SetBounds(10, 10, 130, 80);
  EXPECT_GT(button->HitRegionBuilds(), builds) << "a new size, a new outline";
}

TEST_F(ShapeButtons, StateColoursFillTheFaceAndAPressedShadowButtonSitsOnItsShadow) {
  auto* button = Make<TZYKShapeButton>(10, 10, 100, 60);
  // Without a bevel the face colour reaches the points near the edge that are probed below.
  button->Shape().Bevel().SetWidth(0);
  button->Colors().SetColor(TZYKShapeButtonColor::kUp, clLime);
  button->Colors().SetColor(TZYKShapeButtonColor::kDown, clRed);
  ui.Show(form);
  EXPECT_EQ(At(button, 2, 2), clLime);
  ui.MoveTo(button, TPoint{50, 30});
  ui.Press();
  ui.Pump();
  EXPECT_EQ(At(button, 50, 30), clRed);
  EXPECT_NE(At(button, 2, 2), clRed) << "drawn down on the place of its shadow";
  // This point was in the shadow strip of the raised button; red here and not at (2, 2) shows that
  // the face has shifted.
  EXPECT_EQ(At(button, 97, 57), clRed);
  ui.Release();
}

TEST_F(ShapeButtons, AnOldFormFileWithCaptionClipLoadsAndLosesIt) {
  RegisterClasses<TForm, TZYKShapeButton>();
  auto* button = Make<TZYKShapeButton>(10, 10, 100, 60);
  button->SetName("Old");
  std::string text = ComponentToText(form);
  const std::string head = "object Old: TZYKShapeButton\n";
  const size_t at = text.find(head);
  ASSERT_NE(at, std::string::npos) << text;
  // Goes in right behind the object line, where the reader expects the button's properties.
  // Loading must accept the name, and writing the copy must leave it out.
  text.insert(at + head.size(), "    CaptionClip = True\n");
  auto* copy = New<TForm>(Application);
  TextToComponent(text, copy);
  ASSERT_NE(copy->FindComponent("Old"), nullptr);
  EXPECT_EQ(ComponentToText(copy).find("CaptionClip"), std::string::npos);
  copy->Free();
}

}  // namespace
}  // namespace zyk
