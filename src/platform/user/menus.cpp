// Menu data behind menu handles.
#include <algorithm>
#include <cstring>
#include <deque>
#include <memory>

#include <zyk/platform/user/menus.h>
#include <zyk/platform/user/window_state.h>
#include <zyk/platform/user/windows.h>

namespace zyk::user {

using namespace zyk::win;

namespace {

// An item uses either `id` or `submenu`, never both: MakeItem fills one according to MF_POPUP and
// leaves the other 0, so MF_POPUP must be tested before either is read.
struct MenuItem {
  UINT flags = 0;  ///< MF_ type and state bits
  UINT_PTR id = 0;
  HMENU submenu = 0;
  std::string text;
};

struct Menu {
  bool popup = false;
  std::vector<MenuItem> items;
  UINT defaultItem = UINT(-1);
};

// `generation` counts the uses of a slot and outlives each menu held in it. Handles carry the
// value from their creation, so a handle to a destroyed menu stops matching once the slot is
// retired.
struct MenuSlot {
  uint32_t generation = 1;
  std::unique_ptr<Menu> menu;
};

// Menus share the handle scheme of windows: index and generation; a bit set
// above both keeps the two kinds of handle apart.
constexpr int kIndexBits = 20;
constexpr HMENU kMenuTag = HMENU(1) << 62;
// Slots are reused but never erased, because an index inside a live handle must keep pointing at
// the same slot.
std::deque<MenuSlot> g_menus;
std::vector<uint32_t> g_freeMenus;

// Null covers a handle without the tag, an index past the slots and a stale generation. The first
// menu has index 0 and generation 1, so its handle is the tag plus 0x100000; once it is destroyed
// the slot holds generation 2 and that handle no longer resolves.
Menu* FindMenu(HMENU h) {
  if (!(h & kMenuTag)) return nullptr;
  h &= ~kMenuTag;
  uint32_t index = static_cast<uint32_t>(h & ((1u << kIndexBits) - 1));
  uint64_t generation = h >> kIndexBits;
  if (index >= g_menus.size() || g_menus[index].generation != generation) return nullptr;
  return g_menus[index].menu.get();
}

HMENU NewMenu(bool popup) {
  uint32_t index;
  if (!g_freeMenus.empty()) {
    index = g_freeMenus.back();
    g_freeMenus.pop_back();
  } else {
    index = static_cast<uint32_t>(g_menus.size());
    g_menus.emplace_back();
  }
  MenuSlot& slot = g_menus[index];
  slot.menu = std::make_unique<Menu>();
  slot.menu->popup = popup;
  return kMenuTag | (HMENU(slot.generation) << kIndexBits) | index;
}

constexpr UINT kStateBits = MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_HILITE | MF_DEFAULT;

/// The item by position, or by command searching through submenus.
MenuItem* Locate(HMENU menu, UINT item, UINT flags, Menu** owner = nullptr, size_t* index = nullptr) {
  Menu* m = FindMenu(menu);
  if (!m) return nullptr;
  if (flags & MF_BYPOSITION) {
    // `item` is unsigned, so a position of -1 also fails here.
    if (item >= m->items.size()) return nullptr;
    if (owner) *owner = m;
    if (index) *index = item;
    return &m->items[item];
  }
  for (size_t i = 0; i < m->items.size(); ++i) {
    MenuItem& it = m->items[i];
    // Submenu items keep `id` 0 and separators may carry any id, so both are passed over;
    // otherwise a search for command 0 would stop at the first submenu item.
    if (!(it.flags & MF_POPUP) && it.id == item && !(it.flags & MF_SEPARATOR)) {
      if (owner) *owner = m;
      if (index) *index = i;
      return &it;
    }
    // Depth first: a submenu is searched before the items after it. `owner` and `index` then
    // describe the submenu that holds the match, not the menu the search began in.
    if (it.flags & MF_POPUP)
      if (MenuItem* found = Locate(it.submenu, item, flags, owner, index)) return found;
  }
  return nullptr;
}

MenuItem MakeItem(UINT flags, UINT_PTR item, const char* text) {
  MenuItem it;
  // These bits say how a call addresses or changes an item, so they are not stored as part of its
  // state.
  it.flags = flags & ~(MF_BYPOSITION | MF_CHANGE | MF_APPEND | MF_DELETE | MF_REMOVE);
  if (flags & MF_POPUP)
    it.submenu = static_cast<HMENU>(item);
  else
    it.id = item;
  if (!(flags & (MF_SEPARATOR | MF_BITMAP | MF_OWNERDRAW)) && text) it.text = text;
  return it;
}

}  // namespace

}  // namespace zyk::user

namespace zyk::win {

using namespace zyk::user;

HMENU CreateMenu() { return NewMenu(false); }
HMENU CreatePopupMenu() { return NewMenu(true); }
BOOL IsMenu(HMENU menu) { return FindMenu(menu) ? TRUE : FALSE; }

BOOL DestroyMenu(HMENU menu) {
  Menu* m = FindMenu(menu);
  if (!m) return FALSE;
  // The submenu handles are copied out first, since resetting the slot frees the items they are
  // read from.
  std::vector<HMENU> subs;
  for (MenuItem& it : m->items)
    if (it.flags & MF_POPUP) subs.push_back(it.submenu);
  // The shift by 20 must equal kIndexBits, or the wrong slot would be freed.
  uint32_t index = static_cast<uint32_t>((menu & ~kMenuTag) & ((1u << 20) - 1));
  g_menus[index].menu.reset();
  // The slot is retired before the recursion, so a submenu that leads back to this menu finds a
  // dead handle and the recursion ends.
  g_menus[index].generation++;
  g_freeMenus.push_back(index);
  for (HMENU s : subs) DestroyMenu(s);
  return TRUE;
}

BOOL AppendMenu(HMENU menu, UINT flags, UINT_PTR item, const char* text) {
  return InsertMenu(menu, UINT(-1), flags | MF_BYPOSITION, item, text);
}

BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT_PTR item, const char* text) {
  Menu* m = FindMenu(menu);
  if (!m) return FALSE;
  // A submenu must be live before anything is inserted, so a failed call leaves the menu
  // unchanged.
  if ((flags & MF_POPUP) && !FindMenu(static_cast<HMENU>(item))) return FALSE;
  size_t at = m->items.size();
  if (flags & MF_BYPOSITION) {
    // Any position past the end appends: with 3 items, both 7 and -1 leave `at` at 3.
    if (position != UINT(-1) && position < m->items.size()) at = position;
  } else {
    Menu* owner = nullptr;
    size_t index = 0;
    // By command the new item goes before the match, in whichever submenu holds it. When nothing
    // matches, control falls through and the item is appended to `menu` itself.
    if (Locate(menu, position, MF_BYCOMMAND, &owner, &index)) {
      owner->items.insert(owner->items.begin() + static_cast<ptrdiff_t>(index), MakeItem(flags, item, text));
      return TRUE;
    }
  }
  m->items.insert(m->items.begin() + static_cast<ptrdiff_t>(at), MakeItem(flags, item, text));
  return TRUE;
}

BOOL ModifyMenu(HMENU menu, UINT position, UINT flags, UINT_PTR item, const char* text) {
  MenuItem* it = Locate(menu, position, flags);
  if (!it) return FALSE;
  *it = MakeItem(flags, item, text);
  return TRUE;
}

static BOOL Take(HMENU menu, UINT position, UINT flags, bool destroySubmenu) {
  Menu* owner = nullptr;
  size_t index = 0;
  MenuItem* it = Locate(menu, position, flags, &owner, &index);
  if (!it) return FALSE;
  // Read before the erase, which invalidates `it`. Locate matches submenu items only by position,
  // so a removal by command always leaves `sub` 0.
  HMENU sub = (it->flags & MF_POPUP) ? it->submenu : 0;
  owner->items.erase(owner->items.begin() + static_cast<ptrdiff_t>(index));
  if (sub && destroySubmenu) DestroyMenu(sub);
  return TRUE;
}

BOOL DeleteMenu(HMENU menu, UINT position, UINT flags) { return Take(menu, position, flags, true); }
BOOL RemoveMenu(HMENU menu, UINT position, UINT flags) { return Take(menu, position, flags, false); }

// `check` carries both the way to find the item and its new state; without MF_CHECKED the mark is
// cleared. The result is the previous MF_CHECKED bit, or -1 when no item is found.
DWORD CheckMenuItem(HMENU menu, UINT item, UINT check) {
  MenuItem* it = Locate(menu, item, check);
  if (!it) return DWORD(-1);
  DWORD old = it->flags & MF_CHECKED;
  it->flags = (it->flags & ~MF_CHECKED) | (check & MF_CHECKED);
  return old;
}

BOOL EnableMenuItem(HMENU menu, UINT item, UINT enable) {
  MenuItem* it = Locate(menu, item, enable);
  if (!it) return -1;
  BOOL old = static_cast<BOOL>(it->flags & (MF_GRAYED | MF_DISABLED));
  // Both bits are replaced together, so passing neither enables the item.
  it->flags = (it->flags & ~(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED));
  return old;
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags) {
  MenuItem* it = Locate(menu, item, flags);
  if (!it) return UINT(-1);
  UINT state = it->flags & (kStateBits | MF_SEPARATOR | MF_MENUBREAK | MF_MENUBARBREAK | MF_OWNERDRAW | MF_BITMAP);
  if (it->flags & MF_POPUP) {
    Menu* sub = FindMenu(it->submenu);
    // For a submenu the item count sits above the low byte: 3 items give 0x300, combined with the
    // low state bits and MF_POPUP. The mask keeps higher state bits from mixing with the count.
    state = (static_cast<UINT>(sub ? sub->items.size() : 0) << 8) | (state & 0xFF) | MF_POPUP;
  }
  return state;
}

int GetMenuItemCount(HMENU menu) {
  Menu* m = FindMenu(menu);
  return m ? static_cast<int>(m->items.size()) : -1;
}

UINT GetMenuItemID(HMENU menu, int position) {
  Menu* m = FindMenu(menu);
  if (!m || position < 0 || static_cast<size_t>(position) >= m->items.size()) return UINT(-1);
  const MenuItem& it = m->items[static_cast<size_t>(position)];
  if (it.flags & MF_POPUP) return UINT(-1);
  return static_cast<UINT>(it.id);
}

HMENU GetSubMenu(HMENU menu, int position) {
  Menu* m = FindMenu(menu);
  if (!m || position < 0 || static_cast<size_t>(position) >= m->items.size()) return 0;
  const MenuItem& it = m->items[static_cast<size_t>(position)];
  return (it.flags & MF_POPUP) ? it.submenu : 0;
}

std::string GetMenuString(HMENU menu, UINT item, UINT flags) {
  MenuItem* it = Locate(menu, item, flags);
  return it ? it->text : std::string();
}

int GetMenuString(HMENU menu, UINT item, char* buffer, int size, UINT flags) {
  MenuItem* it = Locate(menu, item, flags);
  if (!it) return 0;
  // Without a usable buffer the result is the full text length, not counting the terminator, so a
  // caller can size its buffer.
  if (!buffer || size <= 0) return static_cast<int>(it->text.size());
  // One byte is kept for the terminator: "Options" with size 5 copies "Opti" and returns 4.
  int n = std::min<int>(size - 1, static_cast<int>(it->text.size()));
  std::memcpy(buffer, it->text.data(), static_cast<size_t>(n));
  buffer[n] = 0;
  return n;
}

BOOL SetMenuDefaultItem(HMENU menu, UINT item, UINT byPosition) {
  Menu* m = FindMenu(menu);
  if (!m) return FALSE;
  // Marks are cleared before the lookup, so -1 simply leaves this menu's own items without a
  // default.
  for (MenuItem& it : m->items) it.flags &= ~MF_DEFAULT;
  if (item == UINT(-1)) return TRUE;
  MenuItem* it = Locate(menu, item, byPosition ? MF_BYPOSITION : MF_BYCOMMAND);
  if (!it) return FALSE;
  it->flags |= MF_DEFAULT;
  return TRUE;
}

HMENU GetMenu(HWND hwnd) {
  Window* w = Find(hwnd);
  return w && !(w->style & WS_CHILD) ? w->menu : 0;
}

BOOL SetMenu(HWND hwnd, HMENU menu) {
  Window* w = Find(hwnd);
  // A menu of 0 is accepted and detaches the current one. The menu replaced is not destroyed here,
  // so its handle stays valid.
  if (!w || (w->style & WS_CHILD) || (menu && !FindMenu(menu))) return FALSE;
  w->menu = menu;
  return TRUE;
}

}  // namespace zyk::win
