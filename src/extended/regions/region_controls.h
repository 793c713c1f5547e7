// Windowed controls whose window is not a rectangle: a fill panel and a push button clipped to a region (a shape
// such as a rounded rectangle, an ellipse, a star or a region taken from a bitmap) that paint the region's border
// themselves. The region is rebuilt when the control is resized and when the region object changes.
#pragma once

#include <cstdint>

#include <zyk/extended/panels/panel_fill.h>
#include <zyk/foundation/glyphs/glyph_cache.h>
#include <zyk/foundation/graphics/layouts.h>
#include <zyk/foundation/regions/region_objects.h>
#include <zyk/platform/vcl/forms/form.h>

namespace zyk {

ZYK_ENUM(TZYKWndButtonStyle, wbWin40, wbWin31, wbSimple)
/// The kind of focus mark: none, round the text, round the client area. An enum class, since the button bar's
/// focus style has a `bfText` too.
ZYK_ENUM_CLASS(TZYKWndButtonFocus, bfNone, bfText, bfClient)

/// A fill panel clipped to a border region; with a bitmap region it can show the region's own border picture.
class TZYKPanelShape : public TZYKCustomPanelFill {
  ZYK_CLASS(TZYKPanelShape, TZYKCustomPanelFill)

 public:
  void Create(TComponent* owner) override;

  TZYKBorderRegion& Region() const { return *region_; }
  void SetRegion(TZYKBorderRegion* value) { region_->Assign(value); }
  /// With a bitmap region the mask's BorderBmp is the background; switching it on sets the fill to sfNone.
  bool UseRgnBitmap() const { return useRgnBitmap_; }
  void SetUseBitmap(bool value);

  void CreateBack(bool force) override;

 protected:
  void Destroy() override;
  void Loaded() override;
  void Paint() override;
  void GetChange(TObject* sender) override;
  bool GetEmpty() override;
  void CreateWnd() override;
  void Dispatch(TMessage& message) override;

 private:
  void ApplyRegion();

  Owned<TZYKBorderRegion> region_;
  bool useRgnBitmap_ = true;
};

/// A focusable push button clipped to a region, with three border looks, a glyph, an effect caption, an enter
/// colour and a caption position that can be set with the mouse at design time.
class TZYKWndButtonShape : public TZYKCustomPanelFill {
  ZYK_CLASS(TZYKWndButtonShape, TZYKCustomPanelFill)

 public:
  void Create(TComponent* owner) override;
  void DefineProperties(TFiler& filer) override;

  TZYKRegion& Region() const { return *region_; }
  void SetRegion(TZYKRegion* value) { region_->Assign(value); }
  TZYKWndButtonStyle Style() const { return style_; }
  void SetStyle(TZYKWndButtonStyle value);
  TZYKButtonLayout& ButtonLayout() const { return *layout_; }
  void SetButtonLayout(TZYKButtonLayout* value) { layout_->Assign(value); }
  /// The button's own caption effects: the one object a form file knows by this name.
  TZYKFxCaption& FontFX() const { return *fontFX_; }
  void SetFontFX(TZYKFxCaption* value) { fontFX_->Assign(value); }
  TBitmap* Glyph() const { return glyph_->Glyph(); }
  /// Drops a linked image list first (unless loading).
  void SetGlyph(TBitmap* value);
  TZYKNumGlyphs NumGlyphs() const { return glyph_->NumGlyphs(); }
  void SetNumGlyphs(TZYKNumGlyphs value);
  /// 0 MultiLine, 1 RepeatedClick, 2 EnterColorChange: stored only.
  bool GetBoolean(int index) const { return flags_[index]; }
  void SetBoolean(int index, bool value);
  bool MultiLine() const { return flags_[0]; }
  bool EnterColorChange() const { return flags_[2]; }
  /// 1 RepeatingInterval: stored only.
  int32_t GetInteger(int) const { return repeatingInterval_; }
  void SetInteger(int index, int32_t value);
  TColor EnterColor() const { return enterColor_; }
  void SetEnterColor(TColor value) { enterColor_ = value; }
  TModalResult ModalResult() const { return modalResult_; }
  void SetModalResult(TModalResult value) { modalResult_ = value; }
  /// The caption's bottom-left point; X = -1 leaves the caption to the button layout.
  TPoint CaptionStart() const { return captionStart_; }
  void SetCaptionStart(TPoint value);
  bool IsPressed() const { return pressed_; }
  bool IsFocused() const { return focused_; }
  TZYKWndButtonFocus FocusKind() const { return focusKind_; }

  bool CheckOptimized() override;

 protected:
  void Destroy() override;
  void Paint() override;
  void GetChange(TObject* sender) override;
  void RestoreBorderBack() override { Repaint(); }
  void RestoreBorderFront() override { Repaint(); }
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void KeyDown(uint16_t& key, TShiftState shift) override;
  void KeyUp(uint16_t& key, TShiftState shift) override;
  void CreateWnd() override;
  void Dispatch(TMessage& message) override;

 private:
  bool Designing() const { return ComponentState().Contains(csDesigning); }
  void ApplyRegion();
  TZYKRegionBorderStyle BorderStyleNow() const;

  Owned<TZYKRegion> region_;
  Owned<TZYKButtonLayout> layout_;
  Owned<TZYKFxCaption> fontFX_;
  Owned<TZYKGlyph> glyph_;
  TZYKWndButtonStyle style_ = wbSimple;
  bool flags_[3] = {true, false, false};
  int32_t repeatingInterval_ = 10;
  TColor enterColor_ = clCaptionText;
  TModalResult modalResult_ = 0;
  TPoint captionStart_{-1, -1};
  bool pressed_ = false;
  bool focused_ = false;
  TZYKWndButtonFocus focusKind_ = TZYKWndButtonFocus::bfText;
};

}  // namespace zyk
