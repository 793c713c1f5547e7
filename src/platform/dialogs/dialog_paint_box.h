// A surface that a dialog paints on in OnPaint, with a window of its own, as a dialog's parts have: it shows above
// a program's form that the dialog holds, and a program finds it by its identifier.
#pragma once

#include <zyk/platform/vcl/controls/win_control.h>

namespace zyk {

class TDialogPaintBox : public TCustomControl {
  ZYK_CLASS(TDialogPaintBox, TCustomControl)

 public:
  void Create(TComponent* owner) override;
  TNotifyEvent OnPaint;

 protected:
  void Paint() override;
};

}  // namespace zyk
