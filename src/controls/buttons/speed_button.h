// Speed buttons: the graphic button with a painted face in one of the library's button styles, a combo part with
// a drop-down arrow, and the standard glyph kinds. The office button is flat and not opaque; the explorer button
// is a transparent office button in the explorer look.
#pragma once

#include <zyk/controls/buttons/faces/glyph_kind.h>
#include <zyk/controls/buttons/graphic_button.h>

namespace zyk {

/// Pixels between the outer edge of a face of the style and its content.
int ZYKButtonFrameWidth(TZYKUserButtonStyle style);

class TZYKCustomSpeedButton : public TZYKBaseGraphicButton {
  ZYK_CLASS(TZYKCustomSpeedButton, TZYKBaseGraphicButton)

 public:
  void Create(TComponent* owner) override;

  TZYKUserButtonStyle Style() const { return style_; }
  /// The flat-uncoloured, navigator and explorer styles take explorer glyphs; the two explorer styles make the
  /// button transparent, and leaving them makes it opaque again.
  void SetStyle(TZYKUserButtonStyle value);
  TZYKGlyphKind GlyphKind() const { return glyphKind_; }
  /// A standard kind replaces the glyph (and drops a linked image list); gkCustom takes the image list's item
  /// again, or empties the glyph.
  void SetGlyphKind(TZYKGlyphKind value);
  /// Whether the glyph shows grey until the mouse is over it (the explorer glyph style).
  bool UnColorMain() const { return GlyphHolder().Style() == gsExplorer; }
  void SetUnColorMain(bool value);

 protected:
  void Paint() override;
  void GetIMLChange(TObject* sender) override;
  /// The office look of the constructors: flat, not opaque, hot tracking, 23 x 22; such a button also repaints
  /// when the mouse comes or goes while it is pressed in its group.
  void SetOfficeLook();
  bool IsCustom() const override { return !ImageList() || glyphKind_ != gkCustom; }
  bool HotChangeRepaints() const override;
  bool MouseOverRepaints() const override;

 private:
  /// The main face and the combo part of the client rectangle.
  void FaceParts(TRect& main, TRect& combo) const;

  TZYKUserButtonStyle style_ = ubsAutoDetect;
  TZYKGlyphKind glyphKind_ = gkCustom;
  bool officeLook_ = false;
};

class TZYKSpeedButton : public TZYKCustomSpeedButton {
  ZYK_CLASS(TZYKSpeedButton, TZYKCustomSpeedButton)
  void Anchor() override;
};

class TZYKOfficeButton : public TZYKCustomSpeedButton {
  ZYK_CLASS(TZYKOfficeButton, TZYKCustomSpeedButton)

 public:
  void Create(TComponent* owner) override;
};

class TZYKExplorerButton : public TZYKOfficeButton {
  ZYK_CLASS(TZYKExplorerButton, TZYKOfficeButton)

 public:
  void Create(TComponent* owner) override;
  /// Adds the read-only blocks of older versions, "UnColorMain" and "Transparent", one raw byte each.
  void DefineProperties(TFiler& filer) override;
  /// A file that holds no UnColorMain means the default, on, whatever the style read before it chose.
  void Loaded() override;

 private:
  void ReadUnColorMain(bool value);

  bool unColorMainRead_ = false;
};

}  // namespace zyk
