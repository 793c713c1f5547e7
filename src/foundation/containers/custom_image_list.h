// The common face of the two image lists (the bitmap list and the image list
// of strips): what a control asks of a list to show image I of item L without
// knowing which kind of list it was given.
#pragma once

#include <zyk/foundation/bitmaps/bmp_save.h>
#include <zyk/foundation/containers/custom_container.h>
#include <zyk/platform/rtl/geometry.h>
#include <zyk/platform/vcl/graphics/colors.h>

namespace zyk {

class TBitmap;
class TCanvas;

class TZYKCustomImageList : public TZYKCustomContainer {
  ZYK_CLASS(TZYKCustomImageList, TZYKCustomContainer)

 public:
  virtual TCanvas& BmpCanvas(int list) = 0;
  virtual TRect ItemRect(int list, int image) = 0;
  /// Which 0: the width, 1: the height, anything else 0.
  virtual int Dimensions(int list, uint8_t which) = 0;
  virtual int ItemCount(int list) = 0;
  virtual bool IsValidItem(int list, int image) = 0;
  /// Copies the image into `bitmap`; nothing for nullptr.
  virtual void GetBitmapItem(int list, int image, TBitmap* bitmap) = 0;
  virtual bool Masked(int list) = 0;
  virtual win::HPALETTE Palette(int list) = 0;
  virtual TColor TransparentColor(int list, int image) = 0;
  virtual TColor GetColorAtPoint(const TPoint& p, int list, int image) = 0;
  virtual void Draw(TCanvas& canvas, int x, int y, int list, int image) = 0;
  /// Through the central painter with its drawing flags; `outRect` gets the painted rectangle.
  virtual void DrawExt(TCanvas& canvas, const TRect& dest, uint16_t flags, int list, int image, TRect& outRect) = 0;
  /// The clipped painter: clip to `dest` moved by `clipOffset` (X low, Y high 16 bits) with flag $0001.
  virtual void ClipDraw(TCanvas& canvas, const TRect& dest, uint16_t flags, uint32_t clipOffset, TColor color, int list,
                        int image) = 0;

  int ListIndex() const { return listIndex_; }
  /// Below Count is stored (negative values too); Count or more raises EInvalidGraphicOperation.
  void SetIndex(int value);
  TZYKSavePixelFormat DefaultPixelFormat() const { return defaultPixelFormat_; }
  void SetDefaultPixelFormat(TZYKSavePixelFormat value) { defaultPixelFormat_ = value; }

  /// The container's Assign, and the default pixel format too.
  void Assign(TPersistent* source) override;

 protected:
  /// Back to the first item, whatever the count.
  void ResetIndex() { listIndex_ = 0; }

 private:
  int listIndex_ = 0;
  TZYKSavePixelFormat defaultPixelFormat_ = spfDefault;
};

}  // namespace zyk
