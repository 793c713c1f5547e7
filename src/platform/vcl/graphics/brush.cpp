/*
 * Keeps a fill's colour, style and optional pattern, and turns them into a GDI brush only when
 * Handle is asked for one. The handle is then kept until Changed drops it, so each setter that
 * alters something must end in Changed.
 */
#include <zyk/platform/vcl/graphics/brush.h>

#include <zyk/platform/gdi/objects.h>
#include <zyk/platform/vcl/graphics/bitmap.h>

namespace zyk {

void TBrush::Describe(ClassBuilder<TBrush>& c) {
  c.Published("Color", &TBrush::Color, &TBrush::SetColor).Default(clWhite);
  c.Published("Style", &TBrush::Style, &TBrush::SetStyle).Default(bsSolid);
}

void TBrush::Destroy() {
  if (handle_) win::DeleteObject(handle_);
  handle_ = 0;
  Inherited::Destroy();
}

void TBrush::Changed() {
  if (handle_) win::DeleteObject(handle_);
  handle_ = 0;
  Inherited::Changed();
}

// Sets the fields directly, so that one Changed covers all three. The pattern pointer is shared
// with the source, not cloned.
void TBrush::Assign(TPersistent* source) {
  if (auto* b = Cast<TBrush>(source)) {
    color_ = b->color_;
    style_ = b->style_;
    bitmap_ = b->bitmap_;
    Changed();
    return;
  }
  Inherited::Assign(source);
}

void TBrush::SetColor(TColor value) {
  if (value == color_ && !bitmap_ && style_ != bsClear) return;
  color_ = value;
  bitmap_ = nullptr;
  if (style_ == bsClear) style_ = bsSolid;
  Changed();
}

void TBrush::SetStyle(TBrushStyle value) {
  if (value == style_ && !bitmap_) return;
  style_ = value;
  bitmap_ = nullptr;
  Changed();
}

void TBrush::SetBitmap(TBitmap* value) {
  bitmap_ = value;
  Changed();
}

win::HBRUSH TBrush::Handle() {
  if (!handle_) {
    const win::COLORREF rgb = ColorToRGB(color_);
    // A pattern wins over style and colour, but an empty bitmap counts as none.
    if (bitmap_ && !bitmap_->Empty()) {
      handle_ = win::CreatePatternBrush(bitmap_->Handle());
    } else if (style_ == bsSolid) {
      handle_ = win::CreateSolidBrush(rgb);
    } else if (style_ == bsClear) {
      win::LOGBRUSH lb{win::BS_NULL, rgb, 0};
      handle_ = win::CreateBrushIndirect(lb);
    } else {
      // Hatch codes start at 0 for horizontal, so bsHorizontal gives 0 and bsDiagCross 5.
      handle_ = win::CreateHatchBrush(static_cast<int>(style_) - bsHorizontal, rgb);
    }
  }
  return handle_;
}

}  // namespace zyk
