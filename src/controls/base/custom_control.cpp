/*
 * Paints a windowed control's background from a back bitmap when one serves, else as a solid fill
 * of Color, and draws the flat border straight onto the whole window. Dispatch hands repaint,
 * focus and pointer messages to three handlers, which call the inherited handler themselves where
 * it is wanted. CheckOptimized is asked again at the paint steps, so a bitmap that comes or goes
 * takes effect at once. The border depends on flat_, mouseAbove_ and the real focus, so flags must
 * change before the border is redrawn. The free functions at the end look up a form shape among
 * the parent form's components.
 */
#include <zyk/controls/base/custom_control.h>

#include <zyk/controls/base/control_style.h>
#include <zyk/controls/base/detail/window_frame.h>

#include <zyk/foundation/regions/form_shape.h>
#include <zyk/platform/gdi/gdi.h>
#include <zyk/platform/gdi/guards.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/streams/filer.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/painting/painting.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/forms/form.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TZYKCustomControl)
void TZYKCustomControl::Describe(ClassBuilder<TZYKCustomControl>& c) {
  c.Property("About", &TZYKCustomControl::about_);
  c.Property("Flat", &TZYKCustomControl::Flat, &TZYKCustomControl::SetFlat).Default(false);
  c.Property("Transparent", &TZYKCustomControl::Transparent, &TZYKCustomControl::SetTransparent).Default(false);
  DescribeImageList(c, false);
  c.Property("OnMouseWheel", &TZYKCustomControl::OnMouseWheel);
  c.Property("OnAfterEnter", &TZYKCustomControl::OnAfterEnter);
  c.Property("OnAfterExit", &TZYKCustomControl::OnAfterExit);
  c.Property("OnMouseEnter", &TZYKCustomControl::OnMouseEnter);
  c.Property("OnMouseExit", &TZYKCustomControl::OnMouseExit);
}

void TZYKCustomControl::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetBounds(Left(), Top(), 100, 40);
  SetTabStop(false);
}

void TZYKCustomControl::Notification(TComponent* component, TOperation operation) {
  Inherited::Notification(component, operation);
}

void TZYKCustomControl::SetFlat(bool value) {
  if (value == flat_) return;
  // Set before the redraw, because RestoreBorderBack returns at once while flat_ is false.
  flat_ = value;
  if (flat_)
    RestoreBorderBack();
  else
    RestoreBorderFront();
}

void TZYKCustomControl::SetTransparent(bool value) {
  if (value == transparent_) return;
  transparent_ = value;
  // The style bit changes before the window is made anew, so the new window's first painting
  // already goes by it.
  SetControlStyle(ZYKOpaqueStyle(ControlStyle(), !transparent_));
  RecreateWnd();
}

void TZYKCustomControl::GetChange(TObject*) {
  if (RepaintOnChange) Invalidate();
}

void TZYKCustomControl::CreateParams(TCreateParams& params) {
  Inherited::CreateParams(params);
  // Keeps the background fill from painting over child windows.
  params.Style |= win::WS_CLIPCHILDREN;
  // Without these class bits a resize does not invalidate the whole client area by itself;
  // RepaintMessage repaints on WM_SIZE instead.
  params.WindowClassStyle &= ~(win::CS_HREDRAW | win::CS_VREDRAW);
}

void TZYKCustomControl::RepBack(const TRect& r) {
  // The point is the area's origin in the parent's coordinates: a control at 20, 10 with `r`
  // starting at 5, 3 passes 25, 13. When BackDrawArea answers false, the solid fill below still
  // covers the area.
  if (CheckOptimized() && BackDrawArea(Canvas(), r, TPoint{Left() + r.Left, Top() + r.Top}, 0)) return;
  Canvas().Brush().SetColor(Color());
  Canvas().Brush().SetStyle(bsSolid);
  Canvas().FillRect(r);
}

void TZYKCustomControl::FillControl() {
  if (CheckOptimized() && BackDrawArea(Canvas(), ClientRect(), TPoint{Left(), Top()}, 0)) return;
  Canvas().Brush().SetColor(Color());
  Canvas().Brush().SetStyle(bsSolid);
  Canvas().FillRect(ClientRect());
}

void TZYKCustomControl::DrawDashedFrame() {
  TCanvas& c = Canvas();
  c.Pen().SetColor(clBlack);
  c.Pen().SetStyle(psDash);
  // A clear brush keeps Rectangle from filling the inside, so the background painted before stays
  // visible.
  c.Brush().SetStyle(bsClear);
  c.Rectangle(0, 0, Width(), Height());
}

void TZYKCustomControl::Paint() {
  if (ComponentState().Contains(csLoading)) return;
  FillControl();
  if (ComponentState().Contains(csDesigning)) {
    if (GetEmpty()) DrawDashedFrame();
  } else {
    // Puts the idle border back after a paint at run time; for a control that is not flat, is
    // focused or has the mouse above, the call does nothing.
    RestoreBorderBack();
  }
}

void TZYKCustomControl::InvalidateFrame() {
  // BoundsRect is in the parent's client coordinates, so the parent's window is the one to
  // invalidate. A parent without a window has nothing to repaint, and asking for its Handle would
  // create one.
  if (!Parent() || !Parent()->HandleAllocated()) return;
  const win::RECT r = BoundsRect();
  win::InvalidateRect(Parent()->Handle(), &r, win::TRUE);
}

TRect TZYKCustomControl::GetScreenRect(const TRect& r) const {
  const TPoint a = ClientToScreen(r.TopLeft()), b = ClientToScreen(r.BottomRight());
  return {a.X, a.Y, b.X, b.Y};
}

void TZYKCustomControl::DoMouseWheel(int x, int y, int delta) { OnMouseWheel(this, x, y, delta); }

void TZYKCustomControl::MouseEnter() {
  OnMouseEnter(this);
  mouseAbove_ = true;
}

void TZYKCustomControl::MouseExit() {
  // Cleared first, because RestoreBorderBack keeps the border while mouseAbove_ is set.
  // OnMouseExit then runs with the border already settled.
  mouseAbove_ = false;
  if (!inFocus_) RestoreBorderBack();
  OnMouseExit(this);
}

void TZYKCustomControl::DoEnter() {
  Inherited::DoEnter();
  inFocus_ = true;
  if (flat_) RestoreBorderFront();
}

void TZYKCustomControl::DoExit() {
  inFocus_ = false;
  RestoreBorderBack();
  Inherited::DoExit();
}

namespace detail {

void FrameInSysColor(win::HDC dc, const win::RECT& r, int sysColor) {
  // The guard owns the brush and deletes it on return. FrameRect draws one pixel wide, so callers
  // build thicker borders by shifting the rectangle by a pixel.
  const gdi::OwnedObject brush(win::CreateSolidBrush(win::GetSysColor(sysColor)));
  win::FrameRect(dc, &r, brush.Get());
}

win::RECT WholeWindowRect(win::HWND hwnd) {
  win::RECT w;
  win::GetWindowRect(hwnd, &w);
  // A window's own device context has its origin at the window's corner, not the screen's: a
  // window from 300, 200 to 400, 240 gives 0, 0, 100, 40.
  return win::RECT{0, 0, w.Width(), w.Height()};
}

void PaintSunkenFrame(win::HDC dc, win::RECT r) {
  // The order matters because the frames overlap. At 100 by 40 the dark frame takes column and row
  // 1, column 99 and row 39; the face-coloured one takes column and row 0, column 98 and row 38.
  // The edge drawn last covers the outermost pixels, leaving dark lines at left and top and face
  // colour at right and bottom.
  FrameInSysColor(dc, {1, 1, r.Right, r.Bottom}, win::COLOR_WINDOWFRAME);
  FrameInSysColor(dc, {0, 0, r.Right - 1, r.Bottom - 1}, win::COLOR_BTNFACE);
  win::DrawEdge(dc, &r, win::BDR_SUNKENOUTER, win::BF_RECT | win::BF_ADJUST);
}

}  // namespace detail

void TZYKCustomControl::RestoreBorderFront() {
  if (!HandleAllocated()) return;
  detail::OnWholeWindow(Handle(), [this](win::HDC dc) {
    const win::RECT r = detail::WholeWindowRect(Handle());
    if (Ctl3D())
      detail::PaintSunkenFrame(dc, r);
    else
      detail::FrameInSysColor(dc, r, win::COLOR_WINDOWFRAME);
  });
}

void TZYKCustomControl::RestoreBorderBack() {
  if (!flat_ || Focused() || mouseAbove_ || !HandleAllocated()) return;
  detail::OnWholeWindow(Handle(), [this](win::HDC dc) {
    const win::RECT r = detail::WholeWindowRect(Handle());
    detail::FrameInSysColor(dc, r, win::COLOR_BTNFACE);
    // The 3D border is two pixels wide, so a second frame one pixel further in is needed to hide
    // it.
    if (Ctl3D()) detail::FrameInSysColor(dc, {1, 1, r.Right - 1, r.Bottom - 1}, win::COLOR_BTNFACE);
  });
}

void TZYKCustomControl::NotifyChildren(win::UINT msg) {
  for (int i = 0; i < ControlCount(); ++i) Controls(i)->Perform(msg, 0, 0);
}

void TZYKCustomControl::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case win::WM_ERASEBKGND:
      if (CheckOptimized()) {
        // Reports the background as erased; FillControl draws the bitmap during Paint, and erasing
        // first would flicker.
        message.Result = 1;
        return;
      }
      break;
    case win::WM_SIZE:
    case win::WM_MOVE:
    case CM_ZYKBACKCHANGED:
    case CM_SYSCOLORCHANGE:
      // The three handlers end in a default that drops the message, so a message added to a group
      // here needs its own case there.
      RepaintMessage(message);
      return;
    case win::WM_SETFOCUS:
    case win::WM_KILLFOCUS:
    case CM_ZYKAFTERENTER:
    case CM_ZYKAFTEREXIT:
      FocusMessage(message);
      return;
    case CM_MOUSEENTER:
    case CM_MOUSELEAVE:
    case win::WM_MOUSEWHEEL:
      PointerMessage(message);
      return;
    default:
      break;
  }
  Inherited::Dispatch(message);
}

void TZYKCustomControl::RepaintMessage(TMessage& message) {
  switch (message.Msg) {
    case win::WM_SIZE:
      Inherited::Dispatch(message);
      if (CheckOptimized()) {
        Repaint();
        NotifyChildren(win::WM_PAINT);
      } else {
        Invalidate();
      }
      return;
    case win::WM_MOVE:
      // BackDrawArea is given Left and Top, so after a move the control covers another part of the
      // bitmap and its old pixels no longer fit.
      Inherited::Dispatch(message);
      if (CheckOptimized()) {
        Repaint();
        PaintControls(Canvas().Handle(), nullptr);
      }
      return;
    case CM_ZYKBACKCHANGED:
      if (ComponentState().Contains(csLoading)) return;
      if (CheckOptimized()) {
        Repaint();
        // Passed on so that children showing the same background refresh too, after this control
        // has repainted.
        NotifyChildren(CM_ZYKBACKCHANGED);
      } else {
        Invalidate();
      }
      return;
    case CM_SYSCOLORCHANGE:
      Inherited::Dispatch(message);
      if (!transparent_) Invalidate();
      return;
    default:
      return;
  }
}

void TZYKCustomControl::FocusMessage(TMessage& message) {
  switch (message.Msg) {
    case win::WM_SETFOCUS:
      Inherited::Dispatch(message);
      // Posted rather than called, so OnAfterEnter runs from the message queue once the focus
      // change is over.
      if (HandleAllocated()) win::PostMessage(Handle(), CM_ZYKAFTERENTER, 0, 0);
      return;
    case win::WM_KILLFOCUS:
      Inherited::Dispatch(message);
      if (HandleAllocated()) win::PostMessage(Handle(), CM_ZYKAFTEREXIT, 0, 0);
      return;
    case CM_ZYKAFTERENTER:
      OnAfterEnter(this);
      return;
    case CM_ZYKAFTEREXIT:
      OnAfterExit(this);
      return;
    default:
      return;
  }
}

void TZYKCustomControl::PointerMessage(TMessage& message) {
  switch (message.Msg) {
    case CM_MOUSEENTER:
      Inherited::Dispatch(message);
      MouseEnter();
      return;
    case CM_MOUSELEAVE:
      Inherited::Dispatch(message);
      MouseExit();
      return;
    case win::WM_MOUSEWHEEL: {
      // The pointer in screen coordinates (signed halves) becomes client coordinates; notches of 120.
      const TPoint screen{static_cast<int16_t>(win::LOWORD(message.LParam)),
                          static_cast<int16_t>(win::HIWORD(message.LParam))};
      const TPoint p = ScreenToClient(screen);
      // The high half is signed: -240 gives -2 notches. Division truncates, so a partial notch
      // such as 60 gives 0.
      const int delta = static_cast<int16_t>(win::HIWORD(message.WParam)) / 120;
      DoMouseWheel(p.X, p.Y, delta);
      return;
    }
    default:
      return;
  }
}

int ZYKCheckForFormShape(const TControl* control) {
  // Looks at the immediate parent alone: a control on a panel gets -1 even if the form around it
  // holds a shape.
  const auto* form = control ? Cast<TForm>(control->Parent()) : nullptr;
  if (!form) return -1;
  for (int i = 0; i < form->ComponentCount(); ++i)
    if (form->Components(i)->ClassName() == "TZYKFormShape") return i;
  return -1;
}

TZYKFormShape* ZYKParentFormShape(const TControl& control) {
  auto* form = Cast<TForm>(control.Parent());
  if (!form || !form->HandleAllocated()) return nullptr;
  const int index = ZYKCheckForFormShape(&control);
  return index < 0 ? nullptr : Cast<TZYKFormShape>(form->Components(index));
}

}  // namespace zyk
