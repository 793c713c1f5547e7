// Activation, the focus and the capture of the pointer.
#include <vector>

#include <zyk/platform/user/menus/menu_data.h>
#include <zyk/platform/user/messages/detail/input_queue.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/painting/nonclient.h>
#include <zyk/platform/user/windows/window_state.h>
#include <zyk/platform/user/windows/windows.h>

namespace zyk::user {

using namespace zyk::win;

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
  Send(hwnd, WM_ACTIVATE, static_cast<WPARAM>(MAKELONG(how, (w = Find(hwnd)) && w->state == ShowState::Minimized)),
       static_cast<LPARAM>(old));
  // A focus left in another top-level window goes.
  if (d.active == hwnd && d.focus && d.focus != hwnd && !IsChild(hwnd, d.focus)) SetFocus(0);
}

}  // namespace zyk::user

namespace zyk::win {

using namespace zyk::user;

HWND SetFocus(HWND hwnd) {
  Desktop& d = TheDesktop();
  HWND old = d.focus;
  if (hwnd == 0) {
    if (old) {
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
  return d.appActive ? d.active : 0;
}

HWND SetCapture(HWND hwnd) {
  Desktop& d = TheDesktop();
  HWND old = d.capture;
  Window* w = Find(hwnd);
  if (!w) return 0;
  if (old == hwnd) return old;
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
  d.capture = 0;
  if (HasDisplay()) TheDisplay().GrabPointer(0, false);
  if (Find(old)) Send(old, WM_CAPTURECHANGED, 0, 0);
  return TRUE;
}

HWND GetCapture() { return TheDesktop().capture; }

}  // namespace zyk::win
