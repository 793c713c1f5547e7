// The image list: a container of image strips. Image I of item L is what the
// common image-list face addresses; the answers forward to item L.
#pragma once

#include <zyk/foundation/containers/custom_image_list.h>
#include <zyk/foundation/containers/image_list_item.h>

namespace zyk {

class TZYKImageList : public TZYKCustomImageList {
  ZYK_CLASS(TZYKImageList, TZYKCustomImageList)

 public:
  void Create(TComponent* owner) override;
  TZYKImageListItem* Items(int index) const {
    return static_cast<TZYKImageListItem*>(TZYKCustomContainer::Items(index));
  }
  /// The item at ListIndex.
  TZYKImageListItem* GetList() const { return Items(ListIndex()); }
  /// Copies the strips; ListIndex becomes 0; one change at the end.
  void Assign(TPersistent* source) override;

  TCanvas& BmpCanvas(int list) override;
  TRect ItemRect(int list, int image) override;
  int Dimensions(int list, uint8_t which) override;
  /// -1 past the end.
  int ItemCount(int list) override;
  bool IsValidItem(int list, int image) override;
  void GetBitmapItem(int list, int image, TBitmap* bitmap) override;
  bool Masked(int list) override;
  win::HPALETTE Palette(int list) override;
  TColor TransparentColor(int list, int image) override;
  TColor GetColorAtPoint(const TPoint& p, int list, int image) override;
  void Draw(TCanvas& canvas, int x, int y, int list, int image) override;
  void DrawExt(TCanvas& canvas, const TRect& dest, uint16_t flags, int list, int image, TRect& outRect) override;
  void ClipDraw(TCanvas& canvas, const TRect& dest, uint16_t flags, uint32_t clipOffset, TColor color, int list,
                int image) override;

 private:
  /// Item L for the range-tested answers: nullptr past the end, EListError below 0.
  TZYKImageListItem* ItemOrNone(int list) const;
};

}  // namespace zyk
