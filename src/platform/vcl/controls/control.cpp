#include <zyk/platform/vcl/controls/control.h>

#include <zyk/platform/gdi/shapes/rect.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/streams/filer.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/painting/painting.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/controls/application_link.h>
#include <zyk/platform/vcl/controls/drag.h>
#include <zyk/platform/vcl/controls/win_control.h>
#include <zyk/platform/vcl/menus/menus.h>

namespace zyk {

TShiftState KeysToShiftState(win::WPARAM keys) {
  TShiftState s;
  if (keys & win::MK_SHIFT) s += ssShift;
  if (keys & win::MK_CONTROL) s += ssCtrl;
  if (keys & win::MK_LBUTTON) s += ssLeft;
  if (keys & win::MK_RBUTTON) s += ssRight;
  if (keys & win::MK_MBUTTON) s += ssMiddle;
  if (win::GetKeyState(win::VK_MENU) < 0) s += ssAlt;
  return s;
}

TShiftState KeyboardShiftState() {
  TShiftState s;
  if (win::GetKeyState(win::VK_SHIFT) < 0) s += ssShift;
  if (win::GetKeyState(win::VK_CONTROL) < 0) s += ssCtrl;
  if (win::GetKeyState(win::VK_MENU) < 0) s += ssAlt;
  return s;
}

ZYK_CLASS_DEFINITION(TControl)
void TControl::Describe(ClassBuilder<TControl>& c) {
  c.Property("Left", &TControl::Left, &TControl::SetLeft).NoDefault();
  c.Property("Top", &TControl::Top, &TControl::SetTop).NoDefault();
  c.Property("Width", &TControl::Width, &TControl::SetWidth).NoDefault();
  c.Property("Height", &TControl::Height, &TControl::SetHeight).NoDefault();
  c.Property("Align", &TControl::Align, &TControl::SetAlign).Default(alNone);
  c.Property("Caption", &TControl::Caption, &TControl::SetCaption);
  c.Property("Color", &TControl::Color, &TControl::SetColor).StoredIf(&TControl::StoredColor);
  c.Property("Cursor", &TControl::Cursor, &TControl::SetCursor).Default(crDefault);
  c.Property("DragCursor", &TControl::DragCursor, &TControl::SetDragCursor).Default(crDrag);
  c.Property("DragMode", &TControl::DragMode, &TControl::SetDragMode).Default(dmManual);
  c.Property("Enabled", &TControl::Enabled, &TControl::SetEnabled).Default(true);
  c.Property("Font", &TControl::Font, &TControl::SetFont).StoredIf(&TControl::StoredFont);
  c.Property("HelpContext", &TControl::HelpContext, &TControl::SetHelpContext).Default(0);
  c.Property("Hint", &TControl::Hint, &TControl::SetHint);
  c.Property("PopupMenu", &TControl::PopupMenu, &TControl::SetPopupMenu);
  c.Property("ParentColor", &TControl::ParentColor, &TControl::SetParentColor).Default(true);
  c.Property("ParentFont", &TControl::ParentFont, &TControl::SetParentFont).Default(true);
  c.Property("ParentShowHint", &TControl::ParentShowHint, &TControl::SetParentShowHint).Default(true);
  c.Property("ShowHint", &TControl::ShowHint, &TControl::SetShowHint)
      .Default(false)
      .StoredIf(&TControl::StoredShowHint);
  c.Property("Visible", &TControl::Visible, &TControl::SetVisible).Default(true);
  c.Property("OnClick", &TControl::OnClick);
  c.Property("OnDblClick", &TControl::OnDblClick);
  c.Property("OnMouseDown", &TControl::OnMouseDown);
  c.Property("OnMouseMove", &TControl::OnMouseMove);
  c.Property("OnMouseUp", &TControl::OnMouseUp);
  c.Property("OnResize", &TControl::OnResize);
  c.Property("OnStartDrag", &TControl::OnStartDrag);
  c.Property("OnDragOver", &TControl::OnDragOver);
  c.Property("OnDragDrop", &TControl::OnDragDrop);
  c.Property("OnEndDrag", &TControl::OnEndDrag);
  // Every control has a place: published here so that form files always carry it.
  c.Publish({"Left", "Top", "Width", "Height"});
}

void TControl::Create(TComponent* owner) {
  windowed_ = Cast<TWinControl>(this) != nullptr;  // the class is the final one already
  Inherited::Create(owner);
  WindowProc = TWndMethod::Bind(this, &TControl::WndProc);
  font_ = MakeOwned<TFont>();
  font_->OnChange = TNotifyEvent::Bind(this, &TControl::FontChanged);
}

void TControl::Destroy() {
  // A control that goes takes its drag and its hint with it.
  if (DragControl() == this) drag::End(false);
  ApplicationLink().ControlDestroyed(this);
  if (parent_) parent_->RemoveControl(this);
  font_.Reset();
  Inherited::Destroy();
}

void TControl::FontChanged(TObject*) {
  parentFont_ = false;
  Perform(CM_FONTCHANGED);
}

win::LRESULT TControl::Perform(win::UINT msg, win::WPARAM wParam, win::LPARAM lParam) {
  TMessage m{msg, wParam, lParam, 0};
  WindowProc(m);
  return m.Result;
}

void TControl::WndProc(TMessage& message) {
  // While designed, the designer sees the mouse and the keys first, unless the control claims a mouse message
  // for itself through CM_DESIGNHITTEST (key state and client point, as the message has them).
  const bool mouse = message.Msg >= win::WM_MOUSEFIRST && message.Msg <= win::WM_MOUSELAST;
  const bool keys = message.Msg >= win::WM_KEYFIRST && message.Msg <= win::WM_KEYLAST;
  if ((mouse || keys) && ComponentState().Contains(csDesigning))
    if (IDesignerHook* designer = Designer()) {
      Weak<TControl> self(this);
      const bool own =
          mouse && message.Msg != win::WM_MOUSEWHEEL && Perform(CM_DESIGNHITTEST, message.WParam, message.LParam) != 0;
      if (!self) return;
      if (!own && designer->IsDesignMsg(this, message)) return;
    }
  // A drag takes Esc from whichever control has the focus.
  if (message.Msg == win::WM_KEYDOWN && drag::HandleMessage(0, message)) return;
  // A control dragged automatically starts at the press, which goes no further.
  if ((message.Msg == win::WM_LBUTTONDOWN || message.Msg == win::WM_LBUTTONDBLCLK) && dragMode_ == dmAutomatic &&
      !ComponentState().Contains(csDesigning)) {
    ApplicationLink().CancelHint();
    BeginDrag(true);
    return;
  }
  // The hint follows the mouse; a press or a key ends it.
  if ((message.Msg >= win::WM_MOUSEFIRST && message.Msg <= win::WM_MOUSELAST) || message.Msg == CM_MOUSELEAVE) {
    Weak<TControl> self(this);
    ApplicationLink().HintMouseMessage(this, message);
    if (!self) return;
  } else if (message.Msg == win::WM_KEYDOWN || message.Msg == win::WM_SYSKEYDOWN) {
    ApplicationLink().CancelHint();
  }
  if (message.Msg >= win::WM_MOUSEFIRST && message.Msg <= win::WM_MOUSELAST) HandleMouseMessage(message);
  Dispatch(message);
}

void TControl::HandleMouseMessage(TMessage& message) {
  // A click is a press and a release inside the control.
  if (message.Msg == win::WM_LBUTTONDOWN || message.Msg == win::WM_LBUTTONDBLCLK) {
    if (controlStyle_.Contains(csClickEvents)) controlState_ += csClicked;
    controlState_ += csLButtonDown;
  }
}

void TControl::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case win::WM_LBUTTONDOWN:
    case win::WM_RBUTTONDOWN:
    case win::WM_MBUTTONDOWN:
    case win::WM_LBUTTONDBLCLK:
    case win::WM_LBUTTONUP:
    case win::WM_RBUTTONUP:
    case win::WM_MBUTTONUP:
    case win::WM_MOUSEMOVE:
      MouseInput(message);
      return;
    case win::WM_CONTEXTMENU:
      if (popupMenu_ && popupMenu_->AutoPopup()) return PopUpMenu(message);
      DefaultHandler(message);
      return;
    case CM_CURSORCHANGED:
      if (ApplicationLink().ScreenCursor() == crDefault) ShowCursorUnderPointer();
      return;
    case CM_HITTEST:
      message.Result = win::HTCLIENT;
      return;
    case CM_DRAG:
      DragMessage(message);
      return;
    case CM_MOUSEENTER:
    case CM_MOUSELEAVE:
      return;
    case CM_PARENTFONTCHANGED:
    case CM_PARENTSHOWHINTCHANGED:
    case CM_PARENTCOLORCHANGED:
      TakeFromParent(message.Msg);
      return;
    case CM_FONTCHANGED:
    case CM_COLORCHANGED:
    case CM_TEXTCHANGED:
    case CM_ENABLEDCHANGED:
    case CM_VISIBLECHANGED:
      Invalidate();
      return;
    default:
      DefaultHandler(message);
  }
}

void TControl::MouseInput(TMessage& message) {
  const int x = win::GET_X_LPARAM(message.LParam), y = win::GET_Y_LPARAM(message.LParam);
  const TShiftState shift = KeysToShiftState(message.WParam);
  switch (message.Msg) {
    case win::WM_LBUTTONDOWN:
      MouseDown(mbLeft, shift, x, y);
      return;
    case win::WM_RBUTTONDOWN:
      MouseDown(mbRight, shift, x, y);
      return;
    case win::WM_MBUTTONDOWN:
      MouseDown(mbMiddle, shift, x, y);
      return;
    case win::WM_LBUTTONDBLCLK:
      if (controlStyle_.Contains(csDoubleClicks)) DblClick();
      MouseDown(mbLeft, shift + TShiftState{ssDouble}, x, y);
      return;
    case win::WM_LBUTTONUP:
      LeftButtonUp(shift, x, y);
      return;
    case win::WM_RBUTTONUP: {
      Weak<TControl> self(this);
      MouseUp(mbRight, shift, x, y);
      if (self) DefaultHandler(message);  // a window makes WM_CONTEXTMENU of it, which Dispatch takes
      return;
    }
    case win::WM_MBUTTONUP:
      MouseUp(mbMiddle, shift, x, y);
      return;
    case win::WM_MOUSEMOVE:
      MouseMove(shift, x, y);
      return;
    default:
      return;
  }
}

void TControl::LeftButtonUp(TShiftState shift, int x, int y) {
  Weak<TControl> self(this);
  const bool clicked = controlState_.Contains(csClicked);
  controlState_ -= TControlState{csClicked, csLButtonDown};
  if (clicked && x >= 0 && y >= 0 && x < width_ && y < height_) Click();
  if (self) MouseUp(mbLeft, shift, x, y);
}

void TControl::PopUpMenu(TMessage& message) {
  TPoint at{win::GET_X_LPARAM(message.LParam), win::GET_Y_LPARAM(message.LParam)};
  if (at.X == -1 && at.Y == -1) at = ClientToScreen({width_ / 2, height_ / 2});  // from the keyboard
  popupMenu_->SetPopupComponent(this);
  popupMenu_->Popup(at.X, at.Y);
  message.Result = 1;
}

void TControl::TakeFromParent(win::UINT changed) {
  if (!parent_) return;
  if (changed == CM_PARENTFONTCHANGED && parentFont_) {
    font_->Assign(&parent_->Font());
    parentFont_ = true;  // the assignment above marks it otherwise
  } else if (changed == CM_PARENTSHOWHINTCHANGED && parentShowHint_ && showHint_ != parent_->ShowHint()) {
    showHint_ = parent_->ShowHint();
    Perform(CM_SHOWHINTCHANGED);
  } else if (changed == CM_PARENTCOLORCHANGED && parentColor_) {
    SetColor(parent_->Color());
    parentColor_ = true;
  }
}

void TControl::SetPopupMenu(TPopupMenu* value) {
  if (popupMenu_ == value) return;
  popupMenu_ = value;
  if (value) value->FreeNotification(this);
}

void TControl::Notification(TComponent* component, TOperation operation) {
  Inherited::Notification(component, operation);
  if (operation == opRemove && component == popupMenu_) popupMenu_ = nullptr;
}

void TControl::DefaultHandler(TMessage& message) {
  switch (message.Msg) {
    case win::WM_RBUTTONUP: {
      // Without a window of its own: the context menu is asked for here.
      const TPoint at = ClientToScreen({win::GET_X_LPARAM(message.LParam), win::GET_Y_LPARAM(message.LParam)});
      Perform(win::WM_CONTEXTMENU, 0, win::MAKELPARAM(static_cast<win::WORD>(at.X), static_cast<win::WORD>(at.Y)));
      return;
    }
    case win::WM_CONTEXTMENU:
      // Nobody here answers: the parent may.
      if (parent_) message.Result = parent_->Perform(win::WM_CONTEXTMENU, message.WParam, message.LParam);
      return;
    case win::WM_GETTEXT: {
      auto* buffer = reinterpret_cast<char*>(message.LParam);
      const auto size = static_cast<size_t>(message.WParam);
      if (!buffer || size == 0) return;
      const size_t n = std::min(size - 1, text_.size());
      text_.copy(buffer, n);
      buffer[n] = 0;
      message.Result = static_cast<win::LRESULT>(n);
      return;
    }
    case win::WM_GETTEXTLENGTH:
      message.Result = static_cast<win::LRESULT>(text_.size());
      return;
    case win::WM_SETTEXT:
      text_ = TCaption(reinterpret_cast<const char*>(message.LParam));
      message.Result = 1;
      return;
    default:
      return;
  }
}

TCaption TControl::GetText() const { return text_; }

void TControl::SetName(const std::string& name) {
  const auto loading = [](const TComponent* c) { return c->ComponentState().Contains(csLoading); };
  const bool followName = controlStyle_.Contains(csSetCaption) && !loading(this) && Name() == GetText() &&
                          !(Cast<TControl>(Owner()) && loading(Owner()));
  Inherited::SetName(name);
  if (followName) SetText(name);
}

void TControl::SetText(const TCaption& value) {
  if (GetText() == value) return;
  Perform(win::WM_SETTEXT, 0, reinterpret_cast<win::LPARAM>(value.c_str()));
  Perform(CM_TEXTCHANGED);
}

void TControl::SetParent(TWinControl* parent) {
  if (parent == parent_) return;
  if (parent == this) throw EInvalidOperation("A control cannot have itself as its parent");
  if (parent_) parent_->RemoveControl(this);
  if (parent) parent->InsertControl(this);
}

TComponent* TControl::GetParentComponent() const { return parent_; }
void TControl::SetParentComponent(TComponent* parent) {
  if (auto* p = Cast<TWinControl>(parent)) SetParent(p);
}

void TControl::ReadState(TReader& reader) {
  controlState_ += csReadingState;
  if (auto* p = Cast<TWinControl>(reader.Parent())) SetParent(p);
  Inherited::ReadState(reader);
  controlState_ -= csReadingState;
}

void TControl::Loaded() {
  Inherited::Loaded();
  if (parent_ && parentFont_) Perform(CM_PARENTFONTCHANGED);
  if (parent_ && parentColor_) Perform(CM_PARENTCOLORCHANGED);
  RequestAlign();
}

void TControl::SetBounds(int left, int top, int width, int height) {
  width = std::max(0, width);
  height = std::max(0, height);
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  if (!Cast<TWinControl>(this) && parent_ && parent_->HandleAllocated() && visible_) {
    // What a windowless control leaves is painted again from beneath, erased first also under an opaque one.
    const TRect old = BoundsRect();
    win::InvalidateRect(parent_->Handle(), &old, win::TRUE);
  } else {
    Invalidate();
  }
  if (parent_) parent_->ChildChanging(this);
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  if (parent_) parent_->ChildChanged(this);
  BoundsChanged();
  Invalidate();
  Resize();
  RequestAlign();
}

void TControl::SetClientSize(int width, int height) {
  const TRect client = ClientRect();
  SetBounds(left_, top_, width_ - client.Width() + width, height_ - client.Height() + height);
}

TPoint TControl::ClientOrigin() const {
  if (auto* self = Cast<TWinControl>(const_cast<TControl*>(this)); self && self->HandleAllocated()) {
    win::POINT p{0, 0};
    win::ClientToScreen(self->Handle(), &p);
    return p;
  }
  if (!parent_) return {left_, top_};
  const TPoint p = parent_->ClientOrigin();
  return {p.X + left_, p.Y + top_};
}

TPoint TControl::ClientToScreen(TPoint point) const {
  const TPoint o = ClientOrigin();
  return {point.X + o.X, point.Y + o.Y};
}

TPoint TControl::ScreenToClient(TPoint point) const {
  const TPoint o = ClientOrigin();
  return {point.X - o.X, point.Y - o.Y};
}

void TControl::RequestAlign() {
  if (parent_ && !ComponentState().Contains(csLoading)) parent_->Realign();
}

void TControl::SetAlign(TAlign value) {
  if (value == align_) return;
  if (parent_) {
    parent_->ChildChanging(this);
    parent_->alignedChildren_ += (value != alNone) - (align_ != alNone);
  }
  align_ = value;
  if (parent_) parent_->ChildChanged(this);
  RequestAlign();
}

void TControl::SetVisible(bool value) {
  if (value == visible_) return;
  VisibleChanging();
  Invalidate();
  if (parent_) parent_->ChildChanging(this);
  visible_ = value;
  if (parent_) parent_->ChildChanged(this);
  Perform(CM_VISIBLECHANGED, value);
  RequestAlign();
}

void TControl::SetEnabled(bool value) {
  if (value == enabled_) return;
  enabled_ = value;
  Perform(CM_ENABLEDCHANGED);
}

void TControl::SetColor(TColor value) {
  if (value == color_ && !parentColor_) return;
  color_ = value;
  parentColor_ = false;
  Perform(CM_COLORCHANGED);
}

void TControl::SetParentColor(bool value) {
  if (value == parentColor_) return;
  parentColor_ = value;
  if (value && parent_) Perform(CM_PARENTCOLORCHANGED);
}

void TControl::SetParentFont(bool value) {
  if (value == parentFont_) return;
  parentFont_ = value;
  if (value && parent_) Perform(CM_PARENTFONTCHANGED);
}

void TControl::SetShowHint(bool value) {
  parentShowHint_ = false;
  if (value == showHint_) return;
  showHint_ = value;
  Perform(CM_SHOWHINTCHANGED);
}

void TControl::SetParentShowHint(bool value) {
  if (value == parentShowHint_) return;
  parentShowHint_ = value;
  if (value) Perform(CM_PARENTSHOWHINTCHANGED);
}

void TControl::SetHint(const std::string& value) {
  if (value == hint_) return;
  hint_ = value;
  ApplicationLink().HintChanged(this);
}

void TControl::SetCursor(TCursor value) {
  if (value == cursor_) return;
  cursor_ = value;
  Perform(CM_CURSORCHANGED);
}

void TControl::BeginDrag(bool immediate, int threshold) {
  if (ComponentState().Contains(csDesigning) || DragControl()) return;
  drag::Begin(this, immediate, threshold);
}

void TControl::EndDrag(bool drop) {
  if (Dragging()) drag::End(drop);
}

bool TControl::Dragging() const { return DragControl() == this; }

void TControl::DragOver(TObject* source, int x, int y, TDragState state, bool& accept) {
  accept = static_cast<bool>(OnDragOver);
  if (accept) OnDragOver(this, source, x, y, state, accept);
}

void TControl::DragMessage(TMessage& message) {
  auto* rec = reinterpret_cast<TDragRec*>(message.LParam);
  const auto what = static_cast<TDragMessage>(message.WParam);
  if (what == dmFindTarget) {
    message.Result = reinterpret_cast<win::LRESULT>(this);
    return;
  }
  if (!rec || !rec->Source) return;
  const TPoint at = ScreenToClient(rec->Pos);
  TObject* source = rec->Source->Source();
  switch (what) {
    case dmDragEnter:
    case dmDragLeave:
    case dmDragMove: {
      static constexpr TDragState kState[] = {dsDragEnter, dsDragLeave, dsDragMove};
      bool accept = false;
      DragOver(source, at.X, at.Y, kState[what], accept);
      message.Result = accept ? 1 : 0;
      return;
    }
    case dmDragDrop:
      DragDrop(source, at.X, at.Y);
      return;
    default:
      return;
  }
}

bool TControl::DesignVisible() const {
  return visible_ || (ComponentState().Contains(csDesigning) && !controlStyle_.Contains(csNoDesignVisible));
}

IDesignerHook* TControl::Designer() const { return parent_ ? parent_->Designer() : nullptr; }

void TControl::ShowCursorUnderPointer() {
  // The window under the pointer chooses its cursor again, if that window is this control or its host.
  TWinControl* host = Cast<TWinControl>(this) ? static_cast<TWinControl*>(this) : parent_;
  if (!host || !host->HandleAllocated()) return;
  win::POINT p;
  win::GetCursorPos(&p);
  const win::HWND under = win::WindowFromPoint(p);
  if (under != host->Handle()) return;
  if (host != this) {
    win::POINT local = p;
    win::ScreenToClient(under, &local);
    if (host->ControlAtPos(local) != this) return;
  }
  win::SendMessage(under, win::WM_SETCURSOR, static_cast<win::WPARAM>(under),
                   win::MAKELPARAM(win::HTCLIENT, win::WM_MOUSEMOVE));
}

bool TControl::Showing() const {
  for (const TControl* c = this; c; c = c->parent_) {
    if (!c->visible_) return false;
    if (!c->parent_) return Cast<TWinControl>(c) != nullptr;
  }
  return false;
}

void TControl::Invalidate() {
  if (!parent_ || !parent_->HandleAllocated() || !visible_) return;
  const TRect r = BoundsRect();
  win::InvalidateRect(parent_->Handle(), &r, !controlStyle_.Contains(csOpaque));
}

void TControl::Update() {
  if (parent_) parent_->Update();
}

void TControl::Repaint() {
  Invalidate();
  Update();
}

void TControl::BringToFront() {
  if (parent_) {
    auto& list = parent_->controls_;
    std::erase(list, this);
    list.push_back(this);
    parent_->firstWindowedKnown_ = false;
    Invalidate();
  }
}

void TControl::SendToBack() {
  if (parent_) {
    auto& list = parent_->controls_;
    std::erase(list, this);
    list.insert(list.begin(), this);
    parent_->firstWindowedKnown_ = false;
    Invalidate();
  }
}

void TControl::Click() { OnClick(this); }
void TControl::DblClick() { OnDblClick(this); }
void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  OnMouseDown(this, button, shift, x, y);
}
void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) { OnMouseUp(this, button, shift, x, y); }
void TControl::MouseMove(TShiftState shift, int x, int y) { OnMouseMove(this, shift, x, y); }

}  // namespace zyk
