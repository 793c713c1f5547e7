/*
 * Keeps images of one size side by side in an image strip, with a mask strip of the same layout
 * when the item is masked. New images get a slot at the right end from PrepareSpace and their
 * pixels from Replace; inserting and deleting slide the images on the right with ShiftBand and
 * renumber the left edges with ResetTable. Drawing finds the left edge with Entry and copies that
 * slot, through the mask if there is one. table_, usedWidth_ and the strip widths must agree after
 * each change, so sizes are checked before a slot is claimed. WriteData and ReadData share one
 * field order for list files and form files.
 */
#include <zyk/foundation/containers/image_list_item.h>

#include <algorithm>

#include <zyk/foundation/base/strings.h>
#include <zyk/foundation/bitmaps/bitmap_draw.h>
#include <zyk/foundation/containers/custom_container.h>
#include <zyk/foundation/streams/stream_records.h>
#include <zyk/platform/gdi/bitmaps/blit.h>
#include <zyk/platform/gdi/dc/dc.h>
#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/resources/rtl_strings.h>
#include <zyk/platform/rtl/streams/filer.h>
#include <zyk/platform/rtl/streams/stream.h>
#include <zyk/platform/rtl/sysutils/file_names.h>
#include <zyk/platform/rtl/sysutils/format.h>
#include <zyk/platform/vcl/graphics/bitmap.h>
#include <zyk/platform/vcl/graphics/canvas.h>

namespace zyk {

namespace {

/// The widest strip: left edges must fit the signed 16-bit table entries.
constexpr int32_t kMaxStripWidth = 32768;
constexpr int kMaskColors = 2;
constexpr uint8_t kFlagMono = 0x10;
constexpr uint8_t kFlag4Bit = 0x20;
constexpr uint8_t kFlag8Bit = 0x40;
// One length byte and eight characters, as LoadFromFile compares them. Its read buffer has this
// size, so a longer signature would not fit the comparison.
constexpr int64_t kSignatureSize = 9;
// Signature 9 bytes, item count 4, one index entry 4: 9 + 4 + 4 = 17, the earliest place where
// item data can start.
constexpr int32_t kFirstItemPosition = 17;
/// The colour bit that asks for the nearest palette entry.
constexpr uint32_t kPaletteRelative = 0x02000000;

[[noreturn]] void RaiseInvalidSize() { throw EInvalidGraphicOperation(std::string(SInvalidImageSize)); }
[[noreturn]] void RaiseTooMany() { throw EInvalidGraphicOperation(std::string(STooManyImages)); }
[[noreturn]] void RaiseOpenError(const std::string& name) { throw Exception(std::string(SFOpenError) + ": " + name); }

/// The image and mask pair of `source` for the transparent colour.
struct MaskPair {
  Owned<TBitmap> image{New<TBitmap>()};
  Owned<TBitmap> mask{New<TBitmap>()};
  // The pair owns both bitmaps, so they live only as long as the pair; callers copy the pixels
  // into the strips before it goes out of scope.
  MaskPair(TBitmap* source, TColor color) { ZYKBmpCreateMasks(source, mask.Get(), image.Get(), color); }
};

/// Copies a band of a strip onto another place of the same strip (through a copy: the two may overlap).
void ShiftBand(TBitmap& strip, const TRect& from, int toX) {
  Owned<TBitmap> band(New<TBitmap>());
  // The band takes the strip's monochrome state, so mask pixels pass through without a colour
  // conversion.
  band->SetMonochrome(strip.Monochrome());
  band->SetSize(from.Right - from.Left, from.Bottom - from.Top);
  const TRect whole{0, 0, band->Width(), band->Height()};
  band->Canvas().CopyRect(whole, strip.Canvas(), from);
  strip.Canvas().CopyRect(TRect{toX, from.Top, toX + whole.Right, from.Bottom}, band->Canvas(), whole);
}

}  // namespace

ZYK_CLASS_DEFINITION(TZYKImageListItem)
void TZYKImageListItem::Describe(ClassBuilder<TZYKImageListItem>& c) {
  // The defaults repeat the initial values of the fields. A value equal to its default is not
  // stored in a form file, so changing one without the other would load a different value than was
  // saved.
  c.Published("AllocBy", &TZYKImageListItem::AllocBy, &TZYKImageListItem::SetAllocBy).Default(4);
  c.Published("Description", &TZYKImageListItem::Description, &TZYKImageListItem::SetDescription);
  c.Published("Masked", &TZYKImageListItem::Masked, &TZYKImageListItem::SetMaskedState).Default(false);
  c.Indexed("Height", 1, &TZYKImageListItem::GetInteger, &TZYKImageListItem::SetInteger).Default(16);
  c.Indexed("Width", 0, &TZYKImageListItem::GetInteger, &TZYKImageListItem::SetInteger).Default(16);
}

void TZYKImageListItem::Create(TComponent* owner) {
  TZYKListItem::Create(owner);
  image_ = Owned<TBitmap>(New<TBitmap>());
  mask_ = Owned<TBitmap>(New<TBitmap>());
  // No columns yet, but the full height: later growth changes the width alone.
  image_->SetSize(0, height_);
  mask_->SetSize(0, height_);
}

TZYKImageListItem* TZYKImageListItem::CreateSize(int32_t width, int32_t height) {
  Owned<TZYKImageListItem> item(New<TZYKImageListItem>(nullptr));
  item->width_ = width;
  item->height_ = height;
  // Create made the strips for the default height, so Clear rebuilds them for the new one.
  item->Clear();
  if (height < 1 || width < 1) RaiseInvalidSize();
  // Until here Owned frees the item if the size check throws; from here on the caller owns it.
  return item.Release();
}

void TZYKImageListItem::Destroy() {
  image_.Reset();
  mask_.Reset();
  TZYKListItem::Destroy();
}

// The index check shared by lookups, replacing and drawing. The result is a pixel column, not an
// index: image 2 of width 16 gives 32.
int TZYKImageListItem::Entry(int index) const {
  if (index < 0 || index >= Count()) throw EListError(Format(SListIndexError, {index}));
  return table_[static_cast<size_t>(index)];
}

TRect TZYKImageListItem::GetImageRect(int index) const { return Slot(Entry(index)); }

void TZYKImageListItem::GetBitmap(int index, TBitmap* bitmap) {
  if (!bitmap) return;
  const TRect slot = GetImageRect(index);
  bitmap->SetSize(width_, height_);
  bitmap->Canvas().CopyRect(TRect{0, 0, width_, height_}, image_->Canvas(), slot);
}

void TZYKImageListItem::GetMaskBitmap(int index, TBitmap* bitmap) {
  if (!bitmap || !masked_) return;
  // GetImageRect may throw, so it runs before the caller's bitmap is changed.
  const TRect slot = GetImageRect(index);
  bitmap->SetMonochrome(true);
  bitmap->SetSize(width_, height_);
  bitmap->Canvas().CopyRect(TRect{0, 0, width_, height_}, mask_->Canvas(), slot);
}

bool TZYKImageListItem::CheckImage(TBitmap* image) const {
  if (!image) return false;
  // With Width 16 and Height 16, a 48 x 16 bitmap passes and a 40 x 16 one raises. The division
  // needs width_ to be at least 1, which SetInteger and ReadData keep up by refusing smaller
  // values.
  if (image->Height() != height_ || image->Width() % width_ != 0) RaiseInvalidSize();
  return true;
}

// Both strips get the same width, so one left edge serves both, and PrepareSpace need only test
// the image strip.
void TZYKImageListItem::WidenStrips(int width) {
  image_->SetWidth(width);
  if (masked_) mask_->SetWidth(width);
}

// Recomputes the left edges and the used width from the count alone. No pixels move here, so the
// strips must hold the images in their final places, or get them right after.
void TZYKImageListItem::ResetTable(int count) {
  table_.resize(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) table_[static_cast<size_t>(i)] = i * width_;
  usedWidth_ = count * width_;
}

// Claims a slot at the right end and returns its index; the pixels are left to the caller. With
// Width 16 and AllocBy 4, the first image widens the strip from 0 to 64, the next three fit, and
// the fifth needs 80 and widens it to 128.
int TZYKImageListItem::PrepareSpace() {
  const int32_t used = usedWidth_ + width_;
  if (image_->Width() < used) {
    // An AllocBy below 1 still grows by one image, so the added one is not lost.
    const int64_t grown = int64_t{image_->Width()} + int64_t{std::max(allocBy_, 1)} * width_;
    // Raised before strips or table are touched, so the item stays as it was. The sum is 64-bit
    // because a large AllocBy times the width could overflow 32 bits.
    if (grown > kMaxStripWidth) RaiseTooMany();
    WidenStrips(static_cast<int>(grown));
  }
  table_.push_back(usedWidth_);
  usedWidth_ = used;
  return Count() - 1;
}

int TZYKImageListItem::Add(TBitmap* image, TBitmap* mask) {
  if (!image && !mask) return PrepareSpace();
  // Both bitmaps are checked before PrepareSpace; a size error found later would leave an unfilled
  // slot at the end.
  if (!CheckImage(image)) return -1;
  if (masked_ && mask) CheckImage(mask);
  const int index = PrepareSpace();
  Replace(index, image, mask);
  return index;
}

int TZYKImageListItem::AddMasked(TBitmap* image, TColor maskColor) {
  if (!CheckImage(image)) return -1;
  const int index = PrepareSpace();
  ReplaceMasked(index, image, maskColor);
  return index;
}

// Copies just the leftmost Width columns, even when CheckImage let a wider bitmap through. The
// mask is ignored when the item is not masked.
void TZYKImageListItem::Replace(int index, TBitmap* image, TBitmap* mask) {
  if (!CheckImage(image)) return;
  if (masked_ && mask) CheckImage(mask);
  const TRect slot = Slot(Entry(index));
  const TRect source{0, 0, width_, height_};
  image_->Canvas().CopyRect(slot, image->Canvas(), source);
  if (masked_) {
    if (mask) {
      mask_->SetMonochrome(true);
      mask_->Canvas().CopyRect(slot, mask->Canvas(), source);
    } else {
      mask_->Canvas().Brush().SetColor(clBlack);  // no mask: drawn opaque
      mask_->Canvas().FillRect(slot);
    }
  }
  Change();
}

void TZYKImageListItem::ReplaceMasked(int index, TBitmap* image, TColor maskColor) {
  if (!CheckImage(image)) return;
  if (!masked_) {
    Replace(index, image, nullptr);
    return;
  }
  // Splits the bitmap into an image that is black where maskColor was and a mask that is white
  // there, the form MaskedCopy relies on.
  MaskPair pair(image, maskColor);
  Replace(index, pair.image.Get(), pair.mask.Get());
}

void TZYKImageListItem::Insert(int index, TBitmap* image, TBitmap* mask) {
  if (index < 0) throw EListError(Format(SListIndexError, {index}));
  if (index >= Count()) {
    Add(image, mask);
    return;
  }
  // InsertChecked opens the gap before it copies the image, so a missing or wrongly sized bitmap
  // has to be turned away here.
  if (!CheckImage(image)) return;
  if (masked_ && mask) CheckImage(mask);
  InsertChecked(index, image, mask);
}

// Needs an index below Count and bitmaps that passed CheckImage. With Width 16 and three images,
// inserting at 1 moves columns 16..48 to 32..64, and the new image then fills 16..32.
void TZYKImageListItem::InsertChecked(int index, TBitmap* image, TBitmap* mask) {
  // Taken before PrepareSpace raises usedWidth_: the band to move ends at the old images, not at
  // the new slot.
  const int32_t oldUsed = usedWidth_;
  PrepareSpace();
  const int x = table_[static_cast<size_t>(index)];
  const TRect band{x, 0, oldUsed, height_};
  ShiftBand(*image_, band, x + width_);
  if (masked_) ShiftBand(*mask_, band, x + width_);
  ResetTable(Count());
  Replace(index, image, mask);
}

void TZYKImageListItem::InsertMasked(int index, TBitmap* image, TColor maskColor) {
  if (index < 0) throw EListError(Format(SListIndexError, {index}));
  if (!CheckImage(image)) return;
  if (!masked_) {
    Insert(index, image, nullptr);
    return;
  }
  MaskPair pair(image, maskColor);
  Insert(index, pair.image.Get(), pair.mask.Get());
}

// Appends all images of the source in one band copy. Both items must have the same image size. The
// strip grows to just the needed width, without AllocBy: two images of width 16 plus three more
// give 80, with the new ones in 32..80.
void TZYKImageListItem::AddImages(TZYKImageListItem* source) {
  if (source->width_ != width_ || source->height_ != height_) RaiseInvalidSize();
  const int n = source->Count();
  if (n == 0) return;
  const int64_t used = int64_t{usedWidth_} + int64_t{n} * width_;
  if (used > kMaxStripWidth) RaiseTooMany();
  Batch(true, [&] {
    if (image_->Width() < used) WidenStrips(static_cast<int>(used));
    const int bandWidth = n * width_;
    const TRect from{0, 0, bandWidth, height_};
    const TRect to{usedWidth_, 0, usedWidth_ + bandWidth, height_};
    image_->Canvas().CopyRect(to, source->image_->Canvas(), from);
    if (masked_ && source->masked_) {
      mask_->SetMonochrome(true);
      mask_->Canvas().CopyRect(to, source->mask_->Canvas(), from);
    } else if (masked_) {
      // The source has no masks, so each image is split by its own transparent colour. The pair's
      // image overwrites the slot copied above, because the pixels under white mask parts must be
      // black.
      Owned<TBitmap> one(New<TBitmap>());
      for (int i = 0; i < n; ++i) {
        source->GetBitmap(i, one.Get());
        MaskPair pair(one.Get(), one->TransparentColor());
        const TRect slot = Slot(usedWidth_ + i * width_);
        const TRect whole{0, 0, width_, height_};
        image_->Canvas().CopyRect(slot, pair.image->Canvas(), whole);
        mask_->Canvas().CopyRect(slot, pair.mask->Canvas(), whole);
      }
    }
    // Comes last: the copies above use usedWidth_ as the old right end.
    ResetTable(Count() + n);
  });
}

void TZYKImageListItem::InsertImages(int index, TZYKImageListItem* source) {
  if (index < 0) throw EListError(Format(SListIndexError, {index}));
  if (source->width_ != width_ || source->height_ != height_) RaiseInvalidSize();
  if (source->Count() == 0) return;
  Owned<TZYKImageListItem> copy;
  // Count is read anew on each pass and grows with each insertion, so inserting an item into
  // itself would keep chasing its own end.
  if (source == this) {  // the source must not change under the loop
    copy = Owned<TZYKImageListItem>(New<TZYKImageListItem>(nullptr));
    copy->Assign(this);
    source = copy.Get();
  }
  index = std::min(index, Count());
  Owned<TBitmap> image(New<TBitmap>());
  Owned<TBitmap> mask(New<TBitmap>());
  Batch(true, [&] {
    // Each image goes one place further on, so the images keep the source's order.
    for (int i = 0; i < source->Count(); ++i) {
      source->GetBitmap(i, image.Get());
      if (masked_ && source->masked_) {
        source->GetMaskBitmap(i, mask.Get());
        Insert(index + i, image.Get(), mask.Get());
      } else if (masked_) {
        InsertMasked(index + i, image.Get(), image->TransparentColor());
      } else {
        Insert(index + i, image.Get(), nullptr);
      }
    }
  });
}

// Slides the images on the right over the deleted one. With four images of width 16, deleting 1
// moves columns 32..64 to 16, leaving three images and a used width of 48. The strip keeps its
// width, and the freed columns serve the next Add.
void TZYKImageListItem::Delete(int index) {
  if (index < 0) throw EListError(Format(SListIndexError, {index}));
  if (index >= Count()) return;
  const int x = table_[static_cast<size_t>(index)];
  const TRect band{x + width_, 0, usedWidth_, height_};
  // Deleting the last image leaves nothing to move; the band would have no width.
  if (band.Right > band.Left) {
    ShiftBand(*image_, band, x);
    if (masked_) ShiftBand(*mask_, band, x);
  }
  ResetTable(Count() - 1);
  Change();
}

// With images A B C D, moving 0 to 2 first leaves B C D and then inserts before D: B C A D.
void TZYKImageListItem::Move(int curIndex, int newIndex) {
  if (curIndex == newIndex) return;
  // Called for its range check alone. Both indexes are tested before Delete, so a bad one cannot
  // cost the image.
  Entry(curIndex);
  if (newIndex < 0) throw EListError(Format(SListIndexError, {newIndex}));
  Owned<TBitmap> image(New<TBitmap>());
  Owned<TBitmap> mask(New<TBitmap>());
  GetBitmap(curIndex, image.Get());
  GetMaskBitmap(curIndex, mask.Get());
  Batch(true, [&] {
    Delete(curIndex);
    Insert(newIndex, image.Get(), masked_ ? mask.Get() : nullptr);
  });
}

// Puts new bitmaps in place of both strips, so a pointer taken earlier from GetImageBitmap or
// GetImageMaskBitmap no longer refers to this item. Uses height_ and masked_, which callers
// therefore set first when they change them.
void TZYKImageListItem::Clear() {
  BeginUpdate();
  image_ = Owned<TBitmap>(New<TBitmap>());
  image_->SetSize(0, height_);
  mask_ = Owned<TBitmap>(New<TBitmap>());
  if (masked_) mask_->SetMonochrome(true);
  mask_->SetSize(0, height_);
  table_.clear();
  usedWidth_ = 0;
  Endupdate(false);
}

// A size below 1 is ignored without an error. Images of the old size cannot stay in strips cut by
// the new one, so they are dropped; Clear tells nothing, hence the Change after it.
void TZYKImageListItem::SetInteger(int index, int32_t value) {
  int32_t& field = index == 0 ? width_ : height_;
  if (value == field || value < 1) return;
  field = value;
  Clear();
  Change();
}

void TZYKImageListItem::SetMaskedState(bool value) {
  if (value == masked_) return;
  masked_ = value;
  if (value) {
    mask_->SetMonochrome(true);
    // The mask strip takes the full image width, spare room included, so that later growth keeps
    // both strips in step.
    mask_->SetSize(image_->Width(), height_);
  } else {
    mask_->SetWidth(0);
  }
  Change();
}

// The checks come before Clear, so a refused bitmap leaves the old images in place. The division
// rounds down: 100 columns for 3 images give width 33, used width 99 and one column left over.
void TZYKImageListItem::ConvertBmpToIML(TBitmap* bitmap, int32_t imageCount, bool masked) {
  if (imageCount < 1 || bitmap->Height() < 1 || bitmap->Width() / imageCount < 1) RaiseInvalidSize();
  if (bitmap->Width() > kMaxStripWidth) RaiseTooMany();
  Clear();
  height_ = bitmap->Height();
  width_ = bitmap->Width() / imageCount;
  masked_ = masked;
  if (masked) {
    MaskPair pair(bitmap, bitmap->TransparentColor());
    image_->Assign(pair.image.Get());
    mask_->Assign(pair.mask.Get());
  } else {
    image_->Assign(bitmap);
    mask_->SetSize(0, height_);
  }
  ResetTable(imageCount);  // used width Count x Width, whatever is left over at the right
  Change();
}

bool TZYKImageListItem::LoadFromBitmap(const std::string& fileName, int32_t imageCount, bool masked) {
  Owned<TBitmap> picture(New<TBitmap>());
  picture->LoadFromFile(fileName);
  // Stricter than ConvertBmpToIML: the width must divide without a remainder. The count is tested
  // first, which keeps the remainder from dividing by zero.
  if (imageCount < 1 || picture->Empty() || picture->Width() % imageCount != 0) RaiseOpenError(fileName);
  ConvertBmpToIML(picture.Get(), imageCount, masked);
  SetDescription(ExtractFileName(fileName));
  return true;
}

uint8_t TZYKImageListItem::WriteFlag() {
  // Indexed by the value of the pixel format, so the entries must follow the order of that enum.
  // ReadData turns the same bits back.
  static constexpr uint8_t kFormatBits[] = {0, kFlagMono, kFlag4Bit, kFlag8Bit};
  return static_cast<uint8_t>(TZYKListItem::WriteFlag() | kFormatBits[pixelFormat_]);
}

// The field order is the stored format and must match ReadData and ReadImages. Writing also
// changes the item: the image strip is cut to its used width, so the next Add has to widen it
// again.
void TZYKImageListItem::WriteData(TStream& stream) {
  WriteStd(stream);
  stWriteInteger(stream, height_);
  stWriteInteger(stream, width_);
  stWriteInteger(stream, allocBy_);
  stWriteByte(stream, masked_ ? 1 : 0);
  const int n = Count();
  stWriteInteger(stream, n);
  if (n == 0) return;
  // The image strip loses its spare room; the mask strip is written as it is.
  image_->SetWidth(n * width_);
  usedWidth_ = n * width_;
  stWriteBitmap(stream, *image_, Compressed(), ZYKPixelFormatColors[pixelFormat_]);
  if (masked_) stWriteBitmap(stream, *mask_, Compressed(), kMaskColors);
}

void TZYKImageListItem::ReadData(TStream& stream) {
  const uint8_t flag = ReadStd(stream);
  pixelFormat_ = flag & kFlagMono ? spfMono : flag & kFlag4Bit ? spf4bit : flag & kFlag8Bit ? spf8bit : spfDefault;
  // Held in locals until checked, so that bad sizes never reach the fields; the item is then left
  // empty with its former size.
  const int32_t height = stReadInteger(stream);
  const int32_t width = stReadInteger(stream);
  allocBy_ = stReadInteger(stream);
  masked_ = stReadByte(stream) != 0;
  if (height < 1 || width < 1) {
    Clear();
    RaiseInvalidSize();
  }
  height_ = height;
  width_ = width;
  ReadImages(stream);
}

// Reads the count and strips for the size and mask state already set, so those must be in place
// before the call.
void TZYKImageListItem::ReadImages(TStream& stream) {
  Clear();
  const int32_t n = stReadInteger(stream);
  if (n < 0) RaiseInvalidSize();
  if (n == 0) return;
  try {
    stReadBitmap(stream, *image_, Compressed());
    if (masked_) {
      stReadBitmap(stream, *mask_, Compressed());
    } else {
      mask_->SetSize(0, height_);
    }
    if (image_->Width() > kMaxStripWidth || mask_->Width() > kMaxStripWidth) RaiseTooMany();
    // The strip must hold all n images: 4 of width 16 need 64 columns. The 64-bit product keeps a
    // huge count from wrapping round, and as the strip is at most 32768 wide, the table gets no
    // more entries than that.
    if (int64_t{n} * width_ > image_->Width()) RaiseInvalidSize();
  } catch (...) {
    // A strip may have been read before the failure; without this, it would stay behind with an
    // empty table.
    Clear();
    throw;
  }
  ResetTable(n);
}

void TZYKImageListItem::SaveToFile(const std::string& fileName) {
  Owned<TSafeFileStream> file(New<TSafeFileStream>(fileName));
  const std::string_view signature = ZYKListSignature(icImageList);
  stWriteString(*file, std::string(signature));
  stWriteInteger(*file, 1);
  // The index entry points just past itself: position 9 + 4 = 13 after signature and count, plus 4
  // for the entry gives 17.
  stWriteInteger(*file, static_cast<int32_t>(file->Position() + 4));
  WriteData(*file);
  // Reached only when the writes above did not throw.
  file->Commit();
}

void TZYKImageListItem::LoadFromFile(const std::string& fileName) {
  Owned<TFileStream> file(New<TFileStream>(fileName, fmOpenRead));
  uint8_t read[kSignatureSize] = {};
  const std::string_view signature = ZYKListSignature(icImageList);
  const bool match = file->Read(read, kSignatureSize) == kSignatureSize && read[0] == signature.size() &&
                     std::equal(signature.begin(), signature.end(), read + 1);
  if (!match) RaiseOpenError(ClassName());
  uint8_t countBytes[4] = {};
  // Refuses a count of zero, where all four bytes are 0, and a negative one, where the top bit of
  // the last byte is set.
  if (file->Read(countBytes, 4) != 4 || (countBytes[0] | countBytes[1] | countBytes[2] | countBytes[3]) == 0 ||
      (countBytes[3] & 0x80))
    RaiseOpenError(ClassName());
  // The first item at its index entry, so that a file of several items reads its first.
  const int32_t position = stReadInteger(*file);
  // An entry below 17 would point into the header itself. In a file of several items the first
  // entry is higher, as with two items: 9 + 4 + 8 = 21.
  if (position < kFirstItemPosition) throw EReadError("Stream read error");
  file->SetPosition(position);
  ReadData(*file);
}

void TZYKImageListItem::Assign(TPersistent* source) {
  auto* item = dynamic_cast<TZYKImageListItem*>(source);
  if (!item) {
    TZYKListItem::Assign(source);
    return;
  }
  // Clear below would empty the source as well if it were this item.
  if (item == this) return;
  AssignStd(item);
  pixelFormat_ = item->pixelFormat_;
  allocBy_ = item->allocBy_;
  BkColor = item->BkColor;
  BlendColor = item->BlendColor;
  DrawingStyle = item->DrawingStyle;
  height_ = item->height_;
  ImageType = item->ImageType;
  masked_ = item->masked_;
  width_ = item->width_;
  // Follows the copied fields, because Clear builds the strips from height_ and masked_, and
  // AddImages compares the sizes.
  Clear();
  AddImages(item);
}

TColor TZYKImageListItem::TransparentColor(int index) { return image_->Canvas().Pixels(Entry(index), height_ - 1); }

TColor TZYKImageListItem::GetColorAtPoint(const TPoint& p, int index) {
  // p is relative to the image, and p.X has to lie in 0..Width-1: with width 16, index 1 and p.X
  // 20, the pixel would come from column 36, in image 2.
  return image_->Canvas().Pixels(Entry(index) + p.X, p.Y);
}

void TZYKImageListItem::MaskedCopy(TCanvas& target, int left, int top, int x) {
  // The monochrome mask takes the target's text and background colours in the copy: fix them to
  // black and white, so that neither the font nor the brush tints image or background.
  const win::HDC dc = target.Handle();
  const win::COLORREF oldText = win::SetTextColor(dc, 0x000000);
  const win::COLORREF oldBack = win::SetBkColor(dc, 0xFFFFFF);
  // The order matters: AND cuts the hole, then OR fills it. Over a target of 0x336699, a white
  // mask pixel keeps the target and the black image pixel adds nothing; a black mask pixel gives
  // 0, and OR puts in the image's own colour.
  win::BitBlt(dc, left, top, width_, height_, mask_->Canvas().Handle(), x, 0, win::SRCAND);
  win::BitBlt(dc, left, top, width_, height_, image_->Canvas().Handle(), x, 0, win::SRCPAINT);
  // The canvas gets its own colours back, since later text output on the same device context uses
  // them.
  win::SetTextColor(dc, oldText);
  win::SetBkColor(dc, oldBack);
}

void TZYKImageListItem::ComposedBlock(TCanvas& canvas, int left, int top, int x, bool dither) {
  Owned<TBitmap> block(New<TBitmap>());
  // Composed off screen and copied in one go, so the background and dither steps do not show on
  // the canvas.
  ZYKBmpCreateFromRect(block.Get(), TRect{0, 0, width_, height_}, BkColor);
  MaskedCopy(block->Canvas(), 0, 0, x);
  if (dither && BlendColor != clNone && !block->Empty()) {
    for (int py = 0; py < height_; ++py) {
      for (int px = 0; px < width_; ++px) {
        // dsSelected blends a checkerboard, half of the pixels; dsFocus blends all but those with
        // both coordinates odd, three quarters. For 16 x 16 that is 128 and 192 pixels. Background
        // pixels are blended too.
        const bool blend = DrawingStyle == dsSelected ? (px + py) % 2 == 1 : px % 2 == 0 || py % 2 == 0;
        if (blend) block->Canvas().SetPixels(px, py, BlendColor);
      }
    }
  }
  canvas.CopyRect(TRect{left, top, left + width_, top + height_}, block->Canvas(), TRect{0, 0, width_, height_});
}

void TZYKImageListItem::Draw(TCanvas& canvas, int x, int y, int index) {
  const int left = Entry(index);
  const TRect target{x, y, x + width_, y + height_};
  // Without a mask the image is copied opaque, and style, colours and image type have no effect.
  if (!masked_) {
    canvas.CopyRect(target, image_->Canvas(), Slot(left));
  } else if (ImageType == itMask) {
    canvas.CopyRect(target, mask_->Canvas(), Slot(left));
  } else if (DrawingStyle == dsFocus || DrawingStyle == dsSelected) {
    ComposedBlock(canvas, x, y, left, true);
  } else if (DrawingStyle == dsNormal && BkColor != clNone) {
    ComposedBlock(canvas, x, y, left, false);
  } else {
    // Left for dsTransparent, and for dsNormal without a background colour: the canvas shows
    // through the white mask parts.
    MaskedCopy(canvas, x, y, left);
  }
}

void TZYKImageListItem::DrawExt(TCanvas& canvas, const TRect& r, uint16_t flags, int index, TRect& outRect) {
  // Cleared before Entry can throw, so the caller does not keep an old rectangle after a bad
  // index.
  outRect = TRect{};
  const int left = Entry(index);
  // Without a bitmap to hand over, a brush copy has nothing to work on.
  flags &= static_cast<uint16_t>(~kBmpBrushCopy);
  if (masked_) {
    ZYKBmpDrawExt(canvas, r, &image_->Canvas(), Slot(left), flags | kBmpMasked, clBlack, 0, &mask_->Canvas(), outRect);
  } else {
    // Without a mask, the image's bottom-left pixel supplies the colour, marked to be matched to
    // the nearest palette entry.
    const TColor corner =
        MakeColor(static_cast<uint32_t>(image_->Canvas().Pixels(left, height_ - 1)) | kPaletteRelative);
    ZYKBmpDrawExt(canvas, r, &image_->Canvas(), Slot(left), flags, corner, 0, nullptr, outRect);
  }
}

void TZYKImageListItem::ClipDraw(TCanvas& canvas, const TRect& r, uint16_t flags, uint32_t clipOffset, TColor color,
                                 int index) {
  const int left = Entry(index);
  flags &= static_cast<uint16_t>(~kBmpBrushCopy);
  // With a mask, the caller's color is not used and black is passed instead. Without one, color
  // goes through as given, where DrawExt takes the corner pixel.
  if (masked_) {
    ZYKBmpClipDrawExt(canvas, r, &image_->Canvas(), Slot(left), flags | kBmpMasked, clipOffset, clBlack,
                      &mask_->Canvas());
  } else {
    ZYKBmpClipDrawExt(canvas, r, &image_->Canvas(), Slot(left), flags, clipOffset, color, nullptr);
  }
}

void TZYKImageListItem::DefineProperties(TFiler& filer) {
  TZYKListItem::DefineProperties(filer);
  // Read but not written, having no writer. The block holds just the count and strips, so it
  // relies on Width, Height and Masked having been loaded before it.
  filer.DefineBinaryProperty(
      "Bitmap", [this](TStream& s) { ReadImages(s); }, nullptr, false);
  // Holds the complete item data, sizes included, in the same layout as the item in a list file.
  filer.DefineBinaryProperty(
      std::string(IDS_INTERNAL), [this](TStream& s) { ReadData(s); }, [this](TStream& s) { WriteData(s); }, true);
}

}  // namespace zyk
