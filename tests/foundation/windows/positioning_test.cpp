// Placing windows and forms, running a form modally, waiting with messages
// handled while the program sleeps on the clock, and the exploding-rectangle effect.
#include <zyk/foundation/windows/positioning.h>

#include <gtest/gtest.h>

#include <zyk/foundation/application/application.h>
#include <zyk/foundation/windows/explode.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/gdi/bitmaps/bitmap.h>
#include <zyk/platform/rtl/datetime/clock.h>
#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/display.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/painting/nonclient.h>
#include <zyk/platform/user/painting/painting.h>
#include <zyk/platform/user/windows/windows.h>
#include "../../platform/system/child_process.h"

#include <zyk/platform/rtl/objects/properties.h>

namespace zyk {
namespace {

TEST(Positioning, PlacesInsideTheTargetAndBackOntoTheScreen) {
  const TSize screen{1000, 800};
  const TRect whole{0, 0, 1000, 800};
  struct Case {
    TSize window;
    TRect target;
    TZYKDlgPosition position;
    TPoint expected;
  };
  // bpCenterRight in the target 100..500 by 50..450 gives left 500 - 200 = 300 and top 50 + (400 -
  // 100) / 2 = 200. The 400 by 400 window at (700, 500) would reach 1100 by 900, past the screen,
  // so it ends at the target's far edges instead: 900 - 400 = 500 and 700 - 400 = 300.
  const Case cases[] = {
      {{200, 100}, whole, bpBottomRight, {800, 700}},
      {{200, 100}, whole, bpCenter, {400, 350}},
      {{200, 100}, whole, bpCustom, {0, 0}},
      {{200, 100}, {100, 50, 500, 450}, bpTopCenter, {200, 50}},
      {{200, 100}, {100, 50, 500, 450}, bpCenterRight, {300, 200}},
      {{200, 100}, {100, 50, 500, 450}, bpBottomLeft, {100, 350}},
      // Larger than the target: edges that would leave it, or the screen, fall back to 0 or the target's edge.
      {{400, 400}, {100, 100, 300, 300}, bpCenter, {0, 0}},
      {{400, 400}, {700, 500, 900, 700}, bpTopLeft, {500, 300}},
      {{100, 100}, {0, 0, 1200, 900}, bpBottomRight, {1100, 800}},
      {{100, 100}, whole, static_cast<TZYKDlgPosition>(12), {0, 0}},
  };
  for (const Case& c : cases) {
    const TPoint at = ZYKPositionOf(c.window, c.target, c.position, screen);
    EXPECT_EQ(at, c.expected) << static_cast<int>(c.position) << " at " << at.X << "," << at.Y;
  }
}

class WindowPlacing : public ::testing::Test {
 protected:
  void SetUp() override {
    form = New<TForm>(Application);
    form->SetBounds(10, 10, 200, 100);
    ui.Show(form);
  }
  TRect Bounds() const {
    TRect r;
    win::GetWindowRect(form->Handle(), &r);
    return r;
  }
  TestUi ui;
  TForm* form = nullptr;
  // Must stay below ui: members are initialised in declaration order, and the metrics are to come
  // from the test desktop.
  const int screenW = win::GetSystemMetrics(win::SM_CXSCREEN);
  const int screenH = win::GetSystemMetrics(win::SM_CYSCREEN);
};

TEST_F(WindowPlacing, CenterWindowStepsOnlyChangeTheHeight) {
  ZYKCenterWindow(form->Handle(), 0);
  const TRect centred = Bounds();
  EXPECT_EQ(centred.Left, (screenW - 200) / 2);
  EXPECT_EQ(centred.Top, (screenH - 100) / 2);
  EXPECT_EQ(centred.Width(), 200);
  // The second argument moves the window up: 0 puts half of the free height above it, 1 only a
  // third. The left edge is the same for both.
  ZYKCenterWindow(form->Handle(), 1);
  EXPECT_EQ(Bounds().Left, centred.Left);
  EXPECT_EQ(Bounds().Top, (screenH - 100) / 3);
  ZYKPositionWindow(form->Handle(), {0, 0, screenW, screenH}, bpBottomRight, false);
  EXPECT_EQ(Bounds(), (TRect{screenW - 200, screenH - 100, screenW, screenH}));
}

TEST_F(WindowPlacing, CenterChildKeepsTheChildOnTheScreen) {
  auto* parent = New<TForm>(Application);
  parent->SetBounds(screenW - 50, 100, 100, 100);
  ZYKCenterChild(parent, form, false);
  // The parent's middle lies at screenW, so plain centring would give screenW - 100 and leave half
  // of the child past the right edge. It is pulled back until it just fits.
  EXPECT_EQ(form->Left(), screenW - 200);
  EXPECT_EQ(form->Top(), 100 + (100 - 100) / 2);
  EXPECT_EQ(form->Position(), poDefault);
  // Wider than the screen by 40: fitting the right edge would give a left of -40, so the left edge
  // wins with 0.
  form->SetBounds(0, 0, screenW + 40, 100);
  ZYKCenterChild(parent, form, false);
  EXPECT_EQ(form->Left(), 0);
  EXPECT_EQ(ZYKCenterChild(nullptr, form, true), 0);
  form->SetBounds(0, 0, 200, 100);
  ZYKCenterForm(form);
  EXPECT_EQ(form->BoundsRect(),
            (TRect{(screenW - 200) / 2, (screenH - 100) / 2, (screenW + 200) / 2, (screenH - 100) / 2 + 100}));
}

TEST_F(WindowPlacing, TargetRectangles) {
  TRect r;
  ZYKDlgGetTargetRect(brScreen, r);
  EXPECT_EQ(r, (TRect{0, 0, screenW, screenH}));
  Application->SetMainForm(form);
  ZYKDlgGetTargetRect(brMainForm, r);
  EXPECT_EQ(r, form->BoundsRect());
}

/// A clock whose tick count moves one millisecond each time it is read.

int postedSeen = 0;
// A window procedure is a plain function pointer and cannot capture, so the count lives in a
// global that the test resets.
win::LRESULT CALLBACK_Counter(win::HWND hwnd, win::UINT msg, win::WPARAM w, win::LPARAM l) {
  if (msg == win::WM_USER + 5) ++postedSeen;
  return win::DefWindowProc(hwnd, msg, w, l);
}

TEST_F(WindowPlacing, WaitHandlesMessagesAndSleepsOnTheClockTimersRunOn) {
  win::WNDCLASSEX wc;
  wc.lpfnWndProc = &CALLBACK_Counter;
  wc.lpszClassName = "ZykWaitProbe";
  win::RegisterClassEx(&wc);
  const win::HWND probe = win::CreateWindowEx(0, "ZykWaitProbe", "", 0, 0, 0, 0, 0, win::HWND_MESSAGE, 0, 0, nullptr);
  postedSeen = 0;
  // Posted before the zero and negative waits, so that a count still at 0 after them proves they
  // handle no messages.
  win::PostMessage(probe, win::WM_USER + 5, 0, 0);
  const uint64_t start = user::CurrentDisplay()->Now();
  ZYKWait(0);
  ZYKWait(-5);
  EXPECT_EQ(postedSeen, 0);
  EXPECT_EQ(user::CurrentDisplay()->Now(), start) << "returned at once";
  ZYKWait(100);
  EXPECT_EQ(postedSeen, 1);
  // The headless display's clock moves only while the program sleeps: it slept through the wait, not spun.
  EXPECT_GE(user::CurrentDisplay()->Now() - start, 100u);
  EXPECT_LT(user::CurrentDisplay()->Now() - start, 200u);
  win::DestroyWindow(probe);
}

// Counts destructions in a static, since ZYKShowModal creates and frees the form itself and leaves
// the test no object to ask.
class TCountedForm : public TForm {
  ZYK_LOCAL_CLASS(TCountedForm, TForm)

 public:
  static inline int destroyed = 0;

 protected:
  void Destroy() override {
    ++destroyed;
    Inherited::Destroy();
  }
};
void TCountedForm::Describe(ClassBuilder<TCountedForm>&) {}

TEST_F(WindowPlacing, ShowModalAnswersTheResultAndFreesTheForm) {
  TCountedForm::destroyed = 0;
  TCustomForm* shown = nullptr;
  // Has to be in place before ZYKShowModal, which does not return until the form has a modal
  // result.
  ui.AnswerModal([&](TCustomForm& modal) {
    shown = &modal;
    modal.SetModalResult(mrYes);
  });
  EXPECT_EQ(ZYKShowModal(TCountedForm::StaticClass(), Application), mrYes);
  // The form is already freed here, so the pointer may be compared but not followed.
  EXPECT_NE(shown, nullptr);
  EXPECT_EQ(TCountedForm::destroyed, 1);
}

TEST(Explode, StepsAndTheRectanglesOfEachRun) {
  // Step counts below 4 are replaced by 40; 4 is the first one kept.
  for (int32_t steps : {0, 2, 3}) EXPECT_EQ(ZYKExplodeSteps(steps), 40);
  EXPECT_EQ(ZYKExplodeSteps(4), 4);
  const TRect window{100, 100, 300, 200};
  const std::vector<TRect> straight = ZYKExplodeRects({0, 0}, window, 4);
  ASSERT_EQ(straight.size(), 4u);
  // Step 1 of 4 covers a quarter of the way from (0, 0) to (100, 100) and has a quarter of the
  // size: 50 by 25.
  EXPECT_EQ(straight[0], (TRect{25, 25, 75, 50}));
  EXPECT_EQ(straight.back(), window);

  // The way point is (50, 200). A quarter of the way from there to (100, 100) is (62, 175), and
  // the size grows from 20 by 10: 180 / 4 = 45 and 90 / 4 = 22 are added.
  const std::vector<TRect> grow = ZYKExplodeRects2({0, 0}, window, 4, {20, 10}, false);
  ASSERT_EQ(grow.size(), 4u);
  // Growth starts at the way point (half way across, at the form's bottom edge).
  EXPECT_EQ(grow[0], (TRect{62, 175, 62 + 45 + 20, 175 + 22 + 10}));
  EXPECT_EQ(grow.back(), window);
  // With travel, four rectangles of the fixed 20 by 10 size first move from the start to the way
  // point, then the four of the growth follow.
  const std::vector<TRect> travel = ZYKExplodeRects2({0, 0}, window, 4, {20, 10}, true);
  ASSERT_EQ(travel.size(), 8u);
  EXPECT_EQ(travel[0], (TRect{12, 50, 32, 60}));
  EXPECT_EQ(travel[3], (TRect{50, 200, 70, 210}));
}

TEST_F(WindowPlacing, AnExplosionLeavesTheScreenAsItWas) {
  win::HDC screen = win::GetDC(0);
  const std::vector<TRect> run = ZYKExplodeRects({0, 0}, Bounds(), 4);
  std::vector<win::COLORREF> before;
  // Samples the top left corners of the rectangles the first effect passes through, where a
  // leftover outline would show.
  for (const TRect& r : run) before.push_back(win::GetPixel(screen, r.Left, r.Top));
  ZYKExplodeFormExt(form, 0, 0, 4, 1);
  ZYKExplodeFormExt2(form, 0, 0, 4, 20, 10, 1, true);
  for (size_t i = 0; i < run.size(); ++i) EXPECT_EQ(win::GetPixel(screen, run[i].Left, run[i].Top), before[i]) << i;
  win::ReleaseDC(0, screen);
}

// The previous instance, in the one process that the headless display shows: a window of the application's class
// and title stands for it. The program that started second (a child process, so that the start-up lock is held by
// another) restores it when minimised and raises it otherwise, and never finds its own window.
TEST(PreviousInstance, IsRestoredWhenMinimisedRaisedOtherwiseAndNeverTheOwnWindow) {
  TestUi ui;
  InitApplication();
  Application->SetTitle("zyk previous");
  // Has to exist before the child starts: it is the first instance, the one that the child's
  // object finds running.
  Owned<TZYKApplication> first = MakeOwned<TZYKApplication>(nullptr);
  ASSERT_FALSE(first->PrevInstance());
  for (const bool minimised : {true, false}) {
    // The child reports through its exit status, one bit for each failed check: 5 means that the
    // caption was not blanked (1) and the window was not raised (4).
    const int status = testing::RunInChild([&] {
      TZYKApplication* second = New<TZYKApplication>(nullptr);
      TZYKApplication* saved = ZYKApplication;
      // ZYKActivatePrevInstance works on the global, so the second instance stands in for it and
      // the saved one returns before the second is freed.
      ZYKApplication = second;
      const win::HWND other = win::CreateWindowEx(0, "TApplication", "zyk previous", win::WS_OVERLAPPEDWINDOW, 0, 0,
                                                  200, 100, 0, 0, 0, nullptr);
      // Created and shown after the other window, so that only the activation can explain the
      // other one being on top.
      const win::HWND front = win::CreateWindowEx(0, "TApplication", "in front", win::WS_OVERLAPPEDWINDOW, 0, 0, 200,
                                                  100, 0, 0, 0, nullptr);
      win::ShowWindow(other, minimised ? win::SW_SHOWMINIMIZED : win::SW_SHOWNORMAL);
      win::ShowWindow(front, win::SW_SHOWNORMAL);
      const win::HWND own = Application->Handle();
      ZYKActivatePrevInstance();
      // Starts as "x" so that a blank result must come from the call and not from an empty buffer.
      char caption[64] = "x";
      win::GetWindowText(own, caption, sizeof caption);
      int faults = 0;
      if (caption[0] != 0) faults |= 1;       // the own caption is blanked
      if (win::IsIconic(other)) faults |= 2;  // restored
      // Walks down the z-order from the top and stops at whichever of the two windows comes first.
      win::HWND above = win::GetTopWindow(0);
      while (above && above != other && above != front) above = win::GetWindow(above, win::GW_HWNDNEXT);
      if (!minimised && above != other) faults |= 4;  // raised above the window that was in front
      if (win::FindWindow("TApplication", "zyk previous") != other) faults |= 8;
      ZYKApplication = saved;
      second->Free();
      return faults;
    });
    EXPECT_EQ(status, 0) << (minimised ? "minimised" : "normal");
  }
  // Without a previous instance nothing changes, the caption included.
  const win::HWND own = Application->Handle();
  // The first instance answered false to PrevInstance above, so this call takes the path that
  // leaves the title alone.
  TZYKApplication* saved = ZYKApplication;
  ZYKApplication = first.Get();
  ZYKActivatePrevInstance();
  ZYKApplication = saved;
  char caption[64] = {};
  win::GetWindowText(own, caption, sizeof caption);
  EXPECT_STREQ(caption, "zyk previous");
}

}  // namespace
}  // namespace zyk
