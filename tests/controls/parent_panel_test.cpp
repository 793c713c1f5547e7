// The parent panel: the tiled picture, its life with the link, the size and the transparency, and the part of it
// that transparent controls show through nested panels.
#include <gtest/gtest.h>

#include <zyk/controls/base/panels.h>
#include <zyk/controls/panels/parent_panel.h>
#include <zyk/foundation/containers/image_list.h>
#include <zyk/platform/desktop/testing/ui.h>

namespace zyk {
namespace {

/// The colour of the 16 x 16 test image at (x, y): every pixel of it differs.
TColor Tile(int x, int y) {
  return MakeColor(static_cast<uint32_t>(((x % 16) * 16) | (((y % 16) * 16) << 8) | 0x400000));
}

void NoBevel(TZYKCustomBevelPanel& panel) {
  panel.Bevel().SetBevelStyleOuter(TZYKBevelStyle::bvNone);
  panel.Bevel().SetBevelStyleInner(TZYKBevelStyle::bvNone);
}

class ParentPanel : public ::testing::Test {
 protected:
  void SetUp() override {
    form = New<TForm>(Application);
    form->SetBounds(30, 30, 400, 300);
    list = New<TZYKImageList>(form);
    list->Add(nullptr);
    Owned<TBitmap> image(New<TBitmap>());
    image->SetSize(16, 16);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) image->Canvas().SetPixels(x, y, Tile(x, y));
    list->Items(0)->Add(image.Get(), nullptr);
    panel = New<TZYKBackPanel>(form);
    panel->SetParent(form);
    panel->SetBounds(20, 20, 100, 50);
    NoBevel(*panel);
  }
  /// A transparent bevel-less simple panel in `parent`.
  TZYKSimplePanel* Glass(TWinControl* parent, TRect bounds) {
    auto* p = New<TZYKSimplePanel>(form);
    p->SetParent(parent);
    p->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    NoBevel(*p);
    p->SetTransparent(true);
    return p;
  }
  TestUi ui;
  TForm* form = nullptr;
  TZYKImageList* list = nullptr;
  TZYKBackPanel* panel = nullptr;
};

TEST_F(ParentPanel, TheItemIsTiledOverThePanel) {
  EXPECT_EQ(panel->Back(), nullptr);
  EXPECT_FALSE(panel->BackBitmapCheck());
  panel->SetImageList(list);
  ASSERT_NE(panel->Back(), nullptr);
  EXPECT_EQ(panel->Back()->Width(), 100);
  EXPECT_EQ(panel->Back()->Height(), 50);
  ui.Show(form);
  // 7 x 4 tiles, the last ones cut at the right and bottom edges.
  for (const TPoint at : {TPoint{0, 0}, TPoint{15, 15}, TPoint{16, 0}, TPoint{37, 21}, TPoint{99, 49}, TPoint{96, 48}})
    EXPECT_EQ(ui.Pixel(panel, at), Tile(at.X, at.Y)) << at.X << "," << at.Y;
}

TEST_F(ParentPanel, ThePictureFollowsTheLinkTheSizeAndTheTransparency) {
  panel->SetColor(clRed);
  panel->SetImageList(list);
  ui.Show(form);
  // Growing makes the picture again at the new size; shrinking keeps the larger one.
  panel->SetBounds(20, 20, 150, 80);
  EXPECT_EQ(panel->Back()->Width(), 150);
  ui.Pump();
  EXPECT_EQ(ui.Pixel(panel, TPoint{140, 70}), Tile(140, 70));
  panel->SetBounds(20, 20, 60, 30);
  EXPECT_EQ(panel->Back()->Width(), 150);
  // An item the list does not hold: no picture, and the colour.
  panel->SetIndex(0, 5);
  EXPECT_EQ(panel->Back(), nullptr);
  ui.Pump();
  EXPECT_EQ(ui.Pixel(panel, TPoint{10, 10}), clRed);
  panel->SetIndex(0, 0);
  ASSERT_NE(panel->Back(), nullptr);
  // Transparent: the picture goes; nothing behind offers one, so the colour shows.
  panel->SetTransparent(true);
  panel->SetBounds(20, 20, 61, 30);  // any rebuild drops it
  EXPECT_EQ(panel->Back(), nullptr);
  panel->SetTransparent(false);
  panel->SetIndex(1, 0);
  panel->SetIndex(0, 0);
  panel->SetImageList(list);
  ASSERT_NE(panel->Back(), nullptr);
  // Freeing the list lets the link go and drops the picture.
  list->Free();
  EXPECT_EQ(panel->ImageList(), nullptr);
  EXPECT_EQ(panel->Back(), nullptr);
  ui.Pump();
  EXPECT_EQ(ui.Pixel(panel, TPoint{10, 10}), clRed);
}

TEST_F(ParentPanel, TransparentControlsShowThePartBehindThemThroughNestedPanels) {
  panel->SetBounds(10, 10, 300, 220);
  panel->SetImageList(list);
  TZYKSimplePanel* outer = Glass(panel, Rect(13, 7, 213, 157));
  TZYKSimplePanel* inner = Glass(outer, Rect(21, 5, 121, 85));
  auto* nested = New<TZYKBackPanel>(form);  // a transparent parent panel passes the outer picture on
  nested->SetParent(inner);
  nested->SetBounds(9, 11, 50, 40);
  NoBevel(*nested);
  nested->SetImageList(list);
  nested->SetIndex(0, 0);
  nested->SetTransparent(true);
  ui.Show(form);
  ui.Pump();
  EXPECT_EQ(nested->Back(), nullptr);
  auto check = [&](const char* when) {
    for (const TPoint at : {TPoint{0, 0}, TPoint{7, 19}, TPoint{45, 30}}) {
      EXPECT_EQ(ui.Pixel(outer, at), Tile(outer->Left() + at.X, outer->Top() + at.Y)) << when;
      EXPECT_EQ(ui.Pixel(inner, at), Tile(outer->Left() + inner->Left() + at.X, outer->Top() + inner->Top() + at.Y))
          << when;
      EXPECT_EQ(ui.Pixel(nested, at), Tile(outer->Left() + inner->Left() + nested->Left() + at.X,
                                           outer->Top() + inner->Top() + nested->Top() + at.Y))
          << when;
    }
  };
  check("placed");
  outer->SetBounds(outer->Left() + 5, outer->Top() + 3, outer->Width(), outer->Height());
  inner->SetBounds(inner->Left() - 4, inner->Top() + 9, inner->Width() + 7, inner->Height() - 2);
  ui.Pump();
  check("moved and resized");
  // A new item makes the picture again, and the transparent children follow.
  list->Items(0)->Add(nullptr, nullptr);
  Owned<TBitmap> plain(New<TBitmap>());
  plain->SetSize(16, 16);
  plain->Canvas().Brush().SetColor(clAqua);
  plain->Canvas().FillRect(Rect(0, 0, 16, 16));
  list->Items(0)->Add(plain.Get(), nullptr);
  panel->SetIndex(0, list->Items(0)->Count() - 1);
  ui.Pump();
  EXPECT_EQ(ui.Pixel(nested, TPoint{3, 3}), clAqua);
}

TEST_F(ParentPanel, AnEmptyPanelShowsTheOutlineOnlyWhenDesigning) {
  panel->SetColor(clWhite);
  ui.Show(form);
  auto blackOnTheLeftEdge = [&] {
    ui.Pump();
    int n = 0;
    for (int y = 0; y < panel->Height(); ++y) n += ui.Pixel(panel, TPoint{0, y}) == clBlack;
    return n;
  };
  EXPECT_EQ(blackOnTheLeftEdge(), 0);
  panel->SetDesigning(true);
  panel->Invalidate();
  EXPECT_GT(blackOnTheLeftEdge(), 0);
  panel->SetImageList(list);  // a picture to show: no outline
  EXPECT_EQ(blackOnTheLeftEdge(), 0);
}

}  // namespace
}  // namespace zyk
