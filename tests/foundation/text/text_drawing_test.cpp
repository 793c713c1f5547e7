/*
 * Draws and measures text with 3D layers, rotation, clipping and disabled looks, then checks the
 * result by searching bitmaps for pixels of an exact colour. Each layer therefore gets a colour
 * that appears nowhere else in its picture. Measuring and drawing share state through the effects
 * object, which keeps the text's position, and through the canvas font, which keeps its rotation
 * after drawing. Later tests cover the caption class, which joins a text, a font and effects and
 * reports their changes.
 */
#include <zyk/foundation/text/text_drawing.h>

#include <gtest/gtest.h>

#include <zyk/platform/gdi/dc/objects.h>
#include <zyk/platform/gdi/text/draw_text.h>
#include <zyk/platform/gdi/text/font.h>
#include <zyk/platform/gdi/text/text.h>
#include <zyk/platform/vcl/graphics/bitmap.h>

#include "pictures.h"
#include "printers.h"

namespace zyk {
namespace {

using testing::Solid;

/// The leftmost column holding `color`, or -1.
int LeftmostOf(TBitmap& b, TColor color) {
  // Goes column by column, so the first hit is the leftmost.
  for (int x = 0; x < b.Width(); ++x)
    for (int y = 0; y < b.Height(); ++y)
      if (b.Canvas().Pixels(x, y) == color) return x;
  return -1;
}
int TopmostOf(TBitmap& b, TColor color) {
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x)
      if (b.Canvas().Pixels(x, y) == color) return y;
  return -1;
}

TRect Extent(TBitmap& b, TColor color) {
  // Starts inside out, so the first pixel found sets all four sides. If the colour is absent, Left
  // stays greater than Right, which callers can test. Right and Bottom lie one past the last
  // pixel.
  TRect r = Rect(b.Width(), b.Height(), 0, 0);
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x)
      if (b.Canvas().Pixels(x, y) == color)
        r = Rect(std::min(r.Left, x), std::min(r.Top, y), std::max(r.Right, x + 1), std::max(r.Bottom, y + 1));
  return r;
}

Owned<TBitmap> Page() {
  auto b = Solid(120, 40, clWhite);
  b->Canvas().Font().SetName("Arial");
  b->Canvas().Font().SetSize(14);
  b->Canvas().Font().SetColor(clBlack);
  return b;
}

TEST(TextDrawing, LayersSitAtTheirDepths) {
  struct Case {
    TZYKThreeDStyle style;
    int lightFromText, shadowFromText;  // offsets of the layers' leftmost pixels from the text's; 99: none
  };
  // Light has depth 2 and shadow depth 3, and the sign gives the direction: for tdSunkenShadow the
  // light sticks out 2 pixels to the right and the shadow 3 to the left.
  const Case cases[] = {
      {tdSunken, 2, 99}, {tdRaised, -2, 99}, {tdShadow, 99, 3}, {tdSunkenShadow, 2, -3}, {tdRaisedShadow, -2, 3}};
  for (const Case& c : cases) {
    auto b = Page();
    Owned<TZYK3DCaption> fx(New<TZYK3DCaption>());
    fx->SetStyle(c.style);
    fx->SetDepth(TZYK3DCaption::kLight, 2);
    fx->SetDepth(TZYK3DCaption::kShadow, 3);
    fx->SetColor(TZYK3DCaption::kLight, clRed);
    fx->SetColor(TZYK3DCaption::kShadow, clBlue);
    ZYKDrawTextExt(b->Canvas(), "l", fx.Get(), Rect(10, 5, 110, 35), win::DT_SINGLELINE, {dtEnabled}, nullptr);
    const TRect text = Extent(*b, clBlack);
    // If no black text was drawn, its extent is inside out and the offsets below would mean
    // nothing.
    ASSERT_LT(text.Left, text.Right) << int(c.style);
    // A layer partly hides under later ones; the side it sticks out on tells its offset.
    auto offset = [&](TColor color, int expected) {
      const TRect layer = Extent(*b, color);
      // A layer moved right is measured at its right edge and one moved left at its left edge,
      // since the opposite edge may be covered.
      return expected > 0 ? layer.Right - text.Right : layer.Left - text.Left;
    };
    if (c.lightFromText != 99) {
      EXPECT_EQ(offset(clRed, c.lightFromText), c.lightFromText) << int(c.style);
    }
    if (c.shadowFromText != 99) {
      EXPECT_EQ(offset(clBlue, c.shadowFromText), c.shadowFromText) << int(c.style);
    }
    // Drawing leaves the brush clear, so a caller who fills afterwards must set it again.
    EXPECT_EQ(b->Canvas().Brush().Style(), bsClear);
  }
}

TEST(TextDrawing, NothingForEmptyTextOrRectangle) {
  auto b = Page();
  Owned<TZYK3DCaption> fx(New<TZYK3DCaption>());
  ZYKDrawTextExt(b->Canvas(), "", fx.Get(), Rect(0, 0, 100, 30), 0, {dtEnabled, dtClip}, nullptr);
  // Left 50 is beyond Right 10, which makes the rectangle empty.
  ZYKDrawTextExt(b->Canvas(), "Text", fx.Get(), Rect(50, 0, 10, 30), 0, {dtEnabled, dtClip}, nullptr);
  EXPECT_EQ(LeftmostOf(*b, clBlack), -1);
}

TEST(TextDrawing, DisabledLooks) {
  struct Case {
    TZYKDisabledStyle style;
    TZYKDrawTextStyles styles;
    bool grey, engraved;
  };
  // System colours are resolved to their RGB values first, because that is what reading a pixel
  // gives back.
  const TColor grey = MakeColor(ColorToRGB(clGrayText)), light = MakeColor(ColorToRGB(clBtnHighlight));
  // No case contains dtEnabled, so all are drawn disabled. dsAuto follows the dt3DDisabled flag,
  // ds3d engraves without it, dsStandard ignores it, and dsNone leaves the text in its own colour.
  const Case cases[] = {{dsAuto, {}, true, false},
                        {dsAuto, {dt3DDisabled}, true, true},
                        {ds3d, {}, true, true},
                        {dsStandard, {dt3DDisabled}, true, false},
                        {dsNone, {}, false, false}};
  for (const Case& c : cases) {
    // A yellow ground keeps the highlight colour of the engraving from being mistaken for
    // background.
    auto b = Solid(120, 40, clYellow);
    b->Canvas().Font().SetName("Arial");
    b->Canvas().Font().SetSize(14);
    Owned<TZYK3DCaption> fx(New<TZYK3DCaption>());
    fx->SetDisabledStyle(c.style);
    ZYKDrawTextExt(b->Canvas(), "W", fx.Get(), Rect(10, 5, 110, 35), win::DT_SINGLELINE, c.styles, nullptr);
    EXPECT_EQ(LeftmostOf(*b, grey) >= 0, c.grey) << int(c.style);
    EXPECT_EQ(LeftmostOf(*b, light) >= 0, c.engraved) << int(c.style);
  }
}

TEST(TextDrawing, ClipAndRotation) {
  auto b = Page();
  Owned<TZYKFxCaption> fx(New<TZYKFxCaption>());
  const TRect clip = Rect(0, 0, 30, 40);
  // The text starts at 10 and is wide enough to cross x = 30, so black beyond that column would
  // mean the clip was ignored.
  ZYKDrawTextExt(b->Canvas(), "WWWWWW", fx.Get(), Rect(10, 5, 110, 35), win::DT_SINGLELINE, {dtEnabled, dtClip}, &clip);
  EXPECT_GE(LeftmostOf(*b, clBlack), 10);
  for (int x = 30; x < 120; ++x)
    for (int y = 0; y < 40; ++y) ASSERT_NE(b->Canvas().Pixels(x, y), clBlack) << x;
  fx->SetAngle(90);
  ZYKDrawTextExt(b->Canvas(), "W", fx.Get(), Rect(10, 5, 110, 35), 0, {dtEnabled}, nullptr);
  win::LOGFONT lf{};
  win::GetObject(b->Canvas().Font().Handle(), sizeof lf, &lf);
  // Escapement is given in tenths of a degree, so 90 degrees read as 900.
  EXPECT_EQ(lf.lfEscapement, 900);  // the rotated font stays
}

TEST(TextMeasuring, BlankMarginsAndOrigins) {
  Owned<TFont> font(New<TFont>());
  font->SetName("Arial");
  font->SetSize(10);
  TRect blank = Rect(0, 0, 0, 0), space = Rect(0, 0, 0, 0), amp = Rect(0, 0, 0, 0);
  ZYKDrawTextCalc("", nullptr, blank, *font, false, false, 3, 0);
  ZYKDrawTextCalc(" ", nullptr, space, *font, false, false, 0, 0);
  ZYKDrawTextCalc("&", nullptr, amp, *font, false, true, 0, 0);
  EXPECT_EQ(blank.Right, space.Right + 6);  // 2 * (3 + 1) against 2 * (0 + 1)
  EXPECT_EQ(blank.Bottom, space.Bottom + 6);
  // With accelerators on, a lone "&" shows nothing and is measured like a blank, so the height
  // does not collapse to zero.
  EXPECT_EQ(amp, space);

  Owned<TZYKFxCaption> fx(New<TZYKFxCaption>());
  fx->SetPos(TZYKFxCaption::kPosX, 7);
  int changes = 0;
  fx->OnChange = [&](TObject*) { ++changes; };
  TRect r = Rect(0, 0, 100, 100);
  ZYKDrawTextCalc("Text", fx.Get(), r, *font, false, false, 0, 0);
  // Measuring unrotated text resets the stored position from 7 to 0 and does so without calling
  // OnChange.
  EXPECT_EQ(fx->PosX(), 0);
  EXPECT_EQ(changes, 0);
  fx->SetAngle(90);
  // Setting the angle may itself report a change, so the count starts afresh before measuring.
  changes = 0;
  r = Rect(0, 0, 100, 100);
  ZYKDrawTextCalc("Text", fx.Get(), r, *font, false, false, 0, 0);
  EXPECT_GT(changes, 0);
  EXPECT_LT(r.Right, r.Bottom);  // standing upright: narrower than high
  // Text turned by 90 degrees runs upwards from its origin, so the origin lies further down than
  // across.
  EXPECT_GT(fx->PosY(), fx->PosX());
}

TEST(TextMeasuring, OnACanvasAsWithAFreshOneLeavingItsContextAsItWas) {
  auto page = Page();
  TCanvas& canvas = page->Canvas();
  Owned<TZYK3DCaption> raised(New<TZYK3DCaption>());
  raised->SetStyle(tdRaisedShadow);
  raised->SetDepth(TZYK3DCaption::kShadow, 3);
  Owned<TZYK3DCaption> traced(New<TZYK3DCaption>());
  traced->SetTracing(2);
  Owned<TZYKFxCaption> turned(New<TZYKFxCaption>());
  turned->SetAngle(90);
  struct Case {
    std::string text;
    TZYK3DCaption* fx;
    bool wordBreak, showAccel;
    int32_t margin;
    int width;
  };
  const Case cases[] = {
      {"Plain text", nullptr, false, true, 0, 200},
      {"&Raised", raised.Get(), false, true, 2, 200},
      {"Traced", traced.Get(), false, false, 0, 200},
      {"one two three four", nullptr, true, true, 0, 40},
      {"", nullptr, false, true, 0, 0},
      {"Turned", turned.Get(), false, true, 0, 200},
  };
  // Extra spacing would widen the text if measuring used the canvas as it stands. The results must
  // match a fresh context, and the 5 must still be there afterwards.
  win::SetTextCharacterExtra(canvas.Handle(), 5);
  for (const Case& c : cases) {
    // The width is input as well as output: 40 is what forces the third text from the end to break
    // into lines.
    TRect fresh = Rect(0, 0, c.width, 0), on = fresh;
    ZYKDrawTextCalc(c.text, c.fx, fresh, canvas.Font(), c.wordBreak, c.showAccel, c.margin, 0);
    ZYKDrawTextCalcOn(canvas, c.text, c.fx, on, c.wordBreak, c.showAccel, c.margin, 0);
    EXPECT_EQ(on, fresh) << c.text;
    EXPECT_EQ(win::GetTextCharacterExtra(canvas.Handle()), 5) << c.text;
  }
  // A font turned by a handle of its own measures as its settings say.
  const TRect upright = [&] {
    TRect r = Rect(0, 0, 200, 0);
    ZYKDrawTextCalc("Text", nullptr, r, canvas.Font(), false, true, 0, 0);
    return r;
  }();
  win::LOGFONT lf{};
  win::GetObject(canvas.Font().Handle(), sizeof lf, &lf);
  lf.lfEscapement = lf.lfOrientation = 900;
  // `upright` was measured before this handle replaced the font's own, so it is the unturned size
  // to compare with.
  canvas.Font().SetHandle(win::CreateFontIndirect(&lf));
  TRect on = Rect(0, 0, 200, 0);
  ZYKDrawTextCalcOn(canvas, "Text", nullptr, on, false, true, 0, 0);
  EXPECT_EQ(on, upright);
}

TEST(FontQueries, TrueTypeHeightsAndWidths) {
  Owned<TFont> font(New<TFont>());
  font->SetName("Arial");
  font->SetSize(12);
  EXPECT_TRUE(ZYKIsTrueTypeFont(*font));
  const int h = ZYKGetFontHeight(*font);
  EXPECT_GT(h, 10);
  Owned<TZYK3DCaption> fx(New<TZYK3DCaption>());
  fx->SetStyle(tdSunkenShadow);
  fx->SetDepth(TZYK3DCaption::kShadow, 4);
  // The shadow's depth of 4 plus one more pixel makes up the 5.
  EXPECT_EQ(ZYKGet3DTextHeight(*fx, *font), h + 5);
  // Without an effects object the width is 0, not the width of plain text.
  EXPECT_EQ(ZYKGet3DTextWidth("Text", nullptr, *font), 0);
  const int plain = ZYKGet3DTextWidth("Text", fx.Get(), *font);
  fx->SetTracing(2);
  // Tracing adds its value once for each character: 4 characters times 2 are 8.
  EXPECT_EQ(ZYKGet3DTextWidth("Text", fx.Get(), *font), plain + 4 * 2);
}

TEST(Caption, RotationNeedsAScalableFace) {
  Owned<TZYKFxCaption> fx(New<TZYKFxCaption>());
  // A full turn is reduced to 0.
  fx->SetAngle(360);
  EXPECT_EQ(fx->Angle(), 0);
  Owned<TZYKCaption> caption(New<TZYKCaption>());
  caption->Font().SetName("System");
  // Where "System" resolves to a scalable face, the replacement checked below cannot be provoked.
  if (ZYKIsTrueTypeFont(caption->Font())) GTEST_SKIP() << "no raster face here";
  caption->FontFx().SetAngle(90);
  EXPECT_EQ(caption->Font().Name(), ZYK_DEFAULTFONT);
  // The rule works both ways: setting an angle replaces a raster face with the default font, and
  // choosing a raster face resets the angle.
  caption->Font().SetName("System");
  EXPECT_EQ(caption->FontFx().Angle(), 0);
}

TEST(Caption, PositionsAndAssign) {
  Owned<TZYKFxCaption> fx(New<TZYKFxCaption>());
  int changes = 0;
  fx->OnChange = [&](TObject*) { ++changes; };
  fx->SetPosXY(4, 5);
  // Storing a position does not report a change; measuring may rewrite it at any time.
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(fx->PosY(), 5);
  fx->SetAngle(45);
  Owned<TZYK3DCaption> plain(New<TZYK3DCaption>());
  plain->SetStyle(tdRaised);
  // The source has only the 3D settings, so style is taken over while angle and position keep
  // their values.
  fx->Assign(plain.Get());
  EXPECT_EQ(fx->Style(), tdRaised);
  EXPECT_EQ(fx->Angle(), 45);
  EXPECT_EQ(fx->PosX(), 4);
}

TEST(Caption, DrawsItsOwnTextOnlyWhenMadeWithParameters) {
  Owned<TZYKCaption> made(New<TZYKCaption>());
  made->SetCaption("Own");
  auto b = Page();
  // The text argument is empty, and a caption made without parameters does not fall back on its
  // own "Own" here, although SetCaption stored it.
  made->DrawCaption(b->Canvas(), "", Rect(0, 0, 120, 40), {dtEnabled}, clWhite, 0);
  EXPECT_EQ(LeftmostOf(*b, clBlack), -1);
  int changes = 0;
  Owned<TZYKCaption> p(New<TZYKCaption>("Own", "Arial", 14, clBlack, [&](TObject*) { ++changes; }));
  EXPECT_EQ(changes, 0);  // the settings of the making are not a change
  EXPECT_EQ(p->Caption(), "Own");
  EXPECT_EQ(p->Font().Name(), "Arial");
  EXPECT_EQ(p->Font().Size(), 14);
  p->DrawCaption(b->Canvas(), "", Rect(0, 0, 120, 40), {dtEnabled}, clWhite, 0);
  EXPECT_GE(LeftmostOf(*b, clBlack), 0);
  // The font and effects are the caption's own for its whole life, and tell it of their changes.
  p->Font().SetSize(20);
  p->FontFx().SetStyle(tdRaised);
  // One change comes from the font and one from the effects.
  EXPECT_EQ(changes, 2);
  // Name and size left empty keep the font's own; the colour is always taken.
  Owned<TZYKCaption> plain(New<TZYKCaption>());
  Owned<TZYKCaption> kept(New<TZYKCaption>("", "", 0, clRed, nullptr));
  EXPECT_EQ(kept->Font().Name(), plain->Font().Name());
  EXPECT_EQ(kept->Font().Size(), plain->Font().Size());
  EXPECT_EQ(kept->Font().Color(), clRed);
}

TEST(Caption, ClipFollowsTheOffsetAndAmpersandsShow) {
  Owned<TZYKCaption> c(New<TZYKCaption>());
  c->Font().SetName("Arial");
  c->Font().SetSize(14);
  // Puts the text at the very corner of R, so that a clip moved right and down must cut into its
  // letters.
  c->SetAlignment(agTopLeft);
  auto b = Page();
  // The clip is R moved by (10, 5): the text at R's left is cut off left of x = 10.
  c->DrawCaption(b->Canvas(), "WWWW", Rect(0, 0, 60, 40), {dtEnabled, dtClip}, clWhite, (5u << 16) | 10u);
  // The offset packs the vertical shift into the high 16 bits and the horizontal one into the low
  // 16.
  EXPECT_GE(LeftmostOf(*b, clBlack), 10);
  EXPECT_GE(TopmostOf(*b, clBlack), 5);
  // The two halves are unsigned: a low half of 0xFFF6 moves the clip 65526 pixels right, not 10 left.
  auto far = Page();
  c->DrawCaption(far->Canvas(), "WWWW", Rect(0, 0, 60, 40), {dtEnabled, dtClip}, clWhite, 0xFFF6u);
  EXPECT_EQ(LeftmostOf(*far, clBlack), -1);
  auto amp = Page(), none = Page();
  c->DrawCaption(amp->Canvas(), "&", Rect(0, 0, 60, 40), {dtEnabled}, clWhite, 0);
  c->DrawCaption(none->Canvas(), "&", Rect(0, 0, 60, 40), {dtEnabled, dtAccelChar}, clWhite, 0);
  EXPECT_GE(LeftmostOf(*amp, clBlack), 0);
  EXPECT_EQ(LeftmostOf(*none, clBlack), -1);  // with accelerators a lone "&" is only a prefix
}

TEST(TextSheet, EveryEffect) {
  auto sheet = Solid(8 * 80, 70, clBtnFace);
  sheet->Canvas().Font().SetName("Arial");
  sheet->Canvas().Font().SetSize(16);
  for (int s = 0; s < 8; ++s) {
    Owned<TZYKFxCaption> fx(New<TZYKFxCaption>());
    // The loop relies on the styles being numbered 0 to 7, one per 80-pixel column.
    fx->SetStyle(static_cast<TZYKThreeDStyle>(s));
    fx->SetDepth(TZYK3DCaption::kShadow, 2);
    sheet->Canvas().Font().SetColor(clNavy);
    sheet->Canvas().Brush().SetColor(clBtnFace);
    ZYKDrawTextExt(sheet->Canvas(), "Ab", fx.Get(), Rect(s * 80 + 5, 5, s * 80 + 75, 35), win::DT_SINGLELINE,
                   {dtEnabled}, nullptr);
    // Dropping the handle and setting name and size again gives the next drawing a fresh font.
    // After the rotated text below this is essential, since its turned font would otherwise stay
    // for the next column.
    sheet->Canvas().Font().SetHandle(0);
    sheet->Canvas().Font().SetName("Arial");
    sheet->Canvas().Font().SetSize(16);
    fx->SetAngle(30);
    TRect r = Rect(0, 0, 0, 0);
    // Measuring has to come before the rotated drawing: it gives the size for the target rectangle
    // and stores the matching text origin in `fx`.
    ZYKDrawTextCalc("Ab", fx.Get(), r, sheet->Canvas().Font(), false, false, 0, 0);
    ZYKDrawTextExt(sheet->Canvas(), "Ab", fx.Get(), Bounds(s * 80 + 5, 35, r.Right, r.Bottom), 0, {dtEnabled}, nullptr);
    sheet->Canvas().Font().SetHandle(0);
    sheet->Canvas().Font().SetName("Arial");
    sheet->Canvas().Font().SetSize(16);
  }
  testing::SavePicture(*sheet, "text_sheet");
  // A loose check that something was drawn; the saved picture is there for judging the effects by
  // eye.
  EXPECT_NE(LeftmostOf(*sheet, clNavy), -1);
}

}  // namespace
}  // namespace zyk
