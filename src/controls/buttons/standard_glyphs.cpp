#include <zyk/controls/buttons/standard_glyphs.h>

#include <zyk/platform/vcl/graphics/xpm.h>

namespace zyk {

namespace {

#include "glyphs/check_box.xpm"
#include "glyphs/check_box_flat.xpm"
#include "glyphs/radio_button.xpm"
#include "glyphs/radio_button_flat.xpm"

// The pictures name the colours of the system that they are drawn in.
constexpr TXpmSymbol kSystemColors[] = {
    {"ButtonFace", clBtnFace}, {"ButtonShadow", clBtnShadow}, {"ButtonHighlight", clBtnHighlight},
    {"DarkShadow", cl3DDkShadow}, {"Light", cl3DLight}, {"Window", clWindow},
    {"WindowText", clWindowText}, {"GrayText", clGrayText},
};

std::span<const char* const> Picture(TZYKStandardGlyph kind, bool flat) {
  if (kind == TZYKStandardGlyph::CheckBox) return flat ? check_box_flat_xpm : check_box_xpm;
  return flat ? radio_button_flat_xpm : radio_button_xpm;
}

}  // namespace

void ZYKStandardGlyphStrip(TBitmap& strip, TZYKStandardGlyph kind, int size, bool flat, TColor background) {
  Owned<TBitmap> drawn(New<TBitmap>());
  LoadXpm(*drawn, Picture(kind, flat), background, kSystemColors);
  if (size == kZYKStandardGlyphSize) {
    strip.Assign(drawn.Get());
    return;
  }
  const int cells = drawn->Width() / kZYKStandardGlyphSize;
  strip.SetSize(0, 0);
  if (size <= 0) return;
  strip.SetSize(cells * size, size);
  for (int n = 0; n < cells; ++n)
    strip.Canvas().CopyRect(Rect(n * size, 0, (n + 1) * size, size), drawn->Canvas(),
                            Rect(n * kZYKStandardGlyphSize, 0, (n + 1) * kZYKStandardGlyphSize, kZYKStandardGlyphSize));
}

}  // namespace zyk
