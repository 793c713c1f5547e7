// A push button that docks beside a windowed control like the docking speed button, and docks again when the
// control's window is re-created.
#pragma once

#include <zyk/controls/buttons/docking/docking_button.h>
#include <zyk/controls/buttons/push_button.h>

namespace zyk {

class TZYKDockButton : public TZYKDockingButton<TZYKCustomButton> {
  ZYK_CLASS(TZYKDockButton, TZYKDockingButton<TZYKCustomButton>)

 public:
  void Create(TComponent* owner) override;

 protected:
  void Notification(TComponent* component, TOperation operation) override;
  void CreateWnd() override;
  void BoundsChange(TZYKBoundsChangeStates state) override { docking_.PartnerMoved(); }
  void Dispatch(TMessage& message) override;
};

}  // namespace zyk
