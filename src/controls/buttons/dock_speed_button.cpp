#include <zyk/controls/buttons/dock_speed_button.h>

#include <zyk/platform/rtl/filer.h>

namespace zyk {

void TZYKDockSpeedButton::Describe(ClassBuilder<TZYKDockSpeedButton>& c) {
  c.Indexed("AdjustDockedSize", 0, &TZYKDockSpeedButton::GetDockBool, &TZYKDockSpeedButton::SetDockBool).Default(true);
  c.Published("Control", &TZYKDockSpeedButton::Control, &TZYKDockSpeedButton::SetControl);
  c.Indexed("Docked", 1, &TZYKDockSpeedButton::GetDockBool, &TZYKDockSpeedButton::SetDockBool).Default(true);
  c.Publish("GlyphKind").Default(gkEllipsis);
  c.Published("Margin", &TZYKDockSpeedButton::Margin, &TZYKDockSpeedButton::SetMargin).Default(1);
  c.Published("Position", &TZYKDockSpeedButton::Position, &TZYKDockSpeedButton::SetPosition).Default(dpRight);
  c.Indexed("ReflectOwnChanges", 2, &TZYKDockSpeedButton::GetDockBool, &TZYKDockSpeedButton::SetDockBool).Default(true);
  c.Publish("Style");
}

void TZYKDockSpeedButton::Create(TComponent* owner) {
  Inherited::Create(owner);
  docking_.Init(true, true, dpRight);
  SetGlyphKind(gkEllipsis);
  SetBounds(Left(), Top(), 22, 22);
}

void TZYKDockSpeedButton::Destroy() {
  docking_.RestoreControl();
  control_ = nullptr;
  Inherited::Destroy();
}

void TZYKDockSpeedButton::DefineProperties(TFiler& filer) {
  Inherited::DefineProperties(filer);
  filer.DefineProperty(
      "AdjustSize", [this](TReader& reader) { docking_.ReadAdjustDockedSize(reader.ReadBoolean()); }, nullptr, false);
}

void TZYKDockSpeedButton::Loaded() {
  Inherited::Loaded();
  DockControl();
}

void TZYKDockSpeedButton::Notification(TComponent* component, TOperation operation) {
  Inherited::Notification(component, operation);
  if (operation == opRemove) docking_.Removed(component);
}

void TZYKDockSpeedButton::SetControl(TWinControl* value) {
  if (value == control_) return;
  docking_.RestoreControl();
  control_ = value;
  if (!value) return;
  value->FreeNotification(this);
  DockControl();
}

void TZYKDockSpeedButton::BoundsChange(TZYKBoundsChangeStates state) {
  Inherited::BoundsChange(state);
  docking_.PartnerMoved();
}

void TZYKDockSpeedButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  Weak<TZYKDockSpeedButton> self(this);
  Inherited::MouseDown(button, shift, x, y);
  if (self) docking_.FocusControl();
}

void TZYKDockOfficeButton::Describe(ClassBuilder<TZYKDockOfficeButton>& c) {
  // Its constructor chooses another style, so the style is always written: ubsAutoDetect must survive a form file.
  c.Publish("Style").NoDefault();
}

void TZYKDockOfficeButton::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetOfficeLook();
}

}  // namespace zyk
