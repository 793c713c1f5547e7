#include <zyk/foundation/graphics/fill_object.h>

#include <zyk/foundation/geometry/rect_routines.h>

#include <zyk/foundation/bitmaps/bitmap_draw.h>
#include <zyk/foundation/graphics/align_rect.h>
#include <zyk/foundation/graphics/detail/clip_region.h>
#include <zyk/foundation/system/system_info.h>
#include <zyk/platform/gdi/dc/dc.h>
#include <zyk/platform/gdi/dc/objects.h>
#include <zyk/platform/gdi/shapes/region.h>
#include <zyk/platform/rtl/guards.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/vcl/graphics/canvas.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TZYKShapeFill)
void TZYKShapeFill::Describe(ClassBuilder<TZYKShapeFill>& c) {
  c.Published("Bitmap", &TZYKShapeFill::Bitmap, &TZYKShapeFill::SetBitmap);
  c.Published("Style", &TZYKShapeFill::Style, &TZYKShapeFill::SetFillStyle).NoDefault();
  c.Published("Gradient", &TZYKShapeFill::Gradient, &TZYKShapeFill::SetGradient);
  c.Published("TileMode", &TZYKShapeFill::TileMode, &TZYKShapeFill::SetTileMode).Default(tmTile);
}

void TZYKShapeFill::Create() {
  Inherited::Create();
  bitmap_.Reset(New<TBitmap>());
  bitmap_->OnChange = TNotifyEvent::Bind(this, &TZYKShapeFill::GetChange);
  listBitmap_.Reset(New<TBitmap>());
  gradient_.Reset(New<TZYKGradient>());
  gradient_->OnChange = TNotifyEvent::Bind(this, &TZYKShapeFill::GetChange);
}

void TZYKShapeFill::Destroy() {
  if (bitmap_) bitmap_->OnChange = nullptr;
  if (gradient_) gradient_->OnChange = nullptr;
  bitmap_.Reset();
  listBitmap_.Reset();
  gradient_.Reset();
  Inherited::Destroy();
}

void TZYKShapeFill::SetFillStyle(TZYKFillStyle value) {
  if (value == style_) return;
  style_ = value;
  Change();
}

void TZYKShapeFill::SetTileMode(TZYKTileMode value) {
  if (value == tileMode_) return;
  tileMode_ = value;
  Change();
}

TBitmap* TZYKShapeFill::GetBitmap() const {
  return style_ == sfBitmap ? bitmap_.Get() : style_ == sfBitmapList ? listBitmap_.Get() : nullptr;
}

bool TZYKShapeFill::GetEmpty() const {
  switch (style_) {
    case sfNone:
      return true;
    case sfBitmap:
      return bitmap_->Empty();
    case sfBitmapList:
      return listBitmap_->Empty();
    default:
      return false;
  }
}

bool TZYKShapeFill::GetMustRedraw() const {
  switch (style_) {
    case sfBrushBitmap:
    case sfBrush:
      return false;
    case sfBitmap:
    case sfBitmapList:
      return tileMode_ != tmTile;
    default:
      return true;
  }
}

win::HPALETTE TZYKShapeFill::GetPalette() const {
  switch (style_) {
    case sfBrushBitmap:
    case sfBitmap:
      return bitmap_->Palette();
    case sfBitmapList:
      return listBitmap_->Palette();
    case sfGradient:
      return gradient_->GetPalette();
    default:
      return 0;
  }
}

void TZYKShapeFill::Assign(TPersistent* source) {
  auto* other = dynamic_cast<TZYKShapeFill*>(source);
  if (!other) {
    Inherited::Assign(source);
    return;
  }
  BeginUpdate();
  bitmap_->Assign(other->bitmap_.Get());
  listBitmap_->Assign(other->listBitmap_.Get());
  gradient_->Assign(other->gradient_.Get());
  style_ = other->style_;
  tileMode_ = other->tileMode_;
  Endupdate(true);
}

ZYK_CLASS_DEFINITION(TZYKFillObject)
void TZYKFillObject::Describe(ClassBuilder<TZYKFillObject>& c) {
  c.Published("Alignment", &TZYKFillObject::Alignment, &TZYKFillObject::SetAlignment).Default(agTopLeft);
  c.Published("Brush", &TZYKFillObject::Brush, &TZYKFillObject::SetBrush);
  c.Indexed("OffsetX", kOffsetX, &TZYKFillObject::Integer, &TZYKFillObject::SetInteger).Default(0);
  c.Indexed("OffsetY", kOffsetY, &TZYKFillObject::Integer, &TZYKFillObject::SetInteger).Default(0);
  c.Published("Options", &TZYKFillObject::Options, &TZYKFillObject::SetOptions)
      .Default(TZYKFillOptions{foFillInner, foGrUseBitmap});
}

void TZYKFillObject::Create() {
  Inherited::Create();
  brush_.Reset(New<TBrush>());
  brush_->OnChange = TNotifyEvent::Bind(this, &TZYKFillObject::GetChange);
  style_ = sfNone;  // silently: a new fill paints nothing
}

void TZYKFillObject::Destroy() {
  if (brush_) brush_->OnChange = nullptr;
  brush_.Reset();
  Inherited::Destroy();
}

void TZYKFillObject::SetAlignment(TZYKAlignment value) {
  if (value == alignment_) return;
  alignment_ = value;
  if (PlacesBitmap()) Change();
}

void TZYKFillObject::SetInteger(int index, int32_t value) {
  int32_t& field = index == kOffsetX ? offsetX_ : offsetY_;
  if (value == field) return;
  field = value;
  if (PlacesBitmap()) Change();
}

void TZYKFillObject::SetOptions(TZYKFillOptions value) {
  if (value == options_) return;
  options_ = value;
  Change();
}

bool TZYKFillObject::GetTransparent() const {
  const bool inner = options_.Contains(foFillInner);
  switch (style_) {
    case sfNone:
      return true;
    case sfBrush:
      return brush_->Style() != bsSolid && !inner;
    case sfBitmap:
    case sfBitmapList:
      return (tileMode_ == tmNone || tileMode_ == tmCenter) && !inner;
    default:
      return false;
  }
}

void TZYKFillObject::Assign(TPersistent* source) {
  auto* other = dynamic_cast<TZYKFillObject*>(source);
  if (!other) {
    Inherited::Assign(source);
    return;
  }
  BeginUpdate();
  brush_->Assign(other->brush_.Get());
  options_ = other->options_;
  Bitmap().Assign(&other->Bitmap());
  ListBitmap().Assign(&other->ListBitmap());
  Gradient().Assign(&other->Gradient());
  SetFillStyle(other->style_);
  SetTileMode(other->tileMode_);
  Endupdate(true);
}

void TZYKFillObject::InnerFill(TCanvas& canvas, const TRect& r, TColor color) const {
  if (!options_.Contains(foFillInner)) return;
  canvas.Brush().SetStyle(bsSolid);
  canvas.Brush().SetColor(color);
  canvas.FillRect(r);
}

namespace {

/// The brush's style over `r`; the gaps of a hatch show `color`.
void FillWithBrush(TCanvas& canvas, const TRect& r, TColor color, TBrush& brush) {
  canvas.Brush().Assign(&brush);
  canvas.Pen().SetColor(color);
  if (brush.Style() != bsSolid) {
    // The canvas leaves a hatched brush transparent, so opaque here.
    win::SetBkColor(canvas.Handle(), ColorToRGB(color));
    win::SetBkMode(canvas.Handle(), win::OPAQUE);
  }
  canvas.FillRect(r);
}

/// A brush made of the bitmap over `r`; an empty bitmap fills with the canvas's brush as it is.
void FillWithPattern(TCanvas& canvas, const TRect& r, TBitmap& bitmap) {
  if (bitmap.Empty()) {
    canvas.FillRect(r);
    return;
  }
  // Older systems take 8 x 8 patterns only.
  Owned<TBitmap> small;
  TBitmap* pattern = &bitmap;
  if (!ZYKSIWindowsNT) {
    small.Reset(New<TBitmap>());
    small->SetSize(8, 8);
    small->Canvas().CopyRect(Rect(0, 0, 8, 8), bitmap.Canvas(), Rect(0, 0, 8, 8));
    pattern = small.Get();
  }
  const ScopeExit unpattern([&canvas] { canvas.Brush().SetBitmap(nullptr); });
  canvas.Brush().SetBitmap(pattern);
  canvas.FillRect(r);
}

}  // namespace

bool TZYKFillObject::FillWithBitmap(TCanvas& canvas, const TRect& r, TColor color) {
  TBitmap* bitmap = GetBitmap();
  if (bitmap->Empty()) {
    InnerFill(canvas, r, color);
    return false;
  }
  const uint16_t flags = options_.Contains(foQuickDraw) ? 0 : kBmpPalette;
  TRect drawn;
  switch (tileMode_) {
    case tmNone: {
      InnerFill(canvas, r, color);
      TRect placed;
      ZYKAlignRect(alignment_, Rect(0, 0, bitmap->Width(), bitmap->Height()), r, placed);
      placed = Rect(placed.Left + offsetX_, placed.Top + offsetY_, placed.Right + offsetX_, placed.Bottom + offsetY_);
      ZYKBmpDraw(canvas, placed, bitmap, flags, clBlack, drawn);
      break;
    }
    case tmCenter:
      InnerFill(canvas, r, color);
      ZYKBmpDraw(canvas, r, bitmap, flags | kBmpCenter, clBlack, drawn);
      break;
    case tmStretch:
      ZYKBmpDraw(canvas, r, bitmap, flags | kBmpStretch, clBlack, drawn);
      break;
    default:
      ZYKBmpDraw(canvas, r, bitmap, flags | kBmpTile, clBlack, drawn);
      break;
  }
  return true;
}

bool TZYKFillObject::FillCanvas(TCanvas& canvas, const TRect& r, TColor color) {
  switch (style_) {
    case sfNone:
      return false;
    case sfBrush:
      FillWithBrush(canvas, r, color, *brush_);
      return true;
    case sfBrushBitmap:
      FillWithPattern(canvas, r, Bitmap());
      return true;
    case sfBitmap:
    case sfBitmapList:
      return FillWithBitmap(canvas, r, color);
    case sfGradient: {
      TZYKGradient& g = Gradient();
      const uint16_t flags =
          (options_.Contains(foGrUseBitmap) ? kGradientBuffered : 0) | (g.PaletteRealize() ? kGradientPalette : 0);
      ZYKGradientPaintExt(canvas, r, g.Style(), &g.ColorList(), g.GetPalette(), flags, 0);
      return true;
    }
  }
  return false;
}

bool TZYKFillObject::ClipFill(TCanvas& canvas, const TRect& r, TColor color, uint32_t offset) {
  if (style_ == sfGradient && options_.Contains(foGrUseBitmap)) return FillCanvas(canvas, r, color);
  return detail::ClippedTo(canvas.Handle(), r, offset, [&] { return FillCanvas(canvas, r, color); });
}

}  // namespace zyk
