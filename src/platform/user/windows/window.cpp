// Making and destroying windows; their longs, text and tree.
#include <unistd.h>
#include <algorithm>
#include <cstring>

#include <zyk/platform/gdi/dc/objects.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/painting/nonclient.h>
#include <zyk/platform/user/painting/painting.h>
#include <zyk/platform/user/windows/window_state.h>
#include <zyk/platform/user/windows/windows.h>

namespace zyk::user {

// Makes, destroys, re-parents and searches windows kept by handle, and works out which part of a
// window shows past its parents and siblings. Handles are turned into records with Find, and
// creation and teardown look the window up again after sending it messages, because a handler may
// destroy it. Sibling lists run front to back, and parent links join the windows into trees whose
// top-level window holds the drawing buffer. The visible-area caches stay good while the desktop's
// layout number equals the one stored with them, so code that changes the tree or a rectangle
// calls LayoutChanged.
Window* RootOf(Window& w) {
  Window* at = &w;
  while (at->parent) {
    Window* up = Find(at->parent);
    if (!up) break;
    at = up;
  }
  return at;
}

// Adds up the offsets from the root down; a window's rect is relative to its parent's client area.
// The root gives (0, 0), as its place on the screen does not count here. With the root's client
// area at (4, 23), a child at (10, 10) starts at (14, 33); a grandchild at (5, 5), in a child
// whose client area begins at (1, 1), starts at (20, 39).
TPoint WindowOriginInRoot(const Window& w) {
  if (!w.parent) return {0, 0};
  Window* p = Find(w.parent);
  if (!p) return {0, 0};
  TPoint po = WindowOriginInRoot(*p);
  return {po.X + p->client.Left + w.rect.Left, po.Y + p->client.Top + w.rect.Top};
}

// The same sum as WindowOriginInRoot, but started from the root's own place on the screen: with
// that root at (100, 200) the child above is at (114, 233). A parent that cannot be found ends the
// walk as if the window were top-level.
TPoint ScreenOrigin(const Window& w) {
  if (!w.parent) return w.rect.TopLeft();
  Window* p = Find(w.parent);
  if (!p) return w.rect.TopLeft();
  TPoint po = ScreenOrigin(*p);
  return {po.X + p->client.Left + w.rect.Left, po.Y + p->client.Top + w.rect.Top};
}

// One hidden ancestor hides everything below it. The minimized state is tested only on the
// top-level window, and a parent chain that breaks off counts as not showing.
bool IsShowing(const Window& w) {
  const Window* at = &w;
  while (at) {
    if (!(at->style & win::WS_VISIBLE)) return false;
    if (!at->parent) return at->state != ShowState::Minimized;
    at = Find(at->parent);
  }
  return false;
}

// The region is kept relative to the window's own corner, so a copy is moved and the stored one
// stays as it is. For a window at (14, 33) in the root, a region starting at (2, 2) cuts from (16,
// 35).
static void ClipToShape(const Window& w, RectSet& area) {
  if (!w.hasRegion) return;
  RectSet shape = w.region;
  shape.Translate(WindowOriginInRoot(w));
  area.IntersectWith(shape);
}

// The visible children of `p`, kept until the layout changes: the many siblings of a form's controls each walk them
// as one array, not through the window table.
static const std::vector<Window::ShowingChild>& ShowingChildren(Window& p) {
  Window::ShowingChildren& cache = p.showing;
  const uint64_t layout = TheDesktop().layout.load(std::memory_order_relaxed);
  // The list lives in the parent and is handed out by reference, to be rebuilt in place once the
  // layout number differs. It keeps the front-to-back order of `children`, which SubtractChildren
  // relies on.
  if (cache.layout == layout) return cache.list;
  cache.list.clear();
  for (win::HWND h : p.children)
    if (Window* c = Find(h); c && (c->style & win::WS_VISIBLE)) cache.list.push_back({c->rect, c});
  // This is the number read before the walk. Had the layout moved on meanwhile, the stored number
  // would already be out of date and the next call would rebuild the list.
  cache.layout = layout;
  return cache.list;
}

// Takes from `area` (root coordinates) what the showing children of `p` cover, only those in front of `front` when
// it is one of them; `clientOrigin` is p's client origin in the root. The many children that lie beside the area
// cost one test each; when many lie in it (a form's controls in its own area) they are cut out all at once.
static void SubtractChildren(Window& p, TPoint clientOrigin, const Window* front, RectSet& area) {
  if (area.Empty()) return;
  constexpr size_t kFewCuts = 8;  // below that, cutting one by one is cheaper than a region
  // Moving the area's bounds once lets the stored child rectangles be compared as they are. If the
  // area starts at x 120 and the client origin is 100, reach starts at 20, and a child spanning 0
  // to 20 is skipped because it only touches the edge.
  const TRect reach = Offset(area.Bounds(), {-clientOrigin.X, -clientOrigin.Y});  // p's client coordinates
  std::vector<TRect> cuts;
  for (const Window::ShowingChild& c : ShowingChildren(p)) {
    // Front children come first in the list, so what follows `front` lies behind it and covers
    // nothing of it. With a null `front` the whole list is used.
    if (c.window == front) break;
    const TRect& r = c.rect;
    if (r.Left >= reach.Right || r.Right <= reach.Left || r.Top >= reach.Bottom || r.Bottom <= reach.Top || IsEmpty(r))
      continue;
    const TRect bounds = Offset(r, clientOrigin);
    // A shaped child hides only what its region covers. Each part is moved to the child's place
    // and held inside its rectangle, since a region may reach beyond the window.
    if (c.window->hasRegion) {
      for (const TRect& part : c.window->region.Rects())
        if (const TRect in = Intersect(Offset(part, bounds.TopLeft()), bounds); !IsEmpty(in)) cuts.push_back(in);
    } else {
      cuts.push_back(bounds);
    }
  }
  // Cuts are counted, not children: a single child whose region adds nine rectangles takes the
  // CutOut path, while eight plain children are still subtracted one by one.
  if (cuts.size() > kFewCuts) {
    area = CutOut(area, cuts);
    return;
  }
  for (const TRect& cut : cuts) {
    area.Subtract(cut);
    if (area.Empty()) return;
  }
}

// Starts from the window's rectangle or its client area, in root coordinates; each level is clipped by its parent's
// client area and shape and, with WS_CLIPSIBLINGS, by the siblings above it.
static RectSet WorkOutVisibleArea(Window& w, bool clientOnly) {
  RectSet area;
  if (!IsShowing(w)) return area;
  TPoint o = WindowOriginInRoot(w);
  // The client rectangle is relative to the window's corner and only needs moving. The window's
  // own rectangle is relative to its parent, so it is built anew from the origin and the size.
  area.Add(clientOnly ? Offset(w.client, o) : Bounds(o.X, o.Y, w.rect.Width(), w.rect.Height()));
  ClipToShape(w, area);
  Window* at = &w;
  while (at->parent) {
    Window* p = Find(at->parent);
    if (!p) break;
    TPoint po = WindowOriginInRoot(*p);
    area.IntersectWith(Offset(p->client, po));
    ClipToShape(*p, area);
    // The flag is read from the window at the current level, not from `w`. A control without
    // WS_CLIPSIBLINGS is therefore still cut by whatever lies in front of its parent when that
    // parent has the flag.
    if (at->style & win::WS_CLIPSIBLINGS) SubtractChildren(*p, {po.X + p->client.Left, po.Y + p->client.Top}, at, area);
    at = p;
  }
  return area;
}

// Each pair of flags has its own cache slot, and the harder answers are built from the simpler
// ones. Asking for the client area without children goes to the client area, then to the whole
// window, and only there up the tree, so the other variants find their base ready in the cache.
RectSet VisibleArea(Window& w, bool clientOnly, bool clipChildren) {
  // A form's controls each ask several times while they paint, and a form asks at every paint.
  Window::VisibleCache& cache = w.visible[(clientOnly ? 2 : 0) + (clipChildren ? 1 : 0)];
  const uint64_t layout = TheDesktop().layout.load(std::memory_order_relaxed);
  if (cache.layout == layout) return cache.area;
  RectSet area;
  // A client area that sticks out of the window cannot be cut from the whole window's area, which
  // would lose the part outside. Such a window has its client area worked out separately.
  const bool clientInside =
      w.client.Left >= 0 && w.client.Top >= 0 && w.client.Right <= w.rect.Width() && w.client.Bottom <= w.rect.Height();
  if (clipChildren) {
    area = VisibleArea(w, clientOnly, false);
  } else if (clientOnly && clientInside) {
    // Every clip is a cut of the whole window's area, so the client area is that area's part.
    area = VisibleArea(w, false, false);
    area.IntersectWith(Offset(w.client, WindowOriginInRoot(w)));
  } else {
    area = WorkOutVisibleArea(w, clientOnly);
  }
  if (clipChildren && !area.Empty()) {
    const TPoint o = WindowOriginInRoot(w);
    SubtractChildren(w, {o.X + w.client.Left, o.Y + w.client.Top}, nullptr, area);
  }
  cache.area = area;
  cache.layout = layout;
  return area;
}

// Does nothing for a window without a buffer, as child windows are, and keeps the pixels when the
// size is unchanged. A negative width or height becomes 0.
void ResizeBuffer(Window& w) {
  if (!w.buffer) return;
  BackBuffer& b = *w.buffer;
  int width = std::max(0, w.rect.Width()), height = std::max(0, w.rect.Height());
  if (b.width == width && b.height == height) return;
  // The old pixels go back to where they came from: the display must have read them first.
  b.ToDrawOn().Resize(width, height);
  b.width = width;
  b.height = height;
  // Damage outside the new size no longer has pixels behind it. Shrinking from 200 to 150 wide
  // drops what was marked to the right of 150.
  b.damage.IntersectWith(TRect{0, 0, width, height});
}

WindowClass* FindClass(const char* name);

// Takes the handle out of the list it stands in but leaves `w.parent` alone. That field must still
// name the old parent here, so a caller changes it only afterwards.
static void Unlink(Window& w) {
  Desktop& d = TheDesktop();
  if (w.parent) {
    if (Window* p = Find(w.parent)) std::erase(p->children, w.handle);
  } else {
    std::erase(d.topLevels, w.handle);
  }
  LayoutChanged();
}

static void DestroyTree(win::HWND hwnd);

}  // namespace zyk::user

namespace zyk::win {

using namespace zyk::user;

static int DefaultCoordinate(int v, int fallback) { return v == CW_USEDEFAULT ? fallback : v; }

// The record is linked into the tree before the first message, so handlers can already use the
// handle. The order is WM_GETMINMAXINFO for some top-level windows, WM_NCCREATE, WM_NCCALCSIZE,
// WM_CREATE, WM_SIZE, WM_MOVE, the notice to the parents, and showing last. The result is 0 when
// creation is refused or a handler destroys the window on the way.
HWND CreateWindowEx(DWORD exStyle, const char* className, const char* windowName, DWORD style, int x, int y, int width,
                    int height, HWND parent, HMENU menu, HINSTANCE instance, void* param) {
  WindowClass* cls = FindClass(className);
  // A system class is registered when it is first asked for, then looked up again.
  if (!cls && RegisterSystemClass(className)) cls = FindClass(className);
  if (!cls) return 0;
  Desktop& d = TheDesktop();
  Window* parentWindow = nullptr;
  HWND owner = 0;
  // From here on such a window takes the top-level path; together with WS_CHILD it is turned down
  // below.
  if (parent == HWND_MESSAGE) parent = 0;
  if (parent) {
    parentWindow = Find(parent);
    if (!parentWindow) return 0;
    if (!(style & WS_CHILD)) {
      // A parent given to a top-level window is its owner, the owner's top-level ancestor.
      owner = RootOf(*parentWindow)->handle;
      parentWindow = nullptr;
      parent = 0;
    }
  } else if (style & WS_CHILD) {
    return 0;
  }

  auto record = std::make_unique<Window>();
  Window& w = *record;
  w.cls = cls;
  w.proc = cls->info.lpfnWndProc;
  // WS_VISIBLE is held back so that the window does not count as showing while it is being set up.
  // The ShowWindow call at the end acts on the flag in `style`.
  w.style = style & ~WS_VISIBLE;
  w.exStyle = exStyle;
  // A window that is neither child nor pop-up gets a caption and sibling clipping whether or not
  // the caller asked for them.
  if (!(style & (WS_CHILD | WS_POPUP))) w.style |= WS_CLIPSIBLINGS | WS_CAPTION;
  if ((w.style & WS_CAPTION) == WS_CAPTION || (w.style & WS_THICKFRAME)) w.exStyle |= WS_EX_WINDOWEDGE;
  w.text = windowName ? windowName : "";
  w.parent = parent;
  w.owner = owner;
  w.instance = instance;
  // One argument has two meanings: a child's number, or a top-level window's menu.
  if (style & WS_CHILD)
    w.id = static_cast<LONG_PTR>(menu);
  else
    w.menu = menu;
  w.extra.resize(static_cast<size_t>(std::max(0, cls->info.cbWndExtra)));
  w.thread = std::this_thread::get_id();
  ThreadQueue& q = MyQueue();

  if (!parent) {
    TRect screen = TheDisplay().WorkArea();
    // Default places step down in a cascade that starts over after eight windows. With the work
    // area at 0, three open top-level windows give 40 + 3 * 24 = 112, and eight give 40 again.
    int defaultX = screen.Left + 40 + static_cast<int>(d.topLevels.size() % 8) * 24;
    int defaultY = screen.Top + 40 + static_cast<int>(d.topLevels.size() % 8) * 24;
    x = DefaultCoordinate(x, defaultX);
    y = y == CW_USEDEFAULT ? defaultY : y;
    width = DefaultCoordinate(width, screen.Width() / 2);
    height = height == CW_USEDEFAULT ? screen.Height() / 2 : height;
    q.usesDisplay = true;
  } else {
    x = DefaultCoordinate(x, 0);
    y = y == CW_USEDEFAULT ? 0 : y;
    width = DefaultCoordinate(width, 0);
    height = height == CW_USEDEFAULT ? 0 : height;
  }
  w.rect = Bounds(HeldCoordinate(x), HeldCoordinate(y), HeldExtent(width), HeldExtent(height));
  w.normalRect = w.rect;
  // Until WM_NCCALCSIZE has been answered, the client area covers the whole window.
  w.client = {0, 0, w.rect.Width(), w.rect.Height()};
  cls->windows++;
  HWND hwnd = NewHandle(std::move(record));

  // Newest on top.
  if (parentWindow)
    parentWindow->children.insert(parentWindow->children.begin(), hwnd);
  else
    d.topLevels.insert(d.topLevels.begin(), hwnd);
  LayoutChanged();

  // Handlers see the style as it was asked for, WS_VISIBLE included, though the record lacks that
  // bit by now. Default places and sizes are already filled in, and for an owned top-level window
  // `hwndParent` is the owner. Both WM_NCCREATE and WM_CREATE get this same struct.
  CREATESTRUCT cs;
  cs.lpCreateParams = param;
  cs.hInstance = instance;
  cs.hMenu = menu;
  cs.hwndParent = parent ? parent : owner;
  cs.cx = w.rect.Width();
  cs.cy = w.rect.Height();
  cs.x = x;
  cs.y = y;
  cs.style = static_cast<LONG>(style);
  cs.lpszName = windowName;
  cs.lpszClass = className;
  cs.dwExStyle = exStyle;

  auto fail = [&]() -> HWND {
    if (Find(hwnd)) DestroyWindow(hwnd);
    return 0;
  };

  if (!parent && ((style & WS_THICKFRAME) || !(style & (WS_POPUP | WS_CHILD)))) {
    MINMAXINFO info{};
    Send(hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    if (!Find(hwnd)) return 0;
  }
  LRESULT ok = Send(hwnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs));
  Window* live = Find(hwnd);
  if (!live) return 0;
  // Set before the answer is looked at, so that a window refusing WM_NCCREATE still gets
  // WM_NCDESTROY from Release. One destroyed inside that first handler does not.
  live->created = true;
  if (!ok) return fail();
  {
    NCCALCSIZE_PARAMS nc{};
    nc.rgrc[0] = live->rect;
    Send(hwnd, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&nc.rgrc[0]));
    live = Find(hwnd);
    if (!live) return 0;
    TRect clientOnScreen = nc.rgrc[0];
    // The answer comes back in the coordinates of `rect`, while `client` is kept relative to the
    // window's corner. A window at (100, 50) answering (104, 73) gets a client area that starts at
    // (4, 23).
    live->client = Offset(clientOnScreen, {-live->rect.Left, -live->rect.Top});
    LayoutChanged();
  }
  // Only top-level windows get a buffer and a window on the display. This waits for the client
  // area but comes before WM_CREATE, so a handler that draws or measures there already has the
  // buffer.
  if (!parent) {
    live->buffer = std::make_unique<BackBuffer>(TheDisplay().BufferMemory());
    ResizeBuffer(*live);
    DisplayWindowParams p;
    p.bounds = live->rect;
    // A caption is both of its bits; a pop-up with a thin border alone is still a pop-up (a dropped list).
    p.kind = (style & WS_POPUP) && (style & WS_CAPTION) != WS_CAPTION ? WindowKind::Popup
             : owner                                                  ? WindowKind::Owned
                                                                      : WindowKind::Normal;
    if (Window* o = Find(owner)) p.owner = o->buffer ? o->buffer->display : 0;
    p.topmost = (exStyle & WS_EX_TOPMOST) != 0;
    p.taskbar = !(exStyle & WS_EX_TOOLWINDOW) && !owner;
    p.title = FrameTitle(hwnd, live->text);
    p.className = cls->name;
    live->buffer->display = TheDisplay().CreateWindow(p);
  }
  // Only -1 refuses the window here, whereas WM_NCCREATE refuses with 0.
  if (Send(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) return fail();
  live = Find(hwnd);
  if (!live) return 0;
  // The first size and place, as the window's handlers expect them at creation.
  WPARAM sizeType = (live->style & WS_MAXIMIZE) ? SIZE_MAXIMIZED : SIZE_RESTORED;
  Send(hwnd, WM_SIZE, sizeType,
       MAKELPARAM(static_cast<WORD>(live->client.Width()), static_cast<WORD>(live->client.Height())));
  live = Find(hwnd);
  if (!live) return 0;
  // WM_MOVE carries the corner of the client area, not of the window: a left edge of 100 with a
  // client offset of 4 is sent as 104.
  Send(hwnd, WM_MOVE, 0,
       MAKELPARAM(static_cast<WORD>(live->rect.Left + live->client.Left),
                  static_cast<WORD>(live->rect.Top + live->client.Top)));
  live = Find(hwnd);
  if (!live) return 0;
  if (parent && !(exStyle & WS_EX_NOPARENTNOTIFY)) {
    for (HWND up = parent; up;) {
      Window* p = Find(up);
      if (!p) break;
      Send(up, WM_PARENTNOTIFY, MAKELONG(WM_CREATE, static_cast<WORD>(live->id)), static_cast<LPARAM>(hwnd));
      if (!(p->style & WS_CHILD) || (p->exStyle & WS_EX_NOPARENTNOTIFY)) break;
      up = p->parent;
      if (!Find(hwnd)) return 0;
    }
  }
  if (!Find(hwnd)) return 0;
  if (style & WS_VISIBLE) {
    // When both bits are set, maximizing wins over minimizing.
    if (style & WS_MAXIMIZE)
      ShowWindow(hwnd, SW_SHOWMAXIMIZED);
    else if (style & WS_MINIMIZE)
      ShowWindow(hwnd, SW_SHOWMINIMIZED);
    else
      ShowWindow(hwnd, SW_SHOW);
  }
  // Showing the window runs handlers too, so the handle is checked once more before it is given
  // out.
  return Find(hwnd) ? hwnd : 0;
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
  // The list is copied because a handler may destroy or add children during the walk; each child
  // is looked up before its turn.
  std::vector<HWND> children = w->children;
  for (HWND child : children)
    if (Find(child)) SendDestroy(child);
}

// Works from the leaves upwards: children are released first, then this window gets WM_NCDESTROY,
// then whatever refers to its handle is cleared and the handle is retired.
static void Release(HWND hwnd) {
  Window* w = Find(hwnd);
  if (!w) return;
  std::vector<HWND> children = w->children;
  for (HWND child : children) Release(child);
  w = Find(hwnd);
  if (!w) return;
  if (w->created) {
    // Cleared before sending, so that another Release of this window from inside the handler does
    // not send WM_NCDESTROY a second time.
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
  // The desktop keeps bare handles, so each one naming this window is set to 0 before the handle
  // is retired.
  if (d.focus == hwnd) d.focus = 0;
  if (d.active == hwnd) d.active = 0;
  if (d.capture == hwnd) d.capture = 0;
  if (d.lockedUpdate == hwnd) d.lockedUpdate = 0;
  if (d.pointer.tracking == hwnd) d.pointer.tracking = 0;
  if (d.pointer.lastMoveWindow == hwnd) d.pointer.lastMoveWindow = 0;
  if (d.pointer.cursorWindow == hwnd) d.pointer.cursorWindow = 0;
  if (w->buffer && w->buffer->display && HasDisplay()) TheDisplay().DestroyWindow(w->buffer->display);
  RefreshWindowDCs(hwnd);
  // The parent is still in the table, as it is released after its children, so its list can be put
  // right.
  Unlink(*w);
  // Balances the count raised in CreateWindowEx.
  w->cls->windows--;
  w->children.clear();
  // Comes last, since the record is used up to this point.
  RetireHandle(hwnd);
}

// The `destroying` mark makes a nested call for the same window return at once, for instance when
// a WM_DESTROY handler calls DestroyWindow again. After each step that may run handlers the window
// has to be found anew.
static void DestroyTree(HWND hwnd) {
  Window* w = Find(hwnd);
  if (!w || w->destroying) return;
  w->destroying = true;
  Desktop& d = TheDesktop();

  // Owned windows go first.
  if (!w->parent) {
    // Gathered before any is destroyed, because each DestroyWindow changes the list being walked.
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
    // Cleared even if no parent can take the focus. A parent that is itself being destroyed is
    // passed over.
    d.focus = 0;
    if (to && Find(to) && !Find(to)->destroying) SetFocus(to);
  }
  if (d.capture && (d.capture == hwnd || IsChild(hwnd, d.capture))) ReleaseCapture();
  if (!w->parent && d.active == hwnd) {
    // A showing owner is preferred. Otherwise the frontmost showing top-level window is taken that
    // is not dying, disabled or marked WS_EX_NOACTIVATE; if there is none, `next` stays 0.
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
  // Two passes, so that the whole tree hears WM_DESTROY before any part of it is released. For a
  // window A with child B the order is WM_DESTROY to A, WM_DESTROY to B, WM_NCDESTROY to B,
  // WM_NCDESTROY to A.
  SendDestroy(hwnd);
  Release(hwnd);
}

}  // namespace zyk::user

namespace zyk::win {

// FALSE means the handle is unknown or the window is already being destroyed.
BOOL DestroyWindow(HWND hwnd) {
  Window* w = Find(hwnd);
  if (!w || w->destroying) return FALSE;
  DestroyTree(hwnd);
  return TRUE;
}

BOOL IsWindow(HWND hwnd) {
  // Handles of other programs' windows are not in the window table, so the display is asked about
  // them.
  if (IsForeignHandle(hwnd)) return HasDisplay() && TheDisplay().ForeignWindowExists(ForeignOf(hwnd)) ? TRUE : FALSE;
  return Find(hwnd) ? TRUE : FALSE;
}

// True at any depth, but a window is not its own child. A `parent` of 0 never matches, because the
// walk ends at a window without one.
BOOL IsChild(HWND parent, HWND hwnd) {
  Window* w = Find(hwnd);
  while (w && w->parent) {
    if (w->parent == parent) return TRUE;
    w = Find(w->parent);
  }
  return FALSE;
}

// ---------------------------------------------------------------------------
// Window longs.

static void ChangeStyle(Window& w, int index, DWORD value) {
  HWND hwnd = w.handle;
  // The handler of WM_STYLECHANGING gets a pointer to this struct and may alter `styleNew`; the
  // value applied below is read back from it.
  STYLESTRUCT ss{index == GWL_STYLE ? w.style : w.exStyle, value};
  Send(hwnd, WM_STYLECHANGING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&ss));
  Window* live = Find(hwnd);
  if (!live) return;
  if (index == GWL_STYLE) {
    // Visibility and the disabled state change through their own calls.
    DWORD kept = live->style & (WS_VISIBLE | WS_DISABLED);
    live->style = (ss.styleNew & ~(WS_VISIBLE | WS_DISABLED)) | kept;
    LayoutChanged();
    if ((ss.styleNew & WS_DISABLED) != (kept & WS_DISABLED)) {
      if (ss.styleNew & WS_DISABLED)
        live->style |= WS_DISABLED;
      else
        live->style &= ~WS_DISABLED;
    }
  } else {
    live->exStyle = ss.styleNew;
    if (live->buffer && HasDisplay()) TheDisplay().SetTopmost(live->buffer->display, (ss.styleNew & WS_EX_TOPMOST));
  }
  Send(hwnd, WM_STYLECHANGED, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&ss));
}

// Known negative indexes pick a field, while indexes from 0 up are byte offsets into the window's
// extra bytes. An unknown handle or index gives 0, the same as a stored zero.
LONG_PTR GetWindowLongPtr(HWND hwnd, int index) {
  Window* w = Find(hwnd);
  if (!w) return 0;
  switch (index) {
    case GWL_WNDPROC:
      return reinterpret_cast<LONG_PTR>(w->proc);
    case GWL_HINSTANCE:
      return static_cast<LONG_PTR>(w->instance);
    case GWL_HWNDPARENT:
      return static_cast<LONG_PTR>(w->parent ? w->parent : w->owner);
    case GWL_ID:
      return w->id;
    case GWL_STYLE:
      // Going through LONG extends the sign, so a style with its top bit set comes back negative.
      return static_cast<LONG_PTR>(static_cast<LONG>(w->style));
    case GWL_EXSTYLE:
      return static_cast<LONG_PTR>(static_cast<LONG>(w->exStyle));
    case GWL_USERDATA:
      return w->userData;
    default:
      // Reads a full LONG_PTR where one fits, otherwise a LONG. On a 64-bit build with 12 extra
      // bytes, offset 4 reads eight bytes, offset 8 reads four, and offset 10 gives 0. The bytes
      // are copied because an offset need not be aligned.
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

LONG_PTR SetWindowLongPtr(HWND hwnd, int index, LONG_PTR value) {
  Window* w = Find(hwnd);
  if (!w) return 0;
  // Read before the write, through the getter, so both functions agree on what an index means.
  LONG_PTR old = GetWindowLongPtr(hwnd, index);
  switch (index) {
    case GWL_WNDPROC:
      w->proc = reinterpret_cast<WNDPROC>(value);
      break;
    case GWL_HINSTANCE:
      w->instance = static_cast<HINSTANCE>(value);
      break;
    case GWL_HWNDPARENT:
      // Does not move a child in the tree: the owner of a top-level window changes here, and for a
      // child nothing does. The owner is stored as the top-level ancestor of the given window, as
      // at creation.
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
  // Extra bytes are read here as a LONG even where eight bytes would fit, so two neighbouring LONG
  // values stay apart. Other indexes go through GetWindowLongPtr and are narrowed.
  if (w && index >= 0 && static_cast<size_t>(index) + sizeof(LONG) <= w->extra.size()) {
    LONG v;
    std::memcpy(&v, w->extra.data() + index, sizeof v);
    return v;
  }
  return static_cast<LONG>(GetWindowLongPtr(hwnd, index));
}

LONG SetWindowLong(HWND hwnd, int index, LONG value) {
  Window* w = Find(hwnd);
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
  // Null text is sent as an empty string. The result is the handler's answer to WM_SETTEXT.
  return Find(hwnd) && Send(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : "")) ? TRUE : FALSE;
}

int GetWindowText(HWND hwnd, char* buffer, int size) {
  if (!Find(hwnd) || !buffer || size <= 0) return 0;
  // If the handler writes nothing, the caller still finds an empty string.
  buffer[0] = 0;
  return static_cast<int>(Send(hwnd, WM_GETTEXT, static_cast<WPARAM>(size), reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLength(HWND hwnd) { return Find(hwnd) ? static_cast<int>(Send(hwnd, WM_GETTEXTLENGTH)) : 0; }

std::string GetWindowText(HWND hwnd) {
  int n = GetWindowTextLength(hwnd);
  if (n <= 0) return {};
  // One char more than the length, for the closing zero: a text of 5 needs 6. The string is then
  // cut to the count the handler reports, which may be smaller than the length it gave before.
  std::string text(static_cast<size_t>(n) + 1, '\0');
  int got = GetWindowText(hwnd, text.data(), n + 1);
  text.resize(static_cast<size_t>(std::max(0, got)));
  return text;
}

// ---------------------------------------------------------------------------
// The tree.

HWND GetParent(HWND hwnd) {
  Window* w = Find(hwnd);
  if (!w) return 0;
  // The style decides, so a top-level window gives its owner here, while GA_PARENT in GetAncestor
  // gives 0 for it.
  return (w->style & WS_CHILD) ? w->parent : w->owner;
}

HWND GetAncestor(HWND hwnd, UINT flags) {
  Window* w = Find(hwnd);
  if (!w) return 0;
  switch (flags) {
    case GA_PARENT:
      return w->parent;
    case GA_ROOT:
      return RootOf(*w)->handle;
    case GA_ROOTOWNER: {
      // Climbs to the root, hops to its owner's root, and repeats until a root has no owner. A
      // dialog owned by a dialog of the main window leads to the main window.
      Window* r = RootOf(*w);
      while (Window* o = Find(r->owner)) r = RootOf(*o);
      return r->handle;
    }
    default:
      return 0;
  }
}

// The desktop has no handle of its own; 0 also stands for the top level in SetParent and
// FindWindowEx.
HWND GetDesktopWindow() { return 0; }

HWND SetParent(HWND hwnd, HWND newParent) {
  Window* w = Find(hwnd);
  if (!w) return 0;
  Window* p = newParent ? Find(newParent) : nullptr;
  if (newParent && !p) return 0;
  // Putting a window under itself or one of its descendants would close the parent links into a
  // ring, and walks such as RootOf would not end.
  if (newParent == hwnd || (newParent && IsChild(hwnd, newParent))) return 0;
  HWND old = w->parent;
  if (old == newParent) return old;
  Desktop& d = TheDesktop();
  bool visible = (w->style & WS_VISIBLE) != 0;
  if (visible) ShowWindow(hwnd, SW_HIDE);
  w = Find(hwnd);
  p = newParent ? Find(newParent) : nullptr;
  if (!w) return 0;
  // Must be taken before Unlink and the new parent, as it is summed along the old parents.
  TPoint screen = ScreenOrigin(*w);
  Unlink(*w);
  w->parent = newParent;
  LayoutChanged();
  if (p) {
    p->children.insert(p->children.begin(), hwnd);
    RefreshWindowDCs();  // off the buffer that goes now
    // A child draws into its root's buffer, so its own buffer and display window go.
    if (w->buffer) {
      if (HasDisplay()) TheDisplay().DestroyWindow(w->buffer->display);
      w->buffer.reset();
    }
    if (d.active == hwnd) d.active = 0;
    // Keeps its place relative to the old parent's client area, as the system does.
  } else {
    d.topLevels.insert(d.topLevels.begin(), hwnd);
    // The rectangle was relative to the old parent and becomes a screen rectangle, so the window
    // stays where the user saw it.
    w->rect = Bounds(screen.X, screen.Y, w->rect.Width(), w->rect.Height());
    LayoutChanged();
    w->buffer = std::make_unique<BackBuffer>(TheDisplay().BufferMemory());
    ResizeBuffer(*w);
    DisplayWindowParams params;
    params.bounds = w->rect;
    params.kind =
        (w->style & WS_POPUP) && (w->style & WS_CAPTION) != WS_CAPTION ? WindowKind::Popup : WindowKind::Normal;
    params.title = w->text;
    params.className = w->cls->name;
    w->buffer->display = TheDisplay().CreateWindow(params);
  }
  RefreshWindowDCs();
  if (visible) ShowWindow(hwnd, SW_SHOWNA);
  // 0 can mean failure or that the window was top-level before.
  return old;
}

// Points into the live list, so the result is good only until the tree changes.
static std::vector<HWND>* SiblingList(Window& w) {
  if (w.parent) {
    Window* p = Find(w.parent);
    return p ? &p->children : nullptr;
  }
  return &TheDesktop().topLevels;
}

HWND GetWindow(HWND hwnd, UINT cmd) {
  Window* w = Find(hwnd);
  if (!w) return 0;
  if (cmd == GW_CHILD) return w->children.empty() ? 0 : w->children.front();
  if (cmd == GW_OWNER) return w->owner;
  // Gives the frontmost visible and enabled window owned by `hwnd`, or 0 if there is none.
  if (cmd == GW_ENABLEDPOPUP) {
    for (HWND top : TheDesktop().topLevels)
      if (Window* t = Find(top); t && t->owner == hwnd && (t->style & WS_VISIBLE) && !(t->style & WS_DISABLED))
        return top;
    return 0;
  }
  std::vector<HWND>* list = SiblingList(*w);
  if (!list || list->empty()) return 0;
  auto it = std::find(list->begin(), list->end(), hwnd);
  switch (cmd) {
    case GW_HWNDFIRST:
      return list->front();
    case GW_HWNDLAST:
      return list->back();
    // Next means one place further back, since the list starts at the front.
    case GW_HWNDNEXT:
      return it == list->end() || it + 1 == list->end() ? 0 : *(it + 1);
    case GW_HWNDPREV:
      return it == list->begin() || it == list->end() ? 0 : *(it - 1);
    default:
      return 0;
  }
}

HWND GetTopWindow(HWND hwnd) {
  if (!hwnd) return TheDesktop().topLevels.empty() ? 0 : TheDesktop().topLevels.front();
  return GetWindow(hwnd, GW_CHILD);
}

// A null class or title matches anything. Class names are compared without regard to case, titles
// exactly.
static bool Matches(Window& w, const char* className, const char* windowName) {
  if (className && strcasecmp(w.cls->name.c_str(), className) != 0) return false;
  if (windowName && w.text != windowName) return false;
  return true;
}

HWND FindWindowEx(HWND parent, HWND after, const char* className, const char* windowName) {
  // Top-level windows of this program come first, then those of the user's other programs on the display.
  const auto foreign = [&](ForeignWindow from) -> HWND {
    Display* display = AvailableDisplay();
    return display ? ForeignHandle(display->FindForeignWindow(className, windowName, from)) : 0;
  };
  // Such an `after` came from an earlier search that had already passed this program's windows, so
  // the search goes on among the foreign ones.
  if (!parent && IsForeignHandle(after)) return foreign(ForeignOf(after));
  std::vector<HWND> list;
  if (parent) {
    Window* p = Find(parent);
    if (!p) return 0;
    list = p->children;
  } else {
    list = TheDesktop().topLevels;
  }
  auto it = list.begin();
  // The search starts just behind `after`. If it is not in the list, none of the list is searched;
  // with no parent given, the foreign windows are still tried.
  if (after) {
    it = std::find(list.begin(), list.end(), after);
    if (it != list.end()) ++it;
  }
  for (; it != list.end(); ++it)
    if (Window* w = Find(*it); w && Matches(*w, className, windowName)) return *it;
  return parent ? 0 : foreign(0);
}

HWND FindWindow(const char* className, const char* windowName) { return FindWindowEx(0, 0, className, windowName); }

static BOOL EnumTree(const std::vector<HWND>& list, WNDENUMPROC proc, LPARAM param, bool recurse) {
  // Walks a copy, because `proc` may create or destroy windows; handles that died meanwhile are
  // skipped. A window comes before its children, and one FALSE from `proc` ends the walk at every
  // level.
  for (HWND h : std::vector<HWND>(list)) {
    Window* w = Find(h);
    if (!w) continue;
    if (!proc(h, param)) return FALSE;
    if (recurse) {
      // Looked up again, as `proc` may have destroyed the window whose children come next.
      w = Find(h);
      if (w && !EnumTree(w->children, proc, param, true)) return FALSE;
    }
  }
  return TRUE;
}

// TRUE even if `proc` stopped the walk early; FALSE only tells of an unknown parent or a missing
// `proc`.
BOOL EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM param) {
  Window* p = Find(parent);
  if (!p || !proc) return FALSE;
  EnumTree(p->children, proc, param, true);
  return TRUE;
}

BOOL EnumWindows(WNDENUMPROC proc, LPARAM param) {
  if (!proc) return FALSE;
  EnumTree(TheDesktop().topLevels, proc, param, false);
  return TRUE;
}

BOOL EnumThreadWindows(DWORD threadId, WNDENUMPROC proc, LPARAM param) {
  if (!proc) return FALSE;
  for (HWND h : std::vector<HWND>(TheDesktop().topLevels)) {
    Window* w = Find(h);
    // The given id is compared with that of the queue of the window's thread; a window whose
    // thread has no queue is passed over.
    ThreadQueue* q = w ? QueueOf(w->thread) : nullptr;
    if (q && q->id == threadId && !proc(h, param)) break;
  }
  return TRUE;
}

DWORD GetWindowThreadProcessId(HWND hwnd, DWORD* processId) {
  Window* w = Find(hwnd);
  if (!w) return 0;
  // Windows in the table belong to this process, so its own id is the answer. For an unknown
  // handle `processId` is left untouched.
  if (processId) *processId = static_cast<DWORD>(getpid());
  ThreadQueue* q = QueueOf(w->thread);
  return q ? q->id : 0;
}

}  // namespace zyk::win
