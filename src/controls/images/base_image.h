// The base of the image controls and of the frame animation: the picture inside the bevel, placed by a bitmap
// style, with the palette realised unless QuickDraw; auto size follows the picture.
#pragma once

#include <cstdint>

#include <zyk/controls/base/graphic_controls.h>
#include <zyk/foundation/graphics/drawing_types.h>

namespace zyk {

/// The painters' flag bits that `style` adds: placement, and clipping to the picture rectangle where the picture
/// may overhang it. Without a bevel (`bevelExt` 0) the clip bit is flipped.
uint16_t ZYKImageStyleFlags(TZYKBitmapStyle style, int32_t bevelExt);

class TZYKBaseImage : public TZYKGraphicControl {
  ZYK_CLASS(TZYKBaseImage, TZYKGraphicControl)

 public:
  void Create(TComponent* owner) override;

  /// Off: the picture's palette is selected and realised before it is drawn.
  bool QuickDraw() const { return quickDraw_; }
  void SetQuickDraw(bool value);
  TZYKBitmapStyle Style() const { return style_; }
  void SetStyle(TZYKBitmapStyle value);

  /// The palette of what is shown, 0 for none.
  virtual win::HPALETTE GetPalette() { return 0; }

 protected:
  /// With sbAutosize, fits the control to the picture; answers whether the bounds changed.
  virtual bool CorrectBounds() { return false; }
  /// Auto size to a picture of `width` x `height` (the empty control passes 20 x 20) inside the bevel. A side
  /// that Align dictates is left as it is.
  bool FitTo(int width, int height);
  /// The style's flags added to the transparency flags.
  uint16_t Flags(uint16_t transparency) const { return transparency | ZYKImageStyleFlags(style_, BevelExt()); }
  /// Selects and realises `palette` as a background palette, unless QuickDraw.
  void RealizePalette(win::HPALETTE palette);
  /// The offset of the painters' clip region: Left in the low 16 bits, Top in the high (both wrap).
  uint32_t ClipOffset() const;

 private:
  bool quickDraw_ = true;
  TZYKBitmapStyle style_ = sbNone;
};

}  // namespace zyk
