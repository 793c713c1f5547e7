// The progress fill, a meter whose bar shows a fill object in a frame, and the shadow fill, a checker that darkens
// what lies beneath: what each paints, where, and what a white shadow becomes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include <zyk/extended/fills/progress_shadow_fills.h>
#include <zyk/foundation/containers/image_list.h>
#include <zyk/platform/desktop/testing/ui.h>

#include "support/library_application.h"

namespace zyk {
namespace {

// The tests place a progress fill or shadow fills on a white form and judge them by the pixels
// that TestUi reads back in the control's own coordinates. SetUp makes just the form; a test then
// builds its controls with the two makers, sets them up and shows the form, and after a later
// change calls Pump before it reads the screen again. The white-shadow test needs no window, since
// it reads the pattern bitmap directly. Silver for the meter, red for the fill or shade and white
// for the form keep the layers apart by colour.
class ProgressShadowFills : public ::testing::Test {
 protected:
  void SetUp() override {
    form = New<TForm>(Application);
    form->SetBounds(30, 30, 400, 260);
    form->SetColor(clWhite);
  }
  // Right and Bottom are left out, so Rect(0, 0, 100, 30) and Rect(100, 0, 200, 30) share no
  // column. An empty rectangle gives an empty set, on which a check that a colour is absent would
  // pass.
  std::set<TColor> Colours(TControl* c, const TRect& r) {
    std::set<TColor> out;
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x) out.insert(ui.Pixel(c, TPoint{x, y}));
    return out;
  }
  void Snap(const char* name) {
    // Pictures are written just when ZYK_PICTURES names a directory; no expectation depends on
    // them.
    if (const char* dir = std::getenv("ZYK_PICTURES")) ui.SavePicture(std::string(dir) + "/" + name + ".png");
  }
  // The position is left as constructed, and the first test relies on that being 0.
  TZYKProgressFill* MakeProgress() {
    auto* p = New<TZYKProgressFill>(form);
    p->SetParent(form);
    p->SetBounds(10, 10, 200, 30);
    p->SetColor(clSilver);
    // A plain brush gives the bar one flat colour, so a single pixel tells bar from meter.
    p->FillObject().SetFillStyle(sfBrush);
    p->FillObject().Brush().SetColor(clRed);
    return p;
  }
  TZYKShadowFill* MakeShadow(int left, int top) {
    auto* s = New<TZYKShadowFill>(form);
    s->SetParent(form);
    s->SetBounds(left, top, 40, 40);
    return s;
  }
  // Members are built in this order and destroyed in reverse, so ui exists before library and
  // outlives it.
  TestUi ui;
  LibraryApplication library;  // the brush bitmaps
  TForm* form = nullptr;
};

TEST_F(ProgressShadowFills, TheBarShowsTheFillAndItsFrameOnlyOncePositionIsAboveNought) {
  auto* progress = MakeProgress();
  progress->SetBar3D(lsRaised);
  ui.Show(form);
  // Inside the meter's bevel, at 0 the bar is empty: no fill and no frame, only the meter's colour.
  const TRect in = progress->BeveledRect();
  // At position 50 the bar has to end just before column half: half - 1 is its last column, and
  // half + 20 lies well inside the bare meter.
  const int mid = (in.Top + in.Bottom) / 2, half = in.Left + in.Width() / 2;
  // Comparing the whole set makes one stray pixel of another colour fail the test.
  EXPECT_EQ(Colours(progress, in), std::set<TColor>{clSilver});
  progress->SetPosition(50);
  ui.Pump();
  EXPECT_EQ(ui.Pixel(progress, TPoint{in.Left + 20, mid}), clRed);
  EXPECT_EQ(ui.Pixel(progress, TPoint{half + 20, mid}), clSilver);
  // The raised frame lights the bar's left edge and shades its right one.
  EXPECT_EQ(ui.Pixel(progress, TPoint{in.Left, mid}), ColorToRGB(clBtnHighlight));
  // The shaded edges are checked just for not being red, so the test doesn't fix their exact
  // colour.
  EXPECT_NE(ui.Pixel(progress, TPoint{half - 1, mid}), clRed);
  EXPECT_NE(ui.Pixel(progress, TPoint{in.Left + 20, in.Bottom - 1}), clRed);
  Snap("progress_fill_raised");
  progress->SetBar3D(lsNone);
  ui.Pump();
  // The same two end columns as above now show the fill, because no frame covers them.
  EXPECT_EQ(ui.Pixel(progress, TPoint{in.Left, mid}), clRed);
  EXPECT_EQ(ui.Pixel(progress, TPoint{half - 1, mid}), clRed);
}

TEST_F(ProgressShadowFills, TheBarsCaptionTakesTheMetersColourOverTheBarAndTheFillsBrushColourBeyond) {
  auto* progress = MakeProgress();
  progress->SetOptionsText(toPercent);
  // Blue is used nowhere else here, so a caption drawn in its own font colour would be noticed.
  progress->Font().SetColor(clBlue);
  progress->SetPosition(50);
  ui.Show(form);
  // Position 50 of a 200 pixel wide meter cuts it at column 100. The left half is filled red and
  // the right half is silver, so each is searched for the other's colour.
  const std::set<TColor> bar = Colours(progress, Rect(0, 0, 100, 30));
  const std::set<TColor> rest = Colours(progress, Rect(100, 0, 200, 30));
  EXPECT_TRUE(bar.contains(clSilver)) << "the caption over the bar is drawn in the meter's colour";
  EXPECT_TRUE(rest.contains(clRed)) << "the caption beyond the bar is drawn in the fill's brush colour";
  EXPECT_FALSE(bar.contains(clBlue) || rest.contains(clBlue));
}

TEST_F(ProgressShadowFills, ALinkedImageItemFillsTheBarAndUnlinkingEmptiesTheListPicture) {
  auto* list = New<TZYKImageList>(form);
  // The item is made first without a picture; the bitmap then goes into item 0.
  list->Add(nullptr);
  Owned<TBitmap> navy(New<TBitmap>());
  navy->SetSize(16, 16);
  navy->Canvas().Brush().SetColor(clNavy);
  navy->Canvas().FillRect(Rect(0, 0, 16, 16));
  list->Items(0)->Add(navy.Get(), nullptr);
  auto* progress = MakeProgress();
  progress->FillObject().SetFillStyle(sfBitmapList);
  progress->FillObject().SetTileMode(tmTile);
  progress->SetImageList(list);
  // A full bar covers the middle of the meter, where the pixel is read. Column 100 lies far beyond
  // one 16 pixel picture, so navy there also shows that it is tiled.
  progress->SetPosition(100);
  ui.Show(form);
  EXPECT_EQ(progress->FillObject().ListBitmap().Width(), 16);
  EXPECT_EQ(ui.Pixel(progress, TPoint{100, 15}), clNavy);
  progress->SetImageList(nullptr);
  // Checked before Pump: unlinking empties the picture at once, without waiting for a repaint.
  EXPECT_TRUE(progress->FillObject().ListBitmap().Empty());
  ui.Pump();
  EXPECT_NE(ui.Pixel(progress, TPoint{100, 15}), clNavy);
}

TEST_F(ProgressShadowFills, AWhiteShadowIsStoredAsBlack) {
  auto* shadow = MakeShadow(10, 10);
  // No colour has been set yet, so this is the shade a new control starts with.
  EXPECT_EQ(shadow->ShadowColor(), clBlack);
  shadow->SetColor(clRed);
  EXPECT_EQ(shadow->ShadowColor(), clRed);
  // The pattern holds the shade at (1, 0) and white at (0, 0). With a white shade the two would be
  // equal and no checker would be left.
  EXPECT_EQ(shadow->PatternBitmap().Canvas().Pixels(1, 0), clRed);
  EXPECT_EQ(shadow->PatternBitmap().Canvas().Pixels(0, 0), clWhite);
  // Coming from red, this shows that white is turned into black and not merely ignored.
  shadow->SetColor(clWhite);
  EXPECT_EQ(shadow->ShadowColor(), clBlack);
  EXPECT_EQ(shadow->PatternBitmap().Canvas().Pixels(1, 0), clBlack);
}

/// Whether the area is a checker of the background and the shade: neighbours always differ, every pixel is one of
/// the two.
bool Checkered(TestUi& ui, TControl* c, const TRect& r, TColor back, TColor shade) {
  for (int y = r.Top; y < r.Bottom; ++y)
    for (int x = r.Left; x < r.Right; ++x) {
      const TColor p = ui.Pixel(c, TPoint{x, y});
      if (p != back && p != shade) return false;
      // With just two colours allowed, a row without equal neighbours must alternate. The first
      // column has no left neighbour to compare with.
      if (x > r.Left && p == ui.Pixel(c, TPoint{x - 1, y})) return false;
    }
  return true;
}

TEST_F(ProgressShadowFills, TheShadeCoversTheInnerAreaOrTheWholeControlAndNothingWhenEmpty) {
  auto* inner = MakeShadow(10, 10);
  inner->SetColor(clRed);
  inner->Bevel().SetMode(bmStandard);
  inner->Bevel().SetStyle(lsLowered);  // 2 pixels wide
  auto* full = MakeShadow(60, 10);
  full->SetColor(clRed);
  full->Bevel().SetMode(bmStandard);
  full->Bevel().SetStyle(lsLowered);
  full->SetShadowMode(TZYKShadowFillStyle::sfFullShadow);
  auto* empty = MakeShadow(110, 10);
  empty->SetShadowMode(TZYKShadowFillStyle::sfNone);
  ui.Show(form);
  Snap("shadow_fills");
  // A 2 pixel bevel on each side of a 40 pixel control leaves 2 up to, but not including, 38.
  EXPECT_TRUE(Checkered(ui, inner, Rect(2, 2, 38, 38), clWhite, clRed));
  EXPECT_FALSE(Colours(inner, Rect(0, 0, 40, 2)).contains(clRed)) << "the bevel is not shaded";
  EXPECT_TRUE(Checkered(ui, full, Rect(2, 2, 38, 38), clWhite, clRed));
  // The bevel's own colours aren't named here; the top rows of two controls that differ in shadow
  // mode are compared instead.
  EXPECT_NE(Colours(full, Rect(0, 0, 40, 1)), Colours(inner, Rect(0, 0, 40, 1))) << "the bevel is shaded too";
  EXPECT_EQ(Colours(empty, Rect(0, 0, 40, 40)), std::set<TColor>{clWhite});
  // The shade lies over what is beneath: it darkens, never paints a background.
  form->SetColor(clYellow);
  ui.Pump();
  EXPECT_TRUE(Checkered(ui, inner, Rect(2, 2, 38, 38), clYellow, clRed));
}

}  // namespace
}  // namespace zyk
