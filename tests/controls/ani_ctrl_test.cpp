// The frame animation driven by the test clock: the six styles frame by frame, the range, the tick sources, the
// form file, and lists that hold nothing or go away.
#include <gtest/gtest.h>

#include <cstdlib>

#include <zyk/controls/animation/ani_ctrl.h>
#include <zyk/controls/panels/parent_panel.h>
#include <zyk/foundation/containers/bitmap_list.h>
#include <zyk/foundation/containers/image_list.h>
#include <zyk/foundation/containers/image_list_item.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/rtl/streams/form_text.h>
#include <zyk/platform/vcl/forms/form.h>

namespace zyk {
namespace {

// A colour's index is its frame number, so one pixel read from the screen tells which frame is
// showing.
constexpr TColor kFrames[] = {clRed, clLime, clBlue, clYellow};

Owned<TBitmap> Solid(int w, int h, TColor color) {
  Owned<TBitmap> b(New<TBitmap>());
  b->SetSize(w, h);
  b->Canvas().Brush().SetColor(color);
  b->Canvas().FillRect(TRect{0, 0, w, h});
  return b;
}

// A frame in `color` whose bottom row is white: the frame's transparent colour, left out while forced transparent.
Owned<TBitmap> Frame(TColor color) {
  Owned<TBitmap> b = Solid(16, 16, color);
  b->Canvas().Brush().SetColor(clWhite);
  b->Canvas().FillRect(TRect{0, 15, 16, 16});
  return b;
}

// One form with a 16 by 16 animation over four frames, built anew for each test. The ui member
// starts the application in its constructor, so Application is there when SetUp makes the form,
// and TearDown frees the form before ui shuts the application down.
class Animation : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterClasses<TForm, TZYKAniCtrl, TZYKImageList>();
    form = New<TForm>(Application);
    form->SetName("AniForm");
    form->SetBounds(10, 10, 300, 200);
    list = New<TZYKImageList>(form);
    list->SetName("Frames");
    // The frames are the images of a single list item, so the item has to exist before Items(0)
    // can take them.
    list->Add(nullptr);
    for (TColor c : kFrames) list->Items(0)->Add(Frame(c).Get(), nullptr);
    ani = New<TZYKAniCtrl>(form);
    ani->SetName("Ani");
    ani->SetParent(form);
    ani->SetBounds(10, 10, 16, 16);
    ani->SetImageList(list);
    // Each OnAnimate notes the frame current at that moment, which makes the list a record of the
    // run in order.
    ani->OnAnimate = [this](TObject*) { frames.push_back(ani->CurrentFrame()); };
    ui.Show(form);
  }
  void TearDown() override { form->Free(); }
  /// The frames shown from Play on, over `ms` of the test clock.
  std::vector<int> Run(uint64_t ms) {
    // Emptied before Play, because Play already records the first frame.
    frames.clear();
    ani->Play();
    ui.Advance(ms);
    return frames;
  }
  // The middle of the control lies clear of the white row 15 that Frame paints.
  TColor Shown() { return ui.Pixel(ani, {8, 8}); }
  TestUi ui;
  TForm* form = nullptr;
  TZYKImageList* list = nullptr;
  TZYKAniCtrl* ani = nullptr;
  std::vector<int> frames;
};

TEST_F(Animation, ANewOneCoversTheWholeItemAndPlaysItInALoopOnTheScreen) {
  EXPECT_EQ(ani->StartFrame(), 0);
  EXPECT_EQ(ani->StopFrame(), 3);
  EXPECT_FALSE(ani->Transparent());
  EXPECT_NE(ani->TickSource().Ident(), 0);  // a pool timer, held from the start
  ani->SetInterval(100);
  ani->OnStart = ui.Record("start");
  ani->OnStop = ui.Record("stop");
  ani->Play();
  EXPECT_TRUE(ani->Animate());
  ui.Pump();
  EXPECT_EQ(Shown(), clRed);
  for (int tick = 1; tick <= 5; ++tick) {
    ui.Advance(100);
    // The remainder wraps the loop: tick 4 shows frame 0 again and tick 5 frame 1.
    EXPECT_EQ(Shown(), kFrames[tick % 4]) << tick;
  }
  ani->Stop();
  EXPECT_FALSE(ani->Animate());
  EXPECT_EQ(ani->CurrentFrame(), 0);
  ui.Pump();
  EXPECT_EQ(Shown(), clRed);
  EXPECT_EQ(ui.Journal(), (std::vector<std::string>{"start", "stop"}));
  // Three more intervals pass, to show that no tick moves the frame after Stop.
  ui.Advance(300);
  EXPECT_EQ(ani->CurrentFrame(), 0);
}

TEST_F(Animation, EachStyleStepsAndEndsItsOwnWay) {
  struct Case {
    TZYKAnimationStyle style;
    uint8_t repetitions;
    std::vector<int> frames;  // from Play on: the first frame, one a tick, and what Stop paints
    bool running, visible;
    int last;
  };
  // Run lasts 300 ms at 50 ms a tick, so an unbroken run records the first frame and six more.
  // asLoopReverse shows an end frame twice, as the way back begins on it. Three repetitions of
  // three frames are still running after seven, while two end after six. The last two cases make
  // one pass in spite of their 5 repetitions.
  for (const Case& c : {
           Case{asLoop, 1, {0, 1, 2, 0, 1, 2, 0}, true, true, 0},
           Case{asLoopReverse, 1, {0, 1, 2, 2, 1, 0, 0}, true, true, 0},
           Case{asRepeat, 3, {0, 1, 2, 0, 1, 2, 0}, true, true, 0},
           Case{asRepeat, 2, {0, 1, 2, 0, 1, 2}, false, true, 2},
           Case{asRepeatFirst, 5, {0, 1, 2, 0}, false, true, 0},
           Case{asRepeatHide, 5, {0, 1, 2}, false, false, 2},
       }) {
    SCOPED_TRACE(c.style);
    // A case that hides the control must not affect the next one.
    ani->SetVisible(true);
    ani->SetAnimationStyle(c.style);
    ani->SetRepetitions(c.repetitions);
    ani->SetStopFrame(2);
    ani->SetInterval(50);
    EXPECT_EQ(Run(300), c.frames);
    EXPECT_EQ(ani->Animate(), c.running);
    EXPECT_EQ(ani->Visible(), c.visible);
    EXPECT_EQ(ani->CurrentFrame(), c.last);
    ani->Stop();
  }
  ani->SetAnimationStyle(asLoopHide);
  // The asRepeatHide case has just left the control hidden.
  ani->SetVisible(true);
  Run(100);
  ani->Stop();
  EXPECT_FALSE(ani->Visible());
  // The control is still hidden here, so the final check shows both that the second run brought it
  // back and that its Stop did not hide it.
  ani->SetDesigning(true);  // not in the designer
  Run(100);
  ani->Stop();
  EXPECT_TRUE(ani->Visible());
}

TEST_F(Animation, ReverseRunsFromStopFrameDownAndRepetitionsOfZeroAreIgnored) {
  ani->SetAniBool(3, true);
  ani->SetRepetitions(0);
  EXPECT_EQ(ani->Repetitions(), 1);
  ani->SetAnimationStyle(asRepeat);
  ani->SetInterval(50);
  // There is time for eight ticks, yet four frames come: a single pass, so the 0 did not replace
  // the repetition count of 1.
  EXPECT_EQ(Run(400), (std::vector<int>{3, 2, 1, 0}));
  EXPECT_EQ(ani->CurrentFrame(), 0);
}

TEST_F(Animation, TheRangeIsOrderedAndFramesOutsideItAreIgnored) {
  ani->SetStopFrame(1);
  ani->SetStartFrame(3);  // above StopFrame: the range swaps
  EXPECT_EQ(ani->StartFrame(), 1);
  EXPECT_EQ(ani->StopFrame(), 3);
  // 4 is the first index past the images. Cut to a byte, 256 would turn into 0 and -1 into 255, so
  // both show that the value is checked whole.
  for (int bad : {4, 256, -1}) {
    ani->SetStartFrame(bad);
    ani->SetStopFrame(bad);
  }
  EXPECT_EQ(ani->StartFrame(), 1);
  EXPECT_EQ(ani->StopFrame(), 3);
  ani->Last();
  EXPECT_EQ(ani->CurrentFrame(), 3);
  ui.Pump();
  EXPECT_EQ(Shown(), clYellow);
  ani->Next();  // at the end: nothing
  EXPECT_EQ(ani->CurrentFrame(), 3);
  ani->Prev();
  EXPECT_EQ(ani->CurrentFrame(), 2);
  // The first frame is that of the range, 1, not that of the list.
  ani->First();
  EXPECT_EQ(ani->CurrentFrame(), 1);
  ani->Prev();
  EXPECT_EQ(ani->CurrentFrame(), 1);
  ani->Play();
  ani->Next();  // no moving while it runs
  EXPECT_EQ(ani->CurrentFrame(), 1);
  ani->Stop();
}

TEST_F(Animation, ANewListSetsTheRangeFromItsOwnImagesWhateverFrameShowedBefore) {
  ani->Last();
  ASSERT_EQ(ani->CurrentFrame(), 3);
  auto* shorter = New<TZYKImageList>(form);
  shorter->Add(nullptr);
  for (TColor c : {clNavy, clOlive}) shorter->Items(0)->Add(Frame(c).Get(), nullptr);
  ani->SetImageList(shorter);  // frame 3 is beyond its images
  EXPECT_EQ(ani->StartFrame(), 0);
  EXPECT_EQ(ani->StopFrame(), 1);
  EXPECT_EQ(ani->CurrentFrame(), 0);
}

TEST_F(Animation, NothingToShowMeansNothingPlaysAndARunStopsAtItsNextTick) {
  auto* holder = New<TZYKImageList>(form);
  holder->Add(nullptr);  // an item without images
  ani->SetImageList(holder);
  ani->Play();
  EXPECT_FALSE(ani->Animate());
  auto* bitmaps = New<TZYKBitmapList>(form);
  bitmaps->Add(nullptr);
  bitmaps->Items(0)->SetBitmap(Solid(16, 16, clBlue).Get());
  ani->SetImageList(bitmaps);  // one bitmap: one frame
  EXPECT_EQ(ani->StopFrame(), 0);
  ani->SetImageList(list);
  ani->SetInterval(50);
  ani->Play();
  EXPECT_TRUE(ani->Animate());
  // The list goes away in the middle of a run; the two intervals that follow give the control a
  // tick on which to notice.
  list->Free();
  ui.Advance(100);
  EXPECT_FALSE(ani->Animate());
  ani->SetIndex(1, 5);
  form->Invalidate();
  ui.Pump();  // an empty control paints and does not crash
}

TEST_F(Animation, AHiddenControlPlaysOnlyWhenMakeVisibleIsSet) {
  // AniBool 1 decides whether starting may show a hidden control. With it off, Play is refused;
  // with it on, SetAnimate starts the run and makes the control visible.
  ani->SetVisible(false);
  ani->SetAniBool(1, false);
  ani->Play();
  EXPECT_FALSE(ani->Animate());
  EXPECT_FALSE(ani->Visible());
  ani->SetAniBool(1, true);
  ani->SetAnimate(true);
  EXPECT_TRUE(ani->Animate());
  EXPECT_TRUE(ani->Visible());
}

TEST_F(Animation, EveryTimerModeTicksByTheTestClockAndPoolIntervalsFit) {
  for (TZYKTimerMode mode : {tmThreaded, tmHiTimer, tmGlobalTimer}) {
    SCOPED_TRACE(mode);
    ani->SetTimerMode(mode);
    ani->SetInterval(50);
    // Three ticks follow the first frame, whichever source drives them.
    EXPECT_EQ(Run(150), (std::vector<int>{0, 1, 2, 3}));
    ani->Stop();
  }
  // Rounded up to the pool's 50 ms when its timer is obtained, and never past the largest interval.
  for (auto [asked, kept] : {std::pair<uint16_t, uint16_t>{120, 150}, {65535, 65500}}) {
    // The interval is set in another mode first, so that going to tmGlobalTimer is what obtains
    // the pool timer and adjusts the value.
    ani->SetTimerMode(tmThreaded);
    ani->SetInterval(asked);
    ani->SetTimerMode(tmGlobalTimer);
    EXPECT_EQ(ani->Interval(), kept);
  }
}

TEST_F(Animation, TheFormFileKeepsTheSettingsButNeverTheRun) {
  ani->SetTimerMode(tmThreaded);
  ani->SetStartFrame(1);
  ani->SetAnimationStyle(asLoopReverse);
  ani->Play();
  const std::string text = ComponentToText(form);
  // AnimationStyle does not contain this word, so the stored style cannot upset the search.
  EXPECT_EQ(text.find("Animate"), std::string::npos) << text;
  EXPECT_NE(text.find("StartFrame = 1"), std::string::npos) << text;
  EXPECT_NE(text.find("StopFrame = 3"), std::string::npos) << text;
  auto* copy = New<TForm>(Application);
  TextToComponent(text, copy);
  auto* read = Cast<TZYKAniCtrl>(copy->FindComponent("Ani"));
  ASSERT_TRUE(read);
  EXPECT_FALSE(read->Animate());
  EXPECT_EQ(read->TimerMode(), tmThreaded);
  EXPECT_TRUE(read->TickSource().HiTimer());
  // Unlike a new control, which holds a pool timer, one read in threaded mode has none.
  EXPECT_EQ(read->TickSource().Ident(), 0);
  // The copy rests on its StartFrame, although the original was playing when it was written.
  EXPECT_EQ(read->CurrentFrame(), 1);
  EXPECT_EQ(read->AnimationStyle(), asLoopReverse);
  copy->Free();
}

TEST_F(Animation, TransparentFramesShowOverTheParentsPicture) {
  auto* panel = New<TZYKBackPanel>(form);
  panel->SetParent(form);
  panel->SetBounds(100, 20, 120, 100);
  auto* picture = New<TZYKImageList>(form);
  picture->Add(nullptr);
  picture->Items(0)->Add(Solid(16, 16, clTeal).Get(), nullptr);
  panel->SetImageList(picture);
  auto* masked = New<TZYKImageList>(form);
  // These frames are white from row 8 down, so a single frame offers both a solid and a
  // see-through pixel to test.
  masked->Add(nullptr);
  for (TColor c : kFrames) {
    auto frame = Solid(16, 16, c);
    frame->Canvas().Brush().SetColor(clWhite);
    frame->Canvas().FillRect(TRect{0, 8, 16, 16});  // the bottom half white: left out
    masked->Items(0)->Add(frame.Get(), nullptr);
  }
  auto* over = New<TZYKAniCtrl>(form);
  over->SetParent(panel);
  over->SetBounds(20, 20, 16, 16);
  over->SetImageList(masked);
  over->SetTransparent(true);
  over->SetInterval(50);
  ui.Pump();
  over->Play();
  ui.Advance(50);
  // One tick after Play frame 1 is showing: row 3 is its own lime, and row 12 lets the panel's
  // teal through.
  EXPECT_EQ(ui.Pixel(over, {8, 3}), clLime);
  EXPECT_EQ(ui.Pixel(over, {8, 12}), clTeal);
  // The picture is for looking at, not part of the test; it is saved only when the variable names
  // a directory.
  if (const char* dir = std::getenv("ZYK_PICTURES")) ui.SavePicture(std::string(dir) + "/animation.png");
}

}  // namespace
}  // namespace zyk
