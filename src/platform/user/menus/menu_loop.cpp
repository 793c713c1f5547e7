// Showing and tracking menus: pop-up menus in windows of their own, the menu
// bar in the frame, and the modal loop that follows the mouse and the keyboard
// through them until a choice or a cancel.
#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>

#include <zyk/platform/gdi/bitmaps/bitmap.h>
#include <zyk/platform/gdi/bitmaps/blit.h>
#include <zyk/platform/gdi/dc/dc.h>
#include <zyk/platform/gdi/dc/objects.h>
#include <zyk/platform/gdi/dc/sys_colors.h>
#include <zyk/platform/gdi/shapes/edge.h>
#include <zyk/platform/gdi/shapes/rect.h>
#include <zyk/platform/gdi/text/draw_text.h>
#include <zyk/platform/gdi/text/font.h>
#include <zyk/platform/gdi/text/text.h>
#include <zyk/platform/rtl/guards.h>
#include <zyk/platform/rtl/sysutils/char_classes.h>
#include <zyk/platform/rtl/sysutils/utf8.h>
#include <zyk/platform/user/menus/detail/bar_highlight.h>
#include <zyk/platform/user/menus/menu_data.h>
#include <zyk/platform/user/menus/menu_draw.h>
#include <zyk/platform/user/menus/menus.h>
#include <zyk/platform/user/messages/detail/message_kinds.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/painting/nonclient.h>
#include <zyk/platform/user/painting/painting.h>
#include <zyk/platform/user/windows/window_state.h>
#include <zyk/platform/user/windows/windows.h>

namespace zyk::user {

using namespace zyk::win;
using namespace zyk::user::look;

namespace {

WPARAM MAKEWPARAM(WORD low, WORD high) { return static_cast<WPARAM>(static_cast<DWORD>(MAKELONG(low, high))); }

// ---------------------------------------------------------------------------
// The tracking state.

struct Level {
  HMENU menu = 0;
  HWND window = 0;  // the pop-up's window; 0 for the bar
  TRect screen;     // where the menu shows
  Layout layout;
  uint32_t version = 0;
  int selected = -1;
};

struct Tracker {
  HWND owner = 0;
  UINT flags = 0;
  bool bar = false;     // levels[0] is the owner's menu bar
  bool system = false;  // the system menu: choices are WM_SYSCOMMAND
  bool notify = true;
  bool keyboard = false;  // entered by key: prefixes are underlined
  std::vector<Level> levels;
  bool done = false;
  bool chose = false;
  UINT_PTR chosen = 0;
  TPoint chosenAt{0, 0};
  bool byMouse = false;
  bool pressed = false;  // a button went down inside the loop and is still down
  bool dragged = false;
  int pressLevel = -1, pressItem = -1;
  bool pressWasOpen = false;
  int hoverLevel = -1, hoverItem = -1;
  uint64_t hoverDue = 0;
  TRect exclude;
  bool hasExclude = false;
  bool vertical = false;
  std::vector<MSG> held;                 // pointer-leave notices held back until the choice is delivered
  std::optional<uint64_t> iconOpenedAt;  // the system menu opened by a click on the window's icon
  bool mdiChildMenu = false;             // a maximised MDI child's system menu, opened from its frame's bar
  int moveTo = 0;                        // where the keys go once this loop ends (kTo...)
};

/// Left from the bar's first item goes to a maximised MDI child's system menu, Left or Right from there back to
/// the bar's last or first item: one loop ends and the next begins.
constexpr int kToBarFirst = 1, kToBarLast = -1, kToChildMenu = 2;

Tracker* g_tracker = nullptr;

/// The bar item under the pointer while no menu is open: it shows raised.
HWND g_hotBar = 0;
int g_hotItem = -1;
/// A maximised MDI child's button in the frame's bar that is held down.
HWND g_pressedBar = 0;
int g_pressedButton = -1;  // 0 Minimize, 1 Restore, 2 Close

const char* kMenuClass = "#32768";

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
      if (Level* l = LevelOfWindow(hwnd)) {
        Level copy = *l;
        PaintPopup(dc, copy.menu, copy.layout, copy.selected, g_tracker->owner, !g_tracker->keyboard);
      }
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_ERASEBKGND:
      return 1;
    case WM_MOUSEACTIVATE:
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

TRect Screen() { return HasDisplay() ? TheDisplay().ScreenRect() : TRect{0, 0, 1280, 1024}; }

TRect BarScreenRect(Window& w, const TRect& r) { return Offset(r, ScreenOrigin(w)); }

void Relayout(Tracker& t, Level& l) {
  Menu* m = FindMenu(l.menu);
  if (!m) return;
  if (l.window) {
    l.layout = LayoutPopup(l.menu, t.owner);
  } else if (Window* w = Find(t.owner)) {
    int lines = 0;
    l.layout = LayoutBar(*w, w->rect.Width(), &lines);
  }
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
    UpdateWindow(l.window);
  } else if (Window* w = Find(t.owner)) {
    w->ncPaint = true;
    PaintNonClient(*w);
  }
}

const MenuItem* ItemOf(const Level& l, int i) {
  Menu* m = FindMenu(l.menu);
  if (!m || i < 0 || static_cast<size_t>(i) >= m->items.size()) return nullptr;
  return &m->items[static_cast<size_t>(i)];
}

void Notify(Tracker& t, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (t.notify && IsWindow(t.owner)) SendMessage(t.owner, msg, wParam, lParam);
}

void NotifySelect(Tracker& t, Level& l, bool byMouse) {
  const MenuItem* it = ItemOf(l, l.selected);
  if (!it) return;
  UINT flags = (it->flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_POPUP | MF_OWNERDRAW | MF_BITMAP)) | MF_HILITE |
               (byMouse ? MF_MOUSESELECT : 0) | (t.system ? MF_SYSMENU : 0);
  UINT idOrPosition = (it->flags & MF_POPUP) ? static_cast<UINT>(l.selected) : static_cast<UINT>(it->id);
  Notify(t, WM_MENUSELECT, MAKEWPARAM(static_cast<WORD>(idOrPosition), static_cast<WORD>(flags)),
         static_cast<LPARAM>(l.menu));
}

void Select(Tracker& t, size_t level, int item, bool byMouse) {
  if (level >= t.levels.size()) return;
  Level& l = t.levels[level];
  if (l.selected == item) return;
  l.selected = item;
  RedrawLevel(t, t.levels[level]);
  if (level < t.levels.size()) NotifySelect(t, t.levels[level], byMouse);
}

void CloseLevelsAbove(Tracker& t, size_t keep) {
  while (t.levels.size() > keep) {
    Level l = t.levels.back();
    t.levels.pop_back();
    if (l.window) DestroyWindow(l.window);
    if (t.notify && IsWindow(t.owner))
      SendMessage(t.owner, WM_UNINITMENUPOPUP, static_cast<WPARAM>(l.menu), t.system ? MAKELPARAM(0, MF_SYSMENU) : 0);
  }
  if (t.bar && t.levels.size() == 1) RedrawLevel(t, t.levels[0]);
}

/// Places a pop-up of `size` near `at`, inside the screen, keeping clear of `exclude` when given.
TPoint PlacePopup(TSize size, TPoint at, const TRect* exclude, bool vertical) {
  TRect s = Screen();
  TPoint p = at;
  if (p.X + size.cx > s.Right) p.X = std::max(s.Left, s.Right - size.cx);
  if (p.Y + size.cy > s.Bottom) p.Y = std::max(s.Top, s.Bottom - size.cy);
  if (p.X < s.Left) p.X = s.Left;
  if (p.Y < s.Top) p.Y = s.Top;
  if (exclude && !IsEmpty(*exclude)) {
    TRect r{p.X, p.Y, p.X + size.cx, p.Y + size.cy};
    TRect cut;
    if (IntersectRect(&cut, &r, exclude)) {
      if (vertical) {
        p.Y = exclude->Bottom + size.cy <= s.Bottom ? exclude->Bottom : std::max(s.Top, exclude->Top - size.cy);
      } else {
        p.X = exclude->Right + size.cx <= s.Right ? exclude->Right : std::max(s.Left, exclude->Left - size.cx);
      }
    }
  }
  return p;
}

/// Opens a pop-up level for `menu` whose top-left wants to be at `at`.
bool OpenPopup(Tracker& t, HMENU menu, TPoint at, std::optional<TRect> parentItem, int position, bool selectFirst) {
  if (!FindMenu(menu)) return false;
  if (t.notify && IsWindow(t.owner))
    SendMessage(t.owner, WM_INITMENUPOPUP, static_cast<WPARAM>(menu),
                MAKELPARAM(static_cast<WORD>(position), t.system));
  if (t.done || !FindMenu(menu) || !IsWindow(t.owner)) return false;
  RegisterMenuClass();
  Level l;
  l.menu = menu;
  l.layout = LayoutPopup(menu, t.owner);
  if (!FindMenu(menu)) return false;
  l.version = FindMenu(menu)->version;
  TPoint p = at;
  TRect s = Screen();
  if (parentItem) {
    // Beside the parent item, on the left when there is no room on the right; the bar: below, or above.
    const TRect& pi = *parentItem;
    if (t.bar && t.levels.size() == 1) {
      p = {pi.Left, pi.Bottom};
      if (p.Y + l.layout.size.cy > s.Bottom && pi.Top - l.layout.size.cy >= s.Top) p.Y = pi.Top - l.layout.size.cy;
      p.X = std::clamp(p.X, s.Left, std::max(s.Left, s.Right - l.layout.size.cx));
    } else {
      p = {pi.Right + kSubmenuOverlap - 1, pi.Top - kPopupBorder};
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
  t.levels.push_back(l);
  SetWindowPos(l.window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  UpdateWindow(l.window);
  if (t.levels.back().selected >= 0) NotifySelect(t, t.levels.back(), false);
  return true;
}

/// Opens the submenu of the selected item of `level`, closing whatever was open beyond it.
void OpenSubmenu(Tracker& t, size_t level, bool selectFirst) {
  if (level >= t.levels.size()) return;
  Level& l = t.levels[level];
  const MenuItem* it = ItemOf(l, l.selected);
  if (!it || !(it->flags & MF_POPUP) || IsGrey(*it)) return;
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
  if (level >= t.levels.size()) return;
  HMENU sub = it->submenu;
  int position = t.levels[level].selected;
  TRect parent = ItemScreenRect(t, t.levels[level], static_cast<size_t>(position));
  if (t.bar && level == 0) RedrawLevel(t, t.levels[0]);  // the bar item shows pressed
  OpenPopup(t, sub, {parent.Right, parent.Top}, parent, position, selectFirst);
  if (t.bar && level == 0 && !t.levels.empty()) RedrawLevel(t, t.levels[0]);
}

void Choose(Tracker& t, const MenuItem& it, TPoint at, bool byMouse) {
  t.chose = true;
  t.chosen = it.id;
  t.chosenAt = at;
  t.byMouse = byMouse;
  t.done = true;
}

/// Enter on the selected item of the deepest level, or a mnemonic's item.
void Activate(Tracker& t, size_t level, bool byMouse, TPoint at) {
  if (level >= t.levels.size()) return;
  const MenuItem* it = ItemOf(t.levels[level], t.levels[level].selected);
  if (!it || IsSeparator(*it)) return;
  if (it->flags & MF_POPUP) {
    OpenSubmenu(t, level, !byMouse);
    return;
  }
  if (IsGrey(*it)) return;
  Choose(t, *it, at, byMouse);
}

struct Hit {
  int level = -1;
  int item = -1;
};

Hit HitTest(Tracker& t, TPoint p) {
  for (int i = static_cast<int>(t.levels.size()) - 1; i >= 0; --i) {
    Level& l = t.levels[static_cast<size_t>(i)];
    for (size_t k = 0; k < l.layout.items.size(); ++k)
      if (Contains(ItemScreenRect(t, l, k), p)) return {i, static_cast<int>(k)};
    if (l.window && Contains(l.screen, p)) return {i, -1};
  }
  return {};
}

bool Selectable(const MenuItem& it) { return !IsSeparator(it); }

void MoveSelection(Tracker& t, size_t level, int step) {
  Level& l = t.levels[level];
  Menu* m = FindMenu(l.menu);
  if (!m || m->items.empty()) return;
  int n = static_cast<int>(m->items.size());
  int i = l.selected;
  for (int tries = 0; tries < n; ++tries) {
    i = i < 0 ? (step > 0 ? 0 : n - 1) : (i + step + n) % n;
    if (Selectable(m->items[static_cast<size_t>(i)])) {
      Select(t, level, i, false);
      return;
    }
  }
}

/// Moves along the bar to the next or previous item, keeping a pop-up open when one was.
void MoveOnBar(Tracker& t, int step) {
  bool wasOpen = t.levels.size() > 1;
  CloseLevelsAbove(t, 1);
  MoveSelection(t, 0, step);
  if (wasOpen) OpenSubmenu(t, 0, true);
}

/// The characters of "&" prefixes match case-blind.
char32_t Fold(char32_t c) { return CharLower(c); }

char32_t MnemonicOf(const std::string& text) {
  std::string label = SplitText(text).first;
  for (size_t i = 0; i + 1 < label.size(); ++i) {
    if (label[i] != '&') continue;
    if (label[i + 1] == '&') {
      ++i;
      continue;
    }
    size_t at = i + 1;
    return Fold(zyk::DecodeUtf8(label, at));
  }
  return 0;
}

void HandleChar(Tracker& t, char32_t c) {
  size_t level = t.levels.size() - 1;
  Level& l = t.levels[level];
  Menu* m = FindMenu(l.menu);
  if (!m) return;
  std::vector<int> matches;
  for (size_t i = 0; i < m->items.size(); ++i)
    if (!IsSeparator(m->items[i]) && MnemonicOf(m->items[i].text) == Fold(c) && Fold(c))
      matches.push_back(static_cast<int>(i));
  if (matches.size() == 1) {
    Select(t, level, matches[0], false);
    Activate(t, level, false, {0, 0});
    return;
  }
  if (matches.size() > 1) {
    auto next = std::find_if(matches.begin(), matches.end(), [&](int i) { return i > l.selected; });
    Select(t, level, next == matches.end() ? matches[0] : *next, false);
    return;
  }
  // Nobody has the letter: the owner may know better.
  LRESULT answer = 0;
  if (IsWindow(t.owner)) {
    UINT kind = (t.bar && level == 0) ? 0 : MF_POPUP;
    if (t.system) kind |= MF_SYSMENU;
    answer = SendMessage(t.owner, WM_MENUCHAR, MAKEWPARAM(static_cast<WORD>(c), static_cast<WORD>(kind)),
                         static_cast<LPARAM>(l.menu));
  }
  if (t.done || level >= t.levels.size()) return;
  int item = static_cast<int>(LOWORD(static_cast<uintptr_t>(answer)));
  switch (HIWORD(static_cast<uintptr_t>(answer))) {
    case MNC_EXECUTE:
      Select(t, level, item, false);
      Activate(t, level, false, {0, 0});
      break;
    case MNC_SELECT:
      Select(t, level, item, false);
      break;
    case MNC_CLOSE:
      t.done = true;
      break;
    default:
      MessageBeep(0);
  }
}

void HandleKey(Tracker& t, int vk) {
  if (t.levels.empty()) return;
  size_t deepest = t.levels.size() - 1;
  bool onBar = t.bar && deepest == 0;
  switch (vk) {
    case VK_UP:
    case VK_DOWN:
      if (onBar)
        OpenSubmenu(t, 0, true);
      else
        MoveSelection(t, deepest, vk == VK_DOWN ? 1 : -1);
      break;
    case VK_RIGHT: {
      if (onBar) {
        MoveSelection(t, 0, 1);
        break;
      }
      const MenuItem* it = ItemOf(t.levels[deepest], t.levels[deepest].selected);
      if (it && (it->flags & MF_POPUP) && !IsGrey(*it)) {
        OpenSubmenu(t, deepest, true);
      } else if (t.bar) {
        MoveOnBar(t, 1);
      } else if (t.mdiChildMenu && deepest == 0) {
        t.moveTo = kToBarFirst;
        t.done = true;
      }
      break;
    }
    case VK_LEFT:
      if (t.bar && deepest <= 1 && MaximizedMdiChild(t.owner)) {
        // From the first item onto the child's icon.
        Menu* m = FindMenu(t.levels[0].menu);
        int first = -1;
        for (size_t i = 0; m && i < m->items.size() && first < 0; ++i)
          if (Selectable(m->items[i])) first = static_cast<int>(i);
        if (t.levels[0].selected == first) {
          t.moveTo = kToChildMenu;
          t.done = true;
          break;
        }
      }
      if (t.mdiChildMenu && deepest == 0) {
        t.moveTo = kToBarLast;
        t.done = true;
        break;
      }
      if (onBar)
        MoveSelection(t, 0, -1);
      else if (t.bar && deepest == 1)
        MoveOnBar(t, -1);
      else if (deepest > 0)
        CloseLevelsAbove(t, deepest);
      break;
    case VK_RETURN:
      Activate(t, deepest, false, {0, 0});
      break;
    case VK_ESCAPE:
      if (deepest == 0 || (!t.bar && deepest == 0))
        t.done = true;
      else
        CloseLevelsAbove(t, deepest);
      break;
    case VK_MENU:
    case VK_F10:
      t.done = true;
      break;
    default:
      break;
  }
}

void StartHover(Tracker& t, int level, int item) {
  constexpr UINT delay = 400;  // the standard wait before a submenu opens under the pointer
  t.hoverLevel = level;
  t.hoverItem = item;
  t.hoverDue = TheDisplay().Now() + delay;
}

void HandleMouse(Tracker& t, UINT msg, TPoint p) {
  Hit h = HitTest(t, p);
  bool down = msg == WM_LBUTTONDOWN || msg == WM_RBUTTONDOWN || msg == WM_NCLBUTTONDOWN || msg == WM_NCRBUTTONDOWN ||
              msg == WM_LBUTTONDBLCLK || msg == WM_NCLBUTTONDBLCLK || msg == WM_RBUTTONDBLCLK;
  bool up = msg == WM_LBUTTONUP || msg == WM_RBUTTONUP || msg == WM_NCLBUTTONUP || msg == WM_NCRBUTTONUP;
  bool right = msg == WM_RBUTTONDOWN || msg == WM_RBUTTONUP || msg == WM_NCRBUTTONDOWN || msg == WM_NCRBUTTONUP ||
               msg == WM_RBUTTONDBLCLK;
  bool move = msg == WM_MOUSEMOVE || msg == WM_NCMOUSEMOVE;
  if (down) {
    t.keyboard = false;
    if (h.level < 0) {
      t.done = true;  // a press outside every menu closes them all
      // The second click of a double click on the window's icon closes the window.
      if (t.iconOpenedAt && Contains(t.exclude, p) && TheDisplay().Now() - *t.iconOpenedAt <= GetDoubleClickTime() &&
          !(GetMenuState(t.levels[0].menu, SC_CLOSE, MF_BYCOMMAND) & MF_GRAYED)) {
        t.chose = true;
        t.chosen = SC_CLOSE;
        t.chosenAt = p;
        t.byMouse = true;
      }
      return;
    }
    t.pressed = true;
    t.dragged = false;
    t.pressLevel = h.level;
    t.pressItem = h.item;
    t.pressWasOpen = t.levels.size() > static_cast<size_t>(h.level) + 1;
    if (h.item < 0) return;
    bool wasSelected = t.levels[static_cast<size_t>(h.level)].selected == h.item;
    Select(t, static_cast<size_t>(h.level), h.item, true);
    if (t.bar && h.level == 0) {
      if (wasSelected && t.pressWasOpen) {
        CloseLevelsAbove(t, 1);
        t.done = true;  // a second press on the open bar item closes the menu
        return;
      }
      OpenSubmenu(t, 0, false);
    } else {
      const MenuItem* it = ItemOf(t.levels[static_cast<size_t>(h.level)], h.item);
      if (it && (it->flags & MF_POPUP)) OpenSubmenu(t, static_cast<size_t>(h.level), false);
    }
    return;
  }
  if (up) {
    bool wasPressed = t.pressed;
    t.pressed = false;
    if (right && !(t.flags & TPM_RIGHTBUTTON) && !wasPressed) return;
    if (h.level < 0) {
      if (wasPressed && t.dragged) t.done = true;  // dragged off the menus and let go
      return;
    }
    if (h.item < 0) return;
    if (t.bar && h.level == 0) {
      // A click on the bar leaves its pop-up open; an item without one is a command.
      const MenuItem* it = ItemOf(t.levels[0], h.item);
      if (it && !(it->flags & MF_POPUP) && h.item == t.pressItem) Activate(t, 0, true, p);
      return;
    }
    if (right && !(t.flags & TPM_RIGHTBUTTON)) return;
    Select(t, static_cast<size_t>(h.level), h.item, true);
    const MenuItem* it = ItemOf(t.levels[static_cast<size_t>(h.level)], h.item);
    if (it && !(it->flags & MF_POPUP)) Activate(t, static_cast<size_t>(h.level), true, p);
    return;
  }
  if (!move) return;
  if (t.pressed && (h.level != t.pressLevel || h.item != t.pressItem)) t.dragged = true;
  if (h.level < 0 || h.item < 0) {
    // Off the items: the deepest level lets go of its selection unless it has a submenu open.
    size_t deepest = t.levels.size() - 1;
    if (h.level < 0 && t.levels[deepest].window) {
      const MenuItem* it = ItemOf(t.levels[deepest], t.levels[deepest].selected);
      if (!it || !(it->flags & MF_POPUP)) Select(t, deepest, -1, true);
    }
    t.hoverLevel = -1;
    return;
  }
  auto level = static_cast<size_t>(h.level);
  if (t.bar && level == 0) {
    // Along the bar the open pop-up follows the pointer.
    if (t.levels[0].selected == h.item) return;
    bool wasOpen = t.levels.size() > 1;
    if (!wasOpen && !t.pressed) {
      if (t.keyboard) Select(t, 0, h.item, true);
      return;
    }
    CloseLevelsAbove(t, 1);
    Select(t, 0, h.item, true);
    OpenSubmenu(t, 0, false);
    return;
  }
  if (t.levels[level].selected != h.item) {
    CloseLevelsAbove(t, level + 1);
    Select(t, level, h.item, true);
    const MenuItem* it = ItemOf(t.levels[level], h.item);
    if (it && (it->flags & MF_POPUP) && !IsGrey(*it))
      StartHover(t, h.level, h.item);
    else
      t.hoverLevel = -1;
  } else if (level + 1 < t.levels.size()) {
    // Back on the parent of the open submenu: nothing left to open.
    t.hoverLevel = -1;
  }
}

/// The loop itself; returns when the tracker is done.
void RunLoop(Tracker& t) {
  Desktop& d = TheDesktop();
  SetCapture(t.owner);
  HWND capture = GetCapture();
  while (!t.done) {
    if (!IsWindow(t.owner) || d.displayLost || t.levels.empty()) break;
    for (Level& l : t.levels) {
      Menu* m = FindMenu(l.menu);
      if (!m) {
        t.done = true;
        break;
      }
      if (m->version != l.version) {
        Relayout(t, l);
        RedrawLevel(t, l);
      }
    }
    if (t.done) break;
    if (capture && GetCapture() != capture) break;  // someone else took the pointer
    MSG m;
    if (!PeekMessage(&m, 0, 0, 0, PM_REMOVE)) {
      if (t.hoverLevel >= 0) {
        uint64_t now = TheDisplay().Now();
        if (now >= t.hoverDue) {
          auto level = static_cast<size_t>(t.hoverLevel);
          int item = t.hoverItem;
          t.hoverLevel = -1;
          if (level < t.levels.size() && t.levels[level].selected == item) OpenSubmenu(t, level, false);
          continue;
        }
        if (t.notify && IsWindow(t.owner))
          SendMessage(t.owner, WM_ENTERIDLE, MSGF_MENU, static_cast<LPARAM>(t.levels.back().window));
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(t.hoverDue - now), QS_ALLINPUT);
        continue;
      }
      if (t.notify && IsWindow(t.owner))
        SendMessage(t.owner, WM_ENTERIDLE, MSGF_MENU, static_cast<LPARAM>(t.levels.back().window));
      if (t.done) break;
      WaitMessage();
      continue;
    }
    if (m.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(m.wParam));  // for the loop outside
      break;
    }
    if (IsMouse(m.message)) {
      HandleMouse(t, m.message, m.pt);
    } else if (m.message == WM_MOUSELEAVE || m.message == WM_NCMOUSELEAVE) {
      t.held.push_back(m);
    } else if (IsKey(m.message)) {
      if (m.message == WM_KEYDOWN || m.message == WM_SYSKEYDOWN) {
        t.keyboard = true;
        int vk = static_cast<int>(m.wParam);
        if (vk == VK_UP || vk == VK_DOWN || vk == VK_LEFT || vk == VK_RIGHT || vk == VK_RETURN || vk == VK_ESCAPE ||
            vk == VK_MENU || vk == VK_F10) {
          HandleKey(t, vk);
        } else {
          TranslateMessage(&m);
        }
      } else if (m.message == WM_CHAR || m.message == WM_SYSCHAR) {
        HandleChar(t, static_cast<char32_t>(m.wParam));
      }
    } else {
      TranslateMessage(&m);
      DispatchMessage(&m);
    }
  }
  if (GetCapture() == t.owner) ReleaseCapture();
}

/// What every way into a menu loop shares: the notices before, the loop, the notices after, the choice.
UINT_PTR Track(Tracker& t, bool popup, std::function<bool()> open) {
  if (g_tracker) return 0;  // one menu at a time
  Restore<Tracker*> tracking(g_tracker, &t);
  HWND owner = t.owner;
  Notify(t, WM_ENTERMENULOOP, popup ? TRUE : FALSE, 0);
  if (IsWindow(owner) && open()) RunLoop(t);
  CloseLevelsAbove(t, 0);
  Notify(t, WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
  Notify(t, WM_EXITMENULOOP, popup ? TRUE : FALSE, 0);
  if (Window* w = Find(owner); w && t.bar) {
    t.levels.clear();
    g_tracker = nullptr;
    w->ncPaint = true;
    PaintNonClient(*w);
  }
  g_tracker = nullptr;
  if (!t.chose || !IsWindow(owner)) {
    for (const MSG& m : t.held) PostMessage(m.hwnd, m.message, m.wParam, m.lParam);
    return 0;
  }
  if (!(t.flags & TPM_RETURNCMD)) {
    if (t.system)
      PostMessage(owner, WM_SYSCOMMAND, t.chosen,
                  t.byMouse ? MAKELPARAM(static_cast<WORD>(t.chosenAt.X), static_cast<WORD>(t.chosenAt.Y)) : 0);
    else
      PostMessage(owner, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(t.chosen), 0), 0);
  }
  for (const MSG& m : t.held) PostMessage(m.hwnd, m.message, m.wParam, m.lParam);
  return t.chosen ? t.chosen : 1;
}

HWND RootWindow(HWND hwnd) {
  Window* w = Find(hwnd);
  return w ? RootOf(*w)->handle : 0;
}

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

bool StartBar(Tracker& t, HWND root);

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

}  // namespace

// ---------------------------------------------------------------------------
// The bar in the frame.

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

bool MenuLoopActive() { return g_tracker != nullptr; }

std::vector<OpenMenu> OpenMenus() {
  std::vector<OpenMenu> out;
  if (!g_tracker) return out;
  for (Level& l : g_tracker->levels) {
    OpenMenu o;
    o.menu = l.menu;
    o.bar = l.window == 0;
    o.selected = l.selected;
    if (Menu* m = FindMenu(l.menu)) {
      for (size_t i = 0; i < m->items.size(); ++i) {
        OpenMenuItem item;
        item.text = m->items[i].text;
        item.screen = ItemScreenRect(*g_tracker, l, i);
        item.submenu = (m->items[i].flags & MF_POPUP) != 0;
        item.separator = IsSeparator(m->items[i]);
        o.items.push_back(item);
      }
    }
    out.push_back(std::move(o));
  }
  return out;
}

}  // namespace zyk::user

namespace zyk::win {

using namespace zyk::user;

BOOL TrackPopupMenuEx(HMENU menu, UINT flags, int x, int y, HWND owner, const TPMPARAMS* params) {
  if (!FindMenu(menu) || !IsWindow(owner) || g_tracker) return FALSE;
  Tracker t;
  t.owner = owner;
  t.flags = flags;
  t.notify = !(flags & TPM_NONOTIFY);
  // The system menu of the owner's window sends its choice as WM_SYSCOMMAND.
  Window* root = Find(RootWindow(owner));
  t.system = root && root->systemMenu == menu;
  if (params) {
    t.exclude = params->rcExclude;
    t.hasExclude = true;
  }
  t.vertical = (flags & TPM_VERTICAL) != 0;
  UINT_PTR result = Track(t, true, [&] {
    Notify(t, WM_INITMENU, static_cast<WPARAM>(menu), 0);
    if (!FindMenu(menu) || !IsWindow(owner)) return false;
    Layout l = LayoutPopup(menu, owner);
    TPoint at{x, y};
    if (flags & TPM_CENTERALIGN)
      at.X -= l.size.cx / 2;
    else if (flags & TPM_RIGHTALIGN)
      at.X -= l.size.cx;
    if (flags & TPM_VCENTERALIGN)
      at.Y -= l.size.cy / 2;
    else if (flags & TPM_BOTTOMALIGN)
      at.Y -= l.size.cy;
    // A menu that would leave the screen opens on the other side of its point.
    TRect s = Screen();
    if (at.X + l.size.cx > s.Right && x - l.size.cx >= s.Left && !(flags & (TPM_CENTERALIGN | TPM_RIGHTALIGN)))
      at.X = x - l.size.cx;
    if (at.Y + l.size.cy > s.Bottom && y - l.size.cy >= s.Top && !(flags & (TPM_VCENTERALIGN | TPM_BOTTOMALIGN)))
      at.Y = y - l.size.cy;
    return OpenPopup(t, menu, at, std::nullopt, 0, false);
  });
  if (flags & TPM_RETURNCMD) return static_cast<BOOL>(t.chose ? t.chosen : 0);
  return result ? TRUE : FALSE;
}

BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND owner, const RECT*) {
  return TrackPopupMenuEx(menu, flags, x, y, owner, nullptr);
}

BOOL EndMenu() {
  if (!g_tracker) return FALSE;
  g_tracker->done = true;
  PostMessage(g_tracker->owner, WM_NULL, 0, 0);  // wakes the loop
  return TRUE;
}

BOOL GetMenuItemRect(HWND hwnd, HMENU menu, UINT position, RECT* rect) {
  if (!rect) return FALSE;
  if (g_tracker)
    for (Level& l : g_tracker->levels)
      if (l.menu == menu && position < l.layout.items.size()) {
        *rect = ItemScreenRect(*g_tracker, l, position);
        return TRUE;
      }
  Window* w = Find(hwnd);
  if (!w || w->menu != menu || !HasBar(*w)) return FALSE;
  int lines = 0;
  Layout l = LayoutBar(*w, w->rect.Width(), &lines);
  if (position >= l.items.size()) return FALSE;
  *rect = BarScreenRect(*w, l.items[position]);
  return TRUE;
}

}  // namespace zyk::win
