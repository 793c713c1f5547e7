// Windows: creation and destruction order, handles, the tree, placement,
// subclass chains, styles and properties.
#include <climits>

#include "user_fixture.h"

namespace zyk::test {

using namespace zyk::win;
using S = std::vector<std::string>;

// Exercises windows on the headless screen. A test makes windows with Make, acts on them through
// the window calls, then checks what those calls return or which messages the recording procedure
// put in the shared log. The order matters: names must be filled before Trace can label handles,
// and Clear drops the creation messages so that only the action under test is left. Where a
// handler's behaviour counts, hook is set to run ahead of the default, answering a message itself
// or calling back into the window.
class WindowTest : public UserTest {};

TEST_F(WindowTest, CreationSendsItsMessagesInOrder) {
  HWND top = Make(WS_OVERLAPPEDWINDOW, Bounds(10, 10, 300, 200));
  names = {{top, "top"}};
  // An empty list filters nothing, so this holds the whole sequence and any extra message fails
  // it. The window is made without WS_VISIBLE, which is why no show message ends the list.
  EXPECT_EQ(Trace({}),
            (S{"top:GETMINMAXINFO", "top:NCCREATE", "top:NCCALCSIZE", "top:CREATE", "top:SIZE", "top:MOVE"}));
  Clear();
  // Made visible, unlike the first window, so WM_SHOWWINDOW is expected too, and only after the
  // parent has had WM_PARENTNOTIFY.
  HWND child = Make(WS_CHILD | WS_VISIBLE, Bounds(5, 5, 50, 20), top);
  names.push_back({child, "child"});
  EXPECT_EQ(Trace({WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE, WM_PARENTNOTIFY, WM_SHOWWINDOW}),
            (S{"child:NCCREATE", "child:CREATE", "child:SIZE", "child:MOVE", "top:PARENTNOTIFY", "child:SHOWWINDOW"}));
  // WM_SIZE at creation carries the client size.
  for (const Received& r : log)
    if (r.hwnd == child && r.msg == WM_SIZE) {
      // The child has no border, so its client size equals its bounds. The width goes in the low
      // word and the height in the high word: 50 + 20 * 65536 = 1310770.
      EXPECT_EQ(r.lParam, MAKELPARAM(50, 20));
    }
}

TEST_F(WindowTest, CreationFailsWhenNcCreateOrCreateRefuses) {
  for (UINT refused : {WM_NCCREATE, WM_CREATE}) {
    hook = [refused](HWND, UINT m, WPARAM, LPARAM, LRESULT& answer) {
      if (m != refused) return false;
      // The two messages refuse with different answers: WM_CREATE with -1, WM_NCCREATE with FALSE.
      // A zero answer to WM_CREATE would let creation go on.
      answer = m == WM_CREATE ? -1 : FALSE;
      return true;
    };
    Clear();
    EXPECT_EQ(CreateWindowEx(0, "Recorder", "", WS_POPUP, 0, 0, 10, 10, 0, 0, 0, nullptr), 0u);
    // Whichever message refuses, the half-made window still gets exactly one WM_NCDESTROY, so a
    // procedure can free there what it set up. No handle is given as a filter because creation
    // returned 0.
    EXPECT_EQ(Messages({WM_NCDESTROY}).size(), 1u) << refused;
  }
}

TEST_F(WindowTest, DestroyGoesParentFirstThenChildrenFirstAndLeavesStaleHandles) {
  HWND top = Make(WS_POPUP, Bounds(0, 0, 100, 100));
  HWND child = Make(WS_CHILD, Bounds(0, 0, 10, 10), top);
  HWND grandchild = Make(WS_CHILD, Bounds(0, 0, 5, 5), child);
  names = {{top, "top"}, {child, "child"}, {grandchild, "grand"}};
  Clear();
  EXPECT_TRUE(DestroyWindow(top));
  // WM_DESTROY travels down while the whole tree still exists; WM_NCDESTROY travels back up, so a
  // parent gets its last message after its descendants have had theirs.
  EXPECT_EQ(Trace({WM_DESTROY, WM_NCDESTROY}), (S{"top:DESTROY", "child:DESTROY", "grand:DESTROY", "grand:NCDESTROY",
                                                  "child:NCDESTROY", "top:NCDESTROY"}));
  for (HWND h : {top, child, grandchild}) EXPECT_FALSE(IsWindow(h));
  // Calls on a dead handle must fail or answer 0 rather than reach freed memory, since programs
  // may keep handles longer than windows.
  EXPECT_FALSE(SetWindowText(child, "x"));
  EXPECT_EQ(SendMessage(top, WM_USER, 0, 0), 0);
  // A new window in the same slot gets another handle.
  HWND again = Make(WS_POPUP, Bounds(0, 0, 10, 10));
  // If the old value came back, a stale copy of top would silently address the new window.
  EXPECT_NE(again, top);
  EXPECT_FALSE(IsWindow(top));
}

TEST_F(WindowTest, HookSwallowingDestroyMessagesStillLetsTheWindowDie) {
  // Returning true keeps both messages from the default handling, for the child as well as for
  // top. Tearing down the tree and clearing the focus therefore can't depend on that handling.
  hook = [](HWND, UINT m, WPARAM, LPARAM, LRESULT&) { return m == WM_DESTROY || m == WM_NCDESTROY; };
  HWND top = Make(WS_POPUP, Bounds(0, 0, 100, 100));
  HWND child = Make(WS_CHILD, Bounds(0, 0, 10, 10), top);
  SetFocus(child);
  DestroyWindow(top);
  EXPECT_FALSE(IsWindow(child));
  EXPECT_EQ(GetFocus(), 0u);
}

TEST_F(WindowTest, NewestChildIsOnTopAndSetWindowPosRestacks) {
  HWND top = Make(WS_POPUP, Bounds(0, 0, 100, 100));
  HWND a = Make(WS_CHILD, Bounds(0, 0, 10, 10), top);
  HWND b = Make(WS_CHILD, Bounds(0, 0, 10, 10), top);
  HWND c = Make(WS_CHILD, Bounds(0, 0, 10, 10), top);
  // Each new child goes on top of its siblings, so from the top the order is c, b, a. GW_CHILD
  // gives the topmost and GW_HWNDNEXT steps downwards.
  EXPECT_EQ(GetWindow(top, GW_CHILD), c);
  EXPECT_EQ(GetWindow(c, GW_HWNDNEXT), b);
  EXPECT_EQ(GetWindow(b, GW_HWNDNEXT), a);
  EXPECT_EQ(GetWindow(a, GW_HWNDNEXT), 0u);
  // The order becomes b, a, c. The zeros are ignored because of SWP_NOMOVE and SWP_NOSIZE; without
  // those flags c would shrink to nothing.
  SetWindowPos(c, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_EQ(GetWindow(top, GW_CHILD), b);
  EXPECT_EQ(GetWindow(b, GW_HWNDLAST), c);
  // The second argument is the window to be placed under, so the order is now b, c, a.
  SetWindowPos(c, b, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);  // just below b
  EXPECT_EQ(GetWindow(b, GW_HWNDNEXT), c);
  BringWindowToTop(a);
  EXPECT_EQ(GetWindow(top, GW_CHILD), a);
}

TEST_F(WindowTest, SetWindowPosSendsChangesSynchronouslyAndOnlyOnRealChange) {
  HWND top = Make(WS_POPUP, Bounds(0, 0, 100, 100));
  HWND child = Make(WS_CHILD | WS_VISIBLE, Bounds(10, 10, 40, 30), top);
  names = {{child, "child"}};
  Clear();
  // Both the place (10, 10 to 20, 15) and the width (40 to 50) change, so WM_MOVE and WM_SIZE are
  // both due, after the two position messages.
  MoveWindow(child, 20, 15, 50, 30, TRUE);
  EXPECT_EQ(Trace({WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_MOVE, WM_SIZE}),
            (S{"child:POSCHANGING", "child:POSCHANGED", "child:MOVE", "child:SIZE"}));
  Clear();
  MoveWindow(child, 20, 15, 50, 30, TRUE);
  // The whole log is checked, so not even WM_WINDOWPOSCHANGING may be sent for an unchanged
  // rectangle. Handlers that place their own window rely on this to come to rest.
  EXPECT_TRUE(log.empty());
  // A move alone sends no WM_SIZE.
  MoveWindow(child, 0, 0, 50, 30, TRUE);
  EXPECT_EQ(Messages({WM_MOVE, WM_SIZE}), (std::vector<UINT>{WM_MOVE}));
}

TEST_F(WindowTest, BoundsAreCurrentEvenWhenSizeIsSwallowedAndChangingMayAdjust) {
  HWND top = Make(WS_POPUP, Bounds(0, 0, 100, 100));
  HWND child = Make(WS_CHILD, Bounds(0, 0, 10, 10), top);
  RECT seen{};
  hook = [&](HWND h, UINT m, WPARAM, LPARAM l, LRESULT&) {
    if (h != child) return false;
    if (m == WM_SIZE) {
      // Asks for the client area from inside WM_SIZE: the new bounds must be stored before the
      // message goes out, not by its default handling.
      GetClientRect(h, &seen);
      return true;  // swallowed
    }
    // This message comes before the new place is applied, so writing to the structure changes the
    // outcome: the width asked for is 60, the width applied 33. The height stays 40.
    if (m == WM_WINDOWPOSCHANGING) reinterpret_cast<WINDOWPOS*>(l)->cx = 33;
    return false;
  };
  MoveWindow(child, 0, 0, 60, 40, TRUE);
  EXPECT_EQ(seen, (RECT{0, 0, 33, 40}));
  RECT r;
  GetWindowRect(child, &r);
  // The parent sits at 0, 0 without a frame, so the child's screen rectangle has the same numbers
  // as its place in the parent.
  EXPECT_EQ(r, Bounds(0, 0, 33, 40));
}

TEST_F(WindowTest, PlacesAndSizesAreHeldToTheServersCoordinates) {
  HWND top = Make(WS_POPUP, Bounds(0, 0, 100, 100));
  HWND child = CreateWindowEx(0, "Recorder", "", WS_CHILD | WS_VISIBLE, INT_MAX, INT_MIN + 1, INT_MAX, INT_MAX, top, 0,
                              0, nullptr);
  RECT r;
  GetWindowRect(child, &r);
  // A coordinate is held to -32768..32767 and a size to at most 32767. The far edges are sums and
  // may pass the limit: the right edge is 65534 and the bottom -1.
  EXPECT_EQ(r, (RECT{32767, -32768, 32767 + 32767, -32768 + 32767}));
  MoveWindow(child, 10, INT_MAX, INT_MAX, -5, TRUE);
  GetWindowRect(child, &r);
  // A negative height counts as 0, so the bottom equals the top, 32767. The ordinary left of 10
  // passes through unchanged.
  EXPECT_EQ(r, (RECT{10, 32767, 10 + 32767, 32767}));
  // A child placed as far as it goes, inside a parent placed as far as it goes, still has a place on the screen.
  SetWindowPos(top, 0, INT_MAX, INT_MAX, INT_MAX, INT_MAX, SWP_NOZORDER);
  GetWindowRect(child, &r);
  // The limit applies to each window's own place, not to the sum: parent 32767 plus child 10 gives
  // 32777.
  EXPECT_EQ(r.Left, 32767 + 10);
}

TEST_F(WindowTest, WmSizeMayBeReenteredFromItsHandler) {
  HWND top = Make(WS_POPUP, Bounds(0, 0, 200, 200));
  HWND child = Make(WS_CHILD, Bounds(0, 0, 10, 10), top);
  hook = [&](HWND h, UINT m, WPARAM, LPARAM l, LRESULT&) {
    // The test for 25 ends the recursion. The outer message says 80 x 80, the handler asks for 80
    // x 25, and the nested message then carries 25 in its high word and does nothing.
    if (h == child && m == WM_SIZE && HIWORD(static_cast<uintptr_t>(l)) != 25) MoveWindow(h, 0, 0, LOWORD(l), 25, TRUE);
    return false;
  };
  MoveWindow(child, 0, 0, 80, 80, TRUE);
  RECT r;
  GetClientRect(child, &r);
  // The outer MoveWindow finishes after the nested one and must not put back its own, older height
  // of 80.
  EXPECT_EQ(r, (RECT{0, 0, 80, 25}));
}

// Subclassing: three procedures stacked, each passing on to the one it replaced.
namespace chain {
// Kept at namespace scope because a window procedure is a plain function pointer and can't capture
// a test's locals. It outlives a test, so users empty it first.
std::vector<std::string> calls;
// Entry i is what procs[i] replaced. It must be set before procs[i] is installed, because Hook
// passes every message through it.
WNDPROC previous[3];
HWND target;
// Asks procedure i to take itself out at its next WM_USER; Hook resets it, so one request works
// once.
bool removeSelf[3];
// Declared ahead because P0 to P2 call it while its body reads procs, which in turn needs P0 to
// P2.
LRESULT Hook(int i, HWND h, UINT m, WPARAM w, LPARAM l);
LRESULT P0(HWND h, UINT m, WPARAM w, LPARAM l) { return Hook(0, h, m, w, l); }
LRESULT P1(HWND h, UINT m, WPARAM w, LPARAM l) { return Hook(1, h, m, w, l); }
LRESULT P2(HWND h, UINT m, WPARAM w, LPARAM l) { return Hook(2, h, m, w, l); }
WNDPROC procs[3] = {P0, P1, P2};
LRESULT Hook(int i, HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_USER) calls.push_back("p" + std::to_string(i));
  WNDPROC next = previous[i];
  if (m == WM_USER && removeSelf[i]) {
    // Takes itself out while running, only when it is the current procedure.
    if (GetWindowLongPtr(h, GWL_WNDPROC) == reinterpret_cast<LONG_PTR>(procs[i]))
      SetWindowLongPtr(h, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(next));
    removeSelf[i] = false;
  }
  // Goes to the saved procedure, not to whatever is installed now, so a procedure that has just
  // removed itself still hands the message down.
  return CallWindowProc(next, h, m, w, l);
}
}  // namespace chain

TEST_F(WindowTest, SubclassChainsRunNewestFirstAndSurviveRemovalFromInside) {
  HWND w = Make(WS_POPUP, Bounds(0, 0, 10, 10));
  chain::calls.clear();
  for (int i = 0; i < 3; ++i) {
    // Reads the current procedure before replacing it. The first round saves the class procedure,
    // the next P0, then P1, which makes the chain P2, P1, P0, class.
    chain::previous[i] = reinterpret_cast<WNDPROC>(GetWindowLongPtr(w, GWL_WNDPROC));
    chain::removeSelf[i] = false;
    SetWindowLongPtr(w, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(chain::procs[i]));
  }
  SendMessage(w, WM_USER, 0, 0);
  EXPECT_EQ(chain::calls, (S{"p2", "p1", "p0"}));
  EXPECT_EQ(Messages({WM_USER}).size(), 1u);  // the class procedure at the end
  chain::calls.clear();
  chain::removeSelf[2] = true;  // the top one leaves during its own call
  SendMessage(w, WM_USER, 0, 0);
  // Leaving during the call doesn't shorten this run; only the next message starts at P1.
  EXPECT_EQ(chain::calls, (S{"p2", "p1", "p0"}));
  chain::calls.clear();
  SendMessage(w, WM_USER, 0, 0);
  EXPECT_EQ(chain::calls, (S{"p1", "p0"}));
}

TEST_F(WindowTest, StylesChangeAndATopLevelWindowBecomesAFramelessChild) {
  HWND host = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, Bounds(100, 100, 400, 300));
  HWND form = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, Bounds(50, 50, 200, 150));
  SetWindowLong(form, GWL_STYLE, static_cast<LONG>(0x46000000));  // child, clip siblings and children
  SetParent(form, host);
  // SWP_FRAMECHANGED has the frame worked out again from the new style; the client area checked
  // below depends on it.
  SetWindowPos(form, 0, 0, 0, 200, 150, SWP_NOZORDER | SWP_FRAMECHANGED | SWP_SHOWWINDOW);
  EXPECT_EQ(GetParent(form), host);
  // WS_VISIBLE is left out of the comparison because the style written above lacks it and
  // SWP_SHOWWINDOW turns it on again.
  EXPECT_EQ(static_cast<DWORD>(GetWindowLong(form, GWL_STYLE)) & ~WS_VISIBLE, 0x46000000u);
  RECT client;
  GetClientRect(form, &client);
  EXPECT_EQ(client, (RECT{0, 0, 200, 150}));  // no frame left
  POINT p{0, 0};
  ClientToScreen(form, &p);
  POINT hostOrigin{0, 0};
  ClientToScreen(host, &hostOrigin);
  // The form was put at 0, 0 of the host's client area, so the two client origins meet. The host's
  // is asked for, not computed, since its frame moves it away from 100, 100.
  EXPECT_EQ(p, hostOrigin);
  EXPECT_EQ(GetWindow(host, GW_CHILD), form);
}

TEST_F(WindowTest, PropertiesExtraBytesAndRegisteredMessages) {
  HWND w = Make(WS_POPUP, Bounds(0, 0, 10, 10));
  EXPECT_TRUE(SetProp(w, "Owner", 1234));
  // Set as "Owner" and found as "owner": property names ignore case.
  EXPECT_EQ(GetProp(w, "owner"), 1234u);
  EXPECT_EQ(RemoveProp(w, "Owner"), 1234u);
  EXPECT_EQ(GetProp(w, "Owner"), 0u);
  // Offsets from 0 up address the window's extra bytes. A LONG takes four, so writing at 4 and
  // then at 0 shows that the two don't overlap; the class must reserve at least eight.
  SetWindowLong(w, 4, 77);
  SetWindowLong(w, 0, -5);
  EXPECT_EQ(GetWindowLong(w, 4), 77);
  EXPECT_EQ(GetWindowLong(w, 0), -5);
  UINT a = RegisterWindowMessage("zyk.test.message");
  // Registered messages are numbered from 0xC000, clear of WM_USER and the system's own. The same
  // name must give the same number, so that separate callers can agree on it.
  EXPECT_GE(a, 0xC000u);
  EXPECT_EQ(RegisterWindowMessage("zyk.test.message"), a);
  EXPECT_NE(RegisterWindowMessage("zyk.test.other"), a);
  EXPECT_EQ(GetClassName(w), "Recorder");
  EXPECT_EQ(FindWindow("Recorder", nullptr), w);
  // Calls on handle 0 fail quietly.
  EXPECT_FALSE(SetProp(0, "x", 1));
  EXPECT_EQ(GetWindowLongPtr(0, GWL_STYLE), 0);
  EXPECT_FALSE(ShowWindow(0, SW_SHOW));
}

TEST_F(WindowTest, ClassesRefuseDuplicatesAndUnregisteringWhileInUse) {
  WNDCLASSEX wc;
  wc.lpfnWndProc = RecordingProc;
  wc.lpszClassName = "Recorder";
  EXPECT_EQ(RegisterClassEx(&wc), 0);
  HWND w = Make(WS_POPUP, Bounds(0, 0, 10, 10));
  EXPECT_FALSE(UnregisterClass("Recorder", 0));
  DestroyWindow(w);
  EXPECT_TRUE(UnregisterClass("Recorder", 0));
  EXPECT_EQ(CreateWindowEx(0, "Recorder", "", WS_POPUP, 0, 0, 1, 1, 0, 0, 0, nullptr), 0u);
  // The same structure that was refused as a duplicate above is accepted now that the name is
  // free.
  EXPECT_NE(RegisterClassEx(&wc), 0);
}

TEST_F(WindowTest, ShowWindowCommandsAndPlacement) {
  HWND w = Make(WS_OVERLAPPEDWINDOW, Bounds(100, 100, 300, 200));
  names = {{w, "w"}};
  // Starts true so that the check below also fails if WM_SHOWWINDOW never arrives.
  bool visibleDuringShow = true;
  hook = [&](HWND h, UINT m, WPARAM, LPARAM, LRESULT&) {
    if (m == WM_SHOWWINDOW) visibleDuringShow = IsWindowVisible(h);
    return false;
  };
  ShowWindow(w, SW_SHOW);
  EXPECT_FALSE(visibleDuringShow);  // WM_SHOWWINDOW comes before the window appears
  EXPECT_TRUE(IsWindowVisible(w));
  EXPECT_EQ(GetActiveWindow(), w);
  ShowWindow(w, SW_MAXIMIZE);
  EXPECT_TRUE(IsZoomed(w));
  RECT r;
  GetWindowRect(w, &r);
  RECT work;
  SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0);
  EXPECT_EQ(r, work);  // frame and caption on the work area
  WINDOWPLACEMENT p;
  GetWindowPlacement(w, &p);
  EXPECT_EQ(p.showCmd, static_cast<UINT>(SW_SHOWMAXIMIZED));
  // While maximised, the window still remembers the rectangle it will return to.
  EXPECT_EQ(p.rcNormalPosition, Bounds(100, 100, 300, 200));
  ShowWindow(w, SW_MINIMIZE);
  EXPECT_TRUE(IsIconic(w));
  ShowWindow(w, SW_RESTORE);  // back to maximised, where it was
  EXPECT_TRUE(IsZoomed(w));
  ShowWindow(w, SW_RESTORE);
  GetWindowRect(w, &r);
  EXPECT_EQ(r, Bounds(100, 100, 300, 200));
  // Setting a placement while hidden applies the rectangle without showing.
  ShowWindow(w, SW_HIDE);
  p.showCmd = SW_HIDE;
  p.rcNormalPosition = Bounds(-2000, -2000, 120, 90);
  SetWindowPlacement(w, &p);
  EXPECT_FALSE(IsWindowVisible(w));
  GetWindowRect(w, &r);
  // A place outside the screen is kept as given, not pulled back into view.
  EXPECT_EQ(r, Bounds(-2000, -2000, 120, 90));
}

TEST_F(WindowTest, APlacementSetWhileTheWindowIsToldItShowsAppliesWithoutTellingItAgain) {
  HWND w = Make(WS_OVERLAPPEDWINDOW, Bounds(100, 100, 300, 200));
  int shows = 0;
  hook = [&](HWND h, UINT m, WPARAM wParam, LPARAM, LRESULT&) {
    if (m != WM_SHOWWINDOW || !wParam) return false;
    ++shows;
    WINDOWPLACEMENT p;
    GetWindowPlacement(h, &p);
    p.showCmd = SW_SHOWMAXIMIZED;
    p.rcNormalPosition = Bounds(50, 60, 200, 100);
    // Runs while the window is still hidden, with a command that shows it. If this sent
    // WM_SHOWWINDOW again, the handler would call itself without end.
    SetWindowPlacement(h, &p);
    return false;
  };
  ShowWindow(w, SW_SHOW);
  EXPECT_EQ(shows, 1);
  EXPECT_TRUE(IsWindowVisible(w));
  // The SW_SHOW that is still under way must not undo the maximising done by the handler.
  EXPECT_TRUE(IsZoomed(w));
  // Cleared first, so that nothing sent during the restore can set the maximised placement again.
  hook = nullptr;
  ShowWindow(w, SW_RESTORE);
  RECT r;
  GetWindowRect(w, &r);
  // The restored rectangle is the one the handler set, not the one from creation.
  EXPECT_EQ(r, Bounds(50, 60, 200, 100));
}

TEST_F(WindowTest, ANewScreenSizeIsToldToEveryTopLevelWindow) {
  HWND a = Make(WS_POPUP | WS_VISIBLE, Bounds(0, 0, 10, 10));
  HWND b = Make(WS_OVERLAPPEDWINDOW, Bounds(20, 20, 100, 100));
  HWND child = Make(WS_CHILD | WS_VISIBLE, Bounds(0, 0, 10, 10), b);
  Clear();
  ui->ChangeScreen(Bounds(0, 0, 1600, 900), Bounds(0, 0, 1600, 870));
  ASSERT_EQ(Messages({WM_DISPLAYCHANGE}, a).size(), 1u);
  // Window b was never shown, yet it is told as well; the child inside it is not.
  EXPECT_EQ(Messages({WM_DISPLAYCHANGE}, b).size(), 1u);
  EXPECT_TRUE(Messages({WM_DISPLAYCHANGE}, child).empty());
  for (const Received& r : log)
    if (r.msg == WM_DISPLAYCHANGE) {
      EXPECT_EQ(r.lParam, MAKELPARAM(1600, 900));
    }
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1600);
}

TEST_F(WindowTest, AWindowThatMovesItselfWhenTheWindowManagerMovedItIsFollowedByTheDisplay) {
  HWND w = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, Bounds(100, 100, 300, 200));
  hook = [&](HWND h, UINT m, WPARAM, LPARAM, LRESULT&) {
    RECT r;
    GetWindowRect(h, &r);
    // Moving to 0 sends another WM_MOVE, and 0 is below 40 too. It ends there because the repeated
    // call changes nothing and so sends nothing.
    if (m == WM_MOVE && r.Left < 40) SetWindowPos(h, 0, 0, r.Top, r.Width(), r.Height(), SWP_NOZORDER);
    return false;
  };
  const user::DisplayWindow shown = ui->Display().Stacking().front();
  user::DisplayEvent e;
  e.kind = user::DisplayEvent::Configured;
  e.window = shown;
  e.bounds = Bounds(25, 150, 300, 200);
  ui->Display().Inject(e);
  ui->Pump();
  RECT r;
  GetWindowRect(w, &r);
  EXPECT_EQ(r, Bounds(0, 150, 300, 200));
  // The move came from the display, which believes the left is 25. The handler's correction to 0
  // must be sent back, or the two would disagree.
  EXPECT_EQ(ui->Display().Info(shown)->bounds, Bounds(0, 150, 300, 200)) << "the display follows the handler";
}

TEST_F(WindowTest, AMoveTheWindowManagerRunsIsFramedByEnterAndExitSizeMoveOnce) {
  HWND a = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, Bounds(100, 100, 300, 200));
  HWND b = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, Bounds(600, 100, 200, 200));
  Clear();
  auto& driver = *ui;
  // The point picks the window, here a, and each rectangle in the list is one step of the move.
  // The returned display window is needed to end the gesture.
  const user::DisplayWindow shown = driver.WindowManagerMove({200, 150}, {Bounds(120, 110, 300, 200)});
  ASSERT_NE(shown, 0u);
  driver.WindowManagerMove({200, 150}, {Bounds(140, 120, 300, 200)});  // told again: no second start
  EXPECT_EQ(Messages({WM_ENTERSIZEMOVE, WM_MOVE, WM_EXITSIZEMOVE}, a),
            (std::vector<UINT>{WM_ENTERSIZEMOVE, WM_MOVE, WM_MOVE}));
  driver.EndWindowManagerMove(shown);
  driver.EndWindowManagerMove(shown);
  EXPECT_EQ(Messages({WM_EXITSIZEMOVE}, a).size(), 1u);

  // A gesture on another window ends one that was never told to end; an end for a window not moving is nothing.
  Clear();
  // No rectangles: the gesture starts without moving anything. The point still falls on a, now at
  // 140, 120.
  driver.WindowManagerMove({200, 150}, {});
  const user::DisplayWindow other = driver.WindowManagerMove({700, 150}, {});
  // Comes late, as the gesture on b has already ended the one on a. It must neither give a a
  // second WM_EXITSIZEMOVE nor end b's.
  driver.EndWindowManagerMove(shown);
  EXPECT_EQ(Messages({WM_ENTERSIZEMOVE, WM_EXITSIZEMOVE}, a), (std::vector<UINT>{WM_ENTERSIZEMOVE, WM_EXITSIZEMOVE}));
  EXPECT_EQ(Messages({WM_ENTERSIZEMOVE, WM_EXITSIZEMOVE}, b), (std::vector<UINT>{WM_ENTERSIZEMOVE}));
  DestroyWindow(b);
  driver.EndWindowManagerMove(other);  // gone meanwhile: harmless
}

TEST_F(WindowTest, EnableWindowSendsEnableAndDropsFocus) {
  HWND top = Make(WS_POPUP | WS_VISIBLE, Bounds(0, 0, 100, 100));
  HWND child = Make(WS_CHILD | WS_VISIBLE, Bounds(0, 0, 10, 10), top);
  SetFocus(child);
  Clear();
  EnableWindow(child, FALSE);
  // The focus leaves before the window hears that it is disabled.
  EXPECT_EQ(Messages({WM_KILLFOCUS, WM_ENABLE}, child), (std::vector<UINT>{WM_KILLFOCUS, WM_ENABLE}));
  EXPECT_FALSE(IsWindowEnabled(child));
  EXPECT_EQ(SetFocus(child), 0u);  // refused while disabled
  // Only says where the focus is not; where it goes instead is left open.
  EXPECT_NE(GetFocus(), child);
}

}  // namespace zyk::test
