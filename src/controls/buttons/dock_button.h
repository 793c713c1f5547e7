// A push button that docks beside a windowed control like the docking speed button, and docks again when the
// control's window is re-created.
#pragma once

#include <zyk/controls/base/docking.h>
#include <zyk/controls/buttons/push_button.h>

namespace zyk {

class TZYKDockButton : public TZYKCustomButton {
  ZYK_CLASS(TZYKDockButton, TZYKCustomButton)

 public:
  void Create(TComponent* owner) override;
  /// Adds the read-only block of older versions "AdjustSize", which goes to AdjustDockedSize.
  void DefineProperties(TFiler& filer) override;

  TWinControl* Control() const { return control_; }
  /// Ends the docking of the old control; a new one is asked for a free notification and docked. The button
  /// itself is refused.
  void SetControl(TWinControl* value);
  /// 0 AdjustDockedSize, 1 Docked, 2 ReflectOwnChanges.
  bool GetDockBool(int index) const { return docking_.GetBool(index); }
  void SetDockBool(int index, bool value) { docking_.SetBool(index, value); }
  int32_t Margin() const { return docking_.Margin(); }
  void SetMargin(int32_t value) { docking_.SetMargin(value); }
  TZYKDockPosition Position() const { return docking_.Position(); }
  void SetPosition(TZYKDockPosition value) { docking_.SetPosition(value); }
  bool IsDocked() const { return docking_.IsDocked(); }
  bool Hooked() const { return docking_.Hooked(); }
  void DockControl() { docking_.DockControl(); }

 protected:
  void Destroy() override;
  void Notification(TComponent* component, TOperation operation) override;
  void CreateWnd() override;
  void BoundsChange(TZYKBoundsChangeStates state) override { docking_.PartnerMoved(); }
  void Dispatch(TMessage& message) override;

 private:
  TWinControl* control_ = nullptr;
  TZYKDocking docking_{*this, control_};
};

}  // namespace zyk
