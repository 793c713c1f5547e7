// The bitmap list: a container whose items each hold one bitmap, loaded on
// demand from the container's Source when first asked for.
//
// Item data after the standard header: flag $10, $20 or $40 for a pixel format
// of 2, 16 or 256 colours; when the bitmap is not empty (flag $08), the bitmap
// record written at that depth, compressed when the item's Compressed is set.
#pragma once

#include <zyk/foundation/containers/custom_image_list.h>
#include <zyk/platform/vcl/graphics/bitmap.h>

namespace zyk {

class TZYKBitmapListItem : public TZYKListItem {
  ZYK_CLASS(TZYKBitmapListItem, TZYKListItem)

 public:
  void Create(TComponent* owner) override;

  /// The bitmap, loaded first by the owner's Source when it is empty, outside
  /// design time and form loading. A failed load raises and leaves it empty.
  TBitmap* Bitmap();
  /// Copies the bitmap; tells nothing.
  void SetBitmap(TBitmap* value);
  TZYKSavePixelFormat PixelFormat() const { return pixelFormat_; }
  void SetPixelFormat(TZYKSavePixelFormat value) { pixelFormat_ = value; }

  void Assign(TPersistent* source) override;
  void FreeData() override;
  bool GetEmpty() override;
  uint8_t WriteFlag() override;
  void ReadData(TStream& stream) override;
  void WriteData(TStream& stream) override;

 protected:
  void Destroy() override;
  void DefineProperties(TFiler& filer) override;

 private:
  void LoadOnDemand(TZYKCustomContainer& owner);
  Owned<TBitmap> bitmap_;
  TZYKSavePixelFormat pixelFormat_ = spfDefault;
};

class TZYKBitmapList : public TZYKCustomImageList {
  ZYK_CLASS(TZYKBitmapList, TZYKCustomImageList)

 public:
  void Create(TComponent* owner) override;
  TZYKBitmapListItem* Items(int index) const {
    return static_cast<TZYKBitmapListItem*>(TZYKCustomContainer::Items(index));
  }
  /// The bitmap of item ListIndex.
  TBitmap* Bitmap() { return Items(ListIndex())->Bitmap(); }

  TCanvas& BmpCanvas(int list) override;
  TRect ItemRect(int list, int image) override;
  int Dimensions(int list, uint8_t which) override;
  int ItemCount(int list) override;
  bool IsValidItem(int list, int image) override;
  void GetBitmapItem(int list, int image, TBitmap* bitmap) override;
  bool Masked(int list) override { return false; }
  win::HPALETTE Palette(int list) override;
  TColor TransparentColor(int list, int image) override;
  TColor GetColorAtPoint(const TPoint& p, int list, int image) override;
  void Draw(TCanvas& canvas, int x, int y, int list, int image) override;
  void DrawExt(TCanvas& canvas, const TRect& dest, uint16_t flags, int list, int image, TRect& outRect) override;
  void ClipDraw(TCanvas& canvas, const TRect& dest, uint16_t flags, uint32_t clipOffset, TColor color, int list,
                int image) override;

 private:
  /// The item's bitmap for the range-tested answers: nullptr past the end, EListError below 0.
  TBitmap* BitmapOrNone(int list);
};

/// Reads item `index` of a bitmap list file into `bitmap`.
bool ZYKBMLGetItem(const std::string& fileName, int index, TBitmap* bitmap);

}  // namespace zyk
