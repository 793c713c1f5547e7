// The splitter panel: its bars' positions and percentages, the places of bars and panes in each pattern, the pane
// list, dragging with a tracker and at once, the split cursors and the bars in the form designer, and the layout
// saved to and read back from a file and the registry, also when the saved values are damaged.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <zyk/extended/splitters/splitter_panel.h>
#include <zyk/foundation/settings/ini_ctrl.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/rtl/streams/form_text.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/vcl/controls/designer_hook.h>
#include <zyk/platform/vcl/forms/form.h>

#include "support/library_application.h"

namespace zyk {
namespace {

// The tests work at three depths: single bars without a panel, the rectangle arithmetic of a
// frame, and a live panel on a form that is driven with mouse input, messages and streamed text.
// The first two need no window and compare plain numbers. The live tests share a fixture that
// builds the form and a 200 by 100 panel before each test and frees the form after it, so what the
// form owns goes with it. Bars are 3 pixels thick here, hence the recurring ranges 197 and 97.
struct TrimCase {
  int range, min, max, percent;
  int position;  // set by a program, or -1 to derive it from the percentage
  int wantPosition, wantPercent;
};

// TrimValues works in one direction per call. With true it derives the position from the
// percentage and then applies the limits, leaving the percentage alone: 10 percent of 200 is 20,
// raised to 30, and still reads 10. With false the position stands and the percentage follows,
// held to 0 to 100: 600 stays 600 and reads 100.
TEST(SplitterBar, PositionsAndPercentagesAgreeWithinTheLimits) {
  // The far limit counts back from the end of the range: 90 percent of 200 is 180, cut to 200 - 50
  // = 150. Where the limits cross, 100 is raised to 120 and then cut to 200 - 100 = 100.
  const TrimCase cases[] = {
      {200, 0, 0, 50, -1, 100, 50},   {200, 30, 0, 10, -1, 30, 10},
      {200, 0, 50, 90, -1, 150, 90},  {200, 120, 100, 50, -1, 100, 50},  // the far limit wins when the two cross
      {8, 0, 0, 50, 1, 1, 12},                                           // 12.5 goes to the even 12
      {8, 0, 0, 50, 3, 3, 38},                                           // 37.5 goes to 38
      {200, 0, 0, 50, 600, 600, 100}, {200, 0, 0, 50, -5, -5, 0},
  };
  for (const TrimCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "range " << c.range << " position " << c.position);
    auto* bars = New<TZYKSplitterBarItems>(nullptr);
    TZYKSplitterBarItem* bar = bars->Add();
    bar->Range = c.range;
    bar->SetMin(c.min);
    bar->SetMax(c.max);
    bar->SetPosPercent(static_cast<TZYKPercent>(c.percent));
    // The -1 of a derived case is stored like any position and overwritten by TrimValues, so both
    // setters can run for each row.
    bar->SetPosition(c.position);
    bar->TrimValues(c.position == -1);
    EXPECT_EQ(bar->Position(), c.wantPosition);
    EXPECT_EQ(bar->PosPercent(), c.wantPercent);
    bars->Free();
  }
}

// No range has been given yet, so 40 and 70 stand side by side without either being derived from
// the other.
TEST(SplitterBar, BeforeTheFirstLayoutValuesAreOnlyStoredAndAssignCopiesNoLookOrEvent) {
  auto* bars = New<TZYKSplitterBarItems>(nullptr);
  TZYKSplitterBarItem* a = bars->Add();
  TZYKSplitterBarItem* b = bars->Add();
  a->SetPosition(40);
  a->SetPosPercent(70);
  EXPECT_EQ(a->Position(), 40);
  EXPECT_EQ(a->PosPercent(), 70);
  int fired = 0;
  // The handler and the raised style are on b before Assign, and a has a different style. A copied
  // look, a replaced handler or a fired event would therefore show.
  b->OnChange = [&](TObject*) { ++fired; };
  b->SetBorderStyle(lsRaised);
  a->SetBorderStyle(lsLowered);
  a->SetColor(clRed);
  b->Assign(a);
  EXPECT_EQ(b->Position(), 40);
  EXPECT_EQ(b->Color(), clRed);
  EXPECT_EQ(b->BorderStyle(), lsRaised);
  EXPECT_EQ(fired, 0);
  EXPECT_TRUE(b->OnChange);
  bars->Free();
}

TEST(SplitterGeometry, PanesAreNumberedClockwiseInEveryPattern) {
  TZYKSplitterFrame f;
  f.inner = Rect(0, 0, 200, 100);
  // Each pair is a bar's position and thickness: bar 0 covers 40 up to, but not including, 43.
  f.bars = {{{40, 3}, {60, 3}, {120, 3}}};
  struct Case {
    TZYKSplitterOrientation o;
    int panes;
    std::vector<TRect> want;
  };
  // In the first row bar 0 lies across at 40 to 43 and bar 1 splits the lower part at 60 to 63.
  // Clockwise from the top, the lower right pane is therefore number 1 and the lower left one
  // number 2. An empty list means that the pattern does not fit the number of panes.
  const Case cases[] = {
      {spHorzDown, 3, {Rect(0, 0, 200, 40), Rect(63, 43, 200, 100), Rect(0, 43, 60, 100)}},
      {spHorzUp, 3, {Rect(0, 0, 60, 40), Rect(63, 0, 200, 40), Rect(0, 43, 200, 100)}},
      {spVertRight, 3, {Rect(0, 0, 40, 100), Rect(43, 0, 200, 60), Rect(43, 63, 200, 100)}},
      {spVertLeft, 3, {Rect(0, 0, 40, 60), Rect(43, 0, 200, 100), Rect(0, 63, 40, 100)}},
      {spCross, 4, {Rect(0, 0, 40, 60), Rect(43, 0, 200, 60), Rect(43, 63, 200, 100), Rect(0, 63, 40, 100)}},
      {spHorzDown, 4, {Rect(0, 0, 60, 40), Rect(63, 0, 200, 40), Rect(123, 43, 200, 100), Rect(0, 43, 120, 100)}},
      {spCross, 3, {}},  // a cross needs four panes
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "orientation " << int(c.o) << " panes " << c.panes);
    f.orientation = c.o;
    f.visiblePanes = c.panes;
    EXPECT_EQ(ZYKSplitterPaneRects(f), c.want);
  }
  f.orientation = spCross;
  f.visiblePanes = 4;
  EXPECT_EQ(ZYKSplitterBarRect(f, 1), Rect(0, 60, 200, 63));  // crosses the whole width
  EXPECT_EQ(ZYKSplitterBarRect(f, 2), TRect{});
  // A range is the length a bar can travel, the side less its own thickness: 200 - 3 and 100 - 3.
  // A cross has two bars, so the third gets an empty rectangle and the marker instead of a range.
  EXPECT_EQ((ZYKSplitterBarRanges(f)), (std::array<int32_t, 3>{197, 97, kZYKNoBarRange}));
}

// Owns one form per test. The panel, its panes and any store hang on that form, so a test that
// replaces the form must also fetch the panel again.
class SplitterPanel : public ::testing::Test {
 protected:
  void SetUp() override {
    // The form texts name these classes, and reading such a text creates objects by their
    // registered class names.
    RegisterClasses<TForm, TZYKSplitterPanel, TZYKSplitterPane, TZYKIniCtrl>();
    form = New<TForm>(Application);
    form->SetName("SplitForm");
    form->SetBounds(30, 30, 420, 300);
    panel = New<TZYKSplitterPanel>(form);
    panel->SetName("Panel");
    panel->SetParent(form);
    panel->SetBounds(10, 10, 200, 100);
  }
  // Runs after the test body has returned. Event handlers still attached at this point must not
  // refer to the body's local variables, as freeing the form can fire them.
  void TearDown() override {
    if (form) form->Free();
  }
  void Snap(const char* name) {
    // Pictures are written only when the environment variable names a directory; otherwise this
    // does nothing.
    if (const char* dir = std::getenv("ZYK_PICTURES")) ui.SavePicture(std::string(dir) + "/" + name + ".png");
  }
  /// Panes up to `count`, each with its own colour.
  void Panes(int count) {
    const TColor colors[] = {clRed, clLime, clBlue, clYellow};
    // A new panel already has two panes, so this only adds the missing ones and never removes any.
    // A count above 4 would loop forever, since a full panel refuses further panes, and there are
    // just four colours.
    while (panel->GetPaneCount() < count) {
      auto* pane = New<TZYKSplitterPane>(form);
      panel->AddPane(pane);
    }
    // Colours go by the current list position, so a call after a rotation also recolours the panes
    // that were there before.
    for (int i = 0; i < count; ++i) panel->GetPane(i)->SetColor(colors[i]);
    ui.Pump();
  }
  TRect Bounds(int pane) const { return panel->GetPane(pane)->BoundsRect(); }
  TPoint Centre(const TRect& r) const { return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }
  // Makes a store owned by the form and links the panel to it. The file name and the registry path
  // are both set, so one helper serves either target.
  TZYKIniCtrl* Store(TZYKIniTarget target, const std::string& name) {
    auto* ini = New<TZYKIniCtrl>(form);
    ini->SetTarget(target);
    ini->SetIniFile(name);
    ini->SetRegPath("Software\\ZYK-Tests\\" + name);
    panel->SetIniUse(ioUseLink);
    panel->SetIniLink(ini);
    return ini;
  }

  TestUi ui;
  LibraryApplication library;
  TForm* form = nullptr;
  TZYKSplitterPanel* panel = nullptr;
};

// The width 200 less the bar's 3 gives the range 197; half of it is 98.5, which rounds to the even
// 98. At width 403 the range is 400 and the bar goes to 200.
TEST_F(SplitterPanel, ANewPanelHasTwoPanesAroundOneBarInTheMiddle) {
  ui.Show(form);
  ASSERT_EQ(panel->GetPaneCount(), 2);
  EXPECT_EQ(panel->GetPane(0)->Name(), "ZYKSplitterPane1");
  EXPECT_EQ(panel->GetPane(1)->Name(), "ZYKSplitterPane2");
  EXPECT_EQ(panel->Bars().Count(), 1);
  EXPECT_EQ(panel->Bars()[0]->Range, 197);
  EXPECT_EQ(panel->Bars()[0]->Position(), 98);
  EXPECT_EQ(Bounds(0), Rect(0, 0, 98, 100));
  EXPECT_EQ(panel->GetBarRect(0), Rect(98, 0, 101, 100));
  EXPECT_EQ(Bounds(1), Rect(101, 0, 200, 100));
  // The panes keep their proportions as the panel grows.
  panel->SetWidth(403);
  EXPECT_EQ(panel->Bars()[0]->Position(), 200);
  EXPECT_EQ(Bounds(1), Rect(203, 0, 403, 100));
}

// Asking for a cross with three panes gives spVertRight instead of an error. Hiding one of four
// has the same effect, since the visible panes count, not the listed ones.
TEST_F(SplitterPanel, TheCrossNeedsFourPanesAndTurnsWhenOneIsHidden) {
  Panes(3);
  panel->SetOrientation(spCross);
  EXPECT_EQ(panel->Orientation(), spVertRight);
  Panes(4);
  panel->SetOrientation(spCross);
  ASSERT_EQ(panel->Orientation(), spCross);
  ui.Show(form);
  EXPECT_EQ(Bounds(2).Left, Bounds(1).Left);
  panel->GetPane(3)->Hide();
  EXPECT_EQ(panel->Orientation(), spVertRight);
  EXPECT_EQ(panel->GetVisiblePaneCount(), 3);
  EXPECT_EQ(Bounds(0).Bottom, 100);  // a full-height left pane again
  // With every pane hidden the panel shows its own colour, not what the panes left behind.
  for (int i = 0; i < 3; ++i) panel->GetPane(i)->Hide();
  ui.Pump();
  // The point lies where pane 0 used to be, so a panel that did not repaint itself would still
  // show that pane's colour.
  EXPECT_EQ(ui.Pixel(panel, {20, 20}), ColorToRGB(clBtnFace));
}

// Rotating moves the last pane to the front: a, b, c becomes c, a, b. The tab order follows the
// new places while PaneNumber stays with the pane, which lets a saved order name panes. Freeing a
// pane closes the gap by numbering the rest in list order, so c goes from 2 to 0.
TEST_F(SplitterPanel, ThePaneListKeepsItsNumbersWhenRotatedAndRenumbersWhenAPaneGoes) {
  Panes(3);
  TZYKSplitterPane *a = panel->GetPane(0), *b = panel->GetPane(1), *c = panel->GetPane(2);
  panel->RotatePanes();
  EXPECT_EQ(panel->GetPane(0), c);
  EXPECT_EQ(panel->GetPane(1), a);
  EXPECT_EQ(panel->GetPane(2), b);
  EXPECT_EQ(c->TabOrder(), 0);
  EXPECT_EQ(b->TabOrder(), 2);
  EXPECT_EQ(c->PaneNumber, 2);
  EXPECT_EQ(a->PaneNumber, 0);
  a->Free();  // the middle one
  ASSERT_EQ(panel->GetPaneCount(), 2);
  EXPECT_EQ(c->PaneNumber, 0);
  EXPECT_EQ(b->PaneNumber, 1);
  EXPECT_EQ(panel->Bars().Count(), 1);
  // A full panel takes no fifth pane.
  Panes(4);
  // The refused pane still belongs to the form, which frees it.
  auto* fifth = New<TZYKSplitterPane>(form);
  EXPECT_EQ(panel->AddPane(fifth), -1);
  EXPECT_EQ(fifth->PaneNumber, -1);
  EXPECT_EQ(panel->GetPaneCount(), 4);
}

TEST_F(SplitterPanel, ATrackerDragMovesTheBarOnReleaseAnInstantOneAtEveryMove) {
  ui.Show(form);
  int changes = 0, ends = 0;
  for (bool instant : {false, true}) {
    SCOPED_TRACE(instant ? "instant" : "tracker");
    panel->InstantUpdate = instant;
    panel->Bars()[0]->SetPosition(98);
    ui.Pump();
    // Cleared after the bar is put back, because in the second round the handlers of the first are
    // still attached and may have counted that move.
    changes = ends = 0;
    panel->Bars()[0]->OnChange = [&](TObject*) { ++changes; };
    panel->OnSplitChange = [&](TObject*, int bar) { ends += bar == 0; };
    // Taken before the press, while pane 1 still shows at this point; the tracker's colour is
    // compared with it below.
    const TColor beneath = ui.Pixel(panel, {139, 50});
    // The bar covers 98 to 100, so the press takes hold one pixel in. That offset is kept: the
    // mouse at 139 puts the bar at 138 and pane 1 at 141.
    ui.MoveTo(panel, TPoint{99, 50});
    ui.Press();
    ui.MoveTo(panel, TPoint{119, 50});
    ui.MoveTo(panel, TPoint{139, 50});
    if (instant) {
      EXPECT_EQ(panel->Bars()[0]->Position(), 138);
      // At least one change for each of the two moves; the release may add another.
      EXPECT_GE(changes, 2);
      EXPECT_EQ(Bounds(1).Left, 141);
    } else {
      EXPECT_EQ(panel->Bars()[0]->Position(), 98);
      EXPECT_EQ(changes, 0);
      Snap("splitter_tracker");
      // The tracker is inverted over the pane beneath it, in the window's own picture.
      const TColor tracked = ui.Pixel(panel, {139, 50});
      EXPECT_EQ(tracked, static_cast<TColor>(0xFFFFFF ^ ColorToRGB(beneath)));
    }
    ui.Release();
    EXPECT_EQ(panel->Bars()[0]->Position(), 138);
    EXPECT_EQ(Bounds(1).Left, 141);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(panel->Bars()[0]->Dragged);
    if (!instant) {
      EXPECT_EQ(ui.Pixel(panel, {139, 50}), ColorToRGB(panel->GetPane(1)->Color()));  // no tracker stays
    }
  }
}

// The position follows from the mouse and the point of grip, not from the last trimmed position.
// At 2 the bar stops at its limit 20, and at 32 it is at 32 - 1 = 31; adding the 30 pixels of the
// way back to 20 would give 50.
TEST_F(SplitterPanel, ADraggedBarStaysWithinItsLimitsAndFollowsTheMouseBack) {
  ui.Show(form);
  for (bool instant : {false, true}) {
    SCOPED_TRACE(instant ? "instant" : "tracker");
    panel->InstantUpdate = instant;
    TZYKSplitterBarItem& bar = *panel->Bars()[0];
    bar.SetMin(20);
    bar.SetMax(20);
    bar.SetPosition(98);
    ui.Pump();
    ui.MoveTo(panel, TPoint{99, 50});
    ui.Press();
    ui.MoveTo(panel, TPoint{2, 50});
    ui.MoveTo(panel, TPoint{32, 50});  // the bar turns with the mouse at once
    ui.Release();
    EXPECT_EQ(bar.Position(), 31);
    ui.MoveTo(panel, TPoint{31, 50});
    ui.Press();
    ui.MoveTo(panel, TPoint{199, 50});
    ui.Release();
    // The mouse asks for 199, and the far limit holds the bar at 197 - 20 = 177.
    EXPECT_EQ(bar.Position(), bar.Range - 20);
  }
}

TEST_F(SplitterPanel, TheCrossingDragsBothBarsAndALockedBarNone) {
  Panes(4);
  panel->SetOrientation(spCross);
  ui.Show(form);
  std::vector<int> ends;
  panel->OnSplitChange = [&](TObject*, int bar) { ends.push_back(bar); };
  // One pixel inside both bars, so the press hits the two at once.
  const TPoint crossing{panel->GetBarRect(0).Left + 1, panel->GetBarRect(1).Top + 1};
  ui.Drag(panel, crossing, {crossing.X + 30, crossing.Y - 20});
  // One drag ends with a separate event for each bar moved, in bar order.
  EXPECT_EQ(ends, (std::vector<int>{0, 1}));
  EXPECT_EQ(panel->Bars()[0]->Position(), 98 + 30);
  EXPECT_EQ(panel->Bars()[1]->Position(), 48 - 20);
  panel->Bars()[0]->SetLocked(true);
  // Height 10 is well above bar 1, which now lies at 28, so only the locked bar is under the
  // mouse.
  const TPoint onBar{panel->GetBarRect(0).Left + 1, 10};
  ui.Drag(panel, onBar, {onBar.X + 40, 10});
  EXPECT_EQ(panel->Bars()[0]->Position(), 128);
  EXPECT_EQ(ends.size(), 2u);
}

TEST_F(SplitterPanel, APaneFreedDuringADragLeavesAPanelThatStillWorks) {
  Panes(3);
  ui.Show(form);
  const TRect bar = panel->GetBarRect(0);
  ui.MoveTo(panel, TPoint{bar.Left + 1, 50});
  ui.Press();
  ui.MoveTo(panel, TPoint{bar.Left + 21, 50});
  // The pane goes while the button is down and the drag is under way, which changes the number of
  // bars in the middle of it.
  panel->GetPane(2)->Free();
  ui.MoveTo(panel, TPoint{bar.Left + 31, 50});
  ui.Release();
  EXPECT_EQ(panel->GetPaneCount(), 2);
  EXPECT_FALSE(panel->Dragging());
  // Compared with the bar's own position, not a fixed number: it does not matter here how far the
  // drag got, only that panes and bar agree.
  EXPECT_EQ(Bounds(0).Right, panel->Bars()[0]->Position());
  EXPECT_EQ(Bounds(1).Left, panel->Bars()[0]->Position() + 3);
}

TEST_F(SplitterPanel, InTheDesignerAPressOnABarIsThePanelsAndARightClickMarksTheBar) {
  Panes(3);
  ui.Show(form);
  form->SetDesigning(true);
  const TRect bar1 = panel->GetBarRect(1);
  // The hit test comes first, as the mouse would cause it, and takes screen coordinates; the
  // designer's question takes client coordinates. An answer of 1 means the panel wants the mouse
  // message itself, 0 leaves it to the designer.
  auto ask = [&](TPoint at, win::WPARAM keys) {
    const TPoint screen = panel->ClientToScreen(at);
    panel->Perform(win::WM_NCHITTEST, 0, win::MAKELPARAM(screen.X, screen.Y));
    return panel->Perform(CM_DESIGNHITTEST, keys, win::MAKELPARAM(at.X, at.Y));
  };
  EXPECT_EQ(ask(Centre(bar1), win::MK_LBUTTON), 1);
  EXPECT_EQ(ask({5, 5}, win::MK_LBUTTON), 0);
  // The right button is left to the designer, yet the bar under it is marked as hot.
  EXPECT_EQ(ask(Centre(bar1), win::MK_RBUTTON), 0);
  EXPECT_TRUE(panel->Bars()[1]->Hot);
  EXPECT_FALSE(panel->Bars()[0]->Hot);
  panel->BarsMovable = false;
  EXPECT_EQ(ask(Centre(bar1), win::MK_LBUTTON), 0);
  // At design time hidden panes are laid out as visible ones.
  panel->GetPane(2)->Hide();
  EXPECT_EQ(panel->GetVisiblePaneCount(), 3);
}

TEST_F(SplitterPanel, TheSplitCursorShowsWhichWayABarMoves) {
  Panes(4);
  panel->SetOrientation(spCross);
  ui.Show(form);
  // WM_SETCURSOR carries no point, so the hit test before it tells the panel where the mouse is.
  // Clearing the cursor in between keeps one left from an earlier call from passing as the answer.
  auto cursorAt = [&](TPoint at) {
    const TPoint screen = panel->ClientToScreen(at);
    panel->Perform(win::WM_NCHITTEST, 0, win::MAKELPARAM(screen.X, screen.Y));
    win::SetCursor(0);
    panel->Perform(win::WM_SETCURSOR, reinterpret_cast<win::WPARAM>(panel->Handle()),
                   win::MAKELPARAM(win::HTCLIENT, win::WM_MOUSEMOVE));
    return win::GetCursor();
  };
  const TRect v = panel->GetBarRect(0), h = panel->GetBarRect(1);
  // The first two points lie on one bar each, clear of the other; the third is on both.
  EXPECT_EQ(cursorAt({v.Left + 1, 5}), Screen->Cursors(crHSplit));
  EXPECT_EQ(cursorAt({5, h.Top + 1}), Screen->Cursors(crVSplit));
  EXPECT_EQ(cursorAt({v.Left + 1, h.Top + 1}), Screen->Cursors(crCross));
  panel->Bars()[0]->SetLocked(true);
  EXPECT_NE(cursorAt({v.Left + 1, 5}), Screen->Cursors(crHSplit));
}

// Saved state.

TEST_F(SplitterPanel, TheLayoutGoesToAFileAndToTheRegistryAndComesBack) {
  for (TZYKIniTarget target : {itIniFile, itRegistry}) {
    SCOPED_TRACE(target == itIniFile ? "file" : "registry");
    Panes(4);
    // Fonts are not among the options, so writing must remove the stale font entry planted below
    // rather than leave it for a later read.
    panel->SetIniSaveOptions({ssOrderVisible, ssPosition, soColor});
    TZYKIniCtrl* ini = Store(target, target == itIniFile ? "splitter_saved" : "splitter_registry");
    ini->WriteString("Common", "SplitPanelFonts", "stale");
    panel->RotatePanes();  // numbers 3, 0, 1, 2 in list order
    panel->Bars()[0]->SetPosPercent(30);
    panel->GetPane(2)->SetColor(clNavy);
    panel->GetPane(3)->Hide();
    panel->WriteData();
    EXPECT_EQ(ini->ReadString("Common", "SplitPanelPaneO", ""), "3,0,1,2");
    // Visibility is listed by place in the list, not by pane number: the zero is for the fourth
    // place, which holds pane 2.
    EXPECT_EQ(ini->ReadString("Common", "SplitPanelPaneV", ""), "1,1,1,0");
    EXPECT_EQ(ini->ReadString("Common", "SplitPanelBars", ""), "30,50,50");
    EXPECT_EQ(ini->ReadString("Common", "SplitPanelFonts", "gone"), "gone");
    // Read back into the same panel: the order names the panes, so nothing moves again.
    const std::vector<TZYKSplitterPane*> before{panel->GetPane(0), panel->GetPane(1), panel->GetPane(2),
                                                panel->GetPane(3)};
    // Were the order taken as places to move from, this read would rotate the list a second time.
    panel->ReadData();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(panel->GetPane(i), before[static_cast<size_t>(i)]);
    // Into a panel freshly made in the order of the file: the saved order, visibility, bars and colours.
    const std::vector<int> numbers{before[0]->PaneNumber, before[1]->PaneNumber, before[2]->PaneNumber};
    // New panes are numbered 0 to 3 in list order and the bar goes back to 50, so the values found
    // after the read can only come from the store.
    panel->ClearPanes();
    Panes(4);
    panel->Bars()[0]->SetPosPercent(50);
    panel->ReadData();
    EXPECT_EQ(panel->GetPane(0)->PaneNumber, 3);
    EXPECT_EQ(panel->GetPane(1)->PaneNumber, 0);
    EXPECT_FALSE(panel->GetPane(3)->Visible());
    EXPECT_EQ(panel->GetPane(2)->Color(), clNavy);
    EXPECT_EQ(panel->Bars()[0]->PosPercent(), 30);
    panel->GetPane(3)->Show();
    // Cuts the link before the panes go and the next round makes its own store.
    panel->SetIniUse(ioNone);
    panel->ClearPanes();
  }
}

TEST_F(SplitterPanel, AFormRestoresItsPanelWhenLoadedAndSavesItWhenFreed) {
  const std::string layout =
      "object Saved: TForm\n"
      "  Left = 0\n  Top = 0\n  Width = 300\n  Height = 200\n"
      "  object Ini: TZYKIniCtrl\n    Target = itIniFile\n    IniFile = 'splitter_form'\n  end\n"
      "  object Split: TZYKSplitterPanel\n    Left = 0\n    Top = 0\n    Width = 200\n    Height = 100\n"
      "    Orientation = spCross\n    IniLink = Ini\n    IniUse = ioUseLink\n"
      "    object P1: TZYKSplitterPane\n    end\n    object P2: TZYKSplitterPane\n    end\n"
      "    object P3: TZYKSplitterPane\n    end\n    object P4: TZYKSplitterPane\n    end\n"
      "  end\nend\n";
  // Each load makes a separate form under the application, outside the fixture's care, so the test
  // frees it through the panel's owner.
  auto load = [&] {
    auto* saved = New<TForm>(Application);
    TextToComponent(layout, saved);
    return Cast<TZYKSplitterPanel>(saved->FindComponent("Split"));
  };
  TZYKSplitterPanel* split = load();
  ASSERT_NE(split, nullptr);
  ASSERT_EQ(split->GetPaneCount(), 4);
  EXPECT_EQ(split->Orientation(), spCross);
  EXPECT_EQ(split->Bars().Count(), 3);
  // The list becomes P4, P1, P2, P3, so the pane hidden next is P1.
  split->RotatePanes();
  split->GetPane(1)->Hide();  // turns the cross
  // Freeing the form saves the panel's layout; the second load depends on it.
  split->Owner()->Free();
  // The hidden pane comes back into a panel whose form file says cross: it lays out three panes.
  split = load();
  ASSERT_EQ(split->GetPaneCount(), 4);
  EXPECT_EQ(split->GetPane(0)->Name(), "P4");
  EXPECT_EQ(split->GetPane(1)->Name(), "P1");
  EXPECT_FALSE(split->GetPane(1)->Visible());
  EXPECT_EQ(split->Orientation(), spVertRight);
  EXPECT_EQ(split->GetVisiblePanes(0)->BoundsRect().Bottom, 100);
  EXPECT_FALSE(split->GetBarRect(0).Width() == 0);
  split->Owner()->Free();
}

TEST_F(SplitterPanel, ADamagedOrHandEditedLayoutIsLeftOutAndThePanesStay) {
  Panes(3);
  TZYKIniCtrl* ini = Store(itIniFile, "splitter_damaged");
  panel->SetIniSaveOptions({ssOrderVisible, ssPosition, soColor, soFont});
  struct Damage {
    const char* suffix;
    const char* value;
  };
  // The rows cover repeated, unreadable, out of range, missing and empty entries. Hiding every
  // pane is refused too, although each of its values is valid. One number for two bars is dropped
  // whole, so bar 0 stays at 50 and does not take the 40.
  const Damage damages[] = {
      {"PaneO", "0,0,1"},
      {"PaneO", "2,x,0"},
      {"PaneO", "7,1,0"},
      {"PaneO", "1,0"},
      {"PaneO", ",,"},
      {"PaneV", "1,0"},
      {"PaneV", "0,0,0"},
      {"Bars", "abc,1"},
      {"Bars", "40"},
      {"Bars", "1e3,5"},
      {"Colors", "clRed,nocolour,clBlue"},
      {"Fonts", "Arial,x|Arial,10,clRed,0,0,0,0|"},
  };
  const std::vector<TZYKSplitterPane*> panes{panel->GetPane(0), panel->GetPane(1), panel->GetPane(2)};
  for (const Damage& d : damages) {
    SCOPED_TRACE(std::string(d.suffix) + " = " + d.value);
    // Only the damaged value is present in each round, so no row can be hidden by an entry from
    // the row before.
    for (const char* suffix : {"PaneO", "PaneV", "Bars", "Colors", "Fonts"})
      ini->DeleteKey("Common", std::string("SplitPanel") + suffix);
    ini->WriteString("Common", std::string("SplitPanel") + d.suffix, d.value);
    EXPECT_NO_THROW(panel->ReadData());
    ASSERT_EQ(panel->GetPaneCount(), 3);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(panel->GetPane(i), panes[static_cast<size_t>(i)]);
      EXPECT_TRUE(panel->GetPane(i)->Visible());
      EXPECT_EQ(panel->GetPane(i)->Parent(), panel);
    }
    EXPECT_EQ(panel->Bars()[0]->PosPercent(), 50);
    EXPECT_EQ(panel->GetPane(0)->Color(), clRed);
  }
}

// The events fire once per call even without a store; they then get a null store but still the
// section name.
TEST_F(SplitterPanel, WithoutAStoreTheEventsGetTheMomentsAndNothingIsRead) {
  std::vector<std::string> told;
  panel->OnIniReadData = [&](TObject*, TZYKIniCtrl* ini, const std::string& section) {
    told.push_back("read " + section + (ini ? " store" : " none"));
  };
  panel->OnIniWriteData = [&](TObject*, TZYKIniCtrl* ini, const std::string&) {
    told.push_back(ini ? "write store" : "write none");
  };
  panel->SetIniUse(ioUseLink);  // and no link
  panel->ReadData();
  panel->WriteData();
  EXPECT_EQ(told, (std::vector<std::string>{"read Common none", "write none"}));
  // By then `told`, which the handler captures by reference, no longer exists.
  panel->OnIniWriteData = nullptr;  // the panel writes once more when it goes
}

TEST_F(SplitterPanel, AFormFileHoldsThePanesInLayoutOrderAndTheirChildren) {
  Panes(3);
  panel->RotatePanes();
  panel->SetOrientation(spHorzDown);
  panel->Bars()[1]->SetColor(clMaroon);
  const std::string text = ComponentToText(form);
  form->Free();
  // The fixture's pointer takes over the new form, so it is freed at the end; `panel` is invalid
  // until it is looked up below.
  form = New<TForm>(Application);
  TextToComponent(text, form);
  panel = Cast<TZYKSplitterPanel>(form->FindComponent("Panel"));
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(panel->GetPaneCount(), 3);
  // After the rotation the blue pane, number 2, came first, and the text lists it first.
  EXPECT_EQ(panel->GetPane(0)->Color(), clBlue);
  EXPECT_EQ(panel->GetPane(0)->PaneNumber, 0);  // the file's order is the new numbering
  EXPECT_EQ(panel->Orientation(), spHorzDown);
  EXPECT_EQ(panel->Bars()[1]->Color(), clMaroon);
  // Six spaces are the indent of a pane's properties: two for the form's, four for the panel's.
  // The panel's own Left does not match.
  EXPECT_EQ(text.find("Left = 0\n      Top"), std::string::npos);  // the panes' places are not stored
}

}  // namespace
}  // namespace zyk
