// Fonts: face, size, style and colour of text.
#pragma once

#include <string>

#include <zyk/platform/gdi/text/font.h>
#include <zyk/platform/rtl/objects/set.h>
#include <zyk/platform/vcl/graphics/colors.h>
#include <zyk/platform/vcl/graphics/graphics_object.h>

namespace zyk {

ZYK_ENUM(TFontStyle, fsBold, fsItalic, fsUnderline, fsStrikeOut)
using TFontStyles = Set<TFontStyle>;
ZYK_ENUM(TFontPitch, fpDefault, fpVariable, fpFixed)
ZYK_NAMED_STRING(TFontName)
using TFontCharset = uint8_t;

/// Screen resolution that sizes in points convert through.
constexpr int kScreenPixelsPerInch = 96;

class TFont : public TGraphicsObject {
  ZYK_CLASS(TFont, TGraphicsObject)

 public:
  TFontName Name() const { return name_; }
  void SetName(const TFontName& value);
  /// Points, read back through the pixel height at 96 dots per inch.
  int Size() const;
  void SetSize(int value);
  /// Pixels: negative gives the character height, positive the cell height.
  int Height() const { return height_; }
  void SetHeight(int value);
  TColor Color() const { return color_; }
  void SetColor(TColor value);
  TFontStyles Style() const { return style_; }
  void SetStyle(TFontStyles value);
  TFontPitch Pitch() const { return pitch_; }
  void SetPitch(TFontPitch value);
  TFontCharset Charset() const { return charset_; }
  void SetCharset(TFontCharset value);

  /// Made on first use; the font keeps it.
  win::HFONT Handle();
  /// Takes over a font handle (and its escapement) until the font is assigned or sized again.
  void SetHandle(win::HFONT value);

  /// Copies every setting; fires OnChange even when nothing differs.
  void Assign(TPersistent* source) override;

 protected:
  void Destroy() override;

 private:
  void DropHandle();
  TFontName name_ = TFontName("MS Sans Serif");
  int height_ = -11;
  TColor color_ = clWindowText;
  TFontStyles style_;
  TFontPitch pitch_ = fpDefault;
  TFontCharset charset_ = win::DEFAULT_CHARSET;
  int escapement_ = 0;
  int orientation_ = 0;
  win::HFONT handle_ = 0;
};

}  // namespace zyk
