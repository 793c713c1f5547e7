// Making and destroying windows: the record, the creation messages, the display's window; the tree taken down
// with its owned windows, the focus, capture and activation leaving it, and every trace of it forgotten.
#include <algorithm>
#include <memory>
#include <vector>

#include <zyk/platform/gdi/dc/objects.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/painting/nonclient.h>
#include <zyk/platform/user/painting/painting.h>
#include <zyk/platform/user/windows/window_state.h>
#include <zyk/platform/user/windows/windows.h>

namespace zyk::win {

using namespace zyk::user;

namespace {

int DefaultCoordinate(int v, int fallback) { return v == CW_USEDEFAULT ? fallback : v; }

/// Where a window asks to be: CW_USEDEFAULT puts a top-level window on a cascade down the work area, at half its
/// size, and a child at the parent's corner, empty.
struct Placement {
  int x, y, width, height;
};

Placement DefaultPlacement(Placement asked, bool topLevel, TRect work, size_t topLevels) {
  if (!topLevel)
    return {DefaultCoordinate(asked.x, 0), DefaultCoordinate(asked.y, 0), DefaultCoordinate(asked.width, 0),
            DefaultCoordinate(asked.height, 0)};
  const int cascade = static_cast<int>(topLevels % 8) * 24;
  return {DefaultCoordinate(asked.x, work.Left + 40 + cascade), DefaultCoordinate(asked.y, work.Top + 40 + cascade),
          DefaultCoordinate(asked.width, work.Width() / 2), DefaultCoordinate(asked.height, work.Height() / 2)};
}

/// The window record as its class and the caller's arguments make it, not yet in the table.
std::unique_ptr<Window> NewRecord(WindowClass* cls, DWORD exStyle, const char* windowName, DWORD style, HWND parent,
                                  HWND owner, HMENU menu, HINSTANCE instance) {
  auto record = std::make_unique<Window>();
  Window& w = *record;
  w.cls = cls;
  w.proc = cls->info.lpfnWndProc;
  w.style = style & ~WS_VISIBLE;
  w.exStyle = exStyle;
  if (!(style & (WS_CHILD | WS_POPUP))) w.style |= WS_CLIPSIBLINGS | WS_CAPTION;
  if ((w.style & WS_CAPTION) == WS_CAPTION || (w.style & WS_THICKFRAME)) w.exStyle |= WS_EX_WINDOWEDGE;
  w.text = windowName ? windowName : "";
  w.parent = parent;
  w.owner = owner;
  w.instance = instance;
  if (style & WS_CHILD)
    w.id = static_cast<LONG_PTR>(menu);
  else
    w.menu = menu;
  w.extra.resize(static_cast<size_t>(std::max(0, cls->info.cbWndExtra)));
  w.thread = std::this_thread::get_id();
  return record;
}

/// WM_NCCREATE, then WM_NCCALCSIZE for the client area. The window when it lives and agreed; 0 when it died,
/// and when it refused it is destroyed.
Window* AskNonClientCreate(HWND hwnd, CREATESTRUCT& cs) {
  LRESULT ok = Send(hwnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs));
  Window* live = Find(hwnd);
  if (!live) return nullptr;
  live->created = true;
  if (!ok) {
    DestroyWindow(hwnd);
    return nullptr;
  }
  NCCALCSIZE_PARAMS nc{};
  nc.rgrc[0] = live->rect;
  Send(hwnd, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&nc.rgrc[0]));
  live = Find(hwnd);
  if (!live) return nullptr;
  TRect clientOnScreen = nc.rgrc[0];
  live->client = Offset(clientOnScreen, {-live->rect.Left, -live->rect.Top});
  LayoutChanged();
  return live;
}

/// A top-level window's back buffer and its window on the display.
void MakeDisplayWindow(Window& live, DWORD style, DWORD exStyle, HWND owner) {
  live.buffer = std::make_unique<BackBuffer>(TheDisplay().BufferMemory());
  ResizeBuffer(live);
  DisplayWindowParams p;
  p.bounds = live.rect;
  // A caption is both of its bits; a pop-up with a thin border alone is still a pop-up (a dropped list).
  p.kind = (style & WS_POPUP) && (style & WS_CAPTION) != WS_CAPTION ? WindowKind::Popup
           : owner                                                  ? WindowKind::Owned
                                                                    : WindowKind::Normal;
  if (Window* o = Find(owner)) p.owner = o->buffer ? o->buffer->display : 0;
  p.topmost = (exStyle & WS_EX_TOPMOST) != 0;
  p.taskbar = !(exStyle & WS_EX_TOOLWINDOW) && !owner;
  p.title = FrameTitle(live.handle, live.text);
  p.className = live.cls->name;
  live.buffer->display = TheDisplay().CreateWindow(p);
  if (exStyle & WS_EX_ACCEPTFILES) TheDisplay().AcceptDroppedFiles(live.buffer->display, true);
}

/// The first size and place, as the window's handlers expect them at creation. False when it died meanwhile.
bool TellFirstPlace(HWND hwnd) {
  Window* live = Find(hwnd);
  WPARAM sizeType = (live->style & WS_MAXIMIZE) ? SIZE_MAXIMIZED : SIZE_RESTORED;
  Send(hwnd, WM_SIZE, sizeType,
       MAKELPARAM(static_cast<WORD>(live->client.Width()), static_cast<WORD>(live->client.Height())));
  live = Find(hwnd);
  if (!live) return false;
  Send(hwnd, WM_MOVE, 0,
       MAKELPARAM(static_cast<WORD>(live->rect.Left + live->client.Left),
                  static_cast<WORD>(live->rect.Top + live->client.Top)));
  return Find(hwnd) != nullptr;
}

/// The parents up the chain hear of a new child, as far as WS_EX_NOPARENTNOTIFY lets them. False when the child
/// died meanwhile.
bool NotifyParentsOfCreation(HWND hwnd, HWND parent) {
  Window* child = Find(hwnd);
  for (HWND up = parent; up;) {
    Window* p = Find(up);
    if (!p) break;
    Send(up, WM_PARENTNOTIFY, MAKELONG(WM_CREATE, static_cast<WORD>(child->id)), static_cast<LPARAM>(hwnd));
    if (!(p->style & WS_CHILD) || (p->exStyle & WS_EX_NOPARENTNOTIFY)) break;
    up = p->parent;
    if (!Find(hwnd)) return false;
  }
  return true;
}

void ShowAsCreated(HWND hwnd, DWORD style) {
  if (!(style & WS_VISIBLE)) return;
  if (style & WS_MAXIMIZE)
    ShowWindow(hwnd, SW_SHOWMAXIMIZED);
  else if (style & WS_MINIMIZE)
    ShowWindow(hwnd, SW_SHOWMINIMIZED);
  else
    ShowWindow(hwnd, SW_SHOW);
}

/// A parent given to a top-level window is its owner, the owner's top-level ancestor. False when the parent is
/// no window, or a child has none.
bool ResolveParent(DWORD style, HWND& parent, Window*& parentWindow, HWND& owner) {
  if (parent == HWND_MESSAGE) parent = 0;
  if (parent) {
    parentWindow = Find(parent);
    if (!parentWindow) return false;
    if (!(style & WS_CHILD)) {
      owner = RootOf(*parentWindow)->handle;
      parentWindow = nullptr;
      parent = 0;
    }
  } else if (style & WS_CHILD) {
    return false;
  }
  return true;
}

/// The messages of creation, from WM_GETMINMAXINFO to WM_PARENTNOTIFY, and the display's window between; the
/// window as it was asked to show. 0 when it died or refused.
HWND Create(HWND hwnd, CREATESTRUCT& cs, DWORD style, DWORD exStyle, HWND parent, HWND owner) {
  if (!parent && ((style & WS_THICKFRAME) || !(style & (WS_POPUP | WS_CHILD)))) {
    MINMAXINFO info{};
    Send(hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    if (!Find(hwnd)) return 0;
  }
  Window* live = AskNonClientCreate(hwnd, cs);
  if (!live) return 0;
  if (!parent) MakeDisplayWindow(*live, style, exStyle, owner);
  if (Send(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
    if (Find(hwnd)) DestroyWindow(hwnd);
    return 0;
  }
  if (!Find(hwnd) || !TellFirstPlace(hwnd)) return 0;
  if (parent && !(exStyle & WS_EX_NOPARENTNOTIFY) && !NotifyParentsOfCreation(hwnd, parent)) return 0;
  if (!Find(hwnd)) return 0;
  ShowAsCreated(hwnd, style);
  return Find(hwnd) ? hwnd : 0;
}

}  // namespace

HWND CreateWindowEx(DWORD exStyle, const char* className, const char* windowName, DWORD style, int x, int y, int width,
                    int height, HWND parent, HMENU menu, HINSTANCE instance, void* param) {
  WindowClass* cls = FindClass(className);
  if (!cls && RegisterSystemClass(className)) cls = FindClass(className);
  if (!cls) return 0;
  Desktop& d = TheDesktop();
  Window* parentWindow = nullptr;
  HWND owner = 0;
  if (!ResolveParent(style, parent, parentWindow, owner)) return 0;

  std::unique_ptr<Window> record = NewRecord(cls, exStyle, windowName, style, parent, owner, menu, instance);
  Window& w = *record;
  ThreadQueue& q = MyQueue();
  const Placement at =
      DefaultPlacement({x, y, width, height}, !parent, parent ? TRect{} : TheDisplay().WorkArea(), d.topLevels.size());
  if (!parent) q.usesDisplay = true;
  w.rect = Bounds(HeldCoordinate(at.x), HeldCoordinate(at.y), HeldExtent(at.width), HeldExtent(at.height));
  w.normalRect = w.rect;
  w.client = {0, 0, w.rect.Width(), w.rect.Height()};
  cls->windows++;
  HWND hwnd = NewHandle(std::move(record));

  // Newest on top.
  if (parentWindow)
    parentWindow->children.insert(parentWindow->children.begin(), hwnd);
  else
    d.topLevels.insert(d.topLevels.begin(), hwnd);
  LayoutChanged();

  CREATESTRUCT cs;
  cs.lpCreateParams = param;
  cs.hInstance = instance;
  cs.hMenu = menu;
  cs.hwndParent = parent ? parent : owner;
  cs.cx = w.rect.Width();
  cs.cy = w.rect.Height();
  cs.x = at.x;
  cs.y = at.y;
  cs.style = static_cast<LONG>(style);
  cs.lpszName = windowName;
  cs.lpszClass = className;
  cs.dwExStyle = exStyle;
  return Create(hwnd, cs, style, exStyle, parent, owner);
}

HWND CreateWindow(const char* className, const char* windowName, DWORD style, int x, int y, int width, int height,
                  HWND parent, HMENU menu, HINSTANCE instance, void* param) {
  return CreateWindowEx(0, className, windowName, style, x, y, width, height, parent, menu, instance, param);
}

}  // namespace zyk::win

namespace zyk::user {

using namespace zyk::win;

// WM_DESTROY goes to a window before its children, WM_NCDESTROY after them.
static void SendDestroy(HWND hwnd) {
  Send(hwnd, WM_DESTROY);
  Window* w = Find(hwnd);
  if (!w) return;
  std::vector<HWND> children = w->children;
  for (HWND child : children)
    if (Find(child)) SendDestroy(child);
}

static void Release(HWND hwnd) {
  Window* w = Find(hwnd);
  if (!w) return;
  std::vector<HWND> children = w->children;
  for (HWND child : children) Release(child);
  w = Find(hwnd);
  if (!w) return;
  if (w->created) {
    w->created = false;
    Send(hwnd, WM_NCDESTROY);
    w = Find(hwnd);
    if (!w) return;
  }
  Desktop& d = TheDesktop();
  KillTimersOf(hwnd);
  ForgetWindowInput(hwnd);
  DestroyCaretOf(hwnd);
  DestroySystemMenu(*w);
  if (w->regionHandle) win::DeleteObject(w->regionHandle);
  w->regionHandle = 0;
  if (d.focus == hwnd) d.focus = 0;
  if (d.active == hwnd) d.active = 0;
  if (d.capture == hwnd) d.capture = 0;
  if (d.lockedUpdate == hwnd) d.lockedUpdate = 0;
  if (d.pointer.tracking == hwnd) d.pointer.tracking = 0;
  if (d.pointer.lastMoveWindow == hwnd) d.pointer.lastMoveWindow = 0;
  if (d.pointer.cursorWindow == hwnd) d.pointer.cursorWindow = 0;
  if (w->buffer && w->buffer->display && HasDisplay()) TheDisplay().DestroyWindow(w->buffer->display);
  RefreshWindowDCs(hwnd);
  Unlink(*w);
  w->cls->windows--;
  w->children.clear();
  RetireHandle(hwnd);
}

static void DestroyTree(HWND hwnd) {
  Window* w = Find(hwnd);
  if (!w || w->destroying) return;
  w->destroying = true;
  Desktop& d = TheDesktop();

  // Owned windows go first.
  if (!w->parent) {
    std::vector<HWND> owned;
    for (HWND top : d.topLevels)
      if (Window* t = Find(top); t && t->owner == hwnd) owned.push_back(top);
    for (HWND o : owned) DestroyWindow(o);
  }
  w = Find(hwnd);
  if (!w) return;
  if (w->style & WS_VISIBLE)
    SetWindowPos(hwnd, 0, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE);
  w = Find(hwnd);
  if (!w) return;
  // Focus, capture and activation leave the dying tree.
  if (d.focus && (d.focus == hwnd || IsChild(hwnd, d.focus))) {
    HWND to = w->parent;
    d.focus = 0;
    if (to && Find(to) && !Find(to)->destroying) SetFocus(to);
  }
  if (d.capture && (d.capture == hwnd || IsChild(hwnd, d.capture))) ReleaseCapture();
  if (!w->parent && d.active == hwnd) {
    HWND next = 0;
    if (Window* o = Find(w->owner); o && IsShowing(*o)) next = w->owner;
    for (HWND top : d.topLevels) {
      if (next) break;
      Window* t = Find(top);
      if (t && top != hwnd && !t->destroying && IsShowing(*t) && !(t->exStyle & WS_EX_NOACTIVATE) &&
          !(t->style & WS_DISABLED))
        next = top;
    }
    SetActive(next, WA_ACTIVE);
  }
  w = Find(hwnd);
  if (!w) return;
  if (w->parent && !(w->exStyle & WS_EX_NOPARENTNOTIFY))
    Send(w->parent, WM_PARENTNOTIFY, MAKELONG(WM_DESTROY, static_cast<WORD>(w->id)), static_cast<LPARAM>(hwnd));
  SendDestroy(hwnd);
  Release(hwnd);
}

}  // namespace zyk::user

namespace zyk::win {

BOOL DestroyWindow(HWND hwnd) {
  Window* w = Find(hwnd);
  if (!w || w->destroying) return FALSE;
  DestroyTree(hwnd);
  return TRUE;
}

BOOL IsWindow(HWND hwnd) {
  if (IsForeignHandle(hwnd)) return HasDisplay() && TheDisplay().ForeignWindowExists(ForeignOf(hwnd)) ? TRUE : FALSE;
  return Find(hwnd) ? TRUE : FALSE;
}

}  // namespace zyk::win
