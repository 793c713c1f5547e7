// From the display's events to messages: the pointer, the keyboard, focus,
// activation and capture.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/user/menus/menu_data.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/painting/nonclient.h>
#include <zyk/platform/user/windows/window_state.h>
#include <zyk/platform/user/windows/windows.h>

namespace zyk::user {

using namespace zyk::win;

namespace {

/// What a key press typed, kept until TranslateMessage asks for it.
struct KeyText {
  // `time` and `lParam` together are the key under which TranslateMessage finds the text again, so
  // both must equal what HandleKey puts in the queued message.
  DWORD time;
  LPARAM lParam;
  HWND hwnd;
  std::u32string text;
  bool dead = false;  ///< the accent of a dead key: WM_DEADCHAR instead of WM_CHAR
};
// Oldest first. HandleKey adds and caps the list, TranslateMessage takes entries out, and
// ForgetWindowInput drops those of one window.
std::deque<KeyText> g_keyTexts;
// True only around the calls that follow the display. SetActive reads it to avoid asking the
// display for an activation that the display itself reported.
bool g_fromDisplay = false;

// Turns UTF-8 into code points without ever failing: a byte that starts no complete sequence is
// passed on as its own value, and decoding resumes at the next byte.
std::u32string DecodeUtf8(const std::string& s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte's top bits give the number of bytes that follow; -1 marks a byte that cannot
    // lead.
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    // A sequence cut off by the end of the string counts as stray too. For a plain ASCII byte the
    // bound is one larger, so the last character still passes.
    if (extra < 0 || i + static_cast<size_t>(extra) >= s.size() + (extra == 0 ? 1 : 0)) {
      out.push_back(c);  // a stray byte stands for itself
      ++i;
      continue;
    }
    // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for one, two or three following
    // bytes. C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9.
    char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      if (i + static_cast<size_t>(k) >= s.size()) {
        ok = false;
        break;
      }
      unsigned char cc = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
      if ((cc & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      cp = (cp << 6) | (cc & 0x3F);
    }
    if (!ok) {
      out.push_back(c);
      ++i;
      continue;
    }
    out.push_back(cp);
    i += static_cast<size_t>(extra) + 1;
  }
  return out;
}

// Null when no living top-level window owns that display window, for instance for an event that
// arrives after the window went.
Window* TopLevelOf(DisplayWindow id) {
  for (HWND h : TheDesktop().topLevels)
    if (Window* w = Find(h); w && w->buffer && w->buffer->display == id) return w;
  return nullptr;
}

// Built from the layer's own key table, so the flags match the input converted so far and not keys
// still waiting in the raw queue.
WPARAM MouseKeys() {
  const uint8_t* k = TheDesktop().keys;
  WPARAM mk = 0;
  if (k[VK_LBUTTON] & 0x80) mk |= MK_LBUTTON;
  if (k[VK_RBUTTON] & 0x80) mk |= MK_RBUTTON;
  if (k[VK_MBUTTON] & 0x80) mk |= MK_MBUTTON;
  if (k[VK_SHIFT] & 0x80) mk |= MK_SHIFT;
  if (k[VK_CONTROL] & 0x80) mk |= MK_CONTROL;
  return mk;
}

LPARAM PackPoint(TPoint p) { return MAKELPARAM(static_cast<WORD>(p.X), static_cast<WORD>(p.Y)); }

void SetKey(int vk, bool down) {
  uint8_t* k = TheDesktop().keys;
  if (vk <= 0 || vk > 255) return;
  // Only a change from up to down flips it, so the repeats of a held key leave Caps Lock and the
  // like alone.
  if (down && !(k[vk] & 0x80)) k[vk] ^= 1;  // the toggle bit flips on each press
  k[vk] = static_cast<uint8_t>(down ? (k[vk] | 0x80) : (k[vk] & ~0x80));
  // The generic key is down while either side is: with both Shift keys held, releasing the left
  // one leaves VK_SHIFT down.
  auto both = [&](int generic, int left, int right) {
    bool any = ((k[left] | k[right]) & 0x80) != 0;
    k[generic] = static_cast<uint8_t>(any ? (k[generic] | 0x80) : (k[generic] & ~0x80));
  };
  both(VK_SHIFT, VK_LSHIFT, VK_RSHIFT);
  both(VK_CONTROL, VK_LCONTROL, VK_RCONTROL);
  both(VK_MENU, VK_LMENU, VK_RMENU);
}

// The key table tells left from right, but key messages carry the generic code in wParam.
int GenericKey(int vk) {
  switch (vk) {
    case VK_LSHIFT:
    case VK_RSHIFT:
      return VK_SHIFT;
    case VK_LCONTROL:
    case VK_RCONTROL:
      return VK_CONTROL;
    case VK_LMENU:
    case VK_RMENU:
      return VK_MENU;
    default:
      return vk;
  }
}

// Decides bit 24 of a key message's lParam, which tells these keys from others that share their
// scan code, such as right Ctrl from left.
bool IsExtendedKey(int vk) {
  switch (vk) {
    case VK_RCONTROL:
    case VK_RMENU:
    case VK_INSERT:
    case VK_DELETE:
    case VK_HOME:
    case VK_END:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
    case VK_DIVIDE:
    case VK_NUMLOCK:
      return true;
    default:
      return false;
  }
}

}  // namespace

// ---------------------------------------------------------------------------
// Events that are not input act at once.

// Another program of this user asked for `hwnd` to come forward. A hidden window (the application's) stands for
// the program: its front window comes forward instead, restored first when it is minimised.
static void BringProgramForward(HWND hwnd) {
  Window* w = Find(hwnd);
  if (!w) return;
  // Visible, minimised or not.
  const auto visible = [](const Window& t) { return (t.style & WS_VISIBLE) != 0; };
  // A visible window stands for itself and skips the search; for a hidden one the first match in
  // `topLevels` is taken, if it is of the same thread, enabled and no tool window.
  HWND target = visible(*w) ? hwnd : 0;
  for (size_t i = 0; !target && i < TheDesktop().topLevels.size(); ++i) {
    HWND top = TheDesktop().topLevels[i];
    Window* t = Find(top);
    if (t && t->thread == w->thread && visible(*t) && !(t->style & WS_DISABLED) && t->buffer &&
        !(t->exStyle & WS_EX_TOOLWINDOW))
      target = top;
  }
  if (!target) return;
  if (IsIconic(target)) Send(target, WM_SYSCOMMAND, SC_RESTORE, 0);
  // Restoring runs the window's own handlers, which may have destroyed it.
  if (!Find(target)) return;
  BringWindowToTop(target);
  if (Window* t = Find(target); t && t->buffer && IsShowing(*t)) {
    SetActive(target, WA_ACTIVE);
    // SetActive returns early when the window is already active and then tells the display
    // nothing, so the display is asked here as well.
    if (HasDisplay()) TheDisplay().Activate(t->buffer->display);
  }
}

// Events that name no window of ours come first, since the lookup by display window would drop
// them. For the rest, handlers run inside Send, SetWindowPos and SetActive and may destroy the
// window, so `w` is not used after those calls.
void DispatchDisplayEvent(const DisplayEvent& e) {
  Desktop& d = TheDesktop();
  if (e.kind == DisplayEvent::ConnectionLost) {
    // The loss is reported and the quit message posted once, however often the display repeats it.
    if (!d.displayLost) {
      d.displayLost = true;
      std::fprintf(stderr, "zyk: %s\n",
                   e.text.empty() ? "the connection to the window server was lost" : e.text.c_str());
      PostQuitMessage(1);
    }
    return;
  }
  if (e.kind == DisplayEvent::ClipboardLost) {
    ClipboardLost();
    return;
  }
  // The pointer is outside all our windows: the menu bar loses its highlight, and a window that
  // asked for it hears WM_MOUSELEAVE once.
  if (e.kind == DisplayEvent::PointerLeft) {
    HoverMenuBar(0, {});
    if (d.pointer.tracking) {
      PostMessage(d.pointer.tracking, WM_MOUSELEAVE, 0, 0);
      d.pointer.tracking = 0;
    }
    // TrackMouseEvent compares with this, so a request made from now on is answered with an
    // immediate leave.
    d.pointer.lastMoveWindow = 0;
    return;
  }
  Window* w = TopLevelOf(e.window);
  if (!w) return;
  HWND hwnd = w->handle;
  switch (e.kind) {
    case DisplayEvent::Configured:
      // A report that matches the known rectangle changes nothing, and a minimised window keeps
      // its rectangle whatever the display says.
      if (e.bounds != w->rect && w->state != ShowState::Minimized) {
        g_fromDisplay = true;
        d.moveLoop = true;  // no echo back to the display
        SetWindowPos(hwnd, 0, e.bounds.Left, e.bounds.Top, e.bounds.Width(), e.bounds.Height(),
                     SWP_NOZORDER | SWP_NOACTIVATE);
        d.moveLoop = false;
        g_fromDisplay = false;
      }
      break;
    case DisplayEvent::StateChanged:
      // When the layer changed the state itself, the display's report finds it already equal and
      // no second command goes out.
      if (e.state != w->state) {
        WPARAM command = e.state == ShowState::Minimized   ? SC_MINIMIZE
                         : e.state == ShowState::Maximized ? SC_MAXIMIZE
                                                           : SC_RESTORE;
        // The change goes through WM_SYSCOMMAND, as from the system menu, so the window's own
        // handler sees it and can act on it.
        Send(hwnd, WM_SYSCOMMAND, command, 0);
      }
      break;
    case DisplayEvent::CloseRequest:
      // Posted and not sent: the close runs from the message loop and not in the middle of the
      // pump.
      PostMessage(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
      break;
    case DisplayEvent::Requested:
      if (e.request == ForeignRequest::Restore)
        Send(hwnd, WM_SYSCOMMAND, SC_RESTORE, 0);
      else
        BringProgramForward(hwnd);
      break;
    case DisplayEvent::Exposed:
      if (w->buffer) MarkDamage(*w, RectSet(e.bounds));
      break;
    case DisplayEvent::FocusIn:
      // The display has already moved the focus here, so the flag keeps SetActive from asking for
      // it again.
      if (d.active != hwnd && !(w->style & WS_DISABLED)) {
        g_fromDisplay = true;
        SetActive(hwnd, WA_ACTIVE);
        g_fromDisplay = false;
      } else if (!(w->style & WS_DISABLED)) {
        d.appActive = true;
      } else if (HWND popup = GetWindow(hwnd, GW_ENABLEDPOPUP)) {
        // The flag stays off here: the display gave the focus to the disabled owner, so SetActive
        // has to ask it to activate the pop-up instead.
        SetActive(popup, WA_ACTIVE);
      }
      break;
    case DisplayEvent::FocusOut:
      // A late report for a window that is no longer the active one must not deactivate its
      // successor.
      if (d.active == hwnd) {
        g_fromDisplay = true;
        SetActive(0, WA_INACTIVE);
        g_fromDisplay = false;
      }
      break;
    default:
      break;
  }
}

// Sorts the display's new events: input goes to `rawInput` for ConvertNextInput, everything else
// is dispatched now and so overtakes input still waiting.
void PumpDisplay() {
  if (!HasDisplay()) return;
  Desktop& d = TheDesktop();
  d.pendingEvents.clear();
  TheDisplay().Poll(d.pendingEvents);
  std::vector<DisplayEvent> events;
  // The batch moves to a local vector because a dispatched event can run a handler with a loop of
  // its own, which pumps again and clears `pendingEvents` under this one.
  events.swap(d.pendingEvents);
  for (size_t i = 0; i < events.size(); ++i) {
    DisplayEvent& e = events[i];
    switch (e.kind) {
      case DisplayEvent::MouseMove:
      case DisplayEvent::ButtonDown:
      case DisplayEvent::ButtonUp:
      case DisplayEvent::Wheel:
      case DisplayEvent::KeyDown:
      case DisplayEvent::KeyUp:
      case DisplayEvent::Text:
        d.rawInput.push_back(std::move(e));
        break;
      case DisplayEvent::FocusOut: {
        // Focus moving between two of our windows is no deactivation.
        bool back = std::any_of(events.begin() + static_cast<ptrdiff_t>(i) + 1, events.end(),
                                [](const DisplayEvent& x) { return x.kind == DisplayEvent::FocusIn; });
        if (!back) DispatchDisplayEvent(e);
        break;
      }
      default:
        DispatchDisplayEvent(e);
    }
  }
}

// Clears what is already bound to the window: its typed texts and the messages in the calling
// thread's queue. Raw input has no target window yet and stays.
void ForgetWindowInput(HWND hwnd) {
  std::erase_if(g_keyTexts, [&](const KeyText& k) { return k.hwnd == hwnd; });
  if (ThreadQueue* q = QueueOf(std::this_thread::get_id()))
    std::erase_if(q->input, [&](const MSG& m) { return m.hwnd == hwnd; });
}

// ---------------------------------------------------------------------------
// The pointer.

static HWND InputWindowAt(TPoint p) {
  HWND h = WindowFromPoint(p);
  // Disabled children pass the pointer to their parent.
  Window* w = Find(h);
  while (w && w->parent && (w->style & WS_DISABLED)) w = Find(w->parent);
  return w ? w->handle : 0;
}

// Leave tracking covers the client area only, so moving onto the window's own frame ends it just
// as another window does. It is used up by one WM_MOUSELEAVE; the window has to ask again.
static void EndLeaveTracking(HWND now, LRESULT hit) {
  PointerState& ps = TheDesktop().pointer;
  if (ps.tracking && (ps.tracking != now || hit != HTCLIENT)) {
    PostMessage(ps.tracking, WM_MOUSELEAVE, 0, 0);
    ps.tracking = 0;
  }
}

// Relies on the layout of the message numbers: up follows down, and the frame's messages run
// parallel to the client's. A right release on the frame is 0x205 - 0x201 + 0xA1 = 0xA5,
// WM_NCRBUTTONUP.
static UINT ButtonMessage(int button, bool down, bool client) {
  UINT base = button == 2 ? WM_RBUTTONDOWN : button == 3 ? WM_MBUTTONDOWN : WM_LBUTTONDOWN;
  UINT msg = down ? base : base + 1;
  return client ? msg : msg - WM_LBUTTONDOWN + WM_NCLBUTTONDOWN;
}

// The message keeps the event's time, which TranslateMessage later compares with the stored key
// text.
static void QueueInput(ThreadQueue& q, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, const DisplayEvent& e) {
  q.input.push_back(MSG{hwnd, msg, wParam, lParam, e.time, e.point});
}

// Turns one raw pointer event into at most one queued message. On the way it sends hit test,
// cursor and activation messages; each can run code that destroys the target, hence the repeated
// Find. Paths that queue nothing for a button still record it with SetKey, so the key table stays
// right.
static void HandlePointer(ThreadQueue& q, const DisplayEvent& e) {
  Desktop& d = TheDesktop();
  TPoint p = e.point;
  if (d.pointer.clip) {
    const TRect& c = *d.pointer.clip;
    // Right and bottom are exclusive: a clip from 0 to 100 lets X reach 99. The inner max keeps
    // the upper bound from falling below the lower one for an empty rectangle, which std::clamp
    // does not allow.
    p.X = std::clamp(p.X, c.Left, std::max(c.Left, c.Right - 1));
    p.Y = std::clamp(p.Y, c.Top, std::max(c.Top, c.Bottom - 1));
  }
  d.pointer.pos = p;
  int vkButton = e.button == 2 ? VK_RBUTTON : e.button == 3 ? VK_MBUTTON : VK_LBUTTON;
  bool press = e.kind == DisplayEvent::ButtonDown;
  bool release = e.kind == DisplayEvent::ButtonUp;

  // A press comes after a move to its point.
  if ((press || release) && d.pointer.lastMovePoint != p) {
    DisplayEvent move = e;
    move.kind = DisplayEvent::MouseMove;
    // The button event goes back to the front of the queue and only the move is handled now. The
    // next conversion finds `lastMovePoint` equal and goes on with the button.
    d.rawInput.push_front(e);
    HandlePointer(q, move);
    return;
  }

  // Must be set before any return below: a button event that still saw another point would put
  // itself back again and again.
  if (e.kind == DisplayEvent::MouseMove) d.pointer.lastMovePoint = p;

  // A captured pointer skips the hit test, the cursor and the activation, and everything counts as
  // client area, even outside the window.
  HWND target = d.capture;
  LRESULT hit = HTCLIENT;
  if (!target) {
    target = InputWindowAt(p);
    if (!target) {
      if (press || release) SetKey(vkButton, press);
      d.pointer.lastMovePoint = p;
      d.pointer.lastMoveWindow = 0;
      EndLeaveTracking(0, HTNOWHERE);
      HoverMenuBar(0, p);
      return;
    }
    hit = Send(target, WM_NCHITTEST, 0, PackPoint(p));
    // Each round asks the next window for its own hit code, so `hit` belongs to `target` when the
    // loop ends.
    while (hit == HTTRANSPARENT) {
      Window* w = Find(target);
      if (!w) break;
      // A transparent child passes the pointer to its parent; a transparent top-level window (a hint) to the
      // windows beneath it.
      HWND next = w->parent ? w->parent : WindowFromPointBelow(p, target);
      if (!next) {
        EndLeaveTracking(0, HTNOWHERE);
        if (press || release) SetKey(vkButton, press);
        return;
      }
      target = next;
      hit = Send(target, WM_NCHITTEST, 0, PackPoint(p));
    }
    if (!Find(target)) return;
  }
  Window* w = Find(target);
  if (!w) return;
  Window* root = RootOf(*w);
  HWND rootHandle = root->handle;

  // A disabled top-level window (the owner of a modal one) takes no input.
  if (!d.capture && (root->style & WS_DISABLED)) {
    if (press) {
      // A click on the blocked owner brings its enabled pop-up to the fore, and the press itself
      // reaches no window.
      if (HWND popup = GetWindow(rootHandle, GW_ENABLEDPOPUP)) SetActive(popup, WA_CLICKACTIVE);
      MessageBeep(0);
    }
    if (press || release) SetKey(vkButton, press);
    return;
  }

  UINT mouseMsg = e.kind == DisplayEvent::MouseMove ? WM_MOUSEMOVE
                  : e.kind == DisplayEvent::Wheel   ? WM_MOUSEWHEEL
                                                    : ButtonMessage(e.button, press, true);
  // Set before WM_SETCURSOR goes out, since SetCursor, when called from that handler, looks here
  // for the window whose cursor it changes.
  d.pointer.cursorWindow = target;
  if (!d.capture) {
    Send(target, WM_SETCURSOR, target, MAKELPARAM(static_cast<WORD>(hit), static_cast<WORD>(mouseMsg)));
    if (!Find(target)) return;
  }

  if (e.kind == DisplayEvent::Wheel) {
    // The wheel goes to the focus and not to the window under the pointer, which is only the last
    // resort.
    HWND to = d.focus ? d.focus : d.active ? d.active : target;
    // Low word the held keys, high word the turn: a delta of 120 with Ctrl held gives 120 above
    // MK_CONTROL. The point stays in screen coordinates.
    WPARAM wp = static_cast<WPARAM>(MAKELONG(static_cast<WORD>(MouseKeys()), static_cast<WORD>(e.delta)));
    QueueInput(q, to, WM_MOUSEWHEEL, wp, PackPoint(p), e);
    return;
  }

  if (press && d.active != rootHandle && !d.capture) {
    // The window under the pointer decides whether the press activates its top-level window and
    // whether it is then swallowed. An answer of 0 counts as MA_ACTIVATE.
    LRESULT how =
        Send(target, WM_MOUSEACTIVATE, rootHandle, MAKELPARAM(static_cast<WORD>(hit), static_cast<WORD>(mouseMsg)));
    if (!Find(target)) return;
    bool activate = how == MA_ACTIVATE || how == MA_ACTIVATEANDEAT || how == 0;
    bool eat = how == MA_ACTIVATEANDEAT || how == MA_NOACTIVATEANDEAT;
    if (activate && !(root->exStyle & WS_EX_NOACTIVATE)) SetActive(rootHandle, WA_CLICKACTIVE);
    if (!Find(target)) return;
    if (eat) {
      // The swallowed press queues no message, but the button is down all the same.
      SetKey(vkButton, true);
      return;
    }
  }

  // A press inside a child window of a frame brings that child to the front first.
  if (press && !d.capture) {
    ActivateMdiChildOf(target);
    if (!Find(target)) return;
  }

  // Recorded before the message is built, so the MouseKeys of a press include its own button and
  // those of a release do not.
  if (press || release) SetKey(vkButton, press);
  bool client = hit == HTCLIENT || d.capture;
  // Client messages carry client coordinates, frame messages keep the screen's.
  TPoint local = p;
  if (client) ScreenToClient(target, &local);
  w = Find(target);
  if (!w) return;

  if (e.kind == DisplayEvent::MouseMove) {
    d.pointer.lastMovePoint = p;
    d.pointer.lastMoveWindow = target;
    // Under capture the code passed on is HTCLIENT, so the capturing window is not told that the
    // pointer left it.
    EndLeaveTracking(target, client ? HTCLIENT : hit);
    HoverMenuBar(!client && hit == HTMENU ? target : 0, p);
    if (!Find(target)) return;
    if (client)
      QueueInput(q, target, WM_MOUSEMOVE, MouseKeys(), PackPoint(local), e);
    else
      QueueInput(q, target, WM_NCMOUSEMOVE, static_cast<WPARAM>(hit), PackPoint(p), e);
    return;
  }

  UINT msg = ButtonMessage(e.button, press, client);
  if (press) {
    PointerState& ps = d.pointer;
    // The metrics give the whole width and height of the double-click area, so the second press
    // may lie half of that to either side.
    int dx = GetSystemMetrics(SM_CXDOUBLECLK) / 2, dy = GetSystemMetrics(SM_CYDOUBLECLK) / 2;
    bool near = std::abs(p.X - ps.lastClickPoint.X) <= dx && std::abs(p.Y - ps.lastClickPoint.Y) <= dy;
    // A press that completed a double-click cannot start another: four quick presses give down,
    // double, down, double.
    bool again = ps.lastClickWindow == target && ps.lastClickMessage == msg && !ps.lastWasDouble && near &&
                 e.time - ps.lastClickTime < d.doubleClickTime;
    // The frame always reports double-clicks; the client area only when the window class asked for
    // them.
    bool wantsDouble = !client || (w->cls->info.style & CS_DBLCLKS);
    ps.lastWasDouble = again && wantsDouble;
    ps.lastClickWindow = target;
    // Stored before the step to DBLCLK, so the comparison is always between plain down messages.
    ps.lastClickMessage = msg;
    ps.lastClickTime = e.time;
    ps.lastClickPoint = p;
    if (ps.lastWasDouble) msg += 2;  // ...DOWN to ...DBLCLK
    if (client) {
      // Ancestors hear of presses in their descendants.
      HWND child = target;
      // Climbs from the pressed window and tells each parent in its own client coordinates, until
      // a window is no child or has WS_EX_NOPARENTNOTIFY. The message named is the client form,
      // even though the press may have reached the frame of none.
      while (Window* c = Find(child)) {
        if (!(c->style & WS_CHILD) || (c->exStyle & WS_EX_NOPARENTNOTIFY) || !c->parent) break;
        TPoint inParent = p;
        ScreenToClient(c->parent, &inParent);
        Send(c->parent, WM_PARENTNOTIFY, ButtonMessage(e.button, true, true), PackPoint(inParent));
        child = Find(child) ? Find(child)->parent : 0;
      }
      if (!Find(target)) return;
    }
  }
  if (client)
    QueueInput(q, target, msg, MouseKeys(), PackPoint(local), e);
  else
    QueueInput(q, target, msg, static_cast<WPARAM>(hit), PackPoint(p), e);
}

// ---------------------------------------------------------------------------
// The keyboard.

static void HandleKey(ThreadQueue& q, const DisplayEvent& e) {
  Desktop& d = TheDesktop();
  // A Text event counts as a press: it is typed text without a key, sent as VK_PROCESSKEY, and
  // leaves the key table alone.
  bool down = e.kind != DisplayEvent::KeyUp;
  int vk = e.kind == DisplayEvent::Text ? VK_PROCESSKEY : e.vk;
  if (vk <= 0 || vk > 255) {
    // Keys without a number of their own (AltGr) only change what others type.
    return;
  }
  // Read before SetKey changes the table; afterwards each press would look like a repeat in bit
  // 30.
  bool wasDown = (d.keys[vk] & 0x80) != 0;
  if (e.kind != DisplayEvent::Text) SetKey(vk, down);
  int generic = GenericKey(vk);
  bool alt = (d.keys[VK_MENU] & 0x80) != 0;
  bool ctrl = (d.keys[VK_CONTROL] & 0x80) != 0;
  // Without a focus the active window gets the keys, as system keys. With neither, the key has
  // still been recorded above.
  HWND target = d.focus ? d.focus : d.active;
  if (!target) return;
  // Alt combinations are system keys, but Ctrl with Alt is not. A released Alt is already up in
  // the table, so it is named separately.
  bool sys = (alt && !ctrl) || generic == VK_F10 || (!d.focus && d.active) || (generic == VK_MENU && !ctrl);
  UINT msg = down ? (sys ? WM_SYSKEYDOWN : WM_KEYDOWN) : (sys ? WM_SYSKEYUP : WM_KEYUP);
  LPARAM lp = 1 | (static_cast<LPARAM>(e.scan & 0xFF) << 16);
  if (IsExtendedKey(vk)) lp |= LPARAM(1) << 24;
  if (alt && !ctrl) lp |= LPARAM(1) << 29;
  if (!down || wasDown || e.repeat) lp |= LPARAM(1) << 30;
  if (!down) lp |= LPARAM(1) << 31;
  // Bit 31 becomes the sign. Releasing a key with scan code 0x1E gives 0xC01E0001, a negative
  // value in a wider LPARAM as well.
  lp = static_cast<LPARAM>(static_cast<int32_t>(static_cast<uint32_t>(lp)));
  if (down) {
    std::u32string text;
    if (generic == VK_DELETE) {
      // Delete types nothing, whatever X11 says.
    } else if (generic == VK_BACK) {
      text = U"\b";
    } else if (generic == VK_TAB) {
      text = U"\t";
    } else if (generic == VK_RETURN) {
      text = U"\r";
    } else if (generic == VK_ESCAPE) {
      text = U"\x1b";
    } else if (ctrl && !alt && !(e.modifiers & modAltGr) && vk >= 'A' && vk <= 'Z') {
      // Ctrl with a letter types a control character: Ctrl+A gives 1, Ctrl+Z gives 26.
      text.push_back(static_cast<char32_t>(vk - 'A' + 1));
    } else if (!(ctrl && !(e.modifiers & modAltGr))) {
      // Other keys type what the display says, unless Ctrl is held without AltGr, which types
      // nothing.
      text = DecodeUtf8(e.text);
      std::erase_if(text, [](char32_t c) { return c == 0x7F; });
    }
    if (!text.empty()) {
      // Stored with the same time and `lp` as the message queued below, the pair TranslateMessage
      // searches by.
      g_keyTexts.push_back(KeyText{e.time, lp, target, text, e.dead});
      // A program that never calls TranslateMessage would let the list grow without end, so the
      // oldest text goes beyond 64.
      if (g_keyTexts.size() > 64) g_keyTexts.pop_front();
    }
  }
  QueueInput(q, target, msg, static_cast<WPARAM>(generic), lp, e);
}

// True means that a raw event was used up, not that a message was queued: a press may have been
// swallowed or put back behind its move.
bool ConvertNextInput(ThreadQueue& q) {
  Desktop& d = TheDesktop();
  if (d.rawInput.empty()) return false;
  DisplayEvent e = std::move(d.rawInput.front());
  // Taken off the queue before it is handled, because the handlers can put an event back at the
  // front or convert further input themselves.
  d.rawInput.pop_front();
  switch (e.kind) {
    case DisplayEvent::KeyDown:
    case DisplayEvent::KeyUp:
    case DisplayEvent::Text:
      HandleKey(q, e);
      break;
    default:
      HandlePointer(q, e);
      break;
  }
  return true;
}

bool PumpOneForLoop(ThreadQueue& q) {
  PumpDisplay();
  return ConvertNextInput(q);
}

// ---------------------------------------------------------------------------
// Activation.

void SetActive(HWND hwnd, WORD how) {
  Desktop& d = TheDesktop();
  HWND old = d.active;
  if (old == hwnd) {
    if (hwnd && !d.appActive) d.appActive = true;
    return;
  }
  if (Window* o = Find(old)) {
    Send(old, WM_NCACTIVATE, FALSE, 0);
    if ((o = Find(old)))
      Send(old, WM_ACTIVATE, static_cast<WPARAM>(MAKELONG(WA_INACTIVE, o->state == ShowState::Minimized)),
           static_cast<LPARAM>(hwnd));
  }
  d.active = hwnd;
  Window* w = Find(hwnd);
  if (!w) {
    d.active = 0;
    if (d.appActive) {
      d.appActive = false;
      // The list is copied because handlers may create or destroy top-level windows while it is
      // walked.
      for (HWND top : std::vector<HWND>(d.topLevels)) Send(top, WM_ACTIVATEAPP, FALSE, 0);
    }
    if (d.focus) SetFocus(0);
    return;
  }
  if (!d.appActive) {
    d.appActive = true;
    for (HWND top : std::vector<HWND>(d.topLevels)) Send(top, WM_ACTIVATEAPP, TRUE, 0);
    if (!Find(hwnd)) return;
  }
  SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  if (!Find(hwnd) || d.active != hwnd) return;
  if (!g_fromDisplay && HasDisplay() && w->buffer && IsShowing(*w)) TheDisplay().Activate(w->buffer->display);
  Send(hwnd, WM_NCACTIVATE, TRUE, 0);
  if (!Find(hwnd) || d.active != hwnd) return;
  // Low word how it was activated, high word whether it is minimised; lParam names the window that
  // lost the activation.
  Send(hwnd, WM_ACTIVATE, static_cast<WPARAM>(MAKELONG(how, (w = Find(hwnd)) && w->state == ShowState::Minimized)),
       static_cast<LPARAM>(old));
  // A focus left in another top-level window goes.
  if (d.active == hwnd && d.focus && d.focus != hwnd && !IsChild(hwnd, d.focus)) SetFocus(0);
}

}  // namespace zyk::user

namespace zyk::win {

using namespace zyk::user;

// Returns the window that had the focus, or 0 on refusal. Focusing a window first activates its
// top-level window, so this and SetActive can call each other through handlers.
HWND SetFocus(HWND hwnd) {
  Desktop& d = TheDesktop();
  HWND old = d.focus;
  if (hwnd == 0) {
    if (old) {
      // Cleared before the message, so a handler that asks for the focus finds none.
      d.focus = 0;
      Send(old, WM_KILLFOCUS, 0, 0);
    }
    return old;
  }
  Window* w = Find(hwnd);
  if (!w || (w->style & WS_DISABLED)) return 0;
  if (old == hwnd) return old;
  Window* root = RootOf(*w);
  if (root->state == ShowState::Minimized) return 0;
  if (d.active != root->handle) {
    SetActive(root->handle, WA_ACTIVE);
    if (!Find(hwnd)) return 0;
    // Activation may have moved the focus, even to this very window, so the old holder is read
    // again.
    old = d.focus;
    if (old == hwnd) return old;
  }
  if (old) {
    Send(old, WM_KILLFOCUS, hwnd, 0);
    if (!Find(hwnd)) return 0;
    // A handler that moved the focus elsewhere wins.
    if (d.focus != old) return old;
  }
  d.focus = hwnd;
  Send(hwnd, WM_SETFOCUS, Find(old) ? old : 0, 0);
  return Find(old) ? old : 0;
}

HWND GetFocus() { return TheDesktop().focus; }

HWND SetActiveWindow(HWND hwnd) {
  HWND old = TheDesktop().active;
  Window* w = Find(hwnd);
  if (hwnd && !w) return 0;
  // Only top-level windows become active, so a child stands for its root. A zero handle passes
  // through and deactivates.
  if (w) hwnd = RootOf(*w)->handle;
  SetActive(hwnd, WA_ACTIVE);
  return old;
}

HWND GetActiveWindow() { return TheDesktop().active; }

BOOL SetForegroundWindow(HWND hwnd) {
  Window* w = Find(hwnd);
  if (!w) return FALSE;
  SetActive(RootOf(*w)->handle, WA_ACTIVE);
  return TRUE;
}

HWND GetForegroundWindow() {
  Desktop& d = TheDesktop();
  // While another program is in front, there is no foreground window of ours.
  return d.appActive ? d.active : 0;
}

HWND SetCapture(HWND hwnd) {
  Desktop& d = TheDesktop();
  HWND old = d.capture;
  Window* w = Find(hwnd);
  if (!w) return 0;
  if (old == hwnd) return old;
  // Switched before the old holder hears of it, so its handler already sees the new capture.
  d.capture = hwnd;
  if (old && Find(old)) Send(old, WM_CAPTURECHANGED, 0, static_cast<LPARAM>(hwnd));
  if (HasDisplay())
    if (Window* live = Find(hwnd); live && RootOf(*live)->buffer)
      TheDisplay().GrabPointer(RootOf(*live)->buffer->display, true);
  return old;
}

BOOL ReleaseCapture() {
  Desktop& d = TheDesktop();
  HWND old = d.capture;
  if (!old) return TRUE;
  // Cleared first: a handler that calls ReleaseCapture again finds nothing to release.
  d.capture = 0;
  if (HasDisplay()) TheDisplay().GrabPointer(0, false);
  if (Find(old)) Send(old, WM_CAPTURECHANGED, 0, 0);
  return TRUE;
}

HWND GetCapture() { return TheDesktop().capture; }

BOOL TrackMouseEvent(TRACKMOUSEEVENT* track) {
  if (!track) return FALSE;
  // One window is tracked at a time; a new request replaces the one before.
  PointerState& ps = TheDesktop().pointer;
  if (track->dwFlags & TME_QUERY) {
    track->dwFlags = ps.tracking ? TME_LEAVE : 0;
    track->hwndTrack = ps.tracking;
    return TRUE;
  }
  if (track->dwFlags & TME_CANCEL) {
    if (ps.tracking == track->hwndTrack) ps.tracking = 0;
    return TRUE;
  }
  if (!Find(track->hwndTrack)) return FALSE;
  if (track->dwFlags & TME_LEAVE) {
    // Already outside: the leave comes at once.
    if (ps.lastMoveWindow != track->hwndTrack) {
      PostMessage(track->hwndTrack, WM_MOUSELEAVE, 0, 0);
      return TRUE;
    }
    ps.tracking = track->hwndTrack;
  }
  return TRUE;
}

int16_t GetKeyState(int vk) {
  if (vk < 0 || vk > 255) return 0;
  uint8_t k = TheDesktop().keys[vk];
  // A held key gives a negative value, the toggle is bit 0: Caps Lock on but not held gives 1, on
  // and held gives 0xFF81, that is -127.
  return static_cast<int16_t>(((k & 0x80) ? 0xFF80 : 0) | (k & 1));
}

int16_t GetAsyncKeyState(int vk) {
  if (vk < 0 || vk > 255) return 0;
  // Reads the same table as GetKeyState, so it follows the input converted so far; bit 0 is never
  // set.
  return static_cast<int16_t>((TheDesktop().keys[vk] & 0x80) ? 0x8000 : 0);
}

BOOL GetKeyboardState(BYTE* states) {
  if (!states) return FALSE;
  std::copy_n(TheDesktop().keys, 256, states);
  return TRUE;
}

BOOL SetKeyboardState(const BYTE* states) {
  if (!states) return FALSE;
  std::copy_n(states, 256, TheDesktop().keys);
  return TRUE;
}

// The made-up key joins the end of the raw queue and takes the same way as a real one, so the key
// table changes only when it is converted.
void keybd_event(BYTE vk, BYTE scan, DWORD flags, uintptr_t) {
  DisplayEvent e;
  e.kind = (flags & KEYEVENTF_KEYUP) ? DisplayEvent::KeyUp : DisplayEvent::KeyDown;
  e.vk = vk;
  e.scan = scan;
  e.time = HasDisplay() ? static_cast<uint32_t>(TheDisplay().Now()) : 0;
  const uint8_t* k = TheDesktop().keys;
  bool shift = (k[VK_SHIFT] & 0x80) != 0;
  bool caps = (k[VK_CAPITAL] & 1) != 0;
  char typed = 0;
  if (vk >= 'A' && vk <= 'Z')
    typed = static_cast<char>((shift != caps) ? vk : vk + 32);
  else if ((vk >= '0' && vk <= '9' && !shift) || vk == VK_SPACE)
    typed = static_cast<char>(vk);
  if (typed) e.text.push_back(typed);
  TheDesktop().rawInput.push_back(std::move(e));
}

UINT MapVirtualKey(UINT code, UINT mapType) {
  if (mapType == 2) return code >= 'A' && code <= 'Z' ? code : code >= '0' && code <= '9' ? code : 0;
  return code;
}

int16_t VkKeyScan(char ch) {
  // The low byte is the key, 0x100 means Shift: 'a' gives 0x41, 'A' gives 0x141, and a character
  // without a key here gives -1.
  if (ch >= 'a' && ch <= 'z') return static_cast<int16_t>(ch - 32);
  if (ch >= 'A' && ch <= 'Z') return static_cast<int16_t>(0x100 | ch);
  if (ch >= '0' && ch <= '9') return ch;
  if (ch == ' ') return VK_SPACE;
  return -1;
}

// Posts the characters that HandleKey stored for this press. The entry is used up, so translating
// the same message twice types once; a key that types nothing returns FALSE.
BOOL TranslateMessage(const MSG* msg) {
  if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) return FALSE;
  for (auto it = g_keyTexts.begin(); it != g_keyTexts.end(); ++it) {
    if (it->time != msg->time || it->lParam != msg->lParam) continue;
    // Copied before the erase, which ends the life of the list's entry.
    KeyText k = *it;
    g_keyTexts.erase(it);
    // A system key types system characters only while Alt is held without Ctrl; one that is a
    // system key for want of a focus gives plain WM_CHAR.
    const bool sys = msg->message == WM_SYSKEYDOWN && (GetKeyState(VK_MENU) < 0) && GetKeyState(VK_CONTROL) >= 0;
    const UINT charMsg = k.dead ? (sys ? WM_SYSDEADCHAR : WM_DEADCHAR) : (sys ? WM_SYSCHAR : WM_CHAR);
    for (char32_t c : k.text) PostMessage(msg->hwnd, charMsg, static_cast<WPARAM>(c), msg->lParam);
    return TRUE;
  }
  return FALSE;
}

// ---------------------------------------------------------------------------
// The pointer's position and look.

static CursorShape ShapeOf(HCURSOR cursor) {
  switch (cursor) {
    case 0:
      return CursorShape::None;
    case IDC_ARROW:
      return CursorShape::Arrow;
    case IDC_IBEAM:
      return CursorShape::IBeam;
    case IDC_WAIT:
      return CursorShape::Wait;
    case IDC_CROSS:
      return CursorShape::Cross;
    case IDC_UPARROW:
      return CursorShape::UpArrow;
    case IDC_SIZE:
    case IDC_SIZEALL:
      return CursorShape::SizeAll;
    case IDC_SIZENWSE:
      return CursorShape::SizeNWSE;
    case IDC_SIZENESW:
      return CursorShape::SizeNESW;
    case IDC_SIZEWE:
      return CursorShape::SizeWE;
    case IDC_SIZENS:
      return CursorShape::SizeNS;
    case IDC_NO:
      return CursorShape::No;
    case IDC_HAND:
      return CursorShape::Hand;
    case IDC_APPSTARTING:
      return CursorShape::AppStarting;
    case IDC_HELP:
      return CursorShape::Help;
    default:
      return CursorShape::Arrow;
  }
}

HCURSOR SetCursor(HCURSOR cursor) {
  Desktop& d = TheDesktop();
  HCURSOR old = d.cursor;
  // Remembered even without a display or a window under the pointer, so GetCursor answers with it.
  d.cursor = cursor;
  if (!HasDisplay()) return old;
  HWND under = d.capture ? d.capture : d.pointer.cursorWindow;
  if (Window* w = Find(under); w && RootOf(*w)->buffer) {
    // Each top-level window keeps the cursor it was given last: a window the pointer comes back to may hold
    // another than the one now wanted, so a change of window counts as a change.
    const DisplayWindow display = RootOf(*w)->buffer->display;
    if (old != cursor || display != d.cursorDisplay) {
      d.cursorDisplay = display;
      IconImage image;
      // A stock cursor is one of the display's shapes; any other is a picture made by the program.
      if (IsStockCursor(cursor) || !GetIconImage(cursor, &image))
        TheDisplay().SetCursor(display, ShapeOf(cursor));
      else
        TheDisplay().SetCursorImage(display, cursor, image);
    }
  }
  return old;
}

HCURSOR GetCursor() { return TheDesktop().cursor; }

// A range test: it relies on the stock identifiers lying between IDC_ARROW and IDC_HELP.
bool IsStockCursor(HCURSOR cursor) { return cursor >= IDC_ARROW && cursor <= IDC_HELP; }

HCURSOR LoadCursor(HINSTANCE, uintptr_t name) { return IsStockCursor(name) ? static_cast<HCURSOR>(name) : 0; }

BOOL GetCursorPos(POINT* out) {
  if (!out) return FALSE;
  *out = HasDisplay() ? TheDisplay().CursorPos() : TheDesktop().pointer.pos;
  return TRUE;
}

BOOL SetCursorPos(int x, int y) {
  TheDesktop().pointer.pos = {x, y};
  TheDisplay().SetCursorPos({x, y});
  return TRUE;
}

BOOL ClipCursor(const RECT* rect) {
  Desktop& d = TheDesktop();
  if (rect)
    d.pointer.clip = *rect;
  else
    d.pointer.clip.reset();
  // The display gets the limit too, but HandlePointer clamps each event's point on its own.
  if (HasDisplay()) TheDisplay().ClipCursor(d.pointer.clip);
  return TRUE;
}

BOOL GetClipCursor(RECT* out) {
  if (!out) return FALSE;
  Desktop& d = TheDesktop();
  *out = d.pointer.clip ? *d.pointer.clip : TheDisplay().ScreenRect();
  return TRUE;
}

int ShowCursor(BOOL show) {
  static int count = 0;
  count += show ? 1 : -1;
  return count;
}

UINT GetDoubleClickTime() { return TheDesktop().doubleClickTime; }
BOOL SetDoubleClickTime(UINT ms) {
  // Zero restores the default of 500 milliseconds.
  TheDesktop().doubleClickTime = ms ? ms : 500;
  return TRUE;
}
BOOL SwapMouseButton(BOOL) { return FALSE; }

BOOL RegisterHotKey(HWND hwnd, int id, UINT modifiers, UINT vk) {
  if (vk == 0 || !Find(hwnd)) return FALSE;
  return TheDisplay().RegisterHotKey(static_cast<uint32_t>(id), modifiers, static_cast<int>(vk)) ? TRUE : FALSE;
}

BOOL UnregisterHotKey(HWND, int id) { return TheDisplay().UnregisterHotKey(static_cast<uint32_t>(id)) ? TRUE : FALSE; }

}  // namespace zyk::win
