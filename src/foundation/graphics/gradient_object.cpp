/*
 * Keeps a gradient's settings together with the colour steps derived from them, so that painting
 * only hands a finished list to ZYKGradientPaintExt. A setter that sees a new value stores it and
 * calls Change, which rebuilds the steps and the optional palette before the notification goes on.
 * Create must run before painting, as the list is empty until then.
 */
#include <zyk/foundation/graphics/gradient_object.h>

#include <zyk/platform/gdi/dc/objects.h>
#include <zyk/platform/gdi/dc/palette.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/vcl/graphics/canvas.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TZYKGradient)
void TZYKGradient::Describe(ClassBuilder<TZYKGradient>& c) {
  c.Published("Color", &TZYKGradient::Color, &TZYKGradient::SetColor).Default(clBlue);
  c.Published("ColorCount", &TZYKGradient::ColorCount, &TZYKGradient::SetColorCount).Default(16);
  c.Published("Style", &TZYKGradient::Style, &TZYKGradient::SetStyle).Default(gstVertical);
  c.Published("EndColor", &TZYKGradient::EndColor, &TZYKGradient::SetEndColor).Default(clBlack);
  c.Published("PaletteRealize", &TZYKGradient::PaletteRealize, &TZYKGradient::SetPaletteRealize).Default(false);
}

void TZYKGradient::Create() {
  Inherited::Create();
  // Called directly rather than through Change, so the first steps are built without a
  // notification.
  MakeColors();
}

void TZYKGradient::Destroy() {
  FreeColors();
  Inherited::Destroy();
}

void TZYKGradient::FreeColors() {
  palette_.Reset();
  colorList_.clear();
}

void TZYKGradient::MakeColors() {
  // The old palette goes too: with PaletteRealize off palette_ stays empty, and a handle taken
  // earlier from GetPalette must not be kept across a rebuild, even one caused by a new style.
  FreeColors();
  ZYKGradientCreateColorList(color_, endColor_, colorCount_, &colorList_);
  if (paletteRealize_) palette_.Reset(ZYKGradientCreatePalette(&colorList_));
}

void TZYKGradient::Change() {
  // Steps come first, so that a listener repainting on the notification finds the new colours.
  MakeColors();
  Inherited::Change();
}

void TZYKGradient::SetColor(TColor value) {
  if (value == color_) return;
  color_ = value;
  Change();
}

void TZYKGradient::SetColorCount(TZYKColorCount value) {
  if (value == colorCount_) return;
  colorCount_ = value;
  Change();
}

void TZYKGradient::SetEndColor(TColor value) {
  if (value == endColor_) return;
  endColor_ = value;
  Change();
}

void TZYKGradient::SetPaletteRealize(bool value) {
  if (value == paletteRealize_) return;
  paletteRealize_ = value;
  Change();
}

void TZYKGradient::SetStyle(TZYKGradientStyle value) {
  if (value == style_) return;
  style_ = value;
  Change();
}

void TZYKGradient::Assign(TPersistent* source) {
  auto* other = dynamic_cast<TZYKGradient*>(source);
  if (!other) {
    Inherited::Assign(source);
    return;
  }
  BeginUpdate();
  // Only settings are copied. The steps and the palette are rebuilt from them, so two gradients
  // never own the same palette handle.
  colorCount_ = other->colorCount_;
  color_ = other->color_;
  style_ = other->style_;
  endColor_ = other->endColor_;
  paletteRealize_ = other->paletteRealize_;
  Endupdate(true);
}

void TZYKGradient::PaintGradient(TCanvas& canvas, const TRect& rect) {
  // Without kGradientClip an elliptic gradient may paint outside rect; a caller that minds has to
  // clip the canvas itself.
  ZYKGradientPaintExt(canvas, rect, style_, &colorList_, palette_.Get(), paletteRealize_ ? kGradientPalette : 0, 0);
}

void TZYKGradient::SetRealPalette(TCanvas& canvas) {
  if (!paletteRealize_) return;
  win::SelectPalette(canvas.Handle(), palette_.Get(), false);
  win::RealizePalette(canvas.Handle());
}

}  // namespace zyk
