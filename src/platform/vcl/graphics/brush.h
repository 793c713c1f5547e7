// Brushes: how shapes and rectangles are filled.
#pragma once

#include <zyk/platform/gdi/guards.h>
#include <zyk/platform/rtl/wintypes.h>
#include <zyk/platform/vcl/graphics/colors.h>
#include <zyk/platform/vcl/graphics/graphics_object.h>

namespace zyk {

class TBitmap;

ZYK_ENUM(TBrushStyle, bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross)

class TBrush : public TGraphicsObject {
  ZYK_CLASS(TBrush, TGraphicsObject)

 public:
  TColor Color() const { return color_; }
  /// Also makes a clear brush solid again and ends a pattern.
  void SetColor(TColor value);
  TBrushStyle Style() const { return style_; }
  /// Also ends a pattern.
  void SetStyle(TBrushStyle value);
  /// A pattern, not owned: the caller keeps it alive. nullptr removes it. The pattern is
  /// taken afresh at each use, so a bitmap repainted in place and set again shows anew.
  TBitmap* Bitmap() const { return bitmap_; }
  void SetBitmap(TBitmap* value);
  win::HBRUSH Handle();

  void Assign(TPersistent* source) override;

 protected:
  void Destroy() override;
  void Changed() override;

 private:
  void DropHandle();
  TColor color_ = clWhite;
  TBrushStyle style_ = bsSolid;
  TBitmap* bitmap_ = nullptr;
  bool patternActive_ = false;
  gdi::OwnedObject handle_;
};

}  // namespace zyk
