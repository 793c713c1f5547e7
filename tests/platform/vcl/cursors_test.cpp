// Cursors: each control's own, the screen's over all of them, stock indexes and cursors the program draws.
#include <gtest/gtest.h>

#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/gdi/gdi.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/vcl/stdctrls/graphic_controls.h>
#include <zyk/platform/vcl/stdctrls/panel.h>

namespace zyk {
namespace {

using user::CursorShape;

class Cursors : public ::testing::Test {
 protected:
  void SetUp() override {
    form = New<TForm>(Application);
    form->SetBounds(40, 40, 300, 200);
    panel = New<TPanel>(form);
    panel->SetParent(form);
    panel->SetBounds(10, 10, 100, 80);
    box = New<TPaintBox>(form);
    box->SetParent(form);
    box->SetBounds(150, 10, 100, 80);
    ui.Show(form);
  }
  CursorShape Shown() { return ui.Driver().Display().Cursor(); }

  TestUi ui;
  TForm* form = nullptr;
  TPanel* panel = nullptr;
  TPaintBox* box = nullptr;
};

TEST_F(Cursors, EachControlShowsItsOwnAndTheScreensWins) {
  panel->SetCursor(crHandPoint);
  box->SetCursor(crCross);  // a windowless control: its host window shows it
  ui.MoveTo(panel, TPoint{20, 20});
  EXPECT_EQ(Shown(), CursorShape::Hand);
  ui.MoveTo(box, TPoint{20, 20});
  EXPECT_EQ(Shown(), CursorShape::Cross);
  ui.MoveTo(form, TPoint{120, 150});
  EXPECT_EQ(Shown(), CursorShape::Arrow);
  // A change shows at once under the pointer, without a move.
  form->SetCursor(crSizeWE);
  EXPECT_EQ(Shown(), CursorShape::SizeWE);
  ui.MoveTo(panel, TPoint{20, 20});
  Screen->SetCursor(crHourGlass);
  EXPECT_EQ(Shown(), CursorShape::Wait);
  ui.MoveTo(box, TPoint{30, 30});
  EXPECT_EQ(Shown(), CursorShape::Wait);
  Screen->SetCursor(crDefault);
  EXPECT_EQ(Shown(), CursorShape::Cross);
}

TEST_F(Cursors, RegisteredAndDrawnCursorsShowTheirPictures) {
  // A 32 x 32 cursor: opaque red left half, see-through right half, hot spot (3, 4).
  const win::HBITMAP mask = win::CreateBitmap(32, 32, 1, 1, nullptr);
  const win::HDC dc = win::CreateCompatibleDC(0);
  win::HGDIOBJ old = win::SelectObject(dc, mask);
  win::PatBlt(dc, 0, 0, 16, 32, win::BLACKNESS);
  win::PatBlt(dc, 16, 0, 16, 32, win::WHITENESS);
  win::SelectObject(dc, old);
  const win::HBITMAP color = win::CreateBitmap(32, 32, 1, 32, nullptr);
  old = win::SelectObject(dc, color);
  const win::HBRUSH red = win::CreateSolidBrush(win::RGB(255, 0, 0));
  const win::RECT left{0, 0, 16, 32};
  win::FillRect(dc, &left, red);
  win::PatBlt(dc, 16, 0, 16, 32, win::BLACKNESS);
  win::SelectObject(dc, old);
  win::DeleteObject(red);
  win::DeleteDC(dc);
  win::ICONINFO info;
  info.fIcon = win::FALSE;
  info.xHotspot = 3;
  info.yHotspot = 4;
  info.hbmMask = mask;
  info.hbmColor = color;
  const win::HCURSOR cursor = win::CreateIconIndirect(&info);
  win::DeleteObject(mask);
  win::DeleteObject(color);
  ASSERT_NE(cursor, 0u);

  constexpr TCursor kMine = 7;
  Screen->SetCursors(kMine, cursor);
  EXPECT_EQ(Screen->Cursors(kMine), cursor);
  ui.MoveTo(panel, TPoint{20, 20});
  panel->SetCursor(kMine);
  const auto& display = ui.Driver().Display();
  EXPECT_EQ(display.CursorImageKey(), cursor);
  const win::IconImage& shown = display.CursorPicture();
  ASSERT_EQ(shown.width, 32);
  EXPECT_EQ(shown.hotSpot, (TPoint{3, 4}));
  EXPECT_EQ(shown.argb[5 * 32 + 2], 0xFFFF0000u);  // opaque red
  EXPECT_EQ(shown.argb[5 * 32 + 20], 0u);          // see-through

  // The drag cursor has no shape of the system's: it is drawn, with black, white and see-through pixels.
  panel->SetCursor(crDrag);
  const win::IconImage& drag = display.CursorPicture();
  EXPECT_NE(display.CursorImageKey(), 0u);
  int black = 0, white = 0, clear = 0;
  for (uint32_t p : drag.argb) {
    black += p == 0xFF000000u;
    white += p == 0xFFFFFFFFu;
    clear += p == 0;
  }
  EXPECT_GT(black, 20);
  EXPECT_GT(white, 20);
  EXPECT_GT(clear, 500);
  // Registering another cursor under the same index replaces (and frees) the first.
  Screen->SetCursors(kMine, 0);
  EXPECT_EQ(Screen->Cursors(kMine), 0u);
  EXPECT_EQ(Screen->Cursors(crArrow), win::LoadCursor(0, win::IDC_ARROW));
}

TEST_F(Cursors, ClipCursorConfinesThePointer) {
  const win::RECT r{100, 100, 200, 150};
  win::ClipCursor(&r);
  EXPECT_EQ(ui.Driver().Display().CursorClip(), std::optional<TRect>(r));
  win::RECT got;
  win::GetClipCursor(&got);
  EXPECT_EQ(got, r);
  win::ClipCursor(nullptr);
  EXPECT_FALSE(ui.Driver().Display().CursorClip().has_value());
}

}  // namespace
}  // namespace zyk
