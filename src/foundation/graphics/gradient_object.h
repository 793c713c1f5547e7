// A colour gradient as a value object: its settings, and the colour steps (and palette) ready for painting.
#pragma once

#include <zyk/foundation/base/change_object.h>
#include <zyk/foundation/graphics/gradient.h>
#include <zyk/platform/gdi/guards.h>

namespace zyk {

class TCanvas;

/// Colour steps from Color to EndColor in one of eight styles; the steps, and with PaletteRealize a palette, are
/// rebuilt whenever a setting changes, so that painting only paints.
class TZYKGradient : public TZYKObject {
  ZYK_CLASS(TZYKGradient, TZYKObject)

 public:
  void Create() override;

  TColor Color() const { return color_; }
  void SetColor(TColor value);
  /// 2..236 steps.
  TZYKColorCount ColorCount() const { return colorCount_; }
  void SetColorCount(TZYKColorCount value);
  TColor EndColor() const { return endColor_; }
  void SetEndColor(TColor value);
  bool PaletteRealize() const { return paletteRealize_; }
  void SetPaletteRealize(bool value);
  TZYKGradientStyle Style() const { return style_; }
  void SetStyle(TZYKGradientStyle value);

  const TZYKColorList& ColorList() const { return colorList_; }
  /// The palette of the steps while PaletteRealize is set, else 0; the gradient owns it.
  win::HPALETTE GetPalette() const { return palette_.Get(); }

  /// Rebuilds the steps, then notifies.
  void Change() override;
  /// From a gradient: its five settings, the steps rebuilt once and one change.
  void Assign(TPersistent* source) override;

  void PaintGradient(TCanvas& canvas, const TRect& rect);
  /// Selects and realises the palette when PaletteRealize is set.
  void SetRealPalette(TCanvas& canvas);

 protected:
  void Destroy() override;

 private:
  void FreeColors();
  void MakeColors();

  TZYKColorCount colorCount_ = 16;
  TColor color_ = clBlue;
  TZYKColorList colorList_;
  TColor endColor_ = clBlack;
  bool paletteRealize_ = false;
  gdi::OwnedObject palette_;
  TZYKGradientStyle style_ = gstVertical;
};

}  // namespace zyk
