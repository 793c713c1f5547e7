// Menu data behind menu handles.
#include <algorithm>
#include <cstring>
#include <deque>
#include <memory>

#include <zyk/platform/user/menus/menu_data.h>
#include <zyk/platform/user/menus/menus.h>
#include <zyk/platform/user/windows/window_state.h>
#include <zyk/platform/user/windows/windows.h>

namespace zyk::user {

using namespace zyk::win;

namespace {

// Keeps menus in a table of slots and hands out handles made of slot index and generation, so the
// handle of a destroyed menu stops resolving. FindMenu turns a handle into the menu, and Locate
// finds an item in it, by position or by command, and tells which menu of the tree holds it. Edits
// raise a menu's version through Touch; the menu loop compares it with the version it laid out and
// redraws on a difference. Items name their submenus by handle, so a submenu can be gone while its
// item remains and is looked up again at each use.
struct MenuSlot {
  uint32_t generation = 1;
  std::unique_ptr<Menu> menu;
};

// Menus share the handle scheme of windows: index and generation; a bit set
// above both keeps the two kinds of handle apart.
constexpr int kIndexBits = 20;
// The 32-bit generation starts at bit 20 and ends at bit 51, so it cannot run into this bit.
constexpr HMENU kMenuTag = HMENU(1) << 62;
// Slots are emptied but never removed, which keeps the index inside every handle meaningful.
std::deque<MenuSlot> g_menus;
std::vector<uint32_t> g_freeMenus;

// Reuses an emptied slot before growing the table. The first menu gets index 0 and generation 1,
// so its handle is the tag plus 0x100000; once it is destroyed, the next menu in that slot gets
// the tag plus 0x200000.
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
void Touch(Menu* m) {
  // Any difference in the number triggers a new layout, so an edit that skips this call may stay
  // undrawn while the menu is open.
  if (m) ++m->version;
}

// By position only this menu is looked at; by command the search goes depth first and the first
// match wins. The result points into the items vector, so an insert or erase there invalidates it.
// On failure owner and index keep what the caller put in them.
MenuItem* Locate(HMENU menu, UINT item, UINT flags, Menu** owner = nullptr, size_t* index = nullptr) {
  Menu* m = FindMenu(menu);
  if (!m) return nullptr;
  if (flags & MF_BYPOSITION) {
    if (item >= m->items.size()) return nullptr;
    if (owner) *owner = m;
    if (index) *index = item;
    return &m->items[item];
  }
  for (size_t i = 0; i < m->items.size(); ++i) {
    MenuItem& it = m->items[i];
    // Pop-ups carry a handle in place of a command and separators are no commands, so neither can
    // match by id.
    if (!(it.flags & MF_POPUP) && it.id == item && !(it.flags & MF_SEPARATOR)) {
      if (owner) *owner = m;
      if (index) *index = i;
      return &it;
    }
    // The same owner and index are handed down, so they end up naming the submenu that really
    // holds the item. A submenu that no longer exists yields null and the search goes on with the
    // next item.
    if (it.flags & MF_POPUP)
      if (MenuItem* found = Locate(it.submenu, item, flags, owner, index)) return found;
  }
  return nullptr;
}

// The item argument is a submenu handle with MF_POPUP and a command id otherwise; text changes its
// meaning with the flags as well.
MenuItem MakeItem(UINT flags, UINT_PTR item, const char* text) {
  MenuItem it;
  // MF_CHANGE, MF_APPEND, MF_DELETE and MF_REMOVE share their bits with MF_HILITE, MF_OWNERDRAW,
  // MFT_RADIOCHECK and MF_DEFAULT; here they can only mean the latter.
  it.flags = flags & ~MF_BYPOSITION;
  if (flags & MF_POPUP)
    it.submenu = static_cast<HMENU>(item);
  else
    it.id = item;
  // The order decides when flags are combined: with both MF_BITMAP and MF_OWNERDRAW the pointer is
  // taken as the picture.
  if (flags & MF_BITMAP)
    it.bitmap = reinterpret_cast<HBITMAP>(text);  // the picture comes in place of the text
  else if (flags & MF_OWNERDRAW)
    it.data = reinterpret_cast<UINT_PTR>(text);  // so does the owner's item data
  else if (!(flags & MF_SEPARATOR) && text)
    it.text = text;
  return it;
}

}  // namespace

// Null means a zero handle, one without the menu tag, an index past the table, or a generation
// that has moved on. The pointer is good only until the menu is destroyed.
Menu* FindMenu(HMENU h) {
  if (!(h & kMenuTag)) return nullptr;
  h &= ~kMenuTag;
  uint32_t index = static_cast<uint32_t>(h & ((1u << kIndexBits) - 1));
  // Compared in 64 bits, so stray bits above the generation make the handle fail too.
  uint64_t generation = h >> kIndexBits;
  if (index >= g_menus.size() || g_menus[index].generation != generation) return nullptr;
  return g_menus[index].menu.get();
}

}  // namespace zyk::user

namespace zyk::win {

using namespace zyk::user;

HMENU CreateMenu() { return NewMenu(false); }
HMENU CreatePopupMenu() { return NewMenu(true); }
BOOL IsMenu(HMENU menu) { return FindMenu(menu) ? TRUE : FALSE; }

BOOL DestroyMenu(HMENU menu) {
  Menu* m = FindMenu(menu);
  if (!m) return FALSE;
  // Copied out first, because resetting the slot frees the items that hold these handles.
  std::vector<HMENU> subs;
  for (MenuItem& it : m->items)
    if (it.flags & MF_POPUP) subs.push_back(it.submenu);
  uint32_t index = static_cast<uint32_t>((menu & ~kMenuTag) & ((1u << 20) - 1));
  g_menus[index].menu.reset();
  // Retired before the submenus are destroyed: a submenu that leads back here finds a dead handle,
  // and the recursion ends.
  g_menus[index].generation++;
  g_freeMenus.push_back(index);
  for (HMENU s : subs) DestroyMenu(s);
  return TRUE;
}

BOOL AppendMenu(HMENU menu, UINT flags, UINT_PTR item, const char* text) {
  return InsertMenu(menu, UINT(-1), flags | MF_BYPOSITION, item, text);
}

// By position, anything past the end appends: in a menu of three items, 1 inserts before the
// second and 7 goes last. By command the new item lands before the one found, possibly in a
// submenu; an unknown command appends to the menu itself.
BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT_PTR item, const char* text) {
  Menu* m = FindMenu(menu);
  if (!m) return FALSE;
  if ((flags & MF_POPUP) && !FindMenu(static_cast<HMENU>(item))) return FALSE;
  size_t at = m->items.size();
  if (flags & MF_BYPOSITION) {
    if (position != UINT(-1) && position < m->items.size()) at = position;
  } else {
    Menu* owner = nullptr;
    size_t index = 0;
    if (Locate(menu, position, MF_BYCOMMAND, &owner, &index)) {
      owner->items.insert(owner->items.begin() + static_cast<ptrdiff_t>(index), MakeItem(flags, item, text));
      Touch(owner);
      return TRUE;
    }
  }
  m->items.insert(m->items.begin() + static_cast<ptrdiff_t>(at), MakeItem(flags, item, text));
  Touch(m);
  return TRUE;
}

// The item is rebuilt from the flags, so a check mark or grey state not passed again is lost. Only
// the item bitmap and, unless it is owner-drawn, the item data carry over.
BOOL ModifyMenu(HMENU menu, UINT position, UINT flags, UINT_PTR item, const char* text) {
  Menu* owner = nullptr;
  MenuItem* it = Locate(menu, position, flags, &owner);
  if (!it) return FALSE;
  UINT_PTR data = it->data;
  HBITMAP picture = it->itemBitmap;
  *it = MakeItem(flags, item, text);
  if (!(flags & MF_OWNERDRAW)) it->data = data;
  it->itemBitmap = picture;
  Touch(owner);
  return TRUE;
}

// The submenu handle is read before the erase, which invalidates the item pointer. Without
// destroySubmenu the submenu lives on under its own handle.
static BOOL Take(HMENU menu, UINT position, UINT flags, bool destroySubmenu) {
  Menu* owner = nullptr;
  size_t index = 0;
  MenuItem* it = Locate(menu, position, flags, &owner, &index);
  if (!it) return FALSE;
  HMENU sub = (it->flags & MF_POPUP) ? it->submenu : 0;
  owner->items.erase(owner->items.begin() + static_cast<ptrdiff_t>(index));
  Touch(owner);
  if (sub && destroySubmenu) DestroyMenu(sub);
  return TRUE;
}

BOOL DeleteMenu(HMENU menu, UINT position, UINT flags) { return Take(menu, position, flags, true); }
BOOL RemoveMenu(HMENU menu, UINT position, UINT flags) { return Take(menu, position, flags, false); }

// The check argument carries both the lookup mode and the new state. The answer is the old
// MF_CHECKED bit, or -1 when there is no such item.
DWORD CheckMenuItem(HMENU menu, UINT item, UINT check) {
  Menu* owner = nullptr;
  MenuItem* it = Locate(menu, item, check, &owner);
  if (!it) return DWORD(-1);
  Touch(owner);
  DWORD old = it->flags & MF_CHECKED;
  it->flags = (it->flags & ~MF_CHECKED) | (check & MF_CHECKED);
  return old;
}

BOOL EnableMenuItem(HMENU menu, UINT item, UINT enable) {
  Menu* owner = nullptr;
  MenuItem* it = Locate(menu, item, enable, &owner);
  if (!it) return -1;
  Touch(owner);
  BOOL old = static_cast<BOOL>(it->flags & (MF_GRAYED | MF_DISABLED));
  // MF_ENABLED is zero, so passing neither bit enables the item.
  it->flags = (it->flags & ~(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED));
  return old;
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags) {
  MenuItem* it = Locate(menu, item, flags);
  if (!it) return UINT(-1);
  UINT state = it->flags & (kStateBits | MF_SEPARATOR | MF_MENUBREAK | MF_MENUBARBREAK | MF_OWNERDRAW | MF_BITMAP);
  if (it->flags & MF_POPUP) {
    Menu* sub = FindMenu(it->submenu);
    // A pop-up reports its item count above the low byte: three items and a check mark give 0x300
    // | 0x08 | 0x10 = 0x318.
    state = (static_cast<UINT>(sub ? sub->items.size() : 0) << 8) | (state & 0xFF) | MF_POPUP;
  }
  return state;
}

// An empty menu gives 0, a dead handle -1.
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

// An empty result can mean either a missing item or one without text.
std::string GetMenuString(HMENU menu, UINT item, UINT flags) {
  MenuItem* it = Locate(menu, item, flags);
  return it ? it->text : std::string();
}

int GetMenuString(HMENU menu, UINT item, char* buffer, int size, UINT flags) {
  MenuItem* it = Locate(menu, item, flags);
  if (!it) return 0;
  // Without a buffer the answer is the full length, not counting the terminator.
  if (!buffer || size <= 0) return static_cast<int>(it->text.size());
  // One byte is kept for the terminator: "Open" into a buffer of 3 stores "Op" and returns 2.
  int n = std::min<int>(size - 1, static_cast<int>(it->text.size()));
  std::memcpy(buffer, it->text.data(), static_cast<size_t>(n));
  buffer[n] = 0;
  return n;
}

BOOL SetMenuDefaultItem(HMENU menu, UINT item, UINT byPosition) {
  Menu* m = FindMenu(menu);
  if (!m) return FALSE;
  // Cleared before the lookup, so an unknown item returns FALSE with the old default already gone;
  // -1 stops after the clearing.
  for (MenuItem& it : m->items) it.flags &= ~MF_DEFAULT;
  Touch(m);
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

// A zero menu takes the bar away. The previous menu is not destroyed, and SWP_FRAMECHANGED has the
// frame worked out anew, since the bar takes part of it.
BOOL SetMenu(HWND hwnd, HMENU menu) {
  Window* w = Find(hwnd);
  if (!w || (w->style & WS_CHILD) || (menu && !FindMenu(menu))) return FALSE;
  w->menu = menu;
  SetWindowPos(hwnd, 0, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  return TRUE;
}

BOOL GetMenuItemInfo(HMENU menu, UINT item, BOOL byPosition, MENUITEMINFO* info) {
  MenuItem* it = info ? Locate(menu, item, byPosition ? MF_BYPOSITION : MF_BYCOMMAND) : nullptr;
  if (!it) return FALSE;
  if (info->fMask & (MIIM_TYPE | MIIM_FTYPE))
    info->fType = it->flags & (MFT_BITMAP | MFT_MENUBARBREAK | MFT_MENUBREAK | MFT_OWNERDRAW | MFT_RADIOCHECK |
                               MFT_SEPARATOR | MFT_RIGHTORDER | MFT_RIGHTJUSTIFY);
  if (info->fMask & MIIM_STATE) info->fState = it->flags & (MFS_GRAYED | MFS_CHECKED | MFS_HILITE | MFS_DEFAULT);
  if (info->fMask & MIIM_ID) info->wID = static_cast<UINT>(it->id);
  if (info->fMask & MIIM_SUBMENU) info->hSubMenu = (it->flags & MF_POPUP) ? it->submenu : 0;
  if (info->fMask & MIIM_DATA) info->dwItemData = it->data;
  if (info->fMask & MIIM_BITMAP) info->hbmpItem = it->itemBitmap;
  if (info->fMask & (MIIM_STRING | MIIM_TYPE)) {
    if (info->dwTypeData && info->cch > 0) {
      // On entry cch is the buffer size, on return the length copied: "Options" with cch 5 stores
      // "Opti" and sets cch to 4. Without a buffer it becomes 7.
      size_t n = std::min<size_t>(info->cch - 1, it->text.size());
      std::memcpy(info->dwTypeData, it->text.data(), n);
      info->dwTypeData[n] = 0;
      info->cch = static_cast<UINT>(n);
    } else {
      info->cch = static_cast<UINT>(it->text.size());
    }
  }
  return TRUE;
}

// Type, state and the pop-up bit share one flags word, so each group is masked out and replaced by
// itself, and fields not named in fMask stay as they are.
static void ApplyItemInfo(MenuItem& it, const MENUITEMINFO& info) {
  constexpr UINT kTypeBits = MFT_BITMAP | MFT_MENUBARBREAK | MFT_MENUBREAK | MFT_OWNERDRAW | MFT_RADIOCHECK |
                             MFT_SEPARATOR | MFT_RIGHTORDER | MFT_RIGHTJUSTIFY;
  if (info.fMask & (MIIM_TYPE | MIIM_FTYPE)) it.flags = (it.flags & ~kTypeBits) | (info.fType & kTypeBits);
  if (info.fMask & MIIM_STATE)
    it.flags = (it.flags & ~(MFS_GRAYED | MFS_CHECKED | MFS_HILITE | MFS_DEFAULT)) |
               (info.fState & (MFS_GRAYED | MFS_CHECKED | MFS_HILITE | MFS_DEFAULT));
  if (info.fMask & MIIM_ID) it.id = info.wID;
  if (info.fMask & MIIM_SUBMENU) {
    it.submenu = info.hSubMenu;
    // The bit follows the handle, so a zero submenu turns the item back into a plain one.
    it.flags = info.hSubMenu ? (it.flags | MF_POPUP) : (it.flags & ~MF_POPUP);
  }
  if (info.fMask & MIIM_DATA) it.data = info.dwItemData;
  if (info.fMask & MIIM_BITMAP) it.itemBitmap = info.hbmpItem;
  if (info.fMask & (MIIM_STRING | MIIM_TYPE)) {
    // Tests the type just stored above, so a switch to MFT_BITMAP in the same call already reads
    // dwTypeData as a picture.
    if ((it.flags & MFT_BITMAP) && (info.fMask & MIIM_TYPE))
      it.bitmap = reinterpret_cast<HBITMAP>(info.dwTypeData);
    else
      it.text = info.dwTypeData ? info.dwTypeData : "";
  }
}

BOOL SetMenuItemInfo(HMENU menu, UINT item, BOOL byPosition, const MENUITEMINFO* info) {
  Menu* owner = nullptr;
  MenuItem* it = info ? Locate(menu, item, byPosition ? MF_BYPOSITION : MF_BYCOMMAND, &owner) : nullptr;
  if (!it) return FALSE;
  // Checked before anything is applied, so a refused call leaves the item unchanged.
  if ((info->fMask & MIIM_SUBMENU) && info->hSubMenu && !FindMenu(info->hSubMenu)) return FALSE;
  ApplyItemInfo(*it, *info);
  Touch(owner);
  return TRUE;
}

BOOL InsertMenuItem(HMENU menu, UINT item, BOOL byPosition, const MENUITEMINFO* info) {
  if (!info || !FindMenu(menu)) return FALSE;
  if ((info->fMask & MIIM_SUBMENU) && info->hSubMenu && !FindMenu(info->hSubMenu)) return FALSE;
  MenuItem it;
  ApplyItemInfo(it, *info);
  Menu* owner = FindMenu(menu);
  size_t at = owner->items.size();
  if (byPosition) {
    if (item < owner->items.size()) at = item;
  } else {
    size_t index = 0;
    // A hit moves owner to the menu holding the item; a miss leaves the top menu and its end as
    // the place.
    if (Locate(menu, item, MF_BYCOMMAND, &owner, &index)) at = index;
  }
  owner->items.insert(owner->items.begin() + static_cast<ptrdiff_t>(at), std::move(it));
  Touch(owner);
  return TRUE;
}

// Both ends of the range count, and submenus are not searched. With ids 10 to 12 and check 11,
// items 10 and 12 lose their mark and 11 gets it as a radio mark. The range is cleared even when
// check lies outside it and the answer is FALSE.
BOOL CheckMenuRadioItem(HMENU menu, UINT first, UINT last, UINT check, UINT flags) {
  Menu* m = FindMenu(menu);
  if (!m) return FALSE;
  bool found = false;
  if (flags & MF_BYPOSITION) {
    if (first > last || last >= m->items.size()) return FALSE;
    for (UINT i = first; i <= last; ++i) {
      MenuItem& it = m->items[i];
      it.flags &= ~MF_CHECKED;
      if (i == check) it.flags |= MF_CHECKED | MFT_RADIOCHECK, found = true;
    }
  } else {
    for (MenuItem& it : m->items) {
      if ((it.flags & (MF_POPUP | MF_SEPARATOR)) || it.id < first || it.id > last) continue;
      it.flags &= ~MF_CHECKED;
      if (it.id == check) it.flags |= MF_CHECKED | MFT_RADIOCHECK, found = true;
    }
  }
  Touch(m);
  return found ? TRUE : FALSE;
}

// Looks at this menu's own items only; -1 means no default or a dead handle.
UINT GetMenuDefaultItem(HMENU menu, UINT byPosition, UINT) {
  Menu* m = FindMenu(menu);
  if (!m) return UINT(-1);
  for (size_t i = 0; i < m->items.size(); ++i)
    if (m->items[i].flags & MF_DEFAULT) return byPosition ? static_cast<UINT>(i) : static_cast<UINT>(m->items[i].id);
  return UINT(-1);
}

}  // namespace zyk::win
