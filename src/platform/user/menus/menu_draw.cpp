// Menus in the classic look: how pop-up menus and the menu bar lay out their
// items, and how they draw them.
#include <zyk/platform/user/menus/menu_draw.h>

#include <algorithm>

#include <zyk/platform/gdi/bitmaps/bitmap.h>
#include <zyk/platform/gdi/bitmaps/blit.h>
#include <zyk/platform/gdi/dc/dc.h>
#include <zyk/platform/gdi/dc/objects.h>
#include <zyk/platform/gdi/dc/sys_colors.h>
#include <zyk/platform/gdi/guards.h>
#include <zyk/platform/gdi/shapes/edge.h>
#include <zyk/platform/gdi/shapes/rect.h>
#include <zyk/platform/gdi/text/draw_text.h>
#include <zyk/platform/gdi/text/font.h>
#include <zyk/platform/gdi/text/text.h>
#include <zyk/platform/user/menus/detail/bar_highlight.h>
#include <zyk/platform/user/menus/menu_data.h>
#include <zyk/platform/user/menus/menus.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/painting/nonclient.h>
#include <zyk/platform/user/painting/window_dc_guard.h>
#include <zyk/platform/user/windows/window_state.h>
#include <zyk/platform/user/windows/windows.h>

namespace zyk::user::look {

using namespace zyk::win;

// ---------------------------------------------------------------------------
// Fonts and measures.

namespace {

// Lays out and draws pop-up menus and the menu bar. LayoutPopup and LayoutBar measure a menu's
// items and return a Layout of rectangles and column positions; PaintPopup and PaintMenuBar draw
// from such a Layout. The measuring and drawing paths share the font, the text splitting and the
// column constants, so a change to one side needs the same change on the other. Owner-drawn items
// are measured and drawn by messages to the owner, whose handlers may change the menu or destroy
// the window, so items are copied first and handles are looked up again afterwards.
HFONT MenuFont(bool bold) {
  // Both fonts are created on the first call, whichever weight is asked for, and stay in use for
  // later calls, so callers must not delete them. The negative height asks for a character height
  // of 11 rather than a cell height.
  static HFONT normal = CreateFont(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "MS Sans Serif");
  static HFONT heavy = CreateFont(-11, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "MS Sans Serif");
  return bold ? heavy : normal;
}

/// Width and height of a label with its "&" prefixes, in the given weight.
TSize LabelSize(HDC dc, const std::string& text, bool bold) {
  if (text.empty()) return {0, 0};
  gdi::SelectedObject font(dc, MenuFont(bold));
  RECT r{0, 0, 0, 0};
  // DT_CALCRECT only fills in the rectangle and draws nothing. Without DT_NOPREFIX a "&" marks the
  // next letter and takes no width itself.
  DrawText(dc, text.c_str(), static_cast<int>(text.size()), &r, DT_SINGLELINE | DT_CALCRECT);
  return {r.Width(), r.Height()};
}

// Reads the font selected in `dc` at the time, so the menu font has to be selected before the
// call, as LayoutPopup does.
int FontHeight(HDC dc) {
  TEXTMETRIC tm{};
  GetTextMetrics(dc, &tm);
  return tm.tmHeight;
}

}  // namespace

/// The label and the short cut of "Label\tShortCut".
std::pair<std::string, std::string> SplitText(const std::string& text) {
  size_t tab = text.find('\t');
  // Without a tab the whole text is the label. Only the first tab splits: "Open\tCtrl+O" gives
  // "Open" and "Ctrl+O", and a further tab would stay in the second part.
  if (tab == std::string::npos) return {text, {}};
  return {text.substr(0, tab), text.substr(tab + 1)};
}

TSize BitmapSize(HBITMAP bitmap) {
  BITMAP info{};
  // A null handle and a failed GetObject both give {0, 0}, which DrawBitmap takes as nothing to
  // draw.
  if (!bitmap || !GetObject(bitmap, sizeof(info), &info)) return {0, 0};
  return {info.bmWidth, info.bmHeight};
}

bool IsSeparator(const MenuItem& it) {
  // MF_SEPARATOR gives way to the pop-up, owner-draw and bitmap bits: an item with one of those is
  // laid out and painted as that kind.
  return (it.flags & MF_SEPARATOR) && !(it.flags & (MF_POPUP | MF_OWNERDRAW | MF_BITMAP));
}
// Grey and disabled items look the same here; DrawOwnerItem passes the two states on separately.
bool IsGrey(const MenuItem& it) { return (it.flags & (MF_GRAYED | MF_DISABLED)) != 0; }

// ---------------------------------------------------------------------------
// Layout.

/// Asks the owner for the size of an owner-drawn item.
static TSize MeasureOwnerDrawn(HWND owner, const MenuItem& it) {
  MEASUREITEMSTRUCT mi;
  mi.CtlType = ODT_MENU;
  mi.itemID = static_cast<UINT>(it.id);
  mi.itemData = it.data;
  // Filled in before the message, so an owner that leaves the height alone gets an ordinary row.
  mi.itemHeight = static_cast<UINT>(GetSystemMetrics(SM_CYMENU) - 2);
  if (owner) SendMessage(owner, WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&mi));
  return {static_cast<int>(mi.itemWidth), static_cast<int>(mi.itemHeight)};
}

namespace {

/// What an item of a pop-up needs: its height, and the widths of its label, its short cut, or the whole of it
/// (owner-drawn items and pictures).
struct Cell {
  // Owner-drawn items and pictures use `whole`, text items use `label` and `shortCut`, and
  // separators have a height alone. Fields left at 0 don't affect the column maxima in
  // PlaceColumns.
  int height = 0, label = 0, shortCut = 0, whole = 0;
};

std::vector<Cell> MeasureCells(const std::vector<MenuItem>& items, HWND owner, HDC dc, int checkColumn) {
  // A text row is as high as the system metric allows for, or higher if the font needs it: with
  // SM_CYMENU 19 and a font height of 13, both sides give 17.
  const int textHeight = std::max(GetSystemMetrics(SM_CYMENU) - 2, FontHeight(dc) + 4);
  std::vector<Cell> cells(items.size());
  for (size_t i = 0; i < items.size(); ++i) {
    const MenuItem& it = items[i];
    Cell& c = cells[i];
    if (it.flags & MF_OWNERDRAW) {
      TSize s = MeasureOwnerDrawn(owner, it);
      c.height = s.cy, c.whole = s.cx;
    } else if (it.flags & MF_BITMAP) {
      TSize s = BitmapSize(it.bitmap);
      // The height is at least 1, so an item whose bitmap is missing still takes up a row of
      // pixels.
      c.height = std::max(s.cy, 1), c.whole = checkColumn + s.cx + kArrowColumn;
    } else if (IsSeparator(it)) {
      c.height = kSeparatorHeight;
    } else {
      auto [label, shortCut] = SplitText(it.text);
      // A default item is drawn bold, so it is measured bold too; in the normal weight its label
      // could come out too narrow.
      c.label = LabelSize(dc, label, (it.flags & MF_DEFAULT) != 0).cx;
      c.shortCut = LabelSize(dc, shortCut, (it.flags & MF_DEFAULT) != 0).cx;
      c.height = textHeight;
      // The 2 extra pixels leave room for the one-pixel sunken frame that PaintCheckColumn draws
      // around the picture of a checked item.
      if (it.itemBitmap) c.height = std::max(c.height, BitmapSize(it.itemBitmap).cy + 2);
    }
  }
  return cells;
}

/// Lays the items out in columns, a new one at each item that breaks; items of a column share its width.
void PlaceColumns(Layout& l, const std::vector<MenuItem>& items, const std::vector<Cell>& cells) {
  l.items.resize(items.size());
  l.shortCutX.assign(items.size(), 0);
  int x = kPopupBorder, bottom = kPopupBorder;
  size_t first = 0;
  while (first < items.size()) {
    // Starting at `first + 1` gives each column at least one item, so the outer loop moves on, and
    // a break flag on the menu's first item has no effect.
    size_t end = first + 1;
    while (end < items.size() && !(items[end].flags & (MF_MENUBREAK | MF_MENUBARBREAK))) ++end;
    int labels = 0, shortCuts = 0, wholes = 0;
    for (size_t i = first; i < end; ++i) {
      labels = std::max(labels, cells[i].label);
      shortCuts = std::max(shortCuts, cells[i].shortCut);
      wholes = std::max(wholes, cells[i].whole);
    }
    // The widest label and the widest short cut may come from different items, since short cuts
    // line up in a column of their own. With a check column of 18, labels of 60 and short cuts of
    // 40, the width is 18 + 60 + 16 + 40 + 18 = 152. Without short cuts the gap is dropped as
    // well, giving 96.
    int width = std::max(wholes, l.checkColumn + labels + (shortCuts ? kShortCutGap + shortCuts : 0) + kArrowColumn);
    int y = kPopupBorder;
    for (size_t i = first; i < end; ++i) {
      l.items[i] = {x, y, x + width, y + cells[i].height};
      // The same x for the whole column, past its widest label: a column at 3 with labels of 60
      // puts its short cuts at 3 + 18 + 60 + 16 = 97.
      l.shortCutX[i] = x + l.checkColumn + labels + kShortCutGap;
      y += cells[i].height;
    }
    bottom = std::max(bottom, y);
    x += width;
    if (end < items.size() && (items[end].flags & MF_MENUBARBREAK)) {
      // The line is two pixels wide, a shadow at this x and a highlight at x + 1. In the gap of 6
      // it starts 2 pixels in, which leaves 2 free on either side.
      l.barBreaks.push_back(x + kBarBreakGap / 2 - 1);
      x += kBarBreakGap;
    }
    first = end;
  }
  // The last column's items reach the border.
  l.size = {x + kPopupBorder, bottom + kPopupBorder};
}

}  // namespace

Layout LayoutPopup(HMENU handle, HWND owner) {
  Layout l;
  Menu* m = FindMenu(handle);
  // A handle without a menu gives a layout without items, which the painting loops accept.
  if (!m) return l;
  std::vector<MenuItem> items = m->items;  // owners answering WM_MEASUREITEM may change the menu
  gdi::MemoryDC measure;                   // measures in the menu font
  gdi::SelectedObject measureFont(measure, MenuFont(false));
  // Has to come before the items are placed, since widths and short cut positions build on the
  // check column. A picture 20 wide widens it to 26; one 10 wide leaves it at 18.
  for (const MenuItem& it : items)
    if (it.itemBitmap) l.checkColumn = std::max(l.checkColumn, BitmapSize(it.itemBitmap).cx + 6);
  PlaceColumns(l, items, MeasureCells(items, owner, measure.Get(), l.checkColumn));
  // An empty menu still shows as a small box, 42 by 14, in place of the 6 by 6 of bare borders
  // that PlaceColumns gives.
  if (items.empty()) l.size = {2 * kPopupBorder + kCheckColumn + kArrowColumn, 2 * kPopupBorder + kSeparatorHeight};
  return l;
}

// A WS_CHILD window never has a bar, even when its `menu` is set.
bool HasBar(const Window& w) { return w.menu && !(w.style & WS_CHILD) && FindMenu(w.menu); }

int BarLeft(Window& w) {
  // The client and static edges are masked out because they lie around the client area, inside the
  // bar; counting them would shift the bar inwards. BarTop does the same.
  TRect f = FrameInsets(w.style, w.exStyle & ~(WS_EX_CLIENTEDGE | WS_EX_STATICEDGE));
  return f.Left;
}
int BarTop(Window& w) {
  TRect f = FrameInsets(w.style, w.exStyle & ~(WS_EX_CLIENTEDGE | WS_EX_STATICEDGE));
  return f.Top;
}

/// The bar's items in window coordinates for a window `width` wide; `lines` gets the rows.
Layout LayoutBar(Window& w, int width, int* lines) {
  Layout l;
  *lines = 0;
  Menu* m = FindMenu(w.menu);
  if (!m) return l;
  const int row = GetSystemMetrics(SM_CYMENU);
  int left = BarLeft(w), right = width - left;
  const int top = BarTop(w);
  // The assignment is meant: it stores the maximised child, if there is one, and tests it.
  // PaintMenuBar later draws the child's parts when the field is set.
  if ((l.mdiChild = MaximizedMdiChild(w.handle))) {
    l.mdiIcon = {left, top, left + kMdiIconWidth, top + row};
    const int y = top + (row - kMdiButtonHeight) / 2;
    // The buttons are placed from the right edge inwards, each from the one before. With `right`
    // at 400, Close starts at 382, Restore at 364 and Minimize at 348, with no gap between the
    // last two. The items then end at 346.
    l.mdiClose = Bounds(right - 2 - kMdiButtonWidth, y, kMdiButtonWidth, kMdiButtonHeight);
    l.mdiRestore = Bounds(l.mdiClose.Left - 2 - kMdiButtonWidth, y, kMdiButtonWidth, kMdiButtonHeight);
    l.mdiMinimize = Bounds(l.mdiRestore.Left - kMdiButtonWidth, y, kMdiButtonWidth, kMdiButtonHeight);
    left = l.mdiIcon.Right;
    // In a window too narrow for the buttons, the room for items shrinks to zero rather than
    // turning negative.
    right = std::max(left, l.mdiMinimize.Left - 2);
  }
  gdi::MemoryDC measure;  // measures in the menu font
  gdi::SelectedObject measureFont(measure, MenuFont(false));
  l.items.resize(m->items.size());
  int x = left, y = top;
  *lines = 1;
  // A copy, because an owner answering WM_MEASUREITEM may change the menu while the loop runs. The
  // layout's items were sized from the same state, so the indices match.
  std::vector<MenuItem> items = m->items;
  for (size_t i = 0; i < items.size(); ++i) {
    const MenuItem& it = items[i];
    int itemWidth;
    if (it.flags & MF_OWNERDRAW)
      itemWidth = MeasureOwnerDrawn(w.handle, it).cx;
    else if (it.flags & MF_BITMAP)
      itemWidth = BitmapSize(it.bitmap).cx + 2 * kBarPadding;
    else
      itemWidth = LabelSize(measure.Get(), SplitText(it.text).first, false).cx + 2 * kBarPadding;
    // `x > left` keeps the first item of a row from wrapping, so an item wider than the bar takes
    // a row of its own instead of leaving an empty one. With `right` at 200, an item of width 60
    // at x 150 would end at 210 and moves to the next row.
    bool wrap = x > left && (x + itemWidth > right || (it.flags & (MF_MENUBREAK | MF_MENUBARBREAK)));
    if (wrap) {
      x = left;
      y += row;
      ++*lines;
    }
    l.items[i] = {x, y, x + itemWidth, y + row};
    x += itemWidth;
  }
  // MFT_RIGHTJUSTIFY takes the item and those after it on its row to the right edge.
  for (size_t i = 0; i < items.size(); ++i) {
    if (!(items[i].flags & MFT_RIGHTJUSTIFY)) continue;
    // Items on the same row share their top, so this finds the row's last item. If that ends at
    // 250 and the right edge is 400, the group moves by 150.
    size_t end = i;
    while (end + 1 < items.size() && l.items[end + 1].Top == l.items[i].Top) ++end;
    int shift = right - l.items[end].Right;
    // A row that already reaches or passes the right edge has no positive shift and stays where it
    // is.
    for (size_t k = i; k <= end && shift > 0; ++k) l.items[k] = Offset(l.items[k], {shift, 0});
    // Goes on after this row, so a second right-justified item on it is not moved again.
    i = end;
  }
  return l;
}

// ---------------------------------------------------------------------------
// Drawing.

void Fill(HDC dc, TRect r, int sysColor) {
  RECT rc = r;
  // The brush belongs to the system and must not be deleted, unlike the one Glyph creates.
  FillRect(dc, &rc, GetSysColorBrush(sysColor));
}

namespace {
/// Draws a small glyph given as rows of '#' in one colour.
void Glyph(HDC dc, std::initializer_list<const char*> rows, int x, int y, COLORREF color) {
  gdi::OwnedObject brush(CreateSolidBrush(color));
  int row = 0;
  for (const char* line : rows) {
    // There is no step in the loop header, as the body moves `i` past a blank or a whole run. Each
    // run becomes one filled rectangle: "#...###" fills columns 0 to 1 and 4 to 7, right ends
    // excluded.
    for (int i = 0; line[i];) {
      if (line[i] != '#') {
        ++i;
        continue;
      }
      int start = i;
      while (line[i] == '#') ++i;
      RECT r{x + start, y + row, x + i, y + row + 1};
      FillRect(dc, &r, brush.Get());
    }
    ++row;
  }
}

void CheckGlyph(HDC dc, TRect cell, bool radio, COLORREF color) {
  int cx = (cell.Left + cell.Right) / 2, cy = (cell.Top + cell.Bottom) / 2;
  if (radio)
    Glyph(dc, {".##.", "####", "####", ".##."}, cx - 2, cy - 2, color);
  else
    Glyph(dc, {"......#", ".....##", "#...###", "##.###.", "#####..", ".###...", "..#...."}, cx - 4, cy - 3, color);
}

// The glyph is 4 wide and 7 high, so the offsets of 2 and 3 centre it in the cell.
void ArrowGlyph(HDC dc, TRect cell, COLORREF color) {
  int cx = (cell.Left + cell.Right) / 2, cy = (cell.Top + cell.Bottom) / 2;
  Glyph(dc, {"#", "##", "###", "####", "###", "##", "#"}, cx - 2, cy - 3, color);
}

}  // namespace

void DrawBitmap(HDC dc, HBITMAP bitmap, int x, int y) {
  TSize s = BitmapSize(bitmap);
  // A width of 0 stands for a null or unreadable bitmap, so callers needn't check the handle.
  if (!s.cx) return;
  gdi::MemoryDC src(dc);
  gdi::SelectedObject picture(src, bitmap);
  // SRCCOPY replaces the pixels below, so a selected item's highlight shows around the picture but
  // not through it.
  BitBlt(dc, x, y, s.cx, s.cy, src, 0, 0, SRCCOPY);
}

/// Text in the classic states: normal, highlighted, or grey (etched when not highlighted).
void MenuText(HDC dc, const std::string& text, TRect r, UINT format, bool grey, bool selected, bool bold,
              bool hidePrefix) {
  if (text.empty()) return;
  gdi::SelectedObject font(dc, MenuFont(bold));
  SetBkMode(dc, TRANSPARENT);
  // DT_HIDEPREFIX leaves out the underline, but the "&" itself is still taken out of the text.
  format |= DT_SINGLELINE | DT_VCENTER | (hidePrefix ? DT_HIDEPREFIX : 0);
  RECT rc = r;
  // The light copy, one pixel right and down, has to be drawn first; the shadow-coloured text then
  // covers it except along its edge, which gives the etched look.
  if (grey && !selected) {
    RECT etch = Offset(r, {1, 1});
    SetTextColor(dc, GetSysColor(COLOR_BTNHIGHLIGHT));
    DrawText(dc, text.c_str(), static_cast<int>(text.size()), &etch, format);
    SetTextColor(dc, GetSysColor(COLOR_BTNSHADOW));
  } else if (grey) {
    // If grey text has the same colour as the highlight behind it, it would be invisible, so the
    // button shadow colour is used instead.
    SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT) == GetSysColor(COLOR_HIGHLIGHT) ? GetSysColor(COLOR_BTNSHADOW)
                                                                                 : GetSysColor(COLOR_GRAYTEXT));
  } else {
    SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT));
  }
  DrawText(dc, text.c_str(), static_cast<int>(text.size()), &rc, format);
}

void DrawOwnerItem(HDC dc, HWND owner, HMENU menu, const MenuItem& it, TRect r, bool selected) {
  DRAWITEMSTRUCT di;
  di.CtlType = ODT_MENU;
  di.itemID = static_cast<UINT>(it.id);
  di.itemAction = ODA_DRAWENTIRE;
  di.itemState = (selected ? ODS_SELECTED : 0) | ((it.flags & MF_GRAYED) ? ODS_GRAYED : 0) |
                 ((it.flags & MF_DISABLED) ? ODS_DISABLED : 0) | ((it.flags & MF_CHECKED) ? ODS_CHECKED : 0) |
                 ((it.flags & MF_DEFAULT) ? ODS_DEFAULT : 0);
  // For a menu item this field carries the menu handle rather than a window.
  di.hwndItem = static_cast<HWND>(menu);
  di.hDC = dc;
  di.rcItem = r;
  di.itemData = it.data;
  // Colours are set up for an owner that simply draws text. Nothing is filled here, so painting
  // the highlight is up to the owner.
  SetBkColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_MENU));
  SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT));
  if (owner) SendMessage(owner, WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&di));
}

namespace {

/// The item's own picture, or its check or radio mark, in the column left of the text.
void PaintCheckColumn(HDC dc, const MenuItem& it, TRect check, bool grey, bool selected, COLORREF ink) {
  // A picture takes the place of the check or radio mark; a checked item then shows its state by a
  // sunken frame around the picture.
  if (it.itemBitmap) {
    TSize s = BitmapSize(it.itemBitmap);
    int bx = check.Left + (check.Width() - s.cx) / 2, by = check.Top + (check.Height() - s.cy) / 2;
    DrawBitmap(dc, it.itemBitmap, bx, by);
    if (it.flags & MF_CHECKED) {
      RECT frame{bx - 1, by - 1, bx + s.cx + 1, by + s.cy + 1};
      DrawEdge(dc, &frame, BDR_SUNKENOUTER, BF_RECT);
    }
  } else if (it.flags & MF_CHECKED) {
    if (grey && !selected)
      CheckGlyph(dc, Offset(check, {1, 1}), (it.flags & MFT_RADIOCHECK) != 0, GetSysColor(COLOR_BTNHIGHLIGHT));
    // The mark itself goes over the light copy, in the same order as etched text in MenuText.
    CheckGlyph(dc, check, (it.flags & MFT_RADIOCHECK) != 0, grey && !selected ? GetSysColor(COLOR_BTNSHADOW) : ink);
  }
}

/// An item that is neither owner-drawn nor a separator: its mark, its picture or text and short cut, its arrow.
void PaintPopupItem(HDC dc, const MenuItem& it, TRect r, int shortCutX, int checkColumn, bool selected,
                    bool hidePrefix) {
  bool grey = IsGrey(it);
  // An unselected item needs no fill, since PaintPopup has already covered the whole menu with the
  // menu colour.
  if (selected) Fill(dc, r, COLOR_HIGHLIGHT);
  COLORREF ink = GetSysColor(grey ? COLOR_GRAYTEXT : selected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT);
  // `checkColumn` must be the one from the layout, as it may have been widened for pictures and
  // the text starts right after it.
  PaintCheckColumn(dc, it, {r.Left, r.Top, r.Left + checkColumn, r.Bottom}, grey, selected, ink);
  if (it.flags & MF_BITMAP) {
    TSize s = BitmapSize(it.bitmap);
    DrawBitmap(dc, it.bitmap, r.Left + checkColumn, r.Top + (r.Height() - s.cy) / 2);
  } else {
    auto [label, shortCut] = SplitText(it.text);
    bool bold = (it.flags & MF_DEFAULT) != 0;
    MenuText(dc, label, {r.Left + checkColumn, r.Top, r.Right - kArrowColumn, r.Bottom}, DT_LEFT, grey, selected, bold,
             hidePrefix);
    MenuText(dc, shortCut, {shortCutX, r.Top, r.Right - kArrowColumn, r.Bottom}, DT_LEFT | DT_NOPREFIX, grey, selected,
             bold, hidePrefix);
  }
  if (it.flags & MF_POPUP) {
    TRect arrow{r.Right - kArrowColumn, r.Top, r.Right, r.Bottom};
    if (grey && !selected) ArrowGlyph(dc, Offset(arrow, {1, 1}), GetSysColor(COLOR_BTNHIGHLIGHT));
    // `ink` is used for normal and selected items; a grey, unselected arrow gets the shadow colour
    // over its light copy.
    ArrowGlyph(dc, arrow, grey && !selected ? GetSysColor(COLOR_BTNSHADOW) : ink);
  }
}

}  // namespace

void PaintPopup(HDC dc, HMENU handle, const Layout& l, int selected, HWND owner, bool hidePrefix) {
  Menu* m = FindMenu(handle);
  TRect whole{0, 0, l.size.cx, l.size.cy};
  Fill(dc, whole, COLOR_MENU);
  RECT edge = whole;
  DrawEdge(dc, &edge, EDGE_RAISED, BF_RECT);
  // Checked after the background and the frame, so a pop-up whose menu is gone still paints as an
  // empty box.
  if (!m) return;
  for (int x : l.barBreaks) {
    Fill(dc, {x, kPopupBorder, x + 1, l.size.cy - kPopupBorder}, COLOR_BTNSHADOW);
    Fill(dc, {x + 1, kPopupBorder, x + 2, l.size.cy - kPopupBorder}, COLOR_BTNHIGHLIGHT);
  }
  // Copied because WM_DRAWITEM runs the owner's code in the middle of the loop, and that may
  // change the menu's items.
  std::vector<MenuItem> items = m->items;
  // The menu may have gained or lost items since `l` was made; the two limits keep both lookups in
  // range until the next layout.
  for (size_t i = 0; i < items.size() && i < l.items.size(); ++i) {
    const MenuItem& it = items[i];
    TRect r = l.items[i];
    // A selection of -1 matches no index, so nothing is highlighted.
    bool sel = static_cast<int>(i) == selected;
    if (it.flags & MF_OWNERDRAW) {
      DrawOwnerItem(dc, owner, handle, it, r, sel);
    } else if (IsSeparator(it)) {
      // Centres the two-pixel line: a separator of height 8 with its top at 50 gets its shadow at
      // 53 and its highlight at 54.
      int y = r.Top + r.Height() / 2 - 1;
      Fill(dc, {r.Left + 1, y, r.Right - 1, y + 1}, COLOR_BTNSHADOW);
      Fill(dc, {r.Left + 1, y + 1, r.Right - 1, y + 2}, COLOR_BTNHIGHLIGHT);
    } else {
      PaintPopupItem(dc, it, r, l.shortCutX[i], l.checkColumn, sel, hidePrefix);
    }
  }
}

}  // namespace zyk::user::look

namespace zyk::user {

using namespace zyk::win;
using namespace zyk::user::look;

namespace {

/// A maximised MDI child's icon at the left of the bar and its Minimize, Restore and Close buttons at the right.
void PaintMdiChildParts(HDC dc, const Layout& l, int pressedButton) {
  DrawWindowIcon(dc, {l.mdiIcon.Left + 2, l.mdiIcon.Top + 1, l.mdiIcon.Left + 18, l.mdiIcon.Top + 17});
  const DWORD childStyle = static_cast<DWORD>(GetWindowLong(l.mdiChild, GWL_STYLE));
  // The three arrays run in parallel, and their order is also the meaning of `pressedButton`: 0
  // Minimize, 1 Restore, 2 Close. Any other value shows no button pressed.
  const TRect parts[] = {l.mdiMinimize, l.mdiRestore, l.mdiClose};
  static constexpr UINT kGlyphs[] = {DFCS_CAPTIONMIN, DFCS_CAPTIONRESTORE, DFCS_CAPTIONCLOSE};
  // Restore follows the child's WS_MAXIMIZEBOX bit; Close is enabled whatever the style.
  const bool enabled[] = {(childStyle & WS_MINIMIZEBOX) != 0, (childStyle & WS_MAXIMIZEBOX) != 0, true};
  for (int k = 0; k < 3; ++k) {
    RECT r = parts[k];
    const bool down = pressedButton == k;
    DrawFrameControl(dc, &r, DFC_CAPTION, kGlyphs[k] | (down ? DFCS_PUSHED : 0) | (enabled[k] ? 0 : DFCS_INACTIVE));
  }
}

void PaintBarItem(HDC dc, HWND hwnd, HMENU handle, const MenuItem& it, TRect r, bool selected,
                  const BarHighlight& look) {
  if (it.flags & MF_OWNERDRAW) {
    DrawOwnerItem(dc, hwnd, handle, it, r, selected);
    return;
  }
  // A grey item under the pointer stays flat, while one selected in any other way gets its edge:
  // sunken while a menu is open, raised otherwise.
  if (selected && !(look.hot && IsGrey(it))) {
    RECT edge = r;
    DrawEdge(dc, &edge, look.open ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
  }
  // Moves the contents one pixel right and down with the sunken edge, so that the item looks
  // pressed.
  TRect text = selected && look.open ? Offset(r, {1, 1}) : r;
  if (it.flags & MF_BITMAP) {
    TSize s = BitmapSize(it.bitmap);
    DrawBitmap(dc, it.bitmap, text.Left + kBarPadding, text.Top + (text.Height() - s.cy) / 2);
    return;
  }
  // `selected` is passed as false because a bar item shows its selection by the edge, not by
  // highlight colours. The weight is normal, as LayoutBar measured it, and underlines appear only
  // when the keyboard is in use.
  MenuText(dc, SplitText(it.text).first, text, DT_CENTER, IsGrey(it), false, false, !look.keyboard);
}

}  // namespace

void PaintMenuBar(Window& w, const RectSet& clip) {
  TRect bar = MenuBarRect(w);
  if (IsEmpty(bar)) return;
  HWND hwnd = w.handle;
  int lines = 0;
  Layout l = LayoutBar(w, w.rect.Width(), &lines);
  // LayoutBar may send WM_MEASUREITEM, and the owner may destroy the window or take its menu away
  // in answer. From here on the window is reached through its handle and not through `w`.
  Window* live = Find(hwnd);
  if (!live || !live->menu) return;
  Menu* m = FindMenu(live->menu);
  if (!m) return;
  const BarHighlight look = BarHighlightOf(hwnd);
  TakenDC dc = TakenDC::Adopt(hwnd, MakeWindowDC(*live, false, false, &clip));
  Fill(dc, bar, COLOR_MENU);
  if (l.mdiChild) PaintMdiChildParts(dc, l, look.pressedButton);
  std::vector<MenuItem> items = m->items;
  // Read before the loop, as drawing an owner-drawn item runs the owner's code, which may change
  // the window.
  HMENU handle = live->menu;
  for (size_t i = 0; i < items.size() && i < l.items.size(); ++i)
    PaintBarItem(dc, hwnd, handle, items[i], l.items[i], static_cast<int>(i) == look.selected, look);
}

}  // namespace zyk::user
