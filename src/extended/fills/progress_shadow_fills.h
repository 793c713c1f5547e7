// Two small windowless fills: a meter whose filled part is painted with a fill object and framed in a 3D border
// style, and a checkered shade over the area it covers.
#pragma once

#include <zyk/controls/base/graphic_controls.h>
#include <zyk/controls/meters/base_meter.h>
#include <zyk/foundation/graphics/drawing_types.h>
#include <zyk/foundation/graphics/fill_object.h>
#include <zyk/platform/vcl/graphics/bitmap.h>

namespace zyk {

/// A meter whose bar is painted by its fill object (brush, bitmap, image-list item or gradient).
class TZYKCustomProgressFill : public TZYKBaseMeter {
  ZYK_CLASS(TZYKCustomProgressFill, TZYKBaseMeter)

 public:
  void Create(TComponent* owner) override;

  /// The frame around the filled part; none while the position is 0.
  TZYKBorderStyle Bar3D() const { return bar3D_; }
  void SetBar3D(TZYKBorderStyle value);
  /// Handed to the fill object: the background of hatched brushes and inner fills.
  TColor BrushBackColor() const { return brushBackColor_; }
  void SetBrushBackColor(TColor value);
  TZYKFillObject& FillObject() const { return *fillObject_; }
  void SetFillObject(TZYKFillObject* value) { fillObject_->Assign(value); }

 protected:
  void Destroy() override;
  /// The linked image-list item becomes the fill's list picture; no link clears it.
  void GetIMLChange(TObject* sender) override;
  void DrawBar(TCanvas& canvas, const TRect& dest, const TRect& notDest, const TRect& area) override;

 private:
  TZYKBorderStyle bar3D_ = lsNone;
  TColor brushBackColor_ = clBtnFace;
  Owned<TZYKFillObject> fillObject_;
};

class TZYKProgressFill : public TZYKCustomProgressFill {
  ZYK_CLASS(TZYKProgressFill, TZYKCustomProgressFill)
  void Anchor() override;

 public:
  /// The percentage.
  TZYKPercent Position() const { return PercentValue(); }
  void SetPosition(uint8_t value) { SetPercentValue(value); }
};

ZYK_ENUM_CLASS(TZYKShadowFillStyle, sfNone, sfShadow, sfFullShadow)

/// Darkens every other pixel of what lies beneath toward ShadowColor, inside the bevel (sfShadow) or over the
/// whole control (sfFullShadow); it paints no background of its own.
class TZYKShadowFill : public TZYKGraphicControl {
  ZYK_CLASS(TZYKShadowFill, TZYKGraphicControl)

 public:
  void Create(TComponent* owner) override;

  /// White is stored as black: a white checker would shade nothing.
  TColor ShadowColor() const { return shadowColor_; }
  void SetColor(TColor value);
  TZYKShadowFillStyle Style() const { return style_; }
  void SetShadowMode(TZYKShadowFillStyle value);
  /// The 8 x 8 pattern: white, with the pixels whose x + y is odd in ShadowColor.
  TBitmap& PatternBitmap() const { return *patternBitmap_; }

 protected:
  void Destroy() override;
  void Paint() override;
  bool GetEmpty() override;

 private:
  TColor shadowColor_ = clBlack;
  Owned<TBitmap> patternBitmap_;
  TZYKShadowFillStyle style_ = TZYKShadowFillStyle::sfShadow;
};

}  // namespace zyk
