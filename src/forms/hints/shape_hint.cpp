#include <zyk/forms/hints/shape_hint.h>

#include <zyk/forms/hints/shape_hint_window.h>
#include <zyk/foundation/base/one_instance.h>
#include <zyk/foundation/windows/positioning.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/vcl/controls/win_control.h>

namespace zyk {

namespace {

TZYKShapeHint* currentShapeHint = nullptr;

/// The anchor of a balloon at a screen point: a rectangle whose right and bottom are both -1.
TRect PointAnchor(int32_t x, int32_t y) { return TRect{x, y, -1, -1}; }

/// The centre of a control on the screen, or nothing when it is hidden or has no parent.
bool ControlCentre(TControl* control, TPoint& centre) {
  if (!control || !control->Visible() || !control->Parent()) return false;
  centre = control->ClientToScreen({control->Width() / 2, control->Height() / 2});
  return true;
}

}  // namespace

TZYKShapeHint* ZYKCurrentShapeHint() { return currentShapeHint; }

ZYK_CLASS_DEFINITION(TZYKCustomShapeHint)
void TZYKCustomShapeHint::Describe(ClassBuilder<TZYKCustomShapeHint>& c) {
  using T = TZYKCustomShapeHint;
  c.Property("BorderColor", &T::BorderColor, &T::SetBorderColor).Default(clBlack);
  c.Property("Position", &T::Position, &T::SetPosition).Default(hpAboveRight);
  c.Property("Shadow", &T::Shadow, &T::SetShadow);
  c.Property("Style", &T::Style, &T::SetStyle).Default(hsNoseRoundRect);
}

void TZYKCustomShapeHint::Create(TComponent* owner) {
  Inherited::Create(owner);
  shadow_.Reset(New<TZYKShadow>());
}

void TZYKCustomShapeHint::Destroy() {
  messageWindow_.Reset();
  shadow_.Reset();
  Inherited::Destroy();
}

ZYK_CLASS_DEFINITION(TZYKShapeHint)
void TZYKShapeHint::Describe(ClassBuilder<TZYKShapeHint>& c) {
  c.Publish({"About", "BorderColor", "Color", "Enabled", "Font", "Font3D", "MaxWidth", "Position", "Shadow", "Style"});
}

void TZYKShapeHint::Create(TComponent* owner) {
  Inherited::Create(owner);
  hintWindowClass_ = TZYKShapeHintWindow::StaticClass();
  if (ComponentState().Contains(csDesigning) && ZYKCheckForSameClass(owner, StaticClass(), true))
    throw ZYKEOneInstError(ClassName(), 0);
}

void TZYKShapeHint::Destroy() {
  if (currentShapeHint == this) currentShapeHint = nullptr;
  Inherited::Destroy();
}

void TZYKShapeHint::SetEnabled(bool value) {
  Inherited::SetEnabled(value);
  if (ComponentState().Contains(csDesigning)) return;
  if (value) {
    currentShapeHint = this;
  } else if (currentShapeHint == this) {
    currentShapeHint = nullptr;
  }
}

void TZYKShapeHint::ShowHint(const std::string& text, int32_t x, int32_t y, uint16_t delay) {
  // The window is this call's own: freed once, at the end, also when the component goes during the wait.
  Owned<TZYKShapeHintWindow> window(New<TZYKShapeHintWindow>(nullptr));
  window->ActivateHint(PointAnchor(x, y), text);
  ZYKWait(delay);
}

void TZYKShapeHint::ShowControlHint(TControl* control, const std::string& text, uint16_t delay) {
  TPoint centre;
  if (!ControlCentre(control, centre)) return;
  ShowHint(text.empty() ? control->Hint() : text, centre.X, centre.Y, delay);
}

ZYK_CLASS_DEFINITION(TZYKMessageHint)
void TZYKMessageHint::Describe(ClassBuilder<TZYKMessageHint>& c) {
  c.Publish({"About", "BorderColor", "Color", "Font", "Font3D", "MaxWidth", "Position", "Shadow", "Style"});
  c.Published("SetCapture", &TZYKMessageHint::SetCapture).Default(true);
}

void TZYKMessageHint::ShowMessage(const std::string& text, int32_t x, int32_t y) {
  HideMessage();
  messageWindow_.Reset(New<TZYKShapeHintWindow>(nullptr));
  messageWindow_->ActivateHintExt(PointAnchor(x, y), text, this);
}

void TZYKMessageHint::ShowControlMessage(TControl* control, const std::string& text) {
  HideMessage();
  TPoint centre;
  if (!ControlCentre(control, centre)) return;
  ShowMessage(text.empty() ? control->Hint() : text, centre.X, centre.Y);
}

void TZYKMessageHint::HideMessage() { messageWindow_.Reset(); }

bool TZYKMessageHint::State() const { return messageWindow_.Get() != nullptr; }

}  // namespace zyk
