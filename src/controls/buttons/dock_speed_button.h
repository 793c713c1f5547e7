// Speed buttons that dock beside a windowed control, as beside an edit field: they stand at a margin on one
// side, follow the control, can take its height or width and move it along, and focus it when pressed.
// Re-creating the control's window ends the docking.
#pragma once

#include <zyk/controls/base/docking.h>
#include <zyk/controls/buttons/speed_button.h>

namespace zyk {

class TZYKDockSpeedButton : public TZYKCustomSpeedButton {
  ZYK_CLASS(TZYKDockSpeedButton, TZYKCustomSpeedButton)

 public:
  void Create(TComponent* owner) override;
  /// Adds the read-only block of older versions "AdjustSize", which goes to AdjustDockedSize.
  void DefineProperties(TFiler& filer) override;

  TWinControl* Control() const { return control_; }
  /// Ends the docking of the old control; a new one is asked for a free notification and docked.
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
  /// Hooks the control's window and places the button beside it, when docked and not loading.
  void DockControl() { docking_.DockControl(); }

 protected:
  void Destroy() override;
  void Loaded() override;
  void Notification(TComponent* component, TOperation operation) override;
  void BoundsChange(TZYKBoundsChangeStates state) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;

 private:
  TWinControl* control_ = nullptr;
  TZYKDocking docking_{*this, control_};
};

class TZYKDockOfficeButton : public TZYKDockSpeedButton {
  ZYK_CLASS(TZYKDockOfficeButton, TZYKDockSpeedButton)

 public:
  void Create(TComponent* owner) override;
};

}  // namespace zyk
