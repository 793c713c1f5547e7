/*
 * Draws captions with glyphs and button faces onto off-screen bitmaps, then checks pixels and the
 * rectangles handed back. The rectangle given to ZYKDrawTextAndGlyphExt works both ways: it goes
 * in as the glyph's source area and comes back as the focus area chosen by the style set.
 * ZYKDrawBtnFace likewise takes the outer rectangle and shrinks it to the space left for content,
 * so each call needs a freshly set one. Text sizes are measured with the page's own font instead
 * of being written as constants.
 */
#include <zyk/foundation/graphics/button_face.h>

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

#include <zyk/foundation/text/text_drawing.h>
#include <zyk/platform/vcl/graphics/bitmap.h>

#include "pictures.h"
#include "printers.h"

namespace zyk {
namespace {

using testing::Picture;
using testing::Solid;

// Stops at the first differing pixel. The bounds come from the first bitmap alone, so both must
// have the same size, as they do in each call here.
bool Same(TBitmap& a, TBitmap& b) {
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if (a.Canvas().Pixels(x, y) != b.Canvas().Pixels(x, y)) return false;
  return true;
}

// Fixes the font name and size so that measuring and drawing on the same page agree.
Owned<TBitmap> Page() {
  auto b = Solid(120, 60, clWhite);
  b->Canvas().Font().SetName("Arial");
  b->Canvas().Font().SetSize(10);
  return b;
}

TEST(TextAndGlyph, CalculatedBlockOfGlyphAboveText) {
  auto page = Page(), untouched = Page();
  auto glyph = Solid(16, 16, clRed);
  Owned<TZYKGlyphTextLayout> layout(New<TZYKGlyphTextLayout>());
  layout->SetAlignText2Glyph(taBottom);  // text below the glyph
  // The height starts at 0 and is filled in by the measuring call; 120 is the width the text may
  // use, the same as the page.
  TRect measured = Rect(0, 0, 120, 0);
  ZYKDrawTextCalc("Caption text", nullptr, measured, page->Canvas().Font(), false, false, 0, 0);
  TRect focus = Rect(0, 0, 16, 16);
  ZYKDrawTextAndGlyphExt(page->Canvas(), "Caption text", nullptr, Rect(0, 0, 120, 60), &glyph->Canvas(), focus, nullptr,
                         clNone, *layout, false, false, false, {dtEnabled, dtCalculate, dtAutoSize}, 0);
  // The block is as wide as the wider part and as high as the text, a gap of 2 and the 16-pixel
  // glyph. The focus area adds 2 pixels on each side, which is why it begins at -2.
  const int w = std::max(measured.Width(), 16), h = measured.Height() + 2 + 16;
  EXPECT_EQ(focus, Rect(-2, -2, w + 2, h + 2));
  EXPECT_TRUE(Same(*page, *untouched));  // calculating draws nothing
}

TEST(TextAndGlyph, GlyphCentredAboveWiderText) {
  auto page = Page();
  auto glyph = Solid(16, 16, clRed);
  Owned<TZYKGlyphTextLayout> layout(New<TZYKGlyphTextLayout>());
  layout->SetAlignText2Glyph(taTop);  // text on top, glyph below
  TRect measured = Rect(0, 0, 120, 0);
  ZYKDrawTextCalc("Wide caption", nullptr, measured, page->Canvas().Font(), false, false, 0, 0);
  TRect focus = Rect(0, 0, 16, 16);
  ZYKDrawTextAndGlyphExt(page->Canvas(), "Wide caption", nullptr, Rect(0, 0, 120, 60), &glyph->Canvas(), focus, nullptr,
                         clNone, *layout, false, false, false, {dtEnabled, dtAutoSize, dtRectGlyph}, 0);
  // A caption measured as 70 by 16, for example, would put the glyph at x = (70 - 16) / 2 = 27 and
  // y = 16 + 2 = 18. This needs a text wider than the glyph. The pixel at x - 1 then proves that
  // the glyph does not start earlier.
  const int x = (measured.Width() - 16) / 2, y = measured.Height() + 2;
  EXPECT_EQ(focus, Rect(x, y, x + 16, y + 16));
  EXPECT_EQ(page->Canvas().Pixels(x, y), clRed);
  EXPECT_EQ(page->Canvas().Pixels(x - 1, y), clWhite);
}

TEST(TextAndGlyph, OffsetsAndSpacingsBeyondReachPlaceTheBlockOutOfSightWithoutWrapping) {
  auto page = Page(), untouched = Page();
  auto glyph = Solid(16, 16, clRed);
  Owned<TZYKGlyphTextLayout> layout(New<TZYKGlyphTextLayout>());
  const struct {
    int32_t offsetX, offsetY, spacing;
  } cases[] = {{INT32_MAX, 0, 2}, {0, INT32_MAX, 2}, {INT32_MIN, 0, 2}, {0, 0, INT32_MAX}};
  for (const auto& c : cases) {
    layout->SetOffset(TZYKGlyphTextLayout::kOffsetX, c.offsetX);
    layout->SetOffset(TZYKGlyphTextLayout::kOffsetY, c.offsetY);
    layout->SetSpacing(c.spacing);
    TRect focus = Rect(0, 0, 16, 16);
    ZYKDrawTextAndGlyphExt(page->Canvas(), "Text", nullptr, Rect(0, 0, 120, 60), &glyph->Canvas(), focus, nullptr,
                           clNone, *layout, false, false, false, {dtEnabled, dtRectGlyphText}, 0);
    // Far to the side it was sent, as far as a pixel can be told: never wrapped round into sight.
    if (c.offsetX > 0 || c.spacing > 1000) {
      EXPECT_GT(focus.Right, 30000) << c.offsetX << " " << c.spacing;
    }
    if (c.offsetX < 0) {
      EXPECT_LT(focus.Left, -30000);
    }
    if (c.offsetY > 0) {
      EXPECT_GT(focus.Top, 30000);
    }
    // With the huge spacing just one of the two parts has to leave the page, so that case is
    // excused from the comparison.
    EXPECT_TRUE(c.spacing > 1000 || Same(*page, *untouched)) << c.offsetX << " " << c.offsetY;
  }
}

TEST(TextAndGlyph, EmptyGlyphRectangleIsNoGlyphAndTheArrowFollowsTheText) {
  auto page = Page();
  auto glyph = Solid(16, 16, clRed);
  Owned<TZYKButtonLayout> layout(New<TZYKButtonLayout>());
  layout->SetArrow(true);
  layout->SetArrowColor(clBlue);
  // Zero width and height mean no glyph, although a red glyph canvas is still passed in.
  TRect focus = Rect(3, 3, 3, 3);
  ZYKDrawTextAndGlyphExt(page->Canvas(), "Go", nullptr, Rect(0, 0, 120, 60), &glyph->Canvas(), focus, nullptr, clNone,
                         *layout, false, false, false, {dtEnabled}, 0);
  // The whole page is searched because the arrow's place depends on the width of the text.
  bool red = false, blue = false;
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 120; ++x) {
      red |= page->Canvas().Pixels(x, y) == clRed;
      blue |= page->Canvas().Pixels(x, y) == clBlue;
    }
  EXPECT_FALSE(red);
  EXPECT_TRUE(blue);
  EXPECT_EQ(focus, Rect(1, 1, 119, 59));  // no focus part asked for: the rectangle less one pixel
}

TEST(BtnFace, ExplorerUpPaintsNothingAndPressedFacesShift) {
  auto b = Solid(40, 20, clFuchsia);
  TRect r = Rect(0, 0, 40, 20);
  EXPECT_TRUE(ZYKDrawBtnFace(b->Canvas(), false, r, ubsExplorer, bsUp, 0, clBtnFace));
  // The face returns true without painting, and still takes 3 pixels from each side: 40 - 3 = 37
  // and 20 - 3 = 17.
  EXPECT_EQ(r, Rect(3, 3, 37, 17));
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 40; ++x) ASSERT_EQ(b->Canvas().Pixels(x, y), clFuchsia);
  r = Rect(0, 0, 40, 20);
  ZYKDrawBtnFace(b->Canvas(), false, r, ubsWin40, bsDown, kFace3D, clBtnFace);
  // This has the size of the rectangle above, 34 by 14, moved one pixel right and down as the
  // content of a pressed button.
  EXPECT_EQ(r, Rect(4, 4, 38, 18));
}

TEST(BtnFace, AutoDetectIsTheNewLook) {
  for (uint16_t options : {uint16_t{0}, kFace3D}) {
    auto a = Solid(40, 20, clWhite), b = Solid(40, 20, clWhite);
    TRect ra = Rect(0, 0, 40, 20), rb = ra;
    ZYKDrawBtnFace(a->Canvas(), false, ra, ubsAutoDetect, bsUp, options, clBtnFace);
    // Without the 3D option auto-detection must look like ubsDelphi, and with it like ubsWin40.
    ZYKDrawBtnFace(b->Canvas(), false, rb, options ? ubsWin40 : ubsDelphi, bsUp, options, clBtnFace);
    EXPECT_TRUE(Same(*a, *b)) << options;
  }
}

TEST(ButtonSheet, EveryStyleInEveryState) {
  auto sheet = Solid(11 * 50, 8 * 26, clBtnFace);
  for (int style = 0; style <= ubsIntegrated; ++style)
    for (int state = 0; state <= bsDisabledDown; ++state) {
      // Cells are 50 by 26 with a 2-pixel margin. Style 1 in state 2 gets (52, 54, 98, 76).
      TRect r = Rect(style * 50 + 2, state * 26 + 2, style * 50 + 48, state * 26 + 24);
      const TRect outer = r;
      EXPECT_TRUE(ZYKDrawBtnFace(sheet->Canvas(), false, r, static_cast<TZYKUserButtonStyle>(style),
                                 static_cast<TZYKButtonState>(state), state == bsMouseOver ? kFaceFocused : kFace3D,
                                 clBtnFace));
      EXPECT_LT(outer.Left, r.Left);
      EXPECT_LT(r.Right, outer.Right);
    }
  testing::SavePicture(*sheet, "button_sheet");
}

}  // namespace
}  // namespace zyk
