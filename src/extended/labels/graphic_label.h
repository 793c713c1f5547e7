// The graphic label: a windowless label that shows its text along an outline of the text transformation engine,
// with per-character sizes and rotations, a perspective extrusion, the 3D and angle settings of an effect caption
// and, optionally, a fill seen through the characters. It can size itself to the transformed text.
#pragma once

#include <string>

#include <zyk/controls/base/graphic_controls.h>
#include <zyk/extended/labels/text_transform.h>
#include <zyk/foundation/graphics/captions.h>
#include <zyk/foundation/graphics/fill_object.h>

namespace zyk {

class TZYKCustomGraphicLabel : public TZYKGraphicControl {
  ZYK_CLASS(TZYKCustomGraphicLabel, TZYKGraphicControl)

 public:
  void Create(TComponent* owner) override;
  /// From another graphic label: the effects, font, fill and engine settings, then one change (sized once);
  /// InvertCaption, BrushBackColor and the caption stay.
  void Assign(TPersistent* source) override;

  TZYKToggle Toggle() const { return settings_.toggle; }
  /// Recalculates only while taToggled is set.
  void SetToggle(TZYKToggle value);
  TZYKFxCaption& FontFx() const { return *fontFx_; }
  void SetFontFX(TZYKFxCaption* value) { fontFx_->Assign(value); }
  /// 2 Factor, 4 PerspectiveDepth (recalculates only with taPerspective); other indices do nothing.
  int32_t GetInteger(int index) const;
  void SetInteger(int index, int32_t value);
  int32_t Factor() const { return settings_.factor; }
  int32_t PerspectiveDepth() const { return settings_.depth; }
  TZYKTransLabelTypes Transform() const { return settings_.transform; }
  void SetTransform(TZYKTransLabelTypes value);
  TZYKTransLabelAttr Attributes() const { return settings_.attributes; }
  void SetTransAttr(TZYKTransLabelAttr value);
  TZYKPerspective Perspective() const { return settings_.perspective; }
  void SetPerspective(TZYKPerspective value);
  /// 1 AutoSize, 2 InvertCaption.
  bool GetBoolean(int index) const { return index == 1 ? autoSize_ : settings_.invert; }
  void SetBoolean(int index, bool value);
  bool AutoSize() const { return autoSize_; }
  bool InvertCaption() const { return settings_.invert; }
  TZYKFillObject& FillObject() const { return *fillObject_; }
  void SetFillObject(TZYKFillObject* value) { fillObject_->Assign(value); }
  /// The background of the fill's text picture, and its transparent key; it never shows.
  TColor BrushBackColor() const { return brushBackColor_; }
  void SetBrushBack(TColor value);
  const TZYKTransformSettings& Settings() const { return settings_; }
  win::HPALETTE GetPalette() const { return fillObject_->GetPalette(); }

  /// The text painted: the caption here; a data-aware label gives its field's text.
  virtual std::string GetLabelText();

  /// With AutoSize, sizes the control to the transformed text; then repaints. Nothing while loading.
  void GetChange(TObject* sender) override;

 protected:
  void Destroy() override;
  void Paint() override;
  void GetIMLChange(TObject* sender) override;
  void Dispatch(TMessage& message) override;

 private:
  bool Loading() const { return ComponentState().Contains(csLoading); }
  void PaintFilled(const TRect& r, const std::string& text);

  TZYKTransformSettings settings_;
  /// The characters' fonts, kept from paint to paint until something changes.
  TZYKTransformFonts fonts_;
  Owned<TZYKFxCaption> fontFx_;
  Owned<TZYKFillObject> fillObject_;
  TColor brushBackColor_ = clBtnFace;
  bool autoSize_ = false;
};

class TZYKGraphicLabel : public TZYKCustomGraphicLabel {
  ZYK_CLASS(TZYKGraphicLabel, TZYKCustomGraphicLabel)
  void Anchor() override;
};

}  // namespace zyk
