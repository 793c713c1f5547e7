// The spin edit's own up/down button: a square divided by its diagonal, the upper-left triangle stepping up and
// the lower-right one stepping down. A press steps at once, again after Interval + 200 ms and then every
// Interval ms while the pointer stays on the pressed part. Its four faces are drawn once per size into a strip.
#pragma once

#include <cstdint>

#include <zyk/controls/base/pool_timer.h>
#include <zyk/platform/vcl/controls/graphic_control.h>
#include <zyk/platform/vcl/graphics/bitmap.h>

namespace zyk::zykstdca {

class TZYKSpinButton : public TGraphicControl {
  ZYK_CLASS(TZYKSpinButton, TGraphicControl)

 public:
  /// Raises EOutOfResources when the application's timer pool has no timer left.
  void Create(TComponent* owner) override;

  /// The face shown: 0 normal, 1 up part pressed, 2 down part pressed, 3 disabled.
  enum Face : uint8_t { kNormal, kUpPressed, kDownPressed, kDisabled };
  /// The parts a press can hit.
  enum Part : uint8_t { kNone, kUp, kDown };

  uint16_t Interval() const { return interval_; }
  void SetInterval(uint16_t value) { interval_ = value; }
  Face FaceState() const { return face_; }
  /// The part under a point of the button: the down part when x + y exceeds the side.
  Part PartAt(int x, int y) const { return x + y > Width() ? kDown : kUp; }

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
  void BuildFaceStrip();
  void DrawFace(Face face);
  void SpinRepeatTimer(TObject* sender);
  /// Shows a new face at once, where the button shows.
  void ShowFace(Face face);
  void PaintNow();
  void Fire(Part part);

  TZYKPoolTimer timer_;
  Owned<TBitmap> strip_;
  Face face_ = kNormal;
  Part pressed_ = kNone;
  bool tracking_ = false;
  uint16_t interval_ = 100;
};

}  // namespace zyk::zykstdca
