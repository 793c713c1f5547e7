// A graphic control that is only a frame: an edge on chosen sides, a diagonal edge from corner to corner, or one of
// the library's standard frames. What lies beneath shows through unless the edge is filled.
#pragma once

#include <zyk/controls/base/graphic_controls.h>
#include <zyk/foundation/graphics/drawing_types.h>

namespace zyk {

ZYK_ENUM(TZYKDrawEdgeStyle, esEdge, esDiagonal, esStandard)
/// The corner at which a diagonal edge ends; it starts at the opposite one.
ZYK_ENUM(TZYKDiagonalStyle, dsEndBottomLeft, dsEndBottomRight, dsEndTopLeft, dsEndTopRight)

class TZYKDrawEdge : public TZYKBaseGraphicControl {
  ZYK_CLASS(TZYKDrawEdge, TZYKBaseGraphicControl)

 public:
  void Create(TComponent* owner) override;

  TZYKDiagonalStyle DiagonalStyle() const { return diagonalStyle_; }
  void SetDiagonal(TZYKDiagonalStyle value) { Change(diagonalStyle_, value); }
  TZYKEdgeStyle EdgeStyle() const { return edgeStyle_; }
  void SetEdgeStyle(TZYKEdgeStyle value) { Change(edgeStyle_, value); }
  /// 0 Filled (the interior in the button-face colour), 1 Soft; other indexes only repaint.
  bool GetBoolean(int index) const { return index == 0 ? filled_ : soft_; }
  void SetBoolean(int index, bool value);
  bool Filled() const { return filled_; }
  bool Soft() const { return soft_; }
  TZYKFrameSides FrameSides() const { return frameSides_; }
  void SetFrame(TZYKFrameSides value) { Change(frameSides_, value); }
  TZYKBorderStyle StandardStyle() const { return standardStyle_; }
  void SetShape(TZYKBorderStyle value) { Change(standardStyle_, value); }
  TZYKDrawEdgeStyle Style() const { return style_; }
  void SetStyle(TZYKDrawEdgeStyle value) { Change(style_, value); }

 protected:
  void Paint() override;

 private:
  template <class T>
  void Change(T& field, T value) {
    if (field == value) return;
    field = value;
    Invalidate();
  }

  TZYKDiagonalStyle diagonalStyle_ = dsEndBottomLeft;
  TZYKEdgeStyle edgeStyle_ = etEtched;
  bool filled_ = false;
  TZYKFrameSides frameSides_ = kZYKAllFrameSides;
  TZYKBorderStyle standardStyle_ = lsSingleLowered;
  bool soft_ = false;
  TZYKDrawEdgeStyle style_ = esEdge;
};

}  // namespace zyk
