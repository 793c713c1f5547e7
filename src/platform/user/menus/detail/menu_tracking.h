// Inside the window layer: the loop that tracks menus, its open levels (the bar and pop-ups in windows of their
// own) and what the bar, the system menu and TrackPopupMenu share of it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <zyk/platform/user/menus/menu_data.h>
#include <zyk/platform/user/menus/menu_draw.h>
#include <zyk/platform/user/windows/window_state.h>

namespace zyk::user::tracking {

using look::Layout;
using win::HMENU;
using win::HWND;
using win::MSG;
using win::UINT;
using win::UINT_PTR;

inline win::WPARAM MAKEWPARAM(win::WORD low, win::WORD high) {
  return static_cast<win::WPARAM>(static_cast<win::DWORD>(win::MAKELONG(low, high)));
}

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

inline Tracker* g_tracker = nullptr;
/// The bar item under the pointer while no menu is open: it shows raised.
inline HWND g_hotBar = 0;
inline int g_hotItem = -1;
/// A maximised MDI child's button in the frame's bar that is held down.
inline HWND g_pressedBar = 0;
inline int g_pressedButton = -1;  // 0 Minimize, 1 Restore, 2 Close

inline constexpr char kMenuClass[] = "#32768";

// The open levels.

TRect Screen();
TRect BarScreenRect(Window& w, const TRect& r);
void Relayout(Tracker& t, Level& l);
/// Item rectangles of a level on the screen.
TRect ItemScreenRect(Tracker& t, Level& l, size_t i);
void RedrawLevel(Tracker& t, Level& l);
const MenuItem* ItemOf(const Level& l, int i);
/// Tells the owner, unless the loop was asked to keep quiet.
void Notify(Tracker& t, UINT msg, win::WPARAM wParam, win::LPARAM lParam);
void Select(Tracker& t, size_t level, int item, bool byMouse);
void CloseLevelsAbove(Tracker& t, size_t keep);
/// Opens a pop-up level for `menu` whose top-left wants to be at `at`.
bool OpenPopup(Tracker& t, HMENU menu, TPoint at, std::optional<TRect> parentItem, int position, bool selectFirst);
/// Opens the submenu of the selected item of `level`, closing whatever was open beyond it.
void OpenSubmenu(Tracker& t, size_t level, bool selectFirst);
/// Enter on the selected item of the deepest level, or a mnemonic's item.
void Activate(Tracker& t, size_t level, bool byMouse, TPoint at);

/// The level and item under a screen point; -1 for none (item -1: on a pop-up, between items).
struct Hit {
  int level = -1;
  int item = -1;
};

Hit HitTest(Tracker& t, TPoint p);
inline bool Selectable(const MenuItem& it) { return !look::IsSeparator(it); }
/// Moves the selection of a level by `step` items, over separators, round the ends.
void MoveSelection(Tracker& t, size_t level, int step);
/// Moves along the bar to the next or previous item, keeping a pop-up open when one was.
void MoveOnBar(Tracker& t, int step);

// The loop.

/// A typed character: the item of its "&" prefix, or what the owner answers to WM_MENUCHAR.
void HandleChar(Tracker& t, char32_t c);
/// What every way into a menu loop shares: the notices before, the loop, the notices after, the choice.
UINT_PTR Track(Tracker& t, bool popup, std::function<bool()> open);

// The bar and the system menu.

HWND RootWindow(HWND hwnd);

}  // namespace zyk::user::tracking
