// The label whose letters are filled: the text is drawn into a bitmap, the fill into a second one, and the fill is
// copied onto the control through the shape of the letters. With an empty fill, or disabled, it is a plain label.
#pragma once

#include <zyk/controls/labels/custom_label.h>
#include <zyk/foundation/graphics/fill_object.h>

namespace zyk {

class TZYKCustomLabelFill : public TZYKCustomLabel {
  ZYK_CLASS(TZYKCustomLabelFill, TZYKCustomLabel)

 public:
  void Create(TComponent* owner) override;

  /// The background of the text bitmap and of a hatched brush fill; it never shows.
  TColor BrushBackColor() const { return brushBackColor_; }
  void SetBrushBackColor(TColor value);
  TZYKFillObject& FillObject() const { return *fillObject_; }
  void SetFillObject(TZYKFillObject* value) { fillObject_->Assign(value); }
  /// The fill's palette; 0 for a fill without one.
  win::HPALETTE GetPalette() const { return fillObject_->GetPalette(); }

  /// With AutoSize the label keeps the size of its text, in the dimensions its alignment leaves free.
  void SetBounds(int left, int top, int width, int height) override;

 protected:
  void Destroy() override;
  void Paint() override;
  void GetChange(TObject* sender) override;
  void GetIMLChange(TObject* sender) override;
  void Dispatch(TMessage& message) override;

 private:
  /// Draws the text through the fill; the painting flag is set meanwhile.
  void PaintFilled();

  TColor brushBackColor_ = clBtnFace;
  Owned<TZYKFillObject> fillObject_;
  bool correcting_ = false;
};

class TZYKLabelFill : public TZYKCustomLabelFill {
  ZYK_CLASS(TZYKLabelFill, TZYKCustomLabelFill)
  void Anchor() override;
};

}  // namespace zyk
