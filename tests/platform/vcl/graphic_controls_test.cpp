// Bevels, shapes, paint boxes and images: what they paint, read back from the screen, and what they keep.
#include "stdctrls_fixture.h"

namespace zyk {
namespace {

// The bevel is 40 by 40, so its edge pixels are 0 and 39. Lowered has the shadow at the left and
// top, raised swaps the two colours. Frames and lines are two pixels thick, with both colours side
// by side: a raised bottom line has light at 38 and shadow at 39.
TEST_F(StdCtrls, BevelsPaintShadowAndLightOnTheRightSides) {
  struct Case {
    TBevelShape shape;
    TBevelStyle style;
    TPoint shadow, light;
  };
  const Case cases[] = {
      {bsBox, bsLowered, {0, 20}, {39, 20}},     {bsBox, bsRaised, {39, 20}, {0, 20}},
      {bsBox, bsLowered, {20, 0}, {20, 39}},     {bsFrame, bsLowered, {0, 20}, {1, 20}},
      {bsTopLine, bsLowered, {20, 0}, {20, 1}},  {bsBottomLine, bsRaised, {20, 39}, {20, 38}},
      {bsLeftLine, bsLowered, {0, 20}, {1, 20}}, {bsRightLine, bsLowered, {38, 20}, {39, 20}},
  };
  auto* bevel = Add<TBevel>(20, 20, 40, 40);
  ui.Show(form);
  // One bevel goes through the cases while shown, so setting a shape or style must also cause a
  // repaint, which the pump then carries out.
  for (const Case& c : cases) {
    bevel->SetShape(c.shape);
    bevel->SetStyle(c.style);
    ui.Pump();
    SCOPED_TRACE(testing::Message() << "shape " << int(c.shape) << " style " << int(c.style));
    EXPECT_EQ(ui.Pixel(bevel, c.shadow), Rgb(clBtnShadow));
    EXPECT_EQ(ui.Pixel(bevel, c.light), Rgb(clBtnHighlight));
    EXPECT_EQ(ui.Pixel(bevel, {20, 20}), Rgb(clBtnFace));  // never filled
  }
  Look("bevel");
}

// The control is 80 by 40 with a pen of 3, so the outer three pixels are blue and the rest is red.
TEST_F(StdCtrls, ShapesFillWithTheBrushInsideThePen) {
  auto* shape = Add<TShape>(20, 20, 80, 40);
  shape->Brush().SetColor(clRed);
  shape->Pen().SetColor(clBlue);
  shape->Pen().SetWidth(3);
  ui.Show(form);
  EXPECT_EQ(ui.Pixel(shape, {40, 20}), clRed);
  EXPECT_EQ(ui.Pixel(shape, {0, 0}), clBlue);  // a wide pen stays inside the control
  EXPECT_EQ(ui.Pixel(shape, {79, 39}), clBlue);
  // A circle is as wide as the control is high, centred; the corners keep the form's colour.
  shape->SetShape(stCircle);
  ui.Pump();
  EXPECT_EQ(ui.Pixel(shape, {40, 20}), clRed);
  EXPECT_EQ(ui.Pixel(shape, {15, 20}), Rgb(clBtnFace));
  EXPECT_EQ(ui.Pixel(shape, {21, 20}), clBlue);
  EXPECT_EQ(ui.Pixel(shape, {22, 2}), Rgb(clBtnFace));
  // A change of the brush repaints.
  shape->Brush().SetColor(clLime);
  ui.Pump();
  EXPECT_EQ(ui.Pixel(shape, {40, 20}), clLime);
  Look("shape");
}

// The canvas takes over the box's font and colour before the handler runs, so FillRect needs no
// brush set. It fills the left 30 of 60 pixels, and the rest keeps the form's colour.
TEST_F(StdCtrls, APaintBoxPaintsInOnPaintWithItsColourAndFont) {
  auto* box = Add<TPaintBox>(10, 10, 60, 50);
  box->SetColor(clYellow);
  box->Font().SetColor(clNavy);
  int paints = 0;
  box->OnPaint = [&](TObject* sender) {
    auto* b = static_cast<TPaintBox*>(sender);
    EXPECT_EQ(b->Canvas().Font().Color(), clNavy);
    b->Canvas().FillRect(Rect(0, 0, 30, 50));  // with the box's colour
    ++paints;
  };
  int clicks = 0;
  box->OnClick = [&](TObject*) { ++clicks; };
  ui.Show(form);
  // The number of paints depends on how the window comes up, so the test asks for at least one.
  EXPECT_GE(paints, 1);
  EXPECT_EQ(ui.Pixel(box, {10, 10}), clYellow);
  EXPECT_EQ(ui.Pixel(box, {40, 10}), Rgb(clBtnFace));
  ui.Click(box);
  EXPECT_EQ(clicks, 1);
}

// The bitmap is 20 by 10 in an image of 100 by 80 and starts at the top left corner.
TEST_F(StdCtrls, AnImageShowsItsPictureAsItIsCentredOrStretched) {
  auto* image = Add<TImage>(10, 10, 100, 80);
  TBitmap& bitmap = image->Picture().Bitmap();
  bitmap.SetSize(20, 10);
  bitmap.Canvas().Brush().SetColor(clBlue);
  bitmap.Canvas().FillRect(Rect(0, 0, 20, 10));
  ui.Show(form);
  EXPECT_EQ(ui.Pixel(image, {5, 5}), clBlue);
  EXPECT_EQ(ui.Pixel(image, {25, 5}), Rgb(clBtnFace));
  // Centred, the bitmap begins at (100 - 20) / 2 = 40 and (80 - 10) / 2 = 35. Its last column is
  // 59, so (60, 44) is just outside.
  image->SetCenter(true);
  ui.Pump();
  EXPECT_EQ(ui.Pixel(image, {5, 5}), Rgb(clBtnFace));
  EXPECT_EQ(ui.Pixel(image, {41, 36}), clBlue);
  EXPECT_EQ(ui.Pixel(image, {60, 44}), Rgb(clBtnFace));
  // Center is still on, but Stretch fills the whole image, out to its far corner.
  image->SetStretch(true);
  ui.Pump();
  EXPECT_EQ(ui.Pixel(image, {95, 75}), clBlue);
  // AutoSize takes the picture's size.
  image->SetAutoSize(true);
  EXPECT_EQ(image->Width(), 20);
  EXPECT_EQ(image->Height(), 10);
  // Drawing on the image's canvas draws on its bitmap and shows.
  image->Canvas().Brush().SetColor(clRed);
  image->Canvas().FillRect(Rect(0, 0, 5, 5));
  ui.Pump();
  EXPECT_EQ(ui.Pixel(image, {2, 2}), clRed);
  EXPECT_EQ(ui.Pixel(image, {12, 7}), clBlue);
  Look("image");
}

// The shape is added first and so lies behind the image. Its pen is clear, which leaves lime as
// the colour to be seen through the picture.
TEST_F(StdCtrls, ATransparentImageShowsWhatIsBehindItsBackground) {
  auto* back = Add<TShape>(10, 10, 40, 40);
  back->Brush().SetColor(clLime);
  back->Pen().SetStyle(psClear);
  auto* image = Add<TImage>(10, 10, 40, 40);
  TBitmap& bitmap = image->Picture().Bitmap();
  bitmap.SetSize(40, 40);
  bitmap.Canvas().Brush().SetColor(clWhite);  // the bottom-left pixel's colour is the one left out
  bitmap.Canvas().FillRect(Rect(0, 0, 40, 40));
  bitmap.Canvas().Brush().SetColor(clNavy);
  bitmap.Canvas().FillRect(Rect(10, 10, 30, 30));
  ui.Show(form);
  EXPECT_EQ(ui.Pixel(image, {2, 2}), clWhite);
  // White at the bottom left makes white the transparent colour, so the margin of 10 pixels lets
  // the lime through while the navy square stays.
  image->SetTransparent(true);
  ui.Pump();
  EXPECT_EQ(ui.Pixel(image, {2, 2}), clLime);
  EXPECT_EQ(ui.Pixel(image, {20, 20}), clNavy);
}

// The values differ from those of a new control, so a setting lost on the way would be noticed in
// the copy.
TEST_F(StdCtrls, FiguresKeepTheirSettingsThroughAFormFile) {
  auto* bevel = Add<TBevel>(10, 10, 50, 20);
  bevel->SetName("Bevel1");
  bevel->SetShape(bsTopLine);
  bevel->SetStyle(bsRaised);
  auto* shape = Add<TShape>(70, 10, 50, 20);
  shape->SetName("Shape1");
  shape->SetShape(stRoundRect);
  shape->Brush().SetColor(clAqua);
  shape->Pen().SetWidth(2);
  auto* image = Add<TImage>(130, 10, 50, 50);
  image->SetName("Image1");
  image->SetStretch(true);
  image->SetCenter(true);
  image->Picture().Bitmap().SetSize(4, 3);
  // One coloured pixel shows that the content of the bitmap travels with the form and not just its
  // size of 4 by 3.
  image->Picture().Bitmap().Canvas().SetPixels(1, 1, clFuchsia);
  const std::string text = ComponentToText(form);
  EXPECT_EQ(text.find("Style = bsLowered"), std::string::npos);  // defaults are not written
  auto* copy = RoundTrip();
  auto* b = Cast<TBevel>(copy->FindComponent("Bevel1"));
  auto* s = Cast<TShape>(copy->FindComponent("Shape1"));
  auto* i = Cast<TImage>(copy->FindComponent("Image1"));
  ASSERT_TRUE(b && s && i);
  EXPECT_EQ(b->Shape(), bsTopLine);
  EXPECT_EQ(b->Style(), bsRaised);
  EXPECT_EQ(b->BoundsRect(), bevel->BoundsRect());
  EXPECT_EQ(s->Shape(), stRoundRect);
  EXPECT_EQ(s->Brush().Color(), clAqua);
  EXPECT_EQ(s->Pen().Width(), 2);
  EXPECT_TRUE(i->Stretch());
  EXPECT_TRUE(i->Center());
  EXPECT_EQ(i->Picture().Width(), 4);
  EXPECT_EQ(i->Picture().Bitmap().Canvas().Pixels(1, 1), clFuchsia);
}

}  // namespace
}  // namespace zyk
