#include <zyk/controls/boxes/scroll_box.h>

#include <zyk/controls/base/control_style.h>
#include <zyk/foundation/regions/form_shape.h>
#include <zyk/platform/gdi/gdi.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/painting/nonclient.h>
#include <zyk/platform/user/painting/painting.h>
#include <zyk/platform/user/painting/window_dc_guard.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/forms/form.h>

namespace zyk {

namespace {

bool Loading(const TComponent& c) { return c.ComponentState().Contains(csLoading); }

}  // namespace

ZYK_CLASS_DEFINITION(TZYKCustomScrollBox)
void TZYKCustomScrollBox::Describe(ClassBuilder<TZYKCustomScrollBox>& c) {
  c.Property("About", &TZYKCustomScrollBox::about_);
  c.Property("BorderStyle", &TZYKCustomScrollBox::BorderStyle, nullptr).NotStored();
  c.Property("Bevel", &TZYKCustomScrollBox::Bevel, &TZYKCustomScrollBox::SetBevel);
  c.Property("InstantUpdate", &TZYKCustomScrollBox::InstantUpdate).Default(true);
  c.Property("MouseWheelSupport", &TZYKCustomScrollBox::MouseWheelSupport).Default(false);
  c.Property("Transparent", &TZYKCustomScrollBox::Transparent, &TZYKCustomScrollBox::SetTransparent).Default(false);
  c.Property("OnPaint", &TZYKCustomScrollBox::OnPaint);
}

void TZYKScrollBox::Anchor() {}

ZYK_CLASS_DEFINITION(TZYKScrollBox)
void TZYKScrollBox::Describe(ClassBuilder<TZYKScrollBox>& c) {
  c.Publish({"About", "Bevel", "InstantUpdate", "MouseWheelSupport", "Transparent", "OnPaint"});
}

void TZYKCustomScrollBox::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetControlStyle(TControlStyle{csAcceptsControls, csCaptureMouse, csClickEvents, csDoubleClicks, csReplicatable});
  canvas_.Reset(New<TControlCanvas>(this));
  Inherited::SetBorderStyle(bsNone);
  bevel_.Reset(New<TZYKBevel>());
  bevel_->WindowedOwner = true;
  bevel_->SetMode(bmWindows);
  bevel_->OnChange = TNotifyEvent::Bind(this, &TZYKCustomScrollBox::GetChange);
  InstantUpdate = true;
  SetCtl3D(true);
  SetBounds(Left(), Top(), 185, 41);
  RecreateWnd();
}

void TZYKCustomScrollBox::Destroy() {
  if (bevel_) bevel_->OnChange = nullptr;
  bevel_.Reset();
  canvas_.Reset();
  Inherited::Destroy();
}

void TZYKCustomScrollBox::SetBevel(TZYKBevel* value) {
  bevel_->Assign(value);
  Perform(CM_ZYKBEVELCHANGED);
}

void TZYKCustomScrollBox::SetTransparent(bool value) {
  if (value == transparent_) return;
  transparent_ = value;
  SetControlStyle(ZYKOpaqueStyle(ControlStyle(), !transparent_));
  RecreateWnd();
  Invalidate();
}

void TZYKCustomScrollBox::SetDelta(uint8_t value) {
  if (value == delta_ || value == 0) return;
  delta_ = value;
  scrolls_ = 0;
}

void TZYKCustomScrollBox::GetChange(TObject* sender) {
  if (sender && sender == bevel_.Get()) {
    RecreateWnd();  // the frame's size depends on the bevel
    bevel_->WindowedOwner = true;
    return;
  }
  Perform(win::WM_NCPAINT, 1, 0);
  Invalidate();
}

bool TZYKCustomScrollBox::BackBitmapCheck() {
  if (!transparent_) return false;
  if (auto* parent = Cast<TZYKCustomControl>(Parent())) return parent->HandleAllocated() && parent->BackBitmapCheck();
  TZYKFormShape* shape = ZYKParentFormShape(*this);
  return shape && shape->BackBitmapCheck();
}

TBitmap* TZYKCustomScrollBox::BackBitmap() {
  if (!BackBitmapCheck()) return nullptr;
  if (auto* parent = Cast<TZYKCustomControl>(Parent())) return parent->BackBitmap();
  TZYKFormShape* shape = ZYKParentFormShape(*this);
  return shape ? shape->BackBitmap() : nullptr;
}

TPoint TZYKCustomScrollBox::BackMapPoint(TPoint p) {
  if (!BackBitmapCheck()) return p;
  if (auto* parent = Cast<TZYKCustomControl>(Parent())) {
    const TPoint origin = parent->BackMapPoint(TPoint{Left(), Top()});
    return {origin.X + p.X, origin.Y + p.Y};
  }
  return {Left() + p.X, Top() + p.Y};
}

bool TZYKCustomScrollBox::BackDrawArea(TCanvas& canvas, const TRect& dest, TPoint p, uint16_t) {
  if (Loading(*this)) return false;
  TBitmap* back = BackBitmap();
  if (!back) return false;
  auto* parent = Cast<TZYKCustomControl>(Parent());
  const TPoint q = parent ? parent->BackMapPoint(p) : p;  // no window border added
  canvas.CopyRect(dest, back->Canvas(), Rect(q.X, q.Y, q.X + dest.Width(), q.Y + dest.Height()));
  return true;
}

void TZYKCustomScrollBox::CreateParams(TCreateParams& params) {
  Inherited::CreateParams(params);
  params.WindowClassStyle &= ~(win::CS_HREDRAW | win::CS_VREDRAW);
  params.Style |= win::WS_CLIPCHILDREN;
  if (!bevel_ || bevel_->Mode() != bmWindows) return;
  if (NewStyleControls && Ctl3D())
    params.ExStyle |= win::WS_EX_CLIENTEDGE;
  else
    params.Style |= win::WS_BORDER;
}

void TZYKCustomScrollBox::PaintWindow(win::HDC dc) {
  if (Loading(*this) || !dc) return;
  canvas_->PaintOn(dc, [this] {
    BackDrawArea(*canvas_, ClientRect(), TPoint{Left(), Top()}, 0);
    OnPaint(this);
  });
}

bool TZYKCustomScrollBox::BothBarsShown() {
  if (!HandleAllocated()) return false;
  const auto style = static_cast<uint32_t>(win::GetWindowLong(Handle(), win::GWL_STYLE));
  return HorzScrollBar().Visible() && (style & win::WS_HSCROLL) && VertScrollBar().Visible() &&
         (style & win::WS_VSCROLL);
}

void TZYKCustomScrollBox::PaintFrame() {
  if (!HandleAllocated() || !bevel_) return;
  const user::TakenDC dc(Handle(), true);
  if (!dc) return;
  canvas_->PaintOn(dc, [&] {
    if (Loading(*this)) return;
    TRect inner = bevel_->PaintBevel(*canvas_, Rect(0, 0, Width(), Height()), false);
    if (!BothBarsShown()) return;
    // The size-box corner between the bars takes the background.
    if (bevel_->Mode() == bmWindows) {
      const int in = Ctl3D() ? 2 : 1;
      inner.Right -= in;
      inner.Bottom -= in;
    }
    const TRect corner = Rect(inner.Right - win::GetSystemMetrics(win::SM_CXVSCROLL),
                              inner.Bottom - win::GetSystemMetrics(win::SM_CYHSCROLL), inner.Right, inner.Bottom);
    if (CheckOptimized() && BackDrawArea(*canvas_, corner, TPoint{Left() + corner.Left, Top() + corner.Top}, 0)) return;
    canvas_->Brush().SetColor(Color());
    canvas_->Brush().SetStyle(bsSolid);
    canvas_->FillRect(corner);
  });
}

void TZYKCustomScrollBox::NotifyChildren(win::UINT msg) {
  for (int i = 0; i < ControlCount(); ++i) Controls(i)->Perform(msg, 0, 0);
}

void TZYKCustomScrollBox::AfterScroll(win::WPARAM wParam) {
  if (!CheckOptimized()) return;
  const bool end = win::LOWORD(wParam) == win::SB_ENDSCROLL;
  if (InstantUpdate) {
    ++scrolls_;
    if (scrolls_ < delta_ && !end) return;
  } else if (!end) {
    return;
  }
  scrolls_ = 0;
  if (HandleAllocated()) win::InvalidateRect(Handle(), nullptr, win::FALSE);
}

void TZYKCustomScrollBox::NonClientMessage(TMessage& message) {
  switch (message.Msg) {
    case win::WM_NCCALCSIZE: {
      DefaultHandler(message);
      // Both forms of the message start with the proposed client rectangle.
      auto* r = reinterpret_cast<win::RECT*>(message.LParam);
      if (r && bevel_) {
        const int e = bevel_->BevelExtent(), f = bevel_->BevelExtentRightBottom();
        r->Left += e;
        r->Top += e;
        r->Right -= f;
        r->Bottom -= f;
      }
      return;
    }
    case win::WM_NCPAINT:
      if (Loading(*this) && !Visible()) return;
      DefaultHandler(message);
      PaintFrame();
      return;
    case win::WM_NCHITTEST:
      Inherited::Dispatch(message);
      if (ComponentState().Contains(csDesigning) &&
          (message.Result == win::HTNOWHERE || message.Result == win::HTGROWBOX))
        message.Result = win::HTCLIENT;
      return;
    default:
      return;
  }
}

void TZYKCustomScrollBox::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case win::WM_NCCALCSIZE:
    case win::WM_NCPAINT:
    case win::WM_NCHITTEST:
      NonClientMessage(message);
      return;
    case CM_CTL3DCHANGED:
      if (NewStyleControls && bevel_ && bevel_->Mode() == bmWindows) RecreateWnd();
      break;
    case win::WM_ERASEBKGND:
      if (CheckOptimized()) {
        message.Result = 1;
        if (ControlCount() < 2) PaintWindow(reinterpret_cast<win::HDC>(message.WParam));
        return;
      }
      break;
    case win::WM_MOVE:
      Inherited::Dispatch(message);
      if (CheckOptimized()) {
        Repaint();
        NotifyChildren(CM_ZYKBACKCHANGED);
      }
      return;
    case CM_ZYKBACKCHANGED:
      Invalidate();
      if (CheckOptimized()) NotifyChildren(CM_ZYKBACKCHANGED);
      return;
    case win::WM_SIZE:
      Inherited::Dispatch(message);
      GetChange(nullptr);
      return;
    case CM_COLORCHANGED:
    case CM_PARENTCOLORCHANGED:
      Inherited::Dispatch(message);
      if (!transparent_ && !Loading(*this)) {
        Invalidate();
        if (BothBarsShown()) Perform(win::WM_NCPAINT, 1, 0);
      }
      return;
    case win::WM_HSCROLL:
    case win::WM_VSCROLL:
      Inherited::Dispatch(message);
      AfterScroll(message.WParam);
      return;
    default:
      break;
  }
  Inherited::Dispatch(message);
}

}  // namespace zyk
