// A line of text with a window of its own, as dialogs label their controls: a program can find it by its
// identifier, hide it or give it another text. Its accelerator focuses the control it names.
#pragma once

#include <zyk/platform/vcl/controls/win_control.h>

namespace zyk {

class TDialogStatic : public TCustomControl {
  ZYK_CLASS(TDialogStatic, TCustomControl)

 public:
  void Create(TComponent* owner) override;

  TWinControl* FocusControl() const { return focusControl_; }
  void SetFocusControl(TWinControl* value);
  /// Text centred both ways (the sample of the font dialog) rather than at the top left.
  bool Centered() const { return centered_; }
  void SetCentered(bool value);

 protected:
  void Paint() override;
  void Dispatch(TMessage& message) override;
  ZYK_NOTIFIED_OF_REMOVALS_ONLY;
  void Notification(TComponent* component, TOperation operation) override;

 private:
  TWinControl* focusControl_ = nullptr;
  bool centered_ = false;
};

}  // namespace zyk
