#include <zyk/controls/buttons/docking/dock_speed_button.h>

#include <zyk/platform/rtl/objects/properties.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TZYKDockSpeedButton)
void TZYKDockSpeedButton::Describe(ClassBuilder<TZYKDockSpeedButton>& c) {
  DescribeDocking(c);
  c.Publish("Style");
}

void TZYKDockSpeedButton::Create(TComponent* owner) {
  Inherited::Create(owner);
  InitDocking();
}

void TZYKDockSpeedButton::Loaded() {
  Inherited::Loaded();
  DockControl();
}

void TZYKDockSpeedButton::Notification(TComponent* component, TOperation operation) {
  Inherited::Notification(component, operation);
  NotifyDocking(component, operation);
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

ZYK_CLASS_DEFINITION(TZYKDockOfficeButton)
void TZYKDockOfficeButton::Describe(ClassBuilder<TZYKDockOfficeButton>& c) {
  // Its constructor chooses another style, so the style is always written: ubsAutoDetect must survive a form file.
  c.Publish("Style").NoDefault();
}

void TZYKDockOfficeButton::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetOfficeLook();
}

}  // namespace zyk
