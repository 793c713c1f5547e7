// The menu bar in the frame and the system menu: their loops entered by the mouse and by keys, the hot item under
// the pointer, and a maximised MDI child's icon and buttons in its frame's bar.
#include <algorithm>

#include <zyk/platform/gdi/dc/dc.h>
#include <zyk/platform/user/menus/detail/bar_highlight.h>
#include <zyk/platform/user/menus/detail/menu_tracking.h>
#include <zyk/platform/user/menus/menu_data.h>
#include <zyk/platform/user/menus/menu_draw.h>
#include <zyk/platform/user/menus/menus.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/painting/nonclient.h>
#include <zyk/platform/user/painting/painting.h>
#include <zyk/platform/user/windows/window_state.h>
#include <zyk/platform/user/windows/windows.h>

namespace zyk::user::tracking {

using namespace zyk::win;
using namespace zyk::user::look;

HWND RootWindow(HWND hwnd) {
  Window* w = Find(hwnd);
  return w ? RootOf(*w)->handle : 0;
}

namespace {

/// The system menu's items follow the window's state before it shows.
void PrepareSystemMenu(HWND hwnd, HMENU menu) {
  Window* w = Find(hwnd);
  if (!w) return;
  bool maximized = w->state == ShowState::Maximized, minimized = w->state == ShowState::Minimized;
  auto enable = [&](UINT id, bool on) { EnableMenuItem(menu, id, MF_BYCOMMAND | (on ? MF_ENABLED : MF_GRAYED)); };
  enable(SC_RESTORE, maximized || minimized);
  enable(SC_MOVE, !maximized);
  enable(SC_SIZE, !maximized && !minimized && (w->style & WS_THICKFRAME));
  enable(SC_MINIMIZE, !minimized && (w->style & WS_MINIMIZEBOX));
  enable(SC_MAXIMIZE, !maximized && (w->style & WS_MAXIMIZEBOX));
  enable(SC_CLOSE, !(w->cls->info.style & CS_NOCLOSE));
  if (GetMenuDefaultItem(menu, FALSE, 0) == UINT(-1) || GetMenuDefaultItem(menu, FALSE, 0) == SC_CLOSE ||
      GetMenuDefaultItem(menu, FALSE, 0) == SC_RESTORE)
    SetMenuDefaultItem(menu, minimized ? SC_RESTORE : SC_CLOSE, FALSE);
}

/// The window whose system menu a press or key on `hwnd` opens: a child with a caption and a system menu of its
/// own (an MDI child) has its own, any other window its top-level window's.
HWND SystemMenuWindow(HWND hwnd) {
  Window* w = Find(hwnd);
  if (w && (w->style & WS_CHILD) && (w->style & WS_CAPTION) == WS_CAPTION && (w->style & WS_SYSMENU)) return hwnd;
  return RootWindow(hwnd);
}

int TrackSystemMenu(HWND hwnd, bool byMouse) {
  HWND target = SystemMenuWindow(hwnd);
  Window* w = Find(target);
  if (!w || !(w->style & WS_SYSMENU)) return 0;
  HMENU menu = GetSystemMenu(target, FALSE);
  if (!menu) return 0;
  PrepareSystemMenu(target, menu);
  if (!(w = Find(target))) return 0;
  Tracker t;
  t.owner = target;
  t.system = true;
  t.keyboard = !byMouse;
  TPoint origin = ScreenOrigin(*w);
  TRect f = FrameInsets(w->style, w->exStyle & ~(WS_EX_CLIENTEDGE | WS_EX_STATICEDGE));
  TPoint at{origin.X + f.Left, origin.Y + f.Top};
  if (w->state == ShowState::Minimized) at = origin;
  t.exclude = {origin.X + f.Left, origin.Y + f.Left, origin.X + f.Left + GetSystemMetrics(SM_CXSIZE), origin.Y + f.Top};
  // A maximised MDI child's icon is in its frame's menu bar.
  if (Window* frame = Find(RootWindow(target)); frame && w->state == ShowState::Maximized && target != frame->handle &&
                                                MaximizedMdiChild(frame->handle) == target) {
    int lines = 0;
    Layout bar = LayoutBar(*frame, frame->rect.Width(), &lines);
    if (!IsEmpty(bar.mdiIcon)) {
      t.exclude = BarScreenRect(*frame, bar.mdiIcon);
      at = {t.exclude.Left, t.exclude.Bottom};
      t.mdiChildMenu = true;
    }
  }
  t.hasExclude = true;
  t.vertical = true;
  if (byMouse) t.iconOpenedAt = TheDisplay().Now();
  Track(t, false, [&] {
    Notify(t, WM_INITMENU, static_cast<WPARAM>(menu), 0);
    return OpenPopup(t, menu, at, std::nullopt, 0, !byMouse);
  });
  return t.moveTo;
}

bool StartBar(Tracker& t, HWND root) {
  Window* w = Find(root);
  if (!w || !HasBar(*w)) return false;
  t.owner = root;
  t.bar = true;
  Level bar;
  bar.menu = w->menu;
  int lines = 0;
  bar.layout = LayoutBar(*w, w->rect.Width(), &lines);
  if (Menu* m = FindMenu(w->menu)) bar.version = m->version;
  t.levels.push_back(bar);
  return true;
}

/// The bar entered by key at its first or last item, with that item's menu open.
int EnterBarAt(HWND root, int which) {
  Tracker t;
  if (!StartBar(t, root)) return 0;
  t.keyboard = true;
  Track(t, false, [&] {
    Notify(t, WM_INITMENU, static_cast<WPARAM>(t.levels[0].menu), 0);
    if (t.levels.empty() || !IsWindow(root)) return false;
    Relayout(t, t.levels[0]);
    MoveSelection(t, 0, which == kToBarLast ? -1 : 1);
    if (t.levels[0].selected < 0) return false;
    OpenSubmenu(t, 0, true);
    return true;
  });
  return t.moveTo;
}

/// Goes on from one loop to the next as long as the keys move between the bar and the child's menu.
void FollowMove(HWND root, int moveTo) {
  for (int hops = 0; moveTo && hops < 64 && IsWindow(root); ++hops) {
    if (moveTo == kToChildMenu) {
      const HWND child = MaximizedMdiChild(root);
      moveTo = child ? TrackSystemMenu(child, false) : 0;
    } else {
      moveTo = EnterBarAt(root, moveTo);
    }
  }
}

/// A press on a maximised MDI child's button in its frame's bar: the child hears the command when the button is
/// let go over it.
void TrackMdiButton(HWND frame, HWND child, int button) {
  static constexpr WPARAM kCommands[] = {SC_MINIMIZE, SC_RESTORE, SC_CLOSE};
  auto rectOf = [frame, button]() -> TRect {
    Window* w = Find(frame);
    if (!w) return {};
    int lines = 0;
    Layout l = LayoutBar(*w, w->rect.Width(), &lines);
    const TRect r = button == 0 ? l.mdiMinimize : button == 1 ? l.mdiRestore : l.mdiClose;
    return BarScreenRect(*w, r);
  };
  auto show = [frame, button](bool down) {
    g_pressedBar = down ? frame : 0;
    g_pressedButton = down ? button : -1;
    if (Window* w = Find(frame)) {
      w->ncPaint = true;
      PaintNonClient(*w);
    }
  };
  const bool chosen = TrackButtonPress(
      frame, [&](TPoint p) { return Contains(rectOf(), p); }, show);
  g_pressedBar = 0;
  g_pressedButton = -1;
  if (chosen && IsWindow(child)) {
    const TRect r = rectOf();
    SendMessage(child, WM_SYSCOMMAND, kCommands[button],
                MAKELPARAM(static_cast<WORD>(r.Left), static_cast<WORD>(r.Top)));
  }
}

}  // namespace

}  // namespace zyk::user::tracking

namespace zyk::user {

using namespace zyk::win;
using namespace zyk::user::look;
using namespace zyk::user::tracking;

int MenuBarHeight(Window& w, int windowWidth) {
  if (!HasBar(w)) return 0;
  int lines = 0;
  LayoutBar(w, windowWidth, &lines);
  return std::max(1, lines) * GetSystemMetrics(SM_CYMENU);
}

TRect MenuBarRect(Window& w) {
  if (!HasBar(w)) return {};
  int top = BarTop(w), left = BarLeft(w);
  int height = w.client.Top - top;
  TRect f = FrameInsets(w.style, w.exStyle);
  height -= f.Top - top;  // the client edge lies below the bar
  return {left, top, w.rect.Width() - left, top + std::max(0, height)};
}

BarHighlight BarHighlightOf(HWND hwnd) {
  BarHighlight h;
  if (g_tracker && g_tracker->bar && g_tracker->owner == hwnd && !g_tracker->levels.empty()) {
    h.selected = g_tracker->levels[0].selected;
    h.open = g_tracker->levels.size() > 1;
    h.keyboard = g_tracker->keyboard;
  }
  h.hot = h.selected < 0 && g_hotBar == hwnd && !g_tracker;
  if (h.hot) h.selected = g_hotItem;
  if (g_pressedBar == hwnd) h.pressedButton = g_pressedButton;
  return h;
}

void TrackMenuBarByMouse(HWND hwnd, TPoint screen, bool system) {
  if (g_tracker) return;
  HWND root = RootWindow(hwnd);
  if (system) {
    FollowMove(root, TrackSystemMenu(hwnd, true));
    return;
  }
  if (Window* w = Find(root)) {
    // A maximised MDI child's icon and buttons share the bar.
    int lines = 0;
    Layout l = LayoutBar(*w, w->rect.Width(), &lines);
    if (l.mdiChild) {
      const TRect parts[] = {l.mdiMinimize, l.mdiRestore, l.mdiClose};
      for (int k = 0; k < 3; ++k)
        if (Contains(BarScreenRect(*w, parts[k]), screen)) {
          TrackMdiButton(root, l.mdiChild, k);
          return;
        }
      if (Contains(BarScreenRect(*w, l.mdiIcon), screen)) {
        FollowMove(root, TrackSystemMenu(l.mdiChild, true));
        return;
      }
    }
  }
  Tracker t;
  if (!StartBar(t, root)) return;
  Track(t, false, [&] {
    Notify(t, WM_INITMENU, static_cast<WPARAM>(t.levels[0].menu), 0);
    if (t.levels.empty() || !IsWindow(root)) return false;
    Relayout(t, t.levels[0]);
    Hit h = HitTest(t, screen);
    if (h.level != 0 || h.item < 0) return false;
    t.pressed = (GetKeyState(VK_LBUTTON) & 0x8000) != 0;
    t.pressLevel = 0;
    t.pressItem = h.item;
    Select(t, 0, h.item, true);
    OpenSubmenu(t, 0, false);
    return true;
  });
  FollowMove(root, t.moveTo);
}

void HoverMenuBar(HWND hwnd, TPoint screen) {
  int item = -1;
  Window* w = hwnd && !g_tracker ? Find(hwnd) : nullptr;
  if (w && HasBar(*w)) {
    int lines = 0;
    Layout l = LayoutBar(*w, w->rect.Width(), &lines);
    for (size_t i = 0; i < l.items.size(); ++i)
      if (Contains(BarScreenRect(*w, l.items[i]), screen)) item = static_cast<int>(i);
  }
  if (item < 0) hwnd = 0;
  if (hwnd == g_hotBar && item == g_hotItem) return;
  const HWND before = g_hotBar;
  g_hotBar = hwnd;
  g_hotItem = item;
  for (HWND h : {before, hwnd})
    if (Window* live = h ? Find(h) : nullptr; live && IsShowing(*live)) {
      live->ncPaint = true;
      PaintNonClient(*live);
    }
}

void TrackMenuBarByKey(HWND hwnd, char32_t key) {
  if (g_tracker) return;
  HWND root = RootWindow(hwnd);
  Window* w = Find(root);
  if (!w) return;
  if (key == U' ') {
    TrackSystemMenu(root, false);
    return;
  }
  if (key == U'-') {
    // Alt and minus: the system menu of the MDI child in front.
    if (HWND child = ActiveMdiChild(root)) {
      FollowMove(root, TrackSystemMenu(child, false));
      return;
    }
  }
  if (!HasBar(*w)) {
    // Alt alone has nothing to enter (and is what a window manager leaves of its own Alt short cuts).
    if (key) MessageBeep(0);
    return;
  }
  Tracker t;
  if (!StartBar(t, root)) return;
  t.keyboard = true;
  Track(t, false, [&] {
    Notify(t, WM_INITMENU, static_cast<WPARAM>(t.levels[0].menu), 0);
    if (t.levels.empty() || !IsWindow(root)) return false;
    Relayout(t, t.levels[0]);
    if (key) {
      HandleChar(t, key);
      return !t.done && (t.levels.size() > 1 || t.levels[0].selected >= 0);
    }
    MoveSelection(t, 0, 1);
    return t.levels[0].selected >= 0;
  });
  FollowMove(root, t.moveTo);
}

}  // namespace zyk::user
