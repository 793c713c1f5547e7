#include <zyk/controls/buttons/docking/dock_button.h>

#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/user/messages/messages.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TZYKDockButton)
void TZYKDockButton::Describe(ClassBuilder<TZYKDockButton>& c) { DescribeDocking(c); }

void TZYKDockButton::Create(TComponent* owner) {
  Inherited::Create(owner);
  InitDocking();
  // The control's window went: the button's own window is made again, whose creation hooks the new one.
  docking_.OnWindowDestroyed = [this] {
    if (HandleAllocated()) win::PostMessage(Handle(), CM_REDOCK, 0, 0);
  };
  SetControlStyle(ControlStyle() - TControlStyle{csSetCaption});
}

void TZYKDockButton::Notification(TComponent* component, TOperation operation) {
  Inherited::Notification(component, operation);
  NotifyDocking(component, operation);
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
