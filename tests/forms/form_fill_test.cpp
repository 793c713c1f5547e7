// The form fills: a tiled image of a list, a fill object with its gradient cached per client size, and the
// owner-drawn background; falling back to the form's own erase when there is nothing to paint.
#include <gtest/gtest.h>

#include <zyk/forms/fills/form_fill.h>
#include <zyk/foundation/containers/image_list.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/user/user.h>
#include <zyk/platform/vcl/forms/form.h>

namespace zyk {
namespace {

// Channel values grow with the position inside the tile: x * 7 fills the low byte, y * 7 the next,
// over a fixed 0x40 in the third. For 0..15 a product stays at 105 or below, so no byte spills
// into its neighbour and all 256 pixels differ; Tile(8, 8) is 0x403838.
TColor Tile(int x, int y) { return MakeColor(static_cast<uint32_t>((x * 7) | ((y * 7) << 8) | 0x400000)); }

// Every test starts from a white form, so a white pixel means the form's own erase and another
// colour means the fill painted it.
class FormFillTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = New<TForm>(Application);
    form->SetBounds(100, 100, 200, 150);
    form->SetColor(clWhite);
  }
  // Switching off first makes the last call a real change from false to true, whatever state the
  // constructor left, so the setter cannot take it for a repeat.
  template <class F>
  F* Hooked() {
    auto* fill = New<F>(form);
    fill->SetEnabled(false);
    fill->SetEnabled(true);
    return fill;
  }
  // Builds one 16 x 16 image at index 0 of a list owned by the form. The bitmap is destroyed when
  // this returns, while the list is painted from afterwards.
  TZYKImageList* TileList() {
    auto* list = New<TZYKImageList>(form);
    list->Add(nullptr);
    Owned<TBitmap> image(New<TBitmap>());
    image->SetSize(16, 16);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) image->Canvas().SetPixels(x, y, Tile(x, y));
    list->Items(0)->Add(image.Get(), nullptr);
    return list;
  }
  TestUi ui;
  TForm* form = nullptr;
};

TEST_F(FormFillTest, TheBackTilesTheImageFromTheTopLeftCornerAndFallsBackWithoutIt) {
  auto* back = Hooked<TZYKBack>();
  auto* list = TileList();
  back->SetImageList(list);
  // Neither side is a multiple of 16: 100 is six tiles and 4 pixels, 70 is four tiles and 6, so
  // the right and bottom tiles are cut. The point (99, 69) lies in the corner piece and must show
  // Tile(3, 5).
  form->SetClientWidth(100);
  form->SetClientHeight(70);
  ui.Show(form);
  for (TPoint p : {TPoint{0, 0}, TPoint{17, 1}, TPoint{70, 40}, TPoint{99, 69}})
    EXPECT_EQ(ui.Pixel(form, p), Tile(p.X % 16, p.Y % 16)) << p.X << "," << p.Y;
  back->SetIndex(0, 5);  // no such image
  ui.Pump();
  EXPECT_EQ(ui.Pixel(form, {40, 40}), clWhite);
  back->SetIndex(0, 0);
  ui.Pump();
  // 40 % 16 is 8, in both directions.
  EXPECT_EQ(ui.Pixel(form, {40, 40}), Tile(8, 8));
  // The list goes away while the fill still refers to it. The fill has to drop its reference and
  // have the form repainted, as the test asks for no repaint itself.
  list->Free();
  EXPECT_EQ(back->ImageList(), nullptr);
  ui.Pump();
  EXPECT_EQ(ui.Pixel(form, {40, 40}), clWhite) << "the form erases itself again";
}

TEST_F(FormFillTest, OwnerDrawFirstFillsWithTheFormsColourAndWithoutAnEventLeavesTheForm) {
  auto* back = Hooked<TZYKBack>();
  back->SetPaintMode(pcOwnerDraw);
  ui.Show(form);
  EXPECT_EQ(ui.Pixel(form, {10, 10}), clWhite);
  TRect given;
  back->OnPaint = [&](TObject*, TCanvas* canvas, TRect dest) {
    given = dest;
    canvas->Brush().SetColor(clRed);
    // Covers a corner only, so (10, 10) shows the handler's red and (40, 40) what was filled in
    // before the handler ran.
    canvas->FillRect(Rect(0, 0, 20, 20));
  };
  // Changed after the first paint, so yellow at (40, 40) shows that the colour is taken from the
  // form at paint time.
  form->SetColor(clYellow);
  back->Invalidate();
  ui.Pump();
  EXPECT_EQ(ui.Pixel(form, {10, 10}), clRed);
  EXPECT_EQ(ui.Pixel(form, {40, 40}), clYellow) << "the form's colour under what the event paints";
  EXPECT_EQ(given, Rect(0, 0, form->ClientWidth(), form->ClientHeight()));
}

TEST_F(FormFillTest, OnAnMDIFrameTheClientWindowBehindTheChildrenIsFilled) {
  form->Free();
  form = Application->CreateForm<TForm>();  // the main form, which MDI children need
  form->SetBounds(100, 100, 300, 250);
  form->SetFormStyle(fsMDIForm);
  auto* back = Hooked<TZYKBack>();
  back->SetPaintMode(pcOwnerDraw);
  back->OnPaint = [&](TObject*, TCanvas* canvas, TRect dest) {
    canvas->Brush().SetColor(clRed);
    canvas->FillRect(dest);
  };
  ui.Show(form);
  // On an MDI frame the client window covers the area behind the children, so painting the frame's
  // own background would stay hidden under it.
  EXPECT_EQ(back->HookedWindow(), form->ClientHandle());
  auto* child = New<TForm>(Application);
  child->SetBounds(0, 0, 80, 60);
  child->SetColor(clLime);
  child->SetFormStyle(fsMDIChild);
  ui.Pump();
  // The child takes up 80 x 60 at the top left, far from this point near the opposite corner.
  EXPECT_EQ(ui.Pixel(form, {form->ClientWidth() - 5, form->ClientHeight() - 5}), clRed) << "beside the child";
  EXPECT_EQ(ui.Pixel(child, {20, 20}), clLime) << "the child paints itself over it";
  child->Free();
}

TEST_F(FormFillTest, AGradientIsDrawnOncePerClientSizeAndChange) {
  auto* fill = Hooked<TZYKFormFill>();
  fill->FillObject()->SetFillStyle(sfGradient);
  ui.Show(form);
  // Showing may build the cache more than once, so later counts are compared with this one and not
  // with 1.
  const int first = fill->CacheBuilds();
  EXPECT_GE(first, 1);
  for (int i = 0; i < 3; ++i) {
    fill->Invalidate();
    ui.Pump();
  }
  EXPECT_EQ(fill->CacheBuilds(), first) << "repeated erases draw the cache";
  EXPECT_NE(ui.Pixel(form, {50, 1}), ui.Pixel(form, {50, form->ClientHeight() - 2})) << "top to bottom";
  // The width alone changes, from 200 to 260; that is enough to make the cache stale.
  form->SetBounds(100, 100, 260, 150);
  ui.Pump();
  EXPECT_EQ(fill->CacheBuilds(), first + 1) << "a new size";
  // No Invalidate follows: the change inside the gradient has to reach the fill by itself, which
  // then rebuilds and repaints.
  fill->FillObject()->Gradient().SetColor(clRed);
  ui.Pump();
  EXPECT_EQ(fill->CacheBuilds(), first + 2) << "a new gradient";

  fill->SetEnabled(false);
  ui.Pump();
  EXPECT_EQ(ui.Pixel(form, {40, 40}), clWhite) << "switched off, the form paints its own background";
}

TEST_F(FormFillTest, AnEmptyFillObjectLeavesTheBackgroundToTheForm) {
  auto* fill = Hooked<TZYKFormFill>();
  fill->FillObject()->SetFillStyle(sfNone);
  ui.Show(form);
  EXPECT_EQ(ui.Pixel(form, {40, 40}), clWhite);
  // From here the fill object has something to paint, and each setter has to bring about the
  // repaint that the pump delivers.
  fill->FillObject()->SetFillStyle(sfBrush);
  fill->FillObject()->Brush().SetColor(clNavy);
  ui.Pump();
  EXPECT_EQ(ui.Pixel(form, {40, 40}), clNavy);
}

}  // namespace
}  // namespace zyk
