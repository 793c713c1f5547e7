// Icons and cursors: a picture with a mask, read from and written to ICO and CUR files.
#pragma once

#include <zyk/platform/vcl/graphics/bitmap.h>

namespace zyk {

class TIcon : public TGraphic {
  ZYK_CLASS(TIcon, TGraphic)

 public:
  void Create() override;

  bool Empty() const override { return image_->Empty(); }
  int Width() const override { return image_->Width(); }
  int Height() const override { return image_->Height(); }
  /// An icon's size comes from its file; these raise EInvalidGraphicOperation.
  void SetWidth(int value) override;
  void SetHeight(int value) override;

  /// The colour picture; black where the mask is white.
  TBitmap& Image() const { return *image_; }
  /// White where the icon is transparent, black where it shows.
  TBitmap& MaskBitmap() const { return *mask_; }
  /// An icon handle made from the picture on first use; the icon keeps it. 0 while empty.
  win::HICON Handle();
  /// Takes over an icon handle (0 empties): its mask and image become the picture.
  void SetHandle(win::HICON icon);
  /// Gives the handle up; the picture stays.
  win::HICON ReleaseHandle();

  /// The hot spot of a cursor; (0, 0) for an icon.
  TPoint HotSpot() const { return hotSpot_; }
  bool IsCursor() const { return cursor_; }

  /// The largest picture of an ICO or CUR file at the stream's position. Bad data raises
  /// EInvalidGraphic and keeps the icon as it was.
  void LoadFromStream(TStream& stream) override;
  /// A one-picture ICO (or CUR) file.
  void SaveToStream(TStream& stream) override;
  void Assign(TPersistent* source) override;
  /// ANDs the mask, then ORs the picture.
  void Draw(TCanvas& canvas, const TRect& rect) override;

 protected:
  void Destroy() override;

 private:
  Owned<TBitmap> image_;
  Owned<TBitmap> mask_;
  void DropHandle();
  TPoint hotSpot_;
  bool cursor_ = false;
  win::HICON handle_ = 0;
};

}  // namespace zyk
