// How text is drawn: a 3D effect with its colours and depths, rotation, and a whole caption that draws itself.
#pragma once

#include <cstdint>
#include <string>

#include <zyk/foundation/base/change_object.h>
#include <zyk/foundation/graphics/drawing_types.h>
#include <zyk/foundation/resources/library_strings.h>  // ZYK_DEFAULTFONT, the face for rotated text
#include <zyk/platform/rtl/geometry.h>
#include <zyk/platform/vcl/graphics/colors.h>
#include <zyk/platform/vcl/graphics/font.h>

namespace zyk {

class TCanvas;

/// A text effect: light and shadow layers, tracing between characters and the look of disabled text.
class TZYK3DCaption : public TZYKObject {
  ZYK_CLASS(TZYK3DCaption, TZYKObject)

 public:
  static constexpr int kLight = 0, kShadow = 1;

  TZYKDisabledStyle DisabledStyle() const { return disabledStyle_; }
  void SetDisabledStyle(TZYKDisabledStyle value);
  /// Offsets of the light and shadow layers in pixels.
  uint8_t Depth(int index) const { return index == kLight ? lightDepth_ : shadowDepth_; }
  void SetDepth(int index, uint8_t value);
  uint8_t LightDepth() const { return lightDepth_; }
  uint8_t ShadowDepth() const { return shadowDepth_; }
  TColor Color(int index) const { return index == kLight ? lightColor_ : shadowColor_; }
  void SetColor(int index, TColor value);
  TColor LightColor() const { return lightColor_; }
  TColor ShadowColor() const { return shadowColor_; }
  TZYKThreeDStyle Style() const { return style_; }
  void SetStyle(TZYKThreeDStyle value);
  /// Extra pixels between characters.
  int32_t Tracing() const { return tracing_; }
  void SetTracing(int32_t value);

  /// From any 3D caption: the seven effect fields, one change.
  void Assign(TPersistent* source) override;

 private:
  TZYKDisabledStyle disabledStyle_ = dsAuto;
  uint8_t lightDepth_ = 1;
  uint8_t shadowDepth_ = 1;
  TColor lightColor_ = clBtnHighlight;
  TColor shadowColor_ = clBtnShadow;
  TZYKThreeDStyle style_ = tdNone;
  int32_t tracing_ = 0;
};

/// A 3D caption that also rotates its text, drawn from an origin inside the text rectangle.
class TZYKFxCaption : public TZYK3DCaption {
  ZYK_CLASS(TZYKFxCaption, TZYK3DCaption)

 public:
  static constexpr int kPosX = 0, kPosY = 1;

  /// Degrees counter-clockwise; 360 is stored as 0.
  TZYKAngle Angle() const { return angle_; }
  void SetAngle(TZYKAngle value);
  uint16_t Pos(int index) const { return index == kPosX ? posX_ : posY_; }
  void SetPos(int index, uint16_t value);
  uint16_t PosX() const { return posX_; }
  uint16_t PosY() const { return posY_; }
  /// Both origins, without a change notification.
  void SetPosXY(uint16_t x, uint16_t y);

  /// From an effect caption: effects, angle and origin, one change; from a plain 3D caption its seven fields.
  void Assign(TPersistent* source) override;

 private:
  TZYKAngle angle_ = 0;
  uint16_t posX_ = 0;
  uint16_t posY_ = 0;
};

/// A complete caption: text, alignment, font, effects and line wrapping; it draws itself.
class TZYKCaption : public TZYKObject {
  ZYK_CLASS(TZYKCaption, TZYKObject)

 public:
  void Create() override;
  /// Made with its text and font settings (an empty name and a size of 0 keep the font's own); `onChange` is
  /// installed last, so that these settings do not reach it. Only a caption made so draws its own text.
  void Create(const std::string& caption, const std::string& fontName, int fontSize, TColor fontColor,
              TNotifyEvent onChange);

  TZYKAlignment Alignment() const { return alignment_; }
  void SetAlignment(TZYKAlignment value);
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& value);
  TFont& Font() const { return *font_; }
  void SetFont(TFont* value) { font_->Assign(value); }
  TZYKFxCaption& FontFx() const { return *fontFx_; }
  void SetFontFx(TZYKFxCaption* value) { fontFx_->Assign(value); }
  bool MultiLine() const { return multiLine_; }
  void SetMultiLine(bool value);

  /// Keeps rotation to scalable fonts, then passes the change on.
  void FontChanged(TObject* sender);
  /// From a caption: font, effects, alignment, text and wrapping, one change.
  void Assign(TPersistent* source) override;

  /// Draws `text` (the own caption when empty and made with its text) into `r`; `color` is the parent colour
  /// of the parent-coloured effects; with dtClip it is clipped to `r` moved by `posOffset` (X in the low 16 bits, Y in
  /// the high, both unsigned).
  void DrawCaption(TCanvas& canvas, const std::string& text, const TRect& r, TZYKDrawTextStyles flags, TColor color,
                   uint32_t posOffset);

 protected:
  void Destroy() override;

 private:
  TZYKAlignment alignment_ = agCenter;
  std::string caption_;
  Owned<TFont> font_;
  Owned<TZYKFxCaption> fontFx_;
  bool multiLine_ = false;
  bool paramsCreated_ = false;
};

}  // namespace zyk
