/*
 * Implements a numeric edit with an up/down button, keeping the number nowhere but in the edit's
 * own text: Value parses that text and repairs what it can't read, SetValue clamps a number and
 * writes it back with the suffix. Keys, wheel and button all end in Step, which reads, adds and
 * writes. Typed text may stand outside the limits until the focus leaves or a limit or step forces
 * a check. Layout starts from the height: the button is a square at the right edge, and the edit's
 * formatting rectangle keeps the text clear of it, which needs a multi-line edit window.
 */
#include <zyk/extended/edits/spin_edit.h>

#include <zyk/extended/edits/detail/spin_edit_button.h>

#include <algorithm>

#include <zyk/platform/gdi/guards.h>
#include <zyk/platform/gdi/text/font.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/sysutils/conversions.h>
#include <zyk/platform/system/shell/shell.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/painting/nonclient.h>
#include <zyk/platform/user/painting/window_dc_guard.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/forms/form.h>

namespace zyk {

namespace {

// The distance Windows reports for one notch of the wheel.
constexpr int kWheelDelta = 120;

bool Sign(char32_t c) { return c == '+' || c == '-'; }
bool Digit(char32_t c) { return c >= '0' && c <= '9'; }

// Measures whatever font is selected in the DC at the time of the call.
int TextHeight(win::HDC dc) {
  win::TEXTMETRIC metrics{};
  win::GetTextMetrics(dc, &metrics);
  return metrics.tmHeight;
}

}  // namespace

ZYK_CLASS_DEFINITION(TZYKCustomSpinEdit)
void TZYKCustomSpinEdit::Describe(ClassBuilder<TZYKCustomSpinEdit>& c) {
  using S = TZYKCustomSpinEdit;
  c.Published("About", &S::about_).NotStored();
  c.Published("Alignment", &S::Alignment, &S::SetAlignment).Default(taLeftJustify);
  c.Published("EditorEnabled", &S::EditorEnabled, &S::SetEditorEnabled).Default(true);
  // Must agree with the button's initial interval, since a property at its default is left out of
  // the stored form.
  c.Published("Interval", &S::Interval, &S::SetInterval).Default(uint16_t{100});
  c.Published("LineSize", &S::LineSize, &S::SetLineSize).Default(1);
  c.Published("MaxValue", &S::MaxValue, &S::SetMaxValue).Default(100);
  c.Published("MinValue", &S::MinValue, &S::SetMinValue).Default(0);
  c.Published("PageSize", &S::PageSize, &S::SetPageSize).Default(10);
  c.Published("Suffix", &S::Suffix, &S::SetSuffix);
  c.Published("OnMouseWheel", &S::OnMouseWheel);
  c.Publish({"AutoSelect", "AutoSize",       "BorderStyle", "Color",      "Ctl3D",      "DragCursor",  "DragMode",
             "Enabled",    "Font",           "ImeMode",     "ImeName",    "MaxLength",  "ParentColor", "ParentCtl3D",
             "ParentFont", "ParentShowHint", "PopupMenu",   "ReadOnly",   "ShowHint",   "TabOrder",    "TabStop",
             "Visible",    "OnChange",       "OnClick",     "OnDblClick", "OnDragDrop", "OnDragOver",  "OnEndDrag",
             "OnEnter",    "OnExit",         "OnKeyDown",   "OnKeyPress", "OnKeyUp",    "OnMouseDown", "OnMouseMove",
             "OnMouseUp",  "OnStartDrag"});
  c.Redeclare("Color").Default(clWindow);
  c.Redeclare("ParentColor").Default(false);
}

void TZYKSpinEdit::Anchor() {}

ZYK_CLASS_DEFINITION(TZYKSpinEdit)
void TZYKSpinEdit::Describe(ClassBuilder<TZYKSpinEdit>& c) {
  // Zero matches the text "0" that Create writes, so an untouched control stores no value.
  c.Published("Value", &TZYKSpinEdit::Value, &TZYKSpinEdit::SetValue).Default(0);
}

void TZYKCustomSpinEdit::Create(TComponent* owner) {
  Inherited::Create(owner);
  // The component's name never becomes its text.
  SetControlStyle(ControlStyle() - TControlStyle{csSetCaption});
  // One line laid out in the formatting rectangle; the height follows GetMinHeight, not the edit's own sizing.
  SetEditStyle(win::ES_MULTILINE, win::ES_MULTILINE);
  // The button is a graphic control without a window of its own, so a child window of the edit
  // carries it and gives it a surface the edit's text painting leaves alone.
  buttonWindow_ = New<TWinControl>(this);
  buttonWindow_->SetBounds(0, 0, Height(), Height());
  buttonWindow_->SetParent(this);
  button_ = New<zykstdca::TZYKSpinButton>(this);
  button_->SetBounds(0, 0, Height(), Height());
  button_->SetParent(buttonWindow_);
  // Through the virtual steps, so that a descendant's own steps receive the button's.
  button_->OnTopClick = TNotifyEvent::Bind(this, &TZYKCustomSpinEdit::UpClick);
  button_->OnBottomClick = TNotifyEvent::Bind(this, &TZYKCustomSpinEdit::DownClick);
  SetText(TCaption("0"));
}

// The button is freed before the window that is its parent. Both pointers are cleared because
// messages can still arrive during the inherited teardown, and the layout and enabling code test
// them for null.
void TZYKCustomSpinEdit::Destroy() {
  if (button_) button_->Free();
  button_ = nullptr;
  if (buttonWindow_) buttonWindow_->Free();
  buttonWindow_ = nullptr;
  Inherited::Destroy();
}

// The value.

int TZYKCustomSpinEdit::ClampValue(int value) const {
  // Equal limits mean no limits at all, so any value passes.
  if (minValue_ == maxValue_) return value;
  if (value < minValue_) return minValue_;
  if (value > maxValue_) return maxValue_;
  return value;
}

// With limits 0 to 100 and the suffix " kg", 130 becomes the text "100 kg".
void TZYKCustomSpinEdit::SetValue(int value) { SetText(TCaption(IntToStr(ClampValue(value)) + suffix_)); }

// Reading can write: an empty or unreadable text is replaced by MinValue, and with a suffix the
// text is rebuilt in its regular form. The result isn't clamped, so a typed 250 under a maximum of
// 100 is returned as 250; callers compare it with ClampValue themselves.
int TZYKCustomSpinEdit::Value() {
  std::string text(Text());
  if (suffix_.empty()) {
    if (text.empty()) {
      text = IntToStr(minValue_);
      SetText(TCaption(text));
    }
    int32_t value = 0;
    if (TryStrToInt(text, value)) return value;
    SetText(TCaption(IntToStr(minValue_)));
    return minValue_;
  }
  // The suffix goes first, whatever digits or signs it holds; of the rest only signs and digits count.
  if (text.size() >= suffix_.size() && text.compare(text.size() - suffix_.size(), suffix_.size(), suffix_) == 0)
    text.resize(text.size() - suffix_.size());
  // With the suffix " kg", "1x2 kg" loses its suffix, then the x, and reads as 12; the text
  // becomes "12 kg". A misplaced sign survives the filter, so "1-2" fails to parse and falls back
  // to MinValue.
  std::string number;
  for (char c : text)
    if (Sign(static_cast<unsigned char>(c)) || Digit(static_cast<unsigned char>(c))) number += c;
  if (number.empty()) number = IntToStr(minValue_);
  int32_t value = 0;
  if (TryStrToInt(number, value)) {
    SetText(TCaption(number + suffix_));
    return value;
  }
  SetText(TCaption(IntToStr(minValue_) + suffix_));
  return minValue_;
}

void TZYKCustomSpinEdit::SetMaxValue(int value) {
  if (ComponentState().Contains(csLoading)) {
    limitsRead_.Store(maxValue_, value, minValue_, maxValue_);  // MinValue, read next, may be what allows it
    return;
  }
  // A maximum at or below the minimum is ignored without notice; SetMinValue mirrors this.
  if (value == maxValue_ || value <= minValue_) return;
  maxValue_ = value;
  if (Value() > maxValue_) SetValue(maxValue_);
}

void TZYKCustomSpinEdit::SetMinValue(int value) {
  if (ComponentState().Contains(csLoading)) {
    limitsRead_.Store(minValue_, value, minValue_, maxValue_);
    return;
  }
  if (value == minValue_ || value >= maxValue_) return;
  minValue_ = value;
  if (Value() < minValue_) SetValue(minValue_);
}

// While loading, the limit setters skip their check of the text, as the properties arrive one by
// one. It is made once here, against the settled pair, and writes only when the value is out of
// range.
void TZYKCustomSpinEdit::Loaded() {
  Inherited::Loaded();
  if (!limitsRead_.Settle(minValue_, maxValue_)) return;
  const int value = Value();
  if (ClampValue(value) != value) SetValue(value);
}

void TZYKCustomSpinEdit::SetSuffix(const std::string& value) {
  if (value == suffix_) return;
  // Read under the suffix the text has, written under the new one.
  const int current = Value();
  suffix_ = value;
  SetValue(current);
}

void TZYKCustomSpinEdit::SetAlignment(TAlignment value) {
  if (value == alignment_) return;
  alignment_ = value;
  // Alignment is a window style that CreateParams sets, so it takes effect only in a new window;
  // CreateWnd then lays out the button and text again.
  RecreateWnd();
}

uint16_t TZYKCustomSpinEdit::Interval() const { return button_ ? button_->Interval() : 100; }

void TZYKCustomSpinEdit::SetInterval(uint16_t value) {
  if (button_) button_->SetInterval(value);
}

// SetValue clamps the sum, so a page step of 10 from 95 stops at a maximum of 100. A read-only
// field stays unchanged and beeps only for line steps, not for page steps.
void TZYKCustomSpinEdit::Step(int64_t delta, bool beep) {
  if (ReadOnly()) {
    if (beep) win::MessageBeep(0);
    return;
  }
  SetValue(ZYKAddHeld(Value(), delta));
}

void TZYKCustomSpinEdit::UpClick(TObject*) { Step(lineSize_, true); }

// Widened before the negation, because the lowest 32-bit value has no positive counterpart in 32
// bits.
void TZYKCustomSpinEdit::DownClick(TObject*) { Step(-int64_t{lineSize_}, true); }

// Keys.

bool TZYKCustomSpinEdit::IsValidChar(char32_t key) {
  // With typing disabled, control characters such as Ctrl+C still pass, but backspace doesn't, as
  // it would change the text.
  if (!editorEnabled_) return key < 0x20 && key != '\b';
  return Sign(key) || Digit(key) || key < 0x20;
}

void TZYKCustomSpinEdit::KeyDown(uint16_t& key, TShiftState shift) {
  // A step changes the text and may run handlers that free this control, so the inherited call is
  // made only if it still exists. The same guard recurs wherever handlers run before members are
  // used.
  Weak<TZYKCustomSpinEdit> self(this);
  switch (key) {
    case win::VK_UP:
      UpClick(this);
      break;
    case win::VK_DOWN:
      DownClick(this);
      break;
    case win::VK_PRIOR:
      Step(pageSize_, false);
      break;
    case win::VK_NEXT:
      Step(-int64_t{pageSize_}, false);
      break;
    default:
      break;
  }
  if (self) Inherited::KeyDown(key, shift);
}

void TZYKCustomSpinEdit::KeyPress(char32_t& key) {
  if (!IsValidChar(key)) {
    key = 0;
    win::MessageBeep(0);
    return;
  }
  Weak<TZYKCustomSpinEdit> self(this);
  // Handlers run first, so one that clears or replaces the key decides whether the form hears of
  // it.
  Inherited::KeyPress(key);
  if (!self) return;
  // Enter and Esc belong to the form: its default and cancel buttons. Enter never breaks the line.
  if (key == '\r' || key == 0x1B) {
    if (TCustomForm* form = GetParentForm(this)) form->Perform(CM_DIALOGKEY, static_cast<win::WPARAM>(key), 0);
    if (self && key == '\r') key = 0;
  }
}

// Focus and text.

void TZYKCustomSpinEdit::DoEnter() {
  // A click that brings the focus also places the caret, so the text is selected only when the
  // focus comes another way.
  if (AutoSelect() && !ControlState().Contains(csLButtonDown)) SelectAll();
  Inherited::DoEnter();
}

void TZYKCustomSpinEdit::DoExit() {
  Weak<TZYKCustomSpinEdit> self(this);
  Inherited::DoExit();
  if (!self) return;
  // A text out of range is brought within it when the field is left; one in range stays as typed.
  const int value = Value();
  if (ClampValue(value) != value) SetValue(value);
}

void TZYKCustomSpinEdit::Change() {
  if (ComponentState().Contains(csLoading)) return;
  Inherited::Change();
}

void TZYKCustomSpinEdit::MouseWheel(TMessage& message) {
  // The high word is signed: 0xFF88 is -120, one notch down. The screen coordinates are signed
  // too, since a monitor left of or above the primary one has negative ones.
  const int distance = static_cast<int16_t>(win::HIWORD(message.WParam));
  const TPoint screen{static_cast<int16_t>(win::LOWORD(static_cast<uintptr_t>(message.LParam))),
                      static_cast<int16_t>(win::HIWORD(static_cast<uintptr_t>(message.LParam)))};
  const TPoint at = ScreenToClient(screen);
  Weak<TZYKCustomSpinEdit> self(this);
  // One step a message, whatever its distance.
  if (distance > 0)
    UpClick(nullptr);
  else
    DownClick(nullptr);
  // The division truncates, so a fine-grained wheel sending 60 still makes a step but reports 0
  // notches.
  if (self) OnMouseWheel(this, at.X, at.Y, distance / kWheelDelta);
  message.Result = 0;
}

void TZYKCustomSpinEdit::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case win::WM_MOUSEWHEEL:
      MouseWheel(message);
      return;
    case win::WM_CUT:
    case win::WM_PASTE:
      // Dropped before the edit sees them; the key filter alone wouldn't stop a cut or paste sent
      // as a message, as from a context menu.
      if (!editorEnabled_ || ReadOnly()) return;
      break;
    default:
      break;
  }
  Weak<TZYKCustomSpinEdit> self(this);
  Inherited::Dispatch(message);
  if (!self) return;
  if (message.Msg == win::WM_SIZE) UpdateButtonBounds();
  if (message.Msg == CM_ENABLEDCHANGED && button_) button_->SetEnabled(Enabled());
}

// Window and layout.

void TZYKCustomSpinEdit::CreateParams(TCreateParams& params) {
  Inherited::CreateParams(params);
  // Multi-line, so that the formatting rectangle applies; the button's window is not painted over.
  params.Style |= win::ES_MULTILINE | win::WS_CLIPCHILDREN;
  params.Style &= ~static_cast<win::DWORD>(win::ES_RIGHT | win::ES_CENTER);
  if (alignment_ == taRightJustify) params.Style |= win::ES_RIGHT;
  if (alignment_ == taCenter) params.Style |= win::ES_CENTER;
}

void TZYKCustomSpinEdit::CreateWnd() {
  Inherited::CreateWnd();
  UpdateButtonBounds();
  SetEditRect();
}

int TZYKCustomSpinEdit::GetMinHeight() {
  user::TakenDC dc(0);
  // A fresh screen DC holds the system font, so this must be measured before the control's font is
  // selected.
  const int system = TextHeight(dc);
  int own = system;
  {
    gdi::SelectedObject font(dc, Font().Handle());
    own = TextHeight(dc);
  }
  // With both fonts 16 pixels high and a 1-pixel border, a single-bordered field needs 16 + 4 + 4
  // = 24.
  int height = own + std::min(system, own) / 4;
  if (BorderStyle() == bsSingle) height += 4 * win::GetSystemMetrics(win::SM_CYBORDER);
  return height;
}

void TZYKCustomSpinEdit::UpdateButtonBounds() {
  // SetHeight sends WM_SIZE, which leads back here through Dispatch; sizing_ stops that nested
  // call, and the outer one goes on with the height actually reached.
  if (!buttonWindow_ || !button_ || sizing_) return;
  if (const int least = GetMinHeight(); least > Height()) {
    // The resize that follows lays the button out; a parent that holds the height lower keeps it so.
    sizing_ = true;
    SetHeight(least);
    sizing_ = false;
  }
  const int border =
      NewStyleControls && Ctl3D() && BorderStyle() == bsSingle ? 4 * win::GetSystemMetrics(win::SM_CYBORDER) : 0;
  // For a 120 x 24 field with a border of 4, the window starts at 96 and is 20 wide, ending at
  // 116, the width left inside the frame.
  buttonWindow_->SetBounds(Width() - Height(), 0, Height() - border, Height() - border);
  button_->SetBounds(0, 0, buttonWindow_->Height(), buttonWindow_->Height());
  SetEditRect();
}

void TZYKCustomSpinEdit::SetEditRect() {
  // Without a window there is nothing to set yet; CreateWnd calls this again once there is one.
  // EM_SETRECTNP works only on multi-line edits and doesn't repaint.
  if (!HandleAllocated() || !button_) return;
  // The text stops two pixels short of the button.
  win::RECT r{0, 0, ClientWidth() - button_->Width() - 2, ClientHeight() + 1};
  Perform(win::EM_SETRECTNP, 0, reinterpret_cast<win::LPARAM>(&r));
}

}  // namespace zyk
