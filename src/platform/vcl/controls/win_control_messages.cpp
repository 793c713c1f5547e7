// The messages of windowed controls: the window procedure, the reflection of notifications to the child that
// sent them, the steps of Dispatch, painting the windowless children.
#include <zyk/platform/vcl/controls/win_control.h>

#include <algorithm>

#include <zyk/platform/gdi/gdi.h>
#include <zyk/platform/gdi/guards.h>
#include <zyk/platform/rtl/application_exception.h>
#include <zyk/platform/rtl/guards.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/user/controls/common_controls.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/painting/painting.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/controls/application_link.h>
#include <zyk/platform/vcl/controls/drag.h>
#include <zyk/platform/vcl/menus/menus.h>

namespace zyk {

namespace {

// The child window behind a notification its parent receives; 0 for one that no child sent (a menu's, an
// accelerator's, a window's own scroll bars).
win::HWND NotifyingChild(win::HWND parent, const TMessage& message) {
  switch (message.Msg) {
    case win::WM_COMMAND:
    case win::WM_HSCROLL:
    case win::WM_VSCROLL:
    case win::WM_CTLCOLORMSGBOX:
    case win::WM_CTLCOLOREDIT:
    case win::WM_CTLCOLORLISTBOX:
    case win::WM_CTLCOLORBTN:
    case win::WM_CTLCOLORDLG:
    case win::WM_CTLCOLORSCROLLBAR:
    case win::WM_CTLCOLORSTATIC:
      return static_cast<win::HWND>(message.LParam);
    case win::WM_NOTIFY:
      if (const auto* header = reinterpret_cast<const win::NMHDR*>(message.LParam)) return header->hwndFrom;
      return 0;
    case win::WM_DRAWITEM:
      if (const auto* draw = reinterpret_cast<const win::DRAWITEMSTRUCT*>(message.LParam);
          draw && draw->CtlType != win::ODT_MENU)
        return draw->hwndItem;
      return 0;
    case win::WM_MEASUREITEM:
      // No window in the request: a control's identifier is its handle, and it must be our child.
      if (const auto* measure = reinterpret_cast<const win::MEASUREITEMSTRUCT*>(message.LParam);
          measure && measure->CtlType != win::ODT_MENU && win::IsChild(parent, measure->CtlID))
        return measure->CtlID;
      return 0;
    case win::WM_DELETEITEM:
      if (const auto* item = reinterpret_cast<const win::DELETEITEMSTRUCT*>(message.LParam)) return item->hwndItem;
      return 0;
    case win::WM_COMPAREITEM:
      if (const auto* compare = reinterpret_cast<const win::COMPAREITEMSTRUCT*>(message.LParam))
        return compare->hwndItem;
      return 0;
    default:
      return 0;
  }
}

bool IsReflected(win::UINT msg) {
  switch (msg) {
    case CN_COMMAND:
    case CN_NOTIFY:
    case CN_DRAWITEM:
    case CN_MEASUREITEM:
    case CN_DELETEITEM:
    case CN_COMPAREITEM:
    case CN_HSCROLL:
    case CN_VSCROLL:
      return true;
    default:
      return msg >= CN_CTLCOLORMSGBOX && msg <= CN_CTLCOLORSTATIC;
  }
}

}  // namespace

bool TWinControl::IsControlMouseMsg(TMessage& message) {
  const TPoint point{win::GET_X_LPARAM(message.LParam), win::GET_Y_LPARAM(message.LParam)};
  // A windowless child that took the press keeps the mouse until the release.
  TControl* target = captureControl_ ? captureControl_ : ControlAtPos(point);
  if (message.Msg == win::WM_MOUSEMOVE && target != mouseControl_) {
    Weak<TControl> oldOne(mouseControl_);
    mouseControl_ = target;
    if (TControl* o = oldOne.Get()) o->Perform(CM_MOUSELEAVE);
    if (target) target->Perform(CM_MOUSEENTER);
  }
  if (!target) return false;
  // The second press of a double click holds the mouse as the first one did.
  if ((message.Msg == win::WM_LBUTTONDOWN || message.Msg == win::WM_LBUTTONDBLCLK) &&
      target->ControlStyle().Contains(csCaptureMouse)) {
    captureControl_ = target;
    win::SetCapture(handle_);
  }
  Weak<TWinControl> self(this);
  const TPoint local{point.X - target->Left(), point.Y - target->Top()};
  message.Result = target->Perform(message.Msg, message.WParam,
                                   win::MAKELPARAM(static_cast<win::WORD>(local.X), static_cast<win::WORD>(local.Y)));
  if (self && (message.Msg == win::WM_LBUTTONUP || message.Msg == win::WM_RBUTTONUP) && captureControl_) {
    captureControl_ = nullptr;
    if (win::GetCapture() == handle_) win::ReleaseCapture();
  }
  return true;
}

void TWinControl::WndProc(TMessage& message) {
  // While a drag holds this window's mouse, the mouse moves the drag.
  if (handle_ && handle_ == drag::CaptureWindow() && drag::HandleMessage(handle_, message)) return;
  if (message.Msg >= win::WM_MOUSEFIRST && message.Msg <= win::WM_MOUSELAST && message.Msg != win::WM_MOUSEWHEEL &&
      IsControlMouseMsg(message))
    return;
  // A left press on the window itself keeps the mouse with it until the release, as a windowless child keeps it:
  // moves and the release outside still reach the control that took the press.
  const bool takes = (message.Msg == win::WM_LBUTTONDOWN || message.Msg == win::WM_LBUTTONDBLCLK) && handle_ &&
                     ControlStyle().Contains(csCaptureMouse) && !ComponentState().Contains(csDesigning);
  if (takes && win::GetCapture() != handle_) {
    win::SetCapture(handle_);
    pressCapture_ = true;
  }
  if (message.Msg != win::WM_LBUTTONUP) {
    Inherited::WndProc(message);
    return;
  }
  Weak<TWinControl> self(this);
  Inherited::WndProc(message);
  if (!self || !pressCapture_) return;
  pressCapture_ = false;
  if (handle_ && win::GetCapture() == handle_ && drag::CaptureWindow() != handle_) win::ReleaseCapture();
}

bool TWinControl::ReflectToChild(TMessage& message) {
  const win::HWND child = NotifyingChild(handle_, message);
  TWinControl* control = child ? FromHandle(child) : nullptr;
  if (!control) return false;
  TMessage reflected{CN_BASE + message.Msg, message.WParam, message.LParam, 0};
  control->WindowProc(reflected);
  message.Result = reflected.Result;
  return true;
}

void TWinControl::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case win::WM_COMMAND:
    case win::WM_NOTIFY:
    case win::WM_DRAWITEM:
    case win::WM_MEASUREITEM:
    case win::WM_DELETEITEM:
    case win::WM_COMPAREITEM:
    case win::WM_HSCROLL:
    case win::WM_VSCROLL:
    case win::WM_CTLCOLORMSGBOX:
    case win::WM_CTLCOLOREDIT:
    case win::WM_CTLCOLORLISTBOX:
    case win::WM_CTLCOLORBTN:
    case win::WM_CTLCOLORDLG:
    case win::WM_CTLCOLORSCROLLBAR:
    case win::WM_CTLCOLORSTATIC:
      if (ReflectToChild(message)) return;
      break;
    default:
      if (WindowMessage(message) || KeyboardMessage(message) || MouseMessage(message) || ChangeMessage(message)) return;
      break;
  }
  Inherited::Dispatch(message);
}

bool TWinControl::WindowMessage(TMessage& message) {
  switch (message.Msg) {
    case win::WM_PAINT:
      PaintHandler(message);
      return true;
    case win::WM_ERASEBKGND:
      EraseBackground(message);
      return true;
    case win::WM_SIZE:
    case win::WM_MOVE:
      UpdateBounds();
      Inherited::DefaultHandler(message);
      return true;
    case win::WM_WINDOWPOSCHANGED:
      // The bounds are new before the default handling tells of the move and the size, so that a hook sees them
      // in WM_MOVE and WM_SIZE; they follow the window also when a hook keeps WM_SIZE from the control.
      if (handle_) UpdateBounds();
      DefaultHandler(message);
      if (handle_) UpdateBounds();
      return true;
    case win::WM_SETFOCUS:
      FocusTaken();
      return true;
    case win::WM_KILLFOCUS:
      DoExit();
      return true;
    case win::WM_NCHITTEST:
      // A designed child is all client area, for the designer to pick and move; a control that wants its own
      // parts (a scroll bar, a drop button) to answer handles the message itself.
      if (ComponentState().Contains(csDesigning) && Parent()) {
        message.Result = win::HTCLIENT;
        return true;
      }
      return false;
    case win::WM_GETDLGCODE:
      message.Result = GetDialogCode();
      return true;
    default:
      return false;
  }
}

bool TWinControl::KeyboardMessage(TMessage& message) {
  switch (message.Msg) {
    case win::WM_KEYDOWN:
    case win::WM_SYSKEYDOWN:
      return KeyPressedDown(message);
    case win::WM_SYSCHAR:
      // Alt and a letter: the accelerators of the form's controls.
      return DialogParent()->Perform(CM_DIALOGCHAR, message.WParam, message.LParam) != 0;
    case CM_DIALOGKEY:
    case CM_DIALOGCHAR:
    case CM_FOCUSCHANGED:
      // Every control of the window hears it, until one takes it.
      Broadcast(message);
      return true;
    case win::WM_KEYUP:
    case win::WM_SYSKEYUP: {
      auto key = static_cast<uint16_t>(message.WParam);
      KeyUp(key, KeyboardShiftState());
      return key == 0;
    }
    case win::WM_CHAR:
      return CharTyped(message);
    default:
      return false;
  }
}

bool TWinControl::MouseMessage(TMessage& message) {
  switch (message.Msg) {
    case win::WM_MOUSEMOVE:
      if (!mouseInside_) MouseEntered();
      return false;
    case win::WM_MOUSELEAVE:
      MouseLeft();
      return true;
    case win::WM_SETCURSOR:
      return CursorSet(message);
    case win::WM_CANCELMODE:
      captureControl_ = nullptr;
      return false;
    case win::WM_CAPTURECHANGED:
      captureControl_ = nullptr;
      pressCapture_ = false;
      return false;
    case CM_DRAG:
      if (message.WParam != dmFindTarget) return false;
      FindDropTarget(message);
      return true;
    default:
      return false;
  }
}

bool TWinControl::ChangeMessage(TMessage& message) {
  switch (message.Msg) {
    case CM_PARENTCTL3DCHANGED:
      if (parentCtl3D_ && Parent()) ChangeCtl3D(Parent()->Ctl3D());
      return true;
    case CM_COLORCHANGED:
      brush_->SetColor(Color());
      TellChildren(CM_PARENTCOLORCHANGED);
      Invalidate();
      return true;
    case CM_SHOWHINTCHANGED:
      TellChildren(CM_PARENTSHOWHINTCHANGED);
      return true;
    case CM_FONTCHANGED:
      TellChildren(CM_PARENTFONTCHANGED);
      Invalidate();
      return true;
    case CM_VISIBLECHANGED:
      if (DesignVisible() && Parent() && Parent()->HandleAllocated()) HandleNeeded();
      UpdateShowing();
      return true;
    case CM_ENABLEDCHANGED:
      if (handle_) win::EnableWindow(handle_, Enabled());
      Invalidate();
      return true;
    case CM_RECREATEWND:
      RecreateWnd();
      return true;
    default:
      return false;
  }
}

void TWinControl::EraseBackground(TMessage& message) {
  win::RECT r;
  win::GetClientRect(handle_, &r);
  brush_->SetColor(Color());
  win::FillRect(reinterpret_cast<win::HDC>(message.WParam), &r, brush_->Handle());
  message.Result = 1;
}

void TWinControl::FocusTaken() {
  Weak<TWinControl> self(this);
  TopParent()->Perform(CM_FOCUSCHANGED, 0, reinterpret_cast<win::LPARAM>(this));
  if (self) DoEnter();
}

bool TWinControl::KeyPressedDown(TMessage& message) {
  auto key = static_cast<uint16_t>(message.WParam);
  if (IsMenuKey(key, KeyboardShiftState())) return true;
  KeyDown(key, KeyboardShiftState());
  message.WParam = key;  // a key that a handler cleared reads as cleared to the handlers that follow
  return key == 0 || DialogKey(key);
}

bool TWinControl::CharTyped(TMessage& message) {
  auto c = static_cast<char32_t>(message.WParam);
  KeyPress(c);
  if (c == 0) return true;
  message.WParam = c;
  return false;
}

void TWinControl::MouseEntered() {
  mouseInside_ = true;
  win::TRACKMOUSEEVENT track;
  track.dwFlags = win::TME_LEAVE;
  track.hwndTrack = handle_;
  win::TrackMouseEvent(&track);
  Perform(CM_MOUSEENTER);
}

void TWinControl::MouseLeft() {
  mouseInside_ = false;
  if (TControl* child = mouseControl_) {
    mouseControl_ = nullptr;
    child->Perform(CM_MOUSELEAVE);
  }
  Perform(CM_MOUSELEAVE);
}

bool TWinControl::CursorSet(TMessage& message) {
  // Over the client area the cursor is the screen's, else that of the windowless child under the pointer,
  // else this control's own; crDefault leaves the choice to the parents and the window class.
  if (static_cast<win::HWND>(message.WParam) != handle_ || win::LOWORD(message.LParam) != win::HTCLIENT ||
      !ApplicationLink().HasScreen())
    return false;
  TCursor cursor = ApplicationLink().ScreenCursor();
  if (cursor == crDefault) {
    win::POINT p;
    win::GetCursorPos(&p);
    win::ScreenToClient(handle_, &p);
    const TControl* under = ControlAtPos(p);
    cursor = under && under->Cursor() != crDefault ? under->Cursor() : Cursor();
  }
  if (cursor == crDefault) return false;
  win::SetCursor(ApplicationLink().CursorHandle(cursor));
  message.Result = 1;
  return true;
}

void TWinControl::TellChildren(win::UINT notification) {
  for (TControl* c : controls_) c->Perform(notification);
}

void TWinControl::FindDropTarget(TMessage& message) {
  // A drop over the window goes to its windowless child under the point, if one is there.
  const auto* rec = reinterpret_cast<const TDragRec*>(message.LParam);
  TControl* child = rec && handle_ ? ControlAtPos(ScreenToClient(rec->Pos)) : nullptr;
  message.Result = reinterpret_cast<win::LRESULT>(child ? child : this);
}

bool TWinControl::IsMenuKey(uint16_t key, TShiftState shift) {
  // Short cuts belong to the menus before the control: its pop-up menus out to the form's, then the form's own.
  if (!ShortCut(key, shift)) return false;
  Weak<TWinControl> self(this);
  for (TWinControl* c = this; c; c = c->Parent())
    if (TPopupMenu* menu = c->PopupMenu(); menu && menu->IsShortCut(key, shift)) return true;
  return self && TopParent()->IsShortCut(key, shift);
}

void TWinControl::UpdateBounds() {
  if (!handle_) return;
  win::RECT r;
  win::GetWindowRect(handle_, &r);
  if (const win::HWND parent = win::GetParent(handle_)) {
    win::MapWindowPoints(0, parent, reinterpret_cast<win::POINT*>(&r), 2);
  }
  // Only the fields: the window already has these bounds.
  TWinControl* parent = Parent();
  if (parent) parent->ChildChanging(this);
  left_ = r.Left;
  top_ = r.Top;
  const bool resized = width_ != r.Width() || height_ != r.Height();
  width_ = r.Width();
  height_ = r.Height();
  if (parent) parent->ChildChanged(this);
  if (resized) {
    Resize();
    Realign();
  }
}

void TWinControl::DefaultHandler(TMessage& message) {
  if (message.Msg >= CN_CTLCOLORMSGBOX && message.Msg <= CN_CTLCOLORSTATIC) {
    // Text in the control's font colour on its own brush.
    const auto dc = static_cast<win::HDC>(message.WParam);
    win::SetTextColor(dc, ColorToRGB(Font().Color()));
    brush_->SetColor(Color());
    win::SetBkColor(dc, ColorToRGB(brush_->Color()));
    message.Result = static_cast<win::LRESULT>(brush_->Handle());
    return;
  }
  if (IsReflected(message.Msg)) {
    // A notification the control left alone gets the parent window's default answer.
    const win::HWND parent = handle_ ? win::GetParent(handle_) : 0;
    message.Result = parent ? win::DefWindowProc(parent, message.Msg - CN_BASE, message.WParam, message.LParam) : 0;
    return;
  }
  if (handle_) {
    message.Result = defWndProc_
                         ? win::CallWindowProc(defWndProc_, handle_, message.Msg, message.WParam, message.LParam)
                         : win::DefWindowProc(handle_, message.Msg, message.WParam, message.LParam);
    return;
  }
  Inherited::DefaultHandler(message);
}

void TWinControl::PaintHandler(TMessage& message) {
  win::PAINTSTRUCT ps;
  win::HDC dc = reinterpret_cast<win::HDC>(message.WParam);
  const bool own = dc == 0;
  if (own) dc = win::BeginPaint(handle_, &ps);
  Weak<TWinControl> self(this);
  // The paint begun is ended also when a handler freed the control: its DC goes back either way.
  ScopeExit endPaint([&ps, own, window = handle_] {
    if (own) win::EndPaint(window, &ps);
  });
  {
    gdi::SavedDC state(dc);
    PaintWindow(dc);
  }
  if (self) PaintControls(dc, nullptr);
}

void TWinControl::PaintControls(win::HDC dc, TControl* first) {
  auto it = first ? std::find(controls_.begin(), controls_.end(), first) : controls_.begin();
  for (; it != controls_.end(); ++it) {
    TControl* c = *it;
    if (c->windowed_ || !c->DesignVisible()) continue;
    const TRect r = c->BoundsRect();
    if (!win::RectVisible(dc, &r)) continue;
    // Each windowless child paints with its own origin and clip, and the state restored after.
    gdi::SavedDC state(dc);
    win::SetViewportOrgEx(dc, r.Left, r.Top, nullptr);
    win::IntersectClipRect(dc, 0, 0, r.Width(), r.Height());
    c->Perform(win::WM_PAINT, static_cast<win::WPARAM>(dc), 0);
  }
}

}  // namespace zyk
