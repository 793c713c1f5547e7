#include <zyk/controls/images/list_image.h>

#include <zyk/controls/base/custom_control.h>
#include <zyk/foundation/bitmaps/bitmap_draw.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/vcl/graphics/bitmap.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TZYKCustomLImage)
void TZYKCustomLImage::Describe(ClassBuilder<TZYKCustomLImage>& c) {
  using T = TZYKCustomLImage;
  c.Indexed("ForceTransparent", 0, &T::GetBool, &T::SetBool, false).Default(false);
  c.Indexed("SilentMove", 1, &T::GetBool, &T::SetBool, false).Default(false);
  c.Publish({"About",      "Align",      "Color",     "DragCursor",  "DragMode",    "ParentColor", "ParentShowHint",
             "PopupMenu",  "ShowHint",   "Visible",   "Bevel",       "QuickDraw",   "OnClick",     "OnDblClick",
             "OnDragDrop", "OnDragOver", "OnEndDrag", "OnMouseDown", "OnMouseMove", "OnMouseUp",   "OnStartDrag"});
}

void TZYKCustomLImage::Create(TComponent* owner) { Inherited::Create(owner); }

void TZYKCustomLImage::SetBool(int index, bool value) {
  bool& field = index == 0 ? forceTransparent_ : silentMove_;
  if (value == field) return;
  field = value;
  InvalidateControl();
}

bool TZYKCustomLImage::GetEmpty() { return !ImageList() || !ImageList()->IsValidItem(ListIndex(), ImageIndex()); }

win::HPALETTE TZYKCustomLImage::GetPalette() { return GetEmpty() ? 0 : ImageList()->Palette(ListIndex()); }

bool TZYKCustomLImage::CorrectBounds() {
  if (Style() != sbAutosize) return false;
  if (GetEmpty()) return FitTo(20, 20);
  return FitTo(ImageList()->Dimensions(ListIndex(), 0), ImageList()->Dimensions(ListIndex(), 1));
}

bool TZYKCustomLImage::SilentMoveServes() {
  auto* parent = Cast<TZYKCustomControl>(Parent());
  return silentMove_ && parent && parent->HandleAllocated() && parent->BackBitmapCheck();
}

ZYK_CLASS_DEFINITION(TZYKLImage)
void TZYKLImage::Describe(ClassBuilder<TZYKLImage>& c) {
  c.Publish({"ForceTransparent", "ImageList", "ImageIndex", "ListIndex", "SilentMove", "Style", "Transparent"});
}

bool TZYKLImage::CheckOptimized() { return Inherited::CheckOptimized() || SilentMoveServes(); }

void TZYKLImage::Paint() {
  if (ComponentState().Contains(csLoading) || CorrectBounds()) return;
  const bool empty = GetEmpty();
  if (!Transparent()) {
    if (!(SilentMove() && CheckOptimized() && !empty)) FillControl();
  } else if (empty && BevelExt() == 0) {
    TZYKBaseGraphicControl::Paint();  // the design-time outline
    return;
  }
  const TRect picture = Bevel().PaintBevel(Canvas(), ClientRect(), Transparent());
  if (empty) return;
  const uint16_t flags = ListFlags();
  try {
    if (SilentMove() && CheckOptimized())
      DrawSilently(picture, flags);
    else
      DrawDirectly(picture, flags);
  } catch (...) {
    // What was painted before stays.
  }
}

void TZYKLImage::DrawSilently(const TRect& picture, uint16_t flags) {
  auto* parent = Cast<TZYKCustomControl>(Parent());
  if (!parent || picture.Width() <= 0 || picture.Height() <= 0) return;
  Owned<TBitmap> buffer(New<TBitmap>());
  buffer->SetSize(picture.Width(), picture.Height());
  const TRect area = Rect(0, 0, picture.Width(), picture.Height());
  parent->BackDrawArea(buffer->Canvas(), area, BackMapPoint(Left() + picture.Left, Top() + picture.Top), 0);
  ImageList()->ClipDraw(buffer->Canvas(), area, flags, 0, ImageList()->TransparentColor(ListIndex(), ImageIndex()),
                        ListIndex(), ImageIndex());
  RealizePalette(buffer->Palette());
  Canvas().Draw(picture.Left, picture.Top, buffer.Get());
}

void TZYKLImage::DrawDirectly(const TRect& picture, uint16_t flags) {
  RealizePalette(ImageList()->Palette(ListIndex()));
  ImageList()->ClipDraw(Canvas(), picture, flags, ClipOffset(),
                        ImageList()->TransparentColor(ListIndex(), ImageIndex()), ListIndex(), ImageIndex());
}

}  // namespace zyk
