// A window region in stored form, so that an outline traced at design time survives in the form file: the
// system's region data bytes, and the border pictures of a bitmap-shaped form.
#pragma once

#include <cstdint>
#include <memory>

#include <zyk/foundation/base/change_object.h>
#include <zyk/foundation/bitmaps/bmp_save.h>
#include <zyk/platform/gdi/gdi.h>
#include <zyk/platform/vcl/graphics/bitmap.h>

namespace zyk {

class TZYKRegionMask : public TZYKObject {
  ZYK_CLASS(TZYKRegionMask, TZYKObject)

 public:
  void Create() override;
  void Assign(TPersistent* source) override;
  void DefineProperties(TFiler& filer) override;

  /// The size of the region data in bytes, as set; 0 means none.
  int32_t RegionDataSize() const { return size_; }
  /// Stores the size only: no buffer is made or released.
  void SetDataSize(int32_t value) { size_ = value; }
  /// The region data, or null.
  const uint8_t* RegionData() const { return data_.get(); }
  uint8_t* RegionData() { return data_.get(); }
  /// Takes over a buffer of `bytes` bytes; RegionDataSize stays as it is.
  void SetRegionData(std::unique_ptr<uint8_t[]> data, size_t bytes);
  /// Whether there is data to use: a buffer that holds RegionDataSize bytes, which is more than 0.
  bool HasData() const { return size_ > 0 && data_ && static_cast<uint64_t>(size_) <= bufferBytes_; }

  /// A buffer of RegionDataSize bytes becomes the region data (none for a size of 0 or less).
  void GetMem();
  /// Releases the buffer; the size becomes 0.
  void FreeMem();
  /// Fills the buffer with the region's data, writing at most the bytes the buffer holds; answers the system's
  /// count of bytes written, 0 when the buffer is too small. Without a buffer, the bytes the region needs.
  uint32_t GetRegionData(win::HRGN region);

  TBitmap& BorderBmp() const { return *bitmaps_[0]; }
  TBitmap& BorderUpBmp() const { return *bitmaps_[1]; }
  TBitmap& BorderDnBmp() const { return *bitmaps_[2]; }
  /// 0 BorderBmp, 1 BorderUpBmp, 2 BorderDnBmp take the value's picture; other indexes do nothing.
  void SetBorderBmp(int index, TBitmap* value);
  /// The mask's bitmaps exist for its whole life; these only matter for a mask that lacks one.
  void CreateBorderUpBmp();
  void CreateBorderDnBmp();

  bool Compressed() const { return compressed_; }
  void SetCompressed(bool value) { compressed_ = value; }
  /// Stored, but the mask's own blocks keep each bitmap's own format.
  TZYKSavePixelFormat PixelFormat() const { return pixelFormat_; }
  void SetPixelFormat(TZYKSavePixelFormat value) { pixelFormat_ = value; }

 protected:
  void Destroy() override;

 private:
  /// The size written to form files: a size without a buffer that large counts as no data.
  int32_t StoredDataSize() const { return HasData() ? size_ : 0; }
  void ReadRegionData(TStream& stream);
  void WriteRegionData(TStream& stream);
  void ReadBitmap(TStream& stream, int index);
  void WriteBitmap(TStream& stream, int index);

  std::unique_ptr<uint8_t[]> data_;
  size_t bufferBytes_ = 0;
  int32_t size_ = 0;
  Owned<TBitmap> bitmaps_[3];
  TZYKSavePixelFormat pixelFormat_ = spfDefault;
  bool compressed_ = false;
};

}  // namespace zyk
