// The display's events: what is not input acts at once (moves, states, close requests, exposures, focus), input
// waits in the raw queue until it is fetched and becomes messages.
#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include <zyk/platform/user/menus/menu_data.h>
#include <zyk/platform/user/messages/detail/input_queue.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/painting/nonclient.h>
#include <zyk/platform/user/shell/detail/tray_events.h>
#include <zyk/platform/user/windows/window_state.h>
#include <zyk/platform/user/windows/windows.h>

namespace zyk::user {

using namespace zyk::win;

namespace {

Window* TopLevelOf(DisplayWindow id) {
  for (HWND h : TheDesktop().topLevels)
    if (Window* w = Find(h); w && w->buffer && w->buffer->display == id) return w;
  return nullptr;
}

// Another program of this user asked for `hwnd` to come forward. A hidden window (the application's) stands for
// the program: its front window comes forward instead, restored first when it is minimised.
void BringProgramForward(HWND hwnd) {
  Window* w = Find(hwnd);
  if (!w) return;
  // Visible, minimised or not.
  const auto visible = [](const Window& t) { return (t.style & WS_VISIBLE) != 0; };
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
  if (!Find(target)) return;
  BringWindowToTop(target);
  if (Window* t = Find(target); t && t->buffer && IsShowing(*t)) {
    SetActive(target, WA_ACTIVE);
    if (HasDisplay()) TheDisplay().Activate(t->buffer->display);
  }
}

}  // namespace

namespace {

/// The events that concern no window of ours: the connection's loss, the clipboard's, the pointer leaving.
/// False for any other.
bool DispatchProgramEvent(const DisplayEvent& e) {
  Desktop& d = TheDesktop();
  switch (e.kind) {
    case DisplayEvent::ConnectionLost:
      if (!d.displayLost) {
        d.displayLost = true;
        std::fprintf(stderr, "zyk: %s\n",
                     e.text.empty() ? "the connection to the window server was lost" : e.text.c_str());
        PostQuitMessage(1);
      }
      return true;
    case DisplayEvent::ClipboardLost:
      ClipboardLost();
      return true;
    case DisplayEvent::ScreenChanged: {
      // Every top-level window hears of it: the colour depth and the new size.
      const std::vector<HWND> tops = d.topLevels;
      for (HWND top : tops)
        if (Find(top))
          Send(top, WM_DISPLAYCHANGE, 24,
               MAKELPARAM(static_cast<WORD>(e.bounds.Width()), static_cast<WORD>(e.bounds.Height())));
      return true;
    }
    case DisplayEvent::HotKeyPressed: {
      const auto owner = d.hotKeys.find(static_cast<int>(e.hotKey));
      if (owner != d.hotKeys.end())
        PostMessage(owner->second.window, WM_HOTKEY, e.hotKey,
                    MAKELPARAM(static_cast<WORD>(owner->second.modifiers), static_cast<WORD>(owner->second.vk)));
      return true;
    }
    case DisplayEvent::TrayMouse:
      TrayMouseArrived(e);
      return true;
    case DisplayEvent::PointerLeft:
      HoverMenuBar(0, {});
      if (d.pointer.tracking) {
        PostMessage(d.pointer.tracking, WM_MOUSELEAVE, 0, 0);
        d.pointer.tracking = 0;
      }
      d.pointer.lastMoveWindow = 0;
      return true;
    default:
      return false;
  }
}

/// The window manager moved or sized the window: the window follows, and tells the display nothing back.
void FollowConfigured(Window& w, const DisplayEvent& e) {
  if (e.bounds == w.rect || w.state == ShowState::Minimized) return;
  Desktop& d = TheDesktop();
  const HWND hwnd = w.handle;
  g_fromDisplay = true;
  d.followingDisplay = hwnd;  // no echo back to the display
  SetWindowPos(hwnd, 0, e.bounds.Left, e.bounds.Top, e.bounds.Width(), e.bounds.Height(),
               SWP_NOZORDER | SWP_NOACTIVATE);
  d.followingDisplay = 0;
  g_fromDisplay = false;
  // A handler that put the window elsewhere (snapping it to an edge) is followed by the display in turn.
  if (Window* moved = Find(hwnd);
      moved && moved->buffer && moved->rect != e.bounds && moved->state == ShowState::Normal)
    TheDisplay().SetBounds(moved->buffer->display, moved->rect);
}

/// A move or size that the window manager runs is framed by WM_ENTERSIZEMOVE and WM_EXITSIZEMOVE, as one of the
/// layer's own loop is: each once, whatever the display repeats.
void FollowManagerMoveSize(HWND hwnd, bool started) {
  Desktop& d = TheDesktop();
  if (started == (d.movedByManager == hwnd)) return;
  if (const HWND before = std::exchange(d.movedByManager, 0); before && Find(before))
    Send(before, WM_EXITSIZEMOVE, 0, 0);
  if (!started) return;
  d.movedByManager = hwnd;
  Send(hwnd, WM_ENTERSIZEMOVE, 0, 0);
}

void FollowStateChanged(Window& w, const DisplayEvent& e) {
  if (e.state == w.state) return;
  WPARAM command = e.state == ShowState::Minimized   ? SC_MINIMIZE
                   : e.state == ShowState::Maximized ? SC_MAXIMIZE
                                                     : SC_RESTORE;
  Send(w.handle, WM_SYSCOMMAND, command, 0);
}

/// The display gave the window the focus: it becomes active, or, disabled, hands that to its enabled pop-up.
void FollowFocusIn(Window& w) {
  Desktop& d = TheDesktop();
  HWND hwnd = w.handle;
  if (d.active != hwnd && !(w.style & WS_DISABLED)) {
    g_fromDisplay = true;
    SetActive(hwnd, WA_ACTIVE);
    g_fromDisplay = false;
  } else if (!(w.style & WS_DISABLED)) {
    d.appActive = true;
  } else if (HWND popup = GetWindow(hwnd, GW_ENABLEDPOPUP)) {
    SetActive(popup, WA_ACTIVE);
  }
}

void FollowFocusOut(HWND hwnd) {
  if (TheDesktop().active != hwnd) return;
  g_fromDisplay = true;
  SetActive(0, WA_INACTIVE);
  g_fromDisplay = false;
}

}  // namespace

void DispatchDisplayEvent(const DisplayEvent& e) {
  if (DispatchProgramEvent(e)) return;
  Window* w = TopLevelOf(e.window);
  if (!w) return;
  HWND hwnd = w->handle;
  switch (e.kind) {
    case DisplayEvent::Configured:
      FollowConfigured(*w, e);
      break;
    case DisplayEvent::StateChanged:
      FollowStateChanged(*w, e);
      break;
    case DisplayEvent::MoveSizeStarted:
    case DisplayEvent::MoveSizeEnded:
      FollowManagerMoveSize(hwnd, e.kind == DisplayEvent::MoveSizeStarted);
      break;
    case DisplayEvent::CloseRequest:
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
      FollowFocusIn(*w);
      break;
    case DisplayEvent::FocusOut:
      FollowFocusOut(hwnd);
      break;
    case DisplayEvent::FilesDropped:
      DeliverDroppedFiles(*w, e);
      break;
    default:
      break;
  }
}

namespace {

void FollowFocusInOrder(DisplayEvent& e) {
  // Keys typed before the focus moved still go where it was: behind input not yet taken, the change waits its turn.
  Desktop& d = TheDesktop();
  if (d.rawInput.empty())
    DispatchDisplayEvent(e);
  else
    d.rawInput.push_back(std::move(e));
}

}  // namespace

bool DispatchIfFocus(const DisplayEvent& e) {
  if (e.kind != DisplayEvent::FocusIn && e.kind != DisplayEvent::FocusOut) return false;
  DispatchDisplayEvent(e);
  return true;
}

void PumpDisplay() {
  if (!HasDisplay()) return;
  PlaceTrayIcons();
  Desktop& d = TheDesktop();
  d.pendingEvents.clear();
  TheDisplay().Poll(d.pendingEvents);
  std::vector<DisplayEvent> events;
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
        if (!back) FollowFocusInOrder(e);
        break;
      }
      case DisplayEvent::FocusIn:
        FollowFocusInOrder(e);
        break;
      default:
        DispatchDisplayEvent(e);
    }
  }
}

void ForgetWindowInput(HWND hwnd) {
  ForgetKeyTexts(hwnd);
  if (ThreadQueue* q = QueueOf(std::this_thread::get_id()))
    std::erase_if(q->input, [&](const MSG& m) { return m.hwnd == hwnd; });
}

bool ConvertNextInput(ThreadQueue& q) {
  Desktop& d = TheDesktop();
  if (d.rawInput.empty()) return false;
  DisplayEvent e = std::move(d.rawInput.front());
  d.rawInput.pop_front();
  switch (e.kind) {
    case DisplayEvent::KeyDown:
    case DisplayEvent::KeyUp:
    case DisplayEvent::Text:
      HandleKey(q, e);
      break;
    case DisplayEvent::FocusIn:
    case DisplayEvent::FocusOut:
      DispatchIfFocus(e);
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

}  // namespace zyk::user
