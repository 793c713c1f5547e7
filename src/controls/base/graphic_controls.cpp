/*
 * Builds controls that draw on their parent's window in three layers: change notices and mouse
 * events, then transparency, then a bevel. Changes to the bevel or the back bitmap reach
 * GetChange, which invalidates. A change of transparency travels as a message to
 * InvalidateControl, which either invalidates or paints at once. Whether a back bitmap serves is
 * decided by the parent, which CheckOptimized asks.
 */
#include <zyk/controls/base/graphic_controls.h>

#include <zyk/controls/base/control_style.h>
#include <zyk/controls/base/custom_control.h>
#include <zyk/foundation/regions/form_shape.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/vcl/forms/form.h>

namespace zyk {

// Base control.

ZYK_CLASS_DEFINITION(TZYKBaseControl)
void TZYKBaseControl::Describe(ClassBuilder<TZYKBaseControl>& c) {
  c.Property("About", &TZYKBaseControl::about_);
  DescribeImageList(c, false);
  c.Property("OnMouseEnter", &TZYKBaseControl::OnMouseEnter);
  c.Property("OnMouseExit", &TZYKBaseControl::OnMouseExit);
}

void TZYKBaseControl::Notification(TComponent* component, TOperation operation) {
  Inherited::Notification(component, operation);
}

void TZYKBaseControl::SetBounds(int left, int top, int width, int height) {
  // The bounds are compared before and after the inherited call, not with the arguments, since
  // that call may adjust what was asked for. Moving from 10 to 20 at the same size reports bcPos
  // alone; a call that changes nothing reports nothing.
  const int l = Left(), t = Top(), w = Width(), h = Height();
  Inherited::SetBounds(left, top, width, height);
  TZYKBoundsChangeStates state;
  if (Left() != l || Top() != t) state += TZYKBoundsChangeStates{bcPos};
  if (Width() != w || Height() != h) state += TZYKBoundsChangeStates{bcSize};
  if (!state.Empty() && !ComponentState().Contains(csLoading)) BoundsChange(state);
}

void TZYKBaseControl::GetChange(TObject*) {
  if (!ComponentState().Contains(csLoading)) Invalidate();
}

TPoint TZYKBaseControl::BackMapPoint(int x, int y) const {
  const TWinControl* parent = Parent();
  // Directly on a form the point is returned as it is. On another parent its offset is added: a
  // parent at 40, 30 turns 5, 6 into 45, 36.
  if (!parent || Cast<TForm>(parent)) return {x, y};
  return {parent->Left() + x, parent->Top() + y};
}

TRect TZYKBaseControl::GetScreenRect(const TRect& r) const {
  const TPoint a = ClientToScreen(r.TopLeft()), b = ClientToScreen(r.BottomRight());
  return {a.X, a.Y, b.X, b.Y};
}

void TZYKBaseControl::FillControl() {
  TCanvas& c = Canvas();
  c.Brush().SetStyle(bsSolid);
  c.Brush().SetColor(Color());
  c.Pen().SetStyle(psClear);
  c.FillRect(ClientRect());
}

void TZYKBaseControl::DrawDashedFrame() {
  TCanvas& c = Canvas();
  c.Pen().SetColor(clBlack);
  // GDI draws dashes only with a pen one pixel wide; a wider one would give a solid line.
  c.Pen().SetWidth(1);
  c.Pen().SetStyle(psDash);
  c.Pen().SetMode(pmCopy);
  c.Brush().SetStyle(bsClear);
  c.Rectangle(0, 0, Width(), Height());
}

void TZYKBaseControl::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CM_ZYKBACKCHANGED:
      // A control that does not show the back bitmap looks the same after the change and needs no
      // repaint.
      if (!ComponentState().Contains(csLoading) && CheckOptimized()) GetChange(nullptr);
      return;
    case CM_MOUSEENTER:
      Inherited::Dispatch(message);
      MouseEnter();
      return;
    case CM_MOUSELEAVE:
      Inherited::Dispatch(message);
      MouseExit();
      return;
    default:
      Inherited::Dispatch(message);
  }
}

// Base graphic control.

ZYK_CLASS_DEFINITION(TZYKBaseGraphicControl)
void TZYKBaseGraphicControl::Describe(ClassBuilder<TZYKBaseGraphicControl>& c) {
  c.Property("Transparent", &TZYKBaseGraphicControl::Transparent, &TZYKBaseGraphicControl::SetTransparent)
      .Default(true);
}

void TZYKBaseGraphicControl::Create(TComponent* owner) {
  Inherited::Create(owner);
  // Clears csOpaque to agree with Transparent being true by default.
  SetControlStyle(ControlStyle() - TControlStyle{csOpaque} + TControlStyle{csReplicatable});
  SetBounds(Left(), Top(), 30, 30);
}

void TZYKBaseGraphicControl::SetTransparent(bool value) {
  if (value == transparent_) return;
  SetControlStyle(ZYKOpaqueStyle(ControlStyle(), !value));
  // Set before the message goes out, because InvalidateControl reads it to choose how to repaint.
  transparent_ = value;
  Perform(CM_ZYKTRANSPARENTCHANGED);
}

void TZYKBaseGraphicControl::DisableTransMode() {
  // Unlike SetTransparent this sends no message, so nothing is repainted here.
  transparent_ = false;
  SetControlStyle(ControlStyle() + TControlStyle{csOpaque});
}

void TZYKBaseGraphicControl::InvalidateControl() {
  const bool designing = ComponentState().Contains(csDesigning);
  if (transparent_ || designing) {
    // A transparent control cannot paint alone: what lies beneath must be drawn first, which
    // invalidating brings about.
    Invalidate();
    return;
  }
  // At once on the control's canvas, but only where it shows: hidden or parentless it paints nothing.
  if (DrawsAtOnce()) Paint();
}

bool TZYKBaseGraphicControl::DrawsAtOnce() const {
  return (Visible() || ComponentState().Contains(csDesigning)) && Parent() && Parent()->HandleAllocated();
}

bool TZYKBaseGraphicControl::CheckOptimized() {
  if (!transparent_) return false;
  // The bitmap can come from a parent of the library's own kind or, directly on a form, from that
  // form's shape. With another kind of parent the answer is false.
  if (auto* parent = Cast<TZYKCustomControl>(Parent())) return parent->HandleAllocated() && parent->BackBitmapCheck();
  if (auto* form = Cast<TForm>(Parent())) {
    const int index = ZYKCheckForFormShape(this);
    if (index < 0) return false;
    auto* shape = Cast<TZYKFormShape>(form->Components(index));
    return form->HandleAllocated() && shape && shape->BackBitmapCheck();
  }
  return false;
}

void TZYKBaseGraphicControl::Paint() {
  if (ComponentState().Contains(csDesigning)) DrawDashedFrame();
}

void TZYKBaseGraphicControl::Dispatch(TMessage& message) {
  if (message.Msg == CM_ZYKTRANSPARENTCHANGED) {
    InvalidateControl();
    return;
  }
  Inherited::Dispatch(message);
}

// Graphic control with a bevel.

ZYK_CLASS_DEFINITION(TZYKGraphicControl)
void TZYKGraphicControl::Describe(ClassBuilder<TZYKGraphicControl>& c) {
  c.Property("Bevel", &TZYKGraphicControl::Bevel, &TZYKGraphicControl::SetBevel);
}

void TZYKGraphicControl::Create(TComponent* owner) {
  Inherited::Create(owner);
  bevel_.Reset(New<TZYKBevel>());
  // A change inside the bevel repaints the control through GetChange, which stays quiet while
  // loading.
  bevel_->OnChange = TNotifyEvent::Bind(this, &TZYKGraphicControl::GetChange);
}

void TZYKGraphicControl::Destroy() {
  // Unbound before the release, so a late change of the bevel cannot call into a control being
  // destroyed.
  if (bevel_) bevel_->OnChange = nullptr;
  bevel_.Reset();
  Inherited::Destroy();
}

void TZYKGraphicControl::SetBevel(TZYKBevel* value) {
  // The control keeps its own bevel object, with its OnChange binding, and does not take over the
  // pointer.
  bevel_->Assign(value);
  Perform(CM_ZYKBEVELCHANGED);
}

void TZYKGraphicControl::Paint() {
  if (ComponentState().Contains(csLoading)) return;
  // With no content and a bevel extent of 0, the base takes over and draws the dashed outline at
  // design time, nothing at run time.
  if (GetEmpty() && BevelExt() == 0) {
    Inherited::Paint();
    return;
  }
  bevel_->PaintBevel(Canvas(), ClientRect(), Transparent());
}

}  // namespace zyk
