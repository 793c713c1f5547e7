#include <zyk/platform/vcl/stdctrls/lists/list_box.h>

#include <algorithm>
#include <cstring>
#include <numeric>

#include <zyk/platform/gdi/text/font.h>
#include <zyk/platform/gdi/gdi.h>
#include <zyk/platform/gdi/text/text.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/resources/rtl_strings.h>
#include <zyk/platform/rtl/sysutils/format.h>
#include <zyk/platform/rtl/sysutils/strings.h>
#include <zyk/platform/rtl/sysutils/utf8.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/user/controls/list_messages.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/painting/nonclient.h>
#include <zyk/platform/user/painting/painting.h>
#include <zyk/platform/user/windows/windows.h>

namespace zyk {

namespace {
constexpr int kTextIndent = 2;
constexpr int kWheelLines = 3;
/// Keys typed closer together than this search on with what was typed before.
constexpr win::DWORD kTypeAheadPause = 1000;
constexpr win::UINT kNoItem = static_cast<win::UINT>(-1);
/// The tallest row the window system's list box takes; it refuses a taller one, and holds a measured one to it.
constexpr int kMaxItemHeight = 255;
/// Posted to itself: the lines changed, and the scroll bar is to follow.
constexpr win::UINT kScrollBarsDue = win::WM_USER + 0x7F0;

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && AnsiCompareText(text.substr(0, prefix.size()), prefix) == 0;
}
}  // namespace

void TListBoxStrings::Describe(ClassBuilder<TListBoxStrings>&) {}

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

void TListBox::Describe(ClassBuilder<TListBox>& c) {
  c.Publish({"Align",         "BorderStyle",    "Color",       "Columns",   "Enabled",     "ExtendedSelect",
             "Font",          "IntegralHeight", "ItemHeight",  "Items",     "MultiSelect", "ParentColor",
             "ParentFont",    "ParentShowHint", "Hint",        "ShowHint",  "Sorted",      "Style",
             "TabOrder",      "TabStop",        "TabWidth",    "Visible",   "OnClick",     "OnDblClick",
             "OnDrawItem",    "OnEnter",        "OnExit",      "OnKeyDown", "OnKeyPress",  "OnKeyUp",
             "OnMeasureItem", "OnMouseDown",    "OnMouseMove", "OnMouseUp"});
  c.Redeclare("TabStop").Default(true);
}

// ---- The bound lines ----

void TListBoxStrings::Create(TCustomListBox* listBox) {
  Inherited::Create();
  listBox_ = listBox;
}

int TListBoxStrings::Count() const { return static_cast<int>(listBox_->rows_.size()); }

int TListBoxStrings::Add(const std::string& text) { return AddObject(text, nullptr); }

int TListBoxStrings::AddObject(const std::string& text, TObject* object) {
  return listBox_->InsertRow(-1, text, object);
}

void TListBoxStrings::AddStrings(const TStrings& strings) { listBox_->AppendRows(strings); }

void TListBoxStrings::Insert(int index, const std::string& text) {
  if (index < 0 || index > Count()) Error(SListIndexError, index);
  listBox_->InsertRow(index, text, nullptr);
}

void TListBoxStrings::Delete(int index) {
  if (index >= 0 && index < Count()) listBox_->DeleteRow(index);
}

void TListBoxStrings::Clear() { listBox_->ResetRows(); }

void TListBoxStrings::Exchange(int a, int b) {
  listBox_->CheckIndex(a);
  listBox_->CheckIndex(b);
  if (a == b) return;
  auto& rows = listBox_->rows_;
  std::swap(rows[static_cast<size_t>(a)], rows[static_cast<size_t>(b)]);
  // The selection stays with the places, as the lines trade them.
  std::swap(rows[static_cast<size_t>(a)].selected, rows[static_cast<size_t>(b)].selected);
  listBox_->InvalidateRow(a);
  listBox_->InvalidateRow(b);
}

int TListBoxStrings::IndexOf(std::string_view text) const {
  const auto& rows = listBox_->rows_;
  for (size_t i = 0; i < rows.size(); ++i)
    if (AnsiCompareText(rows[i].text, text) == 0) return static_cast<int>(i);
  return -1;
}

std::string TListBoxStrings::Get(int index) const {
  if (index < 0 || index >= Count()) Error(SListIndexError, index);
  return listBox_->rows_[static_cast<size_t>(index)].text;
}

TObject* TListBoxStrings::GetObject(int index) const {
  if (index < 0 || index >= Count()) Error(SListIndexError, index);
  return listBox_->rows_[static_cast<size_t>(index)].object;
}

void TListBoxStrings::Put(int index, const std::string& text) {
  if (index < 0 || index >= Count()) Error(SListIndexError, index);
  TCustomListBox& box = *listBox_;
  if (!box.sorted_) {
    box.rows_[static_cast<size_t>(index)].text = text;
    box.MeasureRow(index);
    box.RowsChanged(index);
    return;
  }
  // The line leaves its place and sorts in again, taking its object, selection and focus along.
  const TCustomListBox::Row row = box.rows_[static_cast<size_t>(index)];
  const bool wasCurrent = box.cursel_ == index, wasCaret = box.caret_ == index;
  box.DeleteRow(index);
  const int now = box.InsertRow(-1, text, row.object);
  box.rows_[static_cast<size_t>(now)].selected = row.selected;
  if (wasCurrent) box.cursel_ = now;
  if (wasCaret) box.caret_ = now;
  box.RowsChanged();
}

void TListBoxStrings::PutObject(int index, TObject* object) {
  if (index < 0 || index >= Count()) Error(SListIndexError, index);
  listBox_->rows_[static_cast<size_t>(index)].object = object;
}

void TListBoxStrings::SetUpdateState(bool updating) {
  listBox_->updating_ = updating;
  if (!updating) listBox_->RowsChanged();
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
  items_.Reset();
  Inherited::Destroy();
}

void TCustomListBox::CreateParams(TCreateParams& params) {
  Inherited::CreateParams(params);
  params.Style |= win::LBS_NOTIFY | win::LBS_HASSTRINGS | (columns_ > 0 ? win::WS_HSCROLL : win::WS_VSCROLL);
  if (sorted_) params.Style |= win::LBS_SORT;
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
  UpdateScrollBars();
}

void TCustomListBox::SetBounds(int left, int top, int width, int height) {
  if (integralHeight_ && !Variable() && columns_ == 0) {
    const int frame = borderStyle_ == bsSingle ? 4 : 0;
    const int row = std::max(1, FixedHeight());
    const int rows = std::max(1, (height - frame) / row);
    height = std::min(height, frame + rows * row);
  }
  const bool resized = width != Width() || height != Height();
  Inherited::SetBounds(left, top, width, height);
  if (resized && HandleAllocated()) {
    SetTopIndex(top_);
    UpdateScrollBars();
  }
}

// ---- Properties ----

int TCustomListBox::ItemIndex() const { return multiSelect_ ? (rows_.empty() ? -1 : caret_) : cursel_; }

void TCustomListBox::SetItemIndex(int value) {
  if (multiSelect_) {
    if (value >= 0 && value < static_cast<int>(rows_.size())) SetCaret(value);
    return;
  }
  SetCurSel(value);
}

void TCustomListBox::SetTopIndex(int value) {
  value = std::clamp(value, 0, LastTop());
  if (columns_ > 0) value -= value % RowsPerColumn();
  if (value == top_) return;
  top_ = value;
  UpdateScrollBars();
  Invalidate();
}

int TCustomListBox::SelCount() const {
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
    cursel_ = -1;
  } else {
    // Of many, the focused line stays selected if it was.
    const int keep = !rows_.empty() && rows_[static_cast<size_t>(caret_)].selected ? caret_ : -1;
    for (Row& r : rows_) r.selected = false;
    cursel_ = keep;
  }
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
  if (sorted_) SortRows();
  RecreateWnd();
}

void TCustomListBox::SetColumns(int value) {
  value = std::max(0, value);
  if (value == columns_) return;
  columns_ = value;
  top_ = 0;
  RecreateWnd();
  Invalidate();
}

void TCustomListBox::SetIntegralHeight(bool value) {
  if (value == integralHeight_) return;
  integralHeight_ = value;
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

int TCustomListBox::ItemHeight() const { return style_ == lbStandard ? FontHeight() : itemHeight_; }

void TCustomListBox::SetItemHeight(int value) {
  if (value <= 0 || value > kMaxItemHeight || value == itemHeight_) return;
  itemHeight_ = value;
  if (style_ == lbStandard) return;
  RecreateWnd();
  MeasureAll();
  UpdateScrollBars();
  Invalidate();
}

// ---- Rows ----

void TCustomListBox::CheckIndex(int index) const {
  if (index < 0 || index >= static_cast<int>(rows_.size())) throw EListError(Format(SListIndexError, {index}));
}

int TCustomListBox::SortedPlace(std::string_view text) const {
  // After the lines that sort equal, so that equal lines keep the order they came in.
  auto it = std::upper_bound(rows_.begin(), rows_.end(), text,
                             [](std::string_view t, const Row& r) { return AnsiCompareText(t, r.text) < 0; });
  return static_cast<int>(it - rows_.begin());
}

int TCustomListBox::InsertRow(int index, std::string text, TObject* object) {
  if (index < 0) index = sorted_ ? SortedPlace(text) : static_cast<int>(rows_.size());
  rows_.insert(rows_.begin() + index, Row{std::move(text), object, itemHeight_, false});
  if (cursel_ >= index) ++cursel_;
  if (caret_ >= index && rows_.size() > 1) ++caret_;
  if (anchor_ >= index && rows_.size() > 1) ++anchor_;
  // The line is readable before it is measured.
  MeasureRow(index);
  RowsChanged(index);
  return index;
}

void TCustomListBox::AppendRows(const TStrings& strings) {
  const int count = strings.Count();
  if (count == 0) return;
  const size_t first = rows_.size();
  for (int i = 0; i < count; ++i) rows_.push_back(Row{strings[i], strings.Objects(i), itemHeight_, false});
  if (sorted_) SortRows();
  if (Variable() && HandleAllocated())
    for (size_t i = 0; i < rows_.size(); ++i)
      if (i >= first || sorted_) MeasureRow(static_cast<int>(i));
  RowsChanged(sorted_ ? 0 : static_cast<int>(first));
}

void TCustomListBox::SortRows() {
  // A stable sort, the selection and focus following their lines.
  std::vector<int> order(rows_.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
    return AnsiCompareText(rows_[static_cast<size_t>(a)].text, rows_[static_cast<size_t>(b)].text) < 0;
  });
  std::deque<Row> sorted;
  std::vector<int> place(rows_.size());
  for (size_t i = 0; i < order.size(); ++i) {
    place[static_cast<size_t>(order[i])] = static_cast<int>(i);
    sorted.push_back(std::move(rows_[static_cast<size_t>(order[i])]));
  }
  rows_ = std::move(sorted);
  auto follow = [&](int& index) {
    if (index >= 0 && index < static_cast<int>(place.size())) index = place[static_cast<size_t>(index)];
  };
  follow(cursel_);
  follow(caret_);
  follow(anchor_);
  Invalidate();
}

void TCustomListBox::DeleteRow(int index) {
  rows_.erase(rows_.begin() + index);
  const int count = static_cast<int>(rows_.size());
  if (cursel_ == index) {
    cursel_ = -1;
  } else if (cursel_ > index) {
    --cursel_;
  }
  auto shift = [&](int& i) {
    if (i > index) --i;
    i = std::clamp(i, 0, std::max(0, count - 1));
  };
  shift(caret_);
  shift(anchor_);
  if (top_ > index) --top_;
  RowsChanged(index);
}

void TCustomListBox::ResetRows() {
  rows_.clear();
  cursel_ = -1;
  caret_ = anchor_ = top_ = 0;
  RowsChanged();
}

void TCustomListBox::RowsChanged(int from) {
  if (updating_) return;
  top_ = std::clamp(top_, 0, LastTop());
  if (HandleAllocated()) {
    // The scroll bar follows once the changes are done: a line added at a time costs no frame each.
    if (!scrollBarsDue_) {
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
  win::InvalidateRect(Handle(), &r, win::FALSE);
}

// ---- Selection ----

bool TCustomListBox::IsSelected(int index) const {
  return multiSelect_ ? rows_[static_cast<size_t>(index)].selected : index == cursel_;
}

void TCustomListBox::SetCurSel(int index) {
  if (index < 0 || index >= static_cast<int>(rows_.size())) index = -1;
  if (index == cursel_) {
    if (index >= 0) EnsureVisible(index);
    return;
  }
  InvalidateRow(cursel_);
  InvalidateRow(caret_);
  cursel_ = index;
  if (index >= 0) {
    caret_ = anchor_ = index;
    InvalidateRow(index);
    EnsureVisible(index);
  }
}

void TCustomListBox::SelectRange(int from, int to, bool value) {
  if (rows_.empty()) return;
  const int count = static_cast<int>(rows_.size());
  from = std::clamp(from, 0, count - 1);
  to = std::clamp(to, 0, count - 1);
  if (from > to) std::swap(from, to);
  for (int i = from; i <= to; ++i)
    if (rows_[static_cast<size_t>(i)].selected != value) {
      rows_[static_cast<size_t>(i)].selected = value;
      InvalidateRow(i);
    }
}

void TCustomListBox::SetCaret(int index) {
  if (rows_.empty()) return;
  index = std::clamp(index, 0, static_cast<int>(rows_.size()) - 1);
  if (index != caret_) {
    InvalidateRow(caret_);
    caret_ = index;
    InvalidateRow(caret_);
  }
  EnsureVisible(index);
}

void TCustomListBox::MoveCaretByUser(int index, TShiftState shift) {
  if (rows_.empty()) return;
  index = std::clamp(index, 0, static_cast<int>(rows_.size()) - 1);
  if (!multiSelect_) {
    SetCurSel(index);
  } else if (!extendedSelect_ || shift.Contains(ssCtrl)) {
    SetCaret(index);
  } else if (shift.Contains(ssShift)) {
    SelectRange(0, static_cast<int>(rows_.size()) - 1, false);
    SelectRange(anchor_, index, true);
    SetCaret(index);
  } else {
    SelectRange(0, static_cast<int>(rows_.size()) - 1, false);
    SelectRange(index, index, true);
    anchor_ = index;
    SetCaret(index);
  }
  Notify(win::LBN_SELCHANGE);
}

// ---- Geometry ----

int TCustomListBox::FontHeight() const {
  if (fontHeight_ > 0) return fontHeight_;
  const win::HDC dc = win::GetDC(0);
  const win::HGDIOBJ old = win::SelectObject(dc, Font().Handle());
  win::TEXTMETRIC tm;
  win::GetTextMetrics(dc, &tm);
  win::SelectObject(dc, old);
  win::ReleaseDC(0, dc);
  fontHeight_ = tm.tmHeight;
  return fontHeight_;
}

int TCustomListBox::FixedHeight() const { return style_ == lbStandard ? FontHeight() : itemHeight_; }

int TCustomListBox::RowHeight(int index) const {
  if (Variable() && index >= 0 && index < static_cast<int>(rows_.size()))
    return rows_[static_cast<size_t>(index)].height;
  return FixedHeight();
}

int TCustomListBox::RowsPerColumn() const { return std::max(1, ClientRect().Height() / std::max(1, FixedHeight())); }

int TCustomListBox::ColumnWidth() const {
  if (columns_ <= 0) return 0;
  return std::max(1, static_cast<int>((int64_t{Width()} + columns_ - 3) / columns_));  // no wrap for many columns
}

int TCustomListBox::PageRows(int top) const {
  const int height = ClientRect().Height();
  if (columns_ > 0) return RowsPerColumn() * std::max(1, ClientRect().Width() / ColumnWidth());
  if (!Variable()) return std::max(1, height / std::max(1, FixedHeight()));
  int rows = 0, y = 0;
  for (int i = top; i < static_cast<int>(rows_.size()); ++i) {
    y += rows_[static_cast<size_t>(i)].height;
    if (y > height) break;
    ++rows;
  }
  return std::max(1, rows);
}

int TCustomListBox::LastTop() const {
  const int count = static_cast<int>(rows_.size());
  if (count == 0) return 0;
  if (columns_ > 0) {
    const int perColumn = RowsPerColumn();
    const int shown = std::max(1, ClientRect().Width() / ColumnWidth());
    const int columns = (count + perColumn - 1) / perColumn;
    return std::max(0, columns - shown) * perColumn;
  }
  if (!Variable()) return std::max(0, count - PageRows(0));
  // The highest top from which the last rows still fill the window.
  const int height = ClientRect().Height();
  int y = 0, top = count;
  while (top > 0 && y + rows_[static_cast<size_t>(top - 1)].height <= height)
    y += rows_[static_cast<size_t>(--top)].height;
  return std::min(top, count - 1);
}

void TCustomListBox::EnsureVisible(int index) {
  if (index < 0 || index >= static_cast<int>(rows_.size())) return;
  if (index < top_) {
    SetTopIndex(index);
  } else if (columns_ > 0) {
    const int page = PageRows(top_);
    if (index >= top_ + page) SetTopIndex(index - index % RowsPerColumn() - (page - RowsPerColumn()));
  } else if (!Variable()) {
    const int page = PageRows(top_);
    if (index >= top_ + page) SetTopIndex(index - page + 1);
  } else {
    const int height = ClientRect().Height();
    int top = index, y = rows_[static_cast<size_t>(index)].height;
    while (top > top_ && y + rows_[static_cast<size_t>(top - 1)].height <= height)
      y += rows_[static_cast<size_t>(--top)].height;
    if (top > top_) SetTopIndex(top);
  }
}

TRect TCustomListBox::ItemRect(int index) const {
  const int count = static_cast<int>(rows_.size());
  if (index < 0 || index > count) return {};
  const int width = ClientRect().Width();
  if (columns_ > 0) {
    const int perColumn = RowsPerColumn(), h = FixedHeight(), w = ColumnWidth();
    const int offset = index - top_;
    const int column = offset >= 0 ? offset / perColumn : -((-offset + perColumn - 1) / perColumn);
    const int row = offset - column * perColumn;
    return Rect(column * w, row * h, column * w + w, row * h + h);
  }
  if (!Variable()) {
    const int h = FixedHeight();
    return Rect(0, (index - top_) * h, width, (index - top_ + 1) * h);
  }
  int y = 0;
  for (int i = top_; i < index; ++i) y += RowHeight(i);
  for (int i = index; i < top_; ++i) y -= RowHeight(i);
  return Rect(0, y, width, y + (index < count ? RowHeight(index) : RowHeight(index - 1)));
}

int TCustomListBox::ItemAtPos(TPoint pos, bool existing) const {
  const TRect client = ClientRect();
  if (pos.X < client.Left || pos.Y < client.Top || pos.X >= client.Right || pos.Y >= client.Bottom) return -1;
  const int count = static_cast<int>(rows_.size());
  int index;
  if (columns_ > 0) {
    index = top_ + pos.X / ColumnWidth() * RowsPerColumn() + pos.Y / std::max(1, FixedHeight());
    if (pos.Y / std::max(1, FixedHeight()) >= RowsPerColumn()) index = count;
  } else if (!Variable()) {
    index = top_ + pos.Y / std::max(1, FixedHeight());
  } else {
    index = top_;
    for (int y = 0; index < count; ++index) {
      y += rows_[static_cast<size_t>(index)].height;
      if (pos.Y < y) break;
    }
  }
  if (index < count) return index;
  return existing ? -1 : count;
}

int TCustomListBox::RowAtPoint(TPoint pos) const {
  if (rows_.empty()) return -1;
  const TRect client = ClientRect();
  pos.X = std::clamp(pos.X, client.Left, client.Right - 1);
  pos.Y = std::clamp(pos.Y, client.Top, client.Bottom - 1);
  const int index = ItemAtPos(pos, false);
  return std::clamp(index, 0, static_cast<int>(rows_.size()) - 1);
}

void TCustomListBox::UpdateScrollBars() {
  if (!HandleAllocated() || updating_) return;
  scrollBarsDue_ = false;
  const int count = static_cast<int>(rows_.size());
  win::SCROLLINFO info;
  info.fMask = win::SIF_RANGE | win::SIF_PAGE | win::SIF_POS;
  info.nMin = 0;
  if (columns_ > 0) {
    const int perColumn = RowsPerColumn();
    info.nMax = std::max(0, (count + perColumn - 1) / perColumn - 1);
    info.nPage = static_cast<win::UINT>(std::max(1, ClientRect().Width() / ColumnWidth()));
    info.nPos = top_ / perColumn;
    win::SetScrollInfo(Handle(), win::SB_HORZ, &info, win::TRUE);
  } else {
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
  if (!Variable() || !HandleAllocated()) return;
  rows_[static_cast<size_t>(index)].height = std::clamp(RequestMeasure(index, itemHeight_), 0, kMaxItemHeight);
}

void TCustomListBox::MeasureAll() {
  if (!HandleAllocated() || style_ == lbStandard) return;
  if (style_ == lbOwnerDrawFixed) {
    const int h = RequestMeasure(0, itemHeight_);
    if (h > 0) itemHeight_ = std::min(h, kMaxItemHeight);
    return;
  }
  for (int i = 0; i < static_cast<int>(rows_.size()); ++i) MeasureRow(i);
}

// ---- Talking to the parent ----

void TCustomListBox::Notify(win::WORD code) {
  if (!HandleAllocated()) return;
  const win::HWND parent = win::GetParent(Handle());
  if (!parent) return;
  const auto id = static_cast<win::WORD>(win::GetWindowLongPtr(Handle(), win::GWLP_ID));
  win::SendMessage(parent, win::WM_COMMAND, static_cast<win::WPARAM>(win::MAKELONG(id, code)),
                   static_cast<win::LPARAM>(Handle()));
}

win::LRESULT TCustomListBox::AskParent(win::UINT msg, win::WORD key) {
  if (!HandleAllocated() || !(win::GetWindowLongPtr(Handle(), win::GWL_STYLE) & win::LBS_WANTKEYBOARDINPUT)) return -1;
  const win::HWND parent = win::GetParent(Handle());
  if (!parent) return -1;
  const auto caret = static_cast<win::WORD>(std::max(0, caret_));
  return win::SendMessage(parent, msg, static_cast<win::WPARAM>(win::MAKELONG(key, caret)),
                          static_cast<win::LPARAM>(Handle()));
}

void TCustomListBox::RequestDraw(win::DRAWITEMSTRUCT& draw) {
  const win::HWND parent = win::GetParent(Handle());
  if (parent) win::SendMessage(parent, win::WM_DRAWITEM, draw.CtlID, reinterpret_cast<win::LPARAM>(&draw));
}

int TCustomListBox::RequestMeasure(int index, int height) {
  win::MEASUREITEMSTRUCT measure;
  measure.CtlType = win::ODT_LISTBOX;
  measure.CtlID = static_cast<win::UINT_PTR>(win::GetWindowLongPtr(Handle(), win::GWLP_ID));
  measure.itemID = static_cast<win::UINT>(index);
  measure.itemWidth = static_cast<win::UINT>(ClientRect().Width());
  measure.itemHeight = static_cast<win::UINT>(height);
  if (index >= 0 && index < static_cast<int>(rows_.size()))
    measure.itemData = reinterpret_cast<win::UINT_PTR>(rows_[static_cast<size_t>(index)].object);
  const win::HWND parent = win::GetParent(Handle());
  if (parent) win::SendMessage(parent, win::WM_MEASUREITEM, measure.CtlID, reinterpret_cast<win::LPARAM>(&measure));
  return static_cast<int>(measure.itemHeight);
}

void TCustomListBox::MeasureItem(int index, int& height) { OnMeasureItem(this, index, height); }

void TCustomListBox::DrawItem(int index, const TRect& rect, TOwnerDrawState state) {
  if (OnDrawItem) {
    OnDrawItem(this, index, rect, state);
    return;
  }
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
  const int stop = std::max(1, tabWidth_ * tm.tmAveCharWidth / 4);
  canvas.FillRect(rect);
  int x = rect.Left + kTextIndent;
  size_t from = 0;
  while (from <= text.size()) {
    const size_t tab = text.find('\t', from);
    const std::string_view part = std::string_view(text).substr(from, tab == std::string::npos ? tab : tab - from);
    const win::RECT clip = rect;
    win::ExtTextOut(canvas.Handle(), x, rect.Top, win::ETO_CLIPPED, &clip, part.data(), static_cast<int>(part.size()),
                    nullptr);
    if (tab == std::string::npos) break;
    x += canvas.TextWidth(part);
    x = rect.Left + kTextIndent + ((x - rect.Left - kTextIndent) / stop + 1) * stop;
    from = tab + 1;
  }
}

void TCustomListBox::PaintRow(int index, const TRect& rect) {
  TOwnerDrawState state;
  if (index >= 0 && IsSelected(index)) state += odSelected;
  if (Focused() && (index == caret_ || index < 0)) state += odFocused;
  if (!Enabled()) state += TOwnerDrawState{odDisabled, odGrayed};
  TCanvas& canvas = Canvas();
  if (style_ != lbStandard) {
    win::DRAWITEMSTRUCT draw;
    draw.CtlType = win::ODT_LISTBOX;
    draw.CtlID = static_cast<win::UINT_PTR>(win::GetWindowLongPtr(Handle(), win::GWLP_ID));
    draw.itemID = index >= 0 ? static_cast<win::UINT>(index) : kNoItem;
    draw.itemAction = index >= 0 ? win::ODA_DRAWENTIRE : win::ODA_FOCUS;
    draw.itemState = static_cast<win::UINT>(state.Bits());
    draw.hwndItem = Handle();
    draw.hDC = canvas.Handle();
    draw.rcItem = rect;
    if (index >= 0) draw.itemData = reinterpret_cast<win::UINT_PTR>(rows_[static_cast<size_t>(index)].object);
    const int saved = win::SaveDC(draw.hDC);
    RequestDraw(draw);
    win::RestoreDC(draw.hDC, saved);
    return;
  }
  canvas.SetFont(&Font());
  canvas.Brush().SetColor(Color());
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
    background(Rect(client.Left, perColumn * h, client.Right, client.Bottom));
  } else {
    // The area below the last row first, as an erase would: an owner-drawn row may draw beyond its own rectangle.
    int last = top_, bottom = 0;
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

// ---- Input ----

void TCustomListBox::ButtonDown(TMessage& message, bool doubleClick) {
  if (CanFocus() && !Focused()) {
    Weak<TCustomListBox> self(this);
    SetFocus();
    if (!self) return;
  }
  const TPoint pos{win::GET_X_LPARAM(message.LParam), win::GET_Y_LPARAM(message.LParam)};
  const int index = ItemAtPos(pos, true) >= 0 ? ItemAtPos(pos, true) : RowAtPoint(pos);
  if (index < 0) return;
  const TShiftState shift = KeysToShiftState(message.WParam) + KeyboardShiftState();
  tracking_ = true;
  trackToggle_ = false;
  if (!multiSelect_) {
    SetCurSel(index);
  } else if (!extendedSelect_) {
    SelectRange(index, index, !rows_[static_cast<size_t>(index)].selected);
    anchor_ = index;
    SetCaret(index);
    trackToggle_ = true;
  } else if (shift.Contains(ssShift)) {
    if (!shift.Contains(ssCtrl)) SelectRange(0, static_cast<int>(rows_.size()) - 1, false);
    SelectRange(anchor_, index, true);
    SetCaret(index);
  } else if (shift.Contains(ssCtrl)) {
    SelectRange(index, index, !rows_[static_cast<size_t>(index)].selected);
    anchor_ = index;
    SetCaret(index);
  } else if (!doubleClick || !rows_[static_cast<size_t>(index)].selected) {
    SelectRange(0, static_cast<int>(rows_.size()) - 1, false);
    SelectRange(index, index, true);
    anchor_ = index;
    SetCaret(index);
  }
}

void TCustomListBox::TrackTo(TPoint pos) {
  if (!tracking_ || trackToggle_ || rows_.empty()) return;
  const TRect client = ClientRect();
  // Dragging past an edge scrolls a line at a time.
  if (pos.Y < client.Top && columns_ == 0) SetTopIndex(top_ - 1);
  if (pos.Y >= client.Bottom && columns_ == 0) SetTopIndex(top_ + 1);
  const int index = RowAtPoint(pos);
  if (!multiSelect_) {
    SetCurSel(index);
  } else if (index != caret_) {
    SelectRange(0, static_cast<int>(rows_.size()) - 1, false);
    SelectRange(anchor_, index, true);
    SetCaret(index);
  }
}

void TCustomListBox::ButtonUp() {
  if (!tracking_) return;
  tracking_ = false;
  if (!rows_.empty()) Notify(win::LBN_SELCHANGE);
}

void TCustomListBox::KeyNavigate(uint16_t key, TShiftState shift) {
  const int count = static_cast<int>(rows_.size());
  if (count == 0) return;
  const int from = multiSelect_ || cursel_ < 0 ? caret_ : cursel_;
  const int page = std::max(1, PageRows(top_) - (columns_ > 0 ? 0 : 1));
  const int across = columns_ > 0 ? RowsPerColumn() : 0;
  int to = from;
  switch (key) {
    case win::VK_UP:
      to = from - 1;
      break;
    case win::VK_DOWN:
      to = from + 1;
      break;
    case win::VK_LEFT:
      if (across == 0) return;
      to = from - across;
      break;
    case win::VK_RIGHT:
      if (across == 0) return;
      to = from + across;
      break;
    case win::VK_PRIOR:
      to = from - page;
      break;
    case win::VK_NEXT:
      to = from + page;
      break;
    case win::VK_HOME:
      to = 0;
      break;
    case win::VK_END:
      to = count - 1;
      break;
    case win::VK_SPACE:
      if (!multiSelect_) return;
      if (!extendedSelect_ || shift.Contains(ssCtrl)) {
        SelectRange(caret_, caret_, !rows_[static_cast<size_t>(caret_)].selected);
        anchor_ = caret_;
        Notify(win::LBN_SELCHANGE);
      } else {
        MoveCaretByUser(caret_, shift);
      }
      return;
    default:
      return;
  }
  // Without a selection the first key selects the focused line.
  if (!multiSelect_ && cursel_ < 0 &&
      (key == win::VK_UP || key == win::VK_DOWN || key == win::VK_LEFT || key == win::VK_RIGHT))
    to = from;
  MoveCaretByUser(to, shift);
}

void TCustomListBox::TypeAhead(char32_t key) {
  if (rows_.empty() || key < 0x20) return;
  const auto now = static_cast<win::DWORD>(win::GetMessageTime());
  if (now - typedAt_ > kTypeAheadPause) typed_.clear();
  typedAt_ = now;
  const size_t before = typed_.size();
  AppendUtf8(typed_, key);

  // A first letter looks from the line after the current one; more letters refine the current match.
  const int count = static_cast<int>(rows_.size());
  const int current = multiSelect_ || cursel_ < 0 ? caret_ : cursel_;
  const int start = before == 0 ? current + 1 : current;
  for (int k = 0; k < count; ++k) {
    const int i = (start + k) % count;
    if (StartsWithIgnoringCase(rows_[static_cast<size_t>(i)].text, typed_)) {
      MoveCaretByUser(i, {});
      return;
    }
  }
}

void TCustomListBox::Scroll(bool vertical, int code) {
  const int count = static_cast<int>(rows_.size());
  const int unit = vertical ? 1 : RowsPerColumn();
  const int page = vertical ? std::max(1, PageRows(top_) - 1) : PageRows(top_);
  int top = top_;
  switch (code) {
    case win::SB_LINEUP:
      top -= unit;
      break;
    case win::SB_LINEDOWN:
      top += unit;
      break;
    case win::SB_PAGEUP:
      top -= page;
      break;
    case win::SB_PAGEDOWN:
      top += page;
      break;
    case win::SB_TOP:
      top = 0;
      break;
    case win::SB_BOTTOM:
      top = count;
      break;
    case win::SB_THUMBTRACK:
    case win::SB_THUMBPOSITION: {
      // The full position: sixteen bits of WParam do not reach far into a long list.
      win::SCROLLINFO info;
      info.fMask = win::SIF_TRACKPOS;
      win::GetScrollInfo(Handle(), vertical ? win::SB_VERT : win::SB_HORZ, &info);
      top = info.nTrackPos * unit;
      break;
    }
    default:
      return;
  }
  SetTopIndex(top);
}

// ---- Messages ----

void TCustomListBox::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case win::WM_LBUTTONDOWN:
    case win::WM_LBUTTONDBLCLK: {
      // The list selects first, so that OnMouseDown sees the new selection.
      Weak<TCustomListBox> self(this);
      const bool doubleClick = message.Msg == win::WM_LBUTTONDBLCLK;
      ButtonDown(message, doubleClick);
      if (self && doubleClick) Notify(win::LBN_DBLCLK);
      if (self) Inherited::Dispatch(message);
      return;
    }
    case win::WM_LBUTTONUP: {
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
      tracking_ = false;
      break;
    case win::WM_SETFOCUS:
    case win::WM_KILLFOCUS: {
      Weak<TCustomListBox> self(this);
      Inherited::Dispatch(message);
      if (!self) return;
      if (rows_.empty()) Invalidate();
      InvalidateRow(caret_);
      Notify(message.Msg == win::WM_SETFOCUS ? win::LBN_SETFOCUS : win::LBN_KILLFOCUS);
      return;
    }
    case CN_COMMAND:
      switch (win::HIWORD(message.WParam)) {
        case win::LBN_SELCHANGE: {
          Weak<TCustomListBox> self(this);
          Changed();
          if (self) Click();
          return;
        }
        case win::LBN_DBLCLK:
          DblClick();
          return;
        default:
          break;
      }
      break;
    case kScrollBarsDue:
      if (scrollBarsDue_) UpdateScrollBars();
      return;
    case win::WM_PAINT:
      if (scrollBarsDue_) UpdateScrollBars();
      break;
    case CN_DRAWITEM:
      CNDrawItem(message);
      return;
    case CN_MEASUREITEM: {
      auto& measure = *reinterpret_cast<win::MEASUREITEMSTRUCT*>(message.LParam);
      measure.itemHeight = static_cast<win::UINT>(itemHeight_);
      if (style_ == lbOwnerDrawVariable) {
        int height = itemHeight_;
        MeasureItem(static_cast<int>(measure.itemID), height);
        measure.itemHeight = static_cast<win::UINT>(std::max(0, height));
      }
      message.Result = 1;
      return;
    }
    case CM_FONTCHANGED:
    case CM_PARENTFONTCHANGED:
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

void TCustomListBox::DefaultHandler(TMessage& message) {
  switch (message.Msg) {
    case win::WM_KEYDOWN: {
      const auto key = static_cast<uint16_t>(message.WParam);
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
      if (answer >= 0) {
        MoveCaretByUser(static_cast<int>(answer), {});
        return;
      }
      if (message.WParam != ' ' || !multiSelect_) TypeAhead(static_cast<char32_t>(message.WParam));
      return;
    }
    case win::WM_VSCROLL:
    case win::WM_HSCROLL:
      if (message.LParam == 0) {
        Scroll(message.Msg == win::WM_VSCROLL, win::LOWORD(message.WParam));
        return;
      }
      break;
    case win::WM_MOUSEWHEEL: {
      const int notches = static_cast<int16_t>(win::HIWORD(message.WParam)) / 120;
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

bool TCustomListBox::ListMessage(TMessage& message) {
  const int count = static_cast<int>(rows_.size());
  const auto index = static_cast<int>(message.WParam);
  const bool valid = index >= 0 && index < count;
  auto text = [&] { return std::string(message.LParam ? reinterpret_cast<const char*>(message.LParam) : ""); };
  auto find = [&](bool exact) -> win::LRESULT {
    if (count == 0) return win::LB_ERR;
    const std::string wanted = text();
    const int start = index >= 0 && index < count ? index + 1 : 0;
    for (int k = 0; k < count; ++k) {
      const int i = (start + k) % count;
      const std::string& t = rows_[static_cast<size_t>(i)].text;
      if (exact ? AnsiCompareText(t, wanted) == 0 : StartsWithIgnoringCase(t, wanted)) return i;
    }
    return win::LB_ERR;
  };
  win::LRESULT& result = message.Result;
  switch (message.Msg) {
    case win::LB_ADDSTRING:
      result = InsertRow(-1, text(), nullptr);
      return true;
    case win::LB_INSERTSTRING:
      if (index > count) {
        result = win::LB_ERR;
      } else {
        result = InsertRow(index < 0 ? count : index, text(), nullptr);
      }
      return true;
    case win::LB_DELETESTRING:
      if (valid) DeleteRow(index);
      result = valid ? static_cast<win::LRESULT>(rows_.size()) : win::LB_ERR;
      return true;
    case win::LB_RESETCONTENT:
      ResetRows();
      return true;
    case win::LB_GETCOUNT:
      result = count;
      return true;
    case win::LB_GETTEXTLEN:
      result = valid ? static_cast<win::LRESULT>(rows_[static_cast<size_t>(index)].text.size()) : win::LB_ERR;
      return true;
    case win::LB_GETTEXT:
      // The buffer must hold LB_GETTEXTLEN bytes and the terminating zero.
      if (!valid || !message.LParam) {
        result = win::LB_ERR;
      } else {
        const std::string& t = rows_[static_cast<size_t>(index)].text;
        std::memcpy(reinterpret_cast<char*>(message.LParam), t.c_str(), t.size() + 1);
        result = static_cast<win::LRESULT>(t.size());
      }
      return true;
    case win::LB_GETITEMDATA:
      result = valid ? reinterpret_cast<win::LRESULT>(rows_[static_cast<size_t>(index)].object) : win::LB_ERR;
      return true;
    case win::LB_SETITEMDATA:
      if (valid) rows_[static_cast<size_t>(index)].object = reinterpret_cast<TObject*>(message.LParam);
      result = valid ? win::LB_OKAY : win::LB_ERR;
      return true;
    case win::LB_GETCURSEL:
      result = multiSelect_ ? (count ? caret_ : win::LB_ERR) : cursel_;
      return true;
    case win::LB_SETCURSEL:
      if (multiSelect_) {
        result = win::LB_ERR;
      } else {
        SetCurSel(index);
        result = valid ? index : win::LB_ERR;
      }
      return true;
    case win::LB_GETSEL:
      result = valid ? IsSelected(index) : win::LB_ERR;
      return true;
    case win::LB_SETSEL: {
      // LParam is the line; -1 stands for every line.
      const auto line = static_cast<int>(message.LParam);
      if (!multiSelect_ || line < -1 || line >= count) {
        result = win::LB_ERR;
      } else if (line == -1) {
        SelectRange(0, count - 1, message.WParam != 0);
      } else {
        SetSelected(line, message.WParam != 0);
      }
      return true;
    }
    case win::LB_GETSELCOUNT:
      result = multiSelect_ ? SelCount() : win::LB_ERR;
      return true;
    case win::LB_GETSELITEMS: {
      if (!multiSelect_) {
        result = win::LB_ERR;
        return true;
      }
      auto* out = reinterpret_cast<int*>(message.LParam);
      int n = 0;
      for (int i = 0; i < count && n < index; ++i)
        if (rows_[static_cast<size_t>(i)].selected) out[n++] = i;
      result = n;
      return true;
    }
    case win::LB_SELITEMRANGE:
    case win::LB_SELITEMRANGEEX: {
      if (!multiSelect_) {
        result = win::LB_ERR;
        return true;
      }
      int from = message.Msg == win::LB_SELITEMRANGE ? win::LOWORD(message.LParam) : index;
      int to = message.Msg == win::LB_SELITEMRANGE ? win::HIWORD(message.LParam) : static_cast<int>(message.LParam);
      bool select = message.Msg == win::LB_SELITEMRANGE ? message.WParam != 0 : from <= to;
      SelectRange(from, to, select);
      return true;
    }
    case win::LB_GETTOPINDEX:
      result = top_;
      return true;
    case win::LB_SETTOPINDEX:
      SetTopIndex(index);
      result = valid || count == 0 ? win::LB_OKAY : win::LB_ERR;
      return true;
    case win::LB_GETCARETINDEX:
      result = caret_;
      return true;
    case win::LB_SETCARETINDEX:
      if (valid) SetCaret(index);
      result = valid ? win::LB_OKAY : win::LB_ERR;
      return true;
    case win::LB_GETANCHORINDEX:
      result = anchor_;
      return true;
    case win::LB_SETANCHORINDEX:
      if (valid) anchor_ = index;
      result = valid ? win::LB_OKAY : win::LB_ERR;
      return true;
    case win::LB_GETITEMRECT: {
      auto* r = reinterpret_cast<win::RECT*>(message.LParam);
      if (!r || (index != 0 && !valid)) {
        result = win::LB_ERR;
      } else {
        *r = ItemRect(index);
      }
      return true;
    }
    case win::LB_ITEMFROMPOINT: {
      const TPoint p{win::GET_X_LPARAM(message.LParam), win::GET_Y_LPARAM(message.LParam)};
      const int at = ItemAtPos(p, true);
      result = at >= 0 ? at : win::MAKELONG(static_cast<win::WORD>(std::max(0, count - 1)), 1);
      return true;
    }
    case win::LB_GETITEMHEIGHT:
      result = Variable() && valid ? rows_[static_cast<size_t>(index)].height : FixedHeight();
      return true;
    case win::LB_SETITEMHEIGHT: {
      const int h = win::LOWORD(message.LParam);
      if (h <= 0 || h > 255) {
        result = win::LB_ERR;
      } else if (Variable() && valid) {
        rows_[static_cast<size_t>(index)].height = h;
        RowsChanged();
      } else if (style_ != lbStandard) {
        itemHeight_ = h;
        RowsChanged();
      }
      return true;
    }
    case win::LB_FINDSTRING:
      result = find(false);
      return true;
    case win::LB_FINDSTRINGEXACT:
      result = find(true);
      return true;
    case win::LB_SELECTSTRING: {
      const win::LRESULT found = find(false);
      if (found != win::LB_ERR) {
        if (multiSelect_) {
          SetSelected(static_cast<int>(found), true);
        } else {
          SetCurSel(static_cast<int>(found));
        }
      }
      result = found;
      return true;
    }
    case win::LB_SETTABSTOPS:
      if (message.WParam == 0) {
        tabWidth_ = 0;
      } else if (message.LParam) {
        tabWidth_ = *reinterpret_cast<const int*>(message.LParam);
      }
      Invalidate();
      result = win::TRUE;
      return true;
    case win::LB_SETCOLUMNWIDTH:
    case win::LB_INITSTORAGE:
    case win::LB_SETHORIZONTALEXTENT:
    case win::LB_GETHORIZONTALEXTENT:
      result = 0;
      return true;
    default:
      return false;
  }
}

}  // namespace zyk
