// The group box: a frame with a caption on any of the four sides, at the start, the centre or the end of the
// side; on the left and right sides the caption is rotated. It keeps the parent panel's background picture and
// transparency, and children are laid out clear of the caption band.
#pragma once

#include <zyk/controls/panels/parent_panel.h>
#include <zyk/foundation/graphics/captions.h>
#include <zyk/platform/vcl/graphics/font.h>

namespace zyk {

/// The side, then where along it in the direction of the text (the left side reads upwards).
ZYK_ENUM(TZYKGroupCaptionAlign, gcaTopLeft, gcaTopCenter, gcaTopRight, gcaLeftBottom, gcaLeftCenter, gcaLeftTop,
         gcaBottomLeft, gcaBottomCenter, gcaBottomRight, gcaRightTop, gcaRightCenter, gcaRightBottom)

class TZYKCustomGroupBox : public TZYKCustomParentPanel {
  ZYK_CLASS(TZYKCustomGroupBox, TZYKCustomParentPanel)

 public:
  void Create(TComponent* owner) override;

  TZYKGroupCaptionAlign Alignment() const { return alignment_; }
  void SetAlignCaption(TZYKGroupCaptionAlign value);
  int32_t CaptionOffset() const { return captionOffset_; }
  void SetCaptionOffset(int32_t value);
  /// An "&" underlines the next character; off, prefixes are drawn as they stand.
  bool ShowAccelChar() const { return showAccelChar_; }
  void SetAccelChar(bool value);
  TFont& CaptionFont() const { return *captionFont_; }
  void SetCaptionFont(TFont* value) { captionFont_->Assign(value); }
  /// The caption font follows the control's font; a direct change of the caption font clears it.
  bool CaptionParentFont() const { return captionParentFont_; }
  void SetCaptionParentFont(bool value);
  TZYK3DCaption& CaptionFont3D() const { return *font3D_; }
  void SetFont3D(TZYK3DCaption* value) { font3D_->Assign(value); }
  /// The height of the caption band.
  int32_t GetCaptionHeight() const { return captionHeight_; }

 protected:
  void Destroy() override;
  void AlignControls(TControl* control, TRect& rect) override;
  void Paint() override;
  void GetChange(TObject* sender) override;
  void Dispatch(TMessage& message) override;

 private:
  void ComputeCaption();

  Owned<TFont> captionFont_;
  Owned<TZYK3DCaption> font3D_;
  Owned<TZYKFxCaption> fx_;  // the effect with the side's rotation
  TZYKGroupCaptionAlign alignment_ = gcaTopLeft;
  int32_t captionOffset_ = 8;
  int32_t captionHeight_ = 0;
  bool showAccelChar_ = true;
  bool captionParentFont_ = true;
};

/// The group box of the palette: only published properties of its own.
class TZYKGroupBox : public TZYKCustomGroupBox {
  ZYK_CLASS(TZYKGroupBox, TZYKCustomGroupBox)
  void Anchor() override;
};

}  // namespace zyk
