// The scrolling text: where the block stands at each step, how each scroll style ends a pass, the timer it holds
// and the interval the pool gets, the picture behind a transparent text, a form that stores a timer mode, and a
// pool with no free timer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <zyk/controls/timers/hi_timer.h>
#include <zyk/extended/labels/scroll_text.h>
#include <zyk/extended/panels/panel_fill.h>
#include <zyk/foundation/application/application.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/streams/form_text.h>

#include "support/library_application.h"

namespace zyk {
namespace {

// The tests run a scrolling text on a clock that TestUi::Advance moves by hand: time makes the
// timer tick, a tick moves StepCount on, and the step's share of Steps decides where the block is
// painted. Steps, style, direction and mode are set before Execute, and Stop puts the count back
// to 0. The timer is either one from the application's pool, found by TimerId, or a
// high-resolution one held by the text, in which case TimerId is 0. Black letters on a white text
// over a lime form let a pixel tell which layer it shows.
class ScrollText : public ::testing::Test {
 protected:
  void SetUp() override {
    // The stored form names its classes, and reading it back needs them registered.
    RegisterClasses<TForm, TZYKScrollText>();
    form = New<TForm>(Application);
    form->SetName("ScrollForm");
    form->SetBounds(30, 30, 400, 260);
    form->SetColor(clLime);
    text = New<TZYKScrollText>(form);
    text->SetName("Text");
    text->SetParent(form);
    text->SetBounds(10, 10, 200, 100);
    text->SetColor(clWhite);
    text->Font().SetColor(clBlack);
    text->Font().SetName("Arial");
    // A negative height gives the size of the letters themselves, without the leading above them.
    text->Font().SetHeight(-14);
    text->Lines().SetText("XXXXXXXX");
  }
  void Snap(const char* name) {
    if (const char* dir = std::getenv("ZYK_PICTURES")) ui.SavePicture(std::string(dir) + "/" + name + ".png");
  }
  /// The rows of the control that show the text's colour.
  std::vector<int> InkedRows() {
    // Rows come out from top to bottom and once each, since the break leaves a row at its first
    // black pixel; front and back are therefore the text's upper and lower limits. The match is
    // exact, so blended edge pixels don't count.
    std::vector<int> rows;
    for (int y = 0; y < text->Height(); ++y)
      for (int x = 0; x < text->Width(); ++x)
        if (ui.Pixel(text, TPoint{x, y}) == clBlack) {
          rows.push_back(y);
          break;
        }
    return rows;
  }
  // Looked up anew at each call, so it follows a text that has changed its timer. The text must
  // still exist.
  TZYKTimerItem* Timer() { return ZYKApplication->GetTimer(text->TimerId()); }
  TestUi ui;
  LibraryApplication library;  // the timer pool
  TForm* form = nullptr;
  TZYKScrollText* text = nullptr;
};

TEST_F(ScrollText, TheBlockRisesFromBelowTheAreaToAboveItOneStepATick) {
  ui.Show(form);
  text->SetSteps(10);
  text->Execute();
  EXPECT_TRUE(InkedRows().empty()) << "at step 0 the block lies just below the area";
  ui.Advance(500);  // five ticks of 100 ms: half way
  EXPECT_EQ(text->StepCount(), 5);
  const std::vector<int> rows = InkedRows();
  ASSERT_FALSE(rows.empty());
  const int height = text->TextBlockHeight();
  // At f = 1/2 the block's top stands at round((height + 100) / 2) - height.
  const int top = static_cast<int>((height + 100 + 1) / 2) - height;
  EXPECT_GE(rows.front(), top);
  EXPECT_LT(rows.back(), top + height);
  Snap("scroll_text_half_way");
  // Five more ticks reach step 10 of 10, where the whole block lies above the area.
  ui.Advance(500);
  EXPECT_TRUE(InkedRows().empty()) << "at the last step it has left at the top";
  ui.Advance(100);
  EXPECT_EQ(text->StepCount(), 0) << "a loop starts again";
  EXPECT_TRUE(text->Scroll());
}

TEST_F(ScrollText, APassOnceStopsAfterItsLastStepWithOnlyTheBackgroundShowing) {
  ui.Show(form);
  text->SetSteps(4);
  text->SetStyle(ssOnce);
  int stopped = 0, scrolled = 0;
  text->OnStop = [&](TObject*) { ++stopped; };
  text->OnScroll = [&](TObject*) { ++scrolled; };
  text->Execute();
  // Four ticks reach step 4, the last of Steps, and the pass isn't over yet.
  ui.Advance(400);
  EXPECT_EQ(stopped, 0);
  ui.Advance(100);  // step 5 = Steps + 1 is painted, then the pass ends
  EXPECT_EQ(stopped, 1);
  EXPECT_EQ(scrolled, 6);  // the first frame and five steps
  EXPECT_FALSE(text->Scroll());
  // The pool timer is switched off but still held, so it can be asked here.
  EXPECT_FALSE(Timer()->Enabled());
  EXPECT_TRUE(InkedRows().empty());
  // Another second without a scroll event shows that no tick still arrives.
  ui.Advance(1000);
  EXPECT_EQ(scrolled, 6);
}

TEST_F(ScrollText, AReversingLoopSendsTheTextBackTheWayItLeft) {
  ui.Show(form);
  text->SetSteps(4);
  text->SetDirection(sdLeftToRight);
  text->SetStyle(ssLoopReverse);
  text->Execute();
  // Four ticks reach step 4; the fifth turns the direction round.
  ui.Advance(500);  // past step 4: it has left at the right
  EXPECT_EQ(text->Direction(), sdRightToLeft);
  // The count waits at -1 so that the next tick lands on step 0 of the way back.
  EXPECT_EQ(text->StepCount(), -1);
  ui.Advance(100);
  EXPECT_EQ(text->StepCount(), 0) << "it re-enters from the right";
  text->Reverse();
  EXPECT_EQ(text->Direction(), sdLeftToRight);
  // Turning round in mid-pass mirrors the count, 4 - 0 = 4, so that the text stays where it
  // stands.
  EXPECT_EQ(text->StepCount(), 4);
}

TEST_F(ScrollText, AStartStepOutsideTheStepsStartsAtNought) {
  text->SetSteps(300);
  // Valid starts run from 0 to Steps - 1: 299 is taken, while 300, equal to Steps, falls back to 0
  // just as -1 does.
  for (const auto& [start, expected] : {std::pair{150, 150}, {-1, 0}, {300, 0}, {299, 299}}) {
    text->ExecuteEnh(start);
    EXPECT_EQ(text->StepCount(), expected) << start;
  }
  text->Stop();
  EXPECT_EQ(text->StepCount(), 0);
  text->SetSteps(0);
  // A count of 0 is refused and the old one kept.
  EXPECT_EQ(text->Steps(), 300);
  // Without lines, and hidden without MakeVisible, nothing starts.
  text->SetVisible(false);
  // Bool 0 is the MakeVisible spoken of above. While it is on, Execute shows a hidden text before
  // starting it.
  text->SetBool(0, false);
  text->Execute();
  EXPECT_FALSE(text->Scroll());
  text->SetBool(0, true);
  text->Execute();
  EXPECT_TRUE(text->Scroll());
  EXPECT_TRUE(text->Visible());
  // Stopped before the lines go, so the last check depends on Execute alone.
  text->Stop();
  text->Lines().Clear();
  text->Execute();
  EXPECT_FALSE(text->Scroll());
}

TEST_F(ScrollText, ThePoolTimerRunsAtTheIntervalRaisedToItsNextFiftyMilliseconds) {
  ASSERT_NE(Timer(), nullptr);
  EXPECT_FALSE(Timer()->Enabled()) << "a new text holds its timer switched off";
  text->SetInterval(120);
  text->Execute();
  EXPECT_TRUE(Timer()->Enabled());
  // 120 isn't a multiple of 50, so the pool timer gets the next one, 150.
  EXPECT_EQ(Timer()->Interval(), 150);
  EXPECT_EQ(text->Interval(), 120) << "starting keeps the interval as set";
  ui.Show(form);
  // One millisecond short of 150 no step may come; the next one brings it. A timer at the 120 that
  // was set would already have ticked.
  ui.Advance(149);
  EXPECT_EQ(text->StepCount(), 0);
  ui.Advance(1);
  EXPECT_EQ(text->StepCount(), 1);
  // A timer made again stores the raised interval.
  text->SetTimerMode(tmHiTimer);
  // An ident of 0 says that the text holds no timer from the pool.
  EXPECT_EQ(text->TimerId(), 0);
  ASSERT_NE(text->HiTimer(), nullptr);
  EXPECT_FALSE(text->HiTimer()->UseThread());
  text->SetTimerMode(tmGlobalTimer);
  EXPECT_EQ(text->HiTimer(), nullptr);
  EXPECT_EQ(text->Interval(), 150);
  // Kept beforehand, because the text can't be asked once it is freed. After Free the fixture's
  // pointer must not be used again.
  const uint16_t ident = text->TimerId();
  text->Free();
  EXPECT_EQ(ZYKApplication->GetTimer(ident), nullptr) << "freed with the text";
}

TEST_F(ScrollText, AHighResolutionTimerStepsAtTheIntervalAsGiven) {
  ui.Show(form);
  for (TZYKTimerMode mode : {tmThreaded, tmHiTimer}) {
    text->SetTimerMode(mode);
    // Set in each turn, so both modes start from the same interval.
    text->SetInterval(120);  // no pool: no rounding
    text->SetThreadPriority(tpHigher);
    text->Execute();
    // Three times 120 is 360. At a raised 150 there would have been just two steps.
    ui.Advance(360);
    EXPECT_EQ(text->StepCount(), 3) << int(mode);
    EXPECT_EQ(text->HiTimer()->Interval(), 120);
    EXPECT_EQ(text->HiTimer()->ThreadPriority(), tpHigher);
    // Stopping puts the count back to 0 for the next mode, and the wait after it shows that the
    // timer has really gone quiet.
    text->Stop();
    ui.Advance(360);
    EXPECT_EQ(text->StepCount(), 0);
  }
}

TEST_F(ScrollText, TickerModeJoinsTheLinesWithABlankAfterEach) {
  text->Lines().SetText("a\nb\nc");
  EXPECT_EQ(text->GetAsTickerText(), "a b c ");
  const int lineHeight = text->LineHeight();
  EXPECT_EQ(text->TextBlockHeight(), 3 * lineHeight);
  text->SetMode(smTicker);
  // Three lines become one, so the block shrinks to a single line height.
  EXPECT_EQ(text->TextBlockHeight(), lineHeight);
  EXPECT_GT(text->TextBlockWidth(), 0);
}

// A ticker draws only the part of its joined line that shows; what shows is what the whole line would draw.
TEST_F(ScrollText, ATickerOfManyLinesPaintsAsTheOneLineTheyJoinTo) {
  std::string many, joined;
  for (int i = 0; i < 60; ++i) {
    // Line ends vary between wide and overhanging letters, so a small error in where a part begins
    // would show in the pixels.
    const std::string line = "Line " + std::to_string(i) + (i % 3 ? " fj" : " WW");
    many += line + "\n";
    // Blanks go between the lines and not after the last, because ticker mode adds that one
    // itself: "a" and "b" join to "a b", which becomes "a b " like the separate lines.
    joined += (i ? " " : "") + line;
  }
  auto* one = New<TZYKScrollText>(form);
  one->SetParent(form);
  one->SetBounds(10, 120, 200, 100);
  one->SetColor(clWhite);
  one->Font().Assign(&text->Font());
  one->Lines().SetText(joined);
  text->Lines().SetText(many);
  for (TZYKScrollText* t : {text, one}) {
    t->SetMode(smTicker);
    t->SetDirection(sdRightToLeft);
    t->SetSteps(40);
  }
  // Comparing pixels means something just if both texts hold the same string, so the test ends
  // here if they don't.
  ASSERT_EQ(text->GetAsTickerText(), one->GetAsTickerText());
  EXPECT_EQ(text->TextBlockWidth(), one->TextBlockWidth());
  ui.Show(form);
  // Both start at the same moment of the simulated clock and so stand on the same step at each
  // comparison.
  text->Execute();
  one->Execute();
  int inked = 0;
  // The samples are at ticks 0, 3 and so on up to 39, three ticks of 100 ms apart, which stays
  // within the 40 steps of one pass.
  for (int tick = 0; tick < 40; tick += 3) {
    SCOPED_TRACE(tick);
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 200; ++x) {
        const TColor pixel = ui.Pixel(text, TPoint{x, y});
        ASSERT_EQ(pixel, ui.Pixel(one, TPoint{x, y})) << x << "," << y;
        // Counting black pixels keeps two blank controls from passing as equal.
        inked += pixel == clBlack;
      }
    ui.Advance(300);
  }
  EXPECT_GT(inked, 0);
}

TEST_F(ScrollText, ATransparentTextIsComposedOverWhatLiesBehindIt) {
  ui.Show(form);
  text->SetSteps(10);
  // Bool 2 is the transparency. Switching it on marks the picture behind as out of date, and the
  // next painting takes it.
  text->SetBool(2, true);
  EXPECT_TRUE(text->BackInvalid());
  ui.Pump();
  EXPECT_FALSE(text->BackInvalid());
  ASSERT_FALSE(text->BackImage().Empty());
  // The picture is of the form, never of the text itself.
  for (int x : {0, 50, 199}) EXPECT_EQ(text->BackImage().Canvas().Pixels(x, 50), clLime);
  // Step 5 of 10 puts the block in the middle, so the corner at (1, 1) is background: lime from
  // the form, not the text's own white.
  text->ExecuteEnh(5);
  ui.Pump();
  EXPECT_EQ(ui.Pixel(text, TPoint{1, 1}), clLime);
  EXPECT_FALSE(InkedRows().empty());
  text->Invalidate();  // once the text shows, a repaint takes the picture again from the form
  ui.Pump();
  for (int x : {0, 100, 199})
    for (int y : {0, 50, 99}) EXPECT_EQ(text->BackImage().Canvas().Pixels(x, y), clLime) << x << "," << y;
  Snap("scroll_text_transparent");
  text->SetBool(2, false);
  EXPECT_TRUE(text->BackImage().Empty());
  EXPECT_FALSE(text->Scroll()) << "changing the transparency stops";
}

TEST_F(ScrollText, OverAPanelFillTheTextTakesThePanelsPicture) {
  auto* panel = New<TZYKPanelFill>(form);
  panel->SetParent(form);
  panel->SetBounds(10, 120, 220, 100);
  panel->FillObject().SetFillStyle(sfBrush);
  panel->FillObject().Brush().SetColor(clNavy);
  // The text moves under the panel but is still owned by the form. Its bounds now count from the
  // panel's corner.
  text->SetParent(panel);
  text->SetBounds(10, 10, 200, 60);
  text->SetBool(2, true);
  ui.Show(form);
  ASSERT_FALSE(text->BackImage().Empty());
  EXPECT_EQ(text->BackImage().Canvas().Pixels(5, 5), clNavy);
  text->Execute();
  // At step 0 the block lies outside the area, so the pixel shows background alone, the navy of
  // the panel.
  EXPECT_EQ(ui.Pixel(text, TPoint{5, 5}), clNavy);
}

TEST_F(ScrollText, AStoredTimerModeIsTheOnlyTimerAfterLoading) {
  text->SetTimerMode(tmThreaded);
  // 70 is no multiple of 50, so a load that passed it through the pool's rounding would be noticed
  // below.
  text->SetInterval(70);
  text->Lines().SetText("one\ntwo");
  const std::string stored = ComponentToText(form);
  EXPECT_EQ(stored.find("Scroll ="), std::string::npos);
  // Counted after the first text has given its pool timer back and before the copy is made, so one
  // left behind by the copy would show.
  const int before = ZYKApplication->TimerPool()->GetCount();
  auto* read = New<TForm>(Application);
  TextToComponent(stored, read);
  auto* copy = Cast<TZYKScrollText>(read->FindComponent("Text"));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->TimerMode(), tmThreaded);
  EXPECT_EQ(copy->TimerId(), 0);
  ASSERT_NE(copy->HiTimer(), nullptr);
  EXPECT_TRUE(copy->HiTimer()->UseThread());
  EXPECT_EQ(ZYKApplication->TimerPool()->GetCount(), before) << "the pool timer of the constructor is given back";
  EXPECT_EQ(copy->Interval(), 70);
  EXPECT_EQ(copy->Lines().Count(), 2);
  EXPECT_FALSE(copy->Scroll());
  read->Free();
}

TEST_F(ScrollText, WithoutAFreeTimerNoTextIsMade) {
  // AddTimer answers 0 when no timer is free, which ends the loop below; the idents are kept so
  // that they can be given back.
  std::vector<uint16_t> taken;
  while (const uint16_t ident = ZYKApplication->AddTimer(1000, nullptr)) taken.push_back(ident);
  EXPECT_THROW(New<TZYKScrollText>(form), EOutOfResources);
  // Switching to the pool with none free raises too, and leaves the text still.
  text->SetTimerMode(tmHiTimer);  // gives its pool timer back
  while (const uint16_t ident = ZYKApplication->AddTimer(1000, nullptr)) taken.push_back(ident);
  EXPECT_THROW(text->SetTimerMode(tmGlobalTimer), EOutOfResources);
  EXPECT_FALSE(text->Scroll());
  // The failed switch must leave the text with the mode and the timer it had before.
  EXPECT_EQ(text->TimerMode(), tmHiTimer);
  EXPECT_NE(text->HiTimer(), nullptr);
  // Returns just the timers that this test took, to the pool they came from.
  for (const uint16_t ident : taken) ZYKApplication->RemoveTimer(ident);
}

}  // namespace
}  // namespace zyk
