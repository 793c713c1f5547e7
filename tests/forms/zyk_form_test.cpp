// The form add-on's messages: size limits as pixels or screen fractions, events of the broadcasts, moving,
// power requests, snapping to the screen edges, dropped files and the rescaling to the design resolution.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <zyk/forms/form/zyk_form.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/rtl/lists/strings_list.h>
#include <zyk/platform/user/user.h>
#include <zyk/platform/vcl/forms/form.h>
#include <zyk/platform/vcl/stdctrls/panel.h>

namespace zyk {
namespace {

// The add-on is created on a form of 400 by 300 at 100, 100 and owned by it. The tests then drive
// the form by messages or by its own methods and watch what the add-on changes or reports.
class ZYKFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = New<TForm>(Application);
    form->SetBounds(100, 100, 400, 300);
    addOn = New<TZYKForm>(form);
    addOn->SetEnabled(false);
    addOn->SetEnabled(true);  // switched on at run time: hooked
  }
  win::HWND Window() const { return form->Handle(); }
  // Asks the form for its size limits as the system would. The structure is filled with
  // recognisable values first, so a field that nobody changes comes back as 1000 by 900, 1100 by
  // 950 or 10 by 10.
  win::MINMAXINFO MinMax() {
    win::MINMAXINFO info{};
    info.ptMaxSize = {1000, 900};
    info.ptMaxTrackSize = {1100, 950};
    info.ptMinTrackSize = {10, 10};
    win::SendMessage(Window(), win::WM_GETMINMAXINFO, 0, reinterpret_cast<win::LPARAM>(&info));
    return info;
  }
  TestUi ui;  // screen 1280 x 1024
  TForm* form = nullptr;
  TZYKForm* addOn = nullptr;
};

// The indices that SetInteger, GetInteger and Resolved take. The order matters, as it has to match
// the add-on's; the last index is 7.
enum { kTrackMaxHeight, kTrackMaxWidth, kTrackMinHeight, kTrackMinWidth, kMaxHeight, kMaxWidth, kMaxPosX, kMaxPosY };

TEST_F(ZYKFormTest, LimitsAreScreenFractionsOrPixelsAndATrackLimitNeverCrossesTheOpposite) {
  // A negative value is a fraction of the screen: -2 is half of 1280, so it resolves to 640, while
  // GetInteger keeps returning -2.
  addOn->SetInteger(kTrackMaxWidth, -2);
  EXPECT_EQ(addOn->Resolved(kTrackMaxWidth), 640);
  // The limits are compared by their resolved values: 700 exceeds 640 and is refused, 600 fits.
  addOn->SetInteger(kTrackMinWidth, 700);
  EXPECT_EQ(addOn->GetInteger(kTrackMinWidth), 0) << "above the maximum: refused";
  addOn->SetInteger(kTrackMinWidth, 600);
  EXPECT_EQ(addOn->GetInteger(kTrackMinWidth), 600);
  // 500 would fall below the minimum of 600, so the earlier -2 stays.
  addOn->SetInteger(kTrackMaxWidth, 500);
  EXPECT_EQ(addOn->GetInteger(kTrackMaxWidth), -2) << "below the minimum: refused";
  addOn->SetInteger(kTrackMaxHeight, -1);
  EXPECT_EQ(addOn->Resolved(kTrackMaxHeight), 1024);
  // A divisor of -101 is out of range and leaves the -1 in place.
  addOn->SetInteger(kTrackMaxHeight, -101);
  EXPECT_EQ(addOn->GetInteger(kTrackMaxHeight), -1);
  // Index 8 lies just past the last one: the write is ignored and the read gives 0.
  addOn->SetInteger(8, 5);
  EXPECT_EQ(addOn->GetInteger(8), 0);

  // Right and bottom carry the width and the height.
  addOn->SetMaximizedRect(Rect(10, 20, 300, 200));
  EXPECT_EQ(addOn->GetInteger(kMaxPosX), 10);
  EXPECT_EQ(addOn->GetInteger(kMaxPosY), 20);
  EXPECT_EQ(addOn->GetInteger(kMaxWidth), 300);
  EXPECT_EQ(addOn->GetInteger(kMaxHeight), 200);
}

TEST_F(ZYKFormTest, TheResolvedLimitsBoundTheWindowAndStayWithinTheScreen) {
  // Width comes first, then height. Both widths, 2000 and 1500, exceed the screen and are cut to
  // 1280; the zero height sets no limit, so the 950 of the incoming structure survives.
  addOn->SetTrackMaxValues({2000, 0});
  addOn->SetTrackMinValues({1500, 200});
  addOn->SetMaximizedRect(Rect(-4, 0, -2, 500));  // half the screen wide, 500 high, at a quarter across
  addOn->SetEnabled(false);
  addOn->SetEnabled(true);  // Init again: the limits are resolved against the screen
  EXPECT_EQ(addOn->Resolved(kTrackMaxWidth), 1280);
  EXPECT_EQ(addOn->Resolved(kTrackMinWidth), 1280);
  const win::MINMAXINFO info = MinMax();
  EXPECT_EQ(info.ptMaxTrackSize, (win::POINT{1280, 950}));
  EXPECT_EQ(info.ptMinTrackSize, (win::POINT{1280, 200}));
  // Only X is tested here: -4 is a quarter of 1280, which is 320.
  EXPECT_EQ(info.ptMaxPosition, (win::POINT{320, info.ptMaxPosition.Y}));
  EXPECT_EQ(info.ptMaxSize, (win::POINT{640, 500}));

  // With its own events the application fills the structure itself.
  addOn->OnTrackInfo = [](TObject*, int& minW, int& minH, int& maxW, int& maxH) { maxW = 777; };
  addOn->OnMaximizeInfo = [](TObject*, int& x, int& y, int& w, int& h) { h = 333; };
  const win::MINMAXINFO own = MinMax();
  EXPECT_EQ(own.ptMaxTrackSize, (win::POINT{777, 950}));
  EXPECT_EQ(own.ptMinTrackSize, (win::POINT{10, 10}));
  EXPECT_EQ(own.ptMaxSize, (win::POINT{1000, 333}));
}

TEST_F(ZYKFormTest, ANewScreenSizeResolvesTheFractionsAgain) {
  addOn->SetInteger(kTrackMaxWidth, -2);
  int width = 0;
  addOn->OnDisplayChange = [&](TObject*, uint16_t x, uint16_t, uint16_t) { width = x; };
  // The second rectangle is the work area, 30 pixels lower than the screen. The fraction follows
  // the screen: 1600 / 2 is 800, with no need to switch the add-on off and on.
  ui.Driver().ChangeScreen(Bounds(0, 0, 1600, 900), Bounds(0, 0, 1600, 870));
  EXPECT_EQ(width, 1600);
  EXPECT_EQ(addOn->Resolved(kTrackMaxWidth), 800);
}

TEST_F(ZYKFormTest, BroadcastsBecomeEventsAndMessagesStillReachTheForm) {
  // Every handler adds a line to one list, so the comparison below checks the order and the number
  // of events as well as their values.
  std::vector<std::string> seen;
  addOn->OnIniChange = [&](TObject*, const std::string& s) { seen.push_back("ini " + s); };
  addOn->OnDevModeChange = [&](TObject*, const std::string& s) { seen.push_back("devmode " + s); };
  addOn->OnSpoolerStatus = [&](TObject*, int jobs) { seen.push_back("spooler " + std::to_string(jobs)); };
  addOn->OnCompacting = [&](TObject*, int v) { seen.push_back("compacting " + std::to_string(v)); };
  addOn->OnFontChange = [&](TObject*) { seen.push_back("font"); };
  addOn->OnTimeChange = [&](TObject*) { seen.push_back("time"); };
  addOn->OnSysColorChange = [&](TObject*) { seen.push_back("colours"); };
  addOn->OnPaintIcon = [&](TObject*) { seen.push_back("icon"); };
  addOn->OnAPMResume = [&](TObject*) { seen.push_back("resume"); };
  addOn->OnAPMCriticalResume = [&](TObject*) { seen.push_back("critical resume"); };
  addOn->OnDisplayChange = [&](TObject*, uint16_t x, uint16_t y, uint16_t bits) {
    seen.push_back("display " + std::to_string(x) + "x" + std::to_string(y) + "x" + std::to_string(bits));
  };
  const char* windows = "windows";
  win::SendMessage(Window(), win::WM_WININICHANGE, 0, reinterpret_cast<win::LPARAM>(windows));
  // With no section name in the message the event still comes, with an empty string.
  win::SendMessage(Window(), win::WM_WININICHANGE, 0, 0);
  win::SendMessage(Window(), win::WM_DEVMODECHANGE, 0, reinterpret_cast<win::LPARAM>("printer"));
  // The low word, 3, is the number of jobs that the event passes on; the 9 in the high word must
  // not show up.
  win::SendMessage(Window(), win::WM_SPOOLERSTATUS, 0, win::MAKELPARAM(3, 9));
  win::SendMessage(Window(), win::WM_COMPACTING, 64, 0);
  win::SendMessage(Window(), win::WM_FONTCHANGE, 0, 0);
  win::SendMessage(Window(), win::WM_TIMECHANGE, 0, 0);
  win::SendMessage(Window(), win::WM_SYSCOLORCHANGE, 0, 0);
  win::SendMessage(Window(), win::WM_PAINTICON, 0, 0);
  win::SendMessage(Window(), win::WM_POWER, win::PWR_SUSPENDRESUME, 0);
  win::SendMessage(Window(), win::WM_POWER, win::PWR_CRITICALRESUME, 0);
  // The colour depth travels in wParam, the width and height in the low and high words of lParam.
  win::SendMessage(Window(), win::WM_DISPLAYCHANGE, 24, win::MAKELPARAM(1280, 1024));
  EXPECT_EQ(seen,
            (std::vector<std::string>{"ini windows", "ini ", "devmode printer", "spooler 3", "compacting 64", "font",
                                      "time", "colours", "icon", "resume", "critical resume", "display 1280x1024x24"}));

  // A suspension the application refuses answers win::PWR_FAIL; one it allows, what the form answers.
  bool refuse = true;
  // The handler refers to the variable, so changing `refuse` below changes its answer without
  // setting it again.
  addOn->OnAPMSuspendRequest = [&](TObject*, bool& cancel) { cancel = refuse; };
  EXPECT_EQ(win::SendMessage(Window(), win::WM_POWER, win::PWR_SUSPENDREQUEST, 0), -1);
  refuse = false;
  EXPECT_NE(win::SendMessage(Window(), win::WM_POWER, win::PWR_SUSPENDREQUEST, 0), -1);

  // Switched off, the add-on is silent.
  seen.clear();
  addOn->SetEnabled(false);
  win::SendMessage(Window(), win::WM_FONTCHANGE, 0, 0);
  EXPECT_TRUE(seen.empty());
}

TEST_F(ZYKFormTest, MovingMayBeRefusedAndSnappingPullsTheFormToTheNearEdges) {
  std::vector<std::string> seen;
  addOn->OnMove = [&](TObject*) { seen.push_back("moved to " + std::to_string(form->Left())); };
  addOn->OnSize = [&](TObject*, uint16_t w, uint16_t h, uint16_t type) { seen.push_back("sized"); };
  // Refuses one particular position, so that the other moves of the test pass.
  addOn->OnMoving = [&](TObject*, int x, int, bool& cancel) { cancel = x == 555; };
  form->SetBounds(555, 100, 400, 300);
  // The form is still where the fixture put it, so the refusal came before the move and not after
  // it.
  EXPECT_EQ(form->Left(), 100) << "refused";
  addOn->OnMoving = nullptr;

  addOn->AutoDock()->Enabled = true;
  // The form is 400 by 300 on a screen of 1280 by 1024, so touching the right edge means a left of
  // 880 and touching the bottom a top of 724. A distance of 30 still snaps, one of 300 does not.
  struct Case {
    TPoint to;
    TPoint expected;
  } cases[] = {{{25, 300}, {0, 300}},                 // near the left edge
               {{1280 - 400 - 30, 300}, {880, 300}},  // its right edge 30 short of the screen's
               {{300, 30}, {300, 0}},
               {{300, 1024 - 300 - 10}, {300, 724}},
               {{300, 300}, {300, 300}}};  // far from every edge
  for (const Case& c : cases) {
    form->SetBounds(c.to.X, c.to.Y, 400, 300);
    EXPECT_EQ(TPoint(form->Left(), form->Top()), c.expected) << c.to.X << "," << c.to.Y;
  }
  // With the top as the only side left, the 25 that snapped to 0 before now stays.
  addOn->AutoDock()->Sides = {adTop};
  form->SetBounds(25, 300, 400, 300);
  EXPECT_EQ(form->Left(), 25) << "the left edge no longer attracts";
}

TEST_F(ZYKFormTest, TheExplodeEffectPlaysWhenTheFormIsShownAndLeavesTheScreenAsItWas) {
  // A white window lies between the pointer and the form, where the growing outlines pass.
  auto* backdrop = New<TForm>(Application);
  backdrop->SetBorderStyle(bsNone);
  backdrop->SetColor(clWhite);
  backdrop->SetBounds(500, 400, 300, 300);
  ui.Show(backdrop);
  auto& screen = ui.Driver().Display();
  // The pointer is inside the white window near its lower right corner, and the form ends where
  // that window begins, so outlines growing from the pointer to the form must cross it.
  screen.SetCursorPos({780, 680});
  // Taken before the add-on plays anything; after each round the screen must match it pixel for
  // pixel.
  const std::vector<uint32_t> before = screen.Picture();
  struct Case {
    TZYKDlgEffect effect;
    bool plays;
  };
  for (const Case c : {Case{deNone, false}, Case{deExplode, true}, Case{deExplodeExt, true}}) {
    addOn->SetEffect(c.effect);
    // Reading the area here discards what was presented earlier, so the next reading covers the
    // show alone.
    screen.TakePresentedArea();
    form->Show();
    const int64_t shown = screen.TakePresentedArea();
    form->Hide();
    // The windows that the form covered must repaint before the picture is compared.
    ui.Pump();
    EXPECT_EQ(screen.Picture(), before) << "every outline drawn is drawn again, which takes it away: " << c.effect;
    addOn->SetEffect(deNone);  // the area of a plain show, to compare with
    screen.TakePresentedArea();
    form->Show();
    const int64_t plain = screen.TakePresentedArea();
    form->Hide();
    ui.Pump();
    // An effect draws more than the form itself, so its area has to exceed that of a plain show;
    // without an effect it must not.
    EXPECT_EQ(shown > plain, c.plays) << c.effect << ": " << shown << " against " << plain;
  }
}

TEST_F(ZYKFormTest, AMoveTheWindowManagerMadeIsAMoveToo) {
  ui.Show(form);
  int moves = 0;
  addOn->OnMove = [&](TObject*) { ++moves; };
  addOn->AutoDock()->Enabled = true;
  auto& screen = ui.Driver().Display();
  user::DisplayEvent e;
  e.kind = user::DisplayEvent::Configured;
  // The form is the one window shown, so the front of the stacking order is its window.
  e.window = screen.Stacking().front();
  // The window manager reports the form 20 pixels from the left edge, near enough to snap to 0.
  e.bounds = Bounds(20, 300, 400, 300);
  screen.Inject(e);
  ui.Pump();
  // Snapping moves the form once more, so more than one event is allowed.
  EXPECT_GE(moves, 1);
  EXPECT_EQ(form->Left(), 0) << "snapped";
  EXPECT_EQ(screen.Info(e.window)->bounds.Left, 0) << "and the window manager's window with it";
}

TEST_F(ZYKFormTest, DroppedFilesArriveEveryOneInTheCaseAskedFor) {
  ui.Show(form);
  // Starts at -1, which no drop can report, so a handler that was not called can be told from an
  // empty drop.
  int count = -1;
  std::vector<std::string> names;
  TPoint at;
  addOn->OnFMDragDrop = [&](TObject*, int fcount, int x, int y, TStrings* list) {
    count = fcount;
    names.clear();
    // The names are copied inside the handler, so the checks do not depend on the list living on
    // after the event.
    for (int i = 0; i < list->Count(); ++i) names.push_back(list->Strings(i));
    at = {x, y};
  };
  EXPECT_FALSE(ui.DropFiles(form, {"/tmp/a"})) << "files are not taken yet";
  addOn->SetAcceptFiles(true);
  // At 305 characters the name is longer than the 260 of the classic path limit, and it must
  // arrive whole.
  const std::string longName = "/tmp/" + std::string(300, 'L');
  ASSERT_TRUE(ui.DropFiles(form, {"/tmp/One", longName, "/tmp/Three"}, TPoint{30, 40}));
  EXPECT_EQ(count, 3);
  EXPECT_EQ(names, (std::vector<std::string>{"/tmp/One", longName, "/tmp/Three"}));
  EXPECT_EQ(at, (TPoint{30, 40}));

  addOn->SetCharCase(ccUpperCase);
  std::vector<std::string> many;
  // A large drop shows that the number of files is not cut, and the last name shows that the case
  // change reaches the end of the list.
  for (int i = 0; i < 500; ++i) many.push_back("/tmp/file" + std::to_string(i));
  ASSERT_TRUE(ui.DropFiles(form, many));
  EXPECT_EQ(count, 500);
  ASSERT_EQ(names.size(), 500u);
  EXPECT_EQ(names[499], "/TMP/FILE499");

  addOn->SetEnabled(false);
  EXPECT_FALSE(ui.DropFiles(form, {"/tmp/a"})) << "switched off, the form takes no files";
  // AcceptFiles was not set again, so switching the add-on on must restore the taking of files by
  // itself.
  addOn->SetEnabled(true);
  EXPECT_TRUE(ui.DropFiles(form, {"/tmp/a"}));

  // A handler that frees the add-on: the form lives on and still takes its messages.
  addOn->OnFMDragDrop = [&](TObject* sender, int, int, int, TStrings*) { static_cast<TZYKForm*>(sender)->Free(); };
  EXPECT_TRUE(ui.DropFiles(form, {"/tmp/b"}));
  EXPECT_EQ(form->ComponentCount(), 0);
  // These messages go through the form's window after the add-on has gone, so its hook must have
  // been removed with it.
  form->SetBounds(150, 150, 300, 200);
  ui.Pump();
  EXPECT_EQ(form->Left(), 150);
  EXPECT_TRUE(win::IsWindowVisible(Window()));
}

TEST_F(ZYKFormTest, AdaptingTheResolutionRescalesTheControlsOnceAndLeavesTheForm) {
  auto* panel = New<TPanel>(form);
  panel->SetParent(form);
  panel->SetBounds(100, 50, 200, 100);
  auto* inner = New<TPanel>(form);
  inner->SetParent(panel);
  // This panel lies inside the other one, so it would show if a control were scaled twice, once by
  // itself and once through its parent.
  inner->SetBounds(8, 16, 40, 24);
  // Designed at 120 pixels per inch, shown on a screen of 96: the controls grow by the design value over the
  // screen's.
  addOn->SetDesignPPI(120);
  addOn->AdaptResolution();
  // The factor is 120 / 96 = 1.25: 100 becomes 125, 50 becomes 62.5 and is rounded to 63, and the
  // size 200 by 100 becomes 250 by 125.
  EXPECT_EQ(panel->BoundsRect(), Bounds(125, 63, 250, 125));
  EXPECT_EQ(inner->BoundsRect(), Bounds(10, 20, 50, 30));
  EXPECT_EQ(form->Width(), 400);
  // A second scaling would give a left of about 156, so the unchanged 125 shows that the call does
  // nothing the second time.
  addOn->AdaptResolution();
  EXPECT_EQ(panel->BoundsRect(), Bounds(125, 63, 250, 125)) << "once only";
}

}  // namespace
}  // namespace zyk
