// A label that shows a glyph of a linked image list together with its text, placed by a glyph-and-text layout,
// inside an optional bevel frame and with a 3D text effect; sized to hold text, glyph, spacing and offsets.
#pragma once

#include <zyk/controls/labels/base_label.h>
#include <zyk/foundation/graphics/bevel.h>
#include <zyk/foundation/graphics/captions.h>
#include <zyk/foundation/graphics/layouts.h>

namespace zyk {

class TZYKCustomGlyphLabel : public TZYKBaseLabel {
  ZYK_CLASS(TZYKCustomGlyphLabel, TZYKBaseLabel)

 public:
  void Create(TComponent* owner) override;

  /// The placement of glyph and text; published as Alignment in place of the plain nine-way one.
  TZYKGlyphTextLayout& GlyphText() const { return *glyphText_; }
  /// Takes over the given layout's values.
  void SetGlyphText(TZYKGlyphTextLayout* value) { glyphText_->Assign(value); }
  TZYK3DCaption& Font3D() const { return *font3D_; }
  void SetFont3D(TZYK3DCaption* value) { font3D_->Assign(value); }
  TZYKBevel& Bevel() const { return *bevel_; }
  void SetBevel(TZYKBevel* value) { bevel_->Assign(value); }

  /// The palette of the linked image list; 0 when no image is linked.
  win::HPALETTE GetPalette();

 protected:
  void Destroy() override;
  void Paint() override;
  void CorrectBounds() override;

 private:
  Owned<TZYKGlyphTextLayout> glyphText_;
  Owned<TZYK3DCaption> font3D_;
  Owned<TZYKBevel> bevel_;
};

class TZYKGlyphLabel : public TZYKCustomGlyphLabel {
  ZYK_CLASS(TZYKGlyphLabel, TZYKCustomGlyphLabel)
  void Anchor() override;
};

}  // namespace zyk
