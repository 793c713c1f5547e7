// The default window procedure: what a window does with a message that its own procedure leaves.
#include <algorithm>
#include <cstring>

#include <zyk/platform/gdi/bitmaps/blit.h>
#include <zyk/platform/gdi/dc/dc.h>
#include <zyk/platform/gdi/dc/objects.h>
#include <zyk/platform/user/frame/detail/frame_parts.h>
#include <zyk/platform/user/menus/menu_data.h>
#include <zyk/platform/user/menus/menus.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/painting/nonclient.h>
#include <zyk/platform/user/painting/painting.h>
#include <zyk/platform/user/windows/window_state.h>
#include <zyk/platform/user/windows/windows.h>

namespace zyk::win {

using namespace zyk::user;

/// The colour of a solid brush as 0x00RRGGBB; other brushes erase in face colour.
static uint32_t BrushRgb(HBRUSH brush) {
  LOGBRUSH lb{};
  if (GetObjectType(brush) != OBJ_BRUSH || !GetObject(brush, sizeof lb, &lb) || lb.lbStyle != BS_SOLID)
    return SysColorRgb(COLOR_BTNFACE);
  // COLORREF keeps red in its lowest byte while the back buffer wants it in the highest, so the
  // ends swap: 0x00332211 (red 0x11, blue 0x33) becomes 0x00112233.
  return (uint32_t{GetRValue(lb.lbColor)} << 16) | (uint32_t{GetGValue(lb.lbColor)} << 8) | GetBValue(lb.lbColor);
}

// Sends the command through the window's own procedure, which can refuse or replace it before
// DefSysCommand acts. The point travels as two 16-bit halves that are read back signed, so x = -5
// goes as 0xFFFB and returns as -5.
static void SendSysCommand(HWND hwnd, WPARAM command, TPoint screen) {
  SendMessage(hwnd, WM_SYSCOMMAND, command, MAKELPARAM(static_cast<WORD>(screen.X), static_cast<WORD>(screen.Y)));
}

// Turns a press on the frame into a system command instead of acting on it here; scroll bars are
// the exception and are tracked directly.
static LRESULT DefNcButtonDown(HWND hwnd, LRESULT hit, TPoint screen) {
  Window* w = Find(hwnd);
  if (!w) return 0;
  Window* root = RootOf(*w);
  switch (hit) {
    case HTCAPTION:
      if (!w->parent && TheDesktop().active != root->handle) SetActive(root->handle, WA_CLICKACTIVE);
      // A maximised window is not dragged by its caption, though the press can still activate it.
      if (w->state != ShowState::Maximized) SendSysCommand(hwnd, SC_MOVE + HTCAPTION, screen);
      break;
    case HTLEFT:
    case HTRIGHT:
    case HTTOP:
    case HTTOPLEFT:
    case HTTOPRIGHT:
    case HTBOTTOM:
    case HTBOTTOMLEFT:
    case HTBOTTOMRIGHT:
    case HTGROWBOX:
      // The edge rides in the low four bits of the command, where DefSysCommand reads it; a 0
      // there would mean a keyboard gesture.
      SendSysCommand(hwnd, SC_SIZE + SizingEdge(hit), screen);
      break;
    case HTCLOSE:
      if (TrackCaptionButton(hwnd, hit)) SendSysCommand(hwnd, SC_CLOSE, screen);
      break;
    case HTMINBUTTON:
      if (TrackCaptionButton(hwnd, hit)) SendSysCommand(hwnd, SC_MINIMIZE, screen);
      break;
    case HTMAXBUTTON:
      if (TrackCaptionButton(hwnd, hit))
        SendSysCommand(hwnd, w->state == ShowState::Maximized ? SC_RESTORE : SC_MAXIMIZE, screen);
      break;
    case HTVSCROLL:
    case HTHSCROLL:
      TrackScrollBar(hwnd, hit == HTVSCROLL, screen);
      break;
    case HTMENU:
    case HTSYSMENU:
      // The hit code goes into the low bits so that DefSysCommand can tell a press on the system
      // menu from one on the menu bar.
      SendSysCommand(hwnd, SC_MOUSEMENU + static_cast<WPARAM>(hit), screen);
      break;
    default:
      break;
  }
  return 0;
}

// Opposite edges and corners share one two-headed arrow; the grow box counts as a bottom right
// corner. Other parts of the frame get the plain arrow.
static HCURSOR FrameCursor(LRESULT hit) {
  switch (hit) {
    case HTLEFT:
    case HTRIGHT:
      return IDC_SIZEWE;
    case HTTOP:
    case HTBOTTOM:
      return IDC_SIZENS;
    case HTTOPLEFT:
    case HTBOTTOMRIGHT:
    case HTGROWBOX:
      return IDC_SIZENWSE;
    case HTTOPRIGHT:
    case HTBOTTOMLEFT:
      return IDC_SIZENESW;
    default:
      return IDC_ARROW;
  }
}

/// Alt or F10 went down with no other key since.
static bool g_menuKeyAlone = false;

static LRESULT DefSysCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  Window* w = Find(hwnd);
  if (!w) return 0;
  // The low four bits carry detail, not the command: a caption drag arrives as 0xF012, which
  // splits into SC_MOVE (0xF010) and 2. Comparing wParam unmasked would miss it.
  WPARAM command = wParam & 0xFFF0;
  TPoint at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  switch (command) {
    case SC_CLOSE:
      // The window is asked with WM_CLOSE rather than destroyed, so its procedure can still keep
      // it open.
      if (!(w->cls->info.style & CS_NOCLOSE)) SendMessage(hwnd, WM_CLOSE, 0, 0);
      break;
    case SC_MINIMIZE:
      ShowWindow(hwnd, SW_MINIMIZE);
      break;
    case SC_MAXIMIZE:
      ShowWindow(hwnd, SW_MAXIMIZE);
      break;
    case SC_RESTORE:
      ShowWindow(hwnd, SW_RESTORE);
      break;
    case SC_MOVE:
    case SC_SIZE: {
      // The low bits say where the pointer took hold; without them the
      // gesture is a keyboard one, which comes with menus.
      static constexpr LRESULT kEdges[] = {HTLEFT,     HTRIGHT,  HTTOP,        HTTOPLEFT,
                                           HTTOPRIGHT, HTBOTTOM, HTBOTTOMLEFT, HTBOTTOMRIGHT};
      int low = static_cast<int>(wParam & 0xF);
      if (low == 0) {
        if (w->state != ShowState::Maximized) RunKeyboardMoveSize(hwnd, command == SC_SIZE);
        break;
      }
      // A size command counts edges from 1: low bits of 3 pick kEdges[2], HTTOP. The clamp keeps 9
      // to 15 inside the table. For a move, the low bits only need to be nonzero.
      LRESULT hit = command == SC_MOVE ? HTCAPTION : kEdges[std::clamp(low, 1, 8) - 1];
      RunMoveSizeLoop(hwnd, hit, at);
      break;
    }
    case SC_MOUSEMENU:
      TrackMenuBarByMouse(hwnd, at, (wParam & 0xF) == HTSYSMENU);
      break;
    case SC_KEYMENU:
      // Here lParam is a character, not a point: the letter typed with Alt, or 0 when Alt or F10
      // was pressed alone.
      TrackMenuBarByKey(hwnd, static_cast<char32_t>(lParam));
      break;
    default:
      break;  // unknown commands are ignored
  }
  return 0;
}

namespace {

TPoint PointOf(LPARAM lParam) { return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}; }

// Both tests are needed: a window can have a parent without WS_CHILD, and then its messages are
// not passed up.
bool IsChild(const Window& w) { return w.parent && (w.style & WS_CHILD); }

// The frame.

LRESULT NcCreate(Window& w) {
  if (w.style & WS_HSCROLL) w.hscroll.shown = true;
  if (w.style & WS_VSCROLL) w.vscroll.shown = true;
  return TRUE;
}

LRESULT NcCalcSize(Window& w, LPARAM lParam) {
  // The rectangle is converted in place: the window's bounds come in and its client area goes out
  // through the same pointer.
  RECT* r = reinterpret_cast<RECT*>(lParam);
  if (!r) return 0;
  *r = ClientFromWindow(w, *r);
  return 0;
}

LRESULT NcActivate(HWND hwnd, Window& w, WPARAM wParam) {
  // The new state is stored before the caption is painted, and also for windows that have no
  // caption to paint.
  w.active = wParam != FALSE;
  if (CaptionHeight(w.style, w.exStyle)) {
    SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0);  // the caption asks its text through the chain
    // The message just sent runs the window's own code, which may destroy the window, so the
    // handle is looked up again before painting.
    if (Window* live = Find(hwnd)) PaintNonClient(*live);
  }
  return TRUE;
}

LRESULT NcDoubleClick(HWND hwnd, Window& w, WPARAM hit, LPARAM lParam) {
  // A double click on the caption toggles between maximised and restored, but only for windows
  // that have both a maximise box and a sizing frame. On a scroll bar it counts as one more press,
  // so quick clicking loses no steps.
  if (hit == HTCAPTION && (w.style & WS_MAXIMIZEBOX) && (w.style & WS_THICKFRAME))
    SendSysCommand(hwnd, w.state == ShowState::Maximized ? SC_RESTORE : SC_MAXIMIZE, PointOf(lParam));
  else if (hit == HTSYSMENU)
    SendSysCommand(hwnd, SC_CLOSE, PointOf(lParam));
  else if (hit == HTVSCROLL || hit == HTHSCROLL)
    TrackScrollBar(hwnd, hit == HTVSCROLL, PointOf(lParam));
  return 0;
}

LRESULT DefFrameMessage(HWND hwnd, Window& w, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_NCCREATE:
      return NcCreate(w);
    case WM_NCCALCSIZE:
      return NcCalcSize(w, lParam);
    case WM_NCHITTEST:
      return HitTestFrame(w, PointOf(lParam));
    case WM_NCPAINT:
      PaintNonClient(w);
      return 0;
    case WM_NCACTIVATE:
      return NcActivate(hwnd, w, wParam);
    case WM_NCLBUTTONDOWN:
      return DefNcButtonDown(hwnd, static_cast<LRESULT>(wParam), PointOf(lParam));
    case WM_NCLBUTTONDBLCLK:
      return NcDoubleClick(hwnd, w, wParam, lParam);
    case WM_NCRBUTTONUP:
      // Non-client mouse messages already carry screen coordinates, as WM_CONTEXTMENU does, so
      // lParam passes on unchanged; RightButtonUp has to convert its point first.
      SendMessage(hwnd, WM_CONTEXTMENU, static_cast<WPARAM>(hwnd), lParam);
      return 0;
    default:
      return 0;
  }
}

// The window's text.

LRESULT SetText(HWND hwnd, Window& w, LPARAM lParam) {
  const char* text = reinterpret_cast<const char*>(lParam);
  // A null pointer clears the text. The text is stored before the title and the caption are
  // refreshed from it.
  w.text = text ? text : "";
  if (w.buffer && HasDisplay()) TheDisplay().SetTitle(w.buffer->display, FrameTitle(hwnd, w.text));
  if (CaptionHeight(w.style, w.exStyle)) PaintNonClient(w);
  return TRUE;
}

LRESULT GetText(const Window& w, WPARAM size, LPARAM lParam) {
  char* buffer = reinterpret_cast<char*>(lParam);
  if (!buffer || size == 0) return 0;
  // `size` counts the terminating zero, so "Hello" with a size of 5 gives 4 bytes, "Hell". The
  // test above keeps size - 1 from wrapping round at 0.
  size_t n = std::min(w.text.size(), static_cast<size_t>(size) - 1);
  // Never cut through a character.
  while (n > 0 && n < w.text.size() && (static_cast<unsigned char>(w.text[n]) & 0xC0) == 0x80) --n;
  std::memcpy(buffer, w.text.data(), n);
  buffer[n] = 0;
  return static_cast<LRESULT>(n);
}

// Painting.

LRESULT EraseBackground(HWND hwnd, Window& w, WPARAM wParam) {
  HBRUSH brush = w.cls->info.hbrBackground;
  // Without a class brush nothing is erased, and the 0 tells the sender so.
  if (!brush) return 0;
  Window* root = RootOf(w);
  // A pending paint area limits the erasing to what is being repainted; outside a paint the
  // window's visible area is used instead.
  RectSet area = w.paintArea;
  if (area.Empty()) {
    area = VisibleArea(w, true, (w.style & WS_CLIPCHILDREN) != 0);
  }
  if (w.paintArea.Empty() && wParam) {
    // Someone else's DC: erase there, within its clip.
    RECT client;
    GetClientRect(hwnd, &client);
    // Class brushes from 1 to 31 are system colour indexes plus one, which leaves 0 free to mean
    // no brush: 6 stands for colour 5. Larger values are real brush handles.
    FillRect(static_cast<HDC>(wParam), &client, brush <= 31 ? GetSysColorBrush(static_cast<int>(brush) - 1) : brush);
    return 1;
  }
  // The pixels belong to the top-level window, so even a child's background is filled through its
  // root.
  FillArea(*root, area, brush <= 31 ? SysColorRgb(static_cast<int>(brush) - 1) : BrushRgb(brush));
  return 1;
}

LRESULT ValidateByPainting(HWND hwnd) {
  // The empty BeginPaint and EndPaint pair marks the window as painted; without it the update
  // region would stay and WM_PAINT would keep coming.
  PAINTSTRUCT ps;
  BeginPaint(hwnd, &ps);
  EndPaint(hwnd, &ps);
  return 0;
}

// The pointer.

LRESULT SetCursorOf(HWND hwnd, Window& w, WPARAM wParam, LPARAM lParam) {
  // The parent is asked first, and a nonzero answer from it ends the handling here.
  if (IsChild(w) && SendMessage(w.parent, WM_SETCURSOR, wParam, lParam)) return TRUE;
  // Some hit codes are negative: HTERROR is -2 and arrives as 0xFFFE, so the low word must be
  // sign-extended to match.
  LRESULT hit = static_cast<int16_t>(LOWORD(static_cast<uintptr_t>(lParam)));
  if (hit == HTCLIENT) {
    // The parent's handler may have destroyed this window, hence the fresh lookup.
    if (Window* live = Find(hwnd); live && live->cls->info.hCursor) {
      SetCursor(live->cls->info.hCursor);
      return TRUE;
    }
    return FALSE;
  }
  if (hit == HTERROR) {
    UINT mouse = HIWORD(static_cast<uintptr_t>(lParam));
    // The high word holds the mouse message that caused this one, so only a button press beeps and
    // mere movement stays silent.
    if (mouse == WM_LBUTTONDOWN || mouse == WM_RBUTTONDOWN || mouse == WM_MBUTTONDOWN) MessageBeep(0);
    return FALSE;
  }
  SetCursor(FrameCursor(hit));
  return TRUE;
}

LRESULT MouseActivate(Window& w, WPARAM wParam, LPARAM lParam) {
  if (IsChild(w)) {
    // Any nonzero answer from the parent wins; 0 means it has no opinion, and the window is
    // activated.
    LRESULT r = SendMessage(w.parent, WM_MOUSEACTIVATE, wParam, lParam);
    if (r) return r;
  }
  return MA_ACTIVATE;
}

LRESULT ContextMenu(HWND hwnd, Window& w, WPARAM wParam, LPARAM lParam) {
  // The message climbs from child to parent while wParam goes on naming the window first clicked.
  // The point is in screen coordinates, so no level has to convert it.
  if (IsChild(w)) return SendMessage(w.parent, WM_CONTEXTMENU, wParam, lParam);
  if (!w.parent) {
    // The caption's context menu is the system menu.
    TPoint at = PointOf(lParam);
    LRESULT hit = HitTestFrame(w, at);
    if (hit == HTCAPTION || hit == HTSYSMENU) TrackMenuBarByMouse(hwnd, at, true);
  }
  return 0;
}

LRESULT RightButtonUp(HWND hwnd, LPARAM lParam) {
  POINT at = PointOf(lParam);
  ClientToScreen(hwnd, &at);
  SendMessage(hwnd, WM_CONTEXTMENU, static_cast<WPARAM>(hwnd),
              MAKELPARAM(static_cast<WORD>(at.X), static_cast<WORD>(at.Y)));
  return 0;
}

// Place and size.

LRESULT WindowPosChanging(HWND hwnd, Window& w, LPARAM lParam) {
  auto* pos = reinterpret_cast<WINDOWPOS*>(lParam);
  // Size limits apply only to a framed window without a parent, and only when the size is
  // changing. The result is written back into the caller's WINDOWPOS.
  if (pos && !(pos->flags & SWP_NOSIZE) && !w.parent && (w.style & (WS_THICKFRAME | WS_CAPTION))) {
    MINMAXINFO mm{};
    mm.ptMinTrackSize = {GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYMINTRACK)};
    mm.ptMaxTrackSize = {GetSystemMetrics(SM_CXMAXTRACK), GetSystemMetrics(SM_CYMAXTRACK)};
    if (!(w.style & WS_THICKFRAME)) mm.ptMinTrackSize = {0, 0};
    // The system's limits are filled in first, so a window that ignores this message keeps them
    // and one that handles it changes just the fields it cares about.
    SendMessage(hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&mm));
    if (w.state != ShowState::Maximized && (w.style & WS_THICKFRAME)) {
      // std::clamp needs its lower bound not above its upper one, so the minimum wins a conflict:
      // with a minimum of 300 and a maximum of 200, a width of 250 becomes 300.
      pos->cx = std::clamp(pos->cx, mm.ptMinTrackSize.X, std::max(mm.ptMinTrackSize.X, mm.ptMaxTrackSize.X));
      pos->cy = std::clamp(pos->cy, mm.ptMinTrackSize.Y, std::max(mm.ptMinTrackSize.Y, mm.ptMaxTrackSize.Y));
    }
  }
  return 0;
}

/// Tells the window of its new place and size with WM_MOVE and WM_SIZE.
LRESULT WindowPosChanged(HWND hwnd, Window& w, LPARAM lParam) {
  auto* pos = reinterpret_cast<const WINDOWPOS*>(lParam);
  if (!pos) return 0;
  // WM_MOVE reports the client area's origin, not the frame's: a window at 100 whose client starts
  // 4 further in reports 104. A procedure that keeps WM_WINDOWPOSCHANGED to itself gets neither
  // this nor WM_SIZE from here.
  if (!(pos->flags & SWP_NOCLIENTMOVE))
    SendMessage(
        hwnd, WM_MOVE, 0,
        MAKELPARAM(static_cast<WORD>(w.rect.Left + w.client.Left), static_cast<WORD>(w.rect.Top + w.client.Top)));
  // The WM_MOVE handler may destroy or resize the window, so the size and state are read from a
  // fresh lookup.
  Window* live = Find(hwnd);
  if (live && !(pos->flags & SWP_NOCLIENTSIZE)) {
    WPARAM type = live->state == ShowState::Maximized   ? SIZE_MAXIMIZED
                  : live->state == ShowState::Minimized ? SIZE_MINIMIZED
                                                        : SIZE_RESTORED;
    SendMessage(hwnd, WM_SIZE, type,
                MAKELPARAM(static_cast<WORD>(live->client.Width()), static_cast<WORD>(live->client.Height())));
  }
  return 0;
}

// The keyboard: Alt or F10 alone, pressed and let go, enters the menu bar; Alt+F4 closes; Alt with a letter
// opens the bar's menu of that letter.

constexpr LPARAM kAltDown = LPARAM(1) << 29, kWasDown = LPARAM(1) << 30;

LRESULT DefKeyMessage(Window& w, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_SYSKEYDOWN:
      // Auto-repeats of a held key leave the flag as it is; a fresh press sets it for Alt or F10
      // and clears it for any other key. One flag serves all windows, so the release may reach a
      // different window than the press.
      if (!(lParam & kWasDown)) g_menuKeyAlone = wParam == VK_MENU || wParam == VK_F10;
      // Posted, not sent, so the close runs after this key message is finished; it goes to the
      // root because the focus may be in a child.
      if (wParam == static_cast<WPARAM>(VK_F4) && (lParam & kAltDown))
        PostMessage(RootOf(w)->handle, WM_SYSCOMMAND, SC_CLOSE, 0);
      return 0;
    case WM_KEYDOWN:
      g_menuKeyAlone = false;
      return 0;
    case WM_SYSKEYUP:
    case WM_KEYUP:
      if ((wParam == VK_MENU || wParam == VK_F10) && g_menuKeyAlone) {
        // Cleared before the send, because menu tracking runs inside that call and handles keys of
        // its own.
        g_menuKeyAlone = false;
        SendMessage(RootOf(w)->handle, WM_SYSCOMMAND, SC_KEYMENU, 0);
      }
      return 0;
    case WM_SYSCHAR:
      g_menuKeyAlone = false;
      // Enter, Escape and Tab typed with Alt are not menu letters and must not open the bar.
      if (wParam != VK_RETURN && wParam != VK_ESCAPE && wParam != VK_TAB)
        SendMessage(RootOf(w)->handle, WM_SYSCOMMAND, SC_KEYMENU, static_cast<LPARAM>(wParam));
      return 0;
    default:
      return 0;
  }
}

}  // namespace

// An unknown handle answers 0 to every message. The Window reference given to a handler is good
// only until a message it sends destroys the window, so code that runs after such a send should
// look the handle up again.
LRESULT DefWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  Window* w = Find(hwnd);
  if (!w) return 0;
  switch (msg) {
    case WM_NCCREATE:
    case WM_NCCALCSIZE:
    case WM_NCHITTEST:
    case WM_NCPAINT:
    case WM_NCACTIVATE:
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
    case WM_NCRBUTTONUP:
      return DefFrameMessage(hwnd, *w, msg, wParam, lParam);
    case WM_SETTEXT:
      return SetText(hwnd, *w, lParam);
    case WM_GETTEXT:
      return GetText(*w, wParam, lParam);
    case WM_GETTEXTLENGTH:
      // The length is in bytes without the terminating zero; a buffer for WM_GETTEXT needs one
      // more.
      return static_cast<LRESULT>(w->text.size());
    case WM_ERASEBKGND:
      return EraseBackground(hwnd, *w, wParam);
    case WM_PAINT:
      return ValidateByPainting(hwnd);
    case WM_SETCURSOR:
      return SetCursorOf(hwnd, *w, wParam, lParam);
    case WM_MOUSEACTIVATE:
      return MouseActivate(*w, wParam, lParam);
    case WM_ACTIVATE:
      // A nonzero high word means the window is minimised, and then it does not take the focus.
      if (LOWORD(wParam) != WA_INACTIVE && !HIWORD(wParam)) SetFocus(hwnd);
      return 0;
    case WM_WINDOWPOSCHANGING:
      return WindowPosChanging(hwnd, *w, lParam);
    case WM_WINDOWPOSCHANGED:
      return WindowPosChanged(hwnd, *w, lParam);
    case WM_CLOSE:
      // Closing destroys by default, so a window that wants to ask first or merely hide must
      // handle WM_CLOSE and not pass it on.
      DestroyWindow(hwnd);
      return 0;
    case WM_SYSCOMMAND:
      return DefSysCommand(hwnd, wParam, lParam);
    case WM_CANCELMODE:
      // Only a capture held by this window is released; another window's stays.
      if (TheDesktop().capture == hwnd) ReleaseCapture();
      return 0;
    case WM_CONTEXTMENU:
      return ContextMenu(hwnd, *w, wParam, lParam);
    case WM_MOUSEWHEEL:
    case WM_HELP:
      // Unhandled wheel and help messages climb through the parents until one handles them or a
      // window that is not a child is reached.
      return IsChild(*w) ? SendMessage(w->parent, msg, wParam, lParam) : 0;
    case WM_SYSKEYDOWN:
    case WM_KEYDOWN:
    case WM_SYSKEYUP:
    case WM_KEYUP:
    case WM_SYSCHAR:
      return DefKeyMessage(*w, msg, wParam, lParam);
    case WM_RBUTTONUP:
      return RightButtonUp(hwnd, lParam);
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
      return -1;  // a list box that asks about a key does the usual with it
    case WM_QUERYENDSESSION:
      // Agrees to the end of the session; a window with unsaved work has to answer this itself.
      return TRUE;
    default:
      // For WM_GETMINMAXINFO, doing nothing leaves the limits that WindowPosChanging filled in.
      return 0;  // WM_SHOWWINDOW and WM_GETMINMAXINFO among them
  }
}

}  // namespace zyk::win
