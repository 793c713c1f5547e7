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
constexpr int kGlyphWidth = 18;  // a glyph and the gap after it

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (prefix.size() > text.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(text[i]) != lower(prefix[i])) return false;
  }
  return true;
}

}  // namespace

void TDialogList::Describe(ClassBuilder<TDialogList>&) {}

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

void TDialogList::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  Weak<TDialogList> self(this);
  if (button == mbLeft) {
    if (CanFocus() && !Focused()) SetFocus();
    if (!self) return;
    const int index = ItemAtPos({x, y});
    if (index >= 0 && !(shift.Contains(ssDouble) && index == itemIndex_)) MoveTo(index, shift);
    if (!self) return;
  }
  Inherited::MouseDown(button, shift, x, y);
}

void TDialogList::KeyDown(uint16_t& key, TShiftState shift) {
  Inherited::KeyDown(key, shift);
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
  const bool combo = msg != message.Msg;
  const auto index = static_cast<int>(static_cast<win::LONG_PTR>(message.WParam));
  const bool valid = index >= 0 && index < Count();
  const auto* text = reinterpret_cast<const char*>(message.LParam);
  // A search starts after the row given (-1: from the top) and goes round the list once.
  auto find = [&](bool whole) -> win::LRESULT {
    const std::string_view wanted = text ? text : "";
    for (int n = 0; n < Count(); ++n) {
      const int row = ((index < -1 ? -1 : index) + 1 + n) % Count();
      if (StartsWithNoCase(items_[static_cast<size_t>(row)].text, wanted, whole)) return row;
    }
    return win::LB_ERR;
  };
  win::LRESULT& result = message.Result;
  switch (msg) {
    case win::LB_ADDSTRING:
    case win::LB_INSERTSTRING: {
      const int at = msg == win::LB_ADDSTRING || index < 0 || index > Count() ? Count() : index;
      items_.insert(items_.begin() + at, TDialogListItem{text ? text : ""});
      if (itemIndex_ >= at) ++itemIndex_;
      if (anchor_ >= at) ++anchor_;
      UpdateScrollBar();
      Invalidate();
      result = at;
      break;
    }
    case win::LB_DELETESTRING:
      if (!valid) {
        result = win::LB_ERR;
        break;
      }
      items_.erase(items_.begin() + index);
      if (itemIndex_ == index) itemIndex_ = -1;
      if (itemIndex_ > index) --itemIndex_;
      if (anchor_ >= Count() || anchor_ == index) anchor_ = itemIndex_;
      SetTopIndex(top_);
      UpdateScrollBar();
      Invalidate();
      result = Count();
      break;
    case win::LB_RESETCONTENT:
      SetItems({});
      result = 0;
      break;
    case win::LB_GETCOUNT:
      result = Count();
      break;
    case win::LB_GETCURSEL:
      result = itemIndex_ >= 0 ? itemIndex_ : win::LB_ERR;
      break;
    case win::LB_SETCURSEL:
      SetItemIndex(valid ? index : -1);
      // Taking the selection away answers as a failure, as the list box does.
      result = valid ? index : win::LB_ERR;
      break;
    case win::LB_GETTEXT:
      if (!valid) {
        result = win::LB_ERR;
      } else {
        const std::string& item = items_[static_cast<size_t>(index)].text;
        // The caller's buffer holds at least what LB_GETTEXTLEN answered, and its terminating zero.
        if (auto* buffer = reinterpret_cast<char*>(message.LParam)) {
          std::memcpy(buffer, item.data(), item.size());
          buffer[item.size()] = '\0';
        }
        result = static_cast<win::LRESULT>(item.size());
      }
      break;
    case win::LB_GETTEXTLEN:
      result = valid ? static_cast<win::LRESULT>(items_[static_cast<size_t>(index)].text.size()) : win::LB_ERR;
      break;
    case win::LB_GETITEMDATA:
      result = valid ? static_cast<win::LRESULT>(items_[static_cast<size_t>(index)].data) : win::LB_ERR;
      break;
    case win::LB_SETITEMDATA:
      if (valid) items_[static_cast<size_t>(index)].data = static_cast<intptr_t>(message.LParam);
      result = valid ? 0 : win::LB_ERR;
      break;
    case win::LB_FINDSTRING:
    case win::LB_FINDSTRINGEXACT:
      result = find(msg == win::LB_FINDSTRINGEXACT);
      break;
    case win::LB_SELECTSTRING:
      result = find(false);
      if (result != win::LB_ERR) SetItemIndex(static_cast<int>(result));
      break;
    case win::LB_GETSEL:
      result = valid ? (items_[static_cast<size_t>(index)].selected ? 1 : 0) : win::LB_ERR;
      break;
    case win::LB_SETSEL: {
      // wParam: select or not; lParam: the row, -1 for all of them.
      const auto row = static_cast<int>(message.LParam);
      if (!multiSelect_ || row < -1 || row >= Count()) {
        result = win::LB_ERR;
        break;
      }
      for (int i = 0; i < Count(); ++i)
        if (row == -1 || row == i) items_[static_cast<size_t>(i)].selected = message.WParam != 0;
      if (row >= 0) itemIndex_ = row;
      Invalidate();
      result = 0;
      break;
    }
    case win::LB_GETSELCOUNT:
      result = multiSelect_ ? std::count_if(items_.begin(), items_.end(), [](const auto& i) { return i.selected; })
                            : win::LB_ERR;
      break;
    case win::LB_GETSELITEMS: {
      if (!multiSelect_) {
        result = win::LB_ERR;
        break;
      }
      auto* rows = reinterpret_cast<int*>(message.LParam);
      const auto room = static_cast<int>(message.WParam);
      int n = 0;
      for (int i = 0; i < Count() && n < room; ++i)
        if (items_[static_cast<size_t>(i)].selected) rows[n++] = i;
      result = n;
      break;
    }
    case win::LB_GETTOPINDEX:
      result = top_;
      break;
    case win::LB_SETTOPINDEX:
      if (!valid) {
        result = win::LB_ERR;
        break;
      }
      SetTopIndex(index);
      result = 0;
      break;
    case win::LB_GETITEMHEIGHT:
      result = ItemHeight();
      break;
    default:
      // Of the list box's messages, those the dialogs' lists have no use for.
      result = combo ? win::CB_ERR : win::LB_ERR;
      break;
  }
  return true;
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
  for (int i = top_, y = frame.Top; i < Count() && y < frame.Bottom; ++i, y += h) {
    const TDialogListItem& item = items_[static_cast<size_t>(i)];
    const int textLeft = frame.Left + 2 + (glyphs ? kGlyphWidth : 0);
    if (glyphs) DrawGlyph(canvas, item.glyph, frame.Left + 2, y + (h - 14) / 2);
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
