/*
 * Turns mouse, keyboard and accelerator input into clicks for push buttons, check boxes and radio
 * buttons, and paints them. The shared base tracks whether the mouse or Space holds the button
 * and, apart from that, whether it looks pressed. Presses by mouse or Space end in EndPress, which
 * clears all three flags and calls Activate if the button still looked pressed. Changes of state
 * only invalidate the control; painting reads the fields later. Focus changes and clicks run
 * handlers that may free the button, so methods that go on afterwards test a weak reference first.
 */
#include <zyk/platform/vcl/stdctrls/buttons.h>

#include <algorithm>
#include <vector>

#include <zyk/platform/gdi/shapes/edge.h>
#include <zyk/platform/gdi/shapes/rect.h>
#include <zyk/platform/gdi/text/draw_text.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/user/controls/edit_button_codes.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/stdctrls/caption.h>

namespace zyk {

namespace {

constexpr int kMarkSize = 13;

// Starts with the control itself and climbs through its parents; null when there is no form among
// them.
TCustomForm* ParentForm(TControl* control) {
  for (TControl* c = control; c; c = c->Parent())
    if (auto* form = Cast<TCustomForm>(c)) return form;
  return nullptr;
}

}  // namespace

// What the buttons share.

ZYK_CLASS_DEFINITION(TButtonControl)
void TButtonControl::Describe(ClassBuilder<TButtonControl>& c) { c.Redeclare("TabStop").Default(true); }

void TButtonControl::Create(TComponent* owner) {
  Inherited::Create(owner);
  // Presses are told apart from clicks here, not by the general click of a press and a release.
  SetControlStyle(ControlStyle() - TControlStyle{csClickEvents, csDoubleClicks, csAcceptsControls} +
                  TControlStyle{csSetCaption});
  SetTabStop(true);
}

void TButtonControl::SetPressed(bool value) {
  // Mouse moves call this again and again; only a real change repaints.
  if (value == pressed_) return;
  pressed_ = value;
  Invalidate();
}

// The common end of a press, with activate false for a cancelled one. The look is read before it
// is cleared, and Activate comes last because it may free the button: nothing may touch the object
// after it.
void TButtonControl::EndPress(bool activate) {
  const bool wasPressed = pressed_;
  mouseDown_ = false;
  spaceDown_ = false;
  SetPressed(false);
  if (HandleAllocated() && win::GetCapture() == Handle()) win::ReleaseCapture();
  if (activate && wasPressed) Activate();
}

void TButtonControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == mbLeft && Enabled()) {
    // Moving the focus runs handlers, which may free the button.
    Weak<TButtonControl> self(this);
    if (CanFocus() && !Focused()) SetFocus();
    if (!self) return;
    mouseDown_ = true;
    // The capture brings moves and the release here even when the pointer has left the button;
    // MouseMove and MouseUp depend on it.
    win::SetCapture(Handle());
    SetPressed(true);
  }
  Inherited::MouseDown(button, shift, x, y);
}

void TButtonControl::MouseMove(TShiftState shift, int x, int y) {
  // While held, the button looks pressed only with the pointer over it.
  if (mouseDown_) SetPressed(x >= 0 && y >= 0 && x < Width() && y < Height());
  Inherited::MouseMove(shift, x, y);
}

void TButtonControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  Weak<TButtonControl> self(this);
  if (button == mbLeft && mouseDown_) {
    const bool inside = x >= 0 && y >= 0 && x < Width() && y < Height();
    // EndPress activates only a button that looks pressed, so a release outside becomes a cancel.
    // With a width of 75, x = 74 is inside and x = 75 is not.
    SetPressed(inside && pressed_);
    EndPress(true);
  }
  if (self) Inherited::MouseUp(button, shift, x, y);
}

void TButtonControl::KeyDown(uint16_t& key, TShiftState shift) {
  // The handler goes first and may change the key, which is passed by reference; only a key that
  // is still Space starts a press.
  Inherited::KeyDown(key, shift);
  if (key == win::VK_SPACE && !mouseDown_) {
    spaceDown_ = true;
    SetPressed(true);
  }
}

void TButtonControl::KeyUp(uint16_t& key, TShiftState shift) {
  Inherited::KeyUp(key, shift);
  // The flag shows that the press began on this button: Space held down elsewhere and released
  // here does nothing.
  if (key == win::VK_SPACE && spaceDown_) EndPress(true);
}

void TButtonControl::DoEnter() {
  Invalidate();
  Inherited::DoEnter();
}

void TButtonControl::DoExit() {
  // Losing the focus in mid-press lets the press go without effect.
  if (pressed_ || mouseDown_ || spaceDown_) EndPress(false);
  Invalidate();
  Inherited::DoExit();
}

void TButtonControl::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CM_DIALOGCHAR:
      // An accelerator moves the focus and activates at once, with no pressed look in between. If
      // a focus handler frees the button, the activation is dropped.
      if (Enabled() && CanFocus() && IsAccel(static_cast<char32_t>(message.WParam), Caption())) {
        message.Result = 1;
        Weak<TButtonControl> self(this);
        SetFocus();
        if (self) Activate();
      }
      return;
    case win::WM_CANCELMODE:
    case win::WM_CAPTURECHANGED:
      if (mouseDown_ && message.Msg == win::WM_CANCELMODE) EndPress(false);
      break;
    case CM_TEXTCHANGED:
    case CM_ENABLEDCHANGED:
      // A button disabled in mid-press lets go without a click. A change of text on an enabled
      // button leaves the press alone.
      if (!Enabled() && (pressed_ || mouseDown_ || spaceDown_)) EndPress(false);
      Invalidate();
      break;
    default:
      break;
  }
  Inherited::Dispatch(message);
}

// Shared by check boxes and radio buttons: the caller gives the kind of mark and whether it is
// checked, and this method adds the disabled and pressed looks.
void TButtonControl::PaintMark(win::UINT state, TAlignment alignment) {
  TCanvas& canvas = Canvas();
  const TRect client = ClientRect();
  canvas.Brush().SetColor(Color());
  canvas.Brush().SetStyle(bsSolid);
  canvas.FillRect(client);
  // Centres the mark: a height of 17 gives (17 - 13) / 2 = 2.
  const int top = (client.Height() - kMarkSize) / 2;
  // The alignment names the caption's side, so taLeftJustify puts the mark at the right edge.
  const bool markLeft = alignment != taLeftJustify;
  win::RECT mark = Bounds(markLeft ? 0 : client.Width() - kMarkSize, top, kMarkSize, kMarkSize);
  if (!Enabled()) state |= win::DFCS_INACTIVE;
  if (pressed_) state |= win::DFCS_PUSHED;
  win::DrawFrameControl(canvas.Handle(), &mark, win::DFC_BUTTON, state);
  // The caption, measured so that the focus rectangle fits round it.
  canvas.SetFont(&Font());
  const std::string text = Caption();
  // DT_CALCRECT draws nothing; it changes this rectangle to the size of the text.
  win::RECT measured = Rect(0, 0, client.Width(), client.Height());
  win::DrawText(canvas.Handle(), text.c_str(), static_cast<int>(text.size()), &measured,
                win::DT_SINGLELINE | win::DT_CALCRECT);
  // The caption starts at 13 + 4 = 17 beside a mark on the left. Otherwise it starts at 1, which
  // leaves one pixel for the focus rectangle.
  const int textLeft = markLeft ? kMarkSize + 4 : 1;
  const int textTop = (client.Height() - measured.Height()) / 2;
  const TRect textRect = Bounds(textLeft, textTop, measured.Width(), measured.Height());
  DrawCaption(canvas, text, textRect, win::DT_SINGLELINE | win::DT_LEFT, Enabled());
  if (Focused() && !text.empty()) {
    TRect focus = Rect(textRect.Left - 1, textRect.Top, textRect.Right + 1, textRect.Bottom);
    // A long caption measures wider than the control, so the focus rectangle is cut to the client
    // area.
    focus = Rect(std::max(0, focus.Left), std::max(0, focus.Top), std::min(client.Right, focus.Right),
                 std::min(client.Bottom, focus.Bottom));
    canvas.Brush().SetColor(Color());
    canvas.DrawFocusRect(focus);
  }
}

// Push buttons.

ZYK_CLASS_DEFINITION(TButton)
void TButton::Describe(ClassBuilder<TButton>& c) {
  c.Publish({"Caption", "Enabled", "Font", "ParentFont", "ParentShowHint", "ShowHint", "Hint", "TabOrder", "TabStop",
             "Visible", "OnClick", "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMouseDown",
             "OnMouseMove", "OnMouseUp"});
  c.Published("Cancel", &TButton::Cancel, &TButton::SetCancel).Default(false);
  c.Published("Default", &TButton::Default, &TButton::SetDefault).Default(false);
  c.Published("ModalResult", &TButton::ModalResult, &TButton::SetModalResult).Default(mrNone);
}

void TButton::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetBounds(0, 0, 75, 25);
  SetColor(clBtnFace);
  SetParentColor(false);
}

void TButton::SetDefault(bool value) {
  if (value == default_) return;
  default_ = value;
  // Becoming the default makes it the one Enter presses, unless a button has the focus.
  auto* focused = Cast<TButton>(TWinControl::FromHandle(win::GetFocus()));
  SetButtonStyle(focused ? focused == this : value);
}

// The field active_ says which button Enter presses at the moment, while default_ keeps the
// lasting choice. The two differ while the focus is on another button.
void TButton::SetButtonStyle(bool isDefault) {
  if (isDefault == active_) return;
  active_ = isDefault;
  Invalidate();
}

void TButton::Click() {
  // Set before the inherited click, so that a click handler finds the result in place and may
  // still change it.
  if (TCustomForm* form = ParentForm(this)) form->SetModalResult(modalResult_);
  Inherited::Click();
}

void TButton::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CM_DIALOGKEY:
      // Enter goes by active_, not default_, so a focused button takes it from the default one. A
      // button that is hidden or cannot take the focus lets the key pass.
      if (((message.WParam == win::VK_RETURN && active_) || (message.WParam == win::VK_ESCAPE && cancel_)) &&
          CanFocus() && Showing()) {
        message.Result = 1;
        Click();
      }
      return;
    case CM_FOCUSCHANGED: {
      // A focused button is the one Enter presses; any other focus gives it back to the default button.
      auto* focused = reinterpret_cast<TWinControl*>(message.LParam);
      // When the focus goes from an edit field to button B, B becomes active and the default
      // button does not stay so; back in the edit field, each button returns to its default_.
      SetButtonStyle(Cast<TButton>(focused) ? focused == this : default_);
      return;
    }
    case win::BM_SETSTATE:
      // Changes the look only: neither hold flag is set, so no click follows from it.
      SetPressed(message.WParam != 0);
      return;
    case win::BM_GETSTATE:
      message.Result = (Pressed() ? win::BST_PUSHED : 0) | (Focused() ? win::BST_FOCUS : 0);
      return;
    case win::BM_CLICK:
      Click();
      return;
    default:
      Inherited::Dispatch(message);
  }
}

bool TButton::OwnerDrawn() const {
  if (!HandleAllocated()) return false;
  // Handle() is not const, hence the cast; the test above has shown that the window exists.
  const win::HWND hwnd = const_cast<TButton*>(this)->Handle();
  // The button type is a number in the low bits of the style, not a flag, so it is compared under
  // the mask.
  return (static_cast<win::DWORD>(win::GetWindowLongPtr(hwnd, win::GWL_STYLE)) & win::BS_TYPEMASK) == win::BS_OWNERDRAW;
}

void TButton::CreateWnd() {
  Inherited::CreateWnd();
  // Marks the new window as not drawn yet, so that the first request asks for the entire button.
  drawnState_ = ~0u;
  if (!OwnerDrawn()) return;
  // The owner is asked the size once the window is there.
  if (const win::HWND parent = win::GetParent(Handle())) {
    win::MEASUREITEMSTRUCT measure;
    measure.CtlType = win::ODT_BUTTON;
    measure.CtlID = static_cast<win::UINT_PTR>(win::GetWindowLongPtr(Handle(), win::GWLP_ID));
    measure.itemWidth = static_cast<win::UINT>(Width());
    measure.itemHeight = static_cast<win::UINT>(Height());
    win::SendMessage(parent, win::WM_MEASUREITEM, 0, reinterpret_cast<win::LPARAM>(&measure));
  }
}

void TButton::RequestDraw(win::HDC dc) {
  const win::HWND parent = win::GetParent(Handle());
  if (!parent) return;
  win::DRAWITEMSTRUCT draw;
  draw.CtlType = win::ODT_BUTTON;
  draw.CtlID = static_cast<win::UINT_PTR>(win::GetWindowLongPtr(Handle(), win::GWLP_ID));
  draw.itemState =
      (Pressed() ? win::ODS_SELECTED : 0) | (Focused() ? win::ODS_FOCUS : 0) | (Enabled() ? 0 : win::ODS_DISABLED);
  // What changed: the pressed look, the focus, or (first time and otherwise) everything.
  const win::UINT changed = drawnState_ == ~0u ? ~0u : drawnState_ ^ draw.itemState;
  draw.itemAction = changed == win::ODS_SELECTED ? win::ODA_SELECT
                    : changed == win::ODS_FOCUS  ? win::ODA_FOCUS
                                                 : win::ODA_DRAWENTIRE;
  // Stored before the message goes out, because the owner's code runs inside it and the button is
  // not touched afterwards.
  drawnState_ = draw.itemState;
  draw.hwndItem = Handle();
  draw.hDC = dc;
  draw.rcItem = ClientRect();
  win::SendMessage(parent, win::WM_DRAWITEM, static_cast<win::WPARAM>(draw.CtlID),
                   reinterpret_cast<win::LPARAM>(&draw));
}

void TButton::Paint() {
  TCanvas& canvas = Canvas();
  if (OwnerDrawn()) {
    RequestDraw(canvas.Handle());
    return;
  }
  win::RECT r = ClientRect();
  if (active_) {
    // The button that Enter presses has a black frame round it.
    canvas.Brush().SetColor(clWindowFrame);
    canvas.FrameRect(r);
    // The rest is drawn one pixel further in, so that it does not cover the frame.
    win::InflateRect(&r, -1, -1);
  }
  if (Pressed() && active_) {
    // Held down, the framed button is flat with a shadow line.
    canvas.Brush().SetColor(clBtnFace);
    canvas.FillRect(r);
    canvas.Brush().SetColor(clBtnShadow);
    canvas.FrameRect(r);
  } else {
    win::DrawFrameControl(canvas.Handle(), &r, win::DFC_BUTTON,
                          win::DFCS_BUTTONPUSH | (Pressed() ? win::DFCS_PUSHED : 0));
  }
  canvas.SetFont(&Font());
  win::RECT text = r;
  // The caption moves right and down by one pixel with the pressed look.
  if (Pressed()) win::OffsetRect(&text, 1, 1);
  DrawCaption(canvas, Caption(), text, win::DT_CENTER | win::DT_VCENTER | win::DT_SINGLELINE, Enabled());
  if (Focused()) {
    // Taken from the client area, not from r, so the focus rectangle stays in place whether or not
    // the frame is drawn.
    win::RECT focus = ClientRect();
    win::InflateRect(&focus, -4, -4);
    canvas.Brush().SetColor(clBtnFace);
    canvas.DrawFocusRect(focus);
  }
}

// Check boxes.

ZYK_CLASS_DEFINITION(TCustomCheckBox)
void TCustomCheckBox::Describe(ClassBuilder<TCustomCheckBox>& c) {
  c.Property("Alignment", &TCustomCheckBox::Alignment, &TCustomCheckBox::SetAlignment).Default(taRightJustify);
  c.Property("AllowGrayed", &TCustomCheckBox::AllowGrayed, &TCustomCheckBox::SetAllowGrayed).Default(false);
  // Not stored, since State is and tells the grayed state apart as well.
  c.Property("Checked", &TCustomCheckBox::Checked, &TCustomCheckBox::SetChecked).NotStored();
  c.Property("State", &TCustomCheckBox::State, &TCustomCheckBox::SetState).Default(cbUnchecked);
}

void TCheckBox::Anchor() {}

ZYK_CLASS_DEFINITION(TCheckBox)
void TCheckBox::Describe(ClassBuilder<TCheckBox>& c) {
  c.Publish({"Alignment",   "AllowGrayed", "Caption",        "Checked",  "Color",  "Enabled",   "Font",
             "ParentColor", "ParentFont",  "ParentShowHint", "ShowHint", "Hint",   "State",     "TabOrder",
             "TabStop",     "Visible",     "OnClick",        "OnEnter",  "OnExit", "OnKeyDown", "OnKeyPress",
             "OnKeyUp",     "OnMouseDown", "OnMouseMove",    "OnMouseUp"});
}

void TCustomCheckBox::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetBounds(0, 0, 97, 17);
}

void TCustomCheckBox::SetAlignment(TAlignment value) {
  if (value == alignment_) return;
  alignment_ = value;
  Invalidate();
}

// Goes from unchecked to grayed, if allowed, then to checked and back to unchecked. A box already
// grayed moves on to checked even if allowGrayed_ has been turned off.
void TCustomCheckBox::Toggle() {
  switch (state_) {
    case cbUnchecked:
      SetState(allowGrayed_ ? cbGrayed : cbChecked);
      break;
    case cbGrayed:
      SetState(cbChecked);
      break;
    case cbChecked:
      SetState(cbUnchecked);
      break;
  }
}

void TCustomCheckBox::SetState(TCheckBoxState value) {
  if (value == state_) return;
  state_ = value;
  Invalidate();
  // A change made by code clicks as well, except while clicks are disabled or the form is loading.
  // It comes last because a handler may free the box.
  if (!ClicksDisabled() && !ComponentState().Contains(csLoading)) Click();
}

void TCustomCheckBox::Paint() {
  win::UINT state = win::DFCS_BUTTONCHECK;
  if (state_ == cbChecked) state |= win::DFCS_CHECKED;
  // The plain check style is 0, so adding the three-state style gives a valid kind of mark.
  if (state_ == cbGrayed) state |= win::DFCS_BUTTON3STATE | win::DFCS_CHECKED;
  PaintMark(state, alignment_);
}

// Radio buttons.

ZYK_CLASS_DEFINITION(TRadioButton)
void TRadioButton::Describe(ClassBuilder<TRadioButton>& c) {
  c.Publish({"Caption",        "Color",       "Enabled",     "Font",     "ParentColor", "ParentFont",
             "ParentShowHint", "ShowHint",    "Hint",        "TabOrder", "TabStop",     "Visible",
             "OnClick",        "OnDblClick",  "OnEnter",     "OnExit",   "OnKeyDown",   "OnKeyPress",
             "OnKeyUp",        "OnMouseDown", "OnMouseMove", "OnMouseUp"});
  // Goes with the SetTabStop(false) in Create; the shared base has true for both.
  c.Redeclare("TabStop").Default(false);
  c.Published("Alignment", &TRadioButton::Alignment, &TRadioButton::SetAlignment).Default(taRightJustify);
  c.Published("Checked", &TRadioButton::Checked, &TRadioButton::SetChecked).Default(false);
}

void TRadioButton::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetBounds(0, 0, 113, 17);
  SetTabStop(false);
}

void TRadioButton::SetAlignment(TAlignment value) {
  if (value == alignment_) return;
  alignment_ = value;
  Invalidate();
}

void TRadioButton::SetChecked(bool value) {
  if (value == checked_) return;
  checked_ = value;
  // Tab reaches a group at its checked button; the arrows move within it.
  SetTabStop(value);
  Invalidate();
  // A button turned off stops here, so it neither touches its siblings nor clicks.
  if (!value) return;
  // With A checked, B.SetChecked(true) turns A off, finds C off already, and then only B clicks.
  // Radio buttons with the same parent form the group.
  if (TWinControl* parent = Parent())
    for (int i = 0; i < parent->ControlCount(); ++i)
      if (auto* other = Cast<TRadioButton>(parent->Controls(i)); other && other != this) other->SetChecked(false);
  if (!ClicksDisabled() && !ComponentState().Contains(csLoading)) Click();
}

void TRadioButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  Weak<TRadioButton> self(this);
  // Tells DoEnter, which runs inside the inherited call when the press moves the focus, that the
  // mouse brought it.
  pressing_ = true;
  Inherited::MouseDown(button, shift, x, y);
  // The press may have freed the button through a handler, and then the flag must not be written.
  if (self) pressing_ = false;
}

void TRadioButton::DoEnter() {
  Weak<TRadioButton> self(this);
  Inherited::DoEnter();
  // Reached by the keyboard or by code, as the arrows of its group reach it, the button is checked at once; a press
  // checks it at its release.
  if (self && !checked_ && !pressing_) SetChecked(true);
}

void TRadioButton::Paint() { PaintMark(win::DFCS_BUTTONRADIO | (checked_ ? win::DFCS_CHECKED : 0), alignment_); }

}  // namespace zyk
