#include <zyk/controls/buttons/dock_button.h>

#include <zyk/platform/rtl/filer.h>
#include <zyk/platform/user/messages.h>

namespace zyk {

void TZYKDockButton::Describe(ClassBuilder<TZYKDockButton>& c) {
  c.Indexed("AdjustDockedSize", 0, &TZYKDockButton::GetDockBool, &TZYKDockButton::SetDockBool).Default(true);
  c.Published("Control", &TZYKDockButton::Control, &TZYKDockButton::SetControl);
  c.Indexed("Docked", 1, &TZYKDockButton::GetDockBool, &TZYKDockButton::SetDockBool).Default(true);
  c.Publish("GlyphKind").Default(gkEllipsis);
  c.Published("Margin", &TZYKDockButton::Margin, &TZYKDockButton::SetMargin).Default(1);
  c.Published("Position", &TZYKDockButton::Position, &TZYKDockButton::SetPosition).Default(dpRight);
  c.Indexed("ReflectOwnChanges", 2, &TZYKDockButton::GetDockBool, &TZYKDockButton::SetDockBool).Default(true);
}

void TZYKDockButton::Create(TComponent* owner) {
  Inherited::Create(owner);
  docking_.Init(true, true, dpRight);
  // The control's window went: the button's own window is made again, whose creation hooks the new one.
  docking_.OnWindowDestroyed = [this] {
    if (HandleAllocated()) win::PostMessage(Handle(), CM_REDOCK, 0, 0);
  };
  SetControlStyle(ControlStyle() - TControlStyle{csSetCaption});
  SetGlyphKind(gkEllipsis);
  SetBounds(Left(), Top(), 22, 22);
}

void TZYKDockButton::Destroy() {
  docking_.RestoreControl();
  control_ = nullptr;
  Inherited::Destroy();
}

void TZYKDockButton::DefineProperties(TFiler& filer) {
  Inherited::DefineProperties(filer);
  filer.DefineProperty(
      "AdjustSize", [this](TReader& reader) { docking_.ReadAdjustDockedSize(reader.ReadBoolean()); }, nullptr, false);
}

void TZYKDockButton::Notification(TComponent* component, TOperation operation) {
  Inherited::Notification(component, operation);
  if (operation == opRemove) docking_.Removed(component);
}

void TZYKDockButton::SetControl(TWinControl* value) {
  if (value == control_ || value == this) return;
  docking_.RestoreControl();
  control_ = value;
  if (!value) return;
  value->FreeNotification(this);
  DockControl();
}

void TZYKDockButton::CreateWnd() {
  Inherited::CreateWnd();
  docking_.HookControl();
}

void TZYKDockButton::Dispatch(TMessage& message) {
  if (message.Msg == CM_REDOCK) {
    RecreateWnd();
    return;
  }
  Inherited::Dispatch(message);
}

}  // namespace zyk
