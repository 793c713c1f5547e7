// The modal loop that follows the mouse and the keyboard through the open menus until a choice or a cancel.
#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>

#include <zyk/platform/gdi/dc/dc.h>
#include <zyk/platform/rtl/guards.h>
#include <zyk/platform/rtl/sysutils/char_classes.h>
#include <zyk/platform/rtl/sysutils/utf8.h>
#include <zyk/platform/user/menus/detail/menu_tracking.h>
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

namespace zyk::user::tracking {

using namespace zyk::win;
using namespace zyk::user::look;

namespace {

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

/// Right: into the selected item's submenu, else along the bar, or from a child's menu back to the bar.
void KeyRight(Tracker& t, size_t deepest, bool onBar) {
  if (onBar) {
    MoveSelection(t, 0, 1);
    return;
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
}

/// Left: from the bar's first item onto a maximised child's icon, from the child's menu back to the bar, along
/// the bar, or out of a submenu.
void KeyLeft(Tracker& t, size_t deepest, bool onBar) {
  if (t.bar && deepest <= 1 && MaximizedMdiChild(t.owner)) {
    Menu* m = FindMenu(t.levels[0].menu);
    int first = -1;
    for (size_t i = 0; m && i < m->items.size() && first < 0; ++i)
      if (Selectable(m->items[i])) first = static_cast<int>(i);
    if (t.levels[0].selected == first) {
      t.moveTo = kToChildMenu;
      t.done = true;
      return;
    }
  }
  if (t.mdiChildMenu && deepest == 0) {
    t.moveTo = kToBarLast;
    t.done = true;
    return;
  }
  if (onBar)
    MoveSelection(t, 0, -1);
  else if (t.bar && deepest == 1)
    MoveOnBar(t, -1);
  else if (deepest > 0)
    CloseLevelsAbove(t, deepest);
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
    case VK_RIGHT:
      KeyRight(t, deepest, onBar);
      break;
    case VK_LEFT:
      KeyLeft(t, deepest, onBar);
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

/// A press: outside every menu it closes them (a double click on the window's icon closes the window); on an
/// item it selects it and opens its submenu, and a second press on the open bar item closes the menu.
void MousePress(Tracker& t, Hit h, TPoint p) {
  t.keyboard = false;
  if (h.level < 0) {
    t.done = true;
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
      t.done = true;
      return;
    }
    OpenSubmenu(t, 0, false);
  } else {
    const MenuItem* it = ItemOf(t.levels[static_cast<size_t>(h.level)], h.item);
    if (it && (it->flags & MF_POPUP)) OpenSubmenu(t, static_cast<size_t>(h.level), false);
  }
}

/// A release: on an item without a submenu it chooses it; dragged off the menus it closes them. The right button
/// chooses only with TPM_RIGHTBUTTON.
void MouseRelease(Tracker& t, Hit h, TPoint p, bool right) {
  bool wasPressed = t.pressed;
  t.pressed = false;
  if (right && !(t.flags & TPM_RIGHTBUTTON) && !wasPressed) return;
  if (h.level < 0) {
    if (wasPressed && t.dragged) t.done = true;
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
}

/// A move: the selection follows the pointer, along the bar with its pop-up, and a submenu opens after a wait.
void MouseMove(Tracker& t, Hit h) {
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

void HandleMouse(Tracker& t, UINT msg, TPoint p) {
  Hit h = HitTest(t, p);
  bool down = msg == WM_LBUTTONDOWN || msg == WM_RBUTTONDOWN || msg == WM_NCLBUTTONDOWN || msg == WM_NCRBUTTONDOWN ||
              msg == WM_LBUTTONDBLCLK || msg == WM_NCLBUTTONDBLCLK || msg == WM_RBUTTONDBLCLK;
  bool up = msg == WM_LBUTTONUP || msg == WM_RBUTTONUP || msg == WM_NCLBUTTONUP || msg == WM_NCRBUTTONUP;
  bool right = msg == WM_RBUTTONDOWN || msg == WM_RBUTTONUP || msg == WM_NCRBUTTONDOWN || msg == WM_NCRBUTTONUP ||
               msg == WM_RBUTTONDBLCLK;
  if (down)
    MousePress(t, h, p);
  else if (up)
    MouseRelease(t, h, p, right);
  else if (msg == WM_MOUSEMOVE || msg == WM_NCMOUSEMOVE)
    MouseMove(t, h);
}

/// A menu changed while it shows: laid out and drawn again. False when one of them is gone: the loop ends.
bool FollowMenuChanges(Tracker& t) {
  for (Level& l : t.levels) {
    Menu* m = FindMenu(l.menu);
    if (!m) {
      t.done = true;
      return false;
    }
    if (m->version != l.version) {
      Relayout(t, l);
      RedrawLevel(t, l);
    }
  }
  return true;
}

/// Nothing to fetch: a submenu whose wait is over opens, else the owner hears WM_ENTERIDLE and the loop waits
/// for input, or for the submenu's time.
void Idle(Tracker& t) {
  if (t.hoverLevel >= 0) {
    uint64_t now = TheDisplay().Now();
    if (now >= t.hoverDue) {
      auto level = static_cast<size_t>(t.hoverLevel);
      int item = t.hoverItem;
      t.hoverLevel = -1;
      if (level < t.levels.size() && t.levels[level].selected == item) OpenSubmenu(t, level, false);
      return;
    }
    if (t.notify && IsWindow(t.owner))
      SendMessage(t.owner, WM_ENTERIDLE, MSGF_MENU, static_cast<LPARAM>(t.levels.back().window));
    MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(t.hoverDue - now), QS_ALLINPUT);
    return;
  }
  if (t.notify && IsWindow(t.owner))
    SendMessage(t.owner, WM_ENTERIDLE, MSGF_MENU, static_cast<LPARAM>(t.levels.back().window));
  if (t.done) return;
  WaitMessage();
}

/// The pointer and the keys go to the menus; what else comes is dispatched as usual, pointer-leave notices held
/// back until the choice is delivered.
void HandleMessage(Tracker& t, MSG& m) {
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

/// The loop itself; returns when the tracker is done.
void RunLoop(Tracker& t) {
  Desktop& d = TheDesktop();
  SetCapture(t.owner);
  HWND capture = GetCapture();
  while (!t.done) {
    if (!IsWindow(t.owner) || d.displayLost || t.levels.empty()) break;
    if (!FollowMenuChanges(t)) break;
    if (capture && GetCapture() != capture) break;  // someone else took the pointer
    MSG m;
    if (!PeekMessage(&m, 0, 0, 0, PM_REMOVE)) {
      Idle(t);
      continue;
    }
    if (m.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(m.wParam));  // for the loop outside
      break;
    }
    HandleMessage(t, m);
  }
  if (GetCapture() == t.owner) ReleaseCapture();
}

}  // namespace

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

}  // namespace zyk::user::tracking

namespace zyk::user {

using namespace zyk::user::tracking;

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
