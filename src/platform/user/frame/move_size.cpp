// Moving and sizing a window: with the pointer (handed to the window manager where it takes the gesture, else
// in a loop of our own), with the keys, and the press on a caption button.
#include <algorithm>
#include <functional>

#include <zyk/platform/user/frame/detail/frame_parts.h>
#include <zyk/platform/user/menus/menu_data.h>
#include <zyk/platform/user/messages/detail/message_kinds.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/painting/nonclient.h>
#include <zyk/platform/user/windows/window_state.h>
#include <zyk/platform/user/windows/windows.h>

namespace zyk::user {

using namespace zyk::win;

namespace {

/// What a nested loop that holds the pointer for a window got: an event, the window or its capture lost, or the
/// display gone.
enum class Held { Event, Lost, DisplayGone };

/// Waits for the next raw input event, showing what was drawn meanwhile.
Held NextHeldEvent(HWND hwnd, DisplayEvent& e) {
  Desktop& d = TheDesktop();
  for (;;) {
    // Tested again on each round, because events handled below can destroy the window or move the
    // capture.
    if (!Find(hwnd) || d.capture != hwnd) return Held::Lost;
    PumpDisplay();
    if (!d.rawInput.empty()) {
      e = d.rawInput.front();
      d.rawInput.pop_front();
      if (DispatchIfFocus(e)) continue;
      return Held::Event;
    }
    // Looked at only once the queue is empty, so input that came before the display went is still
    // delivered.
    if (!TheDisplay().Live()) return Held::DisplayGone;
    PresentAll();
    TheDisplay().Wait(-1);
  }
}

// Works from the rectangle at the press and the whole distance since then, not from the last step.
// Only the edges named by `hit` move, and the size is then held to the limits in `mm`.
TRect TrackedRect(TRect start, LRESULT hit, int dx, int dy, const MINMAXINFO& mm) {
  TRect r = start;
  if (hit == HTCAPTION) return Offset(r, {dx, dy});
  if (hit == HTLEFT || hit == HTTOPLEFT || hit == HTBOTTOMLEFT) r.Left += dx;
  if (hit == HTRIGHT || hit == HTTOPRIGHT || hit == HTBOTTOMRIGHT || hit == HTGROWBOX) r.Right += dx;
  if (hit == HTTOP || hit == HTTOPLEFT || hit == HTTOPRIGHT) r.Top += dy;
  if (hit == HTBOTTOM || hit == HTBOTTOMLEFT || hit == HTBOTTOMRIGHT || hit == HTGROWBOX) r.Bottom += dy;
  // std::clamp needs its lower bound not above its upper one, so a maximum below the minimum is
  // raised to it.
  int w = std::clamp(r.Width(), mm.ptMinTrackSize.X, std::max(mm.ptMinTrackSize.X, mm.ptMaxTrackSize.X));
  int h = std::clamp(r.Height(), mm.ptMinTrackSize.Y, std::max(mm.ptMinTrackSize.Y, mm.ptMaxTrackSize.Y));
  // The clamped size is applied to the edge that moved, so the opposite one stays put. With Left
  // 100, Right 300, a minimum of 112 and HTLEFT dragged by 150, Left becomes 250, the width 50 is
  // raised to 112, and Left ends at 188.
  if (r.Left != start.Left)
    r.Left = r.Right - w;
  else
    r.Right = r.Left + w;
  if (r.Top != start.Top)
    r.Top = r.Bottom - h;
  else
    r.Bottom = r.Top + h;
  return r;
}

}  // namespace

UINT SizingEdge(LRESULT hit) {
  switch (hit) {
    case HTLEFT:
      return 1;
    case HTRIGHT:
      return 2;
    case HTTOP:
      return 3;
    case HTTOPLEFT:
      return 4;
    case HTTOPRIGHT:
      return 5;
    case HTBOTTOM:
      return 6;
    case HTBOTTOMLEFT:
      return 7;
    // HTBOTTOMRIGHT and HTGROWBOX both come here, as both size from the bottom right corner.
    default:
      return 8;
  }
}

void RunMoveSizeLoop(HWND hwnd, LRESULT hit, TPoint start) {
  Window* w = Find(hwnd);
  if (!w) return;
  Desktop& d = TheDesktop();
  Window* root = RootOf(*w);
  // Only a top-level window with a buffer is offered to the window manager. When it declines, the
  // loop below does the work.
  if (!w->parent && root->buffer &&
      TheDisplay().BeginMoveResize(root->buffer->display, static_cast<int>(hit), start, 1)) {
    // The window manager has the gesture now; no release will reach us.
    d.keys[VK_LBUTTON] &= ~0x80;
    if (d.capture == hwnd) ReleaseCapture();
    return;
  }
  // The system limits go in first, so a window that ignores WM_GETMINMAXINFO still has sensible
  // ones.
  MINMAXINFO mm{};
  mm.ptMinTrackSize = {GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYMINTRACK)};
  mm.ptMaxTrackSize = {GetSystemMetrics(SM_CXMAXTRACK), GetSystemMetrics(SM_CYMAXTRACK)};
  SendMessage(hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&mm));
  SendMessage(hwnd, WM_ENTERSIZEMOVE, 0, 0);
  SetCapture(hwnd);
  // The messages above run the window's own code, which may destroy it, so the earlier pointer
  // cannot be used any more. The starting rectangle is also read only now, after any change that
  // code made.
  w = Find(hwnd);
  if (!w) return;
  TRect startRect = w->rect;
  DisplayEvent e;
  while (NextHeldEvent(hwnd, e) == Held::Event) {
    if (e.kind == DisplayEvent::ButtonUp) {
      d.keys[VK_LBUTTON] &= ~0x80;
      break;
    }
    if (e.kind == DisplayEvent::KeyDown && e.vk == VK_ESCAPE) {
      SetWindowPos(hwnd, 0, startRect.Left, startRect.Top, startRect.Width(), startRect.Height(),
                   SWP_NOZORDER | SWP_NOACTIVATE);
      break;
    }
    if (e.kind != DisplayEvent::MouseMove) continue;
    // Measuring from the start keeps clamping from adding up: a pointer pulled past the minimum
    // size has to come back to the same place before the edge follows again.
    TRect r = TrackedRect(startRect, hit, e.point.X - start.X, e.point.Y - start.Y, mm);
    // The window may rewrite `r` through the pointer, and SetWindowPos then uses what it left
    // there.
    SendMessage(hwnd, hit == HTCAPTION ? WM_MOVING : WM_SIZING, hit == HTCAPTION ? 0 : SizingEdge(hit),
                reinterpret_cast<LPARAM>(&r));
    SetWindowPos(hwnd, 0, r.Left, r.Top, r.Width(), r.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
  }
  if (d.capture == hwnd) ReleaseCapture();
  if (Find(hwnd)) SendMessage(hwnd, WM_EXITSIZEMOVE, 0, 0);
}

// Follows a press until the button's release. `over` tells whether a point is on the pressed part;
// `show`, which may be empty, is called with true at the start and then only when the pointer
// crosses its border.
bool TrackButtonPress(HWND hwnd, const std::function<bool(TPoint)>& over, const std::function<void(bool)>& show) {
  Desktop& d = TheDesktop();
  SetCapture(hwnd);
  bool inside = true;
  if (show) show(true);
  DisplayEvent e;
  for (;;) {
    const Held next = NextHeldEvent(hwnd, e);
    // The capture is not released here: the window is gone or no longer holds it.
    if (next == Held::Lost) return false;
    if (next == Held::DisplayGone) break;
    if (!Find(hwnd)) return false;
    if (e.kind == DisplayEvent::MouseMove || e.kind == DisplayEvent::ButtonUp) {
      // The release is tested too, so its own point decides, not that of the last move.
      const bool now = over(e.point);
      if (now != inside && show) show(now);
      inside = now;
    }
    if (e.kind == DisplayEvent::ButtonUp) {
      d.keys[VK_LBUTTON] &= ~0x80;
      break;
    }
  }
  if (inside && show && Find(hwnd)) show(false);
  if (d.capture == hwnd) ReleaseCapture();
  return inside && Find(hwnd);
}

// The lambda keeps the handle and looks the window up for each point, so it never holds a stale
// pointer and follows a layout that changes during the press.
bool TrackCaptionButton(HWND hwnd, LRESULT which) {
  return TrackButtonPress(
      hwnd,
      [hwnd, which](TPoint p) {
        Window* w = Find(hwnd);
        return w && HitTestFrame(*w, p) == which;
      },
      nullptr);
}

// ---------------------------------------------------------------------------
// Moving and sizing by keyboard.

namespace {

/// How far one press of an arrow key moves or sizes, in pixels.
constexpr int kKeyStep = 8;

/// Answers a key of the gesture: an arrow moves or sizes by a step, Enter keeps where the window is, Escape puts
/// it back at `start`. True when the gesture ends.
bool MoveSizeByKey(HWND hwnd, WPARAM key, bool size, const TRect& start) {
  // The rectangle is read afresh for each key, so steps add up: three presses of the right arrow
  // move the window 24 pixels.
  Window* now = Find(hwnd);
  if (!now) return true;
  TRect r = now->rect;
  int dx = 0, dy = 0;
  switch (key) {
    case VK_LEFT:
      dx = -kKeyStep;
      break;
    case VK_RIGHT:
      dx = kKeyStep;
      break;
    case VK_UP:
      dy = -kKeyStep;
      break;
    case VK_DOWN:
      dy = kKeyStep;
      break;
    case VK_RETURN:
      return true;
    case VK_ESCAPE:
      SetWindowPos(hwnd, 0, start.Left, start.Top, start.Width(), start.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
      return true;
    default:
      return false;
  }
  // Sizing moves the right and bottom edges only, and neither side goes below one pixel: a width
  // of 5 less a step of 8 gives 1.
  if (size)
    SetWindowPos(hwnd, 0, 0, 0, std::max(1, r.Width() + dx), std::max(1, r.Height() + dy),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  else
    SetWindowPos(hwnd, 0, r.Left + dx, r.Top + dy, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  return false;
}

}  // namespace

void RunKeyboardMoveSize(HWND hwnd, bool size) {
  Window* w = Find(hwnd);
  if (!w) return;
  // Taken before WM_ENTERSIZEMOVE, so Escape also undoes a move made while that message is
  // handled.
  TRect start = w->rect;
  SendMessage(hwnd, WM_ENTERSIZEMOVE, 0, 0);
  SetCapture(hwnd);
  bool done = false;
  Desktop& d = TheDesktop();
  // Unlike the pointer's loop, this one reads the message queue, so other windows' messages pass
  // through it and may destroy this window.
  while (!done && IsWindow(hwnd) && !d.displayLost) {
    MSG m;
    if (!PeekMessage(&m, 0, 0, 0, PM_REMOVE)) {
      WaitMessage();
      continue;
    }
    if (m.message == WM_QUIT) {
      // The quit message has been taken off the queue, so it is posted again for the outer message
      // loop to end on.
      PostQuitMessage(static_cast<int>(m.wParam));
      break;
    }
    if (m.message == WM_KEYDOWN || m.message == WM_SYSKEYDOWN) {
      done = MoveSizeByKey(hwnd, m.wParam, size, start);
    } else if (m.message == WM_LBUTTONDOWN || m.message == WM_NCLBUTTONDOWN || m.message == WM_RBUTTONDOWN) {
      done = true;
    } else if (!IsMouse(m.message) && !IsKey(m.message)) {
      TranslateMessage(&m);
      DispatchMessage(&m);
    }
  }
  if (GetCapture() == hwnd) ReleaseCapture();
  if (IsWindow(hwnd)) SendMessage(hwnd, WM_EXITSIZEMOVE, 0, 0);
}

}  // namespace zyk::user
