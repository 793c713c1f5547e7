// The base of components that take over the window procedure of one windowed control of their form, named by
// Control. Several of them on one control form a chain, the last installed first, and may leave it in any order.
// Nothing is hooked at design time.
#pragma once

#include <zyk/foundation/base/change_object.h>
#include <zyk/platform/vcl/controls/win_control.h>
#include <zyk/platform/vcl/graphics/messages.h>

namespace zyk {

class TZYKHookComponent : public TZYKComponent {
  ZYK_CLASS(TZYKHookComponent, TZYKComponent)

 public:
  void Create(TComponent* owner) override;

  TWinControl* Control() const { return control_; }
  /// Unhooks the old control; hooks the new one at once when its window exists, else when loaded or switched on.
  void SetControl(TWinControl* value);
  bool Enabled() const { return enabled_; }
  /// At run time switching on hooks the control and switching off unhooks it.
  void SetEnabled(bool value);
  bool HasControl() const { return control_ != nullptr; }
  /// Whether the control's messages pass through this component.
  bool Hooked() const { return hooked_ != 0; }

 protected:
  void Destroy() override;
  void Loaded() override;
  void Notification(TComponent* component, TOperation operation) override;
  /// Hooks the control when switched on.
  virtual void Init();
  /// Unhooks the control.
  virtual void RestoreState();
  /// Sees each message of the control first; call the inherited one to pass a message on.
  virtual void WndProc(TMessage& message);
  bool Designing() const { return ComponentState().Contains(csDesigning); }

 private:
  friend struct ControlHooks;
  bool HookControl();
  void UnhookControl();
  /// Hands the message to the next hook of the control, or to the control's own procedure.
  void PassOn(TMessage& message);

  TWinControl* control_ = nullptr;
  bool busy_ = false;
  bool enabled_ = true;
  win::HWND hooked_ = 0;
};

}  // namespace zyk
