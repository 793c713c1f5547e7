// The LED renderer and the LED label: cell sizes and segment outlines, measuring, the lit segments of the
// characters, flashing, the padded value text, and what a form file brings back.
#include <gtest/gtest.h>

#include <cstdlib>

#include <zyk/controls/leds/led.h>
#include <zyk/controls/leds/led_label.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/rtl/streams/form_text.h>

namespace zyk {
namespace {

using Shape = TZYKLED::Shape;

class LED : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterClasses<TForm, TZYKLEDLabel>();
    led = MakeOwned<TZYKLED>();
    form = New<TForm>(Application);
    form->SetName("LedForm");
    form->SetBounds(30, 30, 400, 200);
    label = New<TZYKLEDLabel>(form);
    label->SetName("Leds");
    label->SetCaption("");  // the name it took as its text
    label->SetParent(form);
    label->SetBounds(10, 10, 200, 60);
  }
  void TearDown() override { form->Free(); }
  TSize Measure(const std::string& text, int border = 0) {
    TRect r;
    led->CalcBoundsRect(text, border, r);
    EXPECT_EQ(r.TopLeft(), TPoint(0, 0));
    return {r.Right, r.Bottom};
  }
  /// The colour at the middle of segment `s` of cell `cell` in a bitmap the LED painted `text` into.
  TColor Segment(TBitmap& b, int cell, int s) {
    const Shape& shape = led->SegmentShape(s);
    int x = 0, y = 0;
    for (const TPoint& p : shape) x += p.X, y += p.Y;
    return b.Canvas().Pixels(cell * led->GetWidth() + x / 6, y / 6);
  }
  Owned<TBitmap> Painted(const std::string& text, bool enabled = true) {
    auto b = MakeOwned<TBitmap>();
    b->SetSize(led->GetWidth() * 8, led->GetHeight() * 2);
    led->PaintLED(b->Canvas(), Rect(0, 0, b->Width(), b->Height()), text, enabled, true);
    return b;
  }
  TestUi ui;
  Owned<TZYKLED> led;
  TForm* form = nullptr;
  TZYKLEDLabel* label = nullptr;
};

TEST_F(LED, CellsAndOutlinesFollowTheSizes) {
  EXPECT_EQ(led->GetWidth(), 19);
  EXPECT_EQ(led->GetHeight(), 28);
  EXPECT_EQ(led->SegmentShape(0), (Shape{TPoint{4, 3}, {5, 2}, {14, 2}, {15, 3}, {14, 4}, {5, 4}}));
  // The upper right diagonal: from the centre column plus 1.5 thicknesses (3) up and to the right.
  EXPECT_EQ(led->SegmentShape(10), (Shape{TPoint{11, 11}, {12, 11}, {13, 7}, {13, 6}, {12, 6}, {11, 10}}));
  // Thickness 3: 1.5 * 3 = 4.5 rounds to the even 4; the bar's half thickness is 1.
  led->SetSize(TZYKLED::kThickness, 3);
  EXPECT_EQ(led->GetWidth(), 9 + 15);
  EXPECT_EQ(led->GetHeight(), 14 + 21);
  const int centre = (4 * 3 + 9) / 2;
  EXPECT_EQ(led->SegmentShape(10)[0], TPoint(centre + 4, 7 + 6));
}

TEST_F(LED, TextIsMeasuredInCellsByLinesAndColumns) {
  struct Case {
    std::string text;
    int border;
    TSize size;
  };
  for (const Case& c : {Case{"", 0, {20, 28}}, Case{"TEST-LED", 0, {153, 28}}, Case{"AB\r\nCDE", 0, {58, 56}},
                        Case{"\n\n", 0, {20, 28}}, Case{"12", 3, {45, 34}}, Case{"\xC3\xA4x", 0, {39, 28}}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Measure(c.text, c.border), c.size);
  }
  // Counts beyond a byte's range: 300 columns and 300 lines.
  EXPECT_EQ(Measure(std::string(300, '8')).cx, 300 * 19 + 1);
  std::string lines;
  for (int i = 0; i < 300; ++i) lines += "8\r";
  EXPECT_EQ(Measure(lines).cy, 301 * 28);
  EXPECT_EQ(led->LineCount(), 301);
}

TEST_F(LED, CharactersLightTheirSegments) {
  led->SetColor(TZYKLED::kBackColor, clBlack);
  auto b = Painted("8?a1");
  for (int s = 0; s < 7; ++s) EXPECT_EQ(Segment(*b, 0, s), clLime) << s;
  EXPECT_NE(Segment(*b, 0, 7), clLime);
  for (int s = 0; s < 16; ++s) EXPECT_NE(Segment(*b, 1, s), clLime) << s;  // "?" lights nothing
  // Lower case as upper case: "A" lights 0 to 5, not the bottom bar.
  EXPECT_EQ(Segment(*b, 2, 0), clLime);
  EXPECT_NE(Segment(*b, 2, 6), clLime);
  EXPECT_EQ(Segment(*b, 3, 7), clLime);
  EXPECT_EQ(Segment(*b, 3, 8), clLime);
  // An unlit cell shows the checker of the inactive colour on the background.
  bool green = false;
  for (int x = 0; x < led->GetWidth() && !green; ++x) green = b->Canvas().Pixels(19 + x, 3) == clGreen;
  EXPECT_TRUE(green);
}

TEST_F(LED, SmallSizesDisabledDigitsAndFlashing) {
  led->SetSize(TZYKLED::kHorzsize, 3);
  auto small = Painted("1");
  EXPECT_NE(Segment(*small, 0, 7), clLime);  // only the seven outer segments light
  led->SetSize(TZYKLED::kHorzsize, 9);
  auto off = Painted("8", false);
  EXPECT_NE(Segment(*off, 0, 0), clLime);
  led->SetDisabledDigits(false);
  auto on = Painted("8", false);
  EXPECT_EQ(Segment(*on, 0, 0), clLime);
  led->BeginFlash();
  EXPECT_EQ(Segment(*Painted("8"), 0, 0), clLime);
  EXPECT_NE(Segment(*Painted("8"), 0, 0), clLime);
  EXPECT_EQ(Segment(*Painted("8"), 0, 0), clLime);
  led->EndFlash();
  EXPECT_EQ(Segment(*Painted("8"), 0, 0), clLime);
  EXPECT_EQ(Segment(*Painted("8"), 0, 0), clLime);
}

TEST_F(LED, ValuesArePaddedToTheDigits) {
  label->SetDigits(3);
  struct Case {
    int32_t value;
    const char* text;
  };
  for (const Case& c : {Case{7, "007"}, Case{1234, "---"}, Case{-5, "0-5"}, Case{-55, "-55"}, Case{0, "000"}})
    EXPECT_EQ(label->ValueString(c.value), c.text);
  label->SetDigits(0);
  EXPECT_EQ(label->Digits(), 3);
}

TEST_F(LED, TheLabelSizesItselfAndShowsItsValue) {
  label->SetAutosize(true);
  EXPECT_EQ(label->Width(), 20);
  EXPECT_EQ(label->Height(), 28);
  label->SetStyle(lsInteger);
  label->SetDigits(4);
  EXPECT_EQ(label->Width(), 4 * 19 + 1);
  label->SetBounds(10, 10, 300, 90);  // the cells' size stays
  EXPECT_EQ(label->BoundsRect(), Rect(10, 10, 10 + 4 * 19 + 1, 10 + 28));
  ui.Show(form);
  label->SetValue(1);
  ui.Pump();
  // The value "0001": the last cell's centre bar (segment 7) lit at once.
  const Shape& bar = label->LED().SegmentShape(7);
  const TPoint middle{(bar[0].X + bar[3].X) / 2, (bar[0].Y + bar[3].Y) / 2};
  EXPECT_EQ(ui.Pixel(label, TPoint{3 * 19 + middle.X, middle.Y}), clLime);
  EXPECT_NE(ui.Pixel(label, TPoint{0 * 19 + middle.X, middle.Y}), clLime);
}

TEST_F(LED, AValueSetOnAHiddenOrParentlessLabelPaintsNowhere) {
  auto* other = New<TZYKLEDLabel>(form);
  other->SetParent(form);
  other->SetBounds(10, 100, 100, 40);
  other->SetStyle(lsInteger);
  ui.Show(form);
  label->SetStyle(lsInteger);
  label->SetVisible(false);
  ui.Pump();
  label->SetBounds(10, 100, 100, 40);  // hidden under the other
  label->SetColor(clRed);
  label->SetValue(88);
  EXPECT_NE(ui.Pixel(other, TPoint{2, 2}), clRed);
  label->SetParent(nullptr);
  label->SetValue(11);  // no window to paint on: nothing happens
  EXPECT_EQ(label->Value(), 11);
}

TEST_F(LED, AFormFileBringsTheSizesBack) {
  label->LED().SetSize(TZYKLED::kHorzsize, 12);
  std::string text = ComponentToText(form);
  EXPECT_NE(text.find("LED.Horzsize = 12"), std::string::npos) << text;
  EXPECT_EQ(text.find("Vertsize"), std::string::npos);  // the default is not written
  auto* copy = New<TForm>(Application);
  TextToComponent(text, copy);
  auto* read = Cast<TZYKLEDLabel>(copy->FindComponent("Leds"));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->LED().Horzsize(), 12);
  EXPECT_EQ(read->LED().Vertsize(), 7);
  copy->Free();
}

TEST_F(LED, MainStylesSideBySide) {
  // Text, a padded value, a disabled one, a bevelled one and small cells; saved with ZYK_PICTURES=dir.
  label->SetCaption("ZYK 4.X:(1+2)");
  label->SetAutosize(true);
  auto* value = New<TZYKLEDLabel>(form);
  value->SetParent(form);
  value->SetBounds(10, 50, 10, 10);
  value->SetStyle(lsInteger);
  value->SetDigits(5);
  value->SetValue(-42);
  value->SetAutosize(true);
  auto* off = New<TZYKLEDLabel>(form);
  off->SetParent(form);
  off->SetBounds(120, 50, 10, 10);
  off->SetCaption("OFF");
  off->SetEnabled(false);
  off->SetAutosize(true);
  auto* framed = New<TZYKLEDLabel>(form);
  framed->SetParent(form);
  framed->SetBounds(10, 90, 10, 10);
  framed->Bevel().SetBevelStyleOuter(TZYKBevelStyle::bvRaised);
  framed->Bevel().SetBevelStyleInner(TZYKBevelStyle::bvLowered);
  framed->SetColor(clNavy);
  framed->LED().SetColor(TZYKLED::kActiveColor, clYellow);
  framed->LED().SetColor(TZYKLED::kInActiveColor, clGray);
  framed->SetCaption("MWXKQ");
  framed->SetAutosize(true);
  auto* tiny = New<TZYKLEDLabel>(form);
  tiny->SetParent(form);
  tiny->SetBounds(200, 90, 10, 10);
  tiny->LED().SetSize(TZYKLED::kHorzsize, 3);
  tiny->LED().SetSize(TZYKLED::kVertsize, 3);
  tiny->LED().SetSize(TZYKLED::kThickness, 1);
  tiny->SetCaption("12345");
  tiny->SetAutosize(true);
  ui.Show(form);
  if (const char* dir = std::getenv("ZYK_PICTURES")) ui.SavePicture(std::string(dir) + "/led_label.png");
  EXPECT_EQ(framed->Width(), 5 * 19 + 1 + 2 * framed->BevelExt());
  EXPECT_EQ(tiny->Width(), 5 * (3 + 5) + 1);
  EXPECT_EQ(ui.Pixel(framed, TPoint{framed->BevelExt(), framed->BevelExt()}), clNavy);
}

}  // namespace
}  // namespace zyk
