// Where windows are, how large, in which order and whether they show.
#include <algorithm>
#include <optional>
#include <utility>

#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/painting/nonclient.h>
#include <zyk/platform/user/painting/painting.h>
#include <zyk/platform/user/windows/window_state.h>
#include <zyk/platform/user/windows/windows.h>

namespace zyk::user {

using namespace zyk::win;

static std::vector<HWND>* Siblings(Window& w) {
  if (!w.parent) return &TheDesktop().topLevels;
  Window* p = Find(w.parent);
  return p ? &p->children : nullptr;
}

static bool IsTopmost(HWND h) {
  Window* w = Find(h);
  return w && (w->exStyle & WS_EX_TOPMOST);
}

/// Moves the window in its sibling list; true when its place changed.
static bool Restack(Window& w, HWND insertAfter) {
  std::vector<HWND>* list = Siblings(w);
  if (!list) return false;
  std::vector<HWND> before = *list;
  std::erase(*list, w.handle);
  if (!w.parent) {
    if (insertAfter == HWND_TOPMOST) w.exStyle |= WS_EX_TOPMOST;
    if (insertAfter == HWND_NOTOPMOST) w.exStyle &= ~WS_EX_TOPMOST;
    if (insertAfter == HWND_BOTTOM) w.exStyle &= ~WS_EX_TOPMOST;
  }
  auto at = list->begin();
  if (insertAfter == HWND_BOTTOM) {
    at = list->end();
  } else if (insertAfter == HWND_TOP || insertAfter == HWND_TOPMOST || insertAfter == HWND_NOTOPMOST) {
    at = list->begin();
    if (!w.parent && !(w.exStyle & WS_EX_TOPMOST))
      while (at != list->end() && IsTopmost(*at)) ++at;
  } else {
    at = std::find(list->begin(), list->end(), insertAfter);
    if (at != list->end()) ++at;
  }
  // Top-level windows stay above their owners.
  if (!w.parent && w.owner) {
    auto ownerAt = std::find(list->begin(), list->end(), w.owner);
    if (ownerAt != list->end() && ownerAt < at) at = ownerAt;
  }
  list->insert(at, w.handle);
  return *list != before;
}

/// Area of the parent, in its window coordinates, that the window covered or covers.
static void InvalidateParentArea(Window& w, TRect rectInParentClient) {
  Window* p = Find(w.parent);
  if (!p) return;
  RectSet area(Offset(rectInParentClient, p->client.TopLeft()));
  InvalidateWindow(*p, &area, true, true, false);
}

static void InvalidateLowerSiblings(Window& w, TRect area) {
  // Siblings that the window leaves uncovered repaint what it covered.
  std::vector<HWND>* list = Siblings(w);
  if (!list || !w.parent) return;
  for (HWND s : *list) {
    Window* sib = Find(s);
    if (!sib || s == w.handle || !(sib->style & WS_VISIBLE)) continue;
    TRect overlap = Intersect(area, sib->rect);
    if (IsEmpty(overlap)) continue;
    RectSet a(Offset(overlap, {-sib->rect.Left, -sib->rect.Top}));
    InvalidateWindow(*sib, &a, true, true, true);
  }
}

static void SyncDisplayBounds(Window& w) {
  if (w.buffer && HasDisplay() && TheDesktop().followingDisplay != w.handle && w.state != ShowState::Minimized)
    TheDisplay().SetBounds(w.buffer->display, w.rect);
}

namespace {

/// The window stands where `insertAfter` would put it already.
bool AlreadyStacked(Window& w, HWND insertAfter) {
  std::vector<HWND>* list = Siblings(w);
  if (!list || list->empty()) return false;
  HWND hwnd = w.handle;
  if (insertAfter == HWND_TOP) return list->front() == hwnd;
  if (insertAfter == HWND_BOTTOM) return list->back() == hwnd;
  if (insertAfter == HWND_TOPMOST) return (w.exStyle & WS_EX_TOPMOST) && list->front() == hwnd;
  if (insertAfter == HWND_NOTOPMOST) return !(w.exStyle & WS_EX_TOPMOST) && w.parent;
  if (insertAfter == hwnd) return true;
  auto it = std::find(list->begin(), list->end(), insertAfter);
  return it != list->end() && it + 1 != list->end() && *(it + 1) == hwnd;
}

/// The change as asked, held to what the server takes, with the flags of what does not change set.
WINDOWPOS AskedChange(Window& w, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
  WINDOWPOS pos{w.handle, insertAfter, HeldCoordinate(x), HeldCoordinate(y), HeldExtent(cx), HeldExtent(cy), flags};
  if ((flags & SWP_SHOWWINDOW) && (w.style & WS_VISIBLE)) pos.flags &= ~SWP_SHOWWINDOW;
  if ((flags & SWP_HIDEWINDOW) && !(w.style & WS_VISIBLE)) pos.flags &= ~SWP_HIDEWINDOW;
  if (!(pos.flags & SWP_NOMOVE) && pos.x == w.rect.Left && pos.y == w.rect.Top) pos.flags |= SWP_NOMOVE;
  if (!(pos.flags & SWP_NOSIZE) && pos.cx == w.rect.Width() && pos.cy == w.rect.Height()) pos.flags |= SWP_NOSIZE;
  if (pos.flags & SWP_NOMOVE) pos.x = w.rect.Left, pos.y = w.rect.Top;
  if (pos.flags & SWP_NOSIZE) pos.cx = w.rect.Width(), pos.cy = w.rect.Height();
  if (!(pos.flags & SWP_NOZORDER) && AlreadyStacked(w, insertAfter)) pos.flags |= SWP_NOZORDER;
  return pos;
}

/// WM_WINDOWPOSCHANGING, whose handler may change the place; the window, or none when it died.
Window* AskChanging(HWND hwnd, WINDOWPOS& pos) {
  Send(hwnd, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos));
  Window* w = Find(hwnd);
  if (!w) return nullptr;
  if (pos.flags & SWP_NOMOVE) pos.x = w->rect.Left, pos.y = w->rect.Top;
  if (pos.flags & SWP_NOSIZE) pos.cx = w->rect.Width(), pos.cy = w->rect.Height();
  pos.x = HeldCoordinate(pos.x);
  pos.y = HeldCoordinate(pos.y);
  pos.cx = HeldExtent(pos.cx);
  pos.cy = HeldExtent(pos.cy);
  return w;
}

/// A change of place, size, stacking or visibility, before and after.
struct PlacementChange {
  TRect oldRect, oldClient, newRect, newClient;
  bool moved = false, sized = false, restacked = false, wasShowing = false;
};

/// The client area for the new rectangle: the default first, then the window's own answer to WM_NCCALCSIZE.
/// None when the window died.
std::optional<TRect> AskClientArea(HWND hwnd, const WINDOWPOS& pos, const PlacementChange& c) {
  if (!c.sized && !c.moved && !(pos.flags & SWP_FRAMECHANGED)) return c.oldClient;
  NCCALCSIZE_PARAMS nc{};
  nc.rgrc[0] = c.newRect;
  nc.rgrc[1] = c.oldRect;
  nc.rgrc[2] = Offset(c.oldClient, c.oldRect.TopLeft());
  WINDOWPOS copy = pos;
  nc.lppos = &copy;
  Send(hwnd, WM_NCCALCSIZE, TRUE, reinterpret_cast<LPARAM>(&nc));
  if (!Find(hwnd)) return std::nullopt;
  return Offset(nc.rgrc[0], {-c.newRect.Left, -c.newRect.Top});
}

/// What must be painted again: what the window left in its parent and its lower siblings, and of itself what
/// came into view, grew, or must be drawn whole.
void InvalidateChanged(Window& w, const WINDOWPOS& pos, const PlacementChange& c) {
  if (pos.flags & SWP_NOREDRAW) return;
  bool showing = IsShowing(w);
  if (w.parent && c.wasShowing && (c.moved || c.sized || !showing || c.restacked)) {
    InvalidateParentArea(w, c.oldRect);
    InvalidateLowerSiblings(w, c.oldRect);
  }
  if (!showing) return;
  UINT classStyle = w.cls->info.style;
  bool whole = !c.wasShowing || (pos.flags & SWP_FRAMECHANGED) || !w.parent || c.restacked ||
               (c.newClient.Width() != c.oldClient.Width() && (classStyle & CS_HREDRAW)) ||
               (c.newClient.Height() != c.oldClient.Height() && (classStyle & CS_VREDRAW)) ||
               c.newClient.TopLeft() != c.oldClient.TopLeft() || c.moved;
  if (!whole && !c.sized) return;
  // A child that moves, or a client area that moves within its window, takes the descendants to other pixels of
  // the buffer, where nothing of theirs is drawn yet; a clipping parent does not paint them through its own
  // update, so each is made invalid of its own.
  const bool movedInBuffer = (w.parent && c.moved) || c.newClient.TopLeft() != c.oldClient.TopLeft();
  if (!c.wasShowing || movedInBuffer) {
    InvalidateUncovered(w);
    return;
  }
  RectSet grown(c.newClient);
  grown.Subtract(c.oldClient);
  if (whole) {
    InvalidateWindow(w, nullptr, true, true, true);
  } else {
    InvalidateWindow(w, &grown, true, true, false);
    w.ncPaint = true;
  }
  // A child larger than the client area it stood in comes into view where that area grew: nothing of it was
  // drawn there, whichever window clips whose children.
  if (!grown.Empty()) InvalidateChildren(w, grown, true, false, true);
}

/// A top-level window's place, stacking, topmost state and visibility on the display.
void TellDisplay(Window& w, const WINDOWPOS& pos, bool restacked) {
  SyncDisplayBounds(w);
  if (!HasDisplay() || !w.buffer) return;
  if (restacked) TheDisplay().Restack(w.buffer->display, pos.hwndInsertAfter != HWND_BOTTOM);
  if (!(pos.flags & SWP_NOZORDER) && (pos.hwndInsertAfter == HWND_TOPMOST || pos.hwndInsertAfter == HWND_NOTOPMOST))
    TheDisplay().SetTopmost(w.buffer->display, (w.exStyle & WS_EX_TOPMOST) != 0);
  if (pos.flags & (SWP_SHOWWINDOW | SWP_HIDEWINDOW))
    TheDisplay().SetVisible(w.buffer->display, (pos.flags & SWP_SHOWWINDOW) != 0, !(pos.flags & SWP_NOACTIVATE));
}

/// Focus and capture leave a window that was hidden: the focus to its parent.
void LeaveHiddenWindow(HWND hwnd, Window& w) {
  Desktop& d = TheDesktop();
  if (d.focus && (d.focus == hwnd || IsChild(hwnd, d.focus))) {
    if (w.parent)
      SetFocus(w.parent);
    else
      d.focus = 0;
  }
  if (d.capture && (d.capture == hwnd || IsChild(hwnd, d.capture))) ReleaseCapture();
}

/// A top-level window shown activates; one hidden while active hands activation to its owner, or to the front
/// window that may take it.
void ActivateAfterChange(HWND hwnd, Window& w, const WINDOWPOS& pos, bool nothing) {
  if ((pos.flags & SWP_SHOWWINDOW) && !w.parent && !(pos.flags & SWP_NOACTIVATE) && !(w.exStyle & WS_EX_NOACTIVATE) &&
      !(w.style & WS_DISABLED) && w.state != ShowState::Minimized)
    SetActive(hwnd, WA_ACTIVE);
  else if (!(pos.flags & SWP_NOACTIVATE) && !w.parent && nothing && TheDesktop().active != hwnd && IsShowing(w))
    SetActive(hwnd, WA_ACTIVE);
  if (!(pos.flags & SWP_HIDEWINDOW) || w.parent || TheDesktop().active != hwnd) return;
  HWND next = 0;
  if (Window* o = Find(w.owner); o && IsShowing(*o)) next = w.owner;
  for (HWND top : TheDesktop().topLevels) {
    if (next) break;
    Window* t = Find(top);
    if (t && top != hwnd && IsShowing(*t) && !(t->exStyle & WS_EX_NOACTIVATE) && !(t->style & WS_DISABLED) &&
        !(t->style & WS_CHILD))
      next = top;
  }
  SetActive(next, WA_ACTIVE);
}

}  // namespace

}  // namespace zyk::user

namespace zyk::win {

using namespace zyk::user;

BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
  Window* w = Find(hwnd);
  if (!w) return FALSE;
  WINDOWPOS pos = AskedChange(*w, insertAfter, x, y, cx, cy, flags);
  constexpr UINT kChanges = SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER;
  bool nothing =
      (pos.flags & kChanges) == kChanges && !(pos.flags & (SWP_SHOWWINDOW | SWP_HIDEWINDOW | SWP_FRAMECHANGED));
  if (nothing && ((flags & SWP_NOACTIVATE) || w->parent)) return TRUE;
  if (!(pos.flags & SWP_NOSENDCHANGING) && !nothing && !(w = AskChanging(hwnd, pos))) return FALSE;

  PlacementChange c;
  c.oldRect = w->rect;
  c.oldClient = w->client;
  const TPoint oldOrigin = WindowOriginInRoot(*w);
  c.wasShowing = IsShowing(*w);
  c.newRect = Bounds(pos.x, pos.y, pos.cx, pos.cy);
  c.moved = c.newRect.TopLeft() != c.oldRect.TopLeft();
  c.sized = c.newRect.Width() != c.oldRect.Width() || c.newRect.Height() != c.oldRect.Height();
  std::optional<TRect> client = AskClientArea(hwnd, pos, c);
  if (!client) return FALSE;
  c.newClient = *client;
  w = Find(hwnd);

  w->rect = c.newRect;
  w->client = c.newClient;
  if (w->state == ShowState::Normal && !(w->style & WS_MAXIMIZE) && !(w->style & WS_MINIMIZE))
    w->normalRect = c.newRect;
  if (!(pos.flags & SWP_NOZORDER)) c.restacked = Restack(*w, pos.hwndInsertAfter);
  if (pos.flags & SWP_SHOWWINDOW) w->style |= WS_VISIBLE;
  if (pos.flags & SWP_HIDEWINDOW) w->style &= ~WS_VISIBLE;
  LayoutChanged();
  if (!(pos.flags & SWP_NOCLIENTSIZE) && c.newClient.Width() == c.oldClient.Width() &&
      c.newClient.Height() == c.oldClient.Height())
    pos.flags |= SWP_NOCLIENTSIZE;
  if (c.newClient.TopLeft() == c.oldClient.TopLeft() && !c.moved) pos.flags |= SWP_NOCLIENTMOVE;
  if (w->buffer) ResizeBuffer(*w);
  // Inside a parent that does not show, nothing this change touches shows before or after: no DC draws elsewhere.
  const Window* parent = w->parent ? Find(w->parent) : nullptr;
  const bool hidden = parent && !IsShowing(*parent);
  if (!hidden && (c.moved || c.sized || c.restacked || (pos.flags & (SWP_SHOWWINDOW | SWP_HIDEWINDOW)))) {
    const TRect before = Bounds(oldOrigin.X, oldOrigin.Y, c.oldRect.Width(), c.oldRect.Height());
    RefreshWindowDCs(0, hwnd, &before);
  }

  InvalidateChanged(*w, pos, c);
  if (!w->parent) TellDisplay(*w, pos, c.restacked);
  if ((pos.flags & SWP_HIDEWINDOW) && c.wasShowing) LeaveHiddenWindow(hwnd, *w);
  if (!Find(hwnd)) return TRUE;
  if (!nothing) Send(hwnd, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
  w = Find(hwnd);
  if (!w) return TRUE;
  ActivateAfterChange(hwnd, *w, pos, nothing);
  return TRUE;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
  return SetWindowPos(hwnd, 0, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

BOOL BringWindowToTop(HWND hwnd) {
  if (IsForeignHandle(hwnd))
    return HasDisplay() && TheDisplay().SendForeignRequest(ForeignOf(hwnd), ForeignRequest::Raise) ? TRUE : FALSE;
  return SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

/// A maximised child (MDI) hides its frame and caption outside its parent's client area, whose menu bar then holds
/// its buttons; a maximised top-level window fills the work area, frame and caption included, so that its caption
/// and restore button stay on the screen, as the window manager would place it.
static TRect MaximizedRect(Window& w) {
  TRect area = TheDisplay().WorkArea();
  TRect frame{};
  if (w.parent) {
    area = {0, 0, Find(w.parent)->client.Width(), Find(w.parent)->client.Height()};
    frame = FrameInsets(w.style, w.exStyle);
  }
  MINMAXINFO info{};
  info.ptMaxSize = {area.Width() + frame.Left + frame.Right, area.Height() + frame.Top + frame.Bottom};
  info.ptMaxPosition = {area.Left - frame.Left, area.Top - frame.Top};
  info.ptMinTrackSize = {GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYMINTRACK)};
  info.ptMaxTrackSize = {GetSystemMetrics(SM_CXMAXTRACK), GetSystemMetrics(SM_CYMAXTRACK)};
  Send(w.handle, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
  return Bounds(info.ptMaxPosition.X, info.ptMaxPosition.Y, info.ptMaxSize.X, info.ptMaxSize.Y);
}

/// Changes between normal, minimised and maximised; sends WM_SIZE with the new type.
static void ChangeState(HWND hwnd, ShowState state, UINT swpFlags) {
  Window* w = Find(hwnd);
  if (!w) return;
  ShowState old = w->state;
  if (old == ShowState::Normal) w->normalRect = w->rect;
  w->state = state;
  LayoutChanged();
  w->style &= ~(WS_MINIMIZE | WS_MAXIMIZE);
  if (state == ShowState::Minimized) {
    w->style |= WS_MINIMIZE;
    w->restoreToMaximized = old == ShowState::Maximized;
  }
  if (state == ShowState::Maximized) w->style |= WS_MAXIMIZE;
  if (w->buffer && HasDisplay()) TheDisplay().SetState(w->buffer->display, state);
  TRect target = state == ShowState::Maximized ? MaximizedRect(*w)
                 : state == ShowState::Normal  ? w->normalRect
                                               : w->rect;
  w = Find(hwnd);
  if (!w) return;
  TRect keep = w->normalRect;
  if (state == ShowState::Minimized) {
    // The window keeps its rectangle; the display iconifies it.
    bool focusInside = TheDesktop().focus && (TheDesktop().focus == hwnd || IsChild(hwnd, TheDesktop().focus));
    if (focusInside) TheDesktop().focus = 0;
    Send(hwnd, WM_SIZE, SIZE_MINIMIZED, 0);
    return;
  }
  SetWindowPos(hwnd, 0, target.Left, target.Top, target.Width(), target.Height(),
               swpFlags | SWP_NOZORDER | SWP_FRAMECHANGED);
  if (Window* live = Find(hwnd)) {
    live->normalRect = keep;
    if (old == ShowState::Minimized && state == ShowState::Normal && target == live->rect) {
      Send(hwnd, WM_SIZE, SIZE_RESTORED,
           MAKELPARAM(static_cast<WORD>(live->client.Width()), static_cast<WORD>(live->client.Height())));
      if ((live = Find(hwnd))) InvalidateWindow(*live, nullptr, true, true, true);
    }
  }
}

namespace {

/// The commands that show a window without activating it; a child never activates.
UINT ActivationOf(int cmd, bool child) {
  if (child) return SWP_NOACTIVATE;
  switch (cmd) {
    case SW_SHOWNOACTIVATE:
    case SW_SHOWNA:
    case SW_SHOWMINNOACTIVE:
    case SW_MINIMIZE:
    case SW_FORCEMINIMIZE:
      return SWP_NOACTIVATE;
    default:
      return 0;
  }
}

/// Minimises the window, shown first; a top-level window that was active hands activation to the front one.
void ShowMinimized(HWND hwnd, bool wasVisible, UINT activate) {
  if (!wasVisible)
    SetWindowPos(hwnd, 0, 0, 0, 0, 0, SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  if (Window* live = Find(hwnd); live && live->state != ShowState::Minimized)
    ChangeState(hwnd, ShowState::Minimized, activate);
  if (Window* live = Find(hwnd); live && !live->parent && TheDesktop().active == hwnd) {
    HWND next = 0;
    for (HWND top : TheDesktop().topLevels)
      if (Window* t = Find(top); t && top != hwnd && IsShowing(*t) && !(t->exStyle & WS_EX_NOACTIVATE)) {
        next = top;
        break;
      }
    SetActive(next, WA_ACTIVE);
  }
}

/// Maximises the window; a hidden one counts as visible while it grows, and shows once it has.
void ShowMaximized(HWND hwnd, bool wasVisible, UINT activate) {
  if (!wasVisible) {
    if (Window* live = Find(hwnd)) live->style |= WS_VISIBLE;
    LayoutChanged();
  }
  if (Window* live = Find(hwnd); live && live->state != ShowState::Maximized)
    ChangeState(hwnd, ShowState::Maximized, activate);
  if (Window* live = Find(hwnd); live && !wasVisible) {
    live->style &= ~WS_VISIBLE;
    LayoutChanged();
    SetWindowPos(hwnd, 0, 0, 0, 0, 0, SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | activate);
  }
}

/// Back to the normal size, or from minimised to maximised when it was so before, and shown on top.
void ShowRestored(HWND hwnd, int cmd, UINT activate) {
  if (Window* live = Find(hwnd); live && live->state != ShowState::Normal) {
    ShowState target = (cmd == SW_RESTORE && live->state == ShowState::Minimized && live->restoreToMaximized)
                           ? ShowState::Maximized
                           : ShowState::Normal;
    ChangeState(hwnd, target, activate);
  }
  SetWindowPos(
      hwnd, HWND_TOP, 0, 0, 0, 0,
      SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE | activate | (Find(hwnd) && Find(hwnd)->parent ? SWP_NOZORDER : 0));
}

}  // namespace

BOOL ShowWindow(HWND hwnd, int cmd) {
  // Another program's window can only be asked to restore; the answer says whether it was visible, which is not
  // known here.
  if (IsForeignHandle(hwnd)) {
    if (cmd == SW_RESTORE && HasDisplay()) TheDisplay().SendForeignRequest(ForeignOf(hwnd), ForeignRequest::Restore);
    return FALSE;
  }
  Window* w = Find(hwnd);
  if (!w) return FALSE;
  bool wasVisible = (w->style & WS_VISIBLE) != 0;
  bool show = cmd != SW_HIDE;
  const UINT activate = ActivationOf(cmd, w->parent != 0);
  // A show from inside the window's own WM_SHOWWINDOW (a placement set in a show event) tells it nothing again.
  if (show != wasVisible && w->showNotifying != (show ? 1 : -1)) {
    const int8_t before = std::exchange(w->showNotifying, show ? 1 : -1);
    Send(hwnd, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
    w = Find(hwnd);
    if (!w) return wasVisible;
    w->showNotifying = before;
  }
  switch (cmd) {
    case SW_HIDE:
      if (wasVisible)
        SetWindowPos(hwnd, 0, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      break;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE:
    case SW_FORCEMINIMIZE:
      ShowMinimized(hwnd, wasVisible, activate);
      break;
    case SW_SHOWMAXIMIZED:
      ShowMaximized(hwnd, wasVisible, activate);
      break;
    case SW_RESTORE:
    case SW_SHOWNORMAL:
    case SW_SHOWDEFAULT:
    case SW_SHOWNOACTIVATE:
      ShowRestored(hwnd, cmd, activate);
      break;
    case SW_SHOW:
    case SW_SHOWNA:
    default:
      SetWindowPos(
          hwnd, HWND_TOP, 0, 0, 0, 0,
          SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE | activate | (w->parent || cmd == SW_SHOWNA ? SWP_NOZORDER : 0));
      break;
  }
  return wasVisible ? TRUE : FALSE;
}

BOOL IsWindowVisible(HWND hwnd) {
  Window* w = Find(hwnd);
  while (w) {
    if (!(w->style & WS_VISIBLE)) return FALSE;
    if (!w->parent) return TRUE;
    w = Find(w->parent);
  }
  return FALSE;
}

BOOL IsWindowEnabled(HWND hwnd) {
  Window* w = Find(hwnd);
  return w && !(w->style & WS_DISABLED) ? TRUE : FALSE;
}

BOOL EnableWindow(HWND hwnd, BOOL enable) {
  Window* w = Find(hwnd);
  if (!w) return FALSE;
  BOOL wasDisabled = (w->style & WS_DISABLED) ? TRUE : FALSE;
  if (enable == !wasDisabled) return wasDisabled;
  Desktop& d = TheDesktop();
  if (!enable) {
    w->style |= WS_DISABLED;
    if (d.focus && (d.focus == hwnd || IsChild(hwnd, d.focus))) SetFocus(0);
    if (d.capture == hwnd) ReleaseCapture();
  } else {
    w->style &= ~WS_DISABLED;
  }
  Send(hwnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
  if (Window* live = Find(hwnd)) InvalidateWindow(*live, nullptr, true, false, true);
  return wasDisabled;
}

BOOL IsIconic(HWND hwnd) {
  if (IsForeignHandle(hwnd)) return HasDisplay() && TheDisplay().ForeignWindowIconic(ForeignOf(hwnd)) ? TRUE : FALSE;
  Window* w = Find(hwnd);
  return w && w->state == ShowState::Minimized ? TRUE : FALSE;
}

BOOL IsZoomed(HWND hwnd) {
  Window* w = Find(hwnd);
  return w && w->state == ShowState::Maximized ? TRUE : FALSE;
}

BOOL GetWindowPlacement(HWND hwnd, WINDOWPLACEMENT* out) {
  Window* w = Find(hwnd);
  if (!w || !out) return FALSE;
  out->length = sizeof(WINDOWPLACEMENT);
  out->flags = w->restoreToMaximized ? WPF_RESTORETOMAXIMIZED : 0;
  if (!(w->style & WS_VISIBLE))
    out->showCmd = SW_HIDE;
  else
    out->showCmd = w->state == ShowState::Minimized   ? SW_SHOWMINIMIZED
                   : w->state == ShowState::Maximized ? SW_SHOWMAXIMIZED
                                                      : SW_SHOWNORMAL;
  out->ptMinPosition = {-1, -1};
  out->ptMaxPosition = w->maxPosition;
  out->rcNormalPosition = w->state == ShowState::Normal ? w->rect : w->normalRect;
  return TRUE;
}

BOOL SetWindowPlacement(HWND hwnd, const WINDOWPLACEMENT* p) {
  Window* w = Find(hwnd);
  if (!w || !p) return FALSE;
  w->restoreToMaximized = (p->flags & WPF_RESTORETOMAXIMIZED) != 0;
  w->maxPosition = p->ptMaxPosition;
  TRect r = p->rcNormalPosition;
  if (w->state == ShowState::Normal)
    SetWindowPos(hwnd, 0, r.Left, r.Top, r.Width(), r.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
  if ((w = Find(hwnd))) w->normalRect = r;
  ShowWindow(hwnd, static_cast<int>(p->showCmd));
  return TRUE;
}

BOOL GetWindowRect(HWND hwnd, RECT* out) {
  Window* w = Find(hwnd);
  if (!w || !out) return FALSE;
  TPoint o = ScreenOrigin(*w);
  *out = Bounds(o.X, o.Y, w->rect.Width(), w->rect.Height());
  return TRUE;
}

BOOL GetClientRect(HWND hwnd, RECT* out) {
  Window* w = Find(hwnd);
  if (!w || !out) return FALSE;
  *out = {0, 0, std::max(0, w->client.Width()), std::max(0, w->client.Height())};
  return TRUE;
}

BOOL ClientToScreen(HWND hwnd, POINT* p) {
  Window* w = Find(hwnd);
  if (!w || !p) return FALSE;
  TPoint o = ScreenOrigin(*w);
  p->X += o.X + w->client.Left;
  p->Y += o.Y + w->client.Top;
  return TRUE;
}

BOOL ScreenToClient(HWND hwnd, POINT* p) {
  Window* w = Find(hwnd);
  if (!w || !p) return FALSE;
  TPoint o = ScreenOrigin(*w);
  p->X -= o.X + w->client.Left;
  p->Y -= o.Y + w->client.Top;
  return TRUE;
}

int MapWindowPoints(HWND from, HWND to, POINT* points, UINT count) {
  TPoint offset{0, 0};
  if (Window* f = Find(from)) {
    TPoint o = ScreenOrigin(*f);
    offset = {o.X + f->client.Left, o.Y + f->client.Top};
  } else if (from) {
    return 0;
  }
  if (Window* t = Find(to)) {
    TPoint o = ScreenOrigin(*t);
    offset.X -= o.X + t->client.Left;
    offset.Y -= o.Y + t->client.Top;
  } else if (to) {
    return 0;
  }
  for (UINT i = 0; points && i < count; ++i) {
    points[i].X += offset.X;
    points[i].Y += offset.Y;
  }
  return MAKELONG(static_cast<WORD>(offset.X), static_cast<WORD>(offset.Y));
}

BOOL AdjustWindowRectEx(RECT* rect, DWORD style, BOOL, DWORD exStyle) {
  if (!rect) return FALSE;
  TRect f = FrameInsets(style, exStyle);
  *rect = {rect->Left - f.Left, rect->Top - f.Top, rect->Right + f.Right, rect->Bottom + f.Bottom};
  return TRUE;
}

BOOL AdjustWindowRect(RECT* rect, DWORD style, BOOL menu) { return AdjustWindowRectEx(rect, style, menu, 0); }

static HWND ChildAt(Window& parent, TPoint clientPoint, bool skipDisabled, bool skipTransparent) {
  for (HWND h : parent.children) {
    Window* c = Find(h);
    if (!c || !(c->style & WS_VISIBLE)) continue;
    if (!Contains(c->rect, clientPoint)) continue;
    TPoint local{clientPoint.X - c->rect.Left, clientPoint.Y - c->rect.Top};
    if (c->hasRegion && !c->region.Contains(local)) continue;
    if (skipDisabled && (c->style & WS_DISABLED)) continue;
    if (skipTransparent && (c->exStyle & WS_EX_TRANSPARENT)) continue;
    return h;
  }
  return 0;
}

HWND ChildWindowFromPoint(HWND parent, POINT p) {
  Window* w = Find(parent);
  if (!w) return 0;
  TPoint inWindow{p.X + w->client.Left, p.Y + w->client.Top};
  if (!Contains({0, 0, w->rect.Width(), w->rect.Height()}, inWindow)) return 0;
  for (HWND h : w->children) {
    Window* c = Find(h);
    if (c && Contains(c->rect, p)) return h;
  }
  return parent;
}

HWND WindowFromPoint(POINT p) { return user::WindowFromPointBelow(p, 0); }

}  // namespace zyk::win

namespace zyk::user {

HWND WindowFromPointBelow(TPoint p, HWND above) {
  const auto& tops = TheDesktop().topLevels;
  auto from = tops.begin();
  if (above) {
    Window* a = Find(above);
    from = a ? std::find(tops.begin(), tops.end(), RootOf(*a)->handle) : tops.end();
    if (from != tops.end()) ++from;
  }
  for (auto it = from; it != tops.end(); ++it) {
    HWND top = *it;
    Window* t = Find(top);
    if (!t || !IsShowing(*t) || !Contains(t->rect, p)) continue;
    TPoint local{p.X - t->rect.Left, p.Y - t->rect.Top};
    if (t->hasRegion && !t->region.Contains(local)) continue;
    Window* at = t;
    for (;;) {
      TPoint o = ScreenOrigin(*at);
      TPoint clientPoint{p.X - o.X - at->client.Left, p.Y - o.Y - at->client.Top};
      if (!Contains({0, 0, at->client.Width(), at->client.Height()}, clientPoint)) break;
      HWND child = ChildAt(*at, clientPoint, false, true);
      if (!child) break;
      at = Find(child);
    }
    return at->handle;
  }
  return 0;
}

}  // namespace zyk::user
