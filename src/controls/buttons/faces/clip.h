// The strip of cells of a 3D button: pictures and masks side by side, cell i at x = i * cell width.
#pragma once

#include <cstdint>

#include <zyk/platform/rtl/objects/object.h>
#include <zyk/platform/vcl/graphics/bitmap.h>

namespace zyk {

class TZYKClip : public TObject {
  ZYK_CLASS(TZYKClip, TObject)

 public:
  uint8_t CellCount() const { return cellCount_; }
  /// 0 drops the strip and the sizes; another count makes an empty strip when there is none.
  void SetCellCount(uint8_t value);
  uint16_t CellWidth() const { return cellWidth_; }
  void SetCellWidth(uint16_t value) { cellWidth_ = value; }
  uint16_t CellHeight() const { return cellHeight_; }
  void SetCellHeight(uint16_t value) { cellHeight_ = value; }
  /// nullptr until a count or a picture needs one.
  TBitmap* Strip() const { return strip_.Get(); }
  /// Creates the strip when there is none.
  TBitmap& NeedStrip();
  bool Empty() const { return cellCount_ == 0 && !strip_; }

  /// Cell 0 takes over the source's format, palette, height and pixels, keeping the strip's width; any other
  /// cell gets the source drawn at its place. Nothing for nil; a negative index counts as 0; failures are
  /// dropped.
  void PutCell(int index, TBitmap* source);
  /// Sizes `dest` to one cell and copies the cell into it, through the strip's palette. Nothing for nil, without
  /// a strip, past the last cell or for a strip of no width; a negative index counts as 0; failures are dropped.
  void GetCell(int index, TBitmap* dest) const;

 protected:
  void Destroy() override;

 private:
  uint8_t cellCount_ = 0;
  Owned<TBitmap> strip_;
  uint16_t cellWidth_ = 0;
  uint16_t cellHeight_ = 0;
};

}  // namespace zyk
