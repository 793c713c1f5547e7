// One to four arrow buttons in one face, divided by drawn separators. A left press over a button clicks it at
// once, again after 300 ms and then every 100 ms while the mouse button stays down over it. All looks are drawn
// into a strip of six cells, one per state, and the cell of the current state is shown.
#pragma once

#include <cstdint>

#include <zyk/controls/base/graphic_controls.h>
#include <zyk/controls/base/pool_timer.h>
#include <zyk/platform/vcl/graphics/bitmap.h>

namespace zyk {

ZYK_ENUM(TZYKSingleSpinButton, sbLeft, sbRight, sbUp, sbDown)
using TZYKSpinButtons = Set<TZYKSingleSpinButton>;
/// Which button is pressed; also the index of the state's cell in the strip.
ZYK_ENUM(TZYKSpinButtonState, sbUpper, sbUpDown, sbDownDown, sbLeftDown, sbRightDown, sbDisabled)

class TZYKSpinButton : public TZYKGraphicControl {
  ZYK_CLASS(TZYKSpinButton, TZYKGraphicControl)

 public:
  /// Raises EOutOfResources when the application's timer pool has no timer left.
  void Create(TComponent* owner) override;

  TZYKSpinButtons SpinButtons() const { return spinButtons_; }
  /// An empty set keeps the drawing and hit regions of the last combination.
  void SetSpinButtons(TZYKSpinButtons value);
  TZYKSpinButtonState Down() const { return state_; }
  /// Shows the state's cell at once.
  void SetDown(TZYKSpinButtonState value);
  /// The combination's number, 1 to 15.
  int Layout() const { return layout_; }
  /// The pool timer that repeats the clicks.
  uint16_t RepeatTimer() const { return repeatTimer_.Ident(); }

  TNotifyEvent OnLeftClick;
  TNotifyEvent OnRightClick;
  TNotifyEvent OnTopClick;
  TNotifyEvent OnBottomClick;

 protected:
  void Destroy() override;
  void Paint() override;
  void Dispatch(TMessage& message) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

 private:
  void RepeatTick(TObject* sender);
  void SetRepeating(bool on, uint16_t interval);
  /// The pressed state of the button at a point of the control; sbUpper for none.
  TZYKSpinButtonState HitTest(int x, int y) const;
  void ClickState(TZYKSpinButtonState state);
  void DrawCell(TBitmap& scratch, TZYKSpinButtonState state);
  /// Paints now where the control shows; nowhere else.
  void PaintNow();

  TZYKPoolTimer repeatTimer_;
  Owned<TBitmap> strip_;
  TZYKSpinButtonState state_ = sbUpper;
  TZYKSpinButtonState previous_ = sbUpper;
  bool tracking_ = false;
  TZYKSpinButtons spinButtons_{sbUp};
  int layout_ = 1;
  uint16_t repeatInterval_ = 100;
};

}  // namespace zyk
