#include <zyk/platform/dialogs/dialog_list.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

#include <zyk/platform/gdi/shapes/edge.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/controls/list_messages.h>
#include <zyk/platform/vcl/stdctrls/caption.h>
#include <zyk/platform/vcl/stdctrls/scroll_bar.h>

namespace zyk {

namespace {

constexpr int kEdge = 2;  // the sunken frame
constexpr int kBarWidth = 16;
constexpr int kGlyphWidth = 18;   // a glyph and the gap after it
constexpr int kLevelWidth = 16;   // the indent of a tree's level
constexpr int kBranchWidth = 14;  // a branch's box and the gap after it

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (prefix.size() > text.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(text[i]) != lower(prefix[i])) return false;
  }
  return true;
}

}  // namespace

ZYK_CLASS_DEFINITION(TDialogList)
void TDialogList::Describe(ClassBuilder<TDialogList>& c) {
  c.Publish({"TabStop", "Visible"});
  c.Redeclare("TabStop").Default(true);
}

void TDialogList::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetControlStyle(ControlStyle() - TControlStyle{csAcceptsControls, csSetCaption} + TControlStyle{csOpaque});
  SetColor(clWindow);
  SetParentColor(false);
  SetTabStop(true);
  scrollBar_ = New<TScrollBar>(this);
  scrollBar_->SetKind(sbVertical);
  scrollBar_->SetTabStop(false);
  scrollBar_->SetParent(this);
  scrollBar_->OnChange = [this](TObject*) { SetTopIndex(scrollBar_->Position()); };
  SetBounds(0, 0, 120, 97);
}

int TDialogList::ItemHeight() const {
  // The font's character height and a pixel above and below: 13 for the 8-point dialog font.
  return std::max(8, std::abs(Font().Height()) + 2);
}

int TDialogList::VisibleRows() const { return std::max(1, (Height() - 2 * kEdge) / ItemHeight()); }

void TDialogList::BoundsChanged() {
  Inherited::BoundsChanged();
  if (scrollBar_)
    scrollBar_->SetBounds(Width() - kEdge - kBarWidth, kEdge, kBarWidth, std::max(0, Height() - 2 * kEdge));
  UpdateScrollBar();
}

void TDialogList::UpdateScrollBar() {
  if (!scrollBar_) return;
  const int rows = VisibleRows();
  const bool needed = Count() > rows;
  scrollBar_->SetVisible(needed);
  if (needed) {
    scrollBar_->SetParams(top_, 0, Count() - 1);
    scrollBar_->SetPageSize(rows);
    scrollBar_->SetLargeChange(rows);
  }
}

void TDialogList::SetItems(std::vector<TDialogListItem> items) {
  items_ = std::move(items);
  itemIndex_ = -1;
  anchor_ = -1;
  for (int i = 0; i < Count(); ++i)
    if (items_[static_cast<size_t>(i)].selected && itemIndex_ < 0) itemIndex_ = i;
  top_ = 0;
  UpdateScrollBar();
  Invalidate();
}

void TDialogList::SetItemIndex(int value) {
  if (value < -1 || value >= Count()) value = -1;
  for (auto& item : items_) item.selected = false;
  itemIndex_ = value;
  anchor_ = value;
  if (value >= 0) {
    items_[static_cast<size_t>(value)].selected = true;
    if (value < top_) SetTopIndex(value);
    if (value >= top_ + VisibleRows()) SetTopIndex(value - VisibleRows() + 1);
  }
  Invalidate();
}

void TDialogList::SetTopIndex(int value) {
  value = std::clamp(value, 0, std::max(0, Count() - VisibleRows()));
  if (value == top_) return;
  top_ = value;
  if (scrollBar_ && scrollBar_->Visible() && scrollBar_->Position() != value) scrollBar_->SetPosition(value);
  Invalidate();
}

int TDialogList::IndexStartingWith(std::string_view prefix) const {
  for (int i = 0; i < Count(); ++i)
    if (StartsWithNoCase(items_[static_cast<size_t>(i)].text, prefix)) return i;
  return -1;
}

int TDialogList::ItemAtPos(TPoint point) const {
  if (point.X < kEdge || point.Y < kEdge || point.X >= Width() - kEdge || point.Y >= Height() - kEdge) return -1;
  const int index = top_ + (point.Y - kEdge) / ItemHeight();
  return index < Count() ? index : -1;
}

void TDialogList::MoveTo(int index, TShiftState shift) {
  if (index < 0 || index >= Count()) return;
  if (multiSelect_ && shift.Contains(ssShift) && anchor_ >= 0) {
    // Shift: the rows from the anchor to here, and only they.
    for (int i = 0; i < Count(); ++i)
      items_[static_cast<size_t>(i)].selected = i >= std::min(anchor_, index) && i <= std::max(anchor_, index);
    itemIndex_ = index;
    if (index < top_) SetTopIndex(index);
    if (index >= top_ + VisibleRows()) SetTopIndex(index - VisibleRows() + 1);
  } else if (multiSelect_ && shift.Contains(ssCtrl)) {
    items_[static_cast<size_t>(index)].selected = !items_[static_cast<size_t>(index)].selected;
    itemIndex_ = index;
    anchor_ = index;
  } else {
    SetItemIndex(index);
  }
  Invalidate();
  OnSelect(this);
}

bool TDialogList::IsTree() const {
  return std::any_of(items_.begin(), items_.end(), [](const auto& i) { return i.level > 0 || i.branch != dbNone; });
}

int TDialogList::RowLeft(const TDialogListItem& item) const {
  return kEdge + 2 + (IsTree() ? item.level * kLevelWidth + kBranchWidth : 0);
}

void TDialogList::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  Weak<TDialogList> self(this);
  if (button == mbLeft) {
    if (CanFocus() && !Focused()) SetFocus();
    if (!self) return;
    const int index = ItemAtPos({x, y});
    if (index >= 0 && !(shift.Contains(ssDouble) && index == itemIndex_)) MoveTo(index, shift);
    if (!self) return;
    // A click on a branch's box opens or closes it.
    if (index >= 0 && index == itemIndex_ && !shift.Contains(ssDouble)) {
      const TDialogListItem& item = items_[static_cast<size_t>(index)];
      const int box = RowLeft(item) - kBranchWidth;
      if (item.branch != dbNone && x >= box && x < box + kBranchWidth) OnToggle(this);
      if (!self) return;
    }
  }
  Inherited::MouseDown(button, shift, x, y);
}

void TDialogList::DblClick() {
  Weak<TDialogList> self(this);
  if (itemIndex_ >= 0 && items_[static_cast<size_t>(itemIndex_)].branch != dbNone) OnToggle(this);
  if (self) Inherited::DblClick();
}

bool TDialogList::TreeKey(uint16_t key) {
  if (itemIndex_ < 0 || !IsTree() || (key != win::VK_LEFT && key != win::VK_RIGHT)) return false;
  const TDialogListItem& item = items_[static_cast<size_t>(itemIndex_)];
  if (key == win::VK_RIGHT) {
    if (item.branch == dbClosed)
      OnToggle(this);
    else if (item.branch == dbOpen && itemIndex_ + 1 < Count())
      MoveTo(itemIndex_ + 1, {});
    return true;
  }
  if (item.branch == dbOpen) {
    OnToggle(this);
    return true;
  }
  // Left elsewhere goes to the row's parent.
  for (int i = itemIndex_ - 1; i >= 0; --i)
    if (items_[static_cast<size_t>(i)].level < item.level) {
      MoveTo(i, {});
      break;
    }
  return true;
}

void TDialogList::KeyDown(uint16_t& key, TShiftState shift) {
  Inherited::KeyDown(key, shift);
  if (TreeKey(key)) {
    key = 0;
    return;
  }
  const int rows = VisibleRows();
  int to = -2;
  switch (key) {
    case win::VK_UP:
      to = itemIndex_ - 1;
      break;
    case win::VK_DOWN:
      to = itemIndex_ + 1;
      break;
    case win::VK_PRIOR:
      to = itemIndex_ - rows + 1;
      break;
    case win::VK_NEXT:
      to = itemIndex_ + rows - 1;
      break;
    case win::VK_HOME:
      to = 0;
      break;
    case win::VK_END:
      to = Count() - 1;
      break;
    default:
      return;
  }
  key = 0;
  typed_.clear();
  if (Count() > 0) MoveTo(std::clamp(to, 0, Count() - 1), shift - TShiftState{ssCtrl});
}

void TDialogList::KeyPress(char32_t& key) {
  Inherited::KeyPress(key);
  if (key < 32 || key > 126) return;
  // Typed letters find the first row that starts with them.
  typed_ += static_cast<char>(key);
  int index = IndexStartingWith(typed_);
  if (index < 0) {
    typed_ = std::string(1, static_cast<char>(key));
    index = IndexStartingWith(typed_);
  }
  if (index >= 0) MoveTo(index, {});
  key = 0;
}

namespace {

/// The list box message a combo box message stands for; 0 for one that is not of the list.
win::UINT ListEquivalent(win::UINT msg) {
  switch (msg) {
    case win::CB_ADDSTRING:
      return win::LB_ADDSTRING;
    case win::CB_INSERTSTRING:
      return win::LB_INSERTSTRING;
    case win::CB_DELETESTRING:
      return win::LB_DELETESTRING;
    case win::CB_RESETCONTENT:
      return win::LB_RESETCONTENT;
    case win::CB_GETCOUNT:
      return win::LB_GETCOUNT;
    case win::CB_GETCURSEL:
      return win::LB_GETCURSEL;
    case win::CB_SETCURSEL:
      return win::LB_SETCURSEL;
    case win::CB_GETLBTEXT:
      return win::LB_GETTEXT;
    case win::CB_GETLBTEXTLEN:
      return win::LB_GETTEXTLEN;
    case win::CB_GETITEMDATA:
      return win::LB_GETITEMDATA;
    case win::CB_SETITEMDATA:
      return win::LB_SETITEMDATA;
    case win::CB_FINDSTRING:
      return win::LB_FINDSTRING;
    case win::CB_FINDSTRINGEXACT:
      return win::LB_FINDSTRINGEXACT;
    case win::CB_SELECTSTRING:
      return win::LB_SELECTSTRING;
    case win::CB_GETTOPINDEX:
      return win::LB_GETTOPINDEX;
    case win::CB_SETTOPINDEX:
      return win::LB_SETTOPINDEX;
    case win::CB_GETITEMHEIGHT:
      return win::LB_GETITEMHEIGHT;
    default:
      return msg >= win::LB_ADDSTRING && msg <= win::LB_ITEMFROMPOINT ? msg : 0;
  }
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix, bool whole) {
  if (text.size() < prefix.size() || (whole && text.size() != prefix.size())) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    const auto a = static_cast<unsigned char>(text[i]), b = static_cast<unsigned char>(prefix[i]);
    if (std::tolower(a) != std::tolower(b)) return false;
  }
  return true;
}

}  // namespace

bool TDialogList::ListMessage(TMessage& message) {
  const win::UINT msg = ListEquivalent(message.Msg);
  if (!msg) return false;
  const auto index = static_cast<int>(static_cast<win::LONG_PTR>(message.WParam));
  if (!ChangeMessage(msg, index, message) && !QueryMessage(msg, index, message)) {
    // Of the list box's messages, those the dialogs' lists have no use for.
    message.Result = msg != message.Msg ? win::CB_ERR : win::LB_ERR;
  }
  return true;
}

bool TDialogList::ChangeMessage(win::UINT msg, int index, TMessage& message) {
  const bool valid = index >= 0 && index < Count();
  const auto* text = reinterpret_cast<const char*>(message.LParam);
  win::LRESULT& result = message.Result;
  switch (msg) {
    case win::LB_ADDSTRING:
      result = InsertRow(Count(), text);
      return true;
    case win::LB_INSERTSTRING:
      result = InsertRow(index < 0 || index > Count() ? Count() : index, text);
      return true;
    case win::LB_DELETESTRING:
      result = valid ? DeleteRow(index) : win::LB_ERR;
      return true;
    case win::LB_RESETCONTENT:
      SetItems({});
      result = 0;
      return true;
    case win::LB_SETCURSEL:
      SetItemIndex(valid ? index : -1);
      // Taking the selection away answers as a failure, as the list box does.
      result = valid ? index : win::LB_ERR;
      return true;
    case win::LB_SETITEMDATA:
      if (valid) items_[static_cast<size_t>(index)].data = static_cast<intptr_t>(message.LParam);
      result = valid ? 0 : win::LB_ERR;
      return true;
    case win::LB_SELECTSTRING:
      result = FindRow(index, text, false);
      if (result != win::LB_ERR) SetItemIndex(static_cast<int>(result));
      return true;
    case win::LB_SETSEL:
      // wParam: select or not; lParam: the row, -1 for all of them.
      result = SetSelection(message.WParam != 0, static_cast<int>(message.LParam));
      return true;
    case win::LB_SETTOPINDEX:
      if (valid) SetTopIndex(index);
      result = valid ? 0 : win::LB_ERR;
      return true;
    default:
      return false;
  }
}

bool TDialogList::QueryMessage(win::UINT msg, int index, TMessage& message) const {
  const bool valid = index >= 0 && index < Count();
  const TDialogListItem* item = valid ? &items_[static_cast<size_t>(index)] : nullptr;
  win::LRESULT& result = message.Result;
  switch (msg) {
    case win::LB_GETCOUNT:
      result = Count();
      return true;
    case win::LB_GETCURSEL:
      result = itemIndex_ >= 0 ? itemIndex_ : win::LB_ERR;
      return true;
    case win::LB_GETTEXT:
      result = item ? CopyText(item->text, reinterpret_cast<char*>(message.LParam)) : win::LB_ERR;
      return true;
    case win::LB_GETTEXTLEN:
      result = item ? static_cast<win::LRESULT>(item->text.size()) : win::LB_ERR;
      return true;
    case win::LB_GETITEMDATA:
      result = item ? static_cast<win::LRESULT>(item->data) : win::LB_ERR;
      return true;
    case win::LB_FINDSTRING:
    case win::LB_FINDSTRINGEXACT:
      result = FindRow(index, reinterpret_cast<const char*>(message.LParam), msg == win::LB_FINDSTRINGEXACT);
      return true;
    case win::LB_GETSEL:
      result = item ? (item->selected ? 1 : 0) : win::LB_ERR;
      return true;
    case win::LB_GETSELCOUNT:
      result = multiSelect_ ? std::count_if(items_.begin(), items_.end(), [](const auto& i) { return i.selected; })
                            : win::LB_ERR;
      return true;
    case win::LB_GETSELITEMS:
      result = multiSelect_ ? CopySelection(reinterpret_cast<int*>(message.LParam), static_cast<int>(message.WParam))
                            : win::LB_ERR;
      return true;
    case win::LB_GETTOPINDEX:
      result = top_;
      return true;
    case win::LB_GETITEMHEIGHT:
      result = ItemHeight();
      return true;
    default:
      return false;
  }
}

win::LRESULT TDialogList::InsertRow(int at, const char* text) {
  items_.insert(items_.begin() + at, TDialogListItem{text ? text : ""});
  if (itemIndex_ >= at) ++itemIndex_;
  if (anchor_ >= at) ++anchor_;
  UpdateScrollBar();
  Invalidate();
  return at;
}

win::LRESULT TDialogList::DeleteRow(int index) {
  items_.erase(items_.begin() + index);
  if (itemIndex_ == index) itemIndex_ = -1;
  if (itemIndex_ > index) --itemIndex_;
  if (anchor_ >= Count() || anchor_ == index) anchor_ = itemIndex_;
  SetTopIndex(top_);
  UpdateScrollBar();
  Invalidate();
  return Count();
}

win::LRESULT TDialogList::CopyText(const std::string& text, char* buffer) {
  // The caller's buffer holds at least what LB_GETTEXTLEN answered, and its terminating zero.
  if (buffer) {
    std::memcpy(buffer, text.data(), text.size());
    buffer[text.size()] = '\0';
  }
  return static_cast<win::LRESULT>(text.size());
}

win::LRESULT TDialogList::FindRow(int after, const char* text, bool whole) const {
  // A search starts after the row given (-1: from the top) and goes round the list once.
  const std::string_view wanted = text ? text : "";
  for (int n = 0; n < Count(); ++n) {
    const int row = ((after < -1 ? -1 : after) + 1 + n) % Count();
    if (StartsWithNoCase(items_[static_cast<size_t>(row)].text, wanted, whole)) return row;
  }
  return win::LB_ERR;
}

win::LRESULT TDialogList::SetSelection(bool select, int row) {
  if (!multiSelect_ || row < -1 || row >= Count()) return win::LB_ERR;
  for (int i = 0; i < Count(); ++i)
    if (row == -1 || row == i) items_[static_cast<size_t>(i)].selected = select;
  if (row >= 0) itemIndex_ = row;
  Invalidate();
  return 0;
}

win::LRESULT TDialogList::CopySelection(int* rows, int room) const {
  int n = 0;
  for (int i = 0; i < Count() && n < room; ++i)
    if (items_[static_cast<size_t>(i)].selected) rows[n++] = i;
  return n;
}

void TDialogList::Dispatch(TMessage& message) {
  if (ListMessage(message)) return;
  Inherited::Dispatch(message);
  if (message.Msg == CM_FONTCHANGED) {
    UpdateScrollBar();
    Invalidate();
  }
}

void TDialogList::DoEnter() {
  Invalidate();
  Inherited::DoEnter();
}

void TDialogList::DoExit() {
  typed_.clear();
  Invalidate();
  Inherited::DoExit();
}

void TDialogList::DrawGlyph(TCanvas& canvas, TDialogGlyph glyph, int x, int y) {
  if (glyph == dgNone) return;
  canvas.Pen().SetColor(clBlack);
  if (glyph == dgFolder) {
    // A yellow folder with a tab.
    canvas.Brush().SetColor(MakeColor(0x00FFFF));
    const TPoint outline[] = {{x, y + 2},      {x + 5, y + 2},   {x + 6, y + 3},
                              {x + 14, y + 3}, {x + 14, y + 12}, {x, y + 12}};
    canvas.Polygon(outline);
  } else {
    // A page with a folded corner.
    canvas.Brush().SetColor(clWhite);
    const TPoint outline[] = {{x + 2, y}, {x + 9, y}, {x + 12, y + 3}, {x + 12, y + 13}, {x + 2, y + 13}};
    canvas.Polygon(outline);
    const TPoint fold[] = {{x + 9, y}, {x + 9, y + 3}, {x + 12, y + 3}};
    canvas.Polyline(fold);
  }
}

void TDialogList::DrawBranch(TCanvas& canvas, TDialogBranch branch, int x, int y) {
  if (branch == dbNone) return;
  // A box of 9 pixels with a minus, and the plus's bar for a closed branch.
  canvas.Pen().SetColor(clGray);
  canvas.Brush().SetColor(clWindow);
  canvas.Rectangle(x, y, x + 9, y + 9);
  canvas.Pen().SetColor(clBlack);
  const TPoint across[] = {{x + 2, y + 4}, {x + 7, y + 4}};
  canvas.Polyline(across);
  if (branch == dbClosed) {
    const TPoint down[] = {{x + 4, y + 2}, {x + 4, y + 7}};
    canvas.Polyline(down);
  }
}

void TDialogList::Paint() {
  TCanvas& canvas = Canvas();
  win::RECT frame = ClientRect();
  win::DrawEdge(canvas.Handle(), &frame, win::EDGE_SUNKEN, win::BF_RECT | win::BF_ADJUST);
  const int right = scrollBar_ && scrollBar_->Visible() ? scrollBar_->Left() : frame.Right;
  canvas.Brush().SetStyle(bsSolid);
  canvas.Brush().SetColor(Color());
  canvas.FillRect(Rect(frame.Left, frame.Top, right, frame.Bottom));
  canvas.SetFont(&Font());
  const int h = ItemHeight();
  const bool glyphs = std::any_of(items_.begin(), items_.end(), [](const auto& i) { return i.glyph != dgNone; });
  const bool tree = IsTree();
  for (int i = top_, y = frame.Top; i < Count() && y < frame.Bottom; ++i, y += h) {
    const TDialogListItem& item = items_[static_cast<size_t>(i)];
    const int left = RowLeft(item);
    if (tree) DrawBranch(canvas, item.branch, left - kBranchWidth + 1, y + (h - 9) / 2);
    const int textLeft = left + (glyphs ? kGlyphWidth : 0);
    if (glyphs) DrawGlyph(canvas, item.glyph, left, y + (h - 14) / 2);
    const int textWidth = canvas.TextWidth(item.text) + 4;
    const TRect text = Rect(textLeft - 2, y, std::min(right, textLeft + textWidth - 2), y + h);
    canvas.Brush().SetColor(item.selected ? clHighlight : Color());
    canvas.FillRect(text);
    canvas.Font().SetColor(item.selected ? clHighlightText : Font().Color());
    canvas.Brush().SetStyle(bsClear);
    canvas.TextRect(Rect(text.Left, text.Top, right, text.Bottom), textLeft, y + 1, item.text);
    canvas.Brush().SetStyle(bsSolid);
    if (i == itemIndex_ && Focused()) {
      canvas.Brush().SetColor(Color());
      canvas.DrawFocusRect(text);
    }
  }
}

}  // namespace zyk
