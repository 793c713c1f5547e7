// Menus: items, states and submenus behind menu handles; the menu bar of a
// window, pop-up menus and the loop that tracks them by mouse and keyboard.
#pragma once

#include <string>
#include <vector>

#include <zyk/platform/user/types.h>

namespace zyk::win {

constexpr UINT MFT_STRING = 0x0000, MFT_BITMAP = 0x0004, MFT_MENUBARBREAK = 0x0020, MFT_MENUBREAK = 0x0040,
               MFT_OWNERDRAW = 0x0100, MFT_RADIOCHECK = 0x0200, MFT_SEPARATOR = 0x0800, MFT_RIGHTORDER = 0x2000,
               MFT_RIGHTJUSTIFY = 0x4000;
constexpr UINT MFS_ENABLED = 0x0000, MFS_GRAYED = 0x0003, MFS_DISABLED = 0x0003, MFS_UNCHECKED = 0x0000,
               MFS_CHECKED = 0x0008, MFS_UNHILITE = 0x0000, MFS_HILITE = 0x0080, MFS_DEFAULT = 0x1000;
constexpr UINT MIIM_CHECKMARKS = 0x0008, MIIM_BITMAP = 0x0080;
constexpr UINT TPM_LEFTBUTTON = 0x0000, TPM_RIGHTBUTTON = 0x0002, TPM_LEFTALIGN = 0x0000, TPM_CENTERALIGN = 0x0004,
               TPM_RIGHTALIGN = 0x0008, TPM_TOPALIGN = 0x0000, TPM_VCENTERALIGN = 0x0010, TPM_BOTTOMALIGN = 0x0020,
               TPM_HORIZONTAL = 0x0000, TPM_VERTICAL = 0x0040, TPM_NONOTIFY = 0x0080, TPM_RETURNCMD = 0x0100,
               TPM_RECURSE = 0x0001, TPM_NOANIMATION = 0x4000;
/// Answers to WM_MENUCHAR, in the high word.
constexpr LRESULT MNC_IGNORE = 0, MNC_CLOSE = 1, MNC_EXECUTE = 2, MNC_SELECT = 3;
constexpr int MSGF_MENU = 2;
constexpr UINT WM_UNINITMENUPOPUP = 0x0125, WM_NCMOUSELEAVE = 0x02A2;

struct MENUITEMINFO {
  UINT cbSize = sizeof(MENUITEMINFO);
  UINT fMask = 0;
  UINT fType = 0;
  UINT fState = 0;
  UINT wID = 0;
  HMENU hSubMenu = 0;
  HBITMAP hbmpChecked = 0;
  HBITMAP hbmpUnchecked = 0;
  UINT_PTR dwItemData = 0;
  char* dwTypeData = nullptr;  ///< in: the text; out: a buffer of cch bytes, or null to ask the length
  UINT cch = 0;
  HBITMAP hbmpItem = 0;
};

struct TPMPARAMS {
  UINT cbSize = sizeof(TPMPARAMS);
  RECT rcExclude;  ///< screen rectangle the menu keeps clear of
};

HMENU CreateMenu();
HMENU CreatePopupMenu();
BOOL DestroyMenu(HMENU menu);
BOOL IsMenu(HMENU menu);
/// `item` is a command id, or the submenu's handle with MF_POPUP.
BOOL AppendMenu(HMENU menu, UINT flags, UINT_PTR item, const char* text);
/// `position` -1 appends.
BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT_PTR item, const char* text);
BOOL ModifyMenu(HMENU menu, UINT position, UINT flags, UINT_PTR item, const char* text);
/// Deletes the item and destroys its submenu.
BOOL DeleteMenu(HMENU menu, UINT position, UINT flags);
/// Takes the item out and keeps its submenu.
BOOL RemoveMenu(HMENU menu, UINT position, UINT flags);
DWORD CheckMenuItem(HMENU menu, UINT item, UINT check);
BOOL EnableMenuItem(HMENU menu, UINT item, UINT enable);
/// By command the search goes through submenus. 0xFFFFFFFF when not found.
UINT GetMenuState(HMENU menu, UINT item, UINT flags);
int GetMenuItemCount(HMENU menu);
UINT GetMenuItemID(HMENU menu, int position);
HMENU GetSubMenu(HMENU menu, int position);
int GetMenuString(HMENU menu, UINT item, char* buffer, int size, UINT flags);
std::string GetMenuString(HMENU menu, UINT item, UINT flags);
BOOL SetMenuDefaultItem(HMENU menu, UINT item, UINT byPosition);
HMENU GetMenu(HWND hwnd);
/// Gives a top-level window its menu bar (0 takes it away) and lays the frame out again.
BOOL SetMenu(HWND hwnd, HMENU menu);

BOOL GetMenuItemInfo(HMENU menu, UINT item, BOOL byPosition, MENUITEMINFO* info);
BOOL SetMenuItemInfo(HMENU menu, UINT item, BOOL byPosition, const MENUITEMINFO* info);
BOOL InsertMenuItem(HMENU menu, UINT item, BOOL byPosition, const MENUITEMINFO* info);
/// Checks `check` with a radio mark and clears the marks of the others from `first` to `last`.
BOOL CheckMenuRadioItem(HMENU menu, UINT first, UINT last, UINT check, UINT flags);
/// The command (or position) of the default item; -1 when there is none.
UINT GetMenuDefaultItem(HMENU menu, UINT byPosition, UINT flags);
/// Screen rectangle of an item in a window's menu bar, or of an open pop-up's item.
BOOL GetMenuItemRect(HWND hwnd, HMENU menu, UINT position, RECT* rect);

/// Shows a pop-up menu at a screen point and tracks it until a choice or a cancel. With
/// TPM_RETURNCMD the chosen command is returned (0 for none); otherwise the choice is posted to
/// `owner` as WM_COMMAND (WM_SYSCOMMAND for its system menu) and the result says whether there was one.
BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner, const RECT* ignored);
BOOL TrackPopupMenuEx(HMENU menu, UINT flags, int x, int y, HWND owner, const TPMPARAMS* params);
/// Closes the menu that is being tracked, as Esc to the end would.
BOOL EndMenu();

}  // namespace zyk::win

namespace zyk::user {

/// What an open menu shows, for test drivers that choose items as a person would.
struct OpenMenuItem {
  std::string text;  ///< as given, "&" and tab included
  TRect screen;      ///< empty for items that are not shown
  bool submenu = false;
  bool separator = false;
};
struct OpenMenu {
  win::HMENU menu = 0;
  bool bar = false;
  int selected = -1;
  std::vector<OpenMenuItem> items;
};

/// The levels of the menu being tracked, the bar (if any) first; empty outside a menu loop.
std::vector<OpenMenu> OpenMenus();
bool MenuLoopActive();

}  // namespace zyk::user
