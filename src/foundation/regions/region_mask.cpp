/*
 * Keeps a window region as raw bytes together with three pictures and streams them to and from the
 * form file. The size is held apart from the buffer: it is set first, GetMem makes a buffer to
 * match, and the bytes are then read or copied in. HasData compares the two and so decides whether
 * region data is copied or written.
 */
#include <zyk/foundation/regions/region_mask.h>

#include <algorithm>
#include <cstring>

#include <zyk/foundation/streams/stream_records.h>
#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/resources/rtl_strings.h>
#include <zyk/platform/rtl/streams/filer.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TZYKRegionMask)
void TZYKRegionMask::Describe(ClassBuilder<TZYKRegionMask>& c) {
  // Written through StoredDataSize, so a size without a buffer behind it goes out as 0 and a later
  // read does not expect bytes that were not stored.
  c.Published("RegionDataSize", &TZYKRegionMask::StoredDataSize, &TZYKRegionMask::SetDataSize).NoDefault();
  c.Published("Compressed", &TZYKRegionMask::Compressed, &TZYKRegionMask::SetCompressed).Default(false);
  c.Published("PixelFormat", &TZYKRegionMask::PixelFormat, &TZYKRegionMask::SetPixelFormat).Default(spfDefault);
}

void TZYKRegionMask::Create() {
  Inherited::Create();
  for (auto& b : bitmaps_) b.Reset(New<TBitmap>());
}

void TZYKRegionMask::Destroy() {
  bitmaps_[1].Reset();
  bitmaps_[2].Reset();
  FreeMem();
  bitmaps_[0].Reset();
  Inherited::Destroy();
}

void TZYKRegionMask::SetRegionData(std::unique_ptr<uint8_t[]> data, size_t bytes) {
  data_ = std::move(data);
  bufferBytes_ = data_ ? bytes : 0;
}

void TZYKRegionMask::GetMem() {
  if (size_ <= 0) {
    data_.reset();
    bufferBytes_ = 0;
    return;
  }
  // The new buffer starts zeroed; bytes of the old one are not carried over.
  data_ = std::make_unique<uint8_t[]>(static_cast<size_t>(size_));
  bufferBytes_ = static_cast<size_t>(size_);
}

void TZYKRegionMask::FreeMem() {
  data_.reset();
  bufferBytes_ = 0;
  size_ = 0;
}

uint32_t TZYKRegionMask::GetRegionData(win::HRGN region) {
  if (!data_) return win::GetRegionData(region, 0, nullptr);
  // The smaller figure limits the write: a buffer of 100 bytes with size_ 64 offers 64, and a
  // negative size_ offers 0.
  const auto room = static_cast<win::DWORD>(std::min<uint64_t>(bufferBytes_, size_ > 0 ? uint64_t(size_) : 0));
  return win::GetRegionData(region, room, reinterpret_cast<win::RGNDATA*>(data_.get()));
}

void TZYKRegionMask::SetBorderBmp(int index, TBitmap* value) {
  if (index < 0 || index > 2) return;
  bitmaps_[index]->Assign(value);
}

void TZYKRegionMask::CreateBorderUpBmp() {
  if (!bitmaps_[1]) bitmaps_[1].Reset(New<TBitmap>());
}

void TZYKRegionMask::CreateBorderDnBmp() {
  if (!bitmaps_[2]) bitmaps_[2].Reset(New<TBitmap>());
}

void TZYKRegionMask::Assign(TPersistent* source) {
  if (source == this) return;
  if (auto* s = dynamic_cast<TZYKRegionMask*>(source)) {
    // FreeMem zeroes size_, so the source's size must be taken after it and before GetMem, which
    // allocates by it. A source without data leaves this mask with none and its pictures as they
    // were.
    FreeMem();
    if (s->HasData()) {
      size_ = s->size_;
      GetMem();
      std::memcpy(data_.get(), s->data_.get(), static_cast<size_t>(size_));
      for (int i = 0; i < 3; ++i) bitmaps_[i]->Assign(s->bitmaps_[i].Get());
    }
    return;
  }
  Inherited::Assign(source);
}

void TZYKRegionMask::ReadRegionData(TStream& stream) {
  // The size comes from the form file's RegionDataSize, read before the block: it must fit the block, or the
  // block is damaged, and nothing is allocated on its word.
  if (size_ < 0 || size_ > stream.Remaining()) throw EReadError(LoadResString(SReadError));
  GetMem();
  if (data_) stream.ReadBuffer(data_.get(), size_);
}

void TZYKRegionMask::WriteRegionData(TStream& stream) { stream.WriteBuffer(data_.get(), size_); }

void TZYKRegionMask::ReadBitmap(TStream& stream, int index) {
  if (!bitmaps_[index]) bitmaps_[index].Reset(New<TBitmap>());
  // Each block leads with its own flag, which replaces the current Compressed setting, so a
  // picture is decoded the way it was written.
  compressed_ = stReadByte(stream) != 0;
  stReadBitmap(stream, *bitmaps_[index], compressed_);
}

void TZYKRegionMask::WriteBitmap(TStream& stream, int index) {
  stWriteByte(stream, compressed_ ? 1 : 0);
  stWriteBitmap(stream, *bitmaps_[index], compressed_, -1);
}

void TZYKRegionMask::DefineProperties(TFiler& filer) {
  Inherited::DefineProperties(filer);
  filer.DefineBinaryProperty(
      "RegionData", [this](TStream& s) { ReadRegionData(s); }, [this](TStream& s) { WriteRegionData(s); }, HasData());
  static constexpr const char* kNames[] = {"BorderBmp", "BorderUpBmp", "BorderDnBmp"};
  // The loop index ties each name to its bitmap, so the order of kNames must match the indexes of
  // SetBorderBmp. Empty bitmaps write no block.
  for (int i = 0; i < 3; ++i) {
    filer.DefineBinaryProperty(
        kNames[i], [this, i](TStream& s) { ReadBitmap(s, i); }, [this, i](TStream& s) { WriteBitmap(s, i); },
        bitmaps_[i] && !bitmaps_[i]->Empty());
  }
}

}  // namespace zyk
