// One item of an image list: a strip of equal-size images side by side in one
// bitmap, with an optional monochrome mask strip of the same layout (white:
// transparent, black: opaque; image pixels under white mask pixels are black).
//
// Item data after the standard header (flag bits $10, $20, $40: the pixel
// format; $08 is never set): Height, Width, AllocBy as 32-bit integers,
// Masked as a byte, the image count n, and when n > 0 the image strip's bitmap
// record and, when masked, the mask strip's (2 colours).
#pragma once

#include <cstdint>
#include <vector>

#include <zyk/foundation/bitmaps/bmp_save.h>
#include <zyk/foundation/containers/base_container.h>
#include <zyk/platform/rtl/geometry.h>
#include <zyk/platform/vcl/graphics/bitmap.h>
#include <zyk/platform/vcl/graphics/colors.h>

namespace zyk {

class TCanvas;

ZYK_ENUM(TZYKDrawingStyle, dsFocus, dsSelected, dsNormal, dsTransparent)
ZYK_ENUM(TZYKImageType, itImage, itMask)

class TZYKImageListItem : public TZYKListItem {
  ZYK_CLASS(TZYKImageListItem, TZYKListItem)

 public:
  void Create(TComponent* owner) override;
  /// An item without owner for images of the size; a size below 1 raises EInvalidGraphicOperation.
  static TZYKImageListItem* CreateSize(int32_t width, int32_t height);

  int Count() const { return static_cast<int>(table_.size()); }
  bool GetEmpty() override { return table_.empty(); }
  TBitmap* GetImageBitmap() const { return image_.Get(); }
  TBitmap* GetImageMaskBitmap() const { return mask_.Get(); }
  /// The image's rectangle inside the strips; EListError outside 0..Count-1.
  TRect GetImageRect(int index) const;
  /// Sizes `bitmap` to one image and copies image `index` into it; nothing for nullptr.
  void GetBitmap(int index, TBitmap* bitmap);
  /// The same from the mask strip, only when masked.
  void GetMaskBitmap(int index, TBitmap* bitmap);
  /// False for nullptr; true for an image of Height rows and a multiple of
  /// Width columns; anything else raises EInvalidGraphicOperation.
  bool CheckImage(TBitmap* image) const;

  /// Appends; answers the new index, or -1 for no image. Both nullptr: an empty slot.
  int Add(TBitmap* image, TBitmap* mask);
  int AddMasked(TBitmap* image, TColor maskColor);
  void AddImages(TZYKImageListItem* source);
  /// Before image `index`; at or past Count appends. A negative index raises EListError.
  void Insert(int index, TBitmap* image, TBitmap* mask);
  void InsertMasked(int index, TBitmap* image, TColor maskColor);
  /// Source's images in their order from `index` on (past Count: appended).
  void InsertImages(int index, TZYKImageListItem* source);
  void Replace(int index, TBitmap* image, TBitmap* mask);
  void ReplaceMasked(int index, TBitmap* image, TColor maskColor);
  /// Past the end does nothing; below 0 raises EListError.
  void Delete(int index);
  /// NewIndex counts after the removal; at or past the count appends.
  void Move(int curIndex, int newIndex);
  /// Removes every image, telling nothing.
  void Clear();
  void FreeData() override { Clear(); }
  /// Replaces everything by `imageCount` images cut from the bitmap.
  void ConvertBmpToIML(TBitmap* bitmap, int32_t imageCount, bool masked);
  /// Loads a picture file and cuts it into `imageCount` images; the description becomes its name.
  bool LoadFromBitmap(const std::string& fileName, int32_t imageCount, bool masked);

  uint8_t WriteFlag() override;
  void ReadData(TStream& stream) override;
  void WriteData(TStream& stream) override;
  /// A list file of the one item.
  void SaveToFile(const std::string& fileName);
  /// The first item of an image list file.
  void LoadFromFile(const std::string& fileName);
  void Assign(TPersistent* source) override;

  /// Draws image `index` at (x, y) by the item's style, colours and image type.
  void Draw(TCanvas& canvas, int x, int y, int index);
  /// Through the central painter into `r` (flag $0080 is dropped); `outRect` gets the painted rectangle.
  void DrawExt(TCanvas& canvas, const TRect& r, uint16_t flags, int index, TRect& outRect);
  void ClipDraw(TCanvas& canvas, const TRect& r, uint16_t flags, uint32_t clipOffset, TColor color, int index);
  /// The image's bottom-left pixel.
  TColor TransparentColor(int index);
  /// The pixel at `p`, measured from the image's top-left corner.
  TColor GetColorAtPoint(const TPoint& p, int index);

  int32_t AllocBy() const { return allocBy_; }
  void SetAllocBy(int32_t value) { allocBy_ = value; }
  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  /// Index 0 the width, 1 the height: a new value of 1 or more empties the item.
  int32_t GetInteger(int index) const { return index == 0 ? width_ : height_; }
  void SetInteger(int index, int32_t value);
  void SetWidth(int32_t value) { SetInteger(0, value); }
  void SetHeight(int32_t value) { SetInteger(1, value); }
  bool Masked() const { return masked_; }
  void SetMaskedState(bool value);
  TZYKSavePixelFormat PixelFormat() const { return pixelFormat_; }
  void SetPixelFormat(TZYKSavePixelFormat value) { pixelFormat_ = value; }

  TColor BkColor = clNone;
  TColor BlendColor = clNone;
  TZYKDrawingStyle DrawingStyle = dsNormal;
  TZYKImageType ImageType = itImage;

 protected:
  void Destroy() override;
  void DefineProperties(TFiler& filer) override;

 private:
  int PrepareSpace();
  int Entry(int index) const;
  TRect Slot(int x) const { return TRect{x, 0, x + width_, height_}; }
  void WidenStrips(int width);
  void ResetTable(int count);
  /// The count and strips of the item data; damaged sizes leave the item empty.
  void ReadImages(TStream& stream);
  void InsertChecked(int index, TBitmap* image, TBitmap* mask);
  /// Mask slot ANDed, image slot ORed onto the target at (left, top).
  void MaskedCopy(TCanvas& target, int left, int top, int x);
  /// The image over BkColor as an opaque block, dithered in BlendColor when asked.
  void ComposedBlock(TCanvas& canvas, int left, int top, int x, bool dither);

  int32_t allocBy_ = 4;
  int32_t height_ = 16;
  int32_t usedWidth_ = 0;
  int32_t width_ = 16;
  TZYKSavePixelFormat pixelFormat_ = spfDefault;
  Owned<TBitmap> image_;
  Owned<TBitmap> mask_;
  /// The left edge of each image in the strips: always i x Width.
  std::vector<int32_t> table_;
  bool masked_ = false;
};

}  // namespace zyk
