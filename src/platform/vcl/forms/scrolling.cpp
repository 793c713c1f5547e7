#include <zyk/platform/vcl/forms/scrolling.h>

#include <algorithm>

#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/user/painting/nonclient.h>
#include <zyk/platform/user/windows/windows.h>

namespace zyk {

namespace {

constexpr int kMaxIncrement = 32767;

/// The share of the client size that a page of the bar moves.
int PageStep(int clientSize) { return std::max(1, clientSize * 9 / 10); }

bool HasStyle(win::HWND hwnd, win::DWORD style) {
  return (static_cast<win::DWORD>(win::GetWindowLong(hwnd, win::GWL_STYLE)) & style) != 0;
}

}  // namespace

ZYK_CLASS_DEFINITION(TControlScrollBar)
void TControlScrollBar::Describe(ClassBuilder<TControlScrollBar>& c) {
  c.Published("Increment", &TControlScrollBar::Increment, &TControlScrollBar::SetIncrement).Default(8);
  c.Published("Margin", &TControlScrollBar::Margin, &TControlScrollBar::SetMargin).Default(0);
  c.Published("Range", &TControlScrollBar::Range, &TControlScrollBar::SetRange)
      .Default(0)
      .StoredIf(&TControlScrollBar::IsRangeStored);
  c.Published("Position", &TControlScrollBar::Position, &TControlScrollBar::SetPosition).Default(0);
  c.Published("Tracking", &TControlScrollBar::Tracking, &TControlScrollBar::SetTracking).Default(false);
  c.Published("Visible", &TControlScrollBar::Visible, &TControlScrollBar::SetVisible).Default(true);
}

void TControlScrollBar::Create(TScrollingWinControl* control, TScrollBarKind kind) {
  Inherited::Create();
  control_ = control;
  kind_ = kind;
}

TPersistent* TControlScrollBar::GetOwner() const { return control_; }

void TControlScrollBar::Assign(TPersistent* source) {
  auto* other = Cast<TControlScrollBar>(source);
  if (!other) {
    Inherited::Assign(source);
    return;
  }
  visible_ = other->visible_;
  increment_ = other->increment_;
  margin_ = other->margin_;
  tracking_ = other->tracking_;
  if (other->range_ != range_) SetRange(other->range_);
  SetPosition(other->position_);
}

void TControlScrollBar::SetIncrement(int value) { increment_ = std::clamp(value, 1, kMaxIncrement); }

void TControlScrollBar::SetMargin(int value) {
  value = std::max(0, value);
  if (value == margin_) return;
  margin_ = value;
  control_->CalcAutoRange();
}

void TControlScrollBar::SetRange(int value) {
  // A range set by hand is the caller's to keep: the children no longer decide it.
  control_->autoScroll_ = false;
  StoreRange(value);
}

bool TControlScrollBar::IsRangeStored() const { return !control_ || !control_->AutoScroll(); }

void TControlScrollBar::StoreRange(int value) {
  value = std::max(0, value);
  if (value == range_) return;
  range_ = value;
  control_->UpdateScrollBars();
}

void TControlScrollBar::SetVisible(bool value) {
  if (value == visible_) return;
  visible_ = value;
  control_->UpdateScrollBars();
}

int TControlScrollBar::ClientSize() const {
  return kind_ == sbHorizontal ? control_->ClientWidth() : control_->ClientHeight();
}

int TControlScrollBar::MaxPosition() const {
  if (!control_->HandleAllocated()) return range_;
  return IsScrollBarVisible() ? std::max(0, range_ - ClientSize()) : 0;
}

bool TControlScrollBar::IsScrollBarVisible() const {
  if (!visible_ || !control_->HandleAllocated()) return false;
  return HasStyle(control_->Handle(), kind_ == sbHorizontal ? win::WS_HSCROLL : win::WS_VSCROLL);
}

void TControlScrollBar::SetPosition(int value) {
  if (control_->ComponentState().Contains(csLoading)) {
    // The children were stored where they showed: only the figure is read.
    position_ = std::max(0, value);
    return;
  }
  value = std::clamp(value, 0, MaxPosition());
  if (value == position_) return;
  const int delta = position_ - value;
  position_ = value;
  if (kind_ == sbHorizontal) {
    control_->ScrollBy(delta, 0);
  } else {
    control_->ScrollBy(0, delta);
  }
  if (control_->HandleAllocated()) win::SetScrollPos(control_->Handle(), Bar(), value, win::TRUE);
}

void TControlScrollBar::ScrollMessage(win::WPARAM wParam) {
  const auto code = static_cast<int>(win::LOWORD(static_cast<win::DWORD>(wParam)));
  auto trackPosition = [this] {
    win::SCROLLINFO info;
    info.fMask = win::SIF_TRACKPOS;
    win::GetScrollInfo(control_->Handle(), Bar(), &info);
    return info.nTrackPos;
  };
  switch (code) {
    case win::SB_LINEUP:
      SetPosition(position_ - increment_);
      break;
    case win::SB_LINEDOWN:
      SetPosition(position_ + increment_);
      break;
    case win::SB_PAGEUP:
      SetPosition(position_ - PageStep(ClientSize()));
      break;
    case win::SB_PAGEDOWN:
      SetPosition(position_ + PageStep(ClientSize()));
      break;
    case win::SB_THUMBTRACK:
      if (tracking_) SetPosition(trackPosition());
      break;
    case win::SB_THUMBPOSITION:
      SetPosition(trackPosition());
      break;
    case win::SB_TOP:
      SetPosition(0);
      break;
    case win::SB_BOTTOM:
      SetPosition(MaxPosition());
      break;
    default:
      break;
  }
}

// Scrolling containers.

ZYK_CLASS_DEFINITION(TScrollingWinControl)
void TScrollingWinControl::Describe(ClassBuilder<TScrollingWinControl>& c) {
  c.Property("AutoScroll", &TScrollingWinControl::AutoScroll, &TScrollingWinControl::SetAutoScroll).Default(true);
  c.Property("HorzScrollBar", &TScrollingWinControl::HorzScrollBar, &TScrollingWinControl::SetHorzScrollBar);
  c.Property("VertScrollBar", &TScrollingWinControl::VertScrollBar, &TScrollingWinControl::SetVertScrollBar);
}

void TScrollingWinControl::Create(TComponent* owner) {
  horzScrollBar_ = MakeOwned<TControlScrollBar>(this, sbHorizontal);
  vertScrollBar_ = MakeOwned<TControlScrollBar>(this, sbVertical);
  Inherited::Create(owner);
}

void TScrollingWinControl::Destroy() {
  Inherited::Destroy();
  horzScrollBar_.Reset();
  vertScrollBar_.Reset();
}

void TScrollingWinControl::SetAutoScroll(bool value) {
  if (value == autoScroll_) return;
  autoScroll_ = value;
  if (value) {
    CalcAutoRange();
  } else {
    horzScrollBar_->StoreRange(0);
    vertScrollBar_->StoreRange(0);
  }
}

void TScrollingWinControl::CreateWnd() {
  Inherited::CreateWnd();
  UpdateScrollBars();
}

void TScrollingWinControl::CalcAutoRange() {
  if (!autoScroll_ || !horzScrollBar_ || ComponentState().Contains(csLoading) ||
      ComponentState().Contains(csDestroying))
    return;
  // The content's extent as if unscrolled: the farthest free child, plus what is docked against the far edges.
  const int dx = horzScrollBar_->position_, dy = vertScrollBar_->position_;
  const bool designing = ComponentState().Contains(csDesigning);
  if (!extentKnown_ || dx != extentDx_ || dy != extentDy_ || designing) {
    extent_ = {};
    extentDx_ = dx;
    extentDy_ = dy;
    extentKnown_ = true;
    for (int i = 0, count = ControlCount(); i < count; ++i) {
      const TControl* c = Controls(i);
      if (c->Visible() || designing) Count(c, true);
    }
    extentKnown_ = !designing;
  }
  const int right = extent_.right, bottom = extent_.bottom;
  const int dockedRight = extent_.dockedRight, dockedBottom = extent_.dockedBottom;
  auto extent = [](int farthest, int docked, int margin) {
    const int total = farthest + docked;
    return total > 0 ? total + margin : 0;
  };
  updatingBars_ = true;
  horzScrollBar_->StoreRange(extent(right, dockedRight, horzScrollBar_->margin_));
  vertScrollBar_->StoreRange(extent(bottom, dockedBottom, vertScrollBar_->margin_));
  updatingBars_ = false;
  UpdateScrollBars();
}

void TScrollingWinControl::Count(const TControl* c, bool add) {
  const int right = c->Left() + c->Width() + extentDx_, bottom = c->Top() + c->Height() + extentDy_;
  auto edge = [&](int& farthest, int reach) {
    if (add) {
      farthest = std::max(farthest, reach);
    } else if (reach >= farthest) {
      extentKnown_ = false;  // it may have marked the edge: which child marks it now takes a look at all
    }
  };
  switch (c->Align()) {
    case alNone:
    case alCustom:
      edge(extent_.right, right);
      edge(extent_.bottom, bottom);
      break;
    case alLeft:
      edge(extent_.right, right);
      break;
    case alTop:
      edge(extent_.bottom, bottom);
      break;
    case alRight:
      extent_.dockedRight += add ? c->Width() : -c->Width();
      break;
    case alBottom:
      extent_.dockedBottom += add ? c->Height() : -c->Height();
      break;
    case alClient:
      break;
  }
}

void TScrollingWinControl::ChildChanging(TControl* child) {
  Inherited::ChildChanging(child);
  if (!child) {
    extentKnown_ = false;
  } else if (extentKnown_ && child->Visible()) {
    Count(child, false);
  }
}

void TScrollingWinControl::ChildChanged(TControl* child) {
  Inherited::ChildChanged(child);
  if (extentKnown_ && child->Visible()) Count(child, true);
}

void TScrollingWinControl::UpdateScrollBars() {
  if (!horzScrollBar_ || updatingBars_ || !HandleAllocated() || ComponentState().Contains(csDestroying)) return;
  updatingBars_ = true;
  const win::HWND hwnd = Handle();
  // The room the bars share with the content: the client area as it would be with neither bar.
  const int barWidth = win::GetSystemMetrics(win::SM_CXVSCROLL);
  const int barHeight = win::GetSystemMetrics(win::SM_CYHSCROLL);
  const int fullWidth = ClientWidth() + (HasStyle(hwnd, win::WS_VSCROLL) ? barWidth : 0);
  const int fullHeight = ClientHeight() + (HasStyle(hwnd, win::WS_HSCROLL) ? barHeight : 0);
  TControlScrollBar& h = *horzScrollBar_;
  TControlScrollBar& v = *vertScrollBar_;
  // Each bar that shows narrows the room of the other: two rounds settle it.
  bool needH = false, needV = false;
  for (int round = 0; round < 2; ++round) {
    needH = h.visible_ && h.range_ > fullWidth - (needV ? barWidth : 0);
    needV = v.visible_ && v.range_ > fullHeight - (needH ? barHeight : 0);
  }
  auto apply = [&](TControlScrollBar& bar, bool needed, int page) {
    win::SCROLLINFO info;
    info.fMask = win::SIF_RANGE | win::SIF_PAGE | win::SIF_POS;
    info.nMin = 0;
    info.nMax = needed ? bar.range_ - 1 : 0;
    info.nPage = needed ? static_cast<win::UINT>(std::max(page, 0)) : 0;
    info.nPos = needed ? std::min(bar.position_, bar.range_ - page) : 0;
    win::SetScrollInfo(hwnd, bar.Bar(), &info, win::TRUE);
  };
  apply(h, needH, fullWidth - (needV ? barWidth : 0));
  apply(v, needV, fullHeight - (needH ? barHeight : 0));
  updatingBars_ = false;
  // A position beyond what the new size allows comes back, and the content with it.
  h.SetPosition(h.position_);
  v.SetPosition(v.position_);
}

void TScrollingWinControl::AlignControls(TControl* control, TRect& rect) {
  if (!horzScrollBar_) {
    Inherited::AlignControls(control, rect);
    return;
  }
  // Aligned children lie in the content, which starts scrolled away and may be larger than the client area. A bar
  // that comes or goes changes the client area: the children are laid out again in the new one.
  for (int round = 0; round < 3; ++round) {
    const TRect before = ClientRect();
    rect = ContentRect();
    Inherited::AlignControls(control, rect);
    if (autoScroll_) {
      CalcAutoRange();
    } else {
      UpdateScrollBars();
    }
    if (ClientRect() == before) break;
  }
}

TRect TScrollingWinControl::ContentRect() const {
  const TRect client = ClientRect();
  return Bounds(client.Left - horzScrollBar_->ScrollPos(), client.Top - vertScrollBar_->ScrollPos(),
                std::max(horzScrollBar_->range_, client.Width()), std::max(vertScrollBar_->range_, client.Height()));
}

void TScrollingWinControl::ScrollInView(TControl* control) {
  if (!control || !HandleAllocated()) return;
  bool inside = false;
  for (const TWinControl* p = control->Parent(); p; p = p->Parent()) inside = inside || p == this;
  if (!inside) return;
  const TPoint origin = ScreenToClient(control->Parent()->ClientToScreen({control->Left(), control->Top()}));
  TRect r = Bounds(origin.X, origin.Y, control->Width(), control->Height());
  // Too large to show whole: its top left corner is what counts.
  if (r.Width() > ClientWidth()) r.Right = r.Left + ClientWidth();
  if (r.Height() > ClientHeight()) r.Bottom = r.Top + ClientHeight();
  TControlScrollBar& h = *horzScrollBar_;
  TControlScrollBar& v = *vertScrollBar_;
  if (r.Left < 0) {
    h.SetPosition(h.position_ + r.Left);
  } else if (r.Right > ClientWidth()) {
    h.SetPosition(h.position_ + r.Right - ClientWidth());
  }
  if (r.Top < 0) {
    v.SetPosition(v.position_ + r.Top);
  } else if (r.Bottom > ClientHeight()) {
    v.SetPosition(v.position_ + r.Bottom - ClientHeight());
  }
}

void TScrollingWinControl::AutoScrollInView(TControl* control) {
  if (autoScroll_ && control && !ComponentState().Contains(csDesigning) && !ComponentState().Contains(csLoading))
    ScrollInView(control);
}

void TScrollingWinControl::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case win::WM_HSCROLL:
    case win::WM_VSCROLL:
      // Only the window's own bars; a scroll bar control among the children speaks for itself.
      if (message.LParam == 0) {
        (message.Msg == win::WM_HSCROLL ? horzScrollBar_ : vertScrollBar_)->ScrollMessage(message.WParam);
        message.Result = 0;
        return;
      }
      break;
    case win::WM_SIZE:
      Inherited::Dispatch(message);
      UpdateScrollBars();
      return;
    case CM_FOCUSCHANGED:
      // The control that took the focus comes into view before the children hear of it.
      AutoScrollInView(reinterpret_cast<TControl*>(message.LParam));
      break;
    default:
      break;
  }
  Inherited::Dispatch(message);
}

}  // namespace zyk
