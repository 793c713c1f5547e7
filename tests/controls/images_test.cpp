// The list image and the bitmap image: placement flags, auto size (also when aligned), links that go away, and
// pictures that are not there.
#include <gtest/gtest.h>

#include <cstdlib>

#include <zyk/controls/images/bitmap_image.h>
#include <zyk/controls/images/list_image.h>
#include <zyk/foundation/containers/image_list.h>
#include <zyk/foundation/containers/image_list_item.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/vcl/forms/form.h>

namespace zyk {
namespace {

// The caller owns the result. In a call such as `Solid(...).Get()` the bitmap lasts only to the
// end of the statement, so the pointer must not be kept beyond it.
Owned<TBitmap> Solid(int w, int h, TColor color) {
  Owned<TBitmap> b(New<TBitmap>());
  b->SetSize(w, h);
  b->Canvas().Brush().SetColor(color);
  b->Canvas().FillRect(TRect{0, 0, w, h});
  return b;
}

// The form owns the list and the placed images, so freeing it in TearDown ends them all. The list
// has one item with three 16 by 16 images: red at 0, lime at 1 and blue at 2.
class Images : public ::testing::Test {
 protected:
  void SetUp() override {
    form = New<TForm>(Application);
    form->SetBounds(10, 10, 300, 200);
    form->SetColor(clBtnFace);
    list = New<TZYKImageList>(form);
    list->Add(nullptr);
    for (TColor c : {clRed, clLime, clBlue}) list->Items(0)->Add(Solid(16, 16, c).Get(), nullptr);
  }
  void TearDown() override { form->Free(); }
  template <class T>
  T* Place(int left, int top) {
    auto* image = New<T>(form);
    image->SetParent(form);
    image->SetBounds(left, top, 40, 30);
    return image;
  }
  // Writes a picture only if ZYK_PICTURES names a directory; no expectation depends on it.
  void Save(const char* name) {
    if (const char* dir = std::getenv("ZYK_PICTURES")) ui.SavePicture(std::string(dir) + "/" + name + ".png");
  }
  TestUi ui;
  TForm* form = nullptr;
  TZYKImageList* list = nullptr;
};

// The two results in each row differ in bit 0x0001 alone. It is flipped and not simply set: sbNone
// goes from 0 to 1, sbCenter from 9 to 8. Apart from that bit, sbKeepAspRatio is sbKeepWidth and
// sbKeepHeight combined: 0x0210 | 0x0410 = 0x0610.
TEST(ImageFlags, EachStyleSetsItsBitsAndNoBevelFlipsTheClipBit) {
  struct Case {
    TZYKBitmapStyle style;
    uint16_t withBevel, withoutBevel;
  };
  for (Case c : {Case{sbNone, 0x0000, 0x0001}, Case{sbAutosize, 0x0000, 0x0001}, Case{sbCenter, 0x0009, 0x0008},
                 Case{sbStretch, 0x0010, 0x0011}, Case{sbTile, 0x0021, 0x0020}, Case{sbKeepAspRatio, 0x0610, 0x0611},
                 Case{sbKeepWidth, 0x0211, 0x0210}, Case{sbKeepHeight, 0x0411, 0x0410}}) {
    EXPECT_EQ(ZYKImageStyleFlags(c.style, 2), c.withBevel) << c.style;
    EXPECT_EQ(ZYKImageStyleFlags(c.style, 0), c.withoutBevel) << c.style;
  }
}

TEST_F(Images, AListImageShowsItsItemAndBadIndicesOrListsShowAnEmptyControl) {
  auto* image = Place<TZYKLImage>(10, 10);
  image->SetTransparent(false);
  image->SetImageList(list);
  // The first argument chooses which index is set: 0 for the image within the item, 1 for the item
  // itself.
  image->SetIndex(0, 1);
  ui.Show(form);
  EXPECT_EQ(ui.Pixel(image, {5, 5}), clLime);
  Save("limage-plain");

  // No image in the list is yellow, so a yellow pixel can only be the control's own fill.
  image->SetColor(clYellow);
  for (int index : {3, 255}) {
    image->SetIndex(0, index);  // beyond the item's images
    ui.Pump();
    EXPECT_EQ(ui.Pixel(image, {5, 5}), clYellow) << index;
  }
  // The image index is made valid again, so that only the item index is wrong in the next step.
  image->SetIndex(0, 0);
  image->SetIndex(1, 7);  // no such item
  ui.Pump();
  EXPECT_EQ(ui.Pixel(image, {5, 5}), clYellow);
  image->SetIndex(1, 0);
  ui.Pump();
  EXPECT_EQ(ui.Pixel(image, {5, 5}), clRed);
  list->Free();  // the list freed under it
  EXPECT_EQ(image->ImageList(), nullptr);
  form->Invalidate();
  ui.Pump();
  EXPECT_EQ(ui.Pixel(image, {5, 5}), clYellow);
}

TEST_F(Images, AutoSizeFollowsThePictureKeepsTheCornerAndLeavesAlignedSidesAlone) {
  auto* image = Place<TZYKLImage>(30, 40);
  image->Bevel().SetBevelStyleOuter(TZYKBevelStyle::bvRaised);
  const int bevel = image->BevelExt();
  ASSERT_GT(bevel, 0);
  image->SetStyle(sbAutosize);
  ui.Show(form);
  // With no picture, auto size falls back to 20 by 20 inside the bevel, in place of the 40 by 30
  // from Place.
  EXPECT_EQ(image->Width(), 20 + 2 * bevel);  // nothing to show
  EXPECT_EQ(image->Height(), 20 + 2 * bevel);
  image->SetImageList(list);
  ui.Pump();
  EXPECT_EQ(image->BoundsRect(), (TRect{30, 40, 30 + 16 + 2 * bevel, 40 + 16 + 2 * bevel}));

  // Aligned to the top, the width is the form's: auto size settles on the height, and the picture is drawn.
  image->SetTransparent(false);
  image->SetAlign(alTop);
  ui.Pump();
  EXPECT_EQ(image->Width(), form->ClientWidth());
  EXPECT_EQ(image->Height(), 16 + 2 * bevel);
  EXPECT_EQ(ui.Pixel(image, {bevel + 2, bevel + 2}), clRed);
  int changes = 0;
  // Set only after the size has settled, so it counts changes made by repainting alone. Auto size
  // and alignment must not keep resizing the control against each other on each paint.
  image->OnBoundsChange = [&](TObject*, TZYKBoundsChangeStates) { ++changes; };
  form->Invalidate();
  ui.Pump();
  EXPECT_EQ(changes, 0);
  image->SetAlign(alClient);
  ui.Pump();
  // Both sides now belong to the alignment, so auto size changes neither, and the picture still
  // starts at the inner corner of the bevel.
  EXPECT_EQ(image->Height(), form->ClientHeight());
  EXPECT_EQ(ui.Pixel(image, {bevel + 2, bevel + 2}), clRed);
}

TEST_F(Images, ABitmapImageShowsItsOwnOrItsLinkedBitmapUntilTheOtherGoes) {
  auto* source = Place<TZYKNImage>(10, 10);
  source->SetTransparent(false);
  source->SetBitmap(Solid(40, 30, clBlue).Get());
  auto* linked = Place<TZYKNImage>(60, 10);
  linked->SetTransparent(false);
  linked->SetColor(clYellow);
  linked->SetControl(linked);  // itself: ignored
  EXPECT_EQ(linked->Control(), nullptr);
  linked->SetControl(source);
  ui.Show(form);
  EXPECT_EQ(ui.Pixel(source, {5, 5}), clBlue);
  EXPECT_EQ(ui.Pixel(linked, {5, 5}), clBlue);
  // Freeing the source must clear the link, or `linked` would paint from a freed control. It falls
  // back to its own bitmap, and having none yet, shows its yellow fill.
  source->Free();
  EXPECT_EQ(linked->Control(), nullptr);
  ui.Pump();
  EXPECT_EQ(ui.Pixel(linked, {5, 5}), clYellow);
  linked->SetBitmap(Solid(8, 8, clRed).Get());
  linked->SetStyle(sbStretch);
  ui.Pump();
  // This point lies outside the bitmap's 8 by 8 pixels, so it is red only because the picture is
  // stretched.
  EXPECT_EQ(ui.Pixel(linked, {30, 20}), clRed);
}

TEST_F(Images, TransparencyStylesLeaveTheirColourOut) {
  // Columns 0 to 19 become white and 20 to 39 stay red, so x = 5 probes the colour to be left out
  // and x = 30 the part that must survive in every mode.
  auto picture = Solid(40, 30, clRed);
  picture->Canvas().Brush().SetColor(clWhite);
  picture->Canvas().FillRect(TRect{0, 0, 20, 30});  // the left half white
  struct Case {
    TZYKTransparentMode mode;
    TColor left;
  };
  // With tpNone the white is drawn as it is; with tpRBTranspColor the form's button face colour
  // shows in its place.
  for (Case c : {Case{tpNone, clWhite}, Case{tpRBTranspColor, static_cast<TColor>(ColorToRGB(clBtnFace))},
                 Case{tpTransparentColor, clLime}}) {
    auto* image = Place<TZYKNImage>(10, 10);
    image->SetBitmap(picture.Get());
    image->TransparentStyle().SetColor(c.mode == tpTransparentColor ? clLime : clWhite);
    image->TransparentStyle().SetStyle(c.mode);
    ui.Show(form);
    EXPECT_EQ(ui.Pixel(image, {30, 10}), clRed) << c.mode;
    if (c.mode != tpTransparentColor) {
      EXPECT_EQ(ui.Pixel(image, {5, 10}), c.left) << c.mode;
    }
    // Freed so that the next case's image stands alone at the same spot.
    image->Free();
  }
}

TEST_F(Images, SilentMoveWithoutABackBitmapFillsAndDrawsLikeAnOpaqueImage) {
  auto* image = Place<TZYKLImage>(10, 10);
  image->SetTransparent(false);
  image->SetColor(clYellow);
  image->SetImageList(list);
  image->SetBool(1, true);
  image->SetStyle(sbCenter);
  image->Bevel().SetBevelStyleOuter(TZYKBevelStyle::bvLowered);
  ui.Show(form);
  // Centred in 40 by 30, the 16 by 16 picture covers x from 12 to 27 and y from 7 to 22. So (20,
  // 15) hits it, while (3, 3) lies on the fill around it.
  EXPECT_EQ(ui.Pixel(image, {20, 15}), clRed);
  EXPECT_EQ(ui.Pixel(image, {3, 3}), clYellow);
  Save("limage-centred");
}

}  // namespace
}  // namespace zyk
