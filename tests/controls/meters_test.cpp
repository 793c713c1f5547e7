// The meter base and the progress bar: the two scales of the value, loading a saved range, what is drawn at once
// and when nothing is, the segment sizes that settle, and what each style paints.
#include <gtest/gtest.h>

#include <zyk/controls/meters/progress.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/streams/form_text.h>

namespace zyk {

/// A meter that records what it is asked to draw.
class TProbeMeter : public TZYKBaseMeter {
  ZYK_LOCAL_CLASS(TProbeMeter, TZYKBaseMeter)
 public:
  struct Drawn {
    TRect dest, notDest, area;
  };
  std::vector<Drawn> drawn;
  int paints = 0;

 protected:
  void DrawBar(TCanvas&, const TRect& dest, const TRect& notDest, const TRect& area) override {
    drawn.push_back({dest, notDest, area});
  }
  void Paint() override {
    ++paints;
    TZYKBaseMeter::Paint();
  }
};

void TProbeMeter::Describe(ClassBuilder<TProbeMeter>& c) {
  c.Publish({"MaxValue", "MinValue", "UserValue", "PercentValue", "Direction", "OptionsText"});
}

namespace {

class Meters : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterClasses<TForm, TProbeMeter, TZYKProgress>();
    form = New<TForm>(Application);
    form->SetBounds(30, 30, 300, 200);
    meter = New<TProbeMeter>(form);
    meter->SetName("Meter");
    meter->SetParent(form);
  }
  template <class T>
  T* Reload(T* control) {
    const std::string text = ComponentToText(form);
    auto* copy = New<TForm>(Application);
    TextToComponent(text, copy);
    return Cast<T>(copy->FindComponent(control->Name()));
  }
  TestUi ui;
  TForm* form = nullptr;
  TProbeMeter* meter = nullptr;
};

TEST_F(Meters, ValueKeepsBothScalesAndTheRangeStaysOrdered) {
  EXPECT_EQ(meter->Width(), 80);
  EXPECT_EQ(meter->Height(), 20);
  EXPECT_EQ(meter->Bevel().StyleOuter(), TZYKBevelStyle::bvLowered);
  meter->SetUserValue(50);
  meter->SetMaxValue(-10);  // below the minimum: the ends swap, the value is clamped
  EXPECT_EQ(meter->MinValue(), -10);
  EXPECT_EQ(meter->MaxValue(), 0);
  EXPECT_EQ(meter->UserValue(), 0);
  EXPECT_EQ(meter->PercentValue(), 100);
  meter->SetMinValue(0);  // equal to the other end: refused
  EXPECT_EQ(meter->MinValue(), -10);
  meter->SetMaxValue(200);
  meter->SetMinValue(0);
  meter->SetUserValue(100);
  meter->SetUserValue(250);  // outside: ignored, not clamped
  EXPECT_EQ(meter->UserValue(), 100);
  EXPECT_EQ(meter->PercentValue(), 50);

  struct Case {
    int max, percent, user;
  };
  for (const Case c : {Case{10, 33, 3}, Case{5, 50, 2}, Case{5, 70, 4}, Case{1000, 250, 1000}}) {
    meter->SetPercentValue(0);
    meter->SetMaxValue(c.max);
    meter->SetPercentValue(static_cast<uint8_t>(c.percent));
    EXPECT_EQ(meter->UserValue(), c.user) << c.max << " " << c.percent;
  }
  EXPECT_EQ(meter->PercentValue(), 100);
  meter->SetPercentValue(20);
  const int user = meter->UserValue();
  meter->Sub(30);
  EXPECT_EQ(meter->PercentValue(), 0);
  meter->SetPercentValue(80);
  meter->Add(30);
  EXPECT_EQ(meter->PercentValue(), 100);
  meter->Step = 15;
  meter->StepSub();
  EXPECT_EQ(meter->PercentValue(), 85);
  EXPECT_EQ(meter->UserValue(), 800);  // Add, Sub and the steps leave the user value alone
  (void)user;
}

TEST_F(Meters, SavedRangesLoadAsTheyWereSaved) {
  struct Case {
    int min, max, user, percent;
  };
  for (const Case c : {Case{-100, 0, -50, 50}, Case{-100, -10, -10, 100}, Case{50, 100, 50, 0}, Case{100, 200, 150, 50},
                       Case{-5, 5, 0, 50}}) {
    meter->SetMinValue(-1000000);
    meter->SetMaxValue(1000000);
    meter->SetMinValue(c.min);
    meter->SetMaxValue(c.max);
    meter->SetUserValue(c.user);
    ASSERT_EQ(meter->MinValue(), c.min);
    ASSERT_EQ(meter->MaxValue(), c.max);
    auto* loaded = Reload(meter);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->MinValue(), c.min) << c.min << ".." << c.max;
    EXPECT_EQ(loaded->MaxValue(), c.max) << c.min << ".." << c.max;
    EXPECT_EQ(loaded->UserValue(), c.user) << c.min << ".." << c.max;
    EXPECT_EQ(loaded->PercentValue(), c.percent) << c.min << ".." << c.max;
  }
  // A hand-written file with crossed ends and a value outside: ordered and clamped once loading ends.
  auto* copy = New<TForm>(Application);
  TextToComponent(
      "object Copy: TForm\n  object M: TProbeMeter\n    MaxValue = -100\n    MinValue = 20\n"
      "    UserValue = 500\n  end\nend\n",
      copy);
  auto* m = Cast<TProbeMeter>(copy->FindComponent("M"));
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->MinValue(), -100);
  EXPECT_EQ(m->MaxValue(), 20);
  EXPECT_EQ(m->UserValue(), 20);
  EXPECT_EQ(m->PercentValue(), 100);
}

TEST_F(Meters, ValueChangesDrawTheBarAtOnceOnlyWhereItShows) {
  meter->SetPercentValue(30);  // no window yet: nothing drawn, nothing fails
  meter->SetVisible(false);
  ui.Show(form);
  meter->drawn.clear();
  meter->SetPercentValue(40);
  EXPECT_TRUE(meter->drawn.empty()) << "a hidden meter drew onto its parent";
  meter->SetVisible(true);
  ui.Pump();
  ASSERT_FALSE(meter->drawn.empty());
  // The bar area is the inside of the one-pixel bevel, in the bitmap's coordinates.
  EXPECT_EQ(meter->drawn.back().area, Rect(0, 0, 78, 18));
  EXPECT_EQ(meter->drawn.back().dest, Rect(0, 0, 31, 18));
  EXPECT_EQ(meter->drawn.back().notDest, Rect(31, 0, 78, 18));

  meter->SetDelta(5);
  meter->drawn.clear();
  meter->paints = 0;
  meter->SetPercentValue(42);  // less than Delta from what was drawn: nothing
  EXPECT_TRUE(meter->drawn.empty());
  meter->SetPercentValue(0);  // 0 always draws
  EXPECT_EQ(meter->drawn.size(), 1u);
  EXPECT_EQ(meter->paints, 0) << "a value change repaints only the bar";
  meter->SetPercentValue(40);
  meter->SetOptionsText(toPercent);
  ui.Pump();
  meter->drawn.clear();
  meter->SetPercentValue(42);  // the percentage shows: every change draws
  EXPECT_EQ(meter->drawn.size(), 1u);

  meter->SetHeight(42);
  meter->SetDirection(mdVerticalReverse);
  meter->SetPercentValue(25);
  ui.Pump();
  ASSERT_FALSE(meter->drawn.empty());
  EXPECT_EQ(meter->drawn.back().dest, Rect(0, 30, 78, 40));  // the lowest 10 of 40 rows
  EXPECT_EQ(meter->drawn.back().notDest, Rect(0, 0, 78, 30));

  // Parentless: nothing drawn, nothing fails.
  meter->SetParent(nullptr);
  meter->drawn.clear();
  meter->SetPercentValue(90);
  EXPECT_TRUE(meter->drawn.empty());
}

class Progress : public Meters {
 protected:
  void SetUp() override {
    Meters::SetUp();
    bar = New<TZYKProgress>(form);
    bar->SetName("Bar");
    bar->SetParent(form);
    bar->SetColor(clWhite);
    bar->SetBounds(10, 50, 80, 20);
  }
  TColor At(int x, int y) { return ui.Pixel(bar, TPoint{x, y}); }
  /// Colours at the middle of each of the default ten segments of a 75-pixel bar (segment 4, gap 3, bevel 1).
  std::vector<TColor> Segments() {
    std::vector<TColor> out;
    for (int k = 0; k < 10; ++k) out.push_back(At(1 + 3 + k * 7 + 2, 10));
    return out;
  }
  TZYKProgress* bar = nullptr;
};

TEST_F(Progress, SegmentsSizeTheBarToWholeSegmentsAndSettle) {
  EXPECT_EQ(bar->Delta(), 5);
  ui.Show(form);
  ui.Pump();
  EXPECT_EQ(bar->Width(), (4 + 3) * 10 + 3 + 2);  // w = (80 - 2 - 30) div 10 = 4
  bar->Invalidate();
  ui.Pump();
  EXPECT_EQ(bar->Width(), 75);
  // Spacing at least the number of segments: one correction, then it stays.
  bar->SmallBar().SetByte(TZYKSmallBar::kBarCount, 3);
  bar->SetWidth(80);  // already (22 + 3) * 3 + 3 + 2: left alone
  ui.Pump();
  EXPECT_EQ(bar->Width(), 80);
  bar->SetWidth(82);
  ui.Pump();
  EXPECT_EQ(bar->Width(), (23 + 3) * 3 + 3 + 2);  // w = (80 - 9) div 3 = 23
  for (int i = 0; i < 4; ++i) {
    bar->Invalidate();
    ui.Pump();
  }
  EXPECT_EQ(bar->Width(), 83);
  EXPECT_EQ(bar->Delta(), (100 / 3) / 2);
  // Aligned, or without Autosize, the size is left as it is.
  bar->SmallBar().SetAutosize(false);
  bar->SetWidth(90);
  ui.Pump();
  EXPECT_EQ(bar->Width(), 90);
}

TEST_F(Progress, SegmentStylesDrawTheShareOfSegmentsFromEitherEnd) {
  ui.Show(form);
  ui.Pump();
  ASSERT_EQ(bar->Width(), 75);
  // The display drops what a paint invalidates while it paints: the repaint after the sizing is asked for here.
  bar->Invalidate();
  ui.Pump();
  const TColor W = clWhite, N = clNavy;
  bar->SetPosition(50);
  ui.Pump();
  EXPECT_EQ(Segments(), (std::vector<TColor>{N, N, N, N, N, W, W, W, W, W}));
  EXPECT_EQ(At(1 + 1, 10), W);  // the gaps show the background
  bar->SetPercentValue(100);
  ui.Pump();
  EXPECT_EQ(Segments(), std::vector<TColor>(10, N));
  bar->SetPercentValue(0);
  ui.Pump();
  EXPECT_EQ(Segments(), std::vector<TColor>(10, W));
  bar->SetDirection(mdHorizontalReverse);
  bar->SetPercentValue(30);
  ui.Pump();
  EXPECT_EQ(Segments(), (std::vector<TColor>{W, W, W, W, W, W, W, N, N, N}));
  bar->SetStyle(pgSmallBarColor);
  bar->OnGetColor = [](TObject*, uint8_t nr, TColor& c) { c = nr == 0 ? clRed : clLime; };
  bar->SetDirection(mdHorizontal);
  ui.Pump();
  EXPECT_EQ(Segments(), (std::vector<TColor>{clRed, clLime, clLime, W, W, W, W, W, W, W}));
}

TEST_F(Progress, ABarShorterThanItsGapsIsFilledAsOneBlock) {
  bar->SmallBar().SetAutosize(false);
  bar->SetBounds(10, 50, 20, 20);  // 18 pixels inside, 30 of gaps: no room for segments
  bar->SetPosition(100);
  ui.Show(form);
  ui.Pump();
  EXPECT_EQ(At(1 + 9, 10), clNavy);      // inside the block, inset by the gaps
  EXPECT_EQ(At(1 + 1, 10), clWhite);     // the horizontal gap
  EXPECT_EQ(At(1 + 9, 1 + 1), clWhite);  // the vertical gap
  bar->SetBounds(10, 50, 4, 4);          // smaller than the gaps both ways: an empty bar
  ui.Pump();
  EXPECT_EQ(At(2, 2), clWhite);
}

TEST_F(Progress, SolidBarFillsItsShareAndRepaintsOnlyForItsOwnSettings) {
  bar->SetStyle(pgBar);
  EXPECT_EQ(bar->Delta(), 1);
  bar->SetBar3D(lsRaised);
  ui.Show(form);
  ui.Pump();
  EXPECT_EQ(bar->Width(), 80);                                   // no segments, no sizing
  for (int x : {2, 40, 77}) EXPECT_EQ(At(x, 10), clWhite) << x;  // nothing filled, no frame at 0
  bar->SetPosition(50);
  ui.Pump();
  EXPECT_EQ(At(20, 10), clNavy);  // inside the frame
  EXPECT_EQ(At(60, 10), clWhite);
  EXPECT_NE(At(1, 10), clNavy);  // the raised frame about the filled part
  bar->SetBarColor(clRed);
  ui.Pump();
  EXPECT_EQ(At(20, 10), clRed);
  // In a segment style the solid bar's colour asks for no repaint.
  bar->SetStyle(pgSmallBar);
  ui.Pump();
  const TColor before = At(1 + 3 + 2, 10);
  bar->SetBarColor(clLime);
  ui.Pump();
  EXPECT_EQ(At(1 + 3 + 2, 10), before);
  // Owner drawing gets the bitmap's rectangles; without a handler the area stays in the background colour.
  bar->SetStyle(pgOwnerDraw);
  ui.Pump();
  EXPECT_EQ(At(20, 10), clWhite);
  TRect seen{};
  std::vector<int> penWidths;
  bar->OnPaint = [&](TObject*, TCanvas* canvas, const TRect& dest, const TRect&, const TRect&) {
    seen = dest;
    penWidths.push_back(canvas->Pen().Width());
    canvas->Pen().SetWidth(5);
    canvas->Brush().SetColor(clYellow);
    canvas->FillRect(dest);
  };
  bar->SetPosition(25);
  ui.Pump();
  EXPECT_EQ(seen, Rect(0, 0, 18, 18));  // a quarter of the 73 pixels inside the sized bar
  EXPECT_EQ(At(10, 10), clYellow);
  EXPECT_EQ(At(40, 10), clWhite);
  // Each drawing starts on a canvas in its first state, whatever the last one left on it.
  bar->SetPosition(60);
  ui.Pump();
  EXPECT_EQ(penWidths, (std::vector<int>{1, 1}));
  EXPECT_EQ(At(40, 10), clYellow);
}

TEST_F(Progress, TheBarIsDrawnWholeAfterItsSizeOrColourChanges) {
  bar->SetStyle(pgBar);
  bar->SetPosition(50);
  ui.Show(form);
  ui.Pump();
  EXPECT_EQ(At(20, 10), clNavy);
  EXPECT_EQ(At(60, 10), clWhite);
  bar->SetBounds(10, 50, 160, 30);  // half of the 158 pixels inside: 1 to 80
  ui.Pump();
  EXPECT_EQ(At(70, 25), clNavy);
  EXPECT_EQ(At(120, 25), clWhite);
  EXPECT_EQ(At(158, 28), clWhite);
  bar->SetBounds(10, 50, 40, 20);  // 1 to 20
  ui.Pump();
  EXPECT_EQ(At(10, 10), clNavy);
  EXPECT_EQ(At(30, 10), clWhite);
  bar->SetColor(clYellow);
  ui.Pump();
  EXPECT_EQ(At(30, 10), clYellow);
  EXPECT_EQ(At(10, 10), clNavy);
}

}  // namespace
}  // namespace zyk
