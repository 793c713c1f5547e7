/*
 * Paints bevels and shapes with canvas calls and hands the paint box's surface to its OnPaint
 * handler. The setters for shape and style store a new value and call Invalidate, leaving the
 * drawing to Paint; an equal value causes no repaint. TShape also owns a pen and a brush, whose
 * change events lead to the same repaint.
 */
#include <zyk/platform/vcl/stdctrls/graphic_controls.h>

#include <algorithm>

#include <zyk/platform/rtl/objects/properties.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TBevel)
void TBevel::Describe(ClassBuilder<TBevel>& c) {
  c.Publish({"Align", "ParentShowHint", "Hint", "ShowHint", "Visible"});
  // The defaults repeat the initial values of the fields in the class and have to change together
  // with them.
  c.Published("Shape", &TBevel::Shape, &TBevel::SetShape).Default(bsBox);
  c.Published("Style", &TBevel::Style, &TBevel::SetStyle).Default(bsLowered);
}

void TBevel::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetControlStyle(ControlStyle() + TControlStyle{csReplicatable});
  SetBounds(0, 0, 50, 50);
}

void TBevel::SetShape(TBevelShape value) {
  if (value == shape_) return;
  shape_ = value;
  Invalidate();
}

void TBevel::SetStyle(TBevelStyle value) {
  if (value == style_) return;
  style_ = value;
  Invalidate();
}

void TBevel::Paint() {
  TCanvas& canvas = Canvas();
  // Lowered: shadow on the top and left, light on the bottom and right; raised the other way round.
  const TColor first = style_ == bsLowered ? clBtnShadow : clBtnHighlight;
  const TColor second = style_ == bsLowered ? clBtnHighlight : clBtnShadow;
  const int w = Width(), h = Height();
  // LineTo leaves out its end point, so a line to x2 = w colours the pixels up to w - 1.
  auto line = [&](TColor color, int x1, int y1, int x2, int y2) {
    canvas.Pen().SetColor(color);
    canvas.Pen().SetWidth(1);
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
  };
  // Each side starts on the corner that the side before it left out. The last one runs to left - 1
  // so that it includes the bottom left corner, which therefore ends up in the bottomRight colour.
  auto box = [&](TColor topLeft, TColor bottomRight, int left, int top, int right, int bottom) {
    line(topLeft, left, bottom, left, top);
    line(topLeft, left, top, right, top);
    line(bottomRight, right, top, right, bottom);
    line(bottomRight, right, bottom, left - 1, bottom);
  };
  switch (shape_) {
    case bsBox:
      box(first, second, 0, 0, w - 1, h - 1);
      break;
    case bsFrame:
      // Two boxes one pixel apart: an etched groove, or a ridge when raised.
      box(second, second, 1, 1, w - 1, h - 1);
      // The two outlines cross at (1, h - 2) and (w - 2, 1); drawn last, this one covers the other
      // there.
      box(first, first, 0, 0, w - 2, h - 2);
      break;
    case bsTopLine:
      line(first, 0, 0, w, 0);
      line(second, 0, 1, w, 1);
      break;
    case bsBottomLine:
      line(first, 0, h - 2, w, h - 2);
      line(second, 0, h - 1, w, h - 1);
      break;
    case bsLeftLine:
      line(first, 0, 0, 0, h);
      line(second, 1, 0, 1, h);
      break;
    case bsRightLine:
      line(first, w - 2, 0, w - 2, h);
      line(second, w - 1, 0, w - 1, h);
      break;
    // Takes up room in the layout and paints nothing.
    case bsSpacer:
      break;
  }
}

ZYK_CLASS_DEFINITION(TShape)
void TShape::Describe(ClassBuilder<TShape>& c) {
  c.Publish(
      {"Align", "Enabled", "ParentShowHint", "Hint", "ShowHint", "Visible", "OnMouseDown", "OnMouseMove", "OnMouseUp"});
  c.Published("Brush", &TShape::Brush, &TShape::SetBrush);
  c.Published("Pen", &TShape::Pen, &TShape::SetPen);
  c.Published("Shape", &TShape::Shape, &TShape::SetShape).Default(stRectangle);
}

void TShape::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetControlStyle(ControlStyle() + TControlStyle{csReplicatable});
  SetBounds(0, 0, 65, 65);
  // SetPen and SetBrush assign into these objects and never replace them, so the handlers bound
  // here stay in force. They also catch changes made directly, such as a new colour set through
  // Pen().
  pen_ = MakeOwned<TPen>();
  pen_->OnChange = TNotifyEvent::Bind(this, &TShape::StyleChanged);
  brush_ = MakeOwned<TBrush>();
  brush_->OnChange = TNotifyEvent::Bind(this, &TShape::StyleChanged);
}

void TShape::Destroy() {
  pen_.Reset();
  brush_.Reset();
  Inherited::Destroy();
}

void TShape::SetShape(TShapeType value) {
  if (value == shape_) return;
  shape_ = value;
  Invalidate();
}

void TShape::Paint() {
  TCanvas& canvas = Canvas();
  canvas.SetPen(pen_.Get());
  canvas.SetBrush(brush_.Get());
  // The outline lies inside the control whatever the pen's width.
  const int pw = pen_->Width();
  // Half the pen lies on each side of the outline. At 65 pixels wide, a pen of 3 gives x = 1 and w
  // = 63, so Rectangle runs from 1 to 64 and the thick line covers pixels 0 to 64.
  int x = pw / 2, y = x;
  int w = Width() - pw + 1, h = Height() - pw + 1;
  // A pen of width 0 still draws one pixel, so it gets the same box as width 1: 65 - 0 + 1 - 1 =
  // 65.
  if (pw == 0) {
    --w;
    --h;
  }
  // The equal-sided shapes take the shorter side and are centred along the longer one: with w =
  // 100 and h = 60, x moves by 20 and w becomes 60.
  if (w < h && (shape_ == stSquare || shape_ == stRoundSquare || shape_ == stCircle)) {
    y += (h - w) / 2;
    h = w;
  } else if (h < w && (shape_ == stSquare || shape_ == stRoundSquare || shape_ == stCircle)) {
    x += (w - h) / 2;
    w = h;
  }
  switch (shape_) {
    case stRectangle:
    case stSquare:
      canvas.Rectangle(x, y, x + w, y + h);
      break;
    case stRoundRect:
    case stRoundSquare:
      // The ellipse that rounds the corners is a quarter of the shorter side across: 65 / 4 = 16
      // at the default size.
      canvas.RoundRect(x, y, x + w, y + h, std::min(w, h) / 4, std::min(w, h) / 4);
      break;
    case stEllipse:
    case stCircle:
      canvas.Ellipse(x, y, x + w, y + h);
      break;
  }
}

ZYK_CLASS_DEFINITION(TPaintBox)
void TPaintBox::Describe(ClassBuilder<TPaintBox>& c) {
  c.Publish({"Align", "Color", "Font", "ParentColor", "ParentFont", "ParentShowHint", "Hint", "ShowHint", "Visible",
             "Enabled", "OnClick", "OnDblClick", "OnMouseDown", "OnMouseMove", "OnMouseUp"});
  c.Published("OnPaint", &TPaintBox::OnPaint);
}

void TPaintBox::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetControlStyle(ControlStyle() + TControlStyle{csReplicatable});
  SetBounds(0, 0, 105, 105);
}

void TPaintBox::Paint() {
  // Set anew for each paint, so the handler starts from the control's own font and colour. No
  // background is filled here; that is left to the handler.
  Canvas().SetFont(&Font());
  Canvas().Brush().SetColor(Color());
  OnPaint(this);
}

}  // namespace zyk
