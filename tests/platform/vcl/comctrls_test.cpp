// Header, tab and page controls driven by mouse and keys, their layouts checked against what a person sees.
#include <gtest/gtest.h>

#include <cstdlib>

#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/rtl/streams/form_text.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/vcl/comctrls/header_control.h>
#include <zyk/platform/vcl/comctrls/page_control.h>
#include <zyk/platform/vcl/comctrls/tabbed_notebook.h>
#include <zyk/platform/vcl/stdctrls/buttons.h>
#include <zyk/platform/vcl/stdctrls/panel.h>

namespace zyk {
namespace {

// Drives header, tab, page and notebook controls with simulated mouse and keys, then compares
// their state, event logs and pixels with expected values. The fixtures build on one base that
// makes an unshown form; the derived ones call its SetUp first and then add their control to that
// form. Tests often check properties before ui.Show, since much of the behaviour has to hold
// without a window. Handlers append to vectors or to the ui journal, so a test can prove both that
// an event fired and that another did not. Form file tests write the form to text, read it into a
// second form and look the components up there by name.
TColor Rgb(TColor c) { return MakeColor(ColorToRGB(c)); }

// The ui member is constructed before SetUp runs and destroyed after the test body, so the form
// and its controls are made and used within its lifetime.
class ComCtrls : public ::testing::Test {
 protected:
  void SetUp() override {
    // RoundTrip rebuilds components from text that names their classes, so a class a test puts on
    // the form and reads back belongs in this list.
    RegisterClasses<TForm, THeaderControl, TTabControl, TPageControl, TTabSheet, TTabbedNotebook, TTabPage, TButton,
                    TPanel>();
    form = New<TForm>(Application);
    form->SetBounds(40, 40, 400, 300);
    form->SetCaption("Common controls");
  }
  // The original form stays alive beside the copy, so a test can compare the two. Pointers held by
  // the fixture still lead to the original; reach the copy's components with FindComponent, which
  // needs them to have been named before the call.
  TForm* RoundTrip() {
    const std::string text = ComponentToText(form);
    auto* copy = New<TForm>(Application);
    TextToComponent(text, copy);
    return copy;
  }
  // Saves a picture when ZYK_PICTURES names a directory and does nothing otherwise. No expectation
  // depends on it.
  void Look(const std::string& name) {
    if (const char* dir = std::getenv("ZYK_PICTURES")) ui.SavePicture(std::string(dir) + "/" + name + ".png");
  }
  // Alt is held while the letter is typed and let go afterwards, so the letter arrives as an
  // accelerator and later keys are plain again.
  void AltKey(const std::string& letter) {
    ui.KeyDown(win::VK_LMENU);
    ui.Type(letter);
    ui.KeyUp(win::VK_LMENU);
  }
  TestUi ui;
  TForm* form = nullptr;
};

// Header controls.

class Headers : public ComCtrls {
 protected:
  // The header gets an owner but no parent here, which lets a test examine it before a window
  // exists. With the default width of 50 the sections cover 0 to 50, 50 to 100 and 100 to 150, and
  // the coordinates in the tests rely on that.
  void SetUp() override {
    ComCtrls::SetUp();
    header = New<THeaderControl>(form);
    for (const char* text : {"Name", "Size", "Date"}) header->Sections().Add()->SetText(text);
    // The width comes by reference. This handler records it unchanged, so a drag keeps the width
    // the control proposed.
    header->OnSectionTrack = [this](THeaderControl*, THeaderSection* s, int& width, TSectionTrackState state) {
      tracks.push_back({s->Index(), width, state});
    };
    header->OnSectionResize = [this](THeaderControl*, THeaderSection* s) { resized.push_back(s->Index()); };
    header->OnSectionClick = [this](THeaderControl*, THeaderSection* s) { clicked.push_back(s->Index()); };
  }
  // Call this after setting up sections and handlers whose effect on the first showing matters.
  void ShowHeader() {
    header->SetParent(form);
    ui.Show(form);
  }
  struct TrackStep {
    int section, width;
    TSectionTrackState state;
    bool operator==(const TrackStep&) const = default;
  };
  THeaderControl* header = nullptr;
  std::vector<TrackStep> tracks;
  std::vector<int> resized, clicked;
};

TEST_F(Headers, SectionsHaveTheirDefaultsAndWidthsWithoutAWindow) {
  EXPECT_EQ(header->Height(), 17);
  EXPECT_EQ(header->Align(), alTop);
  EXPECT_FALSE(header->HandleAllocated());
  THeaderSection* size = header->Sections()[1];
  EXPECT_EQ(size->Width(), 50);
  EXPECT_EQ(size->Left(), 50);
  EXPECT_EQ(size->Right(), 100);
  EXPECT_TRUE(size->AllowClick());
  // Width keeps to the limits; the next section moves along.
  size->SetMinWidth(20);
  size->SetMaxWidth(80);
  size->SetWidth(5);
  EXPECT_EQ(size->Width(), 20);
  size->SetWidth(500);
  EXPECT_EQ(size->Width(), 80);
  // The second section starts at 50 and is now 80 wide, so the third starts at 130. A right edge
  // is exclusive: x 129 still belongs to section 1 and x 130 to section 2, while 500 lies past the
  // last section and gives -1.
  EXPECT_EQ(header->Sections()[2]->Left(), 130);
  EXPECT_EQ(header->SectionAt({129, 5}), 1);
  EXPECT_EQ(header->SectionAt({130, 5}), 2);
  EXPECT_EQ(header->SectionAt({500, 5}), -1);
  EXPECT_FALSE(header->HandleAllocated());
}

TEST_F(Headers, DraggingADividerTracksAndResizesWithinTheLimits) {
  // The limit does not hinder the first drag, which ends at 90, but stops the second one at 120.
  header->Sections()[0]->SetMaxWidth(120);
  ShowHeader();
  // Over a divider the pointer is the sizing one.
  ui.MoveTo(header, TPoint{51, 8});
  EXPECT_EQ(win::GetCursor(), Screen->Cursors(crHSplit));
  ui.MoveTo(header, TPoint{25, 8});
  EXPECT_NE(win::GetCursor(), Screen->Cursors(crHSplit));
  ui.Drag(header, {50, 8}, {90, 8}, 2);
  // A begin, at least one move and an end. The begin step carries the width before the drag, 50,
  // and the end step the final one, 50 + 40 = 90.
  ASSERT_GE(tracks.size(), 3u);
  EXPECT_EQ(tracks.front(), (TrackStep{0, 50, tsTrackBegin}));
  EXPECT_EQ(tracks.back(), (TrackStep{0, 90, tsTrackEnd}));
  EXPECT_EQ(header->Sections()[0]->Width(), 90);
  // One resize is reported for the whole drag, however many tracking steps it had, and a drag on a
  // divider does not count as a click on the section.
  EXPECT_EQ(resized, (std::vector<int>{0}));
  EXPECT_TRUE(clicked.empty());
  // Past the limit the width stops; a handler may change what the section takes.
  ui.Drag(header, {90, 8}, {200, 8}, 2);
  EXPECT_EQ(header->Sections()[0]->Width(), 120);
  // This replaces the recording handler, so tracks stops growing here. Integer division rounds
  // down to tens: dragging from 120 to 77 proposes 77, and 77 / 10 * 10 leaves 70.
  header->OnSectionTrack = [](THeaderControl*, THeaderSection*, int& width, TSectionTrackState) {
    width = width / 10 * 10;
  };
  ui.Drag(header, {120, 8}, {77, 8}, 1);
  EXPECT_EQ(header->Sections()[0]->Width(), 70);
  // Disabled, the dividers stay.
  header->SetEnabled(false);
  ui.Drag(header, {70, 8}, {100, 8}, 2);
  EXPECT_EQ(header->Sections()[0]->Width(), 70);
  // The drags to 90, 120 and 70 reported one resize apiece; the one on the disabled header added
  // none.
  EXPECT_EQ(resized.size(), 3u);
}

TEST_F(Headers, AClickOnASectionPressesItAndReleasingOutsideIsNoClick) {
  header->Sections()[2]->SetAllowClick(false);
  ShowHeader();
  ui.Click(header, TPoint{25, 8});
  ui.Click(header, TPoint{125, 8});  // Date does not take clicks
  EXPECT_EQ(clicked, (std::vector<int>{0}));
  // x 70 is inside Size, which covers 50 to 100, and well away from its dividers, so the press
  // holds the section instead of starting a drag.
  ui.MoveTo(header, TPoint{70, 8});
  ui.Press();
  // Held, the section is flat with a shadow frame.
  EXPECT_EQ(ui.Pixel(header, {51, 1}), Rgb(clBtnFace));
  EXPECT_EQ(ui.Pixel(header, {50, 0}), Rgb(clBtnShadow));
  // The header is 17 high, so y 40 is below it. Releasing there leaves the click list as it was
  // and brings back the raised edge, whose highlight shows again at the pixel checked while
  // pressed.
  ui.MoveTo(header, TPoint{70, 40});
  ui.Release();
  EXPECT_EQ(clicked, (std::vector<int>{0}));
  EXPECT_EQ(ui.Pixel(header, {51, 1}), Rgb(clBtnHighlight));
  EXPECT_TRUE(tracks.empty());
}

TEST_F(Headers, HotTrackingAndOwnerDrawnSectionsPaintAsAsked) {
  header->SetHotTrack(true);
  header->Sections()[1]->SetStyle(hsOwnerDraw);
  std::vector<TRect> drawn;
  // Filling 4 pixels in from the given rectangle, 50, 0, 100, 17, paints 54 to 96 across and 4 to
  // 13 down, so the pixel at 75, 8 is red only if the handler's drawing reached the section.
  header->OnDrawSection = [&](THeaderControl* h, THeaderSection*, const TRect& r, bool pressed) {
    drawn.push_back(r);
    h->Canvas().Brush().SetColor(clRed);
    h->Canvas().FillRect(Rect(r.Left + 4, r.Top + 4, r.Right - 4, r.Bottom - 4));
  };
  ShowHeader();
  // An assertion, not an expectation, because back() on an empty vector is undefined.
  ASSERT_FALSE(drawn.empty());
  EXPECT_EQ(drawn.back(), Rect(50, 0, 100, 17));
  EXPECT_EQ(ui.Pixel(header, {75, 8}), clRed);
  ui.MoveTo(header, TPoint{20, 8});
  EXPECT_EQ(header->HotSection(), 0);
  Look("header_control");
  ui.MoveTo(header, TPoint{20, 60});
  EXPECT_EQ(header->HotSection(), -1);
}

TEST_F(Headers, SectionsKeepTheirSettingsThroughAFormFileAndAssign) {
  // The copy's header is found by this name, so it has to be set before the round trip.
  header->SetName("Header1");
  header->SetParent(form);
  header->Sections()[1]->SetWidth(64);
  header->Sections()[1]->SetAlignment(taRightJustify);
  header->Sections()[2]->SetAllowClick(false);
  auto* copy = RoundTrip();
  auto* h = Cast<THeaderControl>(copy->FindComponent("Header1"));
  ASSERT_TRUE(h);
  ASSERT_EQ(h->Sections().Count(), 3);
  EXPECT_EQ(h->Sections()[1]->Text(), "Size");
  EXPECT_EQ(h->Sections()[1]->Width(), 64);
  EXPECT_EQ(h->Sections()[1]->Alignment(), taRightJustify);
  EXPECT_FALSE(h->Sections()[2]->AllowClick());
  h->Sections().Clear();
  EXPECT_EQ(h->Sections().Count(), 0);
  // Clearing first proves that the three sections come from the assignment and not from the form
  // file.
  h->Sections().Assign(&header->Sections());
  EXPECT_EQ(h->Sections().Count(), 3);
  // 50 + 64: the left edge follows from the assigned widths of the sections before it.
  EXPECT_EQ(h->Sections()[2]->Left(), 114);
}

// Tab layout.

TEST(TabLayout, RowsFollowTheSelectionAndTheOppositeSide) {
  TTabMetrics m;
  m.widths = {60, 60, 60, 60, 60};
  m.height = 20;
  m.width = 200;
  m.clientHeight = 150;
  // One line: the tabs in a row from the left; too long for the control, so arrows show.
  TTabLayout one = LayoutTabs(m);
  EXPECT_EQ(one.rows, 1);
  EXPECT_TRUE(one.scrolls);
  EXPECT_EQ(one.tabs[0], Rect(2, 2, 62, 22));
  // The tabs start at 2, so the fourth begins at 2 + 3 * 60 = 182 and ends at 242. It is not cut
  // off at the control's width of 200.
  EXPECT_EQ(one.tabs[3], Rect(182, 2, 242, 22));
  m.firstVisible = 2;
  // Tabs scrolled out to the left get an empty rectangle, and the first visible one takes the
  // starting place at 2.
  EXPECT_EQ(LayoutTabs(m).tabs[1], TRect{});
  EXPECT_EQ(LayoutTabs(m).tabs[2], Rect(2, 2, 62, 22));
  // Multi-line: three to a row; the selected tab's row next to the display area.
  m.firstVisible = 0;
  m.multiLine = true;
  m.selected = 0;
  TTabLayout rows = LayoutTabs(m);
  // Three tabs take 180 of the 200, and a fourth would need 240, so the rows are tabs 0 to 2 and
  // tabs 3 to 4. The near height is the margin of 2 plus two rows of 20.
  EXPECT_EQ(rows.rows, 2);
  EXPECT_EQ(rows.nearHeight, 42);
  EXPECT_EQ(rows.tabs[0].Top, 22);
  EXPECT_EQ(rows.tabs[3].Top, 2);
  // Selecting a tab in the other row swaps the rows: the selected row moves to 22, beside the
  // display area, and the first row goes to the outer edge at 2.
  m.selected = 4;
  rows = LayoutTabs(m);
  EXPECT_EQ(rows.tabs[0].Top, 2);
  EXPECT_EQ(rows.tabs[4].Top, 22);
  // With ScrollOpposite the rows before the selected one go under the display area.
  m.scrollOpposite = true;
  rows = LayoutTabs(m);
  EXPECT_EQ(rows.nearHeight, 22);
  EXPECT_EQ(rows.farHeight, 22);
  EXPECT_EQ(rows.tabs[4].Top, 2);
  EXPECT_EQ(rows.tabs[0].Top, 150 - 22);
  // At the bottom, the rows stack downwards.
  m.scrollOpposite = false;
  m.position = tpBottom;
  rows = LayoutTabs(m);
  // The selected row is again the inner one, at 108, and the other lies against the bottom edge at
  // 128.
  EXPECT_EQ(rows.tabs[4].Top, 150 - 42);
  EXPECT_EQ(rows.tabs[0].Top, 150 - 22);
}

// Tab controls.

class Tabs : public ComCtrls {
 protected:
  void SetUp() override {
    ComCtrls::SetUp();
    tabs = New<TTabControl>(form);
    tabs->SetParent(form);
    tabs->SetBounds(10, 10, 300, 200);
    for (const char* text : {"General", "View", "Files"}) tabs->Tabs().Add(text);
    // OnChanging runs before the index moves, so the journal shows the old tab, while OnChange
    // below shows the new one. A refused choice therefore leaves a "changing" entry with no
    // "change" after it.
    tabs->OnChanging = [this](TObject*, bool& allow) {
      ui.Journal().push_back("changing from " + std::to_string(tabs->TabIndex()));
      allow = allowChange;
    };
    tabs->OnChange = [this](TObject*) { ui.Journal().push_back("change to " + std::to_string(tabs->TabIndex())); };
  }
  // The rectangle is read anew at each call, so the click lands in the middle of the tab even
  // after a change of layout.
  void ClickTab(int index) {
    const TRect r = tabs->TabRect(index);
    ui.Click(tabs, TPoint{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
  }
  TTabControl* tabs = nullptr;
  // Read whenever the control asks, so a test can switch between allowing and refusing in the
  // middle of its run.
  bool allowChange = true;
};

TEST_F(Tabs, SettingTheIndexFiresNothingAndAUserChoiceAsksFirst) {
  EXPECT_EQ(tabs->TabIndex(), -1);
  tabs->SetTabIndex(0);
  // Index 0 was set just before so that the -1 shows an out-of-range index clearing a selection,
  // not merely the initial state.
  tabs->SetTabIndex(7);  // no such tab: none
  EXPECT_EQ(tabs->TabIndex(), -1);
  tabs->SetTabIndex(0);
  ui.Show(form);
  EXPECT_TRUE(ui.Journal().empty());
  ClickTab(2);
  EXPECT_EQ(tabs->TabIndex(), 2);
  allowChange = false;
  ClickTab(1);
  EXPECT_EQ(tabs->TabIndex(), 2);
  ClickTab(2);  // the selected tab again: nothing
  EXPECT_EQ(ui.Journal(), (std::vector<std::string>{"changing from 0", "change to 2", "changing from 2"}));
  EXPECT_EQ(tabs->IndexOfTabAt(tabs->Width() - 5, 5), -1);
  Look("tab_control");
}

TEST_F(Tabs, KeysStepThroughTheTabsAndDeletingKeepsTheIndexInRange) {
  auto* button = New<TButton>(form);
  // The button sits inside the tab control because the Ctrl+Tab steps below start from a focused
  // child.
  button->SetParent(tabs);
  button->SetBounds(20, 40, 75, 25);
  tabs->SetTabIndex(0);
  ui.Show(form);
  tabs->SetFocus();
  ui.Key(win::VK_RIGHT);
  ui.Key(win::VK_RIGHT);
  ui.Key(win::VK_RIGHT);  // at the last tab: stays
  EXPECT_EQ(tabs->TabIndex(), 2);
  ui.Key(win::VK_LEFT);
  EXPECT_EQ(tabs->TabIndex(), 1);
  // Ctrl+Tab from a control inside goes round, Ctrl+Shift+Tab back.
  button->SetFocus();
  ui.KeyDown(win::VK_LCONTROL);
  ui.Key(win::VK_TAB);
  ui.Key(win::VK_TAB);
  EXPECT_EQ(tabs->TabIndex(), 0);
  ui.KeyDown(win::VK_LSHIFT);
  ui.Key(win::VK_TAB);
  ui.KeyUp(win::VK_LSHIFT);
  ui.KeyUp(win::VK_LCONTROL);
  EXPECT_EQ(tabs->TabIndex(), 2);
  EXPECT_TRUE(button->Focused());
  // Two steps right, one left, two by Ctrl+Tab (1 to 2, then round to 0) and one back from 0 to 2
  // make six. The third press of Right changed nothing and left no entry.
  EXPECT_EQ(ui.Journal().size(), 12u);  // six choices, each asked and told
  // The selected tab is the last one, so deleting it moves the index from 2 to 1 instead of
  // leaving it past the end.
  tabs->Tabs().Delete(2);
  EXPECT_EQ(tabs->TabIndex(), 1);
  tabs->Tabs().Move(0, 1);
  EXPECT_EQ(tabs->Tabs()[1], "General");
  tabs->Tabs().Clear();
  EXPECT_EQ(tabs->TabIndex(), -1);
  // Deleting, moving and clearing tabs changed the index without asking or telling the handlers.
  EXPECT_EQ(ui.Journal().size(), 12u);
}

TEST_F(Tabs, AltAndATabsAcceleratorChooseItAsAClickWould) {
  tabs->Tabs().Clear();
  for (const char* text : {"&General", "&View", "Fi&les"}) tabs->Tabs().Add(text);
  auto* button = New<TButton>(form);
  // The button's parent is the form, so the letters have to reach the tab control while the focus
  // is outside it.
  button->SetParent(form);
  button->SetBounds(10, 220, 75, 25);
  tabs->SetTabIndex(0);
  ui.Show(form);
  button->SetFocus();
  AltKey("v");
  EXPECT_EQ(tabs->TabIndex(), 1);
  AltKey("l");
  EXPECT_EQ(tabs->TabIndex(), 2);
  AltKey("x");  // no tab's letter
  AltKey("l");  // the selected tab: nothing to change
  EXPECT_EQ(tabs->TabIndex(), 2);
  allowChange = false;
  AltKey("g");
  EXPECT_EQ(tabs->TabIndex(), 2);
  allowChange = true;
  // Changes are allowed again at this point, so the missing journal entry shows that a disabled
  // control does not even ask.
  tabs->SetEnabled(false);
  AltKey("g");
  EXPECT_EQ(tabs->TabIndex(), 2);
  EXPECT_EQ(ui.Journal(), (std::vector<std::string>{"changing from 0", "change to 1", "changing from 1", "change to 2",
                                                    "changing from 2"}));
  EXPECT_TRUE(button->Focused());
}

TEST_F(Tabs, AClientAlignedChildFillsTheDisplayAreaOnEitherSide) {
  auto* panel = New<TPanel>(form);
  panel->SetParent(tabs);
  panel->SetAlign(alClient);
  ui.Show(form);
  const TRect display = tabs->DisplayRect();
  EXPECT_EQ(panel->BoundsRect(), display);
  EXPECT_GT(display.Top, tabs->TabRect(0).Bottom);
  EXPECT_EQ(display.Bottom, tabs->Height() - 4);
  tabs->SetTabPosition(tpBottom);
  EXPECT_EQ(panel->BoundsRect(), tabs->DisplayRect());
  EXPECT_EQ(tabs->DisplayRect().Top, 4);
  EXPECT_GE(tabs->TabRect(0).Top, tabs->DisplayRect().Bottom);
  // Fixed tab sizes; many tabs on several rows push the display area down.
  tabs->SetTabPosition(tpTop);
  tabs->SetTabWidth(80);
  tabs->SetTabHeight(24);
  // Eight tabs of 80 in a control 300 wide fit three to a row, giving rows of 3, 3 and 2. Without
  // MultiLine they stay on one row, although they need 640.
  for (int i = 0; i < 5; ++i) tabs->Tabs().Add("More");
  EXPECT_EQ(tabs->TabRect(0).Width(), 80);
  EXPECT_EQ(tabs->RowCount(), 1);
  tabs->SetMultiLine(true);
  EXPECT_EQ(tabs->RowCount(), 3);
  EXPECT_EQ(panel->Top(), 3 * 24 + 4);
  ui.Pump();
  Look("tab_control_rows");
}

// Page controls.

class Pages : public ComCtrls {
 protected:
  void SetUp() override {
    ComCtrls::SetUp();
    pages = New<TPageControl>(form);
    pages->SetName("Pages");
    pages->SetParent(form);
    pages->SetBounds(10, 10, 300, 200);
    for (const char* caption : {"One", "Two", "Three"}) {
      auto* sheet = New<TTabSheet>(form);
      sheet->SetName(std::string("Sheet") + caption);
      sheet->SetCaption(caption);
      // The form owns the sheet, and this call is what makes it a page with a tab. Adding sheets
      // selects none of them.
      sheet->SetPageControl(pages);
      sheets.push_back(sheet);
    }
  }
  TPageControl* pages = nullptr;
  std::vector<TTabSheet*> sheets;
};

TEST_F(Pages, ASheetShowsWhileItsTabIsSelected) {
  EXPECT_EQ(pages->PageCount(), 3);
  EXPECT_EQ(pages->ActivePage(), nullptr);
  pages->SetActivePage(sheets[1]);
  // Counting starts after the page was set by code, so the click below accounts for the single
  // change. Later hiding, moving and freeing must leave it at 1.
  int changes = 0;
  pages->OnChange = [&](TObject*) { ++changes; };
  ui.Show(form);
  EXPECT_TRUE(sheets[1]->Showing());
  EXPECT_FALSE(sheets[0]->Showing());
  EXPECT_EQ(sheets[1]->BoundsRect(), pages->DisplayRect());
  const TRect r = pages->TabRect(2);
  ui.Click(pages, TPoint{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
  EXPECT_EQ(pages->ActivePage(), sheets[2]);
  EXPECT_TRUE(sheets[2]->Showing());
  EXPECT_FALSE(sheets[1]->Showing());
  EXPECT_EQ(changes, 1);
  // A sheet without a tab drops out of the tabs and cannot be shown.
  sheets[0]->SetTabVisible(false);
  EXPECT_EQ(pages->TabRect(2), TRect{});
  // With the first sheet's tab gone, tab indexes and page numbers differ: the third sheet is still
  // active but now has tab 1, and there is no tab 2.
  EXPECT_EQ(sheets[2]->TabIndex(), 1);
  EXPECT_EQ(pages->TabIndex(), 1);
  pages->SetActivePage(sheets[0]);
  EXPECT_EQ(pages->ActivePage(), nullptr);
  // Moving a sheet moves its tab; freeing the active sheet shows the next.
  sheets[0]->SetTabVisible(true);
  sheets[2]->SetPageIndex(0);
  EXPECT_EQ(sheets[2]->TabIndex(), 0);
  pages->SetActivePage(sheets[2]);
  // The move made the order Three, One, Two, so One is next after the freed sheet. The pointer in
  // sheets[2] dangles from here on and must not be used.
  sheets[2]->Free();
  EXPECT_EQ(pages->PageCount(), 2);
  EXPECT_EQ(pages->ActivePage(), sheets[0]);
  EXPECT_EQ(changes, 1);
  Look("page_control");
}

TEST_F(Pages, AltAndASheetsAcceleratorShowItAndTheFocusLeavesTheHiddenSheet) {
  sheets[0]->SetCaption("&One");
  sheets[1]->SetCaption("&Two");
  sheets[2]->SetCaption("T&hree");
  auto* button = New<TButton>(form);
  // The focused button is on the sheet about to be hidden. Focus cannot stay on a control that no
  // longer shows, so it passes to the page control.
  button->SetParent(sheets[0]);
  button->SetBounds(10, 10, 75, 25);
  std::vector<int> changes;
  pages->OnChange = [&](TObject*) { changes.push_back(pages->ActivePageIndex()); };
  pages->SetActivePage(sheets[0]);
  ui.Show(form);
  button->SetFocus();
  AltKey("h");
  EXPECT_EQ(pages->ActivePage(), sheets[2]);
  EXPECT_TRUE(sheets[2]->Showing());
  EXPECT_FALSE(button->Showing());
  EXPECT_TRUE(pages->Focused());
  // A sheet without a tab is not reached by its letter.
  sheets[1]->SetTabVisible(false);
  // In "T&hree" the accelerator is h, so t belongs to the second sheet alone, and hiding its tab
  // leaves the letter without a target.
  AltKey("t");
  EXPECT_EQ(pages->ActivePage(), sheets[2]);
  AltKey("o");
  EXPECT_EQ(pages->ActivePage(), sheets[0]);
  EXPECT_EQ(changes, (std::vector<int>{2, 0}));
}

TEST_F(Pages, SheetsAndTheirControlsComeBackFromAFormFile) {
  auto* button = New<TButton>(form);
  button->SetName("Ok");
  button->SetParent(sheets[1]);
  button->SetBounds(8, 8, 75, 25);
  sheets[2]->SetTabVisible(false);
  pages->SetActivePage(sheets[1]);
  pages->SetHotTrack(true);
  auto* copy = RoundTrip();
  auto* p = Cast<TPageControl>(copy->FindComponent("Pages"));
  ASSERT_TRUE(p);
  ASSERT_EQ(p->PageCount(), 3);
  EXPECT_EQ(p->Pages(1)->Caption(), "Two");
  EXPECT_FALSE(p->Pages(2)->TabVisible());
  EXPECT_TRUE(p->HotTrack());
  // The active page must be the copy's own sheet, not merely one with the same caption, so
  // pointers within the copy are compared.
  EXPECT_EQ(p->ActivePage(), p->Pages(1));
  auto* ok = Cast<TButton>(copy->FindComponent("Ok"));
  ASSERT_TRUE(ok);
  EXPECT_EQ(ok->Parent(), p->Pages(1));
  ui.Show(copy);
  EXPECT_TRUE(ok->Showing());
  EXPECT_FALSE(p->Pages(0)->Showing());
}

}  // namespace
}  // namespace zyk

namespace zyk {
namespace {

// Tabbed notebooks.

TEST_F(ComCtrls, ANotebookHasAPageForEachNameAndTabsOfOneWidthPerRow) {
  auto* notebook = New<TTabbedNotebook>(form);
  notebook->SetName("Notebook");
  notebook->SetParent(form);
  notebook->SetBounds(10, 10, 304, 200);
  EXPECT_EQ(notebook->PageCount(), 1);
  EXPECT_EQ(notebook->ActivePage(), "Default");
  // A new notebook already holds a page named "Default", which would otherwise remain in front of
  // the five added here.
  notebook->Pages().Clear();
  for (const char* name : {"Form", "FontFX", "Font", "Attributes", "Image && Colors"}) notebook->Pages().Add(name);
  notebook->SetTabsPerRow(4);
  EXPECT_EQ(notebook->PageCount(), 5);
  EXPECT_EQ(notebook->PageIndex(), 0);
  // Four tabs of 75 take 300 of the 304 pixels. The fifth page goes to a second row.
  EXPECT_EQ(notebook->TabRect(0).Width(), 75);
  EXPECT_EQ(notebook->RowCount(), 2);
  auto* button = New<TButton>(form);
  button->SetName("Apply");
  button->SetParent(notebook->Page(2));
  int asked = -1, clicks = 0;
  // The handler gets the index of the tab being chosen and leaves allow alone, so the change goes
  // ahead and OnClick follows.
  notebook->OnChange = [&](TObject*, int newTab, bool& allow) { asked = newTab; };
  notebook->OnClick = [&](TObject*) { ++clicks; };
  ui.Show(form);
  const TRect r = notebook->TabRect(2);
  ui.Click(notebook, TPoint{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(notebook->ActivePage(), "Font");
  EXPECT_TRUE(button->Showing());
  notebook->SetActivePage("Image && Colors");  // by code: nothing fires
  EXPECT_EQ(notebook->PageIndex(), 4);
  EXPECT_FALSE(button->Showing());
  EXPECT_EQ(clicks, 1);
  ui.Pump();
  Look("tabbed_notebook");
  // Pages and the controls on them come back from a form file, without the new notebook's own page.
  auto* copy = RoundTrip();
  auto* n = Cast<TTabbedNotebook>(copy->FindComponent("Notebook"));
  ASSERT_TRUE(n);
  // Five pages, not six: the pages read from the file replace the "Default" one that the new
  // notebook starts with.
  ASSERT_EQ(n->PageCount(), 5);
  EXPECT_EQ(n->Pages()[3], "Attributes");
  EXPECT_EQ(n->TabsPerRow(), 4);
  EXPECT_EQ(n->PageIndex(), 4);
  // The button must hang on the copy's third page, which shows that controls are read back onto
  // the page they were on, even when another page is active.
  EXPECT_EQ(Cast<TButton>(copy->FindComponent("Apply"))->Parent(), n->Page(2));
}

}  // namespace
}  // namespace zyk
