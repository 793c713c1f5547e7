/*
 * Keeps the lines of a list box in rows_, paints them and answers the mouse, the keys and the
 * scroll bar. Dispatch takes the mouse, focus, paint and reflected notification messages, while
 * DefaultHandler takes keys, scrolling and what is left for ListMessage. A list with one selection
 * keeps it in cursel_; one with many flags its rows and treats caret_ as the current line. Changed
 * lines go through RowsChanged, which puts top_ back in range, repaints from the change on and
 * leaves the scroll bar to a posted message. Owner-drawn styles send measuring and drawing to the
 * parent, which hands them back as CN_ messages. Setters behind a window style store the new value
 * first and then recreate the window, since CreateParams reads the fields.
 */
#include <zyk/platform/vcl/stdctrls/lists/list_box.h>

#include <zyk/platform/vcl/stdctrls/edits/detail/edit_layout.h>
#include <zyk/platform/vcl/stdctrls/lists/detail/list_rows.h>
#include <zyk/platform/vcl/stdctrls/notifications.h>

#include <algorithm>

#include <zyk/platform/gdi/guards.h>
#include <zyk/platform/gdi/text/text.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/resources/rtl_strings.h>
#include <zyk/platform/rtl/sysutils/format.h>
#include <zyk/platform/rtl/sysutils/strings.h>
#include <zyk/platform/rtl/sysutils/utf8.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/controls/list_messages.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/painting/nonclient.h>
#include <zyk/platform/user/painting/window_dc_guard.h>
#include <zyk/platform/user/windows/windows.h>

namespace zyk {

namespace {
// Both paths of DrawText start the text this far in, and tab stops are counted from there too.
constexpr int kTextIndent = 2;
/// The height the sunken client edge takes, top and bottom together.
constexpr int kSingleBorderFrame = 4;
// Lines to a wheel notch; in a list with columns, the same number counts whole columns.
constexpr int kWheelLines = 3;
// The itemID an owner gets when an empty list asks it to draw just the focus.
constexpr win::UINT kNoItem = static_cast<win::UINT>(-1);
/// Posted to itself: the lines changed, and the scroll bar is to follow.
constexpr win::UINT kScrollBarsDue = win::WM_USER + 0x7F0;
}  // namespace

ZYK_CLASS_DEFINITION(TCustomListBox)
void TCustomListBox::Describe(ClassBuilder<TCustomListBox>& c) {
  c.Property("BorderStyle", &TCustomListBox::BorderStyle, &TCustomListBox::SetBorderStyle).Default(bsSingle);
  c.Property("Columns", &TCustomListBox::Columns, &TCustomListBox::SetColumns).Default(0);
  c.Property("ExtendedSelect", &TCustomListBox::ExtendedSelect, &TCustomListBox::SetExtendedSelect).Default(true);
  c.Property("IntegralHeight", &TCustomListBox::IntegralHeight, &TCustomListBox::SetIntegralHeight).Default(false);
  c.Property("ItemHeight", &TCustomListBox::ItemHeight, &TCustomListBox::SetItemHeight).Default(16);
  c.Property("Items", &TCustomListBox::Items, &TCustomListBox::SetItems);
  c.Property("MultiSelect", &TCustomListBox::MultiSelect, &TCustomListBox::SetMultiSelect).Default(false);
  c.Property("Sorted", &TCustomListBox::Sorted, &TCustomListBox::SetSorted).Default(false);
  c.Property("Style", &TCustomListBox::Style, &TCustomListBox::SetStyle).Default(lbStandard);
  c.Property("TabWidth", &TCustomListBox::TabWidth, &TCustomListBox::SetTabWidth).Default(0);
  c.Property("OnDrawItem", &TCustomListBox::OnDrawItem);
  c.Property("OnMeasureItem", &TCustomListBox::OnMeasureItem);
}

void TListBox::Anchor() {}

ZYK_CLASS_DEFINITION(TListBox)
void TListBox::Describe(ClassBuilder<TListBox>& c) {
  c.Publish({"Align",         "BorderStyle",    "Color",       "Columns",   "Enabled",     "ExtendedSelect",
             "Font",          "IntegralHeight", "ItemHeight",  "Items",     "MultiSelect", "ParentColor",
             "ParentFont",    "ParentShowHint", "Hint",        "ShowHint",  "Sorted",      "Style",
             "TabOrder",      "TabStop",        "TabWidth",    "Visible",   "OnClick",     "OnDblClick",
             "OnDrawItem",    "OnEnter",        "OnExit",      "OnKeyDown", "OnKeyPress",  "OnKeyUp",
             "OnMeasureItem", "OnMouseDown",    "OnMouseMove", "OnMouseUp"});
  // Create turns TabStop on, so the default declared here has to be true as well. The two must
  // change together.
  c.Redeclare("TabStop").Default(true);
}

// ---- Life ----

void TCustomListBox::Create(TComponent* owner) {
  Inherited::Create(owner);
  // Clicks and double clicks come as notifications of the list, not from the plain control.
  SetControlStyle(ControlStyle() - TControlStyle{csClickEvents, csDoubleClicks, csAcceptsControls} +
                  TControlStyle{csOpaque});
  SetBounds(0, 0, 121, 97);
  SetTabStop(true);
  SetParentColor(false);
  SetColor(clWindow);
  items_ = MakeOwned<TListBoxStrings>(this);
}

void TCustomListBox::Destroy() {
  // The strings were made with a pointer to this list, so they go before the inherited teardown.
  items_.Reset();
  Inherited::Destroy();
}

void TCustomListBox::CreateParams(TCreateParams& params) {
  Inherited::CreateParams(params);
  // A list with columns scrolls sideways and needs the horizontal bar. UpdateScrollBars picks its
  // bar by the same test on columns_, so the two have to agree.
  params.Style |= win::LBS_NOTIFY | win::LBS_HASSTRINGS | (columns_ > 0 ? win::WS_HSCROLL : win::WS_VSCROLL);
  if (sorted_) params.Style |= win::LBS_SORT;
  // ExtendedSelect has no effect on the style unless MultiSelect is on.
  if (multiSelect_) params.Style |= extendedSelect_ ? win::LBS_EXTENDEDSEL : win::LBS_MULTIPLESEL;
  if (style_ == lbOwnerDrawFixed) params.Style |= win::LBS_OWNERDRAWFIXED;
  if (style_ == lbOwnerDrawVariable) params.Style |= win::LBS_OWNERDRAWVARIABLE;
  if (columns_ > 0) params.Style |= win::LBS_MULTICOLUMN;
  if (tabWidth_ > 0) params.Style |= win::LBS_USETABSTOPS;
  if (!integralHeight_) params.Style |= win::LBS_NOINTEGRALHEIGHT;
  if (borderStyle_ == bsSingle) params.ExStyle |= win::WS_EX_CLIENTEDGE;
}

void TCustomListBox::CreateWnd() {
  Inherited::CreateWnd();
  // Owner-drawn rows are measured again for the new window.
  MeasureAll();
  // This comes after measuring, because the page of the bar depends on how many rows fit, and so
  // on their heights.
  UpdateScrollBars();
}

void TCustomListBox::SetBounds(int left, int top, int width, int height) {
  // Whole rows make sense only where all rows share one height and run down a single column. With
  // 16-pixel rows and a border, a height of 97 leaves 93 inside, room for five rows, so the list
  // takes 84.
  if (integralHeight_ && !Variable() && columns_ == 0) {
    height = list_rows::IntegralHeight(height, borderStyle_ == bsSingle ? kSingleBorderFrame : 0, FixedHeight());
  }
  const bool resized = width != Width() || height != Height();
  Inherited::SetBounds(left, top, width, height);
  if (resized && HandleAllocated()) {
    // Setting the same top again runs it through the clamp: a taller window may have to move it up
    // so the last rows still fill the view. The bar is updated separately, because SetTopIndex
    // returns early when the top stays and the page has still changed.
    SetTopIndex(top_);
    UpdateScrollBars();
  }
}

// ---- Properties ----

int TCustomListBox::ItemIndex() const { return multiSelect_ ? (rows_.empty() ? -1 : caret_) : cursel_; }

void TCustomListBox::SetItemIndex(int value) {
  // With many selections the index is the focused line, just as ItemIndex reports it. An index
  // outside the list, -1 included, is ignored there, while a list with one selection hands any
  // value to SetCurSel.
  if (multiSelect_) {
    if (value >= 0 && value < static_cast<int>(rows_.size())) SetCaret(value);
    return;
  }
  SetCurSel(value);
}

void TCustomListBox::SetTopIndex(int value) {
  value = std::clamp(value, 0, LastTop());
  // With columns the top has to be the first line of a column. Eight rows to a column turn 19 into
  // 16, and rounding down cannot leave the range just clamped to.
  if (columns_ > 0) value -= value % RowsPerColumn();
  if (value == top_) return;
  top_ = value;
  UpdateScrollBars();
  Invalidate();
}

int TCustomListBox::SelCount() const {
  // A list with one selection has no count to give and answers -1, the value of LB_ERR.
  if (!multiSelect_) return -1;
  return static_cast<int>(std::count_if(rows_.begin(), rows_.end(), [](const Row& r) { return r.selected; }));
}

bool TCustomListBox::Selected(int index) const {
  CheckIndex(index);
  return IsSelected(index);
}

void TCustomListBox::SetSelected(int index, bool value) {
  CheckIndex(index);
  if (!multiSelect_) {
    if (value) {
      SetCurSel(index);
    } else if (cursel_ == index) {
      SetCurSel(-1);
    }
    return;
  }
  if (rows_[static_cast<size_t>(index)].selected != value) {
    rows_[static_cast<size_t>(index)].selected = value;
    InvalidateRow(index);
  }
  // The caret moves to the line even when its flag already had the value.
  SetCaret(index);
}

void TCustomListBox::SetMultiSelect(bool value) {
  if (value == multiSelect_) return;
  if (value) {
    // The one selected line stays selected among many.
    if (cursel_ >= 0) {
      rows_[static_cast<size_t>(cursel_)].selected = true;
      caret_ = cursel_;
    }
    // From here the flags in rows_ hold the selection, so the single index is emptied.
    cursel_ = -1;
  } else {
    // Of many, the focused line stays selected if it was.
    const int keep = !rows_.empty() && rows_[static_cast<size_t>(caret_)].selected ? caret_ : -1;
    // The flags are all cleared, because with one selection cursel_ alone says what is selected.
    for (Row& r : rows_) r.selected = false;
    cursel_ = keep;
  }
  // The switch comes after the selection is carried over and before the window is recreated, so
  // that CreateParams sees the new mode.
  multiSelect_ = value;
  RecreateWnd();
  Invalidate();
}

void TCustomListBox::SetExtendedSelect(bool value) {
  if (value == extendedSelect_) return;
  extendedSelect_ = value;
  RecreateWnd();
}

void TCustomListBox::SetSorted(bool value) {
  if (value == sorted_) return;
  sorted_ = value;
  // Turning sorting off leaves the lines in the order they have.
  if (sorted_) SortRows();
  RecreateWnd();
}

void TCustomListBox::SetColumns(int value) {
  value = std::max(0, value);
  if (value == columns_) return;
  columns_ = value;
  // The old top need not be the first line of a column in the new layout, so the view starts over.
  top_ = 0;
  RecreateWnd();
  Invalidate();
}

void TCustomListBox::SetIntegralHeight(bool value) {
  if (value == integralHeight_) return;
  integralHeight_ = value;
  // Setting the present bounds again trims the height to whole rows when the property goes on.
  // Going off, it keeps the trimmed height.
  SetBounds(Left(), Top(), Width(), Height());
  RecreateWnd();
}

void TCustomListBox::SetTabWidth(int value) {
  value = std::max(0, value);
  if (value == tabWidth_) return;
  tabWidth_ = value;
  RecreateWnd();
  Invalidate();
}

void TCustomListBox::SetBorderStyle(TBorderStyle value) {
  if (value == borderStyle_) return;
  borderStyle_ = value;
  RecreateWnd();
}

void TCustomListBox::SetStyle(TListBoxStyle value) {
  if (value == style_) return;
  style_ = value;
  RecreateWnd();
  MeasureAll();
  Invalidate();
}

// Standard rows follow the font; itemHeight_ is kept for the owner-drawn styles, even while it has
// no say.
int TCustomListBox::ItemHeight() const { return style_ == lbStandard ? FontHeight() : itemHeight_; }

void TCustomListBox::SetItemHeight(int value) {
  // A height out of range is ignored rather than clamped: 255 is taken, 0 and 256 leave the old
  // one. In the standard style the new value is just stored, because the rows do not use it.
  if (value <= 0 || value > list_rows::kMaxItemHeight || value == itemHeight_) return;
  itemHeight_ = value;
  if (style_ == lbStandard) return;
  RecreateWnd();
  MeasureAll();
  UpdateScrollBars();
  Invalidate();
}

void TCustomListBox::RowsChanged(int from) {
  if (updating_) return;
  // Lines may have gone, so the top has to be back in range before InvalidateFrom compares against
  // it.
  top_ = std::clamp(top_, 0, LastTop());
  if (HandleAllocated()) {
    // The scroll bar follows once the changes are done: a line added at a time costs no frame each.
    if (!scrollBarsDue_) {
      // The flag stays up until UpdateScrollBars runs, so a hundred lines added in a row post one
      // message.
      scrollBarsDue_ = true;
      win::PostMessage(Handle(), kScrollBarsDue, 0, 0);
    }
    InvalidateFrom(from);
  }
  ItemsChanged();
}

void TCustomListBox::InvalidateFrom(int index) {
  // Lines from here on moved; those above the view move it all, those below it show nowhere.
  if (index <= top_ || columns_ > 0) {
    Invalidate();
    return;
  }
  if (index > top_ + PageRows(top_)) return;
  const TRect client = ClientRect();
  const win::RECT r = Rect(client.Left, std::max(client.Top, ItemRect(index).Top), client.Right, client.Bottom);
  // No erase is asked for, because Paint fills the rows and the area below them itself.
  win::InvalidateRect(Handle(), &r, win::FALSE);
}

void TCustomListBox::UpdateScrollBars() {
  if (!HandleAllocated() || updating_) return;
  // Cleared only past the test above, so an update called for in the middle of a batch of changes
  // stays due.
  scrollBarsDue_ = false;
  const int count = static_cast<int>(rows_.size());
  win::SCROLLINFO info;
  info.fMask = win::SIF_RANGE | win::SIF_PAGE | win::SIF_POS;
  info.nMin = 0;
  if (columns_ > 0) {
    const int perColumn = RowsPerColumn();
    // With columns the bar counts columns, not lines, and a part-filled one counts whole. Twenty
    // lines at 8 to a column make 3 columns, so the range ends at 2, and a top of 16 stands at
    // position 2.
    info.nMax = std::max(0, (count + perColumn - 1) / perColumn - 1);
    info.nPage = static_cast<win::UINT>(std::max(1, ClientRect().Width() / ColumnWidth()));
    info.nPos = top_ / perColumn;
    win::SetScrollInfo(Handle(), win::SB_HORZ, &info, win::TRUE);
  } else {
    // The range runs from 0 to the last line. When the page covers it, as with 10 lines and a page
    // of 10, the system hides the bar.
    info.nMax = std::max(0, count - 1);
    info.nPage = static_cast<win::UINT>(PageRows(top_));
    info.nPos = top_;
    win::SetScrollInfo(Handle(), win::SB_VERT, &info, win::TRUE);
  }
}

void TCustomListBox::InvalidateRow(int index) {
  if (!HandleAllocated() || updating_ || index < 0 || index >= static_cast<int>(rows_.size())) return;
  // A line out of sight has nothing to repaint (and a variable one would cost a walk to find).
  const int shown = PageRows(top_) + (columns_ > 0 ? RowsPerColumn() : 1);
  if (index < top_ || index > top_ + shown) return;
  const win::RECT r = ItemRect(index);
  win::InvalidateRect(Handle(), &r, win::FALSE);
}

void TCustomListBox::MeasureRow(int index) {
  // Just the variable style keeps a height per row, and asking the parent needs a window. Rows
  // added before there is one are measured by CreateWnd.
  if (!Variable() || !HandleAllocated()) return;
  rows_[static_cast<size_t>(index)].height =
      std::clamp(RequestMeasure(index, itemHeight_), 0, list_rows::kMaxItemHeight);
}

void TCustomListBox::MeasureAll() {
  if (!HandleAllocated() || style_ == lbStandard) return;
  if (style_ == lbOwnerDrawFixed) {
    const int h = RequestMeasure(0, itemHeight_);
    if (h > 0) itemHeight_ = std::min(h, list_rows::kMaxItemHeight);
    return;
  }
  for (int i = 0; i < static_cast<int>(rows_.size()); ++i) MeasureRow(i);
}

// ---- Talking to the parent ----

void TCustomListBox::Notify(win::WORD code) { NotifyParent(*this, code); }

win::LRESULT TCustomListBox::AskParent(win::UINT msg, win::WORD key) {
  // An answer of -1 tells DefaultHandler to act on the key as usual. CreateParams does not add
  // this style itself, so the test reads it from the live window.
  if (!HandleAllocated() || !(win::GetWindowLongPtr(Handle(), win::GWL_STYLE) & win::LBS_WANTKEYBOARDINPUT)) return -1;
  const win::HWND parent = win::GetParent(Handle());
  if (!parent) return -1;
  // The caret goes in the high word beside the key, and a list without one sends 0 instead of a
  // negative number.
  const auto caret = static_cast<win::WORD>(std::max(0, caret_));
  return win::SendMessage(parent, msg, static_cast<win::WPARAM>(win::MAKELONG(key, caret)),
                          static_cast<win::LPARAM>(Handle()));
}

void TCustomListBox::RequestDraw(win::DRAWITEMSTRUCT& draw) { RequestDrawItem(Handle(), draw); }

int TCustomListBox::RequestMeasure(int index, int height) {
  win::MEASUREITEMSTRUCT measure;
  measure.CtlType = win::ODT_LISTBOX;
  measure.CtlID = ControlId(Handle());
  measure.itemID = static_cast<win::UINT>(index);
  measure.itemWidth = static_cast<win::UINT>(ClientRect().Width());
  // The height goes in as a suggestion and comes back as the answer, so a parent that leaves it
  // alone gets the suggested height.
  measure.itemHeight = static_cast<win::UINT>(height);
  if (index >= 0 && index < static_cast<int>(rows_.size()))
    measure.itemData = reinterpret_cast<win::UINT_PTR>(rows_[static_cast<size_t>(index)].object);
  RequestMeasureItem(Handle(), measure);
  return static_cast<int>(measure.itemHeight);
}

void TCustomListBox::MeasureItem(int index, int& height) { OnMeasureItem(this, index, height); }

void TCustomListBox::DrawItem(int index, const TRect& rect, TOwnerDrawState state) {
  if (OnDrawItem) {
    OnDrawItem(this, index, rect, state);
    return;
  }
  // Without a handler an owner-drawn row looks plain. An index outside rows_, such as the focus
  // row of an empty list, gets the background alone.
  Canvas().FillRect(rect);
  if (index >= 0 && index < static_cast<int>(rows_.size()))
    DrawText(Canvas(), rect, rows_[static_cast<size_t>(index)].text);
}

void TCustomListBox::CNDrawItem(TMessage& message) {
  PaintOwnerDrawnItem(Canvas(), Font(), Brush(), *reinterpret_cast<win::DRAWITEMSTRUCT*>(message.LParam),
                      [this](int index, const TRect& rect, TOwnerDrawState state) { DrawItem(index, rect, state); });
  message.Result = 1;
}

// ---- Painting ----

void TCustomListBox::DrawText(TCanvas& canvas, const TRect& rect, const std::string& text) {
  if (tabWidth_ <= 0 || text.find('\t') == std::string::npos) {
    canvas.TextRect(rect, rect.Left + kTextIndent, rect.Top, text);
    return;
  }
  // Tab stops every TabWidth quarters of the average character width.
  win::TEXTMETRIC tm;
  win::GetTextMetrics(canvas.Handle(), &tm);
  // TabWidth 32 with an average character of 6 pixels puts the stops 48 apart. The lower bound of
  // 1 keeps a tiny width from giving a step of 0.
  const int stop = std::max(1, tabWidth_ * tm.tmAveCharWidth / 4);
  // The parts below are drawn clipped but without filling, so the background has to be there
  // first, gaps between the tabs included.
  canvas.FillRect(rect);
  const int origin = rect.Left + kTextIndent;
  int x = origin;
  size_t from = 0;
  // Text that ends in a tab brings from up to text.size(): the last part is then empty, and the
  // loop leaves by the break.
  while (from <= text.size()) {
    const size_t tab = text.find('\t', from);
    const std::string_view part = std::string_view(text).substr(from, tab == std::string::npos ? tab : tab - from);
    const win::RECT clip = rect;
    win::ExtTextOut(canvas.Handle(), x, rect.Top, win::ETO_CLIPPED, &clip, part.data(), static_cast<int>(part.size()),
                    nullptr);
    if (tab == std::string::npos) break;
    x += canvas.TextWidth(part);
    // The position is taken relative to origin, so the stops line up from row to row whatever the
    // text before them.
    x = origin + edit_layout::NextTabStop(x - origin, stop);
    from = tab + 1;
  }
}

void TCustomListBox::PaintRow(int index, const TRect& rect) {
  TOwnerDrawState state;
  if (index >= 0 && IsSelected(index)) state += odSelected;
  // Index -1 stands for the focus row of an empty list, which has no caret line to compare with.
  if (Focused() && (index == caret_ || index < 0)) state += odFocused;
  if (!Enabled()) state += TOwnerDrawState{odDisabled, odGrayed};
  TCanvas& canvas = Canvas();
  if (style_ != lbStandard) {
    win::DRAWITEMSTRUCT draw;
    draw.CtlType = win::ODT_LISTBOX;
    draw.CtlID = ControlId(Handle());
    draw.itemID = index >= 0 ? static_cast<win::UINT>(index) : kNoItem;
    draw.itemAction = index >= 0 ? win::ODA_DRAWENTIRE : win::ODA_FOCUS;
    // The bits of the set go out unchanged as the ODS_ flags, so the order of the TOwnerDrawState
    // members has to match those flags.
    draw.itemState = static_cast<win::UINT>(state.Bits());
    draw.hwndItem = Handle();
    draw.hDC = canvas.Handle();
    draw.rcItem = rect;
    if (index >= 0) draw.itemData = reinterpret_cast<win::UINT_PTR>(rows_[static_cast<size_t>(index)].object);
    // Whatever font, colours or clipping the owner selects is undone when this guard goes, so it
    // cannot leak into the next row.
    const gdi::SavedDC state(draw.hDC);
    RequestDraw(draw);
    return;
  }
  // Font and brush are set afresh for each row, because a selected or disabled row painted before
  // may have changed the colours.
  canvas.SetFont(&Font());
  canvas.Brush().SetColor(Color());
  // Selection wins over the disabled look: a selected line in a disabled list keeps the highlight
  // colours.
  if (state.Contains(odSelected)) {
    canvas.Brush().SetColor(clHighlight);
    canvas.Font().SetColor(clHighlightText);
  } else if (!Enabled()) {
    canvas.Font().SetColor(clGrayText);
  }
  if (index >= 0) {
    DrawText(canvas, rect, rows_[static_cast<size_t>(index)].text);
  } else {
    canvas.FillRect(rect);
  }
  // The focus frame comes last, or filling the row would cover it.
  if (state.Contains(odFocused)) canvas.DrawFocusRect(rect);
}

void TCustomListBox::Paint() {
  TCanvas& canvas = Canvas();
  const TRect client = ClientRect();
  const TRect clip = canvas.ClipRect();
  const int count = static_cast<int>(rows_.size());
  auto shows = [&](const TRect& r) {
    return r.Right > clip.Left && r.Left < clip.Right && r.Bottom > clip.Top && r.Top < clip.Bottom;
  };
  auto background = [&](const TRect& r) {
    canvas.Brush().SetColor(Color());
    canvas.FillRect(r);
  };
  // Only the rows that show are painted.
  if (columns_ > 0) {
    const int perColumn = RowsPerColumn(), h = FixedHeight(), w = ColumnWidth();
    // The loop goes on while a column starts inside the client area, so one cut off at the right
    // edge is painted too.
    for (int column = 0; column * w < client.Right; ++column)
      for (int row = 0; row < perColumn; ++row) {
        const int i = top_ + column * perColumn + row;
        const TRect cell = Rect(column * w, row * h, column * w + w, row * h + h);
        if (!shows(cell)) continue;
        if (i < count) {
          PaintRow(i, cell);
        } else {
          background(cell);
        }
      }
    // The strip under the last whole row belongs to no cell and is filled separately.
    background(Rect(client.Left, perColumn * h, client.Right, client.Bottom));
  } else {
    // The area below the last row first, as an erase would: an owner-drawn row may draw beyond its own rectangle.
    int last = top_, bottom = 0;
    // Stops one past the last row that starts inside the window. In an empty list bottom stays 0,
    // so the background fills the whole client area.
    for (; last < count && bottom < client.Bottom; ++last) bottom = ItemRect(last).Bottom;
    if (bottom < client.Bottom) background(Rect(client.Left, bottom, client.Right, client.Bottom));
    for (int i = top_; i < last; ++i) {
      const TRect r = ItemRect(i);
      if (shows(r)) PaintRow(i, r);
    }
  }
  // An empty list shows where the focus is.
  if (count == 0 && Focused()) PaintRow(-1, Rect(client.Left, 0, client.Right, FixedHeight()));
}

// ---- Messages ----

void TCustomListBox::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case win::WM_LBUTTONDOWN:
    case win::WM_LBUTTONDBLCLK:
      Pressed(message);
      return;
    case win::WM_LBUTTONUP: {
      // Letting go of the button can notify the parent, and a handler there may destroy the list
      // before the inherited call.
      Weak<TCustomListBox> self(this);
      ButtonUp();
      if (self) Inherited::Dispatch(message);
      return;
    }
    case win::WM_MOUSEMOVE:
      if (tracking_ && (message.WParam & win::MK_LBUTTON))
        TrackTo({win::GET_X_LPARAM(message.LParam), win::GET_Y_LPARAM(message.LParam)});
      break;
    case win::WM_CANCELMODE:
    case win::WM_CAPTURECHANGED:
      // Once the capture is gone, the release may never arrive, so the drag has to end here.
      tracking_ = false;
      break;
    case win::WM_SETFOCUS:
    case win::WM_KILLFOCUS:
      FocusChanged(message);
      return;
    case CN_COMMAND:
      if (FireNotificationEvents<TCustomListBox>(
              *this, message,
              {{win::LBN_SELCHANGE, {&TCustomListBox::Changed, &TCustomListBox::Click}},
               {win::LBN_DBLCLK, {&TCustomListBox::DblClick}}}))
        return;
      break;
    case kScrollBarsDue:
      // A paint or a direct update may have cleared the flag since the message was posted; then
      // there is nothing left to do.
      if (scrollBarsDue_) UpdateScrollBars();
      return;
    case win::WM_PAINT:
      // A paint can come before the posted message, and then the bar catches up first.
      if (scrollBarsDue_) UpdateScrollBars();
      break;
    case CN_DRAWITEM:
      CNDrawItem(message);
      return;
    case CN_MEASUREITEM:
      AnswerMeasureItem(message, itemHeight_, style_ == lbOwnerDrawVariable,
                        [this](int index, int& height) { MeasureItem(index, height); });
      return;
    case CM_FONTCHANGED:
    case CM_PARENTFONTCHANGED:
      // The remembered height belongs to the old font and has to go before RowsChanged works out
      // the last top.
      fontHeight_ = 0;
      RowsChanged();
      break;
    case CM_ENABLEDCHANGED:
      Invalidate();
      break;
    default:
      break;
  }
  Inherited::Dispatch(message);
}

void TCustomListBox::Pressed(TMessage& message) {
  // The list selects first, so that OnMouseDown sees the new selection.
  Weak<TCustomListBox> self(this);
  const bool doubleClick = message.Msg == win::WM_LBUTTONDBLCLK;
  ButtonDown(message, doubleClick);
  // A double press first acts as a press and then reports the double click. Either step can reach
  // a handler that destroys the list, hence the fresh test each time.
  if (self && doubleClick) Notify(win::LBN_DBLCLK);
  if (self) Inherited::Dispatch(message);
}

void TCustomListBox::FocusChanged(TMessage& message) {
  Weak<TCustomListBox> self(this);
  Inherited::Dispatch(message);
  if (!self) return;
  // An empty list draws its focus on a row that does not exist, and InvalidateRow ignores an index
  // outside the list, so the whole control is repainted.
  if (rows_.empty()) Invalidate();
  InvalidateRow(caret_);
  Notify(message.Msg == win::WM_SETFOCUS ? win::LBN_SETFOCUS : win::LBN_KILLFOCUS);
}

void TCustomListBox::DefaultHandler(TMessage& message) {
  switch (message.Msg) {
    case win::WM_KEYDOWN: {
      const auto key = static_cast<uint16_t>(message.WParam);
      // This range covers Page Up, Page Down, End, Home and the arrows. Moving by key ends the
      // typed search, so the next letter starts a new one.
      if (key >= win::VK_PRIOR && key <= win::VK_DOWN) typed_.clear();
      // With LBS_WANTKEYBOARDINPUT the parent may take the key (-2) or name the line it acts from.
      const win::LRESULT answer = AskParent(win::WM_VKEYTOITEM, key);
      if (answer == -2) return;
      if (answer >= 0 && answer < static_cast<win::LRESULT>(rows_.size())) {
        if (!multiSelect_ && cursel_ >= 0) cursel_ = static_cast<int>(answer);
        caret_ = static_cast<int>(answer);
      }
      KeyNavigate(key, KeyboardShiftState());
      return;
    }
    case win::WM_CHAR: {
      const win::LRESULT answer = AskParent(win::WM_CHARTOITEM, static_cast<win::WORD>(message.WParam));
      if (answer == -2) return;
      // For a character, a line named by the parent is where the caret goes, and the type-ahead
      // search is skipped.
      if (answer >= 0) {
        MoveCaretByUser(static_cast<int>(answer), {});
        return;
      }
      // In a list with many selections a space is not taken as typed text.
      if (message.WParam != ' ' || !multiSelect_) TypeAhead(static_cast<char32_t>(message.WParam));
      return;
    }
    case win::WM_VSCROLL:
    case win::WM_HSCROLL:
      // LParam is 0 for the window's own bar. A scroll bar control sends its handle there, and its
      // message goes on to the inherited handler.
      if (message.LParam == 0) {
        Scroll(message.Msg == win::WM_VSCROLL, win::LOWORD(message.WParam));
        return;
      }
      break;
    case win::WM_MOUSEWHEEL: {
      const int notches = static_cast<int16_t>(win::HIWORD(message.WParam)) / 120;
      // One notch towards the user takes a top of 10 to 13, or three columns on in a list with
      // columns. SetTopIndex holds the result to the list, so neither end needs a test here.
      SetTopIndex(top_ - notches * kWheelLines * (columns_ > 0 ? RowsPerColumn() : 1));
      message.Result = 0;
      return;
    }
    default:
      if (ListMessage(message)) return;
      break;
  }
  Inherited::DefaultHandler(message);
}

}  // namespace zyk
