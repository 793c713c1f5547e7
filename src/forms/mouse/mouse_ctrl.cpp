#include <zyk/forms/mouse/mouse_ctrl.h>

#include <cstdlib>

#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/vcl/controls/control.h>
#include <zyk/platform/vcl/forms/form.h>
#include <zyk/platform/vcl/stdctrls/buttons.h>

namespace zyk {

namespace {

// The control's client origin on the screen, with its width and height.
TRect ScreenBounds(const TControl& control) {
  const TPoint origin = control.ClientOrigin();
  return TRect{origin.X, origin.Y, origin.X + control.Width(), origin.Y + control.Height()};
}

bool Inside(const TRect& r, int x, int y) { return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom; }

// Half the width and height, from 64-bit differences, so that no rectangle overflows.
int HalfWidth(const TRect& r) { return static_cast<int>(std::llabs(int64_t{r.Right} - r.Left) / 2); }
int HalfHeight(const TRect& r) { return static_cast<int>(std::llabs(int64_t{r.Bottom} - r.Top) / 2); }

}  // namespace

ZYK_CLASS_DEFINITION(TZYKMouseBaseCtrl)
void TZYKMouseBaseCtrl::Describe(ClassBuilder<TZYKMouseBaseCtrl>& c) {
  using T = TZYKMouseBaseCtrl;
  c.Property("About", &T::about_).NotStored();
  c.Published("AutoActive", &T::AutoActive, &T::SetAutoActive).Default(false);
  c.Published("Control", &T::Control, &T::SetControl);
  c.Published("Style", &T::Style, &T::SetStyle).Default(mpDefaultButton);
}

void TZYKMouseBaseCtrl::SetControl(TControl* value) {
  if (value == control_) return;
  if (control_) control_->RemoveFreeNotification(this);
  control_ = value;
  if (control_) control_->FreeNotification(this);
}

void TZYKMouseBaseCtrl::Notification(TComponent* component, TOperation operation) {
  Inherited::Notification(component, operation);
  if (operation == opRemove && component == control_) control_ = nullptr;
}

void TZYKMouseBaseCtrl::Destroy() {
  SetControl(nullptr);
  Inherited::Destroy();
}

bool TZYKMouseBaseCtrl::GetTargetRect(TRect& rect) const {
  switch (style_) {
    case mpDefaultButton: {
      TComponent* owner = Owner();
      if (!owner) return false;
      for (int i = 0; i < owner->ComponentCount(); ++i)
        if (auto* button = Cast<TButton>(owner->Components(i)); button && button->Default()) {
          rect = ScreenBounds(*button);
          return true;
        }
      return false;
    }
    case mpControl:
      if (!control_) return false;
      rect = ScreenBounds(*control_);
      return true;
    case mpClientArea: {
      auto* form = Cast<TCustomForm>(Owner());
      if (!form) return false;
      const TRect client = form->ClientRect();
      const TPoint topLeft = form->ClientToScreen(TPoint{client.Left, client.Top});
      const TPoint bottomRight = form->ClientToScreen(TPoint{client.Right, client.Bottom});
      rect = TRect{topLeft.X, topLeft.Y, bottomRight.X, bottomRight.Y};
      return true;
    }
  }
  return false;
}

bool TZYKMouseBaseCtrl::ActivateOnce(const TMessage& message) {
  if (message.Msg != win::WM_ACTIVATE || !autoActive_ || activated_) return true;
  Weak<TZYKMouseBaseCtrl> self(this);
  Execute();
  if (!self) return false;
  activated_ = true;
  return true;
}

// The fencer.

ZYK_CLASS_DEFINITION(TZYKMouseFencer)
void TZYKMouseFencer::Describe(ClassBuilder<TZYKMouseFencer>&) {}

bool TZYKMouseFencer::Execute() { return ExecuteEnh(TRect{-1, 0, 0, 0}); }

bool TZYKMouseFencer::ExecuteEnh(const TRect& given) {
  TRect r = given;
  if (given.Left == -1 || given.Right <= given.Left || given.Bottom <= given.Top) {
    if (!GetTargetRect(r)) return false;
  }
  // An earlier confinement would hold the cursor back from the new rectangle.
  win::ClipCursor(nullptr);
  win::POINT cursor{};
  win::GetCursorPos(&cursor);
  if (!Inside(r, cursor.X, cursor.Y)) win::SetCursorPos(r.Left, r.Top);
  win::ClipCursor(&r);
  return true;
}

void TZYKMouseFencer::Stop() { win::ClipCursor(nullptr); }

void TZYKMouseFencer::Destroy() {
  Stop();
  Inherited::Destroy();
}

void TZYKMouseFencer::WndProc(TMessage& message) {
  if (WindowDestroyed()) return;
  if (!ActivateOnce(message)) return;
  if (message.Msg == win::WM_CANCELMODE) Stop();
  Inherited::WndProc(message);
}

// The positioner.

ZYK_CLASS_DEFINITION(TZYKMousePositioner)
void TZYKMousePositioner::Describe(ClassBuilder<TZYKMousePositioner>& c) {
  c.Published("Position", &TZYKMousePositioner::Position, &TZYKMousePositioner::SetPosition).Default(agCenter);
}

bool TZYKMousePositioner::Execute() { return ExecuteEnh(-1, -1); }

bool TZYKMousePositioner::ExecuteEnh(int x, int y) {
  TRect r;
  if (!GetTargetRect(r)) return false;
  const int w = HalfWidth(r), h = HalfHeight(r);
  int64_t px, py;
  if (x == -1) {
    const int column = static_cast<int>(position_) % 3, row = static_cast<int>(position_) / 3;
    px = column == 0 ? r.Left : column == 1 ? int64_t{r.Left} + w : r.Right;
    py = row == 0 ? r.Top : row == 1 ? int64_t{r.Top} + h : r.Bottom;
  } else {
    px = int64_t{r.Left} + x;
    py = int64_t{r.Top} + y;
    if (px < r.Left || px >= r.Right || py < r.Top || py >= r.Bottom) {
      px = int64_t{r.Left} + w;
      py = int64_t{r.Top} + h;
    }
  }
  win::SetCursorPos(static_cast<int>(px), static_cast<int>(py));
  return true;
}

void TZYKMousePositioner::WndProc(TMessage& message) {
  if (WindowDestroyed()) return;
  if (!ActivateOnce(message)) return;
  Inherited::WndProc(message);
}

}  // namespace zyk
