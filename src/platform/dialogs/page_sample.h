// The sample page of the page setup dialog: a window of its own, which the dialog's paint hook is given, painted
// by the dialog on each WM_PAINT.
#pragma once

#include <zyk/platform/vcl/controls/win_control.h>

namespace zyk {

class TPageSample : public TCustomControl {
  ZYK_CLASS(TPageSample, TCustomControl)

 public:
  void Create(TComponent* owner) override;
  /// Paints the sample on the control's canvas.
  TNotifyEvent OnPaint;
  using TCustomControl::Canvas;

 protected:
  void Paint() override;
};

}  // namespace zyk
