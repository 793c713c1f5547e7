// The label fill, whose letters show a fill, and the fill, an area painted with a fill under a caption: how each
// looks without a fill, what shows through the letters, the image-list item, and the fill's transparency.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include <zyk/controls/base/panels.h>
#include <zyk/controls/labels/custom_label.h>
#include <zyk/extended/fills/fill.h>
#include <zyk/extended/fills/label_fill.h>
#include <zyk/foundation/containers/image_list.h>
#include <zyk/platform/desktop/testing/ui.h>

namespace zyk {
namespace {

// Hands the caller sole ownership of a square bitmap in one flat colour. The brush colour has to
// be set before FillRect, which paints with it. Tests lend the pointer out with Get() and keep the
// Owned in scope until they end.
Owned<TBitmap> PlainBitmap(TColor color, int size = 16) {
  Owned<TBitmap> image(New<TBitmap>());
  image->SetSize(size, size);
  image->Canvas().Brush().SetColor(color);
  image->Canvas().FillRect(Rect(0, 0, size, size));
  return image;
}

// SetUp builds the form but leaves it hidden; a test that reads pixels calls ui.Show itself,
// usually once its controls are set up. Later changes need ui.Pump before the next reading, so
// that pending paints have run.
class Fills : public ::testing::Test {
 protected:
  void SetUp() override {
    form = New<TForm>(Application);
    form->SetBounds(30, 30, 440, 300);
    // Lime stands for "nothing painted here": no test gives it to a fill, so a lime pixel is one
    // where the background shows through.
    form->SetColor(clLime);
  }
  /// The colours the control shows, row by row.
  std::vector<TColor> Picture(TControl* c) {
    // Coordinates are the control's own, so controls at different places on the form can be
    // compared. Only controls of equal size can give equal pictures.
    std::vector<TColor> out;
    for (int y = 0; y < c->Height(); ++y)
      for (int x = 0; x < c->Width(); ++x) out.push_back(ui.Pixel(c, TPoint{x, y}));
    return out;
  }
  // Dropping positions and repeats makes an exact comparison strict: one blended pixel at a
  // letter's edge would add a colour and fail it.
  std::set<TColor> Colours(TControl* c) {
    const std::vector<TColor> p = Picture(c);
    return {p.begin(), p.end()};
  }
  // Saves a picture for viewing only when ZYK_PICTURES names a directory; otherwise it does
  // nothing, and no expectation depends on it.
  void Snap(const char* name) {
    if (const char* dir = std::getenv("ZYK_PICTURES")) ui.SavePicture(std::string(dir) + "/" + name + ".png");
  }
  // One template serves the plain and the filled label, so both get the same font, size, colour
  // and caption, and a difference in their pictures comes from the fill alone.
  template <class L>
  L* MakeLabel(int left, int top) {
    auto* l = New<L>(form);
    l->SetParent(form);
    l->SetLeft(left);
    l->SetTop(top);
    l->Font().SetName("Arial");
    l->Font().SetSize(28);
    l->Font().SetColor(clBlack);
    l->SetCaption("Wag");
    return l;
  }
  TestUi ui;
  TForm* form = nullptr;
};

TEST_F(Fills, ANewLabelFillIsAPlainLabelInLargeType) {
  auto* filled = New<TZYKLabelFill>(form);
  EXPECT_EQ(filled->FillObject().Style(), sfNone);
  EXPECT_EQ(filled->Font().Name(), "Arial");
  EXPECT_EQ(filled->Font().Size(), 28);
  EXPECT_EQ(filled->BrushBackColor(), clBtnFace);
  filled->Free();
  // Without a fill, and disabled with one, it paints exactly as the plain label does.
  auto* plain = MakeLabel<TZYKLabel>(10, 10);
  auto* label = MakeLabel<TZYKLabelFill>(10, 120);
  ui.Show(form);
  // Stops the test here if the widths differ, since comparing the pictures would then say nothing
  // about painting.
  ASSERT_EQ(plain->Width(), label->Width());
  EXPECT_EQ(Picture(label), Picture(plain));
  label->FillObject().SetFillStyle(sfBrush);
  label->FillObject().Brush().SetColor(clRed);
  ui.Pump();
  // Guards the last comparison: it shows that the red fill does change the picture, so equality
  // after disabling means the fill was left out.
  EXPECT_NE(Picture(label), Picture(plain));
  label->SetEnabled(false);
  plain->SetEnabled(false);
  ui.Pump();
  EXPECT_EQ(Picture(label), Picture(plain));
}

TEST_F(Fills, TheFillShowsThroughTheLettersOnly) {
  auto* label = MakeLabel<TZYKLabelFill>(10, 10);
  label->FillObject().SetFillStyle(sfBrush);
  label->FillObject().Brush().SetColor(clRed);
  ui.Show(form);
  // Red letters on what lies behind: no font colour, no BrushBackColor.
  EXPECT_EQ(Colours(label), (std::set<TColor>{clLime, clRed}));
  Snap("label_fill_brush");
}

TEST_F(Fills, WhatFillsTheGapsOfAFill) {
  // A hatch's gaps are BrushBackColor, which never shows; other fills leave their gaps in the font's colour.
  auto* hatched = MakeLabel<TZYKLabelFill>(10, 10);
  hatched->SetBrushBackColor(clYellow);
  hatched->FillObject().SetFillStyle(sfBrush);
  hatched->FillObject().Brush().SetColor(clRed);
  hatched->FillObject().Brush().SetStyle(bsDiagCross);
  auto* placed = MakeLabel<TZYKLabelFill>(10, 120);
  // At 12 pixels, and not tiled, the bitmap covers only part of the letters. The rest keeps the
  // black that MakeLabel gave the font, hence black in the expected set.
  Owned<TBitmap> blue = PlainBitmap(clBlue, 12);
  placed->FillObject().SetBitmap(blue.Get());
  placed->FillObject().SetTileMode(tmNone);
  placed->FillObject().SetFillStyle(sfBitmap);
  ui.Show(form);
  // Neither yellow nor the font's black appears, so a hatch gap inside a letter can only be lime,
  // the form behind.
  EXPECT_EQ(Colours(hatched), (std::set<TColor>{clLime, clRed}));
  EXPECT_EQ(Colours(placed), (std::set<TColor>{clLime, clBlue, clBlack}));
  Snap("label_fill_gaps");
}

TEST_F(Fills, TheLinkedItemBecomesTheListBitmapWhateverTheStyle) {
  auto* list = New<TZYKImageList>(form);
  list->Add(nullptr);
  Owned<TBitmap> navy = PlainBitmap(clNavy);
  list->Items(0)->Add(navy.Get(), nullptr);
  auto* label = MakeLabel<TZYKLabelFill>(10, 10);
  auto* fill = New<TZYKFill>(form);
  fill->SetParent(form);
  fill->SetBounds(200, 10, 60, 40);
  // The list is linked before the style is chosen, so the widths of 16 below, PlainBitmap's
  // default size, show that the list bitmap is fetched without waiting for sfBitmapList.
  label->SetImageList(list);
  fill->SetImageList(list);
  EXPECT_EQ(label->FillObject().ListBitmap().Width(), 16);
  EXPECT_EQ(fill->FillObject().ListBitmap().Width(), 16);
  label->FillObject().SetFillStyle(sfBitmapList);
  fill->FillObject().SetFillStyle(sfBitmapList);
  ui.Show(form);
  EXPECT_TRUE(Colours(label).contains(clNavy));
  EXPECT_EQ(ui.Pixel(fill, TPoint{30, 20}), clNavy);
  // A missing item or a freed list empties it, and both still paint.
  list->Free();
  EXPECT_TRUE(label->FillObject().ListBitmap().Empty());
  EXPECT_TRUE(fill->FillObject().ListBitmap().Empty());
  ui.Pump();
}

// The form is never shown here: Transparent has to follow from the settings alone, without a
// paint.
TEST_F(Fills, AFillIsTransparentExactlyWhileItsFillLeavesGaps) {
  auto* fill = New<TZYKFill>(form);
  fill->SetParent(form);
  fill->SetBounds(20, 20, 80, 50);
  EXPECT_TRUE(fill->Transparent());
  Owned<TBitmap> blue = PlainBitmap(clBlue);
  fill->FillObject().SetBitmap(blue.Get());
  fill->FillObject().SetTileMode(tmTile);
  fill->FillObject().SetFillStyle(sfBitmap);
  EXPECT_FALSE(fill->Transparent());
  struct Case {
    TZYKFillStyle style;
    TZYKTileMode tile;
    TBrushStyle brush;
    bool transparent;
  };
  // These cases run with the options a new fill has. Even a cross hatch and a centred bitmap count
  // as opaque then; only sfNone is transparent.
  const Case cases[] = {{sfNone, tmTile, bsSolid, true},       {sfBrush, tmTile, bsSolid, false},
                        {sfBrush, tmTile, bsCross, false},     {sfBitmap, tmCenter, bsSolid, false},
                        {sfBitmap, tmStretch, bsSolid, false}, {sfGradient, tmTile, bsSolid, false}};
  // Each pass sets all three values, so no case inherits from the one before. The blue bitmap set
  // above stays in place for the sfBitmap rows.
  for (const Case& c : cases) {
    fill->FillObject().Brush().SetStyle(c.brush);
    fill->FillObject().SetTileMode(c.tile);
    fill->FillObject().SetFillStyle(c.style);
    EXPECT_EQ(fill->Transparent(), c.transparent) << int{c.style} << " " << int{c.tile};
  }
  // Unless the rest of the inner area is filled, a placed bitmap or a hatch leaves gaps.
  fill->FillObject().SetOptions(TZYKFillOptions{});
  fill->FillObject().SetTileMode(tmCenter);
  fill->FillObject().SetFillStyle(sfBitmap);
  EXPECT_TRUE(fill->Transparent());
  fill->FillObject().SetFillStyle(sfBrush);
  fill->FillObject().Brush().SetStyle(bsCross);
  EXPECT_TRUE(fill->Transparent());
}

TEST_F(Fills, AFillPaintsInsideItsBevelWithTheCaptionOnTop) {
  auto* panel = New<TZYKSimplePanel>(form);
  panel->SetParent(form);
  panel->SetBounds(10, 10, 400, 250);
  panel->Bevel().SetBevelStyleOuter(TZYKBevelStyle::bvNone);
  panel->SetColor(clLime);
  auto* fill = New<TZYKFill>(panel);
  fill->SetParent(panel);
  fill->SetBounds(30, 20, 120, 60);
  fill->Bevel().SetBevelStyleOuter(TZYKBevelStyle::bvRaised);
  fill->Bevel().SetBorderWidth(3);
  fill->Bevel().SetColor(TZYKBevel::kBorderColor, clYellow);
  fill->FillObject().Brush().SetColor(clRed);
  fill->FillObject().SetFillStyle(sfBrush);
  fill->Caption().Font().SetColor(clBlack);
  fill->Caption().SetCaption("Fill");
  ui.Show(form);
  const int e = fill->BevelExt();
  // The 3 pixels of border width and one more for the raised edge. The inner area of the 120 by 60
  // control thus runs from (4, 4) to (115, 55), and column 3 is still border.
  ASSERT_EQ(e, 4);
  EXPECT_EQ(ui.Pixel(fill, TPoint{e, e}), clRed);
  EXPECT_EQ(ui.Pixel(fill, TPoint{119 - e, 59 - e}), clRed);
  EXPECT_EQ(ui.Pixel(fill, TPoint{e - 1, 30}), clYellow);
  EXPECT_TRUE(Colours(fill).contains(clBlack));  // the caption, centred
  // Column 20 is inside the fill but left of a centred caption; text starting at the left edge
  // would put black here.
  for (int y = 0; y < 60; ++y) EXPECT_NE(ui.Pixel(fill, TPoint{20, y}), clBlack);
  Snap("fill_caption");
  // Partly off its parent's top-left corner, the part that shows is still filled.
  fill->SetBounds(-20, -10, 120, 60);
  ui.Pump();
  EXPECT_EQ(ui.Pixel(panel, TPoint{5, 5}), clRed);
  EXPECT_EQ(ui.Pixel(panel, TPoint{95, 45}), clRed);
}

TEST_F(Fills, AFillWithNothingToShowHasOnlyTheOutlineWhenDesigning) {
  auto* fill = New<TZYKFill>(form);
  fill->SetParent(form);
  fill->SetBounds(20, 20, 80, 50);
  fill->FillObject().SetFillStyle(sfNone);
  ui.Show(form);
  EXPECT_EQ(Colours(fill), (std::set<TColor>{clLime}));
  fill->SetDesigning(true);
  fill->Invalidate();
  ui.Pump();
  EXPECT_EQ(ui.Pixel(fill, TPoint{0, 25}), clBlack);
  // A caption counts as something to show, so the outline must go although the fill is still
  // sfNone and designing is still on.
  fill->Caption().SetCaption("x");
  ui.Pump();
  EXPECT_NE(ui.Pixel(fill, TPoint{0, 25}), clBlack);
}

}  // namespace
}  // namespace zyk
