#include <zyk/controls/images/bitmap_image.h>

#include <zyk/foundation/bitmaps/bitmap_draw.h>
#include <zyk/platform/rtl/objects/properties.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TZYKCustomNImage)
void TZYKCustomNImage::Describe(ClassBuilder<TZYKCustomNImage>& c) {
  using T = TZYKCustomNImage;
  c.Published("TransparentStyle", &T::TransparentStyle, &T::SetTransparentStyle);
  c.Property("Bitmap", &T::Bitmap, &T::SetBitmap);
  c.Property("Control", &T::Control, &T::SetControl);
  c.Publish({"About",          "Align",       "Color",       "DragCursor", "DragMode",   "ParentColor",
             "ParentShowHint", "PopupMenu",   "ShowHint",    "Visible",    "Bevel",      "QuickDraw",
             "Style",          "Transparent", "OnClick",     "OnDblClick", "OnDragDrop", "OnDragOver",
             "OnEndDrag",      "OnMouseDown", "OnMouseMove", "OnMouseUp",  "OnStartDrag"});
}

void TZYKNImage::Anchor() {}

ZYK_CLASS_DEFINITION(TZYKNImage)
void TZYKNImage::Describe(ClassBuilder<TZYKNImage>& c) { c.Publish({"Bitmap", "Control"}); }

void TZYKCustomNImage::Create(TComponent* owner) {
  Inherited::Create(owner);
  bitmap_.Reset(New<TBitmap>());
  transparentStyle_.Reset(New<TZYKTransparent>());
  bitmap_->OnChange = TNotifyEvent::Bind(this, &TZYKCustomNImage::GetChange);
  transparentStyle_->OnChange = TNotifyEvent::Bind(this, &TZYKCustomNImage::GetChange);
}

void TZYKCustomNImage::Destroy() {
  if (bitmap_) bitmap_->OnChange = nullptr;
  if (transparentStyle_) transparentStyle_->OnChange = nullptr;
  bitmap_.Reset();
  transparentStyle_.Reset();
  Inherited::Destroy();
}

void TZYKCustomNImage::SetBitmap(TBitmap* value) {
  bitmap_->Assign(value);
  InvalidateControl();
}

void TZYKCustomNImage::SetControl(TZYKCustomNImage* value) {
  if (value == control_ || value == this) return;
  if (control_) control_->RemoveFreeNotification(this);
  control_ = value;
  if (control_) control_->FreeNotification(this);
  InvalidateControl();
}

void TZYKCustomNImage::Notification(TComponent* component, TOperation operation) {
  Inherited::Notification(component, operation);
  if (operation == opRemove && component == control_) {
    control_ = nullptr;
    if (!ComponentState().Contains(csDestroying)) InvalidateControl();
  }
}

TBitmap* TZYKCustomNImage::GetBitmap(TBitmap*) { return control_ ? control_->Bitmap() : bitmap_.Get(); }

bool TZYKCustomNImage::GetEmpty() {
  TBitmap* picture = GetBitmap(nullptr);
  return (!picture || picture->Empty()) && !ControlState().Contains(csPaintCopy);
}

win::HPALETTE TZYKCustomNImage::GetPalette() {
  TBitmap* picture = GetBitmap(nullptr);
  return picture && !picture->Empty() ? picture->Palette() : 0;
}

bool TZYKCustomNImage::CorrectBounds() {
  if (Style() != sbAutosize) return false;
  TBitmap* picture = GetBitmap(nullptr);
  if (!picture || picture->Empty()) return FitTo(20, 20);
  return FitTo(picture->Width(), picture->Height());
}

uint16_t TZYKCustomNImage::TransparencyFlags(TBitmap* picture, TColor& color) const {
  switch (transparentStyle_->Mode()) {
    case tpRestoreBack:
      color = picture->TransparentColor();
      return kBmpTransparent;
    case tpTransparentColor:
      color = transparentStyle_->Color();
      return kBmpBrushCopy;
    case tpRBTranspColor:
      color = transparentStyle_->Color();
      return kBmpTransparent;
    default:
      color = static_cast<TColor>(0);
      return 0;
  }
}

void TZYKCustomNImage::Paint() {
  if (ComponentState().Contains(csLoading) || CorrectBounds()) return;
  const bool empty = GetEmpty();
  if (!Transparent()) {
    FillControl();
  } else if (empty && BevelExt() == 0) {
    TZYKBaseGraphicControl::Paint();  // the design-time outline
    return;
  }
  const TRect picture = Bevel().PaintBevel(Canvas(), ClientRect(), Transparent());
  if (empty) return;
  const bool copy = ControlState().Contains(csPaintCopy);
  Owned<TBitmap> scratch(copy ? New<TBitmap>() : nullptr);
  try {
    TBitmap* shown = GetBitmap(scratch.Get());
    if (!shown || shown->Empty()) return;
    TColor color{};
    const uint16_t flags = Flags(TransparencyFlags(shown, color));
    RealizePalette(shown->Palette());
    ZYKBmpClipDraw(Canvas(), picture, shown, flags, ClipOffset(), color);
  } catch (...) {
    // What was painted before stays.
  }
}

}  // namespace zyk
