// What the library's buttons hold alike, windowless or windowed: the glyph, the layout of glyph and caption, the
// caption's font effects, and a drop-down menu with where it opens.
#pragma once

#include <cstdint>
#include <string_view>

#include <zyk/foundation/glyphs/glyph_cache.h>
#include <zyk/foundation/graphics/captions.h>
#include <zyk/foundation/graphics/layouts.h>

namespace zyk {

class TPopupMenu;
class TControl;

/// Milliseconds between repeated clicks of a held button, unless set.
inline constexpr uint16_t kZYKDefaultRepeatingInterval = 100;

/// The glyph, its layout with the caption, and the caption's font effects of one button.
class TZYKButtonParts {
 public:
  /// Makes the parts: `changed` hears of the glyph's and the layout's changes, `fontFxChanged` of the effects'.
  void Create(TNotifyEvent changed, TNotifyEvent fontFxChanged);
  /// Silences the parts and frees them.
  void Destroy();

  TZYKButtonLayout& Layout() const { return *layout_; }
  TZYKFxCaption& FontFx() const { return *fontFx_; }
  TZYKGlyph& Glyph() const { return *glyph_; }
  bool Made() const { return static_cast<bool>(glyph_); }

  /// A turned caption needs a TrueType font. When `font` (TrueType or not: `trueType`) cannot turn, a change of
  /// the font (`sender` is the font) takes the angle back, and a change of the angle the default face instead.
  /// Answers false when the face was changed, whose change comes back through the font.
  bool KeepTurnable(TFont& font, TObject* sender, bool trueType) const;
  /// Paints the glyph and the caption in `r`, in the canvas's font.
  void DrawGlyphAndText(TCanvas& canvas, std::string_view caption, const TRect& r, TZYKButtonState state, bool enabled,
                        bool multiLine) const;

 private:
  Owned<TZYKButtonLayout> layout_;
  Owned<TZYKFxCaption> fontFx_;
  Owned<TZYKGlyph> glyph_;
};

/// The drop-down menu of a button and where it opens.
class TZYKButtonDropDown {
 public:
  TPopupMenu* Menu() const { return menu_; }
  /// Answers whether the menu changed; the button hears when a new menu is freed.
  bool SetMenu(TPopupMenu* value, TComponent& button);
  /// To be called from the button's Notification: answers whether the freed component was the menu.
  bool Forget(TComponent* component, TOperation operation);
  /// Offset of the menu along the button's edge, in pixels.
  int32_t Indent() const { return indent_; }
  bool SetIndent(int32_t value);
  /// The menu opens at the right edge instead of below.
  bool Right() const { return right_; }
  bool SetRight(bool value);

  /// Opens the menu below the button or beside it and returns when it has closed.
  void Popup(TControl& button) const;
  /// The click that closed the menu must not reach the button: the mouse messages waiting for `window` (0: for
  /// any window) are dropped, and whoever holds the mouse lets go of it.
  static void DropClosingClick(win::HWND window);

 private:
  TPopupMenu* menu_ = nullptr;
  int32_t indent_ = 0;
  bool right_ = false;
};

/// A button root with the parts and the drop-down menu, and the accessors its Describe table publishes.
template <class Root>
class TZYKButtonWithParts : public Root {
 public:
  TZYKButtonLayout& ButtonLayout() const { return parts_.Layout(); }
  void SetButtonLayout(TZYKButtonLayout* value) { parts_.Layout().Assign(value); }
  TZYKFxCaption& FontFx() const { return parts_.FontFx(); }
  void SetFontFx(TZYKFxCaption* value) { parts_.FontFx().Assign(value); }
  TZYKGlyph& GlyphHolder() const { return parts_.Glyph(); }
  TBitmap* Glyph() const { return parts_.Glyph().Glyph(); }
  TZYKNumGlyphs NumGlyphs() const { return parts_.Glyph().NumGlyphs(); }
  /// The palette of the glyph bitmap; 0 for none.
  virtual win::HPALETTE GetPalette();
  TPopupMenu* DropDownMenu() const { return dropDown_.Menu(); }
  /// Offset of the menu along the button's edge, in pixels.
  int32_t DropDownIndent() const { return dropDown_.Indent(); }
  /// The menu opens at the right edge instead of below.
  bool DropDownRight() const { return dropDown_.Right(); }

 protected:
  TZYKButtonWithParts() = default;
  ~TZYKButtonWithParts() override = default;

  TZYKButtonParts parts_;
  TZYKButtonDropDown dropDown_;
};
// Made once, in button_parts.cpp, for the two roots; the buttons' headers say extern template.

}  // namespace zyk
