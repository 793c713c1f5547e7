// Brushes: a colour and a style, or a pattern bitmap.
#pragma once

#include <zyk/platform/rtl/wintypes.h>
#include <zyk/platform/vcl/graphics/colors.h>
#include <zyk/platform/vcl/graphics/graphics_object.h>

namespace zyk {

class TBitmap;

ZYK_ENUM(TBrushStyle, bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross)

class TBrush : public TGraphicsObject {
  ZYK_CLASS(TBrush, TGraphicsObject)

 public:
  void Assign(TPersistent* source) override;

  /// Setting the colour ends a pattern, and makes a clear brush solid.
  TColor Color() const { return color_; }
  void SetColor(TColor value);
  /// Setting the style ends a pattern. A clear brush draws text transparently.
  TBrushStyle Style() const { return style_; }
  void SetStyle(TBrushStyle value);
  /// Not owned; null removes it. Set again after repainting it in place: the brush is made anew each time.
  TBitmap* Bitmap() const { return bitmap_; }
  void SetBitmap(TBitmap* value);

  win::HBRUSH Handle();

 protected:
  void Destroy() override;

 private:
  void Changed() override;

  TColor color_ = clWhite;
  TBrushStyle style_ = bsSolid;
  TBitmap* bitmap_ = nullptr;
  win::HBRUSH handle_ = 0;
};

}  // namespace zyk
