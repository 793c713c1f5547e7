// Windowless controls that paint figures: bevels, shapes and paint boxes.
#pragma once

#include <zyk/platform/vcl/controls/win_control.h>

namespace zyk {

ZYK_ENUM(TBevelShape, bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer)
ZYK_ENUM(TBevelStyle, bsLowered, bsRaised)

/// A sunken or raised box, frame or line in the button shadow and highlight colours.
class TBevel : public TGraphicControl {
  ZYK_CLASS(TBevel, TGraphicControl)

 public:
  void Create(TComponent* owner) override;
  TBevelShape Shape() const { return shape_; }
  void SetShape(TBevelShape value);
  TBevelStyle Style() const { return style_; }
  void SetStyle(TBevelStyle value);

 protected:
  void Paint() override;

 private:
  TBevelShape shape_ = bsBox;
  TBevelStyle style_ = bsLowered;
};

ZYK_ENUM(TShapeType, stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle)

/// A rectangle, square, rounded box, ellipse or circle drawn with its pen and filled with its brush.
class TShape : public TGraphicControl {
  ZYK_CLASS(TShape, TGraphicControl)

 public:
  void Create(TComponent* owner) override;
  TShapeType Shape() const { return shape_; }
  void SetShape(TShapeType value);
  TPen& Pen() const { return *pen_; }
  void SetPen(TPen* value) { pen_->Assign(value); }
  TBrush& Brush() const { return *brush_; }
  void SetBrush(TBrush* value) { brush_->Assign(value); }

 protected:
  void Destroy() override;
  void Paint() override;

 private:
  void StyleChanged(TObject*) { Invalidate(); }
  TShapeType shape_ = stRectangle;
  Owned<TPen> pen_;
  Owned<TBrush> brush_;
};

/// A surface for the application to paint on in OnPaint.
class TPaintBox : public TGraphicControl {
  ZYK_CLASS(TPaintBox, TGraphicControl)

 public:
  void Create(TComponent* owner) override;
  TNotifyEvent OnPaint;

 protected:
  void Paint() override;
};

}  // namespace zyk
