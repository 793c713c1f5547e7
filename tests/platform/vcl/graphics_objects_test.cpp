// Fonts, pens, brushes and the canvas's change tracking.
#include <gtest/gtest.h>

#include <cstring>

#include <zyk/platform/gdi/gdi.h>
#include <zyk/platform/vcl/graphics/graphics.h>

namespace zyk {
namespace {

// The handler sets a name the font already has, so SetName has to compare before it notifies;
// otherwise each notification would start another and the test would never return.
TEST(GraphicsObjects, OnChangeOnlyOnRealChangeAndAlwaysOnAssign) {
  Owned<TFont> font(New<TFont>());
  int changes = 0;
  TObject* sender = nullptr;
  font->OnChange = [&](TObject* s) {
    ++changes;
    sender = s;
    font->SetName("Arial");  // a handler that sets the name again must not recurse
  };
  font->SetName("Arial");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(sender, font.Get());
  font->SetName("Arial");
  font->SetSize(font->Size());
  EXPECT_EQ(changes, 1);
  Owned<TFont> other(New<TFont>());
  other->SetName("Arial");
  // The count goes from 1 to 2 with no value changed. The handler's own SetName("Arial") adds
  // nothing to it.
  font->Assign(other.Get());
  EXPECT_EQ(changes, 2);  // even when equal
  // Size is in points and Height in pixels, negative for character height. At 96 pixels an inch, 8
  // points are 8 * 96 / 72 = 10.67, rounded to 11, and 12 points are exactly 16.
  EXPECT_EQ(font->Height(), -11);
  EXPECT_EQ(font->Size(), 8);
  font->SetSize(12);
  EXPECT_EQ(font->Height(), -16);
  EXPECT_EQ(font->Size(), 12);
}

TEST(GraphicsObjects, FontHandleKeepsEscapementUntilSizeChanges) {
  Owned<TFont> font(New<TFont>());
  win::LOGFONT lf;
  lf.lfHeight = -14;
  lf.lfEscapement = 900;
  std::strcpy(lf.lfFaceName, "Arial");
  font->SetHandle(win::CreateFontIndirect(&lf));
  EXPECT_EQ(font->Name(), "Arial");
  EXPECT_EQ(font->Height(), -14);
  // Colour is not part of a LOGFONT, so changing it must not rebuild the handle and lose the
  // escapement. 900 is in tenths of a degree, a quarter turn.
  font->SetColor(clRed);
  win::LOGFONT back;
  win::GetObject(font->Handle(), sizeof back, &back);
  EXPECT_EQ(back.lfEscapement, 900);
  font->SetSize(20);
  win::GetObject(font->Handle(), sizeof back, &back);
  EXPECT_EQ(back.lfEscapement, 0);
}

TEST(GraphicsObjects, BrushColourEndsClearAndPattern) {
  Owned<TBrush> brush(New<TBrush>());
  Owned<TBitmap> pattern(New<TBitmap>());
  pattern->SetSize(8, 8);
  brush->SetStyle(bsClear);
  brush->SetColor(clRed);
  EXPECT_EQ(brush->Style(), bsSolid);
  EXPECT_EQ(brush->Color(), clRed);
  // Colour, style and bitmap share one state: setting a style drops the bitmap, yet the red set
  // earlier is still there at the end.
  brush->SetBitmap(pattern.Get());
  EXPECT_EQ(brush->Bitmap(), pattern.Get());
  brush->SetStyle(bsSolid);
  EXPECT_EQ(brush->Bitmap(), nullptr);
  Owned<TPen> pen(New<TPen>());
  EXPECT_EQ(pen->Color(), clBlack);
  EXPECT_EQ(pen->Width(), 1);
  EXPECT_EQ(brush->Color(), clRed);
}

TEST(Canvas, HandleSelectsOnceAndDirectSettingsSurvive) {
  Owned<TBitmap> bitmap(New<TBitmap>());
  bitmap->SetSize(4, 4);
  TCanvas& canvas = bitmap->Canvas();
  canvas.Brush().SetColor(clLime);
  canvas.Font().SetColor(clRed);
  const win::HDC dc = canvas.Handle();
  // Colour values keep red in the lowest byte, so red reads 0x0000FF and lime 0x00FF00. Text takes
  // the font's colour and the background the brush's.
  EXPECT_EQ(win::GetTextColor(dc), 0x0000FFu);
  EXPECT_EQ(win::GetBkColor(dc), 0x00FF00u);
  win::SetBkColor(dc, 0x123456);
  win::SetBkMode(dc, win::TRANSPARENT);
  canvas.FillRect({0, 0, 2, 2});
  EXPECT_EQ(canvas.Pixels(0, 0), clLime);
  EXPECT_EQ(win::GetBkColor(dc), 0x123456u);  // nothing changed, nothing selected again
  // A clear brush selects transparent background mode, so the shape leaves the mode as it was set
  // by hand.
  canvas.Brush().SetStyle(bsClear);
  canvas.Rectangle(0, 0, 1, 1);
  EXPECT_EQ(win::GetBkMode(dc), win::TRANSPARENT);
  EXPECT_EQ(canvas.Pixels(10, 10), clNone);
  // Detaching and drawing again fetches a DC with everything selected again.
  canvas.SetHandle(0);
  canvas.Brush().SetColor(clBlue);
  canvas.FillRect({2, 2, 4, 4});
  EXPECT_EQ(canvas.Pixels(3, 3), clBlue);
}

TEST(Canvas, CopyRectDrawAndText) {
  Owned<TBitmap> a(New<TBitmap>()), b(New<TBitmap>());
  a->SetSize(10, 10);
  b->SetSize(10, 10);
  a->Canvas().Brush().SetColor(clRed);
  a->Canvas().FillRect({0, 0, 5, 5});
  // The 5 by 5 source is stretched to 10 by 10, so target pixel 9 comes from source pixel 9 * 5 /
  // 10 = 4, still inside the red.
  b->Canvas().CopyRect({0, 0, 10, 10}, &a->Canvas(), {0, 0, 5, 5});
  EXPECT_EQ(b->Canvas().Pixels(9, 9), clRed);
  Owned<TBitmap> c(New<TBitmap>());
  c->SetSize(20, 20);
  c->Canvas().Draw(5, 5, a.Get());
  EXPECT_EQ(c->Canvas().Pixels(5, 5), clRed);
  EXPECT_EQ(c->Canvas().Pixels(4, 4), clWhite);
  Owned<TBitmap> empty(New<TBitmap>());
  c->Canvas().Draw(0, 0, empty.Get());  // nothing
  EXPECT_GT(c->Canvas().TextWidth("Hello"), c->Canvas().TextWidth("Hi"));
  EXPECT_GT(c->Canvas().TextHeight("Hello"), 8);
  // A canvas with no DC of its own refuses to draw.
  Owned<TCanvas> bare(New<TCanvas>());
  EXPECT_THROW(bare->FillRect({0, 0, 1, 1}), EInvalidOperation);
}

}  // namespace
}  // namespace zyk
