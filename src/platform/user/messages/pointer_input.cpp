// The pointer: its moves, presses and the wheel as messages, to the window under it or the one that holds it,
// with hit tests, cursors, activation by click, double clicks and leave tracking.
#include <algorithm>
#include <cstdlib>
#include <optional>

#include <zyk/platform/user/menus/menu_data.h>
#include <zyk/platform/user/messages/detail/input_queue.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/painting/nonclient.h>
#include <zyk/platform/user/windows/window_state.h>
#include <zyk/platform/user/windows/windows.h>

namespace zyk::user {

using namespace zyk::win;

namespace {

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

HWND InputWindowAt(TPoint p) {
  HWND h = WindowFromPoint(p);
  // Disabled children pass the pointer to their parent.
  Window* w = Find(h);
  while (w && w->parent && (w->style & WS_DISABLED)) w = Find(w->parent);
  return w ? w->handle : 0;
}

void EndLeaveTracking(HWND now, LRESULT hit) {
  PointerState& ps = TheDesktop().pointer;
  if (ps.tracking && (ps.tracking != now || hit != HTCLIENT)) {
    PostMessage(ps.tracking, WM_MOUSELEAVE, 0, 0);
    ps.tracking = 0;
  }
}

UINT ButtonMessage(int button, bool down, bool client) {
  UINT base = button == 2 ? WM_RBUTTONDOWN : button == 3 ? WM_MBUTTONDOWN : WM_LBUTTONDOWN;
  UINT msg = down ? base : base + 1;
  return client ? msg : msg - WM_LBUTTONDOWN + WM_NCLBUTTONDOWN;
}

}  // namespace

void QueueInput(ThreadQueue& q, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, const DisplayEvent& e) {
  q.input.push_back(MSG{hwnd, msg, wParam, lParam, e.time, e.point});
}

namespace {

/// The point held inside the rectangle that ClipCursor keeps the pointer in.
TPoint ClippedPoint(const PointerState& pointer, TPoint p) {
  if (!pointer.clip) return p;
  const TRect& c = *pointer.clip;
  return {std::clamp(p.X, c.Left, std::max(c.Left, c.Right - 1)),
          std::clamp(p.Y, c.Top, std::max(c.Top, c.Bottom - 1))};
}

/// What a pointer event does to a button's state, told to the key states whoever takes the event.
struct ButtonChange {
  int vk;
  bool press, release;

  bool Any() const { return press || release; }
  void Apply() const {
    if (Any()) SetKey(vk, press);
  }
};

struct PointerTarget {
  HWND window;
  LRESULT hit;
};

/// The window under the pointer that takes it, and the part of it hit; none when no window does, or when
/// the one asked died.
std::optional<PointerTarget> TargetUnder(TPoint p, const ButtonChange& button) {
  Desktop& d = TheDesktop();
  HWND target = InputWindowAt(p);
  if (!target) {
    button.Apply();
    d.pointer.lastMovePoint = p;
    d.pointer.lastMoveWindow = 0;
    EndLeaveTracking(0, HTNOWHERE);
    HoverMenuBar(0, p);
    return std::nullopt;
  }
  LRESULT hit = Send(target, WM_NCHITTEST, 0, PackPoint(p));
  while (hit == HTTRANSPARENT) {
    Window* w = Find(target);
    if (!w) break;
    // A transparent child passes the pointer to its parent; a transparent top-level window (a hint) to the
    // windows beneath it.
    HWND next = w->parent ? w->parent : WindowFromPointBelow(p, target);
    if (!next) {
      EndLeaveTracking(0, HTNOWHERE);
      button.Apply();
      return std::nullopt;
    }
    target = next;
    hit = Send(target, WM_NCHITTEST, 0, PackPoint(p));
  }
  if (!Find(target)) return std::nullopt;
  return PointerTarget{target, hit};
}

/// A disabled top-level window (the owner of a modal one) takes no input: a press there activates its enabled
/// pop-up and beeps. True when the event ends there.
bool RefusedByDisabledWindow(Window& root, const ButtonChange& button) {
  if (TheDesktop().capture || !(root.style & WS_DISABLED)) return false;
  if (button.press) {
    if (HWND popup = GetWindow(root.handle, GW_ENABLEDPOPUP)) SetActive(popup, WA_CLICKACTIVE);
    MessageBeep(0);
  }
  button.Apply();
  return true;
}

/// A press in an inactive window asks it whether to activate and whether to let the press through. False when
/// the press goes no further: the window was eaten or died.
bool ActivateOnPress(const PointerTarget& at, Window* root, HWND rootHandle, UINT mouseMsg,
                     const ButtonChange& button) {
  LRESULT how =
      Send(at.window, WM_MOUSEACTIVATE, rootHandle, MAKELPARAM(static_cast<WORD>(at.hit), static_cast<WORD>(mouseMsg)));
  if (!Find(at.window)) return false;
  bool activate = how == MA_ACTIVATE || how == MA_ACTIVATEANDEAT || how == 0;
  bool eat = how == MA_ACTIVATEANDEAT || how == MA_NOACTIVATEANDEAT;
  if (activate && !(root->exStyle & WS_EX_NOACTIVATE)) SetActive(rootHandle, WA_CLICKACTIVE);
  if (!Find(at.window)) return false;
  if (eat) {
    SetKey(button.vk, true);
    return false;
  }
  return true;
}

/// A move: leave tracking, the menu bar's hot item, and WM_MOUSEMOVE or WM_NCMOUSEMOVE.
void QueueMove(ThreadQueue& q, const PointerTarget& at, bool client, TPoint p, TPoint local, const DisplayEvent& e) {
  PointerState& ps = TheDesktop().pointer;
  ps.lastMovePoint = p;
  ps.lastMoveWindow = at.window;
  EndLeaveTracking(at.window, client ? HTCLIENT : at.hit);
  HoverMenuBar(!client && at.hit == HTMENU ? at.window : 0, p);
  if (!Find(at.window)) return;
  if (client)
    QueueInput(q, at.window, WM_MOUSEMOVE, MouseKeys(), PackPoint(local), e);
  else
    QueueInput(q, at.window, WM_NCMOUSEMOVE, static_cast<WPARAM>(at.hit), PackPoint(p), e);
}

/// The press's message, a double click's when it comes soon enough near the last one, on the same window, and
/// the window wants double clicks.
UINT CountClick(Window& w, HWND target, UINT msg, bool client, TPoint p, const DisplayEvent& e) {
  Desktop& d = TheDesktop();
  PointerState& ps = d.pointer;
  int dx = GetSystemMetrics(SM_CXDOUBLECLK) / 2, dy = GetSystemMetrics(SM_CYDOUBLECLK) / 2;
  bool near = std::abs(p.X - ps.lastClickPoint.X) <= dx && std::abs(p.Y - ps.lastClickPoint.Y) <= dy;
  bool again = ps.lastClickWindow == target && ps.lastClickMessage == msg && !ps.lastWasDouble && near &&
               e.time - ps.lastClickTime < d.doubleClickTime;
  bool wantsDouble = !client || (w.cls->info.style & CS_DBLCLKS);
  ps.lastWasDouble = again && wantsDouble;
  ps.lastClickWindow = target;
  ps.lastClickMessage = msg;
  ps.lastClickTime = e.time;
  ps.lastClickPoint = p;
  return ps.lastWasDouble ? msg + 2 : msg;  // ...DOWN to ...DBLCLK
}

/// Ancestors hear of presses in their descendants.
void NotifyParentsOfPress(HWND target, int button, TPoint p) {
  HWND child = target;
  while (Window* c = Find(child)) {
    if (!(c->style & WS_CHILD) || (c->exStyle & WS_EX_NOPARENTNOTIFY) || !c->parent) break;
    TPoint inParent = p;
    ScreenToClient(c->parent, &inParent);
    Send(c->parent, WM_PARENTNOTIFY, ButtonMessage(button, true, true), PackPoint(inParent));
    child = Find(child) ? Find(child)->parent : 0;
  }
}

/// The wheel turns for the window with the focus, else the active one, else the one under the pointer.
void QueueWheel(ThreadQueue& q, HWND target, TPoint p, const DisplayEvent& e) {
  Desktop& d = TheDesktop();
  HWND to = d.focus ? d.focus : d.active ? d.active : target;
  WPARAM wp = static_cast<WPARAM>(MAKELONG(static_cast<WORD>(MouseKeys()), static_cast<WORD>(e.delta)));
  QueueInput(q, to, WM_MOUSEWHEEL, wp, PackPoint(p), e);
}

/// A press or release, a double click when it counts as one; a press in a client area tells the ancestors first.
void QueueButton(ThreadQueue& q, Window& w, const PointerTarget& at, bool client, TPoint p, TPoint local,
                 const DisplayEvent& e) {
  const HWND target = at.window;
  const bool press = e.kind == DisplayEvent::ButtonDown;
  UINT msg = ButtonMessage(e.button, press, client);
  if (press) {
    msg = CountClick(w, target, msg, client, p, e);
    if (client) {
      NotifyParentsOfPress(target, e.button, p);
      if (!Find(target)) return;
    }
  }
  if (client)
    QueueInput(q, target, msg, MouseKeys(), PackPoint(local), e);
  else
    QueueInput(q, target, msg, static_cast<WPARAM>(at.hit), PackPoint(p), e);
}

/// The window the pointer speaks to: the one holding the capture, else the one under it.
std::optional<PointerTarget> PointerTargetAt(TPoint p, const ButtonChange& button) {
  if (const HWND capture = TheDesktop().capture) return PointerTarget{capture, HTCLIENT};
  return TargetUnder(p, button);
}

ButtonChange ButtonChangeOf(const DisplayEvent& e) {
  return {e.button == 2   ? VK_RBUTTON
          : e.button == 3 ? VK_MBUTTON
                          : VK_LBUTTON,
          e.kind == DisplayEvent::ButtonDown, e.kind == DisplayEvent::ButtonUp};
}

/// The client-area message the event stands for, as WM_SETCURSOR names it.
UINT ClientMessageOf(const DisplayEvent& e, bool press) {
  return e.kind == DisplayEvent::MouseMove ? WM_MOUSEMOVE
         : e.kind == DisplayEvent::Wheel   ? WM_MOUSEWHEEL
                                           : ButtonMessage(e.button, press, true);
}

/// Without a capture, the window under the pointer sets the cursor; false when the window went meanwhile.
bool OfferCursor(const PointerTarget& at, UINT mouseMsg) {
  Desktop& d = TheDesktop();
  d.pointer.cursorWindow = at.window;
  if (d.capture) return true;
  Send(at.window, WM_SETCURSOR, at.window, MAKELPARAM(static_cast<WORD>(at.hit), static_cast<WORD>(mouseMsg)));
  return Find(at.window) != nullptr;
}

/// Without a capture, a press activates its top-level window; false when the press goes no further.
bool ActivateForPress(const PointerTarget& at, Window* root, HWND rootHandle, UINT mouseMsg,
                      const ButtonChange& button) {
  Desktop& d = TheDesktop();
  if (d.active != rootHandle && !d.capture && !ActivateOnPress(at, root, rootHandle, mouseMsg, button)) return false;
  if (d.capture) return true;
  // A press inside a child window of a frame brings that child to the front first.
  ActivateMdiChildOf(at.window);
  return Find(at.window) != nullptr;
}

/// The buttons' state changes, then the move or the button waits in the window's queue.
void QueueMoveOrButton(ThreadQueue& q, const PointerTarget& at, const ButtonChange& button, TPoint p,
                       const DisplayEvent& e) {
  button.Apply();
  const bool client = at.hit == HTCLIENT || TheDesktop().capture;
  TPoint local = p;
  if (client) ScreenToClient(at.window, &local);
  Window* w = Find(at.window);
  if (!w) return;
  if (e.kind == DisplayEvent::MouseMove)
    QueueMove(q, at, client, p, local, e);
  else
    QueueButton(q, *w, at, client, p, local, e);
}

}  // namespace

/// The press or release waits in the raw queue while a move to its point goes first.
static void MoveBeforePress(ThreadQueue& q, const DisplayEvent& e) {
  DisplayEvent move = e;
  move.kind = DisplayEvent::MouseMove;
  TheDesktop().rawInput.push_front(e);
  HandlePointer(q, move);
}

void HandlePointer(ThreadQueue& q, const DisplayEvent& e) {
  Desktop& d = TheDesktop();
  TPoint p = ClippedPoint(d.pointer, e.point);
  d.pointer.pos = p;
  const ButtonChange button = ButtonChangeOf(e);

  // A press comes after a move to its point.
  if (button.Any() && d.pointer.lastMovePoint != p) {
    MoveBeforePress(q, e);
    return;
  }

  if (e.kind == DisplayEvent::MouseMove) d.pointer.lastMovePoint = p;

  const std::optional<PointerTarget> at = PointerTargetAt(p, button);
  if (!at) return;
  Window* w = Find(at->window);
  if (!w) return;
  Window* root = RootOf(*w);
  const HWND rootHandle = root->handle;
  if (RefusedByDisabledWindow(*root, button)) return;

  const UINT mouseMsg = ClientMessageOf(e, button.press);
  if (!OfferCursor(*at, mouseMsg)) return;

  if (e.kind == DisplayEvent::Wheel) {
    QueueWheel(q, at->window, p, e);
    return;
  }

  if (button.press && !ActivateForPress(*at, root, rootHandle, mouseMsg, button)) return;
  QueueMoveOrButton(q, *at, button, p, e);
}

}  // namespace zyk::user

namespace zyk::win {

using namespace zyk::user;

BOOL TrackMouseEvent(TRACKMOUSEEVENT* track) {
  if (!track) return FALSE;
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

}  // namespace zyk::win
