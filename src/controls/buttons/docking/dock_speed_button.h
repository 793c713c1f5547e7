// Speed buttons that dock beside a windowed control, as beside an edit field: they stand at a margin on one
// side, follow the control, can take its height or width and move it along, and focus it when pressed.
// Re-creating the control's window ends the docking.
#pragma once

#include <zyk/controls/buttons/docking/docking_button.h>
#include <zyk/controls/buttons/speed_button.h>

namespace zyk {

class TZYKDockSpeedButton : public TZYKDockingButton<TZYKCustomSpeedButton> {
  ZYK_CLASS(TZYKDockSpeedButton, TZYKDockingButton<TZYKCustomSpeedButton>)

 public:
  void Create(TComponent* owner) override;

 protected:
  void Loaded() override;
  void Notification(TComponent* component, TOperation operation) override;
  void BoundsChange(TZYKBoundsChangeStates state) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
};

class TZYKDockOfficeButton : public TZYKDockSpeedButton {
  ZYK_CLASS(TZYKDockOfficeButton, TZYKDockSpeedButton)

 public:
  void Create(TComponent* owner) override;
};

}  // namespace zyk
