/*
 * Turns an image style into drawing flags and gives image controls shared sizing, palette and
 * offset helpers. The setters of QuickDraw and Style only ask for a repaint, and only on a real
 * change; sizing to the image is left to FitTo.
 */
#include <zyk/controls/images/base_image.h>

#include <zyk/foundation/bitmaps/bitmap_draw.h>
#include <zyk/platform/gdi/dc/palette.h>
#include <zyk/platform/rtl/objects/properties.h>

namespace zyk {

// With bevelExt 0, sbCenter gives kBmpCenter alone, sbStretch gains kBmpClip and sbNone gives just
// kBmpClip.
uint16_t ZYKImageStyleFlags(TZYKBitmapStyle style, int32_t bevelExt) {
  uint16_t flags = 0;
  switch (style) {
    case sbNone:
    case sbAutosize:
      break;
    case sbCenter:
      flags = kBmpCenter | kBmpClip;
      break;
    case sbStretch:
      flags = kBmpStretch;
      break;
    case sbTile:
      flags = kBmpTile | kBmpClip;
      break;
    case sbKeepAspRatio:
      flags = kBmpStretch | kBmpKeepAspect;
      break;
    case sbKeepWidth:
      flags = kBmpStretch | kBmpKeepHeight | kBmpClip;  // $0211
      break;
    case sbKeepHeight:
      flags = kBmpStretch | kBmpKeepWidth | kBmpClip;  // $0411
      break;
  }
  // Flipped, not cleared: without a bevel the styles that clip draw unclipped and the others clipped.
  if (bevelExt == 0) flags ^= kBmpClip;
  return flags;
}

ZYK_CLASS_DEFINITION(TZYKBaseImage)
void TZYKBaseImage::Describe(ClassBuilder<TZYKBaseImage>& c) {
  c.Property("QuickDraw", &TZYKBaseImage::QuickDraw, &TZYKBaseImage::SetQuickDraw).Default(true);
  c.Property("Style", &TZYKBaseImage::Style, &TZYKBaseImage::SetStyle).Default(sbNone);
}

void TZYKBaseImage::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetControlStyle(ControlStyle() + TControlStyle{csReplicatable});
}

void TZYKBaseImage::SetQuickDraw(bool value) {
  if (value == quickDraw_) return;
  quickDraw_ = value;
  InvalidateControl();
}

void TZYKBaseImage::SetStyle(TZYKBitmapStyle value) {
  if (value == style_) return;
  style_ = value;
  InvalidateControl();
}

// Takes the size without bevels and returns true only if the bounds really changed, even after
// SetBounds. With DblBevelExt 4, a 100 by 50 image asks for 104 by 54; aligned alTop at width 300,
// for 300 by 54.
bool TZYKBaseImage::FitTo(int width, int height) {
  int w = width + DblBevelExt(), h = height + DblBevelExt();
  // Alignment sets these sides again at once; a size asked for them would never stay, and the control would
  // ask again at every paint.
  switch (Align()) {
    case alTop:
    case alBottom:
      w = Width();
      break;
    case alLeft:
    case alRight:
      h = Height();
      break;
    case alClient:
      w = Width(), h = Height();
      break;
    default:
      break;
  }
  if (w == Width() && h == Height()) return false;
  const TRect before = BoundsRect();
  SetBounds(Left(), Top(), w, h);
  return BoundsRect() != before;
}

void TZYKBaseImage::RealizePalette(win::HPALETTE palette) {
  if (quickDraw_ || !palette || !ZYKPaletteWanted()) return;
  // TRUE selects it as a background palette, mapped to colours already in the system palette.
  // Selecting must come before realizing.
  win::SelectPalette(Canvas().Handle(), palette, win::TRUE);
  win::RealizePalette(Canvas().Handle());
}

// Left fills the low word, Top the high one. Narrowing to 16 bits first keeps a negative Left out
// of Top's half: Left -1 and Top 2 give 0x0002FFFF.
uint32_t TZYKBaseImage::ClipOffset() const {
  return static_cast<uint32_t>(static_cast<uint16_t>(Left())) | static_cast<uint32_t>(static_cast<uint16_t>(Top()))
                                                                    << 16;
}

}  // namespace zyk
