// The bitmap image: a bitmap of its own, or that of another bitmap image it is linked to (Control), inside its
// bevel, with a transparency style.
#pragma once

#include <zyk/controls/images/base_image.h>
#include <zyk/foundation/graphics/layouts.h>
#include <zyk/platform/vcl/graphics/bitmap.h>

namespace zyk {

class TZYKCustomNImage : public TZYKBaseImage {
  ZYK_CLASS(TZYKCustomNImage, TZYKBaseImage)

 public:
  void Create(TComponent* owner) override;

  TBitmap* Bitmap() const { return bitmap_.Get(); }
  /// Takes a copy; nullptr empties it.
  void SetBitmap(TBitmap* value);
  /// The image whose bitmap is shown instead of the own one; not owned, cleared when it is freed.
  TZYKCustomNImage* Control() const { return control_; }
  /// Ignored for the image itself.
  void SetControl(TZYKCustomNImage* value);
  TZYKTransparent& TransparentStyle() const { return *transparentStyle_; }
  void SetTransparentStyle(TZYKTransparent* value) { transparentStyle_->Assign(value); }

  /// The bitmap to show: the linked control's when one is set, else the own; `scratch` is for descendants that
  /// fill one while the control is painted as a copy.
  virtual TBitmap* GetBitmap(TBitmap* scratch);
  win::HPALETTE GetPalette() override;

 protected:
  void Destroy() override;
  void Notification(TComponent* component, TOperation operation) override;
  void Paint() override;
  bool GetEmpty() override;
  bool CorrectBounds() override;

 private:
  /// The transparency flags and the colour to leave out, by the transparency style.
  uint16_t TransparencyFlags(TBitmap* picture, TColor& color) const;

  Owned<TBitmap> bitmap_;
  TZYKCustomNImage* control_ = nullptr;
  Owned<TZYKTransparent> transparentStyle_;
};

class TZYKNImage : public TZYKCustomNImage {
  ZYK_CLASS(TZYKNImage, TZYKCustomNImage)
  void Anchor() override;
};

}  // namespace zyk
