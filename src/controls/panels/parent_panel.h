// The parent panel: a bevel panel whose background is an image-list item tiled over it. The picture is composed
// once into an off-screen bitmap of the panel's size, so the panel is a source of the back bitmap: transparent
// controls inside it, at any depth through transparent panels, copy the part of the picture behind them. A
// transparent parent panel has no picture and passes its parent's back bitmap on like any transparent panel.
#pragma once

#include <zyk/controls/base/panels.h>
#include <zyk/platform/vcl/graphics/bitmap.h>

namespace zyk {

class TZYKCustomParentPanel : public TZYKCustomBevelPanel {
  ZYK_CLASS(TZYKCustomParentPanel, TZYKCustomBevelPanel)

 public:
  void Create(TComponent* owner) override;

  /// Copies from the picture skip palette selection.
  bool QuickDraw = false;
  /// The composed picture; nullptr while no item is linked or the panel is transparent.
  TBitmap* Back() const { return back_.Get(); }
  /// The linked list's palette for the linked item; 0 without one.
  virtual win::HPALETTE GetPalette();

  bool BackBitmapCheck() override;
  TBitmap* BackBitmap() override;
  TPoint BackMapPoint(TPoint p) override;
  bool BackDrawArea(TCanvas& canvas, const TRect& dest, TPoint p, uint16_t flags) override;

  /// Builds, rebuilds or drops the picture. Without `force` a picture that still covers the client area stays.
  virtual void CreateBack(bool force);

 protected:
  void Destroy() override;
  void Loaded() override;
  void Paint() override;
  bool CheckOptimized() override;
  void FillControl() override;
  void GetChange(TObject* sender) override;
  bool GetEmpty() override;
  void GetIMLChange(TObject* sender) override;
  void Dispatch(TMessage& message) override;

  /// Tells every child that the background behind it changed.
  void BackChanged();

  /// The cached background that this panel offers as back bitmap; descendants that paint it themselves build it.
  Owned<TBitmap> back_;
};

/// The parent panel of the palette: only published properties of its own.
class TZYKBackPanel : public TZYKCustomParentPanel {
  ZYK_CLASS(TZYKBackPanel, TZYKCustomParentPanel)
  void Anchor() override;
};

}  // namespace zyk
