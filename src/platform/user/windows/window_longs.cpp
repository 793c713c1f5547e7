// A window's longs (styles, procedure, identifier, user data, extra bytes) and its text.
#include <algorithm>
#include <cstring>
#include <string>

#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/painting/nonclient.h>
#include <zyk/platform/user/painting/painting.h>
#include <zyk/platform/user/windows/window_state.h>
#include <zyk/platform/user/windows/windows.h>

namespace zyk::win {

using namespace zyk::user;

// Sends WM_STYLECHANGING with a pointer to `ss`, so the window's procedure can rewrite `styleNew`;
// what gets stored is the value left there, not `value`.
static void ChangeStyle(Window& w, int index, DWORD value) {
  HWND hwnd = w.handle;
  STYLESTRUCT ss{index == GWL_STYLE ? w.style : w.exStyle, value};
  Send(hwnd, WM_STYLECHANGING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&ss));
  // The handler may have destroyed the window, so from here on the record is looked up again and
  // `w` is not touched.
  Window* live = Find(hwnd);
  if (!live) return;
  if (index == GWL_STYLE) {
    // Visibility and the disabled state change through their own calls.
    DWORD kept = live->style & (WS_VISIBLE | WS_DISABLED);
    live->style = (ss.styleNew & ~(WS_VISIBLE | WS_DISABLED)) | kept;
    // VisibleArea caches its result per layout and its clipping reads WS_CLIPSIBLINGS, so a
    // changed style has to count as a new layout.
    LayoutChanged();
    // WS_DISABLED ends up as `styleNew` has it, while WS_VISIBLE keeps its live value whatever was
    // asked.
    if ((ss.styleNew & WS_DISABLED) != (kept & WS_DISABLED)) {
      if (ss.styleNew & WS_DISABLED)
        live->style |= WS_DISABLED;
      else
        live->style &= ~WS_DISABLED;
    }
  } else {
    live->exStyle = ss.styleNew;
    // Only top-level windows are given a buffer at creation, so for a child the topmost bit is
    // merely stored.
    if (live->buffer && HasDisplay()) TheDisplay().SetTopmost(live->buffer->display, (ss.styleNew & WS_EX_TOPMOST));
  }
  Send(hwnd, WM_STYLECHANGED, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&ss));
}

LONG_PTR GetWindowLongPtr(HWND hwnd, int index) {
  Window* w = Find(hwnd);
  if (!w) return 0;
  switch (index) {
    case GWL_WNDPROC:
      return reinterpret_cast<LONG_PTR>(w->proc);
    case GWL_HINSTANCE:
      return static_cast<LONG_PTR>(w->instance);
    case GWL_HWNDPARENT:
      // A child answers with its parent, a top-level window with its owner, or 0 when it has
      // neither.
      return static_cast<LONG_PTR>(w->parent ? w->parent : w->owner);
    case GWL_ID:
      return w->id;
    case GWL_STYLE:
      // Going through LONG sign-extends: a style with WS_POPUP (0x80000000) comes back negative
      // where LONG_PTR is wider.
      return static_cast<LONG_PTR>(static_cast<LONG>(w->style));
    case GWL_EXSTYLE:
      return static_cast<LONG_PTR>(static_cast<LONG>(w->exStyle));
    case GWL_USERDATA:
      return w->userData;
    default:
      // A non-negative index is a byte offset into the extra bytes. With 8 of them and an 8-byte
      // LONG_PTR, offset 0 reads all eight; offset 4 fails here (4 + 8 > 8) and reads a LONG
      // below; offset 6 gives 0. The copy by memcpy lets the offset be unaligned.
      if (index >= 0 && static_cast<size_t>(index) + sizeof(LONG_PTR) <= w->extra.size()) {
        LONG_PTR v;
        std::memcpy(&v, w->extra.data() + index, sizeof v);
        return v;
      }
      if (index >= 0 && static_cast<size_t>(index) + sizeof(LONG) <= w->extra.size()) {
        LONG v;
        std::memcpy(&v, w->extra.data() + index, sizeof v);
        return v;
      }
      return 0;
  }
}

// Returns the previous value, read before anything changes; 0 can also mean no such window or an
// index out of range.
LONG_PTR SetWindowLongPtr(HWND hwnd, int index, LONG_PTR value) {
  Window* w = Find(hwnd);
  if (!w) return 0;
  LONG_PTR old = GetWindowLongPtr(hwnd, index);
  switch (index) {
    case GWL_WNDPROC:
      w->proc = reinterpret_cast<WNDPROC>(value);
      break;
    case GWL_HINSTANCE:
      w->instance = static_cast<HINSTANCE>(value);
      break;
    case GWL_HWNDPARENT:
      // For a child nothing changes here. For a top-level window the owner is raised to its
      // top-level ancestor, as at creation, and an unknown handle clears it.
      if (!w->parent) {
        Window* o = Find(static_cast<HWND>(value));
        w->owner = o ? RootOf(*o)->handle : 0;
        if (w->buffer && HasDisplay())
          TheDisplay().SetOwner(w->buffer->display, o && RootOf(*o)->buffer ? RootOf(*o)->buffer->display : 0);
      }
      break;
    case GWL_ID:
      w->id = value;
      break;
    case GWL_STYLE:
    case GWL_EXSTYLE:
      // The style messages may destroy the window, so `w` must not be used after this call.
      ChangeStyle(*w, index, static_cast<DWORD>(value));
      break;
    case GWL_USERDATA:
      w->userData = value;
      break;
    default:
      if (index >= 0 && static_cast<size_t>(index) + sizeof(LONG_PTR) <= w->extra.size())
        std::memcpy(w->extra.data() + index, &value, sizeof value);
      else if (index >= 0 && static_cast<size_t>(index) + sizeof(LONG) <= w->extra.size()) {
        LONG v = static_cast<LONG>(value);
        std::memcpy(w->extra.data() + index, &v, sizeof v);
      } else
        return 0;
  }
  return old;
}

LONG GetWindowLong(HWND hwnd, int index) {
  Window* w = Find(hwnd);
  if (w && index >= 0 && static_cast<size_t>(index) + sizeof(LONG) <= w->extra.size()) {
    LONG v;
    std::memcpy(&v, w->extra.data() + index, sizeof v);
    return v;
  }
  return static_cast<LONG>(GetWindowLongPtr(hwnd, index));
}

LONG SetWindowLong(HWND hwnd, int index, LONG value) {
  Window* w = Find(hwnd);
  // Extra bytes are handled here first, because SetWindowLongPtr writes a whole LONG_PTR where one
  // fits: setting offset 0 would then overwrite a separate LONG kept at offset 4.
  if (w && index >= 0 && static_cast<size_t>(index) + sizeof(LONG) <= w->extra.size()) {
    LONG old;
    std::memcpy(&old, w->extra.data() + index, sizeof old);
    std::memcpy(w->extra.data() + index, &value, sizeof value);
    return old;
  }
  if (index == GWL_STYLE || index == GWL_EXSTYLE)
    return static_cast<LONG>(SetWindowLongPtr(hwnd, index, static_cast<LONG_PTR>(static_cast<DWORD>(value))));
  return static_cast<LONG>(SetWindowLongPtr(hwnd, index, value));
}

// Serves extra bytes only; negative indexes, which GetWindowLong passes on, give 0.
WORD GetWindowWord(HWND hwnd, int index) {
  Window* w = Find(hwnd);
  if (!w || index < 0 || static_cast<size_t>(index) + 2 > w->extra.size()) return 0;
  WORD v;
  std::memcpy(&v, w->extra.data() + index, sizeof v);
  return v;
}

// ---------------------------------------------------------------------------
// Text.

BOOL SetWindowText(HWND hwnd, const char* text) {
  // The text is set by the window's own procedure, and its answer decides the result; null is sent
  // as an empty string.
  return Find(hwnd) && Send(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : "")) ? TRUE : FALSE;
}

int GetWindowText(HWND hwnd, char* buffer, int size) {
  if (!Find(hwnd) || !buffer || size <= 0) return 0;
  // Leaves an empty string in the buffer if the handler writes nothing.
  buffer[0] = 0;
  return static_cast<int>(Send(hwnd, WM_GETTEXT, static_cast<WPARAM>(size), reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLength(HWND hwnd) { return Find(hwnd) ? static_cast<int>(Send(hwnd, WM_GETTEXTLENGTH)) : 0; }

std::string GetWindowText(HWND hwnd) {
  int n = GetWindowTextLength(hwnd);
  if (n <= 0) return {};
  // One byte more than the length, for the terminator: a length of 5 asks with size 6, and the
  // string is then cut to the count really copied.
  std::string text(static_cast<size_t>(n) + 1, '\0');
  int got = GetWindowText(hwnd, text.data(), n + 1);
  text.resize(static_cast<size_t>(std::max(0, got)));
  return text;
}

}  // namespace zyk::win
