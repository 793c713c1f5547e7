/*
 * Keeps a bar's place both in pixels and as a percentage, and ties bars and panes to the panel
 * that lays them out. A bar's setter stores the value and calls Changed, which reaches
 * TZYKSplitterBarItems::Update; that asks the panel to repaint one bar or to lay everything out.
 * The panel in turn writes Range and calls TrimValues(true), so the percentage is what survives a
 * change of size. Panes join the panel in ReadState and leave it in Destroy.
 */
#include <zyk/extended/splitters/splitter_bars.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <zyk/extended/splitters/splitter_panel.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/streams/filer.h>

namespace zyk {

namespace {

/// `position` as a whole percentage of `range` (halves to even), held to 0..100.
TZYKPercent PercentOf(int32_t position, int32_t range) {
  // `range` must not be zero, which TrimValues sees to. 98 of 197 is 49.7 and gives 50; -5 of 197
  // is held at 0.
  const double percent = std::nearbyint(static_cast<double>(position) / range * 100.0);
  return static_cast<TZYKPercent>(std::clamp(percent, 0.0, 100.0));
}

}  // namespace

// One bar.

ZYK_CLASS_DEFINITION(TZYKSplitterBarItem)
void TZYKSplitterBarItem::Describe(ClassBuilder<TZYKSplitterBarItem>& c) {
  using I = TZYKSplitterBarItem;
  c.Published("BorderStyle", &I::BorderStyle, &I::SetBorderStyle).Default(lsNone);
  c.Indexed("Position", kPosition, &I::GetInteger, &I::SetInteger).NoDefault();
  c.Published("PosPercent", &I::PosPercent, &I::SetPosPercent).Default(TZYKPercent{50});
  c.Indexed("Min", kMin, &I::GetInteger, &I::SetInteger).Default(0);
  c.Indexed("Max", kMax, &I::GetInteger, &I::SetInteger).Default(0);
  c.Published("Locked", &I::Locked, &I::SetLocked).Default(false);
  c.Published("Color", &I::Color, &I::SetColor).Default(clBtnFace);
  c.Indexed("Width", kWidth, &I::GetInteger, &I::SetInteger).Default(3);
  c.Published("OnChange", &I::OnChange);
}

void TZYKSplitterBarItem::Create(TCollection* collection) {
  Inherited::Create(collection);
  Dragged = false;
  borderStyle_ = lsNone;
}

void TZYKSplitterBarItem::Assign(TPersistent* source) {
  if (source == this) return;
  auto* other = Cast<TZYKSplitterBarItem>(source);
  if (!other) return Inherited::Assign(source);
  position_ = other->position_;
  min_ = other->min_;
  max_ = other->max_;
  posPercent_ = other->posPercent_;
  color_ = other->color_;
  width_ = other->width_;
  Range = other->Range;
  Horizontal = other->Horizontal;
  locked_ = other->locked_;
}

void TZYKSplitterBarItem::TrimValues(bool fromPercent) {
  // A new bar has no range until the panel lays it out. Until then position and percentage stand
  // as they were set, and PercentOf gets no zero divisor.
  if (Range == 0) return;
  if (Dragged) {
    posPercent_ = PercentOf(position_, Range);  // while dragged, the pixel position rules
  } else if (fromPercent || position_ == -1) {
    // The division drops the fraction: 50 percent of a range of 197 is 98. Min is applied first
    // and the far limit after it, so with Max 20 a bar at 95 percent goes from 187 to 177, and a
    // Min beyond that limit gives way.
    position_ = posPercent_ * Range / 100;
    if (position_ < min_) position_ = min_;
    // The far limit wins; in 64 bits, so that a limit at the end of its range does not wrap.
    const int64_t farLimit = int64_t{Range} - max_;
    if (position_ > farLimit) position_ = static_cast<int32_t>(std::max<int64_t>(farLimit, INT32_MIN));
  } else {
    posPercent_ = PercentOf(position_, Range);
  }
}

int32_t TZYKSplitterBarItem::GetInteger(int index) const {
  switch (index) {
    case kPosition:
      return position_;
    case kMin:
      return min_;
    case kMax:
      return max_;
    default:
      return width_;
  }
}

void TZYKSplitterBarItem::SetInteger(int index, int32_t value) {
  int32_t* field = index == kPosition ? &position_ : index == kMin ? &min_ : index == kMax ? &max_ : &width_;
  if (*field == value) return;
  *field = value;
  // A new position sets the percentage here, and the layout that Changed(true) asks for derives
  // the pixels from it again. With a range of 197, 121 becomes 61 percent and then 120, unless the
  // bar is being dragged.
  TrimValues(false);
  if (index == kPosition) OnChange(this);
  Changed(true);
}

void TZYKSplitterBarItem::SetPosPercent(TZYKPercent value) {
  value = std::min<TZYKPercent>(value, 100);
  if (value == posPercent_) return;
  posPercent_ = value;
  TrimValues(true);
  OnChange(this);
  Changed(true);
}

void TZYKSplitterBarItem::SetBorderStyle(TZYKBorderStyle value) {
  if (value == borderStyle_) return;
  borderStyle_ = value;
  Changed(true);
}

void TZYKSplitterBarItem::SetColor(TColor value) {
  if (value == color_) return;
  color_ = value;
  Changed(false);
}

void TZYKSplitterBarItem::SetLocked(bool value) {
  if (value == locked_) return;
  locked_ = value;
  Changed(false);
}

// The bars of a panel.

ZYK_CLASS_DEFINITION(TZYKSplitterBarItems)
void TZYKSplitterBarItems::Describe(ClassBuilder<TZYKSplitterBarItems>&) {}

void TZYKSplitterBarItems::Create(TZYKSplitterPanel* panel) {
  Inherited::Create(TZYKSplitterBarItem::StaticClass());
  panel_ = panel;
}

TPersistent* TZYKSplitterBarItems::GetOwner() const { return panel_; }

void TZYKSplitterBarItems::Update(TCollectionItem* item) {
  // The panel clears panel_ before it drops the collection, so notices sent while the bars are
  // freed end here.
  if (!panel_) return;
  if (item)
    panel_->UpdateBar(item->Index());
  else
    panel_->UpdateBars();
}

// A pane.

ZYK_CLASS_DEFINITION(TZYKSplitterPane)
void TZYKSplitterPane::Describe(ClassBuilder<TZYKSplitterPane>& c) {
  // The panel places the panes and numbers their tab order: none of that is stored.
  c.Published("Align", &TZYKSplitterPane::PaneAlign, nullptr);
  for (const char* name : {"Left", "Top", "Width", "Height", "TabOrder"}) c.Redeclare(name).NotStored();
  c.Redeclare("ParentColor").Default(true);
}

void TZYKSplitterPane::Create(TComponent* owner) {
  Inherited::Create(owner);
  PaneNumber = -1;
  SetParentColor(true);
}

TZYKSplitterPanel* TZYKSplitterPane::GetParentControl() const { return Cast<TZYKSplitterPanel>(Parent()); }

void TZYKSplitterPane::Destroy() {
  // The pane leaves while it is still whole, because the panel then lays out the others. The panel
  // clears the parent of panes it frees itself, so those skip this.
  if (TZYKSplitterPanel* panel = GetParentControl()) panel->RemovePane(this);
  Inherited::Destroy();
}

void TZYKSplitterPane::ReadState(TReader& reader) {
  Inherited::ReadState(reader);
  if (auto* panel = Cast<TZYKSplitterPanel>(reader.Parent())) {
    // The parent is set even when the panel is full: AddPane then returns -1 and the pane stays a
    // child outside the list, a case RemovePane handles.
    SetParent(panel);
    PaneNumber = panel->AddPane(this);
  }
}

void TZYKSplitterPane::Dispatch(TMessage& message) {
  Inherited::Dispatch(message);
  if (message.Msg != CM_VISIBLECHANGED || ComponentState().Contains(csLoading)) return;
  if (TZYKSplitterPanel* panel = GetParentControl()) panel->PaneVisibleChanged();
}

}  // namespace zyk
