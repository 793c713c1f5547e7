/*
 * Holds the ordered pane list and the bars, and places both inside the bevel. A full layout has a
 * fixed order: SetBarDirections sets the axes, CalcBarRanges sets the ranges and derives the
 * pixels from the percentages, and Realign leads to AlignControls, which gives the panes their
 * bounds from those pixels. Changes of panes, bars, orientation and size end in this path or its
 * later steps, while layoutSuspended_, updating_ and csLoading hold parts of it back.
 */
#include <zyk/extended/splitters/splitter_panel.h>

#include <algorithm>

#include <zyk/controls/components/unique_name.h>
#include <zyk/foundation/graphics/frames.h>
#include <zyk/platform/rtl/guards.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/streams/filer.h>
#include <zyk/platform/user/constants.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TZYKSplitterPanel)
void TZYKSplitterPanel::Describe(ClassBuilder<TZYKSplitterPanel>& c) {
  using P = TZYKSplitterPanel;
  c.Publish({"About"});
  c.Property("InstantUpdate", &P::InstantUpdate).Default(false);
  c.Publish({"Bevel"});
  c.Published("Bars", &P::Bars, &P::SetBars);
  c.Published("Orientation", &P::Orientation, &P::SetOrientation).Default(spVertRight);
  c.Publish({"Transparent"});
  c.Published("IniLink", &P::IniLink, &P::SetIniLink);
  c.Published("IniUse", &P::IniUse, &P::SetIniUse).Default(ioNone);
  // A property at its default is not written to the stream and comes back as whatever a new panel
  // has, so this set must stay equal to the initial value of iniSaveOptions_.
  c.Published("IniSaveOptions", &P::IniSaveOptions, &P::SetIniSaveOptions)
      .Default(TZYKSplitterIniSaveOptions{ssOrderVisible, ssPosition});
  c.Published("Section", &P::Section, &P::SetSection).StoredIf(&P::SectionStored);
  c.Published("IniKey", &P::IniKey, &P::SetIniKey).StoredIf(&P::IniKeyStored);
  c.Publish({"Align",      "Cursor",         "DragMode",    "DragCursor",  "Color",       "Ctl3D",
             "Enabled",    "Font",           "TabOrder",    "TabStop",     "ParentCtl3D", "ParentColor",
             "ParentFont", "ParentShowHint", "PopupMenu",   "ShowHint",    "Visible",     "OnClick",
             "OnDragDrop", "OnDragOver",     "OnEndDrag",   "OnEnter",     "OnExit",      "OnKeyDown",
             "OnKeyPress", "OnKeyUp",        "OnMouseDown", "OnMouseMove", "OnMouseUp",   "OnResize"});
  c.Published("OnSplitChange", &P::OnSplitChange);
  c.Published("OnIniReadData", &P::OnIniReadData);
  c.Published("OnIniWriteData", &P::OnIniWriteData);
  c.Redeclare("TabStop").Default(false);
  c.Redeclare("ParentColor").Default(false);
  c.Redeclare("Color").Default(clBtnFace);
}

// Making, streaming and freeing.

void TZYKSplitterPanel::Create(TComponent* owner) {
  Inherited::Create(owner);
  static bool paneClassRegistered = false;
  if (!paneClassRegistered) {
    RegisterClass(TZYKSplitterPane::StaticClass());
    paneClassRegistered = true;
  }
  // Controls go into the panes, never onto the panel itself.
  SetControlStyle(TControlStyle{csCaptureMouse, csClickEvents, csOpaque, csDoubleClicks, csReplicatable});
  orientation_ = spVertRight;
  layoutSuspended_ = true;
  // AddPane counts the bars, so the collection must exist first. The first pane needs no bar and
  // the second adds one; layoutSuspended_ keeps both from starting a layout.
  bars_.Reset(New<TZYKSplitterBarItems>(this));
  for (int i = 0; i < 2; ++i) {
    const std::string name = ZYKUniqueName(std::string(TZYKSplitterPane::StaticClass()->Name()), Owner());
    auto* pane = New<TZYKSplitterPane>(Owner());
    AddPane(pane);
    pane->SetName(name);
  }
  InstantUpdate = false;
  SetBounds(Left(), Top(), 200, 100);
  SetTabStop(false);
  layoutSuspended_ = false;
}

void TZYKSplitterPanel::Destroy() {
  layoutSuspended_ = true;
  tracker_.Hide();
  // Saving needs the pane order and the bar positions, so it comes before either is taken apart.
  if (bars_ && !Designing()) DoWriteData();
  // The panes go with the panel; off the list first, so that they do not call back.
  std::vector<TZYKSplitterPane*> panes;
  panes.swap(panes_);
  for (TZYKSplitterPane* pane : panes) pane->SetParent(nullptr);
  for (TZYKSplitterPane* pane : panes) pane->Free();
  if (bars_) bars_->panel_ = nullptr;
  bars_.Reset();
  if (iniLink_) iniLink_->RemoveFreeNotification(this);
  Inherited::Destroy();
}

void TZYKSplitterPanel::ReadState(TReader& reader) {
  // Create has already made two panes; they go first, so that the panes read from the stream fill
  // the list from index 0.
  ClearPanes();
  Inherited::ReadState(reader);
}

void TZYKSplitterPanel::GetChildren(const TGetChildProc& proc, TComponent*) {
  // A copy is walked, since the callback may change the list.
  for (TZYKSplitterPane* pane : std::vector<TZYKSplitterPane*>(panes_)) proc(pane);
}

void TZYKSplitterPanel::Loaded() {
  // The base ends the loading state first, because SetBarDirections and CalcBarRanges return at
  // once while it lasts. The saved state is then read with layout suspended, and one layout at the
  // end covers it all.
  Inherited::Loaded();
  bevelExtent_ = BevelExt();
  if (!Designing()) {
    const Restore suspended(layoutSuspended_, true);
    DoReadData();
  }
  SetBarDirections();
  CalcBarRanges();
  Realign();
}

// The pane list.

TZYKSplitterPane* TZYKSplitterPanel::GetPane(int index) const {
  if (index < 0 || index >= GetPaneCount()) return nullptr;
  return panes_[static_cast<size_t>(index)];
}

int TZYKSplitterPanel::GetVisiblePaneCount() const {
  if (Designing()) return GetPaneCount();
  return static_cast<int>(std::count_if(panes_.begin(), panes_.end(), [](auto* p) { return p->Visible(); }));
}

int TZYKSplitterPanel::GetVisibleBarCount() const { return std::max(0, GetVisiblePaneCount() - 1); }

TZYKSplitterPane* TZYKSplitterPanel::GetVisiblePanes(int index) const {
  if (Designing()) return GetPane(index);
  // The index counts down on visible panes only: of A, hidden B and C, index 1 gives C.
  for (TZYKSplitterPane* pane : panes_)
    if (pane->Visible() && index-- == 0) return pane;
  return nullptr;
}

int TZYKSplitterPanel::AddPane(TZYKSplitterPane* pane) {
  if (!pane) return -1;
  if (auto it = std::find(panes_.begin(), panes_.end(), pane); it != panes_.end())
    return static_cast<int>(it - panes_.begin());
  if (GetPaneCount() >= ZYKMAXSPLITPANE) return -1;
  panes_.push_back(pane);
  // SetParent can start an alignment while the new pane's bar is still missing; Frame then reports
  // no visible panes, and nothing is placed until the bar exists.
  pane->SetParent(this);
  pane->PaneNumber = GetPaneCount() - 1;
  if (bars_->Count() < GetPaneCount() - 1) bars_->Add();
  if (!layoutSuspended_) {
    CalcBarRanges();
    if (!updating_) Realign();
  }
  return pane->PaneNumber;
}

void TZYKSplitterPanel::RemovePane(TZYKSplitterPane* pane) {
  auto it = std::find(panes_.begin(), panes_.end(), pane);
  if (it == panes_.end()) {
    if (pane && pane->Parent() == this) pane->SetParent(nullptr);
    return;
  }
  tracker_.Hide();  // a pane that goes during a drag takes no tracker's pixels with it
  // The pane is off the list before it loses its parent, so an alignment started by SetParent no
  // longer counts it.
  panes_.erase(it);
  pane->SetParent(nullptr);
  for (int i = 0; i < GetPaneCount(); ++i) panes_[static_cast<size_t>(i)]->PaneNumber = i;
  // Fewer than four panes cannot form a cross. The field is set directly, because the layout
  // follows below unless it is suspended.
  if (orientation_ == spCross) orientation_ = spVertRight;
  if (layoutSuspended_) return;
  // One bar goes with the pane, the last one whichever pane left: three panes with two bars become
  // two panes with bar 0.
  if (bars_->Count() > GetPaneCount() - 1 && bars_->Count() >= 1)
    bars_->Delete(bars_->Count() - 1);  // the collection's notice lays the panel out again
  else
    UpdateBars();
}

void TZYKSplitterPanel::ClearPanes() {
  while (!panes_.empty()) {
    TZYKSplitterPane* pane = panes_.back();
    RemovePane(pane);
    pane->Free();
  }
}

void TZYKSplitterPanel::ExChangePanes(int index1, int index2) {
  if (GetPaneCount() < 2 || !GetPane(index1) || !GetPane(index2)) return;
  std::swap(panes_[static_cast<size_t>(index1)], panes_[static_cast<size_t>(index2)]);
  for (int i = 0; i < GetPaneCount(); ++i) panes_[static_cast<size_t>(i)]->SetTabOrder(i);
  if (!updating_) Realign();
}

void TZYKSplitterPanel::MovePane(int curIndex, int newIndex) {
  if (GetPaneCount() < 2 || !GetPane(curIndex) || !GetPane(newIndex)) return;
  TZYKSplitterPane* pane = panes_[static_cast<size_t>(curIndex)];
  panes_.erase(panes_.begin() + curIndex);
  // `newIndex` is the place in the finished list: moving A from 0 to 2 in A B C D gives B C A D.
  panes_.insert(panes_.begin() + newIndex, pane);
  for (int i = 0; i < GetPaneCount(); ++i) panes_[static_cast<size_t>(i)]->SetTabOrder(i);
  if (!updating_) Realign();
}

void TZYKSplitterPanel::RotatePanes() {
  if (GetPaneCount() < 2) return;
  MovePane(GetPaneCount() - 1, 0);
}

void TZYKSplitterPanel::EndUpdate(bool realign) {
  updating_ = false;
  if (realign) Realign();
}

// Layout.

TZYKSplitterFrame TZYKSplitterPanel::Frame() const {
  TZYKSplitterFrame frame;
  frame.orientation = orientation_;
  frame.visiblePanes = GetVisiblePaneCount();
  const int e = bevelExtent_;
  frame.inner = Rect(e, e, e + ClientWidth() - DblBevelExt(), e + ClientHeight() - DblBevelExt());
  // Places far outside any window are held where the arithmetic of the rectangles cannot wrap.
  constexpr int32_t kFar = 1 << 24;
  for (int i = 0; i < std::min(3, bars_->Count()); ++i)
    frame.bars[static_cast<size_t>(i)] = {std::clamp(Bar(i)->Position(), -kFar, kFar),
                                          std::clamp(Bar(i)->Width(), -kFar, kFar)};
  // A pattern whose bars are not all there places nothing.
  if (bars_->Count() < frame.visiblePanes - 1) frame.visiblePanes = 0;
  return frame;
}

TRect TZYKSplitterPanel::GetBarRect(int index) const { return ZYKSplitterBarRect(Frame(), index); }

void TZYKSplitterPanel::CalcBarRanges() {
  if (!bars_ || layoutSuspended_ || Loading()) return;
  // Ranges depend on the panel's size and the bars' widths, not on positions, so they are set
  // before TrimValues(true) moves the bars. Without a bevel, a bar of width 3 at 50 percent stands
  // at 98 in 200 pixels and at 198 in 400.
  const std::array<int32_t, 3> ranges = ZYKSplitterBarRanges(Frame());
  for (int i = 0; i < std::min(3, bars_->Count()); ++i)
    if (ranges[static_cast<size_t>(i)] != kZYKNoBarRange) Bar(i)->Range = ranges[static_cast<size_t>(i)];
  for (int i = 0; i < std::min(GetVisibleBarCount(), bars_->Count()); ++i) Bar(i)->TrimValues(true);
}

void TZYKSplitterPanel::SetBarDirections() {
  if (!bars_ || Loading() || ComponentState().Contains(csDestroying) || bars_->Count() == 0) return;
  const int visible = GetVisiblePaneCount();
  const bool across = orientation_ == spHorzDown || orientation_ == spHorzUp;
  Bar(0)->Horizontal = across;
  // In a cross `across` is false, so bar 0 stands upright and bar 1 lies across it. Bars the
  // pattern does not use keep their old axis.
  if (visible >= 3 && bars_->Count() >= 2) Bar(1)->Horizontal = !across;
  if (visible == 4 && orientation_ != spCross && bars_->Count() >= 3) Bar(2)->Horizontal = !across;
}

void TZYKSplitterPanel::AlignControls(TControl* control, TRect& rect) {
  Inherited::AlignControls(control, rect);
  if (!bars_) return;
  // Each SetBounds below could otherwise ask for another alignment in the midst of this one; the
  // guard turns alignment on again however the method ends.
  DisableAlign();
  const ScopeExit enable([this] { EnableAlign(); });
  TZYKSplitterFrame frame = Frame();
  // The base has had its turn at `rect`, so the panes share what it left there, not the area Frame
  // worked out.
  frame.inner = rect;
  const std::vector<TRect> places = ZYKSplitterPaneRects(frame);
  for (size_t i = 0; i < places.size(); ++i)
    if (TZYKSplitterPane* pane = GetVisiblePanes(static_cast<int>(i))) {
      const TRect& r = places[i];
      pane->SetBounds(r.Left, r.Top, r.Width(), r.Height());
    }
}

void TZYKSplitterPanel::SetOrientation(TZYKSplitterOrientation value) {
  if (value == orientation_) return;
  // A panel's properties are read before its panes, so a cross is accepted while loading, whatever
  // the pane count.
  if (value == spCross && GetPaneCount() < 4 && !Loading()) return;
  orientation_ = value;
  SetBarDirections();
  CalcBarRanges();
  Realign();
}

void TZYKSplitterPanel::PaneVisibleChanged() {
  if (orientation_ == spCross) orientation_ = spVertRight;
  UpdateBars();
}

void TZYKSplitterPanel::UpdateBars() {
  if (!bars_ || updating_ || layoutSuspended_ || Loading() || ComponentState().Contains(csDestroying)) return;
  SetBarDirections();
  CalcBarRanges();
  Realign();
  if (HandleAllocated()) Paint();
}

void TZYKSplitterPanel::Resize() {
  Inherited::Resize();
  // A window gets its new size after this: its WM_SIZE lays the panel out once, in that size.
  if (!bars_ || Loading() || layoutSuspended_ || HandleAllocated()) return;
  CalcBarRanges();
  Realign();
  if (HandleAllocated() && CheckOptimized()) Paint();
}

void TZYKSplitterPanel::GetChange(TObject* sender) {
  Inherited::GetChange(sender);
  if (sender == &Bevel()) bevelExtent_ = BevelExt();
}

void TZYKSplitterPanel::Dispatch(TMessage& message) {
  // DragMessage hands messages on to the base, so there is no Inherited::Dispatch here, and the
  // base has seen WM_SIZE before the layout below.
  DragMessage(message);
  if (message.Msg != win::WM_SIZE || !bars_ || Loading() || layoutSuspended_) return;
  // The window has its new size only now: the bars take their ranges from it.
  CalcBarRanges();
  Realign();
}

bool TZYKSplitterPanel::GetEmpty() { return GetVisiblePaneCount() == 0 && Inherited::GetEmpty(); }

// Painting.

void TZYKSplitterPanel::Paint() {
  if (!bars_) return Inherited::Paint();
  if (GetVisiblePaneCount() == 0 && GetEmpty()) return Inherited::Paint();
  // Where the pattern places no pane (none visible, or a cross short of a pane) nothing covers the background.
  if (ZYKSplitterPaneRects(Frame()).empty()) FillControl();
  Bevel().PaintBevel(Canvas(), ClientRect(), false);
  // In a cross this also asks for bar 2, whose rectangle is empty, and UpdateBar leaves it out.
  // Bar 1 is drawn after bar 0 and so covers the crossing.
  for (int i = 0; i < GetVisibleBarCount(); ++i) UpdateBar(i);
}

void TZYKSplitterPanel::UpdateBar(int index) {
  if (!bars_ || layoutSuspended_ || Loading() || index < 0 || index >= bars_->Count() || !HandleAllocated()) return;
  TRect r = GetBarRect(index);
  if (r.Right <= r.Left || r.Bottom <= r.Top) return;
  const TZYKSplitterBarItem& bar = *Bar(index);
  ZYKDrawStdFrame(Canvas(), r, bar.BorderStyle(), 0);
  // The frame routine steps one pixel further in for these two styles; the bar takes it back.
  if (bar.BorderStyle() == lsLoweredExt) {
    ++r.Right;
    ++r.Bottom;
  } else if (bar.BorderStyle() == lsRaisedExt) {
    --r.Left;
    --r.Top;
  }
  Canvas().Brush().SetColor(bar.Color());
  Canvas().Brush().SetStyle(bsSolid);
  Canvas().FillRect(r);
}

}  // namespace zyk
