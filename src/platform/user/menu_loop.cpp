// Showing and tracking menus in the classic look: the layout and drawing of
// pop-up menus and of the menu bar, and the modal loop that follows the mouse
// and the keyboard through them until a choice or a cancel.
#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>

#include <zyk/platform/gdi/bitmap.h>
#include <zyk/platform/gdi/blit.h>
#include <zyk/platform/gdi/dc.h>
#include <zyk/platform/gdi/draw_text.h>
#include <zyk/platform/gdi/edge.h>
#include <zyk/platform/gdi/font.h>
#include <zyk/platform/gdi/objects.h>
#include <zyk/platform/gdi/rect.h>
#include <zyk/platform/gdi/sys_colors.h>
#include <zyk/platform/gdi/text.h>
#include <zyk/platform/rtl/sysutils/char_classes.h>
#include <zyk/platform/rtl/sysutils/utf8.h>
#include <zyk/platform/user/input.h>
#include <zyk/platform/user/menu_data.h>
#include <zyk/platform/user/menus.h>
#include <zyk/platform/user/messages.h>
#include <zyk/platform/user/nonclient.h>
#include <zyk/platform/user/painting.h>
#include <zyk/platform/user/window_state.h>
#include <zyk/platform/user/windows.h>

namespace zyk::user {

using namespace zyk::win;

namespace {

// The step through DWORD prevents sign extension. MAKELONG gives a signed LONG, and with 0xFFFF as
// high word, as at the end of a menu, it is negative; widened directly to 64 bits it would fill
// the upper half with ones.
WPARAM MAKEWPARAM(WORD low, WORD high) { return static_cast<WPARAM>(static_cast<DWORD>(MAKELONG(low, high))); }

// ---------------------------------------------------------------------------
// Metrics of the classic look.

constexpr int kPopupBorder = 3;   // raised edge and one pixel of face
constexpr int kCheckColumn = 18;  // left of the text: check and radio marks, item pictures
constexpr int kArrowColumn = 18;  // right of the text: the submenu arrow
constexpr int kShortCutGap = 16;  // between the text and its short cut
constexpr int kSeparatorHeight = 8;
constexpr int kBarPadding = 8;      // left and right of a bar item's text
constexpr int kBarBreakGap = 6;     // a column started by MF_MENUBARBREAK: its line and space
constexpr int kSubmenuOverlap = 3;  // a submenu covers its parent's border

// Both fonts are made at the first call and shared from then on, so a caller selects them but must
// not delete them.
HFONT MenuFont(bool bold) {
  static HFONT normal = CreateFont(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "MS Sans Serif");
  static HFONT heavy = CreateFont(-11, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "MS Sans Serif");
  return bold ? heavy : normal;
}

/// A memory DC for measuring; selected into it is the menu font.
class MeasureDC {
 public:
  // The former font is kept and selected again before the DC is deleted, as GDI objects should not
  // go down with a DC that they are selected in. Copies are forbidden because two owners would
  // delete one DC twice.
  MeasureDC() : dc_(CreateCompatibleDC(0)) { old_ = SelectObject(dc_, MenuFont(false)); }
  ~MeasureDC() {
    SelectObject(dc_, old_);
    DeleteDC(dc_);
  }
  MeasureDC(const MeasureDC&) = delete;
  MeasureDC& operator=(const MeasureDC&) = delete;
  HDC Get() const { return dc_; }

 private:
  HDC dc_;
  HGDIOBJ old_;
};

/// Width and height of a label with its "&" prefixes, in the given weight.
TSize LabelSize(HDC dc, const std::string& text, bool bold) {
  if (text.empty()) return {0, 0};
  HGDIOBJ old = SelectObject(dc, MenuFont(bold));
  RECT r{0, 0, 0, 0};
  // DT_CALCRECT draws nothing and only widens the rectangle to the text. The "&" marks take no
  // width, as in the later drawing.
  DrawText(dc, text.c_str(), static_cast<int>(text.size()), &r, DT_SINGLELINE | DT_CALCRECT);
  SelectObject(dc, old);
  return {r.Width(), r.Height()};
}

int FontHeight(HDC dc) {
  TEXTMETRIC tm{};
  GetTextMetrics(dc, &tm);
  return tm.tmHeight;
}

/// The label and the short cut of "Label\tShortCut".
std::pair<std::string, std::string> SplitText(const std::string& text) {
  // Splits at the first tab: "Open\tCtrl+O" gives "Open" and "Ctrl+O". Without a tab the short cut
  // is empty, and takes no room in the layout.
  size_t tab = text.find('\t');
  if (tab == std::string::npos) return {text, {}};
  return {text.substr(0, tab), text.substr(tab + 1)};
}

TSize BitmapSize(HBITMAP bitmap) {
  BITMAP info{};
  // A null or unknown bitmap measures 0 by 0, which DrawBitmap takes as nothing to draw.
  if (!bitmap || !GetObject(bitmap, sizeof(info), &info)) return {0, 0};
  return {info.bmWidth, info.bmHeight};
}

// An item with the separator flag that is also owner-drawn, a picture or a submenu does not count,
// so it is measured, drawn and selected as an ordinary item.
bool IsSeparator(const MenuItem& it) {
  return (it.flags & MF_SEPARATOR) && !(it.flags & (MF_POPUP | MF_OWNERDRAW | MF_BITMAP));
}
bool IsGrey(const MenuItem& it) { return (it.flags & (MF_GRAYED | MF_DISABLED)) != 0; }

// ---------------------------------------------------------------------------
// Layout.

struct Layout {
  std::vector<TRect> items;    // in the menu's own coordinates (the bar: window coordinates)
  std::vector<int> shortCutX;  // per item: where its short cut starts (pop-ups)
  std::vector<int> barBreaks;  // x of the lines between columns made by MF_MENUBARBREAK
  TSize size;                  // the pop-up window's size, border included
  int checkColumn = kCheckColumn;
};

/// Asks the owner for the size of an owner-drawn item.
TSize MeasureOwnerDrawn(HWND owner, const MenuItem& it) {
  MEASUREITEMSTRUCT mi;
  mi.CtlType = ODT_MENU;
  mi.itemID = static_cast<UINT>(it.id);
  mi.itemData = it.data;
  mi.itemHeight = static_cast<UINT>(GetSystemMetrics(SM_CYMENU) - 2);
  if (owner) SendMessage(owner, WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&mi));
  return {static_cast<int>(mi.itemWidth), static_cast<int>(mi.itemHeight)};
}

// Measures all items first, then places them column by column. Widths are settled per column and
// not per item, since labels and short cuts must line up. It sends WM_MEASUREITEM for owner-drawn
// items, so it may run the owner's code.
Layout LayoutPopup(HMENU handle, HWND owner) {
  Layout l;
  Menu* m = FindMenu(handle);
  if (!m) return l;
  std::vector<MenuItem> items = m->items;  // owners answering WM_MEASUREITEM may change the menu
  MeasureDC measure;
  HDC dc = measure.Get();
  const int textHeight = std::max(GetSystemMetrics(SM_CYMENU) - 2, FontHeight(dc) + 4);
  // One wide picture widens the check column for the whole menu, which keeps all labels on one
  // line.
  for (const MenuItem& it : items)
    if (it.itemBitmap) l.checkColumn = std::max(l.checkColumn, BitmapSize(it.itemBitmap).cx + 6);

  struct Cell {
    int height = 0, label = 0, shortCut = 0, whole = 0;  // whole: owner-drawn and picture widths
  };
  std::vector<Cell> cells(items.size());
  for (size_t i = 0; i < items.size(); ++i) {
    const MenuItem& it = items[i];
    Cell& c = cells[i];
    if (it.flags & MF_OWNERDRAW) {
      TSize s = MeasureOwnerDrawn(owner, it);
      c.height = s.cy, c.whole = s.cx;
    } else if (it.flags & MF_BITMAP) {
      TSize s = BitmapSize(it.bitmap);
      // A picture item's width already holds the check and arrow columns, so it can be compared
      // directly with the full width of the text items.
      c.height = std::max(s.cy, 1), c.whole = l.checkColumn + s.cx + kArrowColumn;
    } else if (IsSeparator(it)) {
      c.height = kSeparatorHeight;
    } else {
      auto [label, shortCut] = SplitText(it.text);
      c.label = LabelSize(dc, label, (it.flags & MF_DEFAULT) != 0).cx;
      c.shortCut = LabelSize(dc, shortCut, (it.flags & MF_DEFAULT) != 0).cx;
      c.height = textHeight;
      if (it.itemBitmap) c.height = std::max(c.height, BitmapSize(it.itemBitmap).cy + 2);
    }
  }
  l.items.resize(items.size());
  l.shortCutX.assign(items.size(), 0);
  int x = kPopupBorder, bottom = kPopupBorder;
  // `first` opens a column and is always part of it, even when it carries a break flag itself. So
  // a break on the very first item makes no empty column, and each round moves on by at least one
  // item.
  size_t first = 0;
  while (first < items.size()) {
    // A column runs to the next item that breaks.
    size_t end = first + 1;
    while (end < items.size() && !(items[end].flags & (MF_MENUBREAK | MF_MENUBARBREAK))) ++end;
    int labels = 0, shortCuts = 0, wholes = 0;
    for (size_t i = first; i < end; ++i) {
      labels = std::max(labels, cells[i].label);
      shortCuts = std::max(shortCuts, cells[i].shortCut);
      wholes = std::max(wholes, cells[i].whole);
    }
    // With labels up to 60, short cuts up to 40 and a check column of 18, the width is 18 + 60 +
    // 16 + 40 + 18 = 152. Without short cuts their gap goes too. A wider owner-drawn or picture
    // item wins.
    int width = std::max(wholes, l.checkColumn + labels + (shortCuts ? kShortCutGap + shortCuts : 0) + kArrowColumn);
    int y = kPopupBorder;
    for (size_t i = first; i < end; ++i) {
      l.items[i] = {x, y, x + width, y + cells[i].height};
      // Counted from the widest label of the column, so its short cuts start at the same x.
      l.shortCutX[i] = x + l.checkColumn + labels + kShortCutGap;
      y += cells[i].height;
    }
    // Columns may differ in height; the tallest decides the window's.
    bottom = std::max(bottom, y);
    x += width;
    if (end < items.size() && (items[end].flags & MF_MENUBARBREAK)) {
      // The line is two pixels wide, shadow and highlight. In the gap of 6 it starts at 6 / 2 - 1
      // = 2, which leaves two free pixels on either side.
      l.barBreaks.push_back(x + kBarBreakGap / 2 - 1);
      x += kBarBreakGap;
    }
    first = end;
  }
  // Items of a column share its width; the last column's items reach the border.
  l.size = {x + kPopupBorder, bottom + kPopupBorder};
  // A menu without items still gets a small panel, 42 by 14 pixels, as a window needs some size.
  if (items.empty()) l.size = {2 * kPopupBorder + kCheckColumn + kArrowColumn, 2 * kPopupBorder + kSeparatorHeight};
  return l;
}

// A child window has no bar, whatever its `menu` holds, and a handle whose menu no longer exists
// does not count either.
bool HasBar(const Window& w) { return w.menu && !(w.style & WS_CHILD) && FindMenu(w.menu); }

int BarLeft(Window& w) {
  // The client and static edges are masked out because they lie inside the bar, around the client
  // area; the bar itself starts at the outer frame.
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
  const int left = BarLeft(w), right = width - left, top = BarTop(w);
  MeasureDC measure;
  l.items.resize(m->items.size());
  int x = left, y = top;
  *lines = 1;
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
    // The first item of a row never wraps, so one wider than the window gets a row to itself and
    // no empty row before it. Between 4 and 204, items of 80, 80 and 60 put the third on a second
    // row, since 164 + 60 passes 204.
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
    size_t end = i;
    while (end + 1 < items.size() && l.items[end + 1].Top == l.items[i].Top) ++end;
    // The free room after the row's last item. Shifting the whole group by it keeps the order and
    // the gaps; a row that is already full or too wide stays where it is.
    int shift = right - l.items[end].Right;
    for (size_t k = i; k <= end && shift > 0; ++k) l.items[k] = Offset(l.items[k], {shift, 0});
    // The rest of the row has moved with this item, so the search goes on with the next row.
    i = end;
  }
  return l;
}

// ---------------------------------------------------------------------------
// Drawing.

void Fill(HDC dc, TRect r, int sysColor) {
  RECT rc = r;
  FillRect(dc, &rc, GetSysColorBrush(sysColor));
}

/// Draws a small glyph given as rows of '#' in one colour.
void Glyph(HDC dc, std::initializer_list<const char*> rows, int x, int y, COLORREF color) {
  HBRUSH brush = CreateSolidBrush(color);
  int row = 0;
  for (const char* line : rows) {
    for (int i = 0; line[i];) {
      if (line[i] != '#') {
        ++i;
        continue;
      }
      int start = i;
      while (line[i] == '#') ++i;
      RECT r{x + start, y + row, x + i, y + row + 1};
      FillRect(dc, &r, brush);
    }
    ++row;
  }
  DeleteObject(brush);
}

void CheckGlyph(HDC dc, TRect cell, bool radio, COLORREF color) {
  // The glyphs are placed from the cell's middle by about half their size: the dot is 4 by 4, the
  // check mark 7 by 7.
  int cx = (cell.Left + cell.Right) / 2, cy = (cell.Top + cell.Bottom) / 2;
  if (radio)
    Glyph(dc, {".##.", "####", "####", ".##."}, cx - 2, cy - 2, color);
  else
    Glyph(dc, {"......#", ".....##", "#...###", "##.###.", "#####..", ".###...", "..#...."}, cx - 4, cy - 3, color);
}

void ArrowGlyph(HDC dc, TRect cell, COLORREF color) {
  int cx = (cell.Left + cell.Right) / 2, cy = (cell.Top + cell.Bottom) / 2;
  Glyph(dc, {"#", "##", "###", "####", "###", "##", "#"}, cx - 2, cy - 3, color);
}

void DrawBitmap(HDC dc, HBITMAP bitmap, int x, int y) {
  TSize s = BitmapSize(bitmap);
  if (!s.cx) return;
  HDC src = CreateCompatibleDC(dc);
  // A bitmap is drawn through a memory DC, and taken out of it before that DC is deleted.
  HGDIOBJ old = SelectObject(src, bitmap);
  BitBlt(dc, x, y, s.cx, s.cy, src, 0, 0, SRCCOPY);
  SelectObject(src, old);
  DeleteDC(src);
}

/// Text in the classic states: normal, highlighted, or grey (etched when not highlighted).
void MenuText(HDC dc, const std::string& text, TRect r, UINT format, bool grey, bool selected, bool bold,
              bool hidePrefix) {
  if (text.empty()) return;
  HGDIOBJ old = SelectObject(dc, MenuFont(bold));
  SetBkMode(dc, TRANSPARENT);
  format |= DT_SINGLELINE | DT_VCENTER | (hidePrefix ? DT_HIDEPREFIX : 0);
  RECT rc = r;
  // Grey text is drawn twice: a light copy one pixel right and down, then the dark one over it. On
  // the highlight the light copy would look wrong, so a selected grey item gets one colour only.
  if (grey && !selected) {
    RECT etch = Offset(r, {1, 1});
    SetTextColor(dc, GetSysColor(COLOR_BTNHIGHLIGHT));
    DrawText(dc, text.c_str(), static_cast<int>(text.size()), &etch, format);
    SetTextColor(dc, GetSysColor(COLOR_BTNSHADOW));
  } else if (grey) {
    // In a colour scheme where grey text equals the highlight the words would vanish into their
    // background, so the shadow colour takes over.
    SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT) == GetSysColor(COLOR_HIGHLIGHT) ? GetSysColor(COLOR_BTNSHADOW)
                                                                                 : GetSysColor(COLOR_GRAYTEXT));
  } else {
    SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT));
  }
  DrawText(dc, text.c_str(), static_cast<int>(text.size()), &rc, format);
  SelectObject(dc, old);
}

void DrawOwnerItem(HDC dc, HWND owner, HMENU menu, const MenuItem& it, TRect r, bool selected) {
  DRAWITEMSTRUCT di;
  di.CtlType = ODT_MENU;
  di.itemID = static_cast<UINT>(it.id);
  di.itemAction = ODA_DRAWENTIRE;
  di.itemState = (selected ? ODS_SELECTED : 0) | ((it.flags & MF_GRAYED) ? ODS_GRAYED : 0) |
                 ((it.flags & MF_DISABLED) ? ODS_DISABLED : 0) | ((it.flags & MF_CHECKED) ? ODS_CHECKED : 0) |
                 ((it.flags & MF_DEFAULT) ? ODS_DEFAULT : 0);
  // For a menu item the structure carries the menu's handle in the place of a window's, as
  // ODT_MENU tells the owner.
  di.hwndItem = static_cast<HWND>(menu);
  di.hDC = dc;
  di.rcItem = r;
  di.itemData = it.data;
  // The colours are set before the owner is asked, so one that only writes its text gets the right
  // ones for the state.
  SetBkColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_MENU));
  SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT));
  if (owner) SendMessage(owner, WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&di));
}

// Fills the panel, then draws edge, column lines and items over it. Painting covers the whole
// window, which is what lets MenuWindowProc skip the erasing of the background.
void PaintPopup(HDC dc, HMENU handle, const Layout& l, int selected, HWND owner, bool hidePrefix) {
  Menu* m = FindMenu(handle);
  TRect whole{0, 0, l.size.cx, l.size.cy};
  Fill(dc, whole, COLOR_MENU);
  RECT edge = whole;
  DrawEdge(dc, &edge, EDGE_RAISED, BF_RECT);
  // The menu may have been destroyed while its window still shows; an empty panel is left until
  // the loop ends.
  if (!m) return;
  for (int x : l.barBreaks) {
    Fill(dc, {x, kPopupBorder, x + 1, l.size.cy - kPopupBorder}, COLOR_BTNSHADOW);
    Fill(dc, {x + 1, kPopupBorder, x + 2, l.size.cy - kPopupBorder}, COLOR_BTNHIGHLIGHT);
  }
  // A copy, because an owner that answers WM_DRAWITEM may change the menu in the middle of this
  // loop.
  std::vector<MenuItem> items = m->items;
  // Bounded by both lists: a menu that has just grown has more items than the layout until the
  // loop measures it again.
  for (size_t i = 0; i < items.size() && i < l.items.size(); ++i) {
    const MenuItem& it = items[i];
    TRect r = l.items[i];
    bool sel = static_cast<int>(i) == selected;
    if (it.flags & MF_OWNERDRAW) {
      DrawOwnerItem(dc, owner, handle, it, r, sel);
      continue;
    }
    if (IsSeparator(it)) {
      // In the 8 pixels of a separator the dark line falls on the fourth row and the light one on
      // the fifth.
      int y = r.Top + r.Height() / 2 - 1;
      Fill(dc, {r.Left + 1, y, r.Right - 1, y + 1}, COLOR_BTNSHADOW);
      Fill(dc, {r.Left + 1, y + 1, r.Right - 1, y + 2}, COLOR_BTNHIGHLIGHT);
      continue;
    }
    bool grey = IsGrey(it);
    if (sel) Fill(dc, r, COLOR_HIGHLIGHT);
    COLORREF ink = GetSysColor(grey ? COLOR_GRAYTEXT : sel ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT);
    TRect check{r.Left, r.Top, r.Left + l.checkColumn, r.Bottom};
    // A picture takes the place of the check mark, so a checked item with one shows a sunken frame
    // around it instead.
    if (it.itemBitmap) {
      TSize s = BitmapSize(it.itemBitmap);
      int bx = check.Left + (check.Width() - s.cx) / 2, by = check.Top + (check.Height() - s.cy) / 2;
      DrawBitmap(dc, it.itemBitmap, bx, by);
      if (it.flags & MF_CHECKED) {
        RECT frame{bx - 1, by - 1, bx + s.cx + 1, by + s.cy + 1};
        DrawEdge(dc, &frame, BDR_SUNKENOUTER, BF_RECT);
      }
    } else if (it.flags & MF_CHECKED) {
      if (grey && !sel)
        CheckGlyph(dc, Offset(check, {1, 1}), (it.flags & MFT_RADIOCHECK) != 0, GetSysColor(COLOR_BTNHIGHLIGHT));
      CheckGlyph(dc, check, (it.flags & MFT_RADIOCHECK) != 0, grey && !sel ? GetSysColor(COLOR_BTNSHADOW) : ink);
    }
    if (it.flags & MF_BITMAP) {
      TSize s = BitmapSize(it.bitmap);
      DrawBitmap(dc, it.bitmap, r.Left + l.checkColumn, r.Top + (r.Height() - s.cy) / 2);
    } else {
      auto [label, shortCut] = SplitText(it.text);
      bool bold = (it.flags & MF_DEFAULT) != 0;
      MenuText(dc, label, {r.Left + l.checkColumn, r.Top, r.Right - kArrowColumn, r.Bottom}, DT_LEFT, grey, sel, bold,
               hidePrefix);
      MenuText(dc, shortCut, {l.shortCutX[i], r.Top, r.Right - kArrowColumn, r.Bottom}, DT_LEFT | DT_NOPREFIX, grey,
               sel, bold, hidePrefix);
    }
    // Owner-drawn items have left the loop before this point, so their submenu arrow is the
    // owner's to draw.
    if (it.flags & MF_POPUP) {
      TRect arrow{r.Right - kArrowColumn, r.Top, r.Right, r.Bottom};
      if (grey && !sel) ArrowGlyph(dc, Offset(arrow, {1, 1}), GetSysColor(COLOR_BTNHIGHLIGHT));
      ArrowGlyph(dc, arrow, grey && !sel ? GetSysColor(COLOR_BTNSHADOW) : ink);
    }
  }
}

// ---------------------------------------------------------------------------
// The tracking state.

struct Level {
  HMENU menu = 0;
  HWND window = 0;  // the pop-up's window; 0 for the bar
  TRect screen;     // where the menu shows
  Layout layout;
  // The menu's version when `layout` was made. When the two differ, RunLoop measures and redraws
  // the level.
  uint32_t version = 0;
  int selected = -1;
};

// The state of one run of the menu loop. Handlers do not act on the outside world: they change the
// levels and set `done`, perhaps with a choice, and Track closes everything and delivers the
// choice afterwards.
struct Tracker {
  HWND owner = 0;
  UINT flags = 0;
  bool bar = false;     // levels[0] is the owner's menu bar
  bool system = false;  // the system menu: choices are WM_SYSCOMMAND
  // False under TPM_NONOTIFY. It silences the notices of opening, selecting and idling, but not
  // the questions that need an answer, such as WM_MENUCHAR or the measuring and drawing of items.
  bool notify = true;
  bool keyboard = false;  // entered by key: prefixes are underlined
  std::vector<Level> levels;
  bool done = false;
  // Tells a choice from a cancel; `chosen` cannot, since an item may have the id 0.
  bool chose = false;
  UINT_PTR chosen = 0;
  TPoint chosenAt{0, 0};
  bool byMouse = false;
  bool pressed = false;  // a button went down inside the loop and is still down
  // Set once the pointer has left the pressed item with the button down. Letting go outside the
  // menus then cancels, while a plain click leaves them open.
  bool dragged = false;
  int pressLevel = -1, pressItem = -1;
  // Whether the pressed item's level had a submenu open before the press; together with the
  // selection it marks the second press that closes a bar item.
  bool pressWasOpen = false;
  // The item whose submenu is to open when the pointer has rested on it until `hoverDue`; level -1
  // means that none is waiting.
  int hoverLevel = -1, hoverItem = -1;
  uint64_t hoverDue = 0;
  // A screen rectangle that the first pop-up should not cover. `vertical` decides which way it
  // moves aside.
  TRect exclude;
  bool hasExclude = false;
  bool vertical = false;
  std::vector<MSG> held;                 // pointer-leave notices held back until the choice is delivered
  std::optional<uint64_t> iconOpenedAt;  // the system menu opened by a click on the window's icon
};

// Set while a menu loop runs, null otherwise. It points at a Tracker on the stack of the function
// that started the loop, so it must be cleared before that function returns; Track does this on
// every path.
Tracker* g_tracker = nullptr;

const char* kMenuClass = "#32768";

// Finds the layout and selection for a pop-up's window while it paints. The window itself stores
// nothing, so a level must be in the list before its window is first drawn.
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
        // Painting may send WM_DRAWITEM, and the owner may end up closing levels meanwhile. The
        // copy stays whole where the pointer would not.
        Level copy = *l;
        PaintPopup(dc, copy.menu, copy.layout, copy.selected, g_tracker->owner, !g_tracker->keyboard);
      }
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_ERASEBKGND:
      // Says that the background is done, as the painting fills it; erasing first would only
      // flicker.
      return 1;
    case WM_MOUSEACTIVATE:
      // A press on a menu must not take the activation from the owner's window.
      return MA_NOACTIVATE;
    case WM_NCHITTEST:
      return HTCLIENT;
    default:
      return DefWindowProc(hwnd, msg, wParam, lParam);
  }
}

void RegisterMenuClass() {
  // Called at each opening; the class is registered only the first time.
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

// Measures a level again after its menu changed. A pop-up uses the menu alone, the bar also the
// owner's present width.
void Relayout(Tracker& t, Level& l) {
  Menu* m = FindMenu(l.menu);
  if (!m) return;
  if (l.window) {
    l.layout = LayoutPopup(l.menu, t.owner);
  } else if (Window* w = Find(t.owner)) {
    int lines = 0;
    l.layout = LayoutBar(*w, w->rect.Width(), &lines);
  }
  // Found again, as measuring may have sent messages to the owner, who can destroy the menu.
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
    // Painted at once and not with a later WM_PAINT, so the highlight keeps up with the pointer.
    UpdateWindow(l.window);
  } else if (Window* w = Find(t.owner)) {
    w->ncPaint = true;
    PaintNonClient(*w);
  }
}

// The pointer goes into the menu's own list. It holds only until the menu changes, which any
// message to the owner may cause, so it should be fetched again after one.
const MenuItem* ItemOf(const Level& l, int i) {
  Menu* m = FindMenu(l.menu);
  if (!m || i < 0 || static_cast<size_t>(i) >= m->items.size()) return nullptr;
  return &m->items[static_cast<size_t>(i)];
}

// For notices whose answer does not matter. The owner is tested each time, because an earlier
// notice may have led it to destroy itself.
void Notify(Tracker& t, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (t.notify && IsWindow(t.owner)) SendMessage(t.owner, msg, wParam, lParam);
}

void NotifySelect(Tracker& t, Level& l, bool byMouse) {
  const MenuItem* it = ItemOf(l, l.selected);
  if (!it) return;
  UINT flags = (it->flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_POPUP | MF_OWNERDRAW | MF_BITMAP)) | MF_HILITE |
               (byMouse ? MF_MOUSESELECT : 0) | (t.system ? MF_SYSMENU : 0);
  // WM_MENUSELECT names a submenu by its position and any other item by its id, and MF_POPUP among
  // the flags tells the owner which of the two it got.
  UINT idOrPosition = (it->flags & MF_POPUP) ? static_cast<UINT>(l.selected) : static_cast<UINT>(it->id);
  Notify(t, WM_MENUSELECT, MAKEWPARAM(static_cast<WORD>(idOrPosition), static_cast<WORD>(flags)),
         static_cast<LPARAM>(l.menu));
}

void Select(Tracker& t, size_t level, int item, bool byMouse) {
  if (level >= t.levels.size()) return;
  Level& l = t.levels[level];
  // No change, no notice: the pointer moving within one item sends nothing.
  if (l.selected == item) return;
  l.selected = item;
  RedrawLevel(t, t.levels[level]);
  // The level is looked up anew, since the redrawing can run the owner's code and shorten the
  // list.
  if (level < t.levels.size()) NotifySelect(t, t.levels[level], byMouse);
}

// Closes from the deepest level down until `keep` are left; 0 closes all. Each level leaves the
// list before its window goes and before the owner hears of it, so code that runs meanwhile no
// longer finds it.
void CloseLevelsAbove(Tracker& t, size_t keep) {
  while (t.levels.size() > keep) {
    Level l = t.levels.back();
    t.levels.pop_back();
    if (l.window) DestroyWindow(l.window);
    if (t.notify && IsWindow(t.owner))
      SendMessage(t.owner, WM_UNINITMENUPOPUP, static_cast<WPARAM>(l.menu), t.system ? MAKELPARAM(0, MF_SYSMENU) : 0);
  }
  // With its pop-up gone, the bar's item changes from sunken back to raised.
  if (t.bar && t.levels.size() == 1) RedrawLevel(t, t.levels[0]);
}

/// Places a pop-up of `size` near `at`, inside the screen, keeping clear of `exclude` when given.
TPoint PlacePopup(TSize size, TPoint at, const TRect* exclude, bool vertical) {
  TRect s = Screen();
  TPoint p = at;
  // Pushes the pop-up back from the right edge: 200 wide at 1150 on a screen of 1280 it starts at
  // 1080. One larger than the screen keeps its top left corner in view.
  if (p.X + size.cx > s.Right) p.X = std::max(s.Left, s.Right - size.cx);
  if (p.Y + size.cy > s.Bottom) p.Y = std::max(s.Top, s.Bottom - size.cy);
  if (p.X < s.Left) p.X = s.Left;
  if (p.Y < s.Top) p.Y = s.Top;
  if (exclude && !IsEmpty(*exclude)) {
    TRect r{p.X, p.Y, p.X + size.cx, p.Y + size.cy};
    TRect cut;
    // Only a pop-up that would cover the rectangle moves: below it or above it when `vertical`,
    // otherwise to its right or left. The second side is used when the first has no room.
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
  // Sent before the measuring, because owners use it to fill in or update the menu.
  if (t.notify && IsWindow(t.owner))
    SendMessage(t.owner, WM_INITMENUPOPUP, static_cast<WPARAM>(menu),
                MAKELPARAM(static_cast<WORD>(position), t.system));
  // The owner may have done anything in its handler: ended the loop, destroyed the menu or itself.
  // Each is checked before going on.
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
    // One level open and a bar means that the parent is a bar item. The pop-up goes above it only
    // when it fits there; otherwise it stays below, though it passes the screen's edge.
    if (t.bar && t.levels.size() == 1) {
      p = {pi.Left, pi.Bottom};
      if (p.Y + l.layout.size.cy > s.Bottom && pi.Top - l.layout.size.cy >= s.Top) p.Y = pi.Top - l.layout.size.cy;
      p.X = std::clamp(p.X, s.Left, std::max(s.Left, s.Right - l.layout.size.cx));
    } else {
      // The parent's window ends 3 pixels right of its item, so a start at +2 overlaps it by one.
      // Raising the top by the border puts the first item level with the parent item.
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
  // For menus opened by key, so that the arrows have a place to start from. Grey items qualify;
  // only separators are passed over.
  if (selectFirst) {
    Menu* m = FindMenu(menu);
    for (size_t i = 0; m && i < m->items.size(); ++i)
      if (!IsSeparator(m->items[i])) {
        l.selected = static_cast<int>(i);
        break;
      }
  }
  // Added before it is shown, as the painting that follows looks for the window in this list.
  t.levels.push_back(l);
  SetWindowPos(l.window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  UpdateWindow(l.window);
  // The first selection was set directly and not through Select, so its notice is sent here.
  if (t.levels.back().selected >= 0) NotifySelect(t, t.levels.back(), false);
  return true;
}

/// Opens the submenu of the selected item of `level`, closing whatever was open beyond it.
void OpenSubmenu(Tracker& t, size_t level, bool selectFirst) {
  if (level >= t.levels.size()) return;
  Level& l = t.levels[level];
  const MenuItem* it = ItemOf(l, l.selected);
  if (!it || !(it->flags & MF_POPUP) || IsGrey(*it)) return;
  // The wanted submenu is open already. Closing and opening it again would flicker and send the
  // owner needless notices, so at most its first item is selected.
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
  // Taken from the level's layout, as the pop-up is placed beside the item on the screen, or below
  // it for the bar.
  TRect parent = ItemScreenRect(t, t.levels[level], static_cast<size_t>(position));
  if (t.bar && level == 0) RedrawLevel(t, t.levels[0]);  // the bar item shows pressed
  OpenPopup(t, sub, {parent.Right, parent.Top}, parent, position, selectFirst);
  if (t.bar && level == 0 && !t.levels.empty()) RedrawLevel(t, t.levels[0]);
}

// Only notes the choice and ends the loop; the command goes out from Track, after the menus have
// closed.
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
    // Opened by key, the submenu starts with its first item selected; opened by the mouse, it
    // waits for the pointer.
    OpenSubmenu(t, level, !byMouse);
    return;
  }
  // A grey item does nothing and leaves the menu open.
  if (IsGrey(*it)) return;
  Choose(t, *it, at, byMouse);
}

// Level -1 is outside all menus. A level with item -1 is on a pop-up but on none of its items,
// such as its border.
struct Hit {
  int level = -1;
  int item = -1;
};

Hit HitTest(Tracker& t, TPoint p) {
  // From the deepest level back, because submenus overlap their parents and the one on top must
  // win.
  for (int i = static_cast<int>(t.levels.size()) - 1; i >= 0; --i) {
    Level& l = t.levels[static_cast<size_t>(i)];
    for (size_t k = 0; k < l.layout.items.size(); ++k)
      if (Contains(ItemScreenRect(t, l, k), p)) return {i, static_cast<int>(k)};
    if (l.window && Contains(l.screen, p)) return {i, -1};
  }
  return {};
}

bool Selectable(const MenuItem& it) { return !IsSeparator(it); }

// Walks from the selected item in steps of 1 or -1, around the ends, to the next item that is not
// a separator. Grey items are selected too, though they cannot be carried out.
void MoveSelection(Tracker& t, size_t level, int step) {
  Level& l = t.levels[level];
  Menu* m = FindMenu(l.menu);
  if (!m || m->items.empty()) return;
  int n = static_cast<int>(m->items.size());
  int i = l.selected;
  // At most one full turn, so a menu of separators alone ends the search instead of looping for
  // ever.
  for (int tries = 0; tries < n; ++tries) {
    // With 5 items and none selected, down starts at 0 and up at 4. Adding n keeps the remainder
    // from going negative: up from 0 gives (0 - 1 + 5) % 5 = 4.
    i = i < 0 ? (step > 0 ? 0 : n - 1) : (i + step + n) % n;
    if (Selectable(m->items[static_cast<size_t>(i)])) {
      Select(t, level, i, false);
      return;
    }
  }
}

/// Moves along the bar to the next or previous item, keeping a pop-up open when one was.
void MoveOnBar(Tracker& t, int step) {
  // Must be read before the levels are closed, which would make it false every time.
  bool wasOpen = t.levels.size() > 1;
  CloseLevelsAbove(t, 1);
  MoveSelection(t, 0, step);
  if (wasOpen) OpenSubmenu(t, 0, true);
}

/// The characters of "&" prefixes match case-blind.
char32_t Fold(char32_t c) { return CharLower(c); }

// Finds the first character marked by a single "&", folded, or 0 when there is none. In "Save &&
// E&xit" the pair is a literal ampersand and is skipped, so the answer is x.
char32_t MnemonicOf(const std::string& text) {
  std::string label = SplitText(text).first;
  for (size_t i = 0; i + 1 < label.size(); ++i) {
    if (label[i] != '&') continue;
    if (label[i + 1] == '&') {
      ++i;
      continue;
    }
    size_t at = i + 1;
    // Decoded as UTF-8, so a letter outside ASCII works as a mnemonic and is not cut to its first
    // byte.
    return Fold(zyk::DecodeUtf8(label, at));
  }
  return 0;
}

// Looks for the letter in the deepest open menu only. One match is carried out, several are
// stepped through, and for none the owner is asked. The levels must not be empty.
void HandleChar(Tracker& t, char32_t c) {
  size_t level = t.levels.size() - 1;
  Level& l = t.levels[level];
  Menu* m = FindMenu(l.menu);
  if (!m) return;
  std::vector<int> matches;
  // The test for zero matters because items without a mnemonic also give 0 and would otherwise
  // match a null character.
  for (size_t i = 0; i < m->items.size(); ++i)
    if (!IsSeparator(m->items[i]) && MnemonicOf(m->items[i].text) == Fold(c) && Fold(c))
      matches.push_back(static_cast<int>(i));
  if (matches.size() == 1) {
    Select(t, level, matches[0], false);
    Activate(t, level, false, {0, 0});
    return;
  }
  if (matches.size() > 1) {
    // The next match after the selection, or the first again: with matches at 1, 4 and 6 and item
    // 4 selected, the letter goes to 6 and then to 1.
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
  // The owner may have ended or closed the menu while it thought about the answer.
  if (t.done || level >= t.levels.size()) return;
  // The owner's answer holds the position of an item in its low word and what to do with it in the
  // high word.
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

// Acts on the deepest level. On the bar, left and right move along it and up or down opens the
// item's menu; in a pop-up, up and down move and left and right change levels.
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
      // Right enters a submenu where there is one; on any other item it goes to the next menu of
      // the bar.
      if (it && (it->flags & MF_POPUP) && !IsGrey(*it))
        OpenSubmenu(t, deepest, true);
      else if (t.bar)
        MoveOnBar(t, 1);
      break;
    }
    case VK_LEFT:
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
      // Escape goes back one level at a time and ends the loop at the first.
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
  // Only a time is noted. RunLoop opens the submenu when it is reached, provided that the item is
  // still selected.
  t.hoverDue = TheDisplay().Now() + delay;
}

void HandleMouse(Tracker& t, UINT msg, TPoint p) {
  // One hit test serves the whole call. A press opens or selects, a release carries out, and a
  // move selects and starts the wait for submenus.
  Hit h = HitTest(t, p);
  bool down = msg == WM_LBUTTONDOWN || msg == WM_RBUTTONDOWN || msg == WM_NCLBUTTONDOWN || msg == WM_NCRBUTTONDOWN ||
              msg == WM_LBUTTONDBLCLK || msg == WM_NCLBUTTONDBLCLK || msg == WM_RBUTTONDBLCLK;
  bool up = msg == WM_LBUTTONUP || msg == WM_RBUTTONUP || msg == WM_NCLBUTTONUP || msg == WM_NCRBUTTONUP;
  bool right = msg == WM_RBUTTONDOWN || msg == WM_RBUTTONUP || msg == WM_NCRBUTTONDOWN || msg == WM_NCRBUTTONUP ||
               msg == WM_RBUTTONDBLCLK;
  bool move = msg == WM_MOUSEMOVE || msg == WM_NCMOUSEMOVE;
  if (down) {
    // With the mouse in use the underlines of the mnemonics go away at the next drawing.
    t.keyboard = false;
    if (h.level < 0) {
      t.done = true;  // a press outside every menu closes them all
      // The second click of a double click on the window's icon closes the window.
      if (t.iconOpenedAt && Contains(t.exclude, p) && TheDisplay().Now() - *t.iconOpenedAt <= GetDoubleClickTime() &&
          !(GetMenuState(t.levels[0].menu, SC_CLOSE, MF_BYCOMMAND) & MF_GRAYED)) {
        // Set directly, as the pointer is on no menu item. Only TrackSystemMenu fills
        // iconOpenedAt, so the choice goes out as WM_SYSCOMMAND.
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
    // Read before Select and OpenSubmenu below, which change what is open.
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
      // A press opens a submenu at once, without the wait that hovering needs.
      if (it && (it->flags & MF_POPUP)) OpenSubmenu(t, static_cast<size_t>(h.level), false);
    }
    return;
  }
  if (up) {
    bool wasPressed = t.pressed;
    t.pressed = false;
    // The release that follows the right click that opened the menu comes without a press inside
    // the loop, and must not act on the item under the pointer.
    if (right && !(t.flags & TPM_RIGHTBUTTON) && !wasPressed) return;
    if (h.level < 0) {
      // A plain click outside does not reach this: its press has already closed the menus.
      if (wasPressed && t.dragged) t.done = true;  // dragged off the menus and let go
      return;
    }
    if (h.item < 0) return;
    if (t.bar && h.level == 0) {
      // A click on the bar leaves its pop-up open; an item without one is a command.
      const MenuItem* it = ItemOf(t.levels[0], h.item);
      // A command on the bar needs press and release on the same item, so sliding off it cancels.
      if (it && !(it->flags & MF_POPUP) && h.item == t.pressItem) Activate(t, 0, true, p);
      return;
    }
    // The right button chooses an item only when the caller allowed it with TPM_RIGHTBUTTON.
    if (right && !(t.flags & TPM_RIGHTBUTTON)) return;
    Select(t, static_cast<size_t>(h.level), h.item, true);
    const MenuItem* it = ItemOf(t.levels[static_cast<size_t>(h.level)], h.item);
    // An item with a submenu is left as it is, since the press or the hovering opens that.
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
      // An open submenu's parent stays selected while the pointer is elsewhere, so the chain of
      // open menus can still be seen.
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
    // With nothing open and no button down, moving over the bar only shifts a selection made by
    // key; it opens nothing.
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
    // The deeper levels close at once when another item is reached; the new item's submenu opens
    // only after the wait.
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

bool IsMouse(UINT msg) {
  // Relies on the message numbers: client and non-client mouse messages each form one unbroken
  // block.
  return (msg >= WM_MOUSEMOVE && msg <= WM_MOUSELAST) || (msg >= WM_NCMOUSEMOVE && msg <= WM_NCMBUTTONDBLCLK);
}
// Key presses, releases and characters, with their Alt forms, lie between these two codes.
bool IsKey(UINT msg) { return msg >= WM_KEYDOWN && msg <= WM_SYSDEADCHAR; }

/// The loop itself; returns when the tracker is done.
void RunLoop(Tracker& t) {
  Desktop& d = TheDesktop();
  // With the capture at the owner, moves and presses outside the pop-ups come to this thread's
  // queue too, which is how a press elsewhere closes the menu.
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
      // The owner may change an open menu at any time; measuring again before the next input keeps
      // the hit tests true to what shows.
      if (m->version != l.version) {
        Relayout(t, l);
        RedrawLevel(t, l);
      }
    }
    if (t.done) break;
    // Losing the capture ends the menu. The test is skipped when the capture could not be had at
    // the start.
    if (capture && GetCapture() != capture) break;  // someone else took the pointer
    MSG m;
    if (!PeekMessage(&m, 0, 0, 0, PM_REMOVE)) {
      if (t.hoverLevel >= 0) {
        uint64_t now = TheDisplay().Now();
        if (now >= t.hoverDue) {
          auto level = static_cast<size_t>(t.hoverLevel);
          int item = t.hoverItem;
          // Cleared before the opening, so the same wait cannot come due twice.
          t.hoverLevel = -1;
          if (level < t.levels.size() && t.levels[level].selected == item) OpenSubmenu(t, level, false);
          continue;
        }
        if (t.notify && IsWindow(t.owner))
          SendMessage(t.owner, WM_ENTERIDLE, MSGF_MENU, static_cast<LPARAM>(t.levels.back().window));
        // Sleeps until input comes or the waiting submenu is due, whichever is first.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(t.hoverDue - now), QS_ALLINPUT);
        continue;
      }
      if (t.notify && IsWindow(t.owner))
        SendMessage(t.owner, WM_ENTERIDLE, MSGF_MENU, static_cast<LPARAM>(t.levels.back().window));
      // The owner may call EndMenu while it handles the idle notice; without this test the loop
      // could go to sleep with its end already set.
      if (t.done) break;
      WaitMessage();
      continue;
    }
    if (m.message == WM_QUIT) {
      // This loop has taken the message out of the queue, so it is posted again; otherwise the
      // program would miss its own end.
      PostQuitMessage(static_cast<int>(m.wParam));  // for the loop outside
      break;
    }
    if (IsMouse(m.message)) {
      // The message's `pt` is in screen coordinates, the same as the levels' rectangles.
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
          // Makes the character message for the key, which comes back through the queue and ends
          // in HandleChar.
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
  Tracker* outer = g_tracker;
  if (outer) return 0;  // one menu at a time
  g_tracker = &t;
  // Clears g_tracker on every way out, also when an exception passes through, as the Tracker it
  // points at is about to go.
  struct Reset {
    Tracker* outer;
    ~Reset() { g_tracker = outer; }
  } reset{outer};
  HWND owner = t.owner;
  Notify(t, WM_ENTERMENULOOP, popup ? TRUE : FALSE, 0);
  if (IsWindow(owner) && open()) RunLoop(t);
  CloseLevelsAbove(t, 0);
  // The flags 0xFFFF with no menu tell the owner that the menu has closed, so it can clear a hint
  // that it shows for the selected item.
  Notify(t, WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
  Notify(t, WM_EXITMENULOOP, popup ? TRUE : FALSE, 0);
  if (Window* w = Find(owner); w && t.bar) {
    t.levels.clear();
    // Cleared before the painting, because PaintMenuBar reads the selection from it and would draw
    // the item as still chosen.
    g_tracker = nullptr;
    w->ncPaint = true;
    PaintNonClient(*w);
  }
  g_tracker = outer;
  if (!t.chose || !IsWindow(owner)) {
    for (const MSG& m : t.held) PostMessage(m.hwnd, m.message, m.wParam, m.lParam);
    return 0;
  }
  // The command is posted, not sent, so it runs after this call has unwound and its handler may
  // open a menu of its own. With TPM_RETURNCMD the caller gets the id instead.
  if (!(t.flags & TPM_RETURNCMD)) {
    if (t.system)
      PostMessage(owner, WM_SYSCOMMAND, t.chosen,
                  t.byMouse ? MAKELPARAM(static_cast<WORD>(t.chosenAt.X), static_cast<WORD>(t.chosenAt.Y)) : 0);
    else
      PostMessage(owner, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(t.chosen), 0), 0);
  }
  // Posted after the command, which puts them behind it in the queue.
  for (const MSG& m : t.held) PostMessage(m.hwnd, m.message, m.wParam, m.lParam);
  // An item with the id 0 answers 1, so that it is not taken for a cancel.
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
  // Sets the default item only where there is none or it is one of the two set here, so a default
  // that the program chose stays.
  if (GetMenuDefaultItem(menu, FALSE, 0) == UINT(-1) || GetMenuDefaultItem(menu, FALSE, 0) == SC_CLOSE ||
      GetMenuDefaultItem(menu, FALSE, 0) == SC_RESTORE)
    SetMenuDefaultItem(menu, minimized ? SC_RESTORE : SC_CLOSE, FALSE);
}

void TrackSystemMenu(HWND hwnd, bool byMouse) {
  HWND root = RootWindow(hwnd);
  Window* w = Find(root);
  if (!w || !(w->style & WS_SYSMENU)) return;
  HMENU menu = GetSystemMenu(root, FALSE);
  if (!menu) return;
  PrepareSystemMenu(root, menu);
  Tracker t;
  t.owner = root;
  t.system = true;
  // Opened by key, the menu shows its underlines and starts with the first item selected.
  t.keyboard = !byMouse;
  TPoint origin = ScreenOrigin(*w);
  TRect f = FrameInsets(w->style, w->exStyle & ~(WS_EX_CLIENTEDGE | WS_EX_STATICEDGE));
  TPoint at{origin.X + f.Left, origin.Y + f.Top};
  if (w->state == ShowState::Minimized) at = origin;
  // The square at the left end of the caption, where the icon is. The menu opens clear of it, and
  // HandleMouse uses it to recognise the second click of a double click.
  t.exclude = {origin.X + f.Left, origin.Y + f.Left, origin.X + f.Left + GetSystemMetrics(SM_CXSIZE), origin.Y + f.Top};
  t.hasExclude = true;
  t.vertical = true;
  if (byMouse) t.iconOpenedAt = TheDisplay().Now();
  Track(t, false, [&] {
    Notify(t, WM_INITMENU, static_cast<WPARAM>(menu), 0);
    return OpenPopup(t, menu, at, std::nullopt, 0, !byMouse);
  });
}

// Makes level 0 from the window's bar, measured now so that the pointer can be tested against it.
// Its window stays 0, the mark by which the other functions know the bar.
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
  // With the bar at 23, an edge of 2 and the client area from 43, the height is 43 - 23 - 2 = 18.
  // It depends on the client rectangle, which must be up to date.
  height -= f.Top - top;  // the client edge lies below the bar
  return {left, top, w.rect.Width() - left, top + std::max(0, height)};
}

void PaintMenuBar(Window& w, const RectSet& clip) {
  TRect bar = MenuBarRect(w);
  if (IsEmpty(bar)) return;
  HWND hwnd = w.handle;
  int lines = 0;
  Layout l = LayoutBar(w, w.rect.Width(), &lines);
  // Measuring may have run the owner's code, so the window and its menu are looked up again before
  // drawing.
  Window* live = Find(hwnd);
  if (!live || !live->menu) return;
  Menu* m = FindMenu(live->menu);
  if (!m) return;
  int selected = -1;
  bool open = false, keyboard = false;
  // The highlight comes from the running loop, and only when that loop belongs to this window's
  // bar.
  if (g_tracker && g_tracker->bar && g_tracker->owner == hwnd && !g_tracker->levels.empty()) {
    selected = g_tracker->levels[0].selected;
    open = g_tracker->levels.size() > 1;
    keyboard = g_tracker->keyboard;
  }
  HDC dc = MakeWindowDC(*live, false, false, &clip);
  Fill(dc, bar, COLOR_MENU);
  bool active = live->active;
  std::vector<MenuItem> items = m->items;
  HMENU handle = live->menu;
  for (size_t i = 0; i < items.size() && i < l.items.size(); ++i) {
    const MenuItem& it = items[i];
    TRect r = l.items[i];
    bool sel = static_cast<int>(i) == selected;
    if (it.flags & MF_OWNERDRAW) {
      DrawOwnerItem(dc, hwnd, handle, it, r, sel);
      continue;
    }
    if (sel) {
      RECT edge = r;
      // A selected item is raised, and sunken once its pop-up is open; its text then moves by a
      // pixel with it.
      DrawEdge(dc, &edge, open ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
    }
    TRect text = sel && open ? Offset(r, {1, 1}) : r;
    if (it.flags & MF_BITMAP) {
      TSize s = BitmapSize(it.bitmap);
      DrawBitmap(dc, it.bitmap, text.Left + kBarPadding, text.Top + (text.Height() - s.cy) / 2);
      continue;
    }
    (void)active;
    // Passed as not selected on purpose of the look: on the bar the edge marks the item, and the
    // text keeps its normal colour.
    MenuText(dc, SplitText(it.text).first, text, DT_CENTER, IsGrey(it), false, false, !keyboard);
  }
  ReleaseDC(hwnd, dc);
}

void TrackMenuBarByMouse(HWND hwnd, TPoint screen, bool system) {
  if (g_tracker) return;
  HWND root = RootWindow(hwnd);
  if (system) {
    TrackSystemMenu(root, true);
    return;
  }
  Tracker t;
  if (!StartBar(t, root)) return;
  Track(t, false, [&] {
    Notify(t, WM_INITMENU, static_cast<WPARAM>(t.levels[0].menu), 0);
    if (t.levels.empty() || !IsWindow(root)) return false;
    // The owner may have changed the bar in answer to WM_INITMENU, so it is measured before the
    // pointer is tested.
    Relayout(t, t.levels[0]);
    Hit h = HitTest(t, screen);
    if (h.level != 0 || h.item < 0) return false;
    // The press came before this loop, so its state is set by hand. Dragging from the bar into the
    // menu and letting go on an item then works as one gesture.
    t.pressed = (GetKeyState(VK_LBUTTON) & 0x8000) != 0;
    t.pressLevel = 0;
    t.pressItem = h.item;
    Select(t, 0, h.item, true);
    OpenSubmenu(t, 0, false);
    return true;
  });
}

// The space opens the system menu, another character goes to the bar's mnemonics, and 0, Alt
// alone, selects the first item without opening it.
void TrackMenuBarByKey(HWND hwnd, char32_t key) {
  if (g_tracker) return;
  HWND root = RootWindow(hwnd);
  Window* w = Find(root);
  if (!w) return;
  if (key == U' ') {
    TrackSystemMenu(root, false);
    return;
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
      // The loop starts only if the key opened or selected something; a letter that fits nothing
      // ends here, after the owner was asked.
      return !t.done && (t.levels.size() > 1 || t.levels[0].selected >= 0);
    }
    MoveSelection(t, 0, 1);
    return t.levels[0].selected >= 0;
  });
}

// ---------------------------------------------------------------------------
// Moving and sizing by keyboard.

void RunKeyboardMoveSize(HWND hwnd, bool size) {
  Window* w = Find(hwnd);
  if (!w) return;
  constexpr int kStep = 8;
  // Kept for Escape, which puts back both place and size.
  TRect start = w->rect;
  SendMessage(hwnd, WM_ENTERSIZEMOVE, 0, 0);
  SetCapture(hwnd);
  bool done = false;
  Desktop& d = TheDesktop();
  while (!done && IsWindow(hwnd) && !d.displayLost) {
    MSG m;
    if (!PeekMessage(&m, 0, 0, 0, PM_REMOVE)) {
      WaitMessage();
      continue;
    }
    if (m.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(m.wParam));
      break;
    }
    if (m.message == WM_KEYDOWN || m.message == WM_SYSKEYDOWN) {
      // Found again for each key: the messages handled in between may have moved the window or
      // destroyed it, and the step starts from its present rectangle.
      Window* now = Find(hwnd);
      if (!now) break;
      TRect r = now->rect;
      int dx = 0, dy = 0;
      switch (m.wParam) {
        case VK_LEFT:
          dx = -kStep;
          break;
        case VK_RIGHT:
          dx = kStep;
          break;
        case VK_UP:
          dy = -kStep;
          break;
        case VK_DOWN:
          dy = kStep;
          break;
        case VK_RETURN:
          done = true;
          break;
        case VK_ESCAPE:
          SetWindowPos(hwnd, 0, start.Left, start.Top, start.Width(), start.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
          done = true;
          break;
        default:
          break;
      }
      if (dx || dy) {
        if (size)
          SetWindowPos(hwnd, 0, 0, 0, std::max(1, r.Width() + dx), std::max(1, r.Height() + dy),
                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        else
          SetWindowPos(hwnd, 0, r.Left + dx, r.Top + dy, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      }
    } else if (m.message == WM_LBUTTONDOWN || m.message == WM_NCLBUTTONDOWN || m.message == WM_RBUTTONDOWN) {
      done = true;
    } else if (!IsMouse(m.message) && !IsKey(m.message)) {
      TranslateMessage(&m);
      DispatchMessage(&m);
    }
  }
  if (GetCapture() == hwnd) ReleaseCapture();
  if (IsWindow(hwnd)) SendMessage(hwnd, WM_EXITSIZEMOVE, 0, 0);
}

bool MenuLoopActive() { return g_tracker != nullptr; }

// A snapshot of the open menus, the bar first and the deepest pop-up last. The texts are raw, with
// their "&" marks and the tab before a short cut; without a running loop the list is empty.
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

// Checks the arguments, works out where the menu should go from its size and the alignment flags,
// and leaves the rest to Track. A second menu is refused while one is open.
BOOL TrackPopupMenuEx(HMENU menu, UINT flags, int x, int y, HWND owner, const TPMPARAMS* params) {
  if (!FindMenu(menu) || !IsWindow(owner) || g_tracker) return FALSE;
  Tracker t;
  t.owner = owner;
  t.flags = flags;
  t.notify = !(flags & TPM_NONOTIFY);
  t.system = menu == GetSystemMenu(RootWindow(owner), FALSE) && Find(owner) && Find(owner)->systemMenu == menu;
  if (params) {
    t.exclude = params->rcExclude;
    t.hasExclude = true;
  }
  t.vertical = (flags & TPM_VERTICAL) != 0;
  UINT_PTR result = Track(t, true, [&] {
    Notify(t, WM_INITMENU, static_cast<WPARAM>(menu), 0);
    if (!FindMenu(menu) || !IsWindow(owner)) return false;
    // Measured here only for the size that the alignment needs; OpenPopup measures again after the
    // owner had its chance to fill the menu.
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
    // At x 1200 on a screen 1280 wide, a menu of 150 opens leftwards from 1050. Only the default
    // alignment turns over; a caller who chose another keeps it, and OpenPopup pushes the menu
    // inside the screen.
    if (at.X + l.size.cx > s.Right && x - l.size.cx >= s.Left && !(flags & (TPM_CENTERALIGN | TPM_RIGHTALIGN)))
      at.X = x - l.size.cx;
    if (at.Y + l.size.cy > s.Bottom && y - l.size.cy >= s.Top && !(flags & (TPM_VCENTERALIGN | TPM_BOTTOMALIGN)))
      at.Y = y - l.size.cy;
    return OpenPopup(t, menu, at, std::nullopt, 0, false);
  });
  // With TPM_RETURNCMD the answer is the item's id, or 0 for a cancel; otherwise only whether
  // something was chosen.
  if (flags & TPM_RETURNCMD) return static_cast<BOOL>(t.chose ? t.chosen : 0);
  return result ? TRUE : FALSE;
}

BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND owner, const RECT*) {
  return TrackPopupMenuEx(menu, flags, x, y, owner, nullptr);
}

BOOL EndMenu() {
  if (!g_tracker) return FALSE;
  // Only marks the end. The loop may be further up this very call stack, and closes its menus
  // itself when control returns to it.
  g_tracker->done = true;
  PostMessage(g_tracker->owner, WM_NULL, 0, 0);  // wakes the loop
  return TRUE;
}

BOOL GetMenuItemRect(HWND hwnd, HMENU menu, UINT position, RECT* rect) {
  if (!rect) return FALSE;
  // An open menu answers from its present layout; a bar that is not being tracked is measured for
  // the question. Either way the rectangle is in screen coordinates.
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
