// Menus shown and tracked: pop-ups, the menu bar and the system menu, by mouse
// and keyboard, with the notices the owner receives.
#include <deque>

#include <zyk/platform/gdi/bitmaps/blit.h>
#include <zyk/platform/gdi/bitmaps/png.h>
#include <zyk/platform/gdi/dc/objects.h>
#include <zyk/platform/gdi/shapes/rect.h>

#include "user_fixture.h"

namespace zyk::test {

using namespace zyk::win;
using user::DisplayEvent;

// Runs modal menu loops and works them from inside. A call such as TrackPopupMenu does not return
// until its menu closes, so a test first queues steps, and the idle handler set here runs one of
// them per call. A step reads the open levels through user::OpenMenus and feeds input through the
// driver; after the loop the test compares the returned command or the recorded messages. Steps
// must be queued before the input or call that enters the loop, and they must run while the locals
// they capture by reference still live. MenuBarTest builds on the same queue with a window that
// has a bar.
class MenuLoopTest : public UserTest {
 protected:
  void SetUp() override {
    UserTest::SetUp();
    ui->Display().SetIdleHandler([this] {
      if (steps.empty()) return;
      // The step leaves the queue before it runs. It may enter a loop of its own or queue more
      // steps, and the handler, called again meanwhile, goes on with the next one instead of
      // repeating this one.
      auto step = std::move(steps.front());
      steps.pop_front();
      step();
    });
  }

  /// The centre of the item of that text in the open level (the deepest when -1).
  TPoint Item(const std::string& text, int level = -1) {
    auto open = user::OpenMenus();
    if (open.empty()) return {-1, -1};
    // Level 0 is the outermost menu, which is the bar when a bar is being tracked. A level that is
    // given must be below the number of open menus, as the index is used unchecked.
    const user::OpenMenu& m = open[level < 0 ? open.size() - 1 : static_cast<size_t>(level)];
    // The text must equal what AppendMenu got, with its ampersand and any tab part:
    // "&Cut\tCtrl+X", not "Cut". The point is in screen coordinates.
    for (const auto& it : m.items)
      if (it.text == text) return {(it.screen.Left + it.screen.Right) / 2, (it.screen.Top + it.screen.Bottom) / 2};
    ADD_FAILURE() << "no item " << text;
    return {-1, -1};
  }
  void Move(TPoint p) { ui->MoveTo(p); }
  void Click(TPoint p, int button = 1) {
    // Press and Release take no point, so the cursor has to stand at the target before them.
    ui->Display().SetCursorPos(p);
    ui->MoveTo(p);
    ui->Press(button);
    ui->Release(button);
  }
  /// Later, from inside the loop: one step per turn of waiting.
  void Then(std::function<void()> step) { steps.push_back(std::move(step)); }
  // Press and release go into one step, so a whole keystroke costs one turn of the loop. The key
  // and its text are captured by value because the step runs after this method has returned.
  void ThenKey(int vk, std::string text = {}) {
    Then([this, vk, text] {
      ui->KeyDown(vk, text);
      ui->KeyUp(vk);
    });
  }

  // Positions matter as much as ids here: 0 Cut (11), 1 Copy (12, grey), 2 the separator, 3 Check
  // (13), 4 Radio (14), 5 More with Deeper (21) below it. The key sequences and the WM_MENUCHAR
  // answer in the tests count on this order. The caller destroys the returned menu, and the
  // submenu goes with it.
  HMENU Sample() {
    HMENU more = CreatePopupMenu();
    AppendMenu(more, MF_STRING, 21, "&Deeper");
    HMENU m = CreatePopupMenu();
    AppendMenu(m, MF_STRING, 11, "&Cut\tCtrl+X");
    AppendMenu(m, MF_STRING | MF_GRAYED, 12, "C&opy");
    AppendMenu(m, MF_SEPARATOR, 0, nullptr);
    AppendMenu(m, MF_STRING | MF_CHECKED, 13, "C&heck");
    AppendMenu(m, MF_STRING | MF_CHECKED | MFT_RADIOCHECK, 14, "&Radio");
    AppendMenu(m, MF_POPUP, more, "&More");
    // FALSE makes 11 a command id; TRUE would make it a position.
    SetMenuDefaultItem(m, 11, FALSE);
    return m;
  }

  std::deque<std::function<void()>> steps;
};

TEST_F(MenuLoopTest, PopupReturnsTheClickedCommandAndTellsTheOwnerInOrder) {
  HWND w = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, Bounds(50, 50, 300, 200));
  ui->Pump();
  HMENU m = Sample();
  // Drops what creating and showing the window recorded, so that the comparison below sees the
  // loop's messages alone.
  Clear();
  Then([&] { Click(Item("&Cut\tCtrl+X")); });
  EXPECT_EQ(TrackPopupMenu(m, TPM_RETURNCMD, 100, 100, 0, w, nullptr), 11);
  EXPECT_FALSE(user::MenuLoopActive());
  // WM_COMMAND is asked for although it is not expected: its absence from the result shows that
  // TPM_RETURNCMD hands the choice to the caller and does not notify the owner as well.
  auto seen = Messages({WM_ENTERMENULOOP, WM_INITMENU, WM_INITMENUPOPUP, WM_EXITMENULOOP, WM_COMMAND});
  std::vector<UINT> expected{WM_ENTERMENULOOP, WM_INITMENU, WM_INITMENUPOPUP, WM_EXITMENULOOP};
  EXPECT_EQ(seen, expected);
  // The menu is gone from the screen; its window with it.
  EXPECT_EQ(FindWindow("#32768", nullptr), 0u);
  DestroyMenu(m);
}

TEST_F(MenuLoopTest, WithoutReturnCommandTheChoiceIsPostedAsCommand) {
  HWND w = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, Bounds(50, 50, 300, 200));
  ui->Pump();
  HMENU m = Sample();
  Clear();
  // With nothing selected yet, the first Down lands on Cut at position 0, and Enter then chooses
  // id 11.
  ThenKey(VK_DOWN);
  ThenKey(VK_RETURN);
  // Without TPM_RETURNCMD the result tells success, not which item was chosen.
  EXPECT_TRUE(TrackPopupMenu(m, 0, 100, 100, 0, w, nullptr));
  EXPECT_TRUE(Messages({WM_COMMAND}).empty());  // posted, not yet handled
  ui->Pump();
  // Must stop the test on failure, since the iterator found next is dereferenced without a check.
  ASSERT_EQ(Messages({WM_COMMAND}).size(), 1u);
  auto it = std::find_if(log.begin(), log.end(), [](const Received& r) { return r.msg == WM_COMMAND; });
  EXPECT_EQ(LOWORD(it->wParam), 11);
  DestroyMenu(m);
}

TEST_F(MenuLoopTest, KeysSkipSeparatorsAndGreyItemsDoNotRun) {
  HWND w = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, Bounds(50, 50, 300, 200));
  ui->Pump();
  HMENU m = Sample();
  struct Case {
    std::vector<int> keys;
    int expected;
  } cases[] = {
      {{VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN}, 13},   // Cut, Copy, (separator), Check
      {{VK_UP, VK_UP, VK_RETURN}, 14},                // from the end upwards: More, Radio
      {{VK_DOWN, VK_DOWN, VK_RETURN, VK_ESCAPE}, 0},  // Copy is grey: Enter does nothing
      {{VK_ESCAPE}, 0},
  };
  // The first row walks positions 0, 1, 3 and runs 13: grey Copy takes the selection, the
  // separator does not. The second starts at the end, 5 then 4, and runs 14. In the third, Enter
  // on Copy leaves the menu open, so the row needs Escape to get out of the loop with 0.
  for (const Case& c : cases) {
    for (int vk : c.keys) ThenKey(vk);
    EXPECT_EQ(TrackPopupMenu(m, TPM_RETURNCMD, 100, 100, 0, w, nullptr), c.expected);
    // An empty queue proves that the loop lasted until the last key; a menu closed too early by
    // Enter on the grey item would leave the Escape behind. Clearing keeps such a leftover out of
    // the next row.
    EXPECT_TRUE(steps.empty());
    steps.clear();
  }
  DestroyMenu(m);
}

TEST_F(MenuLoopTest, MnemonicsRunTheirItemAndUnknownLettersAskTheOwner) {
  HWND w = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, Bounds(50, 50, 300, 200));
  ui->Pump();
  HMENU m = Sample();
  // The mnemonic is the letter after the ampersand, not the first one: "C&heck" answers to h.
  ThenKey('H', "h");
  EXPECT_EQ(TrackPopupMenu(m, TPM_RETURNCMD, 100, 100, 0, w, nullptr), 13);
  // An unknown letter goes to the owner, whose answer may run an item.
  Clear();
  hook = [](HWND, UINT msg, WPARAM wParam, LPARAM, LRESULT& answer) {
    if (msg != WM_MENUCHAR) return false;
    // The low word of wParam is the character typed. In the answer the low word is a position and
    // the high word the action, so MAKELONG(4, MNC_EXECUTE) runs the item at position 4, Radio,
    // whose id is 14.
    answer = LOWORD(wParam) == 'z' ? MAKELONG(4, MNC_EXECUTE) : 0;
    return true;
  };
  ThenKey('Z', "z");
  EXPECT_EQ(TrackPopupMenu(m, TPM_RETURNCMD, 100, 100, 0, w, nullptr), 14);
  EXPECT_EQ(Messages({WM_MENUCHAR}).size(), 1u);
  // The letter of a submenu opens it, with its first item selected.
  ThenKey('M', "m");
  // The hook is still set, but m is a known mnemonic and does not reach it. A failing ASSERT
  // inside a step leaves that step, not the whole test.
  Then([&] {
    ASSERT_EQ(user::OpenMenus().size(), 2u);
    EXPECT_EQ(user::OpenMenus()[1].selected, 0);
    ui->KeyDown(VK_RETURN);
  });
  EXPECT_EQ(TrackPopupMenu(m, TPM_RETURNCMD, 100, 100, 0, w, nullptr), 21);
  DestroyMenu(m);
}

TEST_F(MenuLoopTest, SubmenuOpensOnHoverOnlyAfterTheDelay) {
  HWND w = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, Bounds(50, 50, 300, 200));
  ui->Pump();
  HMENU m = Sample();
  uint64_t start = 0;
  Then([&] {
    // The start is read from the display's clock, the same one the step two turns later reads, so
    // real time plays no part in the measured delay.
    start = ui->Display().Now();
    Move(Item("&More"));
  });
  // Runs on the turn right after the hover, before the delay has passed: only the popup itself may
  // be open.
  Then([&] { EXPECT_EQ(user::OpenMenus().size(), 1u) << "opened at once"; });
  Then([&] {
    ASSERT_EQ(user::OpenMenus().size(), 2u);
    EXPECT_GE(ui->Display().Now() - start, 400u);
    Click(Item("&Deeper"));
  });
  EXPECT_EQ(TrackPopupMenu(m, TPM_RETURNCMD, 100, 100, 0, w, nullptr), 21);
  DestroyMenu(m);
}

TEST_F(MenuLoopTest, ClickOutsideClosesAndDraggingThroughItemsRunsWhereReleased) {
  HWND w = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, Bounds(50, 50, 300, 200));
  ui->Pump();
  HMENU m = Sample();
  Clear();
  // The point lies outside both the popup opened at 100,100 and the owner, which ends at 350,250.
  // The result 0 means that nothing was chosen.
  Then([&] { Click({600, 600}); });
  EXPECT_EQ(TrackPopupMenu(m, TPM_RETURNCMD, 100, 100, 0, w, nullptr), 0);
  EXPECT_TRUE(Messages({WM_LBUTTONDOWN, WM_LBUTTONUP, WM_NCLBUTTONDOWN}).empty()) << "the closing click is eaten";
  // The right button as it opened the menu, dragged to an item and let go there.
  Then([&] {
    ui->Display().SetCursorPos(Item("C&heck"));
    ui->Press(2);
    Move(Item("C&heck"));
    Move(Item("&Radio"));
    // The release happens wherever the cursor stands, so it must be moved to Radio first. The
    // result 14, not 13, shows that the item under the release counts, not the one under the
    // press.
    ui->Display().SetCursorPos(Item("&Radio"));
    ui->Release(2);
  });
  EXPECT_EQ(TrackPopupMenu(m, TPM_RETURNCMD | TPM_RIGHTBUTTON, 100, 100, 0, w, nullptr), 14);
  DestroyMenu(m);
}

TEST_F(MenuLoopTest, AlignmentFlagsAndTheScreenEdgePlaceThePopup) {
  HWND w = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, Bounds(50, 50, 300, 200));
  ui->Pump();
  HMENU m = Sample();
  struct Case {
    UINT flags;
    TPoint at;
    // These pick the edge that must touch the point: rightOf compares the left edge with X,
    // otherwise the right edge; below compares the top with Y, otherwise the bottom.
    // TPM_RIGHTALIGN at X 400 thus expects a right edge of 400.
    bool rightOf, below;  // where the menu lies from the point
  } cases[] = {
      {TPM_LEFTALIGN, {100, 100}, true, true},
      {TPM_RIGHTALIGN, {400, 100}, false, true},
      {TPM_BOTTOMALIGN, {100, 500}, true, false},
      {TPM_LEFTALIGN, {1275, 1020}, false, false},  // no room right or below: it flips
  };
  for (const Case& c : cases) {
    TRect r;
    Then([&] {
      // The rectangle has to be read from inside the loop, because the popup's window, of the
      // system class "#32768", no longer exists once tracking returns.
      HWND popup = FindWindow("#32768", nullptr);
      GetWindowRect(popup, &r);
      ui->KeyDown(VK_ESCAPE);
    });
    TrackPopupMenu(m, c.flags | TPM_RETURNCMD, c.at.X, c.at.Y, 0, w, nullptr);
    EXPECT_EQ(c.rightOf ? r.Left : r.Right, c.at.X) << c.flags;
    EXPECT_EQ(c.below ? r.Top : r.Bottom, c.at.Y) << c.flags;
  }
  DestroyMenu(m);
}

// Adds a window with a bar of three entries and keeps the handles of the bar and its File popup,
// so that tests can compare them with what the loop reports as open.
class MenuBarTest : public MenuLoopTest {
 protected:
  // File is at position 0 with 101 and 102, Edit at 1 with 201, and the last entry is a plain
  // command without a popup. The final pump handles what showing the window and setting the bar
  // left pending.
  HWND MakeWithBar(int width = 300) {
    HWND w = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, Bounds(50, 50, width, 200));
    bar = CreateMenu();
    file = CreatePopupMenu();
    AppendMenu(file, MF_STRING, 101, "&Open");
    AppendMenu(file, MF_STRING, 102, "&Save");
    HMENU edit = CreatePopupMenu();
    AppendMenu(edit, MF_STRING, 201, "&Undo");
    AppendMenu(bar, MF_POPUP, file, "&File");
    AppendMenu(bar, MF_POPUP, edit, "&Edit");
    AppendMenu(bar, MF_STRING, 300, "&Window help");
    SetMenu(w, bar);
    ui->Pump();
    return w;
  }
  // Searches from the newest record backwards. 0 stands for no command at all, so no item in these
  // tests may use the id 0.
  UINT LastCommand() {
    for (auto it = log.rbegin(); it != log.rend(); ++it)
      if (it->msg == WM_COMMAND) return LOWORD(it->wParam);
    return 0;
  }
  HMENU bar = 0, file = 0;
};

TEST_F(MenuBarTest, TheBarTakesItsRowsFromTheClientAndAnswersHitTests) {
  HWND w = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, Bounds(50, 50, 300, 200));
  RECT before;
  GetClientRect(w, &before);
  HWND withBar = MakeWithBar();
  RECT after;
  GetClientRect(withBar, &after);
  // Both windows have the same outer size, so the difference in client height is exactly the one
  // row of the bar.
  EXPECT_EQ(before.Height() - after.Height(), GetSystemMetrics(SM_CYMENU));
  RECT item;
  ASSERT_TRUE(GetMenuItemRect(withBar, bar, 0, &item));
  // GetMenuItemRect answers in screen coordinates, which is what WM_NCHITTEST expects. The two
  // pixels put the point inside the item, off its edge.
  EXPECT_EQ(SendMessage(withBar, WM_NCHITTEST, 0, MAKELPARAM(item.Left + 2, item.Top + 2)), HTMENU);
  // Too narrow for one row: the bar wraps and the client shrinks again.
  SetWindowPos(withBar, 0, 0, 0, 90, 200, SWP_NOMOVE | SWP_NOZORDER);
  RECT narrow;
  GetClientRect(withBar, &narrow);
  EXPECT_EQ(after.Height() - narrow.Height(), GetSystemMetrics(SM_CYMENU));
  EXPECT_EQ(GetMenu(withBar), bar);
  // Taking the bar off gives the client both rows back. It also leaves the menu without a window
  // that would destroy it, hence the DestroyMenu at the end.
  SetMenu(withBar, 0);
  GetClientRect(withBar, &narrow);
  EXPECT_EQ(narrow.Height(), before.Height());
  DestroyMenu(bar);
  (void)w;
}

TEST_F(MenuBarTest, ClickOnTheBarOpensItsPopupAndTheChoiceArrivesAsCommand) {
  HWND w = MakeWithBar();
  RECT item;
  GetMenuItemRect(w, bar, 0, &item);
  Clear();
  Then([&] {
    auto open = user::OpenMenus();
    ASSERT_EQ(open.size(), 2u);
    EXPECT_TRUE(open[0].bar);
    EXPECT_EQ(open[1].menu, file);
    // Level 0 is needed, since the default would search the File popup, the deepest level at this
    // moment.
    Move(Item("&Edit", 0));  // along the bar the open pop-up follows
  });
  Then([&] {
    ASSERT_EQ(user::OpenMenus().size(), 2u);
    Click(Item("&Undo"));
  });
  Click({item.Left + 3, item.Top + 3});
  ui->Pump();
  EXPECT_EQ(LastCommand(), 201u);
  auto seen = Messages({WM_ENTERMENULOOP, WM_INITMENU, WM_INITMENUPOPUP, WM_EXITMENULOOP});
  // WM_INITMENUPOPUP comes twice, for File and then for Edit, within a single enter and exit:
  // following the mouse along the bar does not start a new loop.
  std::vector<UINT> expected{WM_ENTERMENULOOP, WM_INITMENU, WM_INITMENUPOPUP, WM_INITMENUPOPUP, WM_EXITMENULOOP};
  EXPECT_EQ(seen, expected);
}

TEST_F(MenuBarTest, AltAloneOrF10EntersTheBarAndArrowsWalkIt) {
  HWND w = MakeWithBar();
  SetFocus(w);
  // Each key gets the same walk and a cleared log, so the second pass cannot succeed on the first
  // one's command.
  for (int key : {VK_LMENU, VK_F10}) {
    Clear();
    Then([&] {
      auto open = user::OpenMenus();
      ASSERT_EQ(open.size(), 1u);
      EXPECT_EQ(open[0].selected, 0);
      ui->KeyDown(VK_RIGHT);
    });
    Then([&] { ui->KeyDown(VK_DOWN); });  // opens Edit
    Then([&] {
      ASSERT_EQ(user::OpenMenus().size(), 2u);
      EXPECT_EQ(user::OpenMenus()[0].selected, 1);
      ui->KeyDown(VK_LEFT);  // to File, still open
    });
    // File came open with its first item selected, so a single Down goes from Open to Save, id
    // 102.
    Then([&] { ui->KeyDown(VK_DOWN); });
    Then([&] { ui->KeyDown(VK_RETURN); });  // Save
    ui->KeyDown(key);
    ui->KeyUp(key);
    ui->Pump();
    EXPECT_EQ(LastCommand(), 102u) << key;
  }
}

TEST_F(MenuBarTest, AltAndALetterOpensThatMenu) {
  HWND w = MakeWithBar();
  SetFocus(w);
  Clear();
  Then([&] {
    auto open = user::OpenMenus();
    ASSERT_EQ(open.size(), 2u);
    EXPECT_EQ(open[0].selected, 1);
    ui->KeyDown('U', "u");
  });
  ui->KeyDown(VK_LMENU);
  ui->KeyDown('E', "e");
  ui->KeyUp('E');
  ui->KeyUp(VK_LMENU);
  ui->Pump();
  EXPECT_EQ(LastCommand(), 201u);
}

TEST_F(MenuBarTest, EscapeStepsBackOneLevelAtATime) {
  HWND w = MakeWithBar();
  SetFocus(w);
  Then([&] { ui->KeyDown(VK_ESCAPE); });
  Then([&] {
    EXPECT_EQ(user::OpenMenus().size(), 1u);  // the bar stays, its item selected
    ui->KeyDown(VK_ESCAPE);
  });
  ui->KeyDown(VK_LMENU);
  ui->KeyDown('F', "f");
  ui->KeyUp('F');
  ui->KeyUp(VK_LMENU);
  // No pump comes before this check: the loop ran and ended within the key calls above. The empty
  // queue then shows that it took both Escapes, one for the popup and one for the bar.
  EXPECT_FALSE(user::MenuLoopActive());
  EXPECT_TRUE(steps.empty());
}

TEST_F(MenuBarTest, SystemMenuByAltSpaceRunsItsRealCommands) {
  HWND w = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, Bounds(50, 50, 300, 200));
  ui->Pump();
  SetFocus(w);
  Clear();
  Then([&] {
    auto open = user::OpenMenus();
    ASSERT_EQ(open.size(), 1u);
    // The state of the window greys what cannot be done now.
    EXPECT_TRUE(GetMenuState(open[0].menu, SC_RESTORE, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_FALSE(GetMenuState(open[0].menu, SC_MAXIMIZE, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_TRUE(GetMenuState(open[0].menu, SC_CLOSE, MF_BYCOMMAND) & MF_DEFAULT);
    ui->KeyDown('X', "x");
  });
  ui->KeyDown(VK_LMENU);
  ui->KeyDown(VK_SPACE, " ");
  ui->KeyUp(VK_SPACE);
  ui->KeyUp(VK_LMENU);
  ui->Pump();
  EXPECT_TRUE(IsZoomed(w));
  ASSERT_FALSE(Messages({WM_SYSCOMMAND}).empty());
  // Searched from the newest, because opening the menu by keyboard can itself record a
  // WM_SYSCOMMAND with SC_KEYMENU before the chosen one.
  auto it = std::find_if(log.rbegin(), log.rend(), [](const Received& r) { return r.msg == WM_SYSCOMMAND; });
  EXPECT_EQ(it->wParam, SC_MAXIMIZE);
  // Move by keyboard from the menu: arrows, then Enter.
  ShowWindow(w, SW_RESTORE);
  RECT before;
  GetWindowRect(w, &before);
  Clear();
  // M picks Move, which waits in a loop of its own; the idle handler feeds the following steps to
  // that loop too. One Right and one Down shift the window by 8 pixels each, and Enter keeps the
  // new place.
  Then([&] { ui->KeyDown('M', "m"); });
  Then([&] { ui->KeyDown(VK_RIGHT); });
  Then([&] { ui->KeyDown(VK_DOWN); });
  Then([&] { ui->KeyDown(VK_RETURN); });
  ui->KeyDown(VK_LMENU);
  ui->KeyDown(VK_SPACE, " ");
  ui->KeyUp(VK_SPACE);
  ui->KeyUp(VK_LMENU);
  ui->Pump();
  RECT after;
  GetWindowRect(w, &after);
  EXPECT_EQ(after.Left - before.Left, 8);
  EXPECT_EQ(after.Top - before.Top, 8);
}

TEST_F(MenuBarTest, ClickOnTheIconOpensTheSystemMenu) {
  HWND w = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, Bounds(50, 50, 300, 200));
  ui->Pump();
  Clear();
  Then([&] {
    auto open = user::OpenMenus();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0].menu, GetSystemMenu(w, FALSE));
    Click(Item("&Close\tAlt+F4"));
  });
  // Ten pixels in from the window's corner at 50,50, so the click lands at 60,60 on the icon.
  Click({50 + 4 + 6, 50 + 4 + 6});
  ui->Pump();
  EXPECT_FALSE(IsWindow(w));
}

TEST_F(MenuBarTest, EntriesAddedToTheSystemMenuArriveAsSystemCommands) {
  HWND w = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, Bounds(50, 50, 300, 200));
  ui->Pump();
  SetFocus(w);
  HMENU system = GetSystemMenu(w, FALSE);
  HMENU more = CreateMenu();
  AppendMenu(more, MF_STRING, 0x42, "&Deep");
  AppendMenu(system, MF_SEPARATOR, 0, nullptr);
  AppendMenu(system, MF_STRING | MF_CHECKED, 0x41, "&Own entry");
  AppendMenu(system, MF_POPUP, more, "&Tools");
  Clear();
  ThenKey('O', "o");
  ui->KeyDown(VK_LMENU);
  ui->KeyDown(VK_SPACE, " ");
  ui->KeyUp(VK_SPACE);
  ui->KeyUp(VK_LMENU);
  ui->Pump();
  ThenKey('T', "t");  // into the submenu
  ThenKey('D', "d");
  ui->KeyDown(VK_LMENU);
  ui->KeyDown(VK_SPACE, " ");
  ui->KeyUp(VK_SPACE);
  ui->KeyUp(VK_LMENU);
  ui->Pump();
  std::vector<WPARAM> commands;
  // SC_KEYMENU comes from Alt+Space itself and is left out. The ids are compared whole: the usual
  // mask 0xFFF0 would turn both 0x41 and 0x42 into 0x40.
  for (const Received& r : log)
    if (r.msg == WM_SYSCOMMAND && r.wParam != SC_KEYMENU) commands.push_back(r.wParam);
  EXPECT_EQ(commands, (std::vector<WPARAM>{0x41, 0x42}));
  EXPECT_TRUE(IsWindow(w));  // unknown to the default, and left alone
}

TEST_F(MenuBarTest, DoubleClickOnTheIconClosesTheWindow) {
  HWND w = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, Bounds(50, 50, 300, 200));
  ui->Pump();
  // The first click enters the menu loop, so the second has to come from a step inside it, at the
  // same point, to make the pair a double click.
  Then([&] { Click({50 + 4 + 6, 50 + 4 + 6}); });
  Click({50 + 4 + 6, 50 + 4 + 6});
  ui->Pump();
  EXPECT_FALSE(IsWindow(w));
}

TEST_F(MenuLoopTest, OwnerDrawnItemsAreMeasuredAndDrawnByTheOwner) {
  HWND w = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, Bounds(50, 50, 300, 200));
  ui->Pump();
  HMENU m = CreatePopupMenu();
  // With MF_OWNERDRAW the last argument is not text but the owner's own value; the hook expects to
  // get 42 back as itemData.
  AppendMenu(m, MF_OWNERDRAW, 7, reinterpret_cast<const char*>(uintptr_t{42}));
  hook = [](HWND, UINT msg, WPARAM, LPARAM lParam, LRESULT& answer) {
    if (msg == WM_MEASUREITEM) {
      auto* mi = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      EXPECT_EQ(mi->itemData, 42u);
      // The height answered here must come back as the height of rcItem in WM_DRAWITEM, which ties
      // the two messages together.
      mi->itemWidth = 80;
      mi->itemHeight = 30;
      answer = TRUE;
      return true;
    }
    if (msg == WM_DRAWITEM) {
      auto* di = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
      EXPECT_EQ(di->CtlType, ODT_MENU);
      EXPECT_EQ(di->rcItem.Height(), 30);
      RECT r = di->rcItem;
      FillRect(di->hDC, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
      answer = TRUE;
      return true;
    }
    return false;
  };
  uint32_t inside = 0;
  Then([&] {
    // An owner-drawn item has no text, so the empty string finds it.
    TPoint p = Item("");
    inside = ui->Pixel(p);
    ui->KeyDown(VK_ESCAPE);
  });
  TrackPopupMenu(m, TPM_RETURNCMD, 100, 100, 0, w, nullptr);
  EXPECT_EQ(inside, 0x000000u);
  EXPECT_EQ(Messages({WM_MEASUREITEM}).empty(), false);
  DestroyMenu(m);
}

TEST_F(MenuLoopTest, PictureOfEveryItemState) {
  HWND w = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, Bounds(50, 50, 300, 200));
  ui->Pump();
  HMENU m = Sample();
  AppendMenu(m, MF_STRING | MF_MENUBARBREAK, 15, "&Next column");
  uint32_t highlight = 0, face = 0;
  // Selecting is a step of its own, so the loop gets a turn to draw the highlight before the next
  // step reads pixels.
  Then([&] { ui->KeyDown(VK_DOWN); });
  Then([&] {
    TPoint cut = Item("&Cut\tCtrl+X");
    highlight = ui->Pixel({cut.X + 30, cut.Y - 5});
    {
      TPoint check = Item("C&heck");
      face = ui->Pixel({check.X + 30, check.Y + 7});
    }
    if (const char* dir = std::getenv("ZYK_PICTURES")) ui->SavePng(std::string(dir) + "/menu_popup.png");
    ui->KeyDown(VK_ESCAPE);
  });
  TrackPopupMenu(m, TPM_RETURNCMD, 100, 100, 0, w, nullptr);
  // A COLORREF holds red in its lowest byte, while a screen pixel is 0x00RRGGBB. Swapping the
  // outer bytes turns pure red, 0x0000FF, into 0xFF0000.
  auto rgb = [](COLORREF c) { return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF); };
  EXPECT_EQ(highlight, rgb(GetSysColor(COLOR_HIGHLIGHT)));
  EXPECT_EQ(face, rgb(GetSysColor(COLOR_MENU)));
  DestroyMenu(m);
}

}  // namespace zyk::test
