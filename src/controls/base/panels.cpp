/*
 * Implements panels that show a back bitmap through themselves and frame their children with a
 * bevel. A request for the bitmap climbs from parent to parent while they are library controls,
 * then goes to the form's shape; BackBitmapCheck gates the climb, and BackMapPoint adds up
 * positions on the way, so that BackDrawArea copies the matching part. The bevel reports its
 * changes to GetChange, which remakes the window if asked, realigns the children and passes the
 * change on. Painting, focus and mouse entry share the border routines, which leave a bmWindows
 * border to the base class.
 */
#include <zyk/controls/base/panels.h>

#include <zyk/foundation/regions/form_shape.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/forms/form.h>

namespace zyk {

// Panel.

ZYK_CLASS_DEFINITION(TZYKCustomPanel)
void TZYKCustomPanel::Describe(ClassBuilder<TZYKCustomPanel>& c) {
  c.Property("Locked", &TZYKCustomPanel::Locked).Default(false);
}

void TZYKCustomPanel::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetControlStyle(
      TControlStyle{csAcceptsControls, csCaptureMouse, csClickEvents, csOpaque, csDoubleClicks, csReplicatable});
  SetColor(clBtnFace);
}

bool TZYKCustomPanel::BackBitmapCheck() {
  if (!Transparent()) return false;
  // A library parent whose window is not made yet ends the search with false; the form's shape is
  // not tried instead.
  if (auto* parent = Cast<TZYKCustomControl>(Parent())) return parent->HandleAllocated() && parent->BackBitmapCheck();
  if (TZYKFormShape* shape = ZYKParentFormShape(*this)) return shape->BackBitmapCheck();
  return false;
}

TBitmap* TZYKCustomPanel::BackBitmap() {
  if (!BackBitmapCheck()) return nullptr;
  if (auto* parent = Cast<TZYKCustomControl>(Parent())) return parent->BackBitmap();
  if (TZYKFormShape* shape = ZYKParentFormShape(*this)) return shape->BackBitmap();
  return nullptr;
}

TPoint TZYKCustomPanel::BackMapPoint(TPoint p) {
  if (!BackBitmapCheck()) return p;
  if (auto* parent = Cast<TZYKCustomControl>(Parent())) {
    // The parent maps the panel's corner first, then the point is added. With a panel at (10, 20)
    // inside another at (5, 5) on the form, the point (3, 4) gives an origin of (15, 25) and a
    // result of (18, 29).
    const TPoint origin = parent->BackMapPoint(TPoint{Left(), Top()});
    return {origin.X + p.X, origin.Y + p.Y};
  }
  return {Left() + p.X, Top() + p.Y};
}

bool TZYKCustomPanel::BackDrawArea(TCanvas& canvas, const TRect& dest, TPoint p, uint16_t) {
  if (ComponentState().Contains(csLoading)) return false;
  TBitmap* back = BackBitmap();
  if (!back) return false;
  // The window border, taken as equal on both sides.
  TPoint q = p;
  // p counts from the window's corner in the parent, while client drawing starts inside the
  // border: with Width 104 and ClientWidth 100 the source moves 2 pixels right.
  if (ClientWidth() != Width()) q.X += (Width() - ClientWidth()) / 2;
  if (ClientHeight() != Height()) q.Y += (Height() - ClientHeight()) / 2;
  auto* parent = Cast<TZYKCustomControl>(Parent());
  const TPoint s = parent ? parent->BackMapPoint(q) : q;
  canvas.CopyRect(dest, back->Canvas(), Rect(s.X, s.Y, s.X + dest.Width(), s.Y + dest.Height()));
  return true;
}

// Bevel panel.

ZYK_CLASS_DEFINITION(TZYKCustomBevelPanel)
void TZYKCustomBevelPanel::Describe(ClassBuilder<TZYKCustomBevelPanel>& c) {
  c.Property("Bevel", &TZYKCustomBevelPanel::Bevel, &TZYKCustomBevelPanel::SetBevel);
}

void TZYKSimplePanel::Anchor() {}

ZYK_CLASS_DEFINITION(TZYKSimplePanel)
void TZYKSimplePanel::Describe(ClassBuilder<TZYKSimplePanel>& c) {
  c.Publish({"About",      "Align",      "Bevel",      "Color",       "Ctl3D",      "DragCursor",     "DragMode",
             "Enabled",    "Font",       "Locked",     "ParentColor", "ParentFont", "ParentShowHint", "PopupMenu",
             "ShowHint",   "TabOrder",   "TabStop",    "Transparent", "Visible",    "OnClick",        "OnDblClick",
             "OnDragDrop", "OnDragOver", "OnEndDrag",  "OnEnter",     "OnExit",     "OnMouseDown",    "OnMouseMove",
             "OnMouseUp",  "OnResize",   "OnStartDrag"});
  // The panel takes clBtnFace of its own: a new one follows no parent colour, and its form file says so.
  c.Redeclare("ParentColor").Default(false);
  c.Redeclare("Color").Default(clBtnFace);
}

void TZYKCustomStatusBar::Anchor() {}

ZYK_CLASS_DEFINITION(TZYKCustomStatusBar)
void TZYKCustomStatusBar::Describe(ClassBuilder<TZYKCustomStatusBar>&) {}

void TZYKCustomBevelPanel::Create(TComponent* owner) {
  Inherited::Create(owner);
  bevel_.Reset(New<TZYKBevel>());
  bevel_->WindowedOwner = true;  // a Windows-mode bevel asks for the window to be made again
  bevel_->OnChange = TNotifyEvent::Bind(this, &TZYKCustomBevelPanel::GetChange);
}

void TZYKCustomBevelPanel::Destroy() {
  if (bevel_) bevel_->OnChange = nullptr;
  bevel_.Reset();
  Inherited::Destroy();
}

void TZYKCustomBevelPanel::SetBevel(TZYKBevel* value) {
  bevel_->Assign(value);
  Perform(CM_ZYKBEVELCHANGED);
}

void TZYKCustomBevelPanel::AlignControls(TControl* control, TRect& rect) {
  if (bevel_) rect = bevel_->ClientRect(rect);  // aligned children stay inside the bevel
  Inherited::AlignControls(control, rect);
}

// A bmWindows bevel counts as present even at extent 0, because the window system draws its
// border.
bool TZYKCustomBevelPanel::GetEmpty() { return !bevel_ || (bevel_->BevelExtent() == 0 && bevel_->Mode() != bmWindows); }

void TZYKCustomBevelPanel::GetChange(TObject* sender) {
  if (ComponentState().Contains(csLoading)) return;
  if (sender == bevel_.Get()) {
    bevel_->WindowedOwner = true;
    if (bevel_->GetRecreateWnd()) RecreateWnd();
    Realign();
  }
  Inherited::GetChange(sender);
}

void TZYKCustomBevelPanel::CreateParams(TCreateParams& params) {
  Inherited::CreateParams(params);
  // This border is part of the window's styles, which is why GetChange and Dispatch remake the
  // window rather than just repaint it.
  if (!bevel_ || bevel_->Mode() != bmWindows) return;
  if (NewStyleControls && Ctl3D())
    params.ExStyle |= win::WS_EX_CLIENTEDGE;
  else
    params.Style |= win::WS_BORDER;
}

void TZYKCustomBevelPanel::Paint() {
  FillControl();
  const bool designing = ComponentState().Contains(csDesigning);
  if (designing && GetEmpty()) {
    DrawDashedFrame();
    return;
  }
  if (Focused() || !Flat() || designing)
    bevel_->PaintBevel(Canvas(), ClientRect(), Transparent());
  else
    RestoreBorderBack();
}

void TZYKCustomBevelPanel::DoEnter() {
  if (!Focused() && Flat()) RestoreBorderFront();
  Inherited::DoEnter();
}

void TZYKCustomBevelPanel::MouseEnter() {
  if (!Focused() && Flat() && !InFocus()) RestoreBorderFront();
  Inherited::MouseEnter();
}

void TZYKCustomBevelPanel::RestoreBorderFront() {
  if (bevel_->Mode() == bmWindows) {
    Inherited::RestoreBorderFront();
    return;
  }
  bevel_->PaintBevel(Canvas(), ClientRect(), true);
}

void TZYKCustomBevelPanel::RestoreBorderBack() {
  if (Focused() || !Flat() || MouseAbove()) return;
  if (bevel_->Mode() == bmWindows) {
    Inherited::RestoreBorderBack();
    return;
  }
  // With w 100, h 50 and both extents 2, the strips are (0, 0, 100, 2), (0, 2, 2, 50), (2, 47,
  // 100, 50) and (98, 2, 100, 48), so the inside from (2, 2) to (98, 47) is left alone.
  const int e = bevel_->BevelExtent(), f = bevel_->BevelExtentRightBottom(), w = Width(), h = Height();
  RepBack(Rect(0, 0, w, e));
  RepBack(Rect(0, e, e, h));
  RepBack(Rect(e, h - f - 1, w, h));
  RepBack(Rect(w - f, e, w, h - f));
}

void TZYKCustomBevelPanel::Dispatch(TMessage& message) {
  // The message stops here in every mode; Ctl3D decides the border style in bmWindows mode alone,
  // so the window is remade just then.
  if (message.Msg == CM_CTL3DCHANGED) {
    if (NewStyleControls && bevel_ && bevel_->Mode() == bmWindows) RecreateWnd();
    return;
  }
  Inherited::Dispatch(message);
}

}  // namespace zyk
