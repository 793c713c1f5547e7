// How a glyph and a text sit together in a control, a button's drop-down arrow, and a picture's transparency:
// value objects that controls own and publish.
#pragma once

#include <cstdint>

#include <zyk/foundation/base/change_object.h>
#include <zyk/foundation/graphics/drawing_types.h>
#include <zyk/platform/vcl/graphics/colors.h>

namespace zyk {

/// The placement of a glyph-and-text block: where in the control, text beside the glyph, shifts and spacing.
class TZYKGlyphTextLayout : public TZYKObject {
  ZYK_CLASS(TZYKGlyphTextLayout, TZYKObject)

 public:
  static constexpr int kOffsetX = 0, kOffsetY = 1;

  TZYKAlignment Alignment() const { return alignment_; }
  void SetAlignment(TZYKAlignment value);
  TZYKTextArrange AlignText2Glyph() const { return alignText2Glyph_; }
  void SetAlignText2Glyph(TZYKTextArrange value);
  int32_t Offset(int index) const { return index == kOffsetX ? offsetX_ : offsetY_; }
  void SetOffset(int index, int32_t value);
  int32_t OffsetX() const { return offsetX_; }
  int32_t OffsetY() const { return offsetY_; }
  /// Pixels between glyph and text.
  int32_t Spacing() const { return spacing_; }
  void SetSpacing(int32_t value);

  /// From any glyph-and-text layout (a button layout too): the five fields, one change.
  void Assign(TPersistent* source) override;

 protected:
  TZYKAlignment alignment_ = agTopLeft;
  TZYKTextArrange alignText2Glyph_ = taRight;
  int32_t offsetX_ = 0;
  int32_t offsetY_ = 0;
  int32_t spacing_ = 2;
};

/// A button's layout: centred by default, with an optional drop-down arrow.
class TZYKButtonLayout : public TZYKGlyphTextLayout {
  ZYK_CLASS(TZYKButtonLayout, TZYKGlyphTextLayout)

 public:
  static constexpr int kArrowIndent = 0;

  void Create() override;

  bool Arrow() const { return arrow_; }
  void SetArrow(bool value);
  TColor ArrowColor() const { return arrowColor_; }
  void SetArrowColor(TColor value);
  /// Pixels between the arrow and what it stands beside.
  int32_t Integer(int) const { return arrowIndent_; }
  void SetInteger(int index, int32_t value);
  int32_t ArrowIndent() const { return arrowIndent_; }
  TZYKArrowPosition ArrowPosition() const { return arrowPosition_; }
  void SetArrowPosition(TZYKArrowPosition value);
  /// 2..10; the arrow is 2 * size - 1 pixels wide.
  TZYKDDArrowSize ArrowSize() const { return arrowSize_; }
  void SetArrowSize(TZYKDDArrowSize value);

  /// From a button layout: everything, one change; from a plain layout: its five fields, arrow kept.
  void Assign(TPersistent* source) override;

 private:
  bool arrow_ = false;
  TColor arrowColor_ = clBlack;
  int32_t arrowIndent_ = 3;
  TZYKArrowPosition arrowPosition_ = apRightText;
  TZYKDDArrowSize arrowSize_ = 3;
};

/// How a picture control is made transparent.
class TZYKTransparent : public TZYKObject {
  ZYK_CLASS(TZYKTransparent, TZYKObject)

 public:
  /// The colour left out in tpTransparentColor and tpRBTranspColor.
  TColor Color() const { return color_; }
  void SetColor(TColor value);
  TZYKTransparentMode Mode() const { return mode_; }
  void SetStyle(TZYKTransparentMode value);
  /// Whether the owner restores its parent's background (tpRestoreBack, tpRBTranspColor).
  bool GetTransparent() const { return mode_ == tpRestoreBack || mode_ == tpRBTranspColor; }

  void Assign(TPersistent* source) override;

 private:
  TColor color_ = clBtnFace;
  TZYKTransparentMode mode_ = tpNone;
};

}  // namespace zyk
