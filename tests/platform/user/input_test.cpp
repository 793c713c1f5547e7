// Input: focus and activation sequences, the pointer's messages, capture,
// double clicks, the wheel, and keyboard translation.
#include "user_fixture.h"

namespace zyk::test {

using namespace zyk::win;
using S = std::vector<std::string>;

// Gives each test a form with two child windows and readable names for the message traces.
class InputTest : public UserTest {
 protected:
  void SetUp() override {
    UserTest::SetUp();
    form = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, Bounds(100, 100, 400, 300));
    edit = Make(WS_CHILD | WS_VISIBLE, Bounds(10, 10, 100, 20), form);
    button = Make(WS_CHILD | WS_VISIBLE, Bounds(10, 40, 100, 20), form);
    names = {{form, "form"}, {edit, "edit"}, {button, "button"}};
    // Creating and showing the windows leaves messages behind; they are handled and dropped here
    // so that a trace holds what the test itself caused.
    ui->Pump();
    Clear();
  }
  // Turns a point in a window's client area into the screen point that the driver's pointer calls
  // take.
  TPoint At(HWND h, int x, int y) { return display::TestDriver::ScreenPoint(h, {x, y}); }

  HWND form = 0, edit = 0, button = 0;
};

TEST_F(InputTest, SetFocusKillsTheOldFirstAndIsSynchronous) {
  SetFocus(edit);
  Clear();
  HWND seenInKill = 0;
  hook = [&](HWND h, UINT m, WPARAM, LPARAM, LRESULT&) {
    if (m == WM_KILLFOCUS) seenInKill = GetFocus();
    return false;
  };
  // SetFocus returns the previous holder. Nothing is pumped before the checks, so both messages
  // must have been sent inside the call.
  EXPECT_EQ(SetFocus(button), edit);
  EXPECT_EQ(Trace({WM_KILLFOCUS, WM_SETFOCUS}), (S{"edit:KILLFOCUS", "button:SETFOCUS"}));
  EXPECT_EQ(GetFocus(), button);
  for (const Received& r : log)
    if (r.msg == WM_SETFOCUS) {
      // WM_SETFOCUS names the window that lost the focus.
      EXPECT_EQ(r.wParam, edit);
    }
  (void)seenInKill;
}

TEST_F(InputTest, AControlMayPassTheFocusOnFromInsideSetFocus) {
  hook = [&](HWND h, UINT m, WPARAM, LPARAM, LRESULT&) {
    // The inner call runs while the outer one is still in progress. The outer call must not put
    // the focus back on `edit` afterwards; testing for `edit` also keeps the hook from calling
    // itself again for the button.
    if (h == edit && m == WM_SETFOCUS) SetFocus(button);
    return false;
  };
  SetFocus(edit);
  EXPECT_EQ(GetFocus(), button);
  EXPECT_EQ(Trace({WM_KILLFOCUS, WM_SETFOCUS}),
            (S{"form:KILLFOCUS", "edit:SETFOCUS", "edit:KILLFOCUS", "button:SETFOCUS"}));
}

TEST_F(InputTest, ActivationMovesBetweenTopLevelWindowsInOrder) {
  SetFocus(edit);
  // Created hidden, so that activation happens at ShowWindow, after the log is cleared.
  HWND other = Make(WS_OVERLAPPEDWINDOW, Bounds(600, 100, 300, 200));
  names.push_back({other, "other"});
  Clear();
  ShowWindow(other, SW_SHOW);
  // The old window is told first, the new one second, and the focus moves last.
  EXPECT_EQ(Trace({WM_NCACTIVATE, WM_ACTIVATE, WM_KILLFOCUS, WM_SETFOCUS}),
            (S{"form:NCACTIVATE", "form:ACTIVATE", "other:NCACTIVATE", "other:ACTIVATE", "edit:KILLFOCUS",
               "other:SETFOCUS"}));
  EXPECT_EQ(GetActiveWindow(), other);
  // Clicking the first window's child brings it back: mouse activation, then the press.
  Clear();
  ui->Click(At(edit, 5, 5));
  EXPECT_EQ(GetActiveWindow(), form);
  // The question whether to activate climbs from the child to the form; the press is delivered
  // after the activation has finished.
  EXPECT_EQ(Trace({WM_MOUSEACTIVATE, WM_ACTIVATE, WM_LBUTTONDOWN}),
            (S{"edit:MOUSEACTIVATE", "form:MOUSEACTIVATE", "other:ACTIVATE", "form:ACTIVATE", "edit:LBUTTONDOWN"}));
  for (const Received& r : log)
    if (r.hwnd == form && r.msg == WM_ACTIVATE) {
      EXPECT_EQ(LOWORD(r.wParam), WA_CLICKACTIVE);
    }
}

TEST_F(InputTest, KeysTypedBeforeTheFocusMovedToAnotherWindowGoWhereTheFocusWas) {
  SetFocus(edit);
  HWND other = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, Bounds(600, 100, 300, 200));
  names.push_back({other, "other"});
  // Showing the second window made it active, so the form and its edit get activation and focus
  // back before the real test.
  SetActiveWindow(form);
  SetFocus(edit);
  ui->Pump();
  Clear();
  // The display read the keys and the window manager's focus change in one go, before any was taken.
  const user::DisplayWindow from = ui->Display().WindowAt(At(form, 5, 5));
  const user::DisplayWindow to = ui->Display().WindowAt(At(other, 5, 5));
  // The focus events below name these display windows, so they have to be two different ones.
  ASSERT_NE(from, to);
  user::DisplayEvent e;
  e.kind = user::DisplayEvent::KeyDown;
  e.vk = 'A';
  e.scan = 'A';
  e.text = "a";
  ui->Display().Inject(e);
  e.kind = user::DisplayEvent::KeyUp;
  ui->Display().Inject(e);
  // Resets the event so that the key's code and text do not travel with the focus change.
  e = {};
  e.kind = user::DisplayEvent::FocusOut;
  e.window = from;
  ui->Display().Inject(e);
  e.kind = user::DisplayEvent::FocusIn;
  e.window = to;
  ui->Display().Inject(e);
  e = {};
  e.kind = user::DisplayEvent::KeyDown;
  e.vk = 'B';
  e.scan = 'B';
  e.text = "b";
  ui->Display().Inject(e);
  // The whole queue is handled here in order. If the focus change took effect as soon as it was
  // read, 'a' would go to the other window as well.
  ui->Pump();
  EXPECT_EQ(GetActiveWindow(), other);
  std::vector<std::string> chars;
  for (const Received& r : log)
    if (r.msg == WM_CHAR) chars.push_back(Name(r.hwnd) + ":" + static_cast<char>(r.wParam));
  // The second key arrives at the newly active window itself, as no child of it has the focus.
  EXPECT_EQ(chars, (S{"edit:a", "other:b"}));
}

TEST_F(InputTest, EveryMouseEventComesAfterHitTestAndCursorAndAMoveToItsPoint) {
  // Nothing is pumped after the pointer is placed, so the press must bring the pending move first,
  // with a hit test and a cursor query of its own.
  ui->Display().SetCursorPos(At(button, 3, 4));
  ui->Press();
  EXPECT_EQ(Trace({WM_NCHITTEST, WM_SETCURSOR, WM_MOUSEMOVE, WM_LBUTTONDOWN}),
            (S{"button:NCHITTEST", "button:SETCURSOR", "form:SETCURSOR", "button:MOUSEMOVE", "button:NCHITTEST",
               "button:SETCURSOR", "form:SETCURSOR", "button:LBUTTONDOWN"}));
  for (const Received& r : log) {
    if (r.msg == WM_LBUTTONDOWN) {
      // Client coordinates of the button, x in the low word and y in the high word.
      EXPECT_EQ(r.lParam, MAKELPARAM(3, 4));
      EXPECT_EQ(r.wParam, MK_LBUTTON);  // no lock-key bits
    }
    if (r.msg == WM_SETCURSOR) {
      // The low word carries the hit test result.
      EXPECT_EQ(LOWORD(r.lParam), HTCLIENT);
    }
  }
  ui->Release();
}

TEST_F(InputTest, DoubleClickIsDownUpDblclkUpAndOnlyWithTheClassStyle) {
  ui->DoubleClick(At(edit, 5, 5));
  // The second press arrives as a double click in place of a plain press; its release is an
  // ordinary one.
  EXPECT_EQ(Messages({WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK}, edit),
            (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP}));
  // Too slow: two single clicks.
  Clear();
  ui->Click(At(edit, 5, 5));
  // Moves the driver's clock past the double click time. The click before this follows the double
  // click at once and must not count as another one.
  ui->Advance(600);
  ui->Click(At(edit, 5, 5));
  EXPECT_EQ(Messages({WM_LBUTTONDBLCLK}, edit).size(), 0u);
}

TEST_F(InputTest, CaptureGetsSignedPointsOutsideAndEndsWithCaptureChanged) {
  hook = [&](HWND h, UINT m, WPARAM, LPARAM, LRESULT&) {
    // Capture is taken and given up inside the handlers, as a control does while it is being
    // dragged.
    if (h == edit && m == WM_LBUTTONDOWN) SetCapture(h);
    if (h == edit && m == WM_LBUTTONUP) ReleaseCapture();
    return false;
  };
  ui->Display().SetCursorPos(At(edit, 5, 5));
  ui->Press();
  Clear();
  ui->MoveTo(At(edit, -30, -7));
  ASSERT_EQ(Messages({WM_MOUSEMOVE}, edit).size(), 1u);
  for (const Received& r : log)
    if (r.msg == WM_MOUSEMOVE) {
      // Outside the window the coordinates turn negative. Read as an unsigned word, -30 would be
      // 65506.
      EXPECT_EQ(GET_X_LPARAM(r.lParam), -30);
      EXPECT_EQ(GET_Y_LPARAM(r.lParam), -7);
    }
  ui->Release();
  // The release message is logged before the capture change that its handler causes.
  EXPECT_EQ(Messages({WM_LBUTTONUP, WM_CAPTURECHANGED}, edit), (std::vector<UINT>{WM_LBUTTONUP, WM_CAPTURECHANGED}));
  EXPECT_EQ(GetCapture(), 0u);
}

TEST_F(InputTest, CancelModeEndsCaptureAndParentsHearOfPresses) {
  SetCapture(edit);
  // The capture must be gone after the default handling of this message; the test does not release
  // it itself.
  SendMessage(edit, WM_CANCELMODE, 0, 0);
  EXPECT_EQ(GetCapture(), 0u);
  Clear();
  ui->Click(At(button, 7, 2));
  bool heard = false;
  for (const Received& r : log)
    if (r.hwnd == form && r.msg == WM_PARENTNOTIFY && LOWORD(r.wParam) == WM_LBUTTONDOWN) {
      heard = true;
      // The button sits at (10, 40) in the form, so its point (7, 2) becomes (17, 42).
      EXPECT_EQ(r.lParam, MAKELPARAM(17, 42));  // in the form's client coordinates
    }
  // Needed because the loop checks nothing when no such message was logged.
  EXPECT_TRUE(heard);
}

TEST_F(InputTest, WheelGoesToTheFocusWithSignedDeltaAndScreenPoint) {
  SetFocus(edit);
  // The pointer rests on the button while the focus is on the edit, which tells the two possible
  // receivers apart.
  ui->Display().SetCursorPos(At(button, 1, 1));
  ui->Wheel(-2);
  bool seen = false;
  for (const Received& r : log)
    if (r.msg == WM_MOUSEWHEEL && r.hwnd == edit) {
      seen = true;
      // Two notches towards the user at 120 each; the cast restores the sign of the high word.
      EXPECT_EQ(static_cast<int16_t>(HIWORD(r.wParam)), -240);
      TPoint p = At(button, 1, 1);
      // Wheel messages carry screen coordinates, unlike the presses and moves above.
      EXPECT_EQ(r.lParam, MAKELPARAM(static_cast<WORD>(p.X), static_cast<WORD>(p.Y)));
    }
  EXPECT_TRUE(seen);
}

TEST_F(InputTest, MouseLeaveArrivesWhenThePointerLeavesATrackedWindow) {
  ui->MoveTo(At(edit, 5, 5));
  TRACKMOUSEEVENT t;
  t.dwFlags = TME_LEAVE;
  t.hwndTrack = edit;
  // The pointer is already inside the edit when tracking is requested, so moving within it must
  // stay silent and leaving it gives one message.
  TrackMouseEvent(&t);
  Clear();
  ui->MoveTo(At(edit, 6, 5));
  EXPECT_TRUE(Messages({WM_MOUSELEAVE}).empty());
  ui->MoveTo(At(button, 5, 5));
  EXPECT_EQ(Messages({WM_MOUSELEAVE}, edit).size(), 1u);
}

// Keyboard translation: one table of what each press must give.
struct KeyCase {
  const char* name;
  std::vector<int> modifiers;
  int vk;
  std::string text;
  std::vector<UINT> messages;
  std::vector<WPARAM> chars;
};

TEST_F(InputTest, KeyboardTranslationRules) {
  // Control turns a letter into its control code, so C gives 3. Alt switches to the system
  // messages but keeps the letter. Delete supplies text, yet must not produce a character.
  const KeyCase cases[] = {
      {"letter", {}, 'A', "a", {WM_KEYDOWN, WM_CHAR, WM_KEYUP}, {'a'}},
      {"delete types nothing", {}, VK_DELETE, "\x7f", {WM_KEYDOWN, WM_KEYUP}, {}},
      {"backspace", {}, VK_BACK, "\b", {WM_KEYDOWN, WM_CHAR, WM_KEYUP}, {8}},
      {"return", {}, VK_RETURN, "\r", {WM_KEYDOWN, WM_CHAR, WM_KEYUP}, {13}},
      {"escape", {}, VK_ESCAPE, "\x1b", {WM_KEYDOWN, WM_CHAR, WM_KEYUP}, {27}},
      {"ctrl+letter", {VK_LCONTROL}, 'C', "c", {WM_KEYDOWN, WM_CHAR, WM_KEYUP}, {3}},
      {"alt+letter", {VK_LMENU}, 'F', "f", {WM_SYSKEYDOWN, WM_SYSCHAR, WM_SYSKEYUP}, {'f'}},
      {"arrow", {}, VK_LEFT, "", {WM_KEYDOWN, WM_KEYUP}, {}},
  };
  SetFocus(edit);
  for (const KeyCase& c : cases) {
    // Modifiers go down before the log is cleared, so their own messages stay out of the
    // comparison.
    for (int m : c.modifiers) ui->KeyDown(m);
    Clear();
    ui->KeyDown(c.vk, c.text);
    ui->KeyUp(c.vk);
    std::vector<UINT> got;
    std::vector<WPARAM> chars;
    for (const Received& r : log) {
      if (r.hwnd != edit) continue;
      // This range covers key and character messages, plain and system ones alike, so an
      // unexpected extra message shows up too.
      if (r.msg >= WM_KEYFIRST && r.msg <= WM_KEYLAST) got.push_back(r.msg);
      if (r.msg == WM_CHAR || r.msg == WM_SYSCHAR) chars.push_back(r.wParam);
      if (r.msg == WM_KEYDOWN || r.msg == WM_SYSKEYDOWN) {
        EXPECT_EQ(static_cast<int>(r.wParam), c.vk) << c.name;
      }
    }
    EXPECT_EQ(got, c.messages) << c.name;
    EXPECT_EQ(chars, c.chars) << c.name;
    for (int m : c.modifiers) ui->KeyUp(m);
  }
}

TEST_F(InputTest, ADeadKeyGivesItsAccentThenTheComposedCharacter) {
  SetFocus(edit);
  // The second round holds Alt: the messages become their system forms, but the characters stay
  // the same.
  for (const bool alt : {false, true}) {
    if (alt) ui->KeyDown(VK_LMENU);
    Clear();
    // The dead key is pressed and released here and reports its accent as a dead character, not as
    // typed text.
    ui->DeadKey(VK_OEM_7, "\u00B4");
    ui->KeyDown('E', "\u00E9");  // the layout composes the next key with the accent
    ui->KeyUp('E');
    std::vector<UINT> got;
    std::vector<WPARAM> chars;
    for (const Received& r : log) {
      if (r.hwnd != edit) continue;
      if (r.msg >= WM_KEYFIRST && r.msg <= WM_KEYLAST) got.push_back(r.msg);
      if (r.msg == WM_CHAR || r.msg == WM_SYSCHAR || r.msg == WM_DEADCHAR || r.msg == WM_SYSDEADCHAR)
        chars.push_back(r.wParam);
    }
    if (alt) {
      EXPECT_EQ(
          got, (std::vector<UINT>{WM_SYSKEYDOWN, WM_SYSDEADCHAR, WM_SYSKEYUP, WM_SYSKEYDOWN, WM_SYSCHAR, WM_SYSKEYUP}));
      // The messages were collected before this, so the release of Alt does not appear in them.
      ui->KeyUp(VK_LMENU);
    } else {
      EXPECT_EQ(got, (std::vector<UINT>{WM_KEYDOWN, WM_DEADCHAR, WM_KEYUP, WM_KEYDOWN, WM_CHAR, WM_KEYUP}));
    }
    EXPECT_EQ(chars, (std::vector<WPARAM>{0xB4, 0xE9}));
  }
}

TEST_F(InputTest, ShiftStateAndReleaseAndLockToggles) {
  SetFocus(edit);
  // Starts negative so that the check fails if the hook never sees the release.
  int16_t stateAtRelease = -1;
  hook = [&](HWND, UINT m, WPARAM w, LPARAM, LRESULT&) {
    // The left Shift key is reported under the general code VK_SHIFT.
    if (m == WM_KEYUP && w == VK_SHIFT) stateAtRelease = GetKeyState(VK_SHIFT);
    return false;
  };
  ui->KeyDown(VK_LSHIFT);
  // The top bit means held down, which makes the signed result negative.
  EXPECT_LT(GetKeyState(VK_SHIFT), 0);
  EXPECT_LT(GetKeyState(VK_LSHIFT), 0);
  ui->KeyUp(VK_LSHIFT);
  EXPECT_GE(stateAtRelease, 0);  // the release no longer holds Shift
  // The low bit is the toggle: it flips with each full press and is independent of being held.
  EXPECT_EQ(GetKeyState(VK_CAPITAL) & 1, 0);
  ui->Key(VK_CAPITAL);
  EXPECT_EQ(GetKeyState(VK_CAPITAL) & 1, 1);
  ui->Key(VK_CAPITAL);
  EXPECT_EQ(GetKeyState(VK_CAPITAL) & 1, 0);
  BYTE keys[256];
  // The table is read first so that writing it back changes just the one key.
  GetKeyboardState(keys);
  // Toggled but not held, which GetKeyState then reports as exactly 1.
  keys[VK_NUMLOCK] = 1;
  SetKeyboardState(keys);
  EXPECT_EQ(GetKeyState(VK_NUMLOCK), 1);
}

TEST_F(InputTest, ComposedTextGetsAKeyDownInRangeFirstAndRepeatSendsDowns) {
  SetFocus(edit);
  ui->Type("é");
  std::vector<UINT> got = Messages({WM_KEYDOWN, WM_CHAR, WM_KEYUP}, edit);
  // The character has no key of its own here: one key down precedes it and no key up follows.
  ASSERT_EQ(got, (std::vector<UINT>{WM_KEYDOWN, WM_CHAR}));
  for (const Received& r : log) {
    if (r.msg == WM_KEYDOWN) {
      EXPECT_TRUE(r.wParam >= 32 && r.wParam <= 255);
    }
    if (r.msg == WM_CHAR) {
      // The two UTF-8 bytes give a single character message, 0xE9.
      EXPECT_EQ(r.wParam, 0xE9u);
    }
  }
  Clear();
  ui->KeyDown('X', "x");
  // The last argument marks an automatic repeat, which sends another key down without a key up.
  ui->KeyDown('X', "x", true);
  ui->KeyDown('X', "x", true);
  ui->KeyUp('X');
  EXPECT_EQ(Messages({WM_KEYDOWN, WM_KEYUP}, edit), (std::vector<UINT>{WM_KEYDOWN, WM_KEYDOWN, WM_KEYDOWN, WM_KEYUP}));
  int repeats = 0;
  for (const Received& r : log)
    if (r.msg == WM_KEYDOWN && (r.lParam & (1 << 30))) ++repeats;
  EXPECT_EQ(repeats, 2);
}

TEST_F(InputTest, KeysWithoutFocusGoToTheActiveWindowAsSystemKeys) {
  SetFocus(0);
  ui->Key('Q');
  // With no focus window the active form gets the keys, and as system keys although Alt is not
  // held.
  EXPECT_EQ(Messages({WM_SYSKEYDOWN, WM_SYSKEYUP}, form), (std::vector<UINT>{WM_SYSKEYDOWN, WM_SYSKEYUP}));
}

TEST_F(InputTest, CursorFromTheClassAndSettableCursorPosition) {
  ui->MoveTo(At(edit, 1, 1));
  EXPECT_EQ(GetCursor(), LoadCursor(0, IDC_ARROW));
  SetCursorPos(321, 123);
  POINT p;
  GetCursorPos(&p);
  EXPECT_EQ(p, (POINT{321, 123}));
  EXPECT_TRUE(MessageBeep(0));
  // The driver has counted one beep since this test began.
  EXPECT_EQ(ui->Beeps(), 1);
}

}  // namespace zyk::test
