// What an area is filled with: a brush, a bitmap as pattern, a bitmap placed in one of four ways, a bitmap from a
// list, or a gradient; and the fill object that paints itself into a canvas rectangle.
#pragma once

#include <cstdint>

#include <zyk/foundation/base/change_object.h>
#include <zyk/foundation/graphics/drawing_types.h>
#include <zyk/foundation/graphics/gradient_object.h>
#include <zyk/platform/rtl/geometry.h>
#include <zyk/platform/vcl/graphics/bitmap.h>
#include <zyk/platform/vcl/graphics/brush.h>

namespace zyk {

class TZYKShapeFill : public TZYKObject {
  ZYK_CLASS(TZYKShapeFill, TZYKObject)

 public:
  void Create() override;

  /// The bitmap of sfBrushBitmap and sfBitmap; its changes are the fill's.
  TBitmap& Bitmap() const { return *bitmap_; }
  void SetBitmap(TBitmap* value) { bitmap_->Assign(value); }
  /// The bitmap of sfBitmapList, set by owners from a bitmap list; its changes are not announced.
  TBitmap& ListBitmap() const { return *listBitmap_; }
  void SetListBitmap(TBitmap* value) { listBitmap_->Assign(value); }
  TZYKGradient& Gradient() const { return *gradient_; }
  void SetGradient(TZYKGradient* value) { gradient_->Assign(value); }
  TZYKFillStyle Style() const { return style_; }
  void SetFillStyle(TZYKFillStyle value);
  TZYKTileMode TileMode() const { return tileMode_; }
  void SetTileMode(TZYKTileMode value);

  /// Bitmap for sfBitmap, ListBitmap for sfBitmapList, else nil.
  TBitmap* GetBitmap() const;
  bool GetEmpty() const;
  /// Whether the fill depends on the area's size, so that a resized owner repaints all of it.
  bool GetMustRedraw() const;
  win::HPALETTE GetPalette() const;

  /// From a shape fill: bitmaps, gradient, style and tile mode, one change.
  void Assign(TPersistent* source) override;

 protected:
  void Destroy() override;

  TZYKFillStyle style_ = sfBrush;
  TZYKTileMode tileMode_ = tmTile;

 private:
  Owned<TBitmap> bitmap_;
  Owned<TBitmap> listBitmap_;
  Owned<TZYKGradient> gradient_;
};

/// A shape fill with a brush of its own, the placement of an unscaled bitmap and options; paints any rectangle.
class TZYKFillObject : public TZYKShapeFill {
  ZYK_CLASS(TZYKFillObject, TZYKShapeFill)

 public:
  static constexpr int kOffsetX = 0, kOffsetY = 1;

  void Create() override;

  /// Placement of an unscaled bitmap (tmNone); announced only when it shows.
  TZYKAlignment Alignment() const { return alignment_; }
  void SetAlignment(TZYKAlignment value);
  int32_t Integer(int index) const { return index == kOffsetX ? offsetX_ : offsetY_; }
  void SetInteger(int index, int32_t value);
  int32_t OffsetX() const { return offsetX_; }
  int32_t OffsetY() const { return offsetY_; }
  TBrush& Brush() const { return *brush_; }
  void SetBrush(TBrush* value) { brush_->Assign(value); }
  TZYKFillOptions Options() const { return options_; }
  void SetOptions(TZYKFillOptions value);

  /// Whether the fill leaves parts of the area unpainted.
  bool GetTransparent() const;

  /// From a fill object: brush, options, bitmaps, gradient, style and tile mode, one change. Alignment and the
  /// offsets stay the target's own.
  void Assign(TPersistent* source) override;

  /// Fills `r` (`color` is the background); false when nothing or only the background was painted.
  bool FillCanvas(TCanvas& canvas, const TRect& r, TColor color);
  /// The same, clipped to `r` moved by `offset` (ZYKPackOffset: X in the low 16 bits, Y in the high 16, both signed).
  /// The canvas has no clip region afterwards.
  bool ClipFill(TCanvas& canvas, const TRect& r, TColor color, uint32_t offset);

 protected:
  void Destroy() override;

 private:
  bool PlacesBitmap() const { return (style_ == sfBitmap || style_ == sfBitmapList) && tileMode_ == tmNone; }
  void InnerFill(TCanvas& canvas, const TRect& r, TColor color) const;
  /// The bitmap styles: the picture placed, centred, stretched or tiled as TileMode says.
  bool FillWithBitmap(TCanvas& canvas, const TRect& r, TColor color);

  TZYKAlignment alignment_ = agTopLeft;
  int32_t offsetX_ = 0;
  int32_t offsetY_ = 0;
  Owned<TBrush> brush_;
  TZYKFillOptions options_{foFillInner, foGrUseBitmap};
};

}  // namespace zyk
