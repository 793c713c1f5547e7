// Panels and group boxes: containers with a bevelled edge or an etched frame with a caption.
#pragma once

#include <zyk/platform/vcl/controls/win_control.h>
#include <zyk/platform/vcl/forms/form.h>

namespace zyk {

ZYK_ENUM(TBevelCut, bvNone, bvLowered, bvRaised, bvSpace)
using TBevelWidth = int;
using TBorderWidth = int;
/// A control's own border: bsNone or bsSingle (a sunken edge).
using TBorderStyle = TFormBorderStyle;

/// Draws `width` rings inside `rect`, light or dark on the top and left, the other on the bottom and right,
/// and leaves `rect` inside them.
void Frame3D(TCanvas& canvas, TRect& rect, TColor topColor, TColor bottomColor, int width);

class TCustomPanel : public TCustomControl {
  ZYK_CLASS(TCustomPanel, TCustomControl)

 public:
  void Create(TComponent* owner) override;

  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment value);
  TBevelCut BevelInner() const { return bevelInner_; }
  void SetBevelInner(TBevelCut value);
  TBevelCut BevelOuter() const { return bevelOuter_; }
  void SetBevelOuter(TBevelCut value);
  TBevelWidth BevelWidth() const { return bevelWidth_; }
  void SetBevelWidth(TBevelWidth value);
  /// The gap in the panel's colour between the outer and the inner bevel.
  TBorderWidth BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(TBorderWidth value);
  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle value);

 protected:
  void CreateParams(TCreateParams& params) override;
  void Paint() override;
  void Dispatch(TMessage& message) override;
  /// Aligned children go inside the bevels and the border.
  void AlignControls(TControl* control, TRect& rect) override;

 private:
  int EdgeWidth() const;
  TAlignment alignment_ = taCenter;
  TBevelCut bevelInner_ = bvNone;
  TBevelCut bevelOuter_ = bvRaised;
  TBevelWidth bevelWidth_ = 1;
  TBorderWidth borderWidth_ = 0;
  TBorderStyle borderStyle_ = bsNone;
};

class TPanel : public TCustomPanel {
  ZYK_CLASS(TPanel, TCustomPanel)
  void Anchor() override;
};

class TCustomGroupBox : public TCustomControl {
  ZYK_CLASS(TCustomGroupBox, TCustomControl)

 public:
  void Create(TComponent* owner) override;

 protected:
  void Paint() override;
  void Dispatch(TMessage& message) override;
  /// Aligned children go inside the frame, below the caption.
  void AlignControls(TControl* control, TRect& rect) override;

 private:
  int CaptionHeight();
};

class TGroupBox : public TCustomGroupBox {
  ZYK_CLASS(TGroupBox, TCustomGroupBox)
  void Anchor() override;
};

}  // namespace zyk
