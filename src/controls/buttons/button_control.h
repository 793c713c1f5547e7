// The owner-drawn base of the check box, the radio button and the buttons of the button groups: the layout of
// glyph and caption, the caption's effects, the glyph strip (two cells a state: normal, then disabled), the
// focus frame and the automatic size. It paints the whole control in one pass, on its own canvas or through an
// off-screen bitmap, and publishes nothing: the descendants publish its properties.
#pragma once

#include <zyk/controls/base/panels.h>
#include <zyk/foundation/graphics/captions.h>
#include <zyk/foundation/graphics/layouts.h>
#include <zyk/platform/vcl/graphics/bitmap.h>

namespace zyk {

class TZYKButtonControl : public TZYKCustomPanel {
  ZYK_CLASS(TZYKButtonControl, TZYKCustomPanel)

 public:
  void Create(TComponent* owner) override;
  /// With AutoSize the size is the measured one, whatever is asked.
  void SetBounds(int left, int top, int width, int height) override;

  TZYKGlyphTextLayout& Alignment() const { return *alignment_; }
  void SetAlignment(TZYKGlyphTextLayout* value) { alignment_->Assign(value); }
  /// 0 AutoSize, 1 GlyphTransparent, 2 GlyphFlat.
  bool GetBool(int index) const;
  void SetBool(int index, bool value);
  /// The control takes the size its content needs, the caption unwrapped; the top-left corner stays.
  bool AutoSize() const { return autoSize_; }
  /// The glyph cells leave out GlyphTransparentColor.
  bool GlyphTransparent() const { return glyphTransparent_; }
  /// The standard glyph in its flat look.
  bool GlyphFlat() const { return glyphFlat_; }
  /// The side of a standard glyph cell in pixels.
  uint8_t GlyphSize() const { return glyphSize_; }
  void SetGlyphSize(uint8_t value);
  TZYK3DCaption& Font3D() const { return *font3D_; }
  void SetFont3D(TZYK3DCaption* value) { font3D_->Assign(value); }
  TZYKGlyphTextFocusStyle FocusStyle() const { return focusStyle_; }
  void SetFocusStyle(TZYKGlyphTextFocusStyle value);
  TColor FocusColor() const { return focusColor_; }
  void SetFocusColor(TColor value);
  /// The focus frame is a dotted frame in FocusColor, not the system's focus rectangle.
  bool UseFocusColor() const { return useFocusColor_; }
  void SetUseFocusColor(bool value);
  TColor GlyphTransparentColor() const { return glyphTransparentColor_; }
  void SetTransparentColor(TColor value);

  /// The glyph strip: a row of cells GlyphCellWidth wide, two for each state.
  TBitmap& GlyphBitmap() const { return *glyphBitmap_; }
  int32_t GlyphCellWidth = 0;
  /// Background, glyph and caption are composed off-screen and copied in one piece.
  bool UseBitmap = false;
  /// The user may not change the state.
  bool ReadOnly = false;
  /// Set while a press moves the focus here: command notices are dropped meanwhile.
  bool ClicksDisabled = false;
  /// While set, changes do not repaint; a group sets it while it configures the button and repaints after.
  bool GroupUpdating = false;
  /// Fired by the check box when the user changes its state.
  TNotifyEvent OnChange;

  virtual bool GetChecked() { return false; }
  virtual void SetChecked(bool) {}
  /// Asked right before every change the user makes (click, key, accelerator, focus of a radio button): false
  /// refuses it. A descendant may prepare the change here.
  virtual bool CanModify() { return !ReadOnly; }
  /// One complete paint pass; `stateIndex` is handed to DrawItem.
  void PaintToControl(uint8_t stateIndex);

 protected:
  void Destroy() override;
  void Loaded() override;
  void WndProc(TMessage& message) override;
  void Paint() override;
  void GetChange(TObject* sender) override;
  void DoExit() override;
  void Dispatch(TMessage& message) override;

  /// Builds the standard glyph strip in GlyphBitmap.
  virtual void CreateStandardGlyph() {}
  /// Applies AutoSize.
  virtual void CorrectBounds();
  /// The content's needed size as the right and bottom of the rectangle that DrawItem measures.
  TRect MeasureContent();
  /// Drawing: draws glyph cell and caption on `canvas` (the background is filled) and leaves in `r` the
  /// rectangle the focus frame went around. Measuring: draws nothing and answers in `r` a rectangle whose right
  /// and bottom are the size the content needs.
  virtual void DrawItem(TCanvas& canvas, bool drawing, uint8_t stateIndex, TRect& r) = 0;
  void DrawFocus(TCanvas& canvas, const TRect& r);
  /// DrawItem's common part: the cells of state `state` (normal or disabled by Enabled) and the caption laid out
  /// in (1, 0, Width - `rightInset`, Height), then the focus frame when drawing a focused control.
  void DrawGlyphAndCaption(TCanvas& canvas, bool drawing, int state, int rightInset, TRect& r);
  /// Replaces the glyph strip with a new, empty one.
  void ResetGlyphBitmap();

 private:
  Owned<TZYKGlyphTextLayout> alignment_;
  Owned<TZYK3DCaption> font3D_;
  Owned<TBitmap> glyphBitmap_;
  TZYKGlyphTextFocusStyle focusStyle_ = fcText;
  TColor focusColor_ = MakeColor(0x808080);
  TColor glyphTransparentColor_ = MakeColor(0x008080);
  uint8_t glyphSize_ = 0;
  bool autoSize_ = false;
  bool glyphTransparent_ = false;
  bool glyphFlat_ = false;
  bool useFocusColor_ = false;
  bool destroying_ = false;
  bool exiting_ = false;
};

/// What the check box and the radio button both publish.
template <class T>
void PublishButtonControl(ClassBuilder<T>& c) {
  c.Publish({"About",
             "Alignment",
             "AutoSize",
             "Caption",
             "Color",
             "Ctl3D",
             "Cursor",
             "DragCursor",
             "DragMode",
             "Enabled",
             "FocusColor",
             "FocusStyle",
             "Font",
             "Font3D",
             "GlyphFlat",
             "GlyphSize",
             "GlyphTransparent",
             "GlyphTransparentColor",
             "HelpContext",
             "Hint",
             "ImageIndex",
             "ImageList",
             "ListIndex",
             "ParentColor",
             "ParentFont",
             "ParentShowHint",
             "PopupMenu",
             "ReadOnly",
             "ShowHint",
             "TabOrder",
             "TabStop",
             "Transparent",
             "UseBitmap",
             "UseFocusColor",
             "Visible",
             "OnClick",
             "OnDragDrop",
             "OnDragOver",
             "OnEndDrag",
             "OnEnter",
             "OnExit",
             "OnKeyDown",
             "OnKeyPress",
             "OnKeyUp",
             "OnMouseDown",
             "OnMouseMove",
             "OnMouseUp",
             "OnStartDrag"});
}

}  // namespace zyk
