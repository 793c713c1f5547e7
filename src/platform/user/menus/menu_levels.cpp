// The open menus of a loop: the bar and the pop-ups in windows of their own, where they lie, what is selected,
// and opening, closing and choosing.
#include <algorithm>
#include <optional>

#include <zyk/platform/gdi/dc/dc.h>
#include <zyk/platform/gdi/shapes/rect.h>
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

namespace {

// Keeps the stack of open menus in a tracker's `levels`: with a bar, level 0 is the bar, which has
// no window, and pop-ups follow with a window each. Select, OpenSubmenu, Activate and the moving
// functions change the stack or the selection, then redraw and notify the owner. Painting comes
// back through MenuWindowProc, which finds its level by window handle. Messages to the owner are
// sent synchronously and may change menus or levels, so much of the code checks indices and
// handles again after them.
Level* LevelOfWindow(HWND hwnd) {
  if (!g_tracker) return nullptr;
  for (Level& l : g_tracker->levels)
    if (l.window == hwnd) return &l;
  return nullptr;
}

LRESULT MenuWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd, &ps);
      // BeginPaint and EndPaint run even without a level, so the window is validated and WM_PAINT
      // does not keep coming back.
      if (Level* l = LevelOfWindow(hwnd)) {
        // Painting may send WM_DRAWITEM, and the owner's handler may change the levels; the copy
        // keeps the layout alive until PaintPopup returns.
        Level copy = *l;
        PaintPopup(dc, copy.menu, copy.layout, copy.selected, g_tracker->owner, !g_tracker->keyboard);
      }
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_ERASEBKGND:
      // Claims the background as erased, because PaintPopup fills the whole window itself; erasing
      // first would only flicker.
      return 1;
    case WM_MOUSEACTIVATE:
      // A click in a menu must not take the activation from the owner's window.
      return MA_NOACTIVATE;
    case WM_NCHITTEST:
      return HTCLIENT;
    default:
      return DefWindowProc(hwnd, msg, wParam, lParam);
  }
}

void RegisterMenuClass() {
  if (FindClass(kMenuClass)) return;
  WNDCLASSEX wc{};
  wc.style = CS_SAVEBITS | CS_DBLCLKS;
  wc.lpfnWndProc = &MenuWindowProc;
  wc.hCursor = IDC_ARROW;
  wc.lpszClassName = kMenuClass;
  RegisterClassEx(&wc);
}

void NotifySelect(Tracker& t, Level& l, bool byMouse) {
  const MenuItem* it = ItemOf(l, l.selected);
  if (!it) return;
  UINT flags = (it->flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_POPUP | MF_OWNERDRAW | MF_BITMAP)) | MF_HILITE |
               (byMouse ? MF_MOUSESELECT : 0) | (t.system ? MF_SYSMENU : 0);
  // WM_MENUSELECT names an item with a submenu by its position and a command by its id: a pop-up
  // item at position 2 sends 2, a command with id 100 sends 100.
  UINT idOrPosition = (it->flags & MF_POPUP) ? static_cast<UINT>(l.selected) : static_cast<UINT>(it->id);
  Notify(t, WM_MENUSELECT, MAKEWPARAM(static_cast<WORD>(idOrPosition), static_cast<WORD>(flags)),
         static_cast<LPARAM>(l.menu));
}

/// Places a pop-up of `size` near `at`, inside the screen, keeping clear of `exclude` when given.
TPoint PlacePopup(TSize size, TPoint at, const TRect* exclude, bool vertical) {
  TRect s = Screen();
  TPoint p = at;
  // Moves the pop-up back inside the screen: 200 wide at x 1200 on a screen 1280 wide, it starts
  // at 1080. One larger than the screen keeps its left and top edges visible.
  if (p.X + size.cx > s.Right) p.X = std::max(s.Left, s.Right - size.cx);
  if (p.Y + size.cy > s.Bottom) p.Y = std::max(s.Top, s.Bottom - size.cy);
  if (p.X < s.Left) p.X = s.Left;
  if (p.Y < s.Top) p.Y = s.Top;
  if (exclude && !IsEmpty(*exclude)) {
    TRect r{p.X, p.Y, p.X + size.cx, p.Y + size.cy};
    TRect cut;
    if (IntersectRect(&cut, &r, exclude)) {
      if (vertical) {
        // Below the excluded rectangle if the pop-up fits there, otherwise above it. With the
        // rectangle's bottom at 120, a height of 300 and a screen 1024 high, it opens at 120. The
        // other branch does the same with right and left.
        p.Y = exclude->Bottom + size.cy <= s.Bottom ? exclude->Bottom : std::max(s.Top, exclude->Top - size.cy);
      } else {
        p.X = exclude->Right + size.cx <= s.Right ? exclude->Right : std::max(s.Left, exclude->Left - size.cx);
      }
    }
  }
  return p;
}

// Only records the choice and marks the tracking as done; no command is sent from here.
void Choose(Tracker& t, const MenuItem& it, TPoint at, bool byMouse) {
  t.chose = true;
  t.chosen = it.id;
  t.chosenAt = at;
  t.byMouse = byMouse;
  t.done = true;
}

}  // namespace

TRect Screen() { return HasDisplay() ? TheDisplay().ScreenRect() : TRect{0, 0, 1280, 1024}; }

TRect BarScreenRect(Window& w, const TRect& r) { return Offset(r, ScreenOrigin(w)); }

void Relayout(Tracker& t, Level& l) {
  Menu* m = FindMenu(l.menu);
  if (!m) return;
  // A level without a window is the bar, so its layout comes from the owner's current width.
  if (l.window) {
    l.layout = LayoutPopup(l.menu, t.owner);
  } else if (Window* w = Find(t.owner)) {
    int lines = 0;
    l.layout = LayoutBar(*w, w->rect.Width(), &lines);
  }
  // Laying out may run the owner's WM_MEASUREITEM handler, so the menu is looked up again before
  // its version is read.
  if ((m = FindMenu(l.menu))) l.version = m->version;
}

/// Item rectangles of a level on the screen.
TRect ItemScreenRect(Tracker& t, Level& l, size_t i) {
  if (i >= l.layout.items.size()) return {};
  if (l.window) return Offset(l.layout.items[i], {l.screen.Left, l.screen.Top});
  Window* w = Find(t.owner);
  return w ? BarScreenRect(*w, l.layout.items[i]) : TRect{};
}

void RedrawLevel(Tracker& t, Level& l) {
  if (l.window) {
    InvalidateRect(l.window, nullptr, FALSE);
    // Paints at once instead of waiting for the next WM_PAINT from the queue, so the selection
    // keeps up with the input.
    UpdateWindow(l.window);
  } else if (Window* w = Find(t.owner)) {
    w->ncPaint = true;
    PaintNonClient(*w);
  }
}

// Returns null for no selection (-1), an index past the end or a menu that is gone. The pointer
// leads into the menu's own vector and holds only until its items change.
const MenuItem* ItemOf(const Level& l, int i) {
  Menu* m = FindMenu(l.menu);
  if (!m || i < 0 || static_cast<size_t>(i) >= m->items.size()) return nullptr;
  return &m->items[static_cast<size_t>(i)];
}

void Notify(Tracker& t, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (t.notify && IsWindow(t.owner)) SendMessage(t.owner, msg, wParam, lParam);
}

void Select(Tracker& t, size_t level, int item, bool byMouse) {
  if (level >= t.levels.size()) return;
  Level& l = t.levels[level];
  // Selecting the same item again neither redraws nor notifies, so repeated pointer moves over one
  // item cost nothing.
  if (l.selected == item) return;
  l.selected = item;
  RedrawLevel(t, t.levels[level]);
  // Redrawing can run the owner's drawing code, so the level is checked again before it is used.
  if (level < t.levels.size()) NotifySelect(t, t.levels[level], byMouse);
}

void CloseLevelsAbove(Tracker& t, size_t keep) {
  while (t.levels.size() > keep) {
    // Closes the deepest level first. The level is copied and taken off the stack before its
    // window is destroyed, so code that runs during that no longer finds it.
    Level l = t.levels.back();
    t.levels.pop_back();
    if (l.window) DestroyWindow(l.window);
    if (t.notify && IsWindow(t.owner))
      SendMessage(t.owner, WM_UNINITMENUPOPUP, static_cast<WPARAM>(l.menu), t.system ? MAKELPARAM(0, MF_SYSMENU) : 0);
  }
  // With the pop-ups gone, the bar is redrawn so that its item no longer shows as open.
  if (t.bar && t.levels.size() == 1) RedrawLevel(t, t.levels[0]);
}

/// Opens a pop-up level for `menu` whose top-left wants to be at `at`.
bool OpenPopup(Tracker& t, HMENU menu, TPoint at, std::optional<TRect> parentItem, int position, bool selectFirst) {
  if (!FindMenu(menu)) return false;
  if (t.notify && IsWindow(t.owner))
    SendMessage(t.owner, WM_INITMENUPOPUP, static_cast<WPARAM>(menu),
                MAKELPARAM(static_cast<WORD>(position), t.system));
  // WM_INITMENUPOPUP lets the owner fill or change the menu just before it shows, which is why the
  // layout comes later. The owner may also have ended the tracking, or destroyed the menu or its
  // own window.
  if (t.done || !FindMenu(menu) || !IsWindow(t.owner)) return false;
  RegisterMenuClass();
  Level l;
  l.menu = menu;
  l.layout = LayoutPopup(menu, t.owner);
  // Measuring owner-drawn items sends messages too, so the menu may have gone since the last
  // check.
  if (!FindMenu(menu)) return false;
  l.version = FindMenu(menu)->version;
  TPoint p = at;
  TRect s = Screen();
  if (parentItem) {
    // Beside the parent item, on the left when there is no room on the right; the bar: below, or above.
    const TRect& pi = *parentItem;
    if (t.bar && t.levels.size() == 1) {
      p = {pi.Left, pi.Bottom};
      // Opens above the bar item only if there is room there; with too little on both sides it
      // stays below.
      if (p.Y + l.layout.size.cy > s.Bottom && pi.Top - l.layout.size.cy >= s.Top) p.Y = pi.Top - l.layout.size.cy;
      // The inner max keeps the upper limit from falling below the lower one when the menu is
      // wider than the screen, which std::clamp does not allow.
      p.X = std::clamp(p.X, s.Left, std::max(s.Left, s.Right - l.layout.size.cx));
    } else {
      // Raising the top by the border puts the first submenu item level with its parent item.
      p = {pi.Right + kSubmenuOverlap - 1, pi.Top - kPopupBorder};
      // Flips to the left side: for an item from 1000 to 1200 and a submenu 150 wide, 1202 + 150
      // passes a right edge of 1280, so it opens at 1000 - 150 - 2 = 848.
      if (p.X + l.layout.size.cx > s.Right) p.X = std::max(s.Left, pi.Left - l.layout.size.cx - kSubmenuOverlap + 1);
      if (p.Y + l.layout.size.cy > s.Bottom) p.Y = std::max(s.Top, s.Bottom - l.layout.size.cy);
    }
  } else {
    p = PlacePopup(l.layout.size, at, t.hasExclude ? &t.exclude : nullptr, t.vertical);
  }
  l.screen = {p.X, p.Y, p.X + l.layout.size.cx, p.Y + l.layout.size.cy};
  l.window = CreateWindowEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE, kMenuClass, "", WS_POPUP, p.X, p.Y,
                            l.layout.size.cx, l.layout.size.cy, t.owner, 0, 0, nullptr);
  if (!l.window) return false;
  if (selectFirst) {
    Menu* m = FindMenu(menu);
    for (size_t i = 0; m && i < m->items.size(); ++i)
      if (!IsSeparator(m->items[i])) {
        l.selected = static_cast<int>(i);
        break;
      }
  }
  // The level must be on the stack before the window is shown, or MenuWindowProc would not find it
  // at the first paint and would draw nothing.
  t.levels.push_back(l);
  SetWindowPos(l.window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  UpdateWindow(l.window);
  // The first selection was set directly, not through Select, so the owner is told of it here.
  if (t.levels.back().selected >= 0) NotifySelect(t, t.levels.back(), false);
  return true;
}

/// Opens the submenu of the selected item of `level`, closing whatever was open beyond it.
void OpenSubmenu(Tracker& t, size_t level, bool selectFirst) {
  if (level >= t.levels.size()) return;
  Level& l = t.levels[level];
  const MenuItem* it = ItemOf(l, l.selected);
  if (!it || !(it->flags & MF_POPUP) || IsGrey(*it)) return;
  // The submenu is already open, so it stays as it is and doesn't flicker; at most its first item
  // gets selected, if none is yet.
  if (level + 1 < t.levels.size() && t.levels[level + 1].menu == it->submenu) {
    if (selectFirst && t.levels[level + 1].selected < 0) {
      Menu* m = FindMenu(it->submenu);
      for (size_t i = 0; m && i < m->items.size(); ++i)
        if (!IsSeparator(m->items[i])) {
          Select(t, level + 1, static_cast<int>(i), false);
          break;
        }
    }
    return;
  }
  CloseLevelsAbove(t, level + 1);
  // Closing pop-ups sends messages to the owner, so the level itself may be gone by now.
  if (level >= t.levels.size()) return;
  HMENU sub = it->submenu;
  int position = t.levels[level].selected;
  TRect parent = ItemScreenRect(t, t.levels[level], static_cast<size_t>(position));
  if (t.bar && level == 0) RedrawLevel(t, t.levels[0]);  // the bar item shows pressed
  OpenPopup(t, sub, {parent.Right, parent.Top}, parent, position, selectFirst);
  if (t.bar && level == 0 && !t.levels.empty()) RedrawLevel(t, t.levels[0]);
}

/// Enter on the selected item of the deepest level, or a mnemonic's item.
void Activate(Tracker& t, size_t level, bool byMouse, TPoint at) {
  if (level >= t.levels.size()) return;
  const MenuItem* it = ItemOf(t.levels[level], t.levels[level].selected);
  if (!it || IsSeparator(*it)) return;
  if (it->flags & MF_POPUP) {
    // Opened by keyboard, the submenu starts with its first item selected; opened by mouse, it
    // starts with none.
    OpenSubmenu(t, level, !byMouse);
    return;
  }
  // A grey item is not chosen and `done` stays unset, so the menu remains open.
  if (IsGrey(*it)) return;
  Choose(t, *it, at, byMouse);
}

Hit HitTest(Tracker& t, TPoint p) {
  // Goes from the deepest level up, because a submenu lies over its parent and must win where they
  // overlap. A point on a pop-up's border or line gives that level with item -1.
  for (int i = static_cast<int>(t.levels.size()) - 1; i >= 0; --i) {
    Level& l = t.levels[static_cast<size_t>(i)];
    for (size_t k = 0; k < l.layout.items.size(); ++k)
      if (Contains(ItemScreenRect(t, l, k), p)) return {i, static_cast<int>(k)};
    if (l.window && Contains(l.screen, p)) return {i, -1};
  }
  return {};
}

void MoveSelection(Tracker& t, size_t level, int step) {
  Level& l = t.levels[level];
  Menu* m = FindMenu(l.menu);
  if (!m || m->items.empty()) return;
  int n = static_cast<int>(m->items.size());
  int i = l.selected;
  // At most one full round, so a menu with nothing selectable ends the search and keeps its
  // selection.
  for (int tries = 0; tries < n; ++tries) {
    // Without a selection it starts at the first or last item, depending on direction. Otherwise
    // it wraps: of 5 items, 4 with step 1 gives 0, and 0 with step -1 gives 4, as adding n keeps
    // the remainder from going negative.
    i = i < 0 ? (step > 0 ? 0 : n - 1) : (i + step + n) % n;
    if (Selectable(m->items[static_cast<size_t>(i)])) {
      Select(t, level, i, false);
      return;
    }
  }
}

/// Moves along the bar to the next or previous item, keeping a pop-up open when one was.
void MoveOnBar(Tracker& t, int step) {
  // Has to be read before CloseLevelsAbove, which leaves just the bar.
  bool wasOpen = t.levels.size() > 1;
  CloseLevelsAbove(t, 1);
  MoveSelection(t, 0, step);
  if (wasOpen) OpenSubmenu(t, 0, true);
}

}  // namespace zyk::user::tracking
