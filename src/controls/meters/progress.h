// The progress bar: a solid bar with an optional frame, a row of segments (one colour, or one per segment by an
// event) or the application's own drawing; in the segment styles it can size itself to whole segments.
#pragma once

#include <zyk/controls/meters/base_meter.h>
#include <zyk/foundation/graphics/shadow.h>

namespace zyk {

ZYK_ENUM(TZYKProgressStyle, pgBar, pgSmallBar, pgSmallBarColor, pgOwnerDraw)
/// The bar bitmap's canvas, the filled part, the empty part and the whole bar area.
using TZYKProgressPaintEvent =
    Event<void(TObject* sender, TCanvas* canvas, const TRect& dest, const TRect& notDest, const TRect& area)>;
/// The colour of segment `nr` (from 0), preset to the segments' colour.
using TZYKProgressColorEvent = Event<void(TObject* sender, uint8_t nr, TColor& color)>;

class TZYKCustomProgress : public TZYKBaseMeter {
  ZYK_CLASS(TZYKCustomProgress, TZYKBaseMeter)

 public:
  void Create(TComponent* owner) override;

  TColor BarColor() const { return barColor_; }
  void SetBarColor(TColor value);
  TZYKBorderStyle Bar3D() const { return bar3D_; }
  void SetBar3D(TZYKBorderStyle value);
  TZYKSmallBar& SmallBar() const { return *smallBar_; }
  void SetSmallBar(TZYKSmallBar* value) { smallBar_->Assign(value); }
  TZYKProgressStyle Style() const { return style_; }
  void SetStyle(TZYKProgressStyle value);

  TZYKProgressPaintEvent OnPaint;
  TZYKProgressColorEvent OnGetColor;

 protected:
  void Destroy() override;
  void GetChange(TObject* sender) override;
  bool CorrectBounds() override;
  void DrawBar(TCanvas& canvas, const TRect& dest, const TRect& notDest, const TRect& area) override;

 private:
  /// Half a segment's worth of percent in the segment styles (without the percentage shown), else 1.
  void UpdateDelta();
  /// The size along the direction that holds whole segments: `size` itself when it already does.
  int32_t SettledSize(int32_t size, int32_t across) const;

  TColor barColor_ = clNavy;
  TZYKBorderStyle bar3D_ = lsNone;
  Owned<TZYKSmallBar> smallBar_;
  TZYKProgressStyle style_ = pgSmallBar;
};

class TZYKProgress : public TZYKCustomProgress {
  ZYK_CLASS(TZYKProgress, TZYKCustomProgress)
  void Anchor() override;

 public:
  /// The percentage.
  TZYKPercent Position() const { return PercentValue(); }
  void SetPosition(uint8_t value) { SetPercentValue(value); }
};

}  // namespace zyk
