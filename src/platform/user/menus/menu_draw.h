// Inside the window layer: how menus lay out and draw their items in the classic
// look. Shared by the menu bar and the pop-up menus; not for code outside the room.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <zyk/platform/user/menus/menu_data.h>
#include <zyk/platform/user/windows/window_state.h>

namespace zyk::user::look {

constexpr int kPopupBorder = 3;   // raised edge and one pixel of face
constexpr int kCheckColumn = 18;  // left of the text: check and radio marks, item pictures
constexpr int kArrowColumn = 18;  // right of the text: the submenu arrow
constexpr int kShortCutGap = 16;  // between the text and its short cut
constexpr int kSeparatorHeight = 8;
constexpr int kBarPadding = 8;      // left and right of a bar item's text
constexpr int kBarBreakGap = 6;     // a column started by MF_MENUBARBREAK: its line and space
constexpr int kSubmenuOverlap = 3;  // a submenu covers its parent's border

struct Layout {
  std::vector<TRect> items;    // in the menu's own coordinates (the bar: window coordinates)
  std::vector<int> shortCutX;  // per item: where its short cut starts (pop-ups)
  std::vector<int> barBreaks;  // x of the lines between columns made by MF_MENUBARBREAK
  TSize size;                  // the pop-up window's size, border included
  int checkColumn = kCheckColumn;
  // The bar of an MDI frame whose child is maximised: the child's icon at the left of the first row and its
  // Minimize, Restore and Close buttons at the right (window coordinates).
  win::HWND mdiChild = 0;
  TRect mdiIcon, mdiMinimize, mdiRestore, mdiClose;
};

constexpr int kMdiIconWidth = 20;  // the small icon and its margins
constexpr int kMdiButtonWidth = 16, kMdiButtonHeight = 14;

std::pair<std::string, std::string> SplitText(const std::string& text);  ///< "Label\tShortCut"
TSize BitmapSize(win::HBITMAP bitmap);
bool IsSeparator(const MenuItem& it);
bool IsGrey(const MenuItem& it);
/// Items of a pop-up menu in its window's coordinates; owner-drawn items are measured by the owner.
Layout LayoutPopup(win::HMENU handle, win::HWND owner);
bool HasBar(const Window& w);
int BarLeft(Window& w);
int BarTop(Window& w);
/// The bar's items in window coordinates for a window `width` wide; `lines` gets the rows.
Layout LayoutBar(Window& w, int width, int* lines);

void Fill(win::HDC dc, TRect r, int sysColor);
void DrawBitmap(win::HDC dc, win::HBITMAP bitmap, int x, int y);
/// Text in the classic states: normal, highlighted, or grey (etched when not highlighted).
void MenuText(win::HDC dc, const std::string& text, TRect r, win::UINT format, bool grey, bool selected, bool bold,
              bool hidePrefix);
void DrawOwnerItem(win::HDC dc, win::HWND owner, win::HMENU menu, const MenuItem& it, TRect r, bool selected);
void PaintPopup(win::HDC dc, win::HMENU handle, const Layout& l, int selected, win::HWND owner, bool hidePrefix);

}  // namespace zyk::user::look
