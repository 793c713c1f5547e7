// The group box: the caption band kept free, the caption's gap in the frame on each side, the caption font that
// follows the control's font, the accelerator that moves into the group, and transparency over a picture.
#include <gtest/gtest.h>

#include <zyk/controls/boxes/group_box.h>
#include <zyk/foundation/containers/image_list.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/vcl/stdctrls/edits/edit.h>

namespace zyk {
namespace {

class GroupBox : public ::testing::Test {
 protected:
  void SetUp() override {
    form = New<TForm>(Application);
    form->SetBounds(30, 30, 400, 300);
    box = New<TZYKGroupBox>(form);
    box->SetParent(form);
    box->SetLeft(20);
    box->SetTop(20);
    box->SetColor(clWhite);
  }
  /// Pixels of the rectangle that differ from `background`.
  int Marks(TControl* control, TRect r, TColor background) {
    int n = 0;
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x) n += ui.Pixel(control, TPoint{x, y}) != background;
    return n;
  }
  TestUi ui;
  TForm* form = nullptr;
  TZYKGroupBox* box = nullptr;
};

TEST_F(GroupBox, DefaultsAndTheFreeCaptionBand) {
  EXPECT_EQ(box->Width(), 185);
  EXPECT_EQ(box->Height(), 105);
  EXPECT_FALSE(box->ControlStyle().Contains(csOpaque));
  EXPECT_EQ(box->Bevel().Mode(), bmStandard);
  EXPECT_EQ(box->Bevel().StandardStyle(), lsFrameInset);
  EXPECT_EQ(box->CaptionOffset(), 8);
  EXPECT_TRUE(box->CaptionParentFont());
  const int ch = box->GetCaptionHeight(), b = box->BevelExt();
  ASSERT_GT(ch, 0);
  auto* child = New<TZYKSimplePanel>(form);
  child->SetParent(box);
  child->SetAlign(alClient);
  ui.Show(form);
  // Even with no caption the band stays free, on whichever side it is.
  EXPECT_EQ(child->BoundsRect(), Rect(b, ch + b, 185 - b, 105 - b));
  box->SetAlignCaption(gcaRightCenter);
  EXPECT_EQ(child->BoundsRect(), Rect(b, b, 185 - ch - b, 105 - b));
  box->SetAlignCaption(gcaBottomLeft);
  EXPECT_EQ(child->BoundsRect(), Rect(b, b, 185 - b, 105 - ch - b));
  box->SetAlignCaption(gcaLeftTop);
  EXPECT_EQ(child->BoundsRect(), Rect(ch + b, b, 185 - b, 105 - b));
}

TEST_F(GroupBox, TheFrameRunsThroughTheCaptionBandAndBreaksForTheText) {
  ui.Show(form);
  const int ch = box->GetCaptionHeight(), mid = ch / 2 - 1;
  // Without text the frame lies on the outer edge.
  EXPECT_NE(ui.Pixel(box, TPoint{60, 0}), clWhite);
  box->SetCaption("Options");
  ui.Pump();
  EXPECT_EQ(ui.Pixel(box, TPoint{60, 0}), clWhite);   // the band above the frame
  EXPECT_NE(ui.Pixel(box, TPoint{3, mid}), clWhite);  // the frame before the caption
  EXPECT_EQ(ui.Pixel(box, TPoint{7, mid}), clWhite);  // the gap starts two pixels before the text
  EXPECT_NE(ui.Pixel(box, TPoint{170, mid}), clWhite);
  EXPECT_GT(Marks(box, Rect(8, 0, 60, ch), clWhite), 20);  // the text
  EXPECT_EQ(Marks(box, Rect(0, 0, 6, ch / 2 - 1), clWhite), 0);
  // At the right end of the top side the text ends the offset before the corner.
  box->SetAlignCaption(gcaTopRight);
  ui.Pump();
  EXPECT_EQ(Marks(box, Rect(8, 0, 100, mid), clWhite), 0);
  EXPECT_GT(Marks(box, Rect(120, 0, 177, ch), clWhite), 20);
  // On the left the text stands upright along the edge, centred.
  box->SetAlignCaption(gcaLeftCenter);
  ui.Pump();
  EXPECT_NE(ui.Pixel(box, TPoint{mid, 3}), clWhite);  // the frame beside the text
  EXPECT_GT(Marks(box, Rect(0, 30, ch, 75), clWhite), 20);
  EXPECT_EQ(Marks(box, Rect(0, 0, mid, 20), clWhite), 0);
  // On the right side the text starts two pixels further down than the offset.
  box->SetAlignCaption(gcaRightTop);
  ui.Pump();
  EXPECT_EQ(Marks(box, Rect(185 - mid, 2, 185, 10), clWhite), 0);  // right of the frame's line
  EXPECT_GT(Marks(box, Rect(185 - ch, 10, 185, 40), clWhite), 20);
}

TEST_F(GroupBox, TheCaptionFontFollowsTheFontUntilSetDirectly) {
  form->Font().SetSize(20);
  EXPECT_EQ(box->CaptionFont().Size(), 20);
  EXPECT_TRUE(box->CaptionParentFont());
  const int big = box->GetCaptionHeight();
  box->CaptionFont().SetSize(8);
  EXPECT_FALSE(box->CaptionParentFont());
  EXPECT_LT(box->GetCaptionHeight(), big);
  form->Font().SetSize(24);
  EXPECT_EQ(box->CaptionFont().Size(), 8);
  box->SetCaptionParentFont(true);
  EXPECT_EQ(box->CaptionFont().Size(), 24);
  EXPECT_TRUE(box->CaptionParentFont());
}

TEST_F(GroupBox, TheAcceleratorMovesTheFocusIntoTheGroup) {
  auto* before = New<TEdit>(form);
  before->SetParent(form);
  before->SetBounds(220, 20, 80, 24);
  auto* inside = New<TEdit>(form);
  inside->SetParent(box);
  inside->SetBounds(10, 30, 80, 24);
  box->SetCaption("&Group");
  ui.Show(form);
  before->SetFocus();
  for (const bool accel : {true, false}) {  // whether "&" is drawn as it stands does not matter
    box->SetAccelChar(accel);
    before->SetFocus();
    ui.KeyDown(win::VK_LMENU);
    ui.Type("g");
    ui.KeyUp(win::VK_LMENU);
    ui.Pump();
    EXPECT_TRUE(inside->Focused()) << accel;
  }
}

TEST_F(GroupBox, ATransparentBoxShowsThePictureInTheGapAndBehindTheFrame) {
  auto* list = New<TZYKImageList>(form);
  list->Add(nullptr);
  Owned<TBitmap> image(New<TBitmap>());
  image->SetSize(16, 16);
  image->Canvas().Brush().SetColor(clLime);
  image->Canvas().FillRect(Rect(0, 0, 16, 16));
  list->Items(0)->Add(image.Get(), nullptr);
  auto* panel = New<TZYKBackPanel>(form);
  panel->SetParent(form);
  panel->SetBounds(10, 10, 300, 200);
  panel->SetImageList(list);
  box->SetParent(panel);
  box->SetTransparent(true);
  box->SetCaption("Over");
  ui.Show(form);
  ui.Pump();
  const int mid = box->GetCaptionHeight() / 2 - 1;
  EXPECT_EQ(ui.Pixel(box, TPoint{60, 0}), clLime);
  EXPECT_EQ(ui.Pixel(box, TPoint{7, mid}), clLime);  // the gap
  EXPECT_EQ(ui.Pixel(box, TPoint{90, 60}), clLime);  // inside the frame
}

}  // namespace
}  // namespace zyk
