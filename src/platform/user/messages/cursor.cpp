// The pointer's position, the cursor it shows and the rectangle it is kept in.
#include <algorithm>

#include <zyk/platform/gdi/bitmaps/icon.h>
#include <zyk/platform/user/menus/menu_data.h>
#include <zyk/platform/user/messages/detail/input_queue.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/painting/nonclient.h>
#include <zyk/platform/user/windows/window_state.h>
#include <zyk/platform/user/windows/windows.h>

namespace zyk::win {

using namespace zyk::user;

CursorShape ShapeOf(HCURSOR cursor) {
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

bool IsStockCursor(HCURSOR cursor) { return cursor >= IDC_ARROW && cursor <= IDC_HELP; }

HCURSOR LoadCursor(HINSTANCE, uintptr_t name) { return IsStockCursor(name) ? static_cast<HCURSOR>(name) : 0; }

BOOL GetCursorPos(POINT* out) {
  if (!out) return FALSE;
  *out = HasDisplay() ? TheDisplay().CursorPos() : TheDesktop().pointer.pos;
  return TRUE;
}

BOOL SetCursorPos(int x, int y) {
  // Inside the rectangle of ClipCursor, its right and bottom edges outside.
  if (const auto& clip = TheDesktop().pointer.clip; clip && clip->Right > clip->Left && clip->Bottom > clip->Top) {
    x = std::clamp(x, clip->Left, clip->Right - 1);
    y = std::clamp(y, clip->Top, clip->Bottom - 1);
  }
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
  if (HasDisplay()) {
    TheDisplay().ClipCursor(d.pointer.clip);
    // A cursor outside the new rectangle is brought inside it.
    if (d.pointer.clip) SetCursorPos(d.pointer.pos.X, d.pointer.pos.Y);
  }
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
  TheDesktop().doubleClickTime = ms ? ms : 500;
  return TRUE;
}
BOOL SwapMouseButton(BOOL) { return FALSE; }

}  // namespace zyk::win
