#include <zyk/platform/dialogs/dialog_list.h>

#include <algorithm>
#include <cstdlib>

#include <zyk/platform/gdi/edge.h>
#include <zyk/platform/user/constants.h>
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

void TDialogList::Dispatch(TMessage& message) {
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
