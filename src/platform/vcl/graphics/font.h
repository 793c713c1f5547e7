// Fonts: face, size, colour and style, with the system font handle made on demand.
#pragma once

#include <string>

#include <zyk/platform/rtl/set.h>
#include <zyk/platform/rtl/typeinfo.h>
#include <zyk/platform/rtl/wintypes.h>
#include <zyk/platform/vcl/graphics/colors.h>
#include <zyk/platform/vcl/graphics/graphics_object.h>

namespace zyk {

ZYK_ENUM(TFontStyle, fsBold, fsItalic, fsUnderline, fsStrikeOut)
using TFontStyles = Set<TFontStyle>;
ZYK_ENUM(TFontPitch, fpDefault, fpVariable, fpFixed)
using TFontCharset = uint8_t;
ZYK_NAMED_STRING(TFontName)

class TFont : public TGraphicsObject {
  ZYK_CLASS(TFont, TGraphicsObject)

 public:
  /// Pixels per inch that Size converts through.
  static constexpr int kPixelsPerInch = 96;

  void Assign(TPersistent* source) override;

  TFontName Name() const { return name_; }
  void SetName(const TFontName& value);
  /// Points, read back through the pixel height.
  int Size() const;
  void SetSize(int points);
  /// Pixels: negative is the character height, positive the cell height.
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

  /// The font handle, made on first use and owned by the font.
  win::HFONT Handle();
  /// Takes ownership; name, height and style are read from it. Its escapement stays until the size changes or
  /// another font is assigned.
  void SetHandle(win::HFONT font);

 protected:
  void Destroy() override;

 private:
  void Changed() override;
  void FreeHandle();

  TFontName name_ = std::string("MS Sans Serif");
  int height_ = -11;
  TColor color_ = clWindowText;
  TFontStyles style_;
  TFontPitch pitch_ = fpDefault;
  TFontCharset charset_ = 1;  // DEFAULT_CHARSET
  int escapement_ = 0;
  win::HFONT handle_ = 0;
};

}  // namespace zyk
