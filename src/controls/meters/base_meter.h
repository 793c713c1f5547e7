// The base of the library's meters: one value kept in a user range and as a percentage, a bar that fills in one
// of four directions, painted inside the bevel off-screen, and a caption in two colours.
#pragma once

#include <cstdint>

#include <zyk/controls/base/graphic_controls.h>
#include <zyk/foundation/graphics/captions.h>
#include <zyk/foundation/graphics/drawing_types.h>

namespace zyk {

class TZYKBaseMeter : public TZYKGraphicControl {
  ZYK_CLASS(TZYKBaseMeter, TZYKGraphicControl)

 public:
  void Create(TComponent* owner) override;

  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment value);
  TZYKMeterDirection Direction() const { return direction_; }
  void SetDirection(TZYKMeterDirection value);
  int32_t MaxValue() const { return maxValue_; }
  void SetMaxValue(int32_t value);
  int32_t MinValue() const { return minValue_; }
  void SetMinValue(int32_t value);
  /// Ignored when unchanged or outside MinValue..MaxValue; draws at once.
  int32_t UserValue() const { return userValue_; }
  void SetUserValue(int32_t value);
  /// Above 100 becomes 100; draws at once.
  TZYKPercent PercentValue() const { return percentValue_; }
  void SetPercentValue(uint8_t value);
  TZYKMeterTextOptions OptionsText() const { return optionsText_; }
  void SetOptionsText(TZYKMeterTextOptions value);
  bool UseFontColor() const { return useFontColor_; }
  void SetUseFontColor(bool value);
  TZYK3DCaption& Font3D() const { return *font3D_; }
  void SetFont3D(TZYK3DCaption* value) { font3D_->Assign(value); }
  uint8_t Delta() const { return delta_; }
  /// A plain store: no repaint.
  void SetDelta(uint8_t value) { delta_ = value; }

  /// The step of StepAdd and StepSub.
  TZYKPercent Step = 10;

  /// Raise or lower the percentage (within 0..100) and draw; UserValue stays.
  void Add(uint8_t n);
  void Sub(uint8_t n);
  void StepAdd() { Add(Step); }
  void StepSub() { Sub(Step); }

  /// The percentage of a user value in the range, rounded and limited to 0..100.
  int32_t GetPercentValue(int32_t value) const;
  /// The filled length of `size` at `value` percent.
  static int32_t GetExtend(uint8_t value, int32_t size);

 protected:
  void Destroy() override;
  void Loaded() override;
  void Paint() override;
  void Dispatch(TMessage& message) override;

  /// Automatic sizing; true when it changed the size.
  virtual bool CorrectBounds() { return false; }
  /// Paints the bar on the off-screen canvas: `dest` filled, `notDest` empty, `area` the whole bar.
  virtual void DrawBar(TCanvas& canvas, const TRect& dest, const TRect& notDest, const TRect& area) {}
  /// Paints the bar area at once.
  virtual void Draw();
  /// The percentage shown.
  virtual TZYKPercent GetDrawValue() { return percentValue_; }

  /// The caption over the bar: in the background colour over `dest`, over `notDest` in `color` (with
  /// `useColor`) or the font colour; with UseFontColor in the font colour throughout.
  void DrawCaption(TCanvas& canvas, const TRect& dest, const TRect& notDest, const TRect& area, bool useColor,
                   TColor color);

  /// Set while CorrectBounds has just changed the size; Paint clears it.
  bool boundsCorrected_ = false;

 private:
  /// Stores a range, swapping crossed ends, clamps UserValue and recomputes the percentage.
  void ApplyRange(int32_t a, int32_t b);
  /// The user value of a percentage, rounded.
  int32_t UserOfPercent(TZYKPercent percent) const;
  bool Loading() const;

  Owned<TZYK3DCaption> font3D_;
  TAlignment alignment_ = taCenter;
  TZYKMeterDirection direction_ = mdHorizontal;
  int32_t maxValue_ = 100;
  int32_t minValue_ = 0;
  TZYKPercent percentValue_ = 0;
  uint8_t lastDrawn_ = 0;
  TRect barRect_{};
  TZYKMeterTextOptions optionsText_ = toNoText;
  bool useFontColor_ = false;
  int32_t userValue_ = 0;
  uint8_t delta_ = 1;
  // Which of the two values a form file gave, so that loading ends with the one it read.
  bool userRead_ = false;
  bool percentRead_ = false;
};

}  // namespace zyk
