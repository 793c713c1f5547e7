/*
 * Divides a control into panes separated by splitter bars and keeps panes, bars and frames in
 * step. A change of a splitter, the border or the size leads to one layout pass: the splitter is
 * fitted to the control, the pane rectangles follow from its bar, and the pane windows are placed
 * inside their frames. Panes and their settings are two lists matched by index, so a new pane
 * order has to be followed by reading the settings back from the panes. When a form is loaded, the
 * panes made by the constructor give way to those in the stream, and the layout waits until
 * loading ends.
 */
#include <zyk/extended/splitters/split_control.h>

#include <algorithm>
#include <limits>

#include <zyk/foundation/graphics/frames.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/streams/filer.h>
#include <zyk/platform/user/constants.h>

namespace zyk {

namespace {

constexpr TZYKSplitWidth kMaxSplitWidth = 20;

// Saturates instead of wrapping, so a result beyond the 32-bit range becomes the nearest limit.
int32_t ClampToInt(int64_t v) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

// Pane settings.

ZYK_CLASS_DEFINITION(TZYKPaneInfo)
void TZYKPaneInfo::Describe(ClassBuilder<TZYKPaneInfo>& c) {
  c.Published("AutoScroll", &TZYKPaneInfo::AutoScroll, &TZYKPaneInfo::SetAutoScroll).Default(true);
  c.Published("Color", &TZYKPaneInfo::Color, &TZYKPaneInfo::SetColor).Default(clBtnFace);
}

// The index ties these settings to a pane: the control's change handler uses it to find the pane
// to update.
void TZYKPaneInfo::Create(int paneIndex, const TNotifyEvent& onChange) {
  Inherited::Create();
  PaneIndex = paneIndex;
  OnChange = onChange;
}

// PaneIndex is not copied, so the target goes on serving its own pane. The fields are set
// directly, and a single change is reported at the end.
void TZYKPaneInfo::Assign(TPersistent* source) {
  auto* other = Cast<TZYKPaneInfo>(source);
  if (!other) return Inherited::Assign(source);
  color_ = other->color_;
  PaneRect = other->PaneRect;
  autoScroll_ = other->autoScroll_;
  Change();
}

// Splitters.

ZYK_CLASS_DEFINITION(TZYKCustomSplitter)
void TZYKCustomSplitter::Describe(ClassBuilder<TZYKCustomSplitter>& c) {
  using S = TZYKCustomSplitter;
  c.Published("Color", &S::Color, &S::SetColor).Default(clBtnFace);
  c.Property("Direction", &S::Direction, &S::SetDirection).Default(sdVertical);
  c.Indexed("Min", kMin, &S::GetInteger, &S::SetIntegers).Default(0);
  c.Indexed("Max", kMax, &S::GetInteger, &S::SetIntegers).Default(0);
  c.Indexed("Position", kPosition, &S::GetInteger, &S::SetIntegers).Default(50);
  c.Published("Width", &S::Width, &S::SetWidth).Default(TZYKSplitWidth{3});
}

void TZYKMainSplitter::Anchor() {}

ZYK_CLASS_DEFINITION(TZYKMainSplitter)
void TZYKMainSplitter::Describe(ClassBuilder<TZYKMainSplitter>& c) { c.Publish({"Direction"}); }

// While Adjusting is set, changes are stored without a report, so the owner does not lay itself
// out for each of them.
void TZYKCustomSplitter::Changed() {
  if (!Adjusting) Change();
}

void TZYKCustomSplitter::SetColor(TColor value) {
  if (value == color_) return;
  color_ = value;
  Changed();
}

void TZYKCustomSplitter::SetDirection(TZYKSplitDirection value) {
  if (value == direction_) return;
  direction_ = value;
  Changed();
}

// Any index other than kMin and kMax means the position. SetIntegers chooses its field by the same
// rule, so the two have to stay alike.
int32_t TZYKCustomSplitter::GetInteger(int index) const {
  return index == kMin ? min_ : index == kMax ? max_ : position_;
}

void TZYKCustomSplitter::SetIntegers(int index, int32_t value) {
  int32_t& field = index == kMin ? min_ : index == kMax ? max_ : position_;
  if (field == value) return;
  field = value;
  Changed();
}

void TZYKCustomSplitter::SetWidth(TZYKSplitWidth value) {
  // Limited before the comparison: asking for 25 when the width is already 20 counts as no change.
  value = std::min(value, kMaxSplitWidth);
  if (value == width_) return;
  width_ = value;
  Changed();
}

void TZYKCustomSplitter::Assign(TPersistent* source) {
  auto* other = Cast<TZYKCustomSplitter>(source);
  if (!other) return Inherited::Assign(source);
  color_ = other->color_;
  direction_ = other->direction_;
  min_ = other->min_;
  max_ = other->max_;
  position_ = other->position_;
  Changed();
}

// Max is a margin kept free at the far end, not a coordinate. With an extent of 200, width 3, min
// 20, max 50 and position 180, the position drops to 200 - 50 - 3 = 147, and the bar covers 147 to
// 150.
void TZYKCustomSplitter::Fit(int extent, int crossFrom, int crossTo) {
  // The lowered limits and position are the published ones: a control made smaller keeps them. Worked out in 64
  // bits, so that limits at the ends of their range do not wrap.
  const int64_t e = extent, w = width_;
  int64_t max = max_, min = min_, position = position_;
  // The order matters: max is settled first because the other two bounds depend on it, and min has
  // the last word over the position. With an extent of 40, width 3 and max 50, max becomes 37,
  // which leaves 0 for min and position.
  if (e - w < max) max = e - w;
  if (e - max - w < min) min = e - max - w;
  if (e - max - w < position) position = e - max - w;
  if (min > position) position = min;
  // Stored directly rather than through SetIntegers. This runs inside the owner's layout, and a
  // report from here would start that layout again.
  max_ = ClampToInt(max);
  min_ = ClampToInt(min);
  position_ = ClampToInt(position);
  // The drag range covers the whole bar: the low end is for its near edge, the high end for its
  // far edge. In the first example above that is 20 to 150.
  DragLow = min_;
  DragHigh = ClampToInt(e - max);
  const int nearSide = position_, farSide = ClampToInt(position + w);
  // For a vertical splitter the position runs along x and the cross range along y; for a
  // horizontal one they change places.
  BarRect = direction_ == sdVertical ? Rect(nearSide, crossFrom, farSide, crossTo)
                                     : Rect(crossFrom, nearSide, crossTo, farSide);
}

// Panes.

ZYK_CLASS_DEFINITION(TZYKSplitPane)
void TZYKSplitPane::Describe(ClassBuilder<TZYKSplitPane>& c) {
  // These values come from the layout and from ReorderPanes, so stored copies would just be
  // overwritten.
  for (const char* name : {"Left", "Top", "Width", "Height", "ParentColor", "TabOrder"}) c.Redeclare(name).NotStored();
  c.Redeclare("BorderStyle").Default(bsNone).NotStored();
}

void TZYKSplitPane::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetControlStyle(ControlStyle() + TControlStyle{csAcceptsControls} - TControlStyle{csReplicatable});
  SetBorderStyle(bsNone);
}

// Refills the list that the control emptied in its own ReadState. The search keeps a pane from
// being entered twice if its state is read again.
void TZYKSplitPane::ReadState(TReader& reader) {
  // The stream's order is the pane order; the pane's own children belong to the form (the reader's root).
  if (auto* control = Cast<TZYKCustomSplitControl>(reader.Parent()))
    if (std::find(control->panes_.begin(), control->panes_.end(), this) == control->panes_.end())
      control->panes_.push_back(this);
  Inherited::ReadState(reader);
}

void TZYK2PaneSplitCtrl::Anchor() {}

ZYK_CLASS_DEFINITION(TZYK2PaneSplitCtrl)
void TZYK2PaneSplitCtrl::Describe(ClassBuilder<TZYK2PaneSplitCtrl>&) {}

// The control.

ZYK_CLASS_DEFINITION(TZYKCustomSplitControl)
void TZYKCustomSplitControl::Describe(ClassBuilder<TZYKCustomSplitControl>& c) {
  using C = TZYKCustomSplitControl;
  c.Publish({"About", "Align"});
  c.Published("BorderStyle", &C::BorderStyle, &C::SetBorderStyle).Default(lsLoweredspb);
  c.Publish({"Cursor", "Enabled", "Font"});
  c.Redeclare("Cursor").NotStored();
  // The settings mirror the panes, which are streamed as children themselves. ReadPaneInfos fills
  // them in again after loading.
  c.Indexed("Pane1", 0, &C::GetPaneInfo, &C::SetPaneInfo).NotStored();
  c.Indexed("Pane2", 1, &C::GetPaneInfo, &C::SetPaneInfo).NotStored();
  c.Indexed("Pane3", 2, &C::GetPaneInfo, &C::SetPaneInfo, false).NotStored();
  c.Indexed("Pane4", 3, &C::GetPaneInfo, &C::SetPaneInfo, false).NotStored();
  c.Publish({"ParentFont", "ParentShowHint", "PopupMenu", "ShowHint"});
  c.Published("SplitterMain", &C::SplitterMain, &C::SetMainSplitter);
  c.Indexed("Splitter2", 1, &C::GetSplitter, &C::SetSplitter, false);
  c.Indexed("Splitter3", 2, &C::GetSplitter, &C::SetSplitter, false);
  c.Property("SplitterPlace", &C::SplitterPlace, &C::SetSplitterPlace).NoDefault();
  c.Publish({"Visible", "OnResize"});
  c.Published("OnSplitChange", &C::OnSplitChange);
  c.Published("OnSplitChanging", &C::OnSplitChanging);
}

void TZYKCustomSplitControl::Create(TComponent* owner) {
  Inherited::Create(owner);
  static bool paneClassRegistered = false;
  // The reader creates panes by class name, so the class must be known before a form is loaded.
  // Once per process is enough.
  if (!paneClassRegistered) {
    RegisterClass(TZYKSplitPane::StaticClass());
    paneClassRegistered = true;
  }
  splitterPlace_ = ossEven;
  AddPaneAndInfo();
  AddPaneAndInfo();
  // Until this exists, GetChange, the layout methods and Paint return at once, which covers size
  // changes during the steps before.
  splitterMain_.Reset(New<TZYKMainSplitter>());
  splitterMain_->OnChange = TNotifyEvent::Bind(this, &TZYKCustomSplitControl::GetChange);
  dragIndex_ = -1;
  borderStyle_ = lsLoweredspb;
  frameWidth_ = static_cast<uint8_t>(ZYKDrawStdFrameExt(borderStyle_));
  SetCounts(1, 2);
  SetBounds(Left(), Top(), 200, 100);
  if (Designing()) {
    AdjustSplitters();
    AdjustWindowBounds();
  }
  SetTabStop(false);
  SetControlStyle(ControlStyle() + TControlStyle{csDesignInteractive} - TControlStyle{csReplicatable});
}

void TZYKCustomSplitControl::Destroy() {
  // Comes first, while the window is still there, so that no inverted bands stay behind on the
  // screen.
  tracker_.Hide();
  FreePanes();
  while (!paneInfos_.empty()) paneInfos_.pop_back();
  for (Owned<TZYKCustomSplitter>* slot : {&splitter3_, &splitter2_}) {
    // Detached before it is freed, so that a late report cannot reach a control whose panes and
    // settings are already gone.
    if (*slot) (*slot)->OnChange = nullptr;
    slot->Reset();
  }
  if (splitterMain_) splitterMain_->OnChange = nullptr;
  splitterMain_.Reset();
  Inherited::Destroy();
}

void TZYKCustomSplitControl::AddPaneAndInfo() {
  auto* pane = New<TZYKSplitPane>(this);
  pane->SetParent(this);
  panes_.push_back(pane);
  // Taken before the append, so the first entry gets 0. Pane and settings are added together,
  // which keeps equal indexes belonging to each other.
  const int index = static_cast<int>(paneInfos_.size());
  paneInfos_.emplace_back(New<TZYKPaneInfo>(index, TNotifyEvent::Bind(this, &TZYKCustomSplitControl::GetChange)));
}

TZYKCustomSplitter* TZYKCustomSplitControl::MakeSplitter(int index) {
  Owned<TZYKCustomSplitter>& slot = index == 1 ? splitter2_ : splitter3_;
  slot.Reset(New<TZYKCustomSplitter>());
  // The direction is set before the handler is attached, so making a splitter does not start a
  // layout.
  slot->SetDirection(sdHorizontal);
  slot->OnChange = TNotifyEvent::Bind(this, &TZYKCustomSplitControl::GetChange);
  return slot.Get();
}

void TZYKCustomSplitControl::SetCounts(int splitters, int panes) {
  splitterCount_ = splitters;
  paneCount_ = panes;
}

void TZYKCustomSplitControl::FreePanes() {
  while (!panes_.empty()) {
    TZYKSplitPane* pane = panes_.back();
    // Taken off the list before it is freed, so code that runs during Free finds no dead pointer
    // in panes_.
    panes_.pop_back();
    pane->Free();
  }
}

void TZYKCustomSplitControl::CreateParams(TCreateParams& params) {
  Inherited::CreateParams(params);
  // Keeps the control's own painting of bars and frames from drawing over the panes.
  params.Style |= win::WS_CLIPCHILDREN | win::WS_CLIPSIBLINGS;
}

// Lists.

TZYKSplitPane* TZYKCustomSplitControl::GetPane(int index) const {
  // Returning nullptr for a bad index lets callers ask for a pane or settings that this control
  // does not have. GetPaneInfo does the same.
  if (index < 0 || index >= static_cast<int>(panes_.size())) return nullptr;
  return panes_[static_cast<size_t>(index)];
}

TZYKPaneInfo* TZYKCustomSplitControl::GetPaneInfo(int index) const {
  if (index < 0 || index >= static_cast<int>(paneInfos_.size())) return nullptr;
  return paneInfos_[static_cast<size_t>(index)].Get();
}

void TZYKCustomSplitControl::SetPaneInfo(int index, TZYKPaneInfo* value) {
  if (TZYKPaneInfo* info = GetPaneInfo(index)) info->Assign(value);
}

TZYKCustomSplitter* TZYKCustomSplitControl::GetSplitter(int index) const {
  switch (index) {
    case 0:
      return splitterMain_.Get();
    case 1:
      return splitter2_.Get();
    case 2:
      return splitter3_.Get();
    default:
      return nullptr;
  }
}

void TZYKCustomSplitControl::SetSplitter(int index, TZYKCustomSplitter* value) {
  // Index 0 is ignored here, as the main splitter has its own setter. A splitter that was not made
  // is skipped.
  if (index == 1 && splitter2_) splitter2_->Assign(value);
  if (index == 2 && splitter3_) splitter3_->Assign(value);
}

void TZYKCustomSplitControl::SetBorderStyle(TZYKBorderStyle value) {
  if (value == borderStyle_) return;
  borderStyle_ = value;
  // Kept up to date with the style, since the layout that follows takes its insets from this
  // value.
  frameWidth_ = static_cast<uint8_t>(ZYKDrawStdFrameExt(value));
  GetChange(this);
}

void TZYKCustomSplitControl::SetSplitterPlace(TZYKSplitterPlace value) {
  if (value == splitterPlace_) return;
  splitterPlace_ = value;
  GetChange(this);
}

// Layout.

void TZYKCustomSplitControl::AdjustSplitters() {
  if (Loading() || !splitterMain_) return;
  const bool vertical = splitterMain_->Direction() == sdVertical;
  // A vertical bar moves along the width and spans the height; a horizontal one the other way
  // round.
  splitterMain_->Fit(vertical ? Width() : Height(), 0, vertical ? Height() : Width());
}

void TZYKCustomSplitControl::SetPaneRect(int index, const TRect& r) {
  if (TZYKPaneInfo* info = GetPaneInfo(index)) info->PaneRect = r;
}

// Needs a BarRect fitted to the current size, so AdjustSplitters has to run first. In a 200 by 100
// control with a vertical bar from 50 to 53, the first pane gets x 0 to 50 and the second 53 to
// 200.
void TZYKCustomSplitControl::AdjustWindowBounds() {
  if (Loading() || !splitterMain_) return;
  const TRect b = splitterMain_->BarRect;
  if (splitterMain_->Direction() == sdVertical) {
    SetPaneRect(0, Rect(0, 0, b.Left, Height()));
    SetPaneRect(1, Rect(b.Right, 0, Width(), Height()));
  } else {
    SetPaneRect(0, Rect(0, 0, Width(), b.Top));
    SetPaneRect(1, Rect(0, b.Bottom, Width(), Height()));
  }
  UpdatePanes();
}

void TZYKCustomSplitControl::UpdatePanes() {
  // The frame is drawn around each pane by the control: the pane lies inside it.
  int nearSide = frameWidth_, farSide = frameWidth_;
  // The two soft styles have edges of unequal thickness. With lsLoweredspb, a pane rectangle 50
  // wide and 100 high at the origin gives a window at 2,2 that is 47 by 97.
  if (borderStyle_ == lsLoweredspb) nearSide = 2, farSide = 1;
  if (borderStyle_ == lsRaisedspb) nearSide = 1, farSide = 2;
  for (size_t i = 0; i < panes_.size(); ++i) {
    const TZYKPaneInfo* info = GetPaneInfo(static_cast<int>(i));
    if (!info) continue;
    const TRect& r = info->PaneRect;
    panes_[i]->SetBounds(r.Left + nearSide, r.Top + nearSide, r.Width() - nearSide - farSide,
                         r.Height() - nearSide - farSide);
  }
}

void TZYKCustomSplitControl::GetChange(TObject* sender) {
  if (!splitterMain_) return;  // the base's constructor sizes the control before the splitters are made
  // A changed pane setting touches its own pane and nothing else, so the layout is left out.
  if (auto* info = Cast<TZYKPaneInfo>(sender)) {
    ApplyPaneInfo(info->PaneIndex);
    return;
  }
  AdjustSplitters();
  AdjustWindowBounds();
  // The bars and frames are painted by the control itself, so moving the pane windows is not
  // enough.
  if (!Loading()) Invalidate();
}

void TZYKCustomSplitControl::ApplyPaneInfo(int index) {
  TZYKSplitPane* pane = GetPane(index);
  const TZYKPaneInfo* info = GetPaneInfo(index);
  // During reading the pane's own streamed values count. Applying the settings now would overwrite
  // them with defaults.
  if (!pane || !info || ComponentState().Contains(csReading)) return;
  pane->SetAutoScroll(info->AutoScroll());
  pane->SetColor(info->Color());
}

// The reverse of ApplyPaneInfo: here the panes are the source and the settings follow.
void TZYKCustomSplitControl::ReadPaneInfos() {
  for (size_t i = 0; i < panes_.size() && i < paneInfos_.size(); ++i) {
    TZYKPaneInfo& info = *paneInfos_[i];
    info.Batch(false, [&] {
      info.PaneIndex = static_cast<int>(i);
      info.SetAutoScroll(panes_[i]->AutoScroll());
      info.SetColor(panes_[i]->Color());
    });
  }
}

// Must be called after each change of order in panes_. The settings stay at their index and take
// over the values of the pane that has moved there.
void TZYKCustomSplitControl::ReorderPanes() {
  ReadPaneInfos();
  for (int i = 0; i < std::min(paneCount_, static_cast<int>(panes_.size())); ++i)
    panes_[static_cast<size_t>(i)]->SetTabOrder(i);
}

void TZYKCustomSplitControl::RotatePanes() {
  if (panes_.size() < 2) return;
  // Through reverse iterators this moves the last pane to the front: A, B, C becomes C, A, B.
  std::rotate(panes_.rbegin(), panes_.rbegin() + 1, panes_.rend());
  ReorderPanes();
  panes_.back()->SendToBack();  // the pane now last becomes the marked one
  AdjustSplitters();
  AdjustWindowBounds();
  if (Designing()) Invalidate();
}

void TZYKCustomSplitControl::SwapPanes(int a, int b) {
  if (!GetPane(a) || !GetPane(b)) return;
  std::swap(panes_[static_cast<size_t>(a)], panes_[static_cast<size_t>(b)]);
  ReorderPanes();
  AdjustSplitters();
  AdjustWindowBounds();
}

void TZYKCustomSplitControl::Resize() {
  // While reading, panes and splitters may be incomplete; the layout is then made up for in
  // Loaded.
  if (!ComponentState().Contains(csReading)) GetChange(nullptr);
  Inherited::Resize();
}

// Streaming.

void TZYKCustomSplitControl::GetChildren(const TGetChildProc& proc, TComponent*) {
  // Walks over a copy, so the callback may change panes_. The panes are handed out in list order,
  // from which reading rebuilds the same order.
  for (TZYKSplitPane* pane : std::vector<TZYKSplitPane*>(panes_)) proc(pane);
}

void TZYKCustomSplitControl::ReadState(TReader& reader) {
  FreePanes();  // the stream brings its own
  Inherited::ReadState(reader);
}

void TZYKCustomSplitControl::Loaded() {
  Inherited::Loaded();
  // Inside an aligned pane of another split control, that control's layout sizes this one.
  if (!(Cast<TZYKSplitPane>(Parent()) && Align() != alNone)) {
    AdjustSplitters();
    AdjustWindowBounds();
  }
  // Done even when the layout is left to the outer control, because the settings still hold the
  // values from before the streamed panes arrived.
  ReadPaneInfos();
}

// Painting.

void TZYKCustomSplitControl::Paint() {
  if (!splitterMain_) return;
  TCanvas& canvas = Canvas();
  for (int i = 0; i < splitterCount_; ++i) {
    const TZYKCustomSplitter* splitter = GetSplitter(i);
    if (!splitter) continue;
    canvas.Pen().SetColor(splitter->Color());
    canvas.Brush().SetColor(splitter->Color());
    canvas.Brush().SetStyle(bsSolid);
    const TRect& r = splitter->BarRect;
    if (r.Width() > 0 && r.Height() > 0) canvas.FillRect(r);
  }
  for (int i = 0; i < paneCount_; ++i) {
    const TZYKPaneInfo* info = GetPaneInfo(i);
    // A pane squeezed to one pixel or less has no room for a frame.
    if (!info || info->PaneRect.Width() <= 1 || info->PaneRect.Height() <= 1) continue;
    // Drawn from a copy, so the stored layout cannot be altered by the painting.
    TRect r = info->PaneRect;
    ZYKDrawStdFrame(canvas, r, borderStyle_, 0);
  }
  if (Designing() && ControlCount() > 0) {
    // The pane that is the first child is the one the designer works in: hatched around.
    for (int i = 0; i < paneCount_; ++i) {
      if (GetPane(i) != Controls(0)) continue;
      TRect r = GetPaneInfo(i)->PaneRect;
      // With a frame of 2 this is -1, so the hatched line lies one pixel inside the pane
      // rectangle: 0,0 to 50,100 becomes 1,1 to 49,99. Without a frame it lies one pixel outside.
      const int grow = 1 - frameWidth_;
      r = Rect(r.Left - grow, r.Top - grow, r.Right + grow, r.Bottom + grow);
      canvas.Brush().SetColor(clWhite);
      canvas.Brush().SetStyle(bsCross);
      canvas.FrameRect(r);
    }
  }
}

}  // namespace zyk
