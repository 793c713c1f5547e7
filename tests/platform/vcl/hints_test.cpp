// Hints: the pop-up that comes when the mouse rests on a control, on the test clock.
#include <gtest/gtest.h>

#include <cstdlib>

#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/sysutils/strings.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/stdctrls/panel.h>

namespace zyk {
namespace {

// Only the first bar divides, so "a|b|c" gives "a" and "b|c". Without a bar both parts are the
// whole text, while a bar at either end leaves that part empty.
TEST(HintText, TheShortPartComesBeforeTheBarAndTheLongAfterIt) {
  struct Case {
    const char* hint;
    const char* shortHint;
    const char* longHint;
  };
  for (const Case& c : {Case{"Open|Opens a file", "Open", "Opens a file"}, Case{"Plain", "Plain", "Plain"},
                        Case{"|Only long", "", "Only long"}, Case{"Short|", "Short", ""}, Case{"a|b|c", "a", "b|c"},
                        Case{"", "", ""}}) {
    EXPECT_EQ(GetShortHint(c.hint), c.shortHint) << c.hint;
    EXPECT_EQ(GetLongHint(c.hint), c.longHint) << c.hint;
  }
}

// Sets up a form with two panels side by side, each with a short and a long hint. Time moves only
// through ui.Advance, so the pauses can be checked to within milliseconds.
class Hints : public ::testing::Test {
 protected:
  void SetUp() override {
    // Application owns the form and the form its panels, so the pointers below own nothing.
    // ShowHint is set on the form, and the panels take it from there.
    form = New<TForm>(Application);
    form->SetBounds(40, 40, 360, 260);
    form->SetShowHint(true);
    save = Add(10, 10, "Save|Saves the file");
    open = Add(150, 10, "Open|Opens a file");
    ui.Show(form);
  }
  TPanel* Add(int left, int top, const std::string& hint) {
    auto* p = New<TPanel>(form);
    p->SetParent(form);
    p->SetBounds(left, top, 100, 60);
    p->SetHint(hint);
    return p;
  }
  /// The text of the hint that shows now; empty when none does.
  std::string Showing() {
    // The hint window may be absent, or may exist without a handle or hidden; in each case nothing
    // shows. The handle is tested first, so that asking doesn't create it.
    THintWindow* w = Application->HintWindow();
    return w && w->HandleAllocated() && win::IsWindowVisible(w->Handle()) ? std::string(w->Caption()) : "";
  }
  void Look(const std::string& name) {
    // Pictures are saved only when ZYK_PICTURES names a directory; otherwise this does nothing.
    if (const char* dir = std::getenv("ZYK_PICTURES")) ui.SavePicture(std::string(dir) + "/" + name + ".png");
  }
  TestUi ui;
  TForm* form = nullptr;
  TPanel* save = nullptr;
  TPanel* open = nullptr;
};

TEST_F(Hints, AHintShowsWhenTheMouseHasRestedAndGoesAfterItsTime) {
  ui.MoveTo(save, TPoint{20, 20});
  // Bounds the pause from both sides: nothing after 490 ms, the hint after 490 + 20 = 510.
  ui.Advance(490);
  EXPECT_EQ(Showing(), "");
  ui.Advance(20);
  ASSERT_EQ(Showing(), "Save");
  THintWindow* w = Application->HintWindow();
  // Below the pointer, in the hint colour, drawn over the form.
  const TPoint pointer = save->ClientToScreen({20, 20});
  EXPECT_EQ(w->Left(), pointer.X);
  EXPECT_GT(w->Top(), pointer.Y);
  // The point is two pixels in from the right edge, clear of the text, so it shows the plain
  // background.
  EXPECT_EQ(ui.Pixel(w, {w->ClientWidth() - 2, w->ClientHeight() / 2}), MakeColor(ColorToRGB(clInfoBk)));
  Look("hint");
  // Moving within the control keeps it; after the hide pause it goes, and comes back only from elsewhere.
  ui.MoveTo(save, TPoint{30, 25});
  EXPECT_EQ(Showing(), "Save");
  ui.Advance(2500);
  EXPECT_EQ(Showing(), "");
  // The hint has had its time for this control, so more movement inside it must not start a new
  // one.
  ui.MoveTo(save, TPoint{40, 30});
  ui.Advance(1000);
  EXPECT_EQ(Showing(), "");
}

TEST_F(Hints, AHintChangedWhileItShowsShowsTheNewText) {
  ui.MoveTo(save, TPoint{20, 20});
  ui.Advance(510);
  ASSERT_EQ(Showing(), "Save");
  // The visible window has to follow at once, without a new pause; the change to the other panel
  // must not reach it.
  save->SetHint("Save all|Saves every file");
  EXPECT_EQ(Showing(), "Save all");
  open->SetHint("Open many");  // not the one that shows
  EXPECT_EQ(Showing(), "Save all");
}

TEST_F(Hints, TheNextControlsHintFollowsAfterTheShortPause) {
  ui.MoveTo(save);
  ui.Advance(600);
  ASSERT_EQ(Showing(), "Save");
  ui.MoveTo(open);
  // 60 ms would be far too short for a first hint. It is enough here because one was showing when
  // the mouse moved on.
  ui.Advance(60);
  EXPECT_EQ(Showing(), "Open");
}

TEST_F(Hints, APressOrAKeyEndsTheHint) {
  ui.MoveTo(save);
  ui.Advance(600);
  ASSERT_EQ(Showing(), "Save");
  ui.Click(save);
  EXPECT_EQ(Showing(), "");
  ui.MoveTo(open);
  ui.Advance(600);
  ASSERT_EQ(Showing(), "Open");
  // Keys go to the focused window, so the panel under the mouse is given the focus first.
  win::SetFocus(open->Handle());
  ui.Key(win::VK_SPACE);
  EXPECT_EQ(Showing(), "");
  // And one waiting to come does not.
  ui.MoveTo(save);
  ui.Advance(100);
  // Called after 100 ms, before the pause ends, so it has to stop the waiting hint and not just
  // hide a visible one.
  Application->CancelHint();
  ui.Advance(1000);
  EXPECT_EQ(Showing(), "");
}

TEST_F(Hints, TheHintWindowTakesNeitherTheFocusNorTheMouse) {
  ui.MoveTo(save, TPoint{20, 20});
  ui.Advance(600);
  THintWindow* w = Application->HintWindow();
  ASSERT_TRUE(w);
  EXPECT_EQ(win::GetActiveWindow(), form->Handle());
  // A press on the hint lands on the panel beneath it.
  int presses = 0;
  save->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { ++presses; };
  // Takes a point inside the hint to screen coordinates and then to those of the panel beneath.
  // The check after it makes sure the point is still on the panel, as a press lower down would
  // land on the form.
  const TPoint onHint = save->ScreenToClient(w->ClientToScreen({3, 3}));
  ASSERT_TRUE(onHint.Y < save->Height());
  ui.Click(save, onHint);
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(win::GetActiveWindow(), form->Handle());
}

TEST_F(Hints, ADragStartingEndsTheHint) {
  save->SetDragMode(dmAutomatic);
  ui.MoveTo(save);
  ui.Advance(600);
  ASSERT_EQ(Showing(), "Save");
  // With automatic dragging, the press itself starts the drag; the release afterwards ends it, so
  // that it doesn't outlast the test.
  ui.Press();
  ui.Pump();
  EXPECT_TRUE(save->Dragging());
  EXPECT_EQ(Showing(), "");
  ui.Release();
  ui.Pump();
}

TEST_F(Hints, TheControlAndTheApplicationMayChangeOrRefuseTheHint) {
  // The old procedure is captured before the new one replaces it, and gets every other message.
  // Changing HintStr in place changes what is shown: "Save" becomes "Saved at Save".
  save->WindowProc = [old = save->WindowProc](TMessage& m) {
    if (m.Msg == CM_HINTSHOW) {
      auto* info = reinterpret_cast<THintInfo*>(m.LParam);
      info->HintStr = "Saved at " + info->HintStr;
      info->HideTimeout = 0;  // stays while the mouse does
      return;
    }
    old(m);
  };
  open->WindowProc = [old = open->WindowProc](TMessage& m) {
    if (m.Msg == CM_HINTSHOW) {
      // A result other than zero refuses the hint.
      m.Result = 1;  // no hint here
      return;
    }
    old(m);
  };
  ui.MoveTo(save);
  ui.Advance(600);
  EXPECT_EQ(Showing(), "Saved at Save");
  ui.Advance(10000);
  EXPECT_EQ(Showing(), "Saved at Save");
  ui.MoveTo(open);
  ui.Advance(600);
  EXPECT_EQ(Showing(), "");

  std::vector<std::string> offered;
  // The application is asked after the control, so it is offered the text the control has already
  // changed, and can still refuse it.
  Application->OnShowHint = [&](std::string& text, bool& canShow, THintInfo& info) {
    offered.push_back(text);
    EXPECT_EQ(info.HintControl, save);
    canShow = false;
  };
  // Leaves the panel and comes back, so that a new hint starts; the list then holds exactly one
  // offer.
  ui.MoveTo(form, TPoint{300, 200});
  ui.MoveTo(save);
  ui.Advance(600);
  EXPECT_EQ(offered, std::vector<std::string>{"Saved at Save"});
  EXPECT_EQ(Showing(), "");
}

TEST_F(Hints, ShowHintComesFromTheParentUntilSetAndTheApplicationCanTurnAllOff) {
  EXPECT_TRUE(save->ShowHint());  // from the form
  open->SetShowHint(false);
  EXPECT_FALSE(open->ParentShowHint());
  form->SetShowHint(false);
  EXPECT_FALSE(save->ShowHint());
  form->SetShowHint(true);
  EXPECT_TRUE(save->ShowHint());
  // A value set on the control itself cuts it loose from its parent, so turning the form back on
  // doesn't reach it.
  EXPECT_FALSE(open->ShowHint());
  ui.MoveTo(open);
  ui.Advance(600);
  EXPECT_EQ(Showing(), "");
  // The application's switch outranks the control's: save still has ShowHint true, and yet nothing
  // appears.
  Application->SetShowHint(false);
  ui.MoveTo(save);
  ui.Advance(600);
  EXPECT_EQ(Showing(), "");
}

TEST_F(Hints, TheLongHintOfTheControlUnderTheMouseGoesToOnHint) {
  auto* inner = New<TPanel>(form);
  inner->SetParent(save);
  inner->SetBounds(5, 5, 20, 20);  // no hint of its own: its parent's
  std::vector<std::string> hints;
  Application->OnHint = [&](TObject*) { hints.push_back(Application->Hint()); };
  ui.MoveTo(open);
  ui.MoveTo(save, TPoint{60, 40});
  ui.MoveTo(inner);
  ui.MoveTo(form, TPoint{300, 200});
  // Entering the inner panel reports its parent's text a second time, and the form, which has no
  // hint, clears it with an empty one.
  EXPECT_EQ(hints, (std::vector<std::string>{"Opens a file", "Saves the file", "Saves the file", ""}));
  // The inner panel's hint is its parent's, in the pop-up too.
  ui.MoveTo(inner);
  ui.Advance(600);
  EXPECT_EQ(Showing(), "Save");
}

TEST_F(Hints, AControlFreedWhileItsHintWaitsOrShowsLeavesNothingBehind) {
  ui.MoveTo(save);
  ui.Advance(100);
  // Freed 100 ms into the pause, with the hint still to come; the time that follows must not bring
  // up a hint for a control that is gone.
  save->Free();
  ui.Advance(1000);
  EXPECT_EQ(Showing(), "");
  ui.MoveTo(open);
  ui.Advance(600);
  ASSERT_EQ(Showing(), "Open");
  open->Free();
  EXPECT_EQ(Showing(), "");  // it goes with its control
  // Runs past the time at which the hint would have gone by itself, so a timer left behind would
  // act on the freed panel here.
  ui.Advance(5000);
  ui.Pump();
}

/// A hint window of the application's own: a class of its own shows the hints once named.
class TGreenHint : public THintWindow {
  ZYK_LOCAL_CLASS(TGreenHint, THintWindow)

 public:
  void ActivateHint(TRect rect, const std::string& hint) override {
    // The colour is set before the inherited call, which shows the window, so it is lime from its
    // first painting.
    SetColor(clLime);
    Inherited::ActivateHint(rect, hint);
  }
};
void TGreenHint::Describe(ClassBuilder<TGreenHint>&) {}

TEST_F(Hints, HintsShowInTheNamedWindowClassOnSeveralLines) {
  HintWindowClass = TGreenHint::StaticClass();
  save->SetHint("First line\nsecond line");
  ui.MoveTo(save);
  ui.Advance(600);
  THintWindow* w = Application->HintWindow();
  // Put back before the checks: ASSERT_TRUE leaves the test when it fails, and later tests would
  // otherwise get the green window.
  HintWindowClass = THintWindow::StaticClass();
  ASSERT_TRUE(w);
  EXPECT_TRUE(Cast<TGreenHint>(w));
  EXPECT_EQ(ui.Pixel(w, {w->ClientWidth() - 2, 3}), clLime);
  // Measures a single line in the same window for comparison; the real one has to be more than 8
  // pixels taller.
  const TRect one = w->CalcHintRect(400, "First line", nullptr);
  EXPECT_GT(w->Height(), one.Height() + 8);  // two lines of text
  Application->HideHint();
  Application->HideHint();  // harmless again
  EXPECT_EQ(Showing(), "");
}

}  // namespace
}  // namespace zyk
