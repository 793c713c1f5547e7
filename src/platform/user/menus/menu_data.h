// Inside the window layer: what a menu handle holds. Not for code outside the room.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <zyk/platform/user/painting/rect_set.h>
#include <zyk/platform/user/types.h>

namespace zyk::user {

struct Window;

struct MenuItem {
  win::UINT flags = 0;  ///< MF_ and MFT_ type and state bits
  win::UINT_PTR id = 0;
  win::HMENU submenu = 0;
  std::string text;
  win::HBITMAP bitmap = 0;      ///< the item's picture with MF_BITMAP
  win::HBITMAP itemBitmap = 0;  ///< a picture beside the text, in the check column
  win::UINT_PTR data = 0;
};

struct Menu {
  bool popup = false;
  std::vector<MenuItem> items;
  uint32_t version = 0;  ///< counts changes, so that an open menu lays itself out again
};

Menu* FindMenu(win::HMENU h);

// The menu bar in the non-client area, between caption and client.
/// Height of the bar of `w` at a given window width: one line of SM_CYMENU per row of items; 0 without a bar.
int MenuBarHeight(Window& w, int windowWidth);
/// The bar's rectangle in window coordinates; empty without one.
TRect MenuBarRect(Window& w);
/// Draws the bar, its top at `top` in window coordinates, within `clip` (root buffer coordinates).
void PaintMenuBar(Window& w, const RectSet& clip);

// The loops of the default window procedure.
/// WM_SYSCOMMAND SC_MOUSEMENU: a press on the bar (or, with `system`, on the window's icon).
void TrackMenuBarByMouse(win::HWND hwnd, TPoint screen, bool system);
/// The pointer moved: over an item of `hwnd`'s bar (0 when over none) while no menu is open, it shows raised.
void HoverMenuBar(win::HWND hwnd, TPoint screen);
/// WM_SYSCOMMAND SC_KEYMENU: Alt or F10 alone (key 0), Alt and a letter, or Alt and space.
void TrackMenuBarByKey(win::HWND hwnd, char32_t key);
/// SC_MOVE and SC_SIZE chosen by keyboard: arrows move or size, Enter keeps, Esc goes back.
void RunKeyboardMoveSize(win::HWND hwnd, bool size);

}  // namespace zyk::user
