// A shadow's settings, and those of a segmented bar: value objects that controls own and publish.
#pragma once

#include <cstdint>

#include <zyk/foundation/base/change_object.h>
#include <zyk/foundation/graphics/drawing_types.h>
#include <zyk/platform/vcl/graphics/colors.h>

namespace zyk {

/// The colour, depth and style of a shadow.
class TZYKShadow : public TZYKObject {
  ZYK_CLASS(TZYKShadow, TZYKObject)

 public:
  TColor Color() const { return color_; }
  void SetColor(TColor value);
  /// Pixels, 0..40.
  TZYKShadowDepth Depth() const { return depth_; }
  void SetDepth(TZYKShadowDepth value);
  TZYKShadowStyle Style() const { return style_; }
  void SetStyle(TZYKShadowStyle value);

  /// From another shadow: all three settings and one change.
  void Assign(TPersistent* source) override;

 private:
  TColor color_ = clBtnShadow;
  TZYKShadowDepth depth_ = 6;
  TZYKShadowStyle style_ = hssSolid;
};

/// A segmented bar: BarCount segments in BarColor, HSpace and VSpace pixels apart.
class TZYKSmallBar : public TZYKObject {
  ZYK_CLASS(TZYKSmallBar, TZYKObject)

 public:
  /// Indices of SetByte.
  static constexpr int kBarCount = 0, kHSpace = 1, kVSpace = 2;

  bool Autosize() const { return autosize_; }
  void SetAutosize(bool value);
  TColor BarColor() const { return barColor_; }
  void SetColor(TColor value);
  uint8_t Byte(int index) const;
  void SetByte(int index, uint8_t value);
  uint8_t BarCount() const { return barCount_; }
  uint8_t HSpace() const { return hSpace_; }
  uint8_t VSpace() const { return vSpace_; }

  /// The size of one segment along a meter of that direction; 0 without segments or for an unknown direction.
  int32_t GetBarExtend(TZYKMeterDirection direction, int32_t width, int32_t height) const;

  void Assign(TPersistent* source) override;

 private:
  bool autosize_ = true;
  uint8_t barCount_ = 10;
  TColor barColor_ = clNavy;
  uint8_t hSpace_ = 3;
  uint8_t vSpace_ = 3;
};

}  // namespace zyk
