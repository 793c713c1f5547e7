// The fill panel: a parent panel whose background is painted by a fill object (brush, pattern, bitmap, image-list
// item or gradient) and whose caption is drawn with text effects, rotated where asked. The fill is painted once
// into the panel's back bitmap; the panel and its transparent children, at any depth, copy from that cache.
#pragma once

#include <zyk/controls/panels/parent_panel.h>
#include <zyk/foundation/graphics/captions.h>
#include <zyk/foundation/graphics/fill_object.h>

namespace zyk {

class TZYKCustomPanelFill : public TZYKCustomParentPanel {
  ZYK_CLASS(TZYKCustomPanelFill, TZYKCustomParentPanel)

 public:
  void Create(TComponent* owner) override;

  /// Where the caption sits in the area inside the bevel.
  TZYKAlignment Alignment() const { return alignment_; }
  void SetAlignment(TZYKAlignment value);
  TZYKFxCaption& FontFx() const { return *fontFx_; }
  void SetFontFx(TZYKFxCaption* value) { fontFx_->Assign(value); }
  TZYKFillObject& FillObject() const { return *fillObject_; }
  void SetFillObject(TZYKFillObject* value) { fillObject_->Assign(value); }
  /// The bevel leaves the bands between its frames unpainted, so that the fill shows there.
  bool TransparentBorder() const { return transparentBorder_; }
  void SetTransparentBorder(bool value);
  /// The fill's palette; 0 for a fill without one.
  win::HPALETTE GetPalette() override;

  /// Builds the cache of the fill, or drops it for an empty fill or a transparent panel. Without `force` (and for
  /// any fill but a gradient) a cache that is wider and higher than the client area stays.
  void CreateBack(bool force) override;

 protected:
  void Destroy() override;
  void Loaded() override;
  void Paint() override;
  void GetChange(TObject* sender) override;
  bool GetEmpty() override;
  void GetIMLChange(TObject* sender) override;
  void Resize() override;
  void Dispatch(TMessage& message) override;

  /// Draws the caption in `r`, placed by `alignment`, on one line and clipped to `r`.
  virtual void DrawCaption(const TRect& r, TZYKAlignment alignment);

 private:
  TZYKAlignment alignment_ = agCenter;
  Owned<TZYKFxCaption> fontFx_;
  Owned<TZYKFillObject> fillObject_;
  bool transparentBorder_ = false;
};

class TZYKPanelFill : public TZYKCustomPanelFill {
  ZYK_CLASS(TZYKPanelFill, TZYKCustomPanelFill)
  void Anchor() override;
};

}  // namespace zyk
