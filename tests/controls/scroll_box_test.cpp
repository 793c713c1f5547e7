// The scroll box: the bevel as its frame, the border style that stays none, and the background taken from the
// parent chain's picture, kept in place while the content scrolls.
#include <gtest/gtest.h>

#include <zyk/controls/boxes/scroll_box.h>
#include <zyk/controls/panels/parent_panel.h>
#include <zyk/foundation/containers/image_list.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/rtl/streams/form_text.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/painting/nonclient.h>
#include <zyk/platform/user/windows/windows.h>

namespace zyk {
namespace {

TColor Tile(int x, int y) {
  return MakeColor(static_cast<uint32_t>(((x % 16) * 16) | (((y % 16) * 16) << 8) | 0x400000));
}

class ScrollBox : public ::testing::Test {
 protected:
  void SetUp() override {
    form = New<TForm>(Application);
    form->SetBounds(30, 30, 400, 300);
    box = New<TZYKScrollBox>(form);
    box->SetParent(form);
    box->SetLeft(20);
    box->SetTop(20);
  }
  TestUi ui;
  TForm* form = nullptr;
  TZYKScrollBox* box = nullptr;
};

TEST_F(ScrollBox, TheBevelIsTheFrame) {
  EXPECT_EQ(box->Width(), 185);
  EXPECT_EQ(box->Height(), 41);
  EXPECT_EQ(box->BorderStyle(), bsNone);
  EXPECT_EQ(box->Delta(), 1);
  box->SetDelta(0);
  EXPECT_EQ(box->Delta(), 1);
  ui.Show(form);
  // A Windows-mode bevel: the window system's client edge.
  EXPECT_TRUE(static_cast<uint32_t>(win::GetWindowLong(box->Handle(), win::GWL_EXSTYLE)) & win::WS_EX_CLIENTEDGE);
  box->Bevel().SetMode(bmCustom);
  box->Bevel().SetBevelStyleOuter(TZYKBevelStyle::bvRaised);
  box->Bevel().SetBevelWidthOuter(2);
  box->Bevel().SetBevelStyleInner(TZYKBevelStyle::bvLowered);
  box->Bevel().SetBevelWidthInner(2);
  ASSERT_EQ(box->Bevel().BevelExtent(), 4);
  ui.Pump();
  EXPECT_FALSE(static_cast<uint32_t>(win::GetWindowLong(box->Handle(), win::GWL_EXSTYLE)) & win::WS_EX_CLIENTEDGE);
  EXPECT_EQ(box->ClientWidth(), 185 - 8);
  EXPECT_EQ(box->ClientHeight(), 41 - 8);
  // The raised ring's light top, drawn in the frame above the client area.
  EXPECT_EQ(ui.Pixel(box, TPoint{50, -4}), MakeColor(ColorToRGB(clBtnHighlight)));
  // The border style is not written.
  box->SetName("Box");
  EXPECT_EQ(ComponentToText(form).find("BorderStyle"), std::string::npos);
}

TEST_F(ScrollBox, WithBothBarsTheCornerTakesTheColour) {
  box->SetBounds(20, 20, 150, 100);
  box->SetColor(clRed);
  auto* far = New<TZYKSimplePanel>(form);
  far->SetParent(box);
  far->SetBounds(300, 300, 20, 20);
  ui.Show(form);
  ASSERT_TRUE(box->HorzScrollBar().IsScrollBarVisible());
  ASSERT_TRUE(box->VertScrollBar().IsScrollBarVisible());
  // The corner lies just past both bars' ends, inside the frame.
  const int sx = win::GetSystemMetrics(win::SM_CXVSCROLL), sy = win::GetSystemMetrics(win::SM_CYHSCROLL);
  EXPECT_EQ(ui.Pixel(box, TPoint{box->ClientWidth() + sx / 2, box->ClientHeight() + sy / 2}), clRed);
}

TEST_F(ScrollBox, ATransparentBoxKeepsThePictureInPlaceWhileScrolling) {
  auto* list = New<TZYKImageList>(form);
  list->Add(nullptr);
  Owned<TBitmap> image(New<TBitmap>());
  image->SetSize(16, 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) image->Canvas().SetPixels(x, y, Tile(x, y));
  list->Items(0)->Add(image.Get(), nullptr);
  auto* panel = New<TZYKBackPanel>(form);
  panel->SetParent(form);
  panel->SetBounds(10, 10, 350, 250);
  panel->Bevel().SetBevelStyleOuter(TZYKBevelStyle::bvNone);
  panel->Bevel().SetBevelStyleInner(TZYKBevelStyle::bvNone);
  panel->SetImageList(list);
  box->SetParent(panel);
  box->SetBounds(13, 7, 200, 150);
  box->Bevel().SetMode(bmCustom);
  box->Bevel().SetBevelStyleOuter(TZYKBevelStyle::bvNone);
  box->Bevel().SetBevelStyleInner(TZYKBevelStyle::bvNone);
  box->SetTransparent(true);
  auto* far = New<TZYKSimplePanel>(form);  // content below the client area: a vertical bar
  far->SetParent(box);
  far->SetBounds(10, 400, 20, 20);
  ui.Show(form);
  ui.Pump();
  ASSERT_TRUE(box->CheckOptimized());
  auto check = [&](const char* when) {
    for (const TPoint at : {TPoint{0, 0}, TPoint{37, 21}, TPoint{150, 120}})
      EXPECT_EQ(ui.Pixel(box, at), Tile(box->Left() + at.X, box->Top() + at.Y)) << when << " " << at.X;
  };
  check("shown");
  for (int i = 0; i < 3; ++i) box->Perform(win::WM_VSCROLL, win::SB_LINEDOWN, 0);
  box->Perform(win::WM_VSCROLL, win::SB_ENDSCROLL, 0);
  ui.Pump();
  ASSERT_GT(box->VertScrollBar().Position(), 0);
  check("scrolled");
  box->SetLeft(box->Left() + 9);
  ui.Pump();
  check("moved");
}

}  // namespace
}  // namespace zyk
