// Image lists: many pictures of one size, each with its mask, drawn by number.
#pragma once

#include <cstdint>
#include <vector>

#include <zyk/platform/rtl/objects/component.h>
#include <zyk/platform/vcl/graphics/bitmap.h>
#include <zyk/platform/vcl/graphics/canvas.h>
#include <zyk/platform/vcl/graphics/colors.h>
#include <zyk/platform/vcl/graphics/icon.h>

namespace zyk {

class TCustomImageList;

ZYK_ENUM_CLASS(TDrawingStyle, dsFocus, dsSelected, dsNormal, dsTransparent)
ZYK_ENUM_CLASS(TImageType, itImage, itMask)

/// Tells its owner of every change of the list it is registered with.
class TChangeLink : public TObject {
  ZYK_CLASS(TChangeLink, TObject)

 public:
  TCustomImageList* Sender() const { return sender_; }
  void SetSender(TCustomImageList* value) { sender_ = value; }
  virtual void Change();

  TNotifyEvent OnChange;

 protected:
  void Destroy() override;

 private:
  TCustomImageList* sender_ = nullptr;
};

class TCustomImageList : public TComponent {
  ZYK_CLASS(TCustomImageList, TComponent)

 public:
  void Create(TComponent* owner) override;
  /// An empty list of images of that size.
  void CreateSize(int width, int height);

  int Width() const { return width_; }
  /// A new size empties the list.
  void SetWidth(int value);
  int Height() const { return height_; }
  void SetHeight(int value);
  int Count() const { return static_cast<int>(images_.size()); }
  int AllocBy() const { return allocBy_; }
  void SetAllocBy(int value) { allocBy_ = std::max(1, value); }
  TColor BkColor() const { return bkColor_; }
  void SetBkColor(TColor value);
  TColor BlendColor() const { return blendColor_; }
  void SetBlendColor(TColor value);
  TDrawingStyle DrawingStyle() const { return drawingStyle_; }
  void SetDrawingStyle(TDrawingStyle value);
  TImageType ImageType() const { return imageType_; }
  void SetImageType(TImageType value);
  bool Masked() const { return masked_; }
  void SetMasked(bool value);
  bool ShareImages() const { return shareImages_; }
  void SetShareImages(bool value) { shareImages_ = value; }

  /// Adds the images of a strip (its width a multiple of Width) with a mask where white is
  /// transparent (none: all opaque); returns the index of the first, -1 for nothing added.
  int Add(TBitmap* image, TBitmap* mask);
  /// Adds with the pixels of `maskColor` transparent (clDefault: the strip's bottom-left pixel).
  int AddMasked(TBitmap* image, TColor maskColor);
  int AddIcon(TIcon* icon);
  /// Adds the images of another list.
  void AddImages(TCustomImageList* value);
  void Insert(int index, TBitmap* image, TBitmap* mask);
  void InsertMasked(int index, TBitmap* image, TColor maskColor);
  void InsertIcon(int index, TIcon* icon);
  void Replace(int index, TBitmap* image, TBitmap* mask);
  void ReplaceMasked(int index, TBitmap* image, TColor maskColor);
  void ReplaceIcon(int index, TIcon* icon);
  /// -1 deletes them all.
  void Delete(int index);
  void Clear();
  void Move(int curIndex, int newIndex);

  /// Draws an image; a disabled one is drawn etched in the shadow colours.
  void Draw(TCanvas& canvas, int x, int y, int index, bool enabled = true);
  void Draw(TCanvas& canvas, int x, int y, int index, TDrawingStyle style, TImageType type, bool enabled);
  /// The image drawn on a white bitmap of the list's size.
  void GetBitmap(int index, TBitmap* image);
  /// The image and its mask as an icon.
  void GetIcon(int index, TIcon* icon);

  void RegisterChanges(TChangeLink* link);
  void UnRegisterChanges(TChangeLink* link);
  void Assign(TPersistent* source) override;

  TNotifyEvent OnChange;

 protected:
  void Destroy() override;
  void DefineProperties(TFiler& filer) override;
  virtual void Change();
  void ReadData(TStream& stream);
  void WriteData(TStream& stream);

 private:
  struct Image {
    std::vector<uint32_t> pixels;  ///< 0x00RRGGBB, row by row
    std::vector<uint8_t> clear;    ///< 1 where the mask lets the background through
  };
  void CheckIndex(int index, bool allowEnd = false) const;
  std::vector<Image> Split(TBitmap* image, const std::vector<uint8_t>* mask, int maskWidth) const;
  std::vector<Image> SplitMasked(TBitmap* image, TColor maskColor) const;
  Image FromIcon(TIcon* icon) const;
  void InsertImages(int index, std::vector<Image> images);

  int width_ = 16;
  int height_ = 16;
  int allocBy_ = 4;
  TColor bkColor_ = clNone;
  TColor blendColor_ = clNone;
  TDrawingStyle drawingStyle_ = TDrawingStyle::dsNormal;
  TImageType imageType_ = TImageType::itImage;
  bool masked_ = true;
  bool shareImages_ = false;
  std::vector<Image> images_;
  std::vector<TChangeLink*> links_;
};

class TImageList : public TCustomImageList {
  ZYK_CLASS(TImageList, TCustomImageList)
  void Anchor() override;
};

}  // namespace zyk
