#include <zyk/platform/vcl/graphics/img_list.h>

#include <algorithm>
#include <cstring>

#include <zyk/platform/gdi/bitmaps/bitmap.h>
#include <zyk/platform/gdi/bitmaps/blit.h>
#include <zyk/platform/gdi/bitmaps/icon.h>
#include <zyk/platform/gdi/dc/dc.h>
#include <zyk/platform/gdi/dc/objects.h>
#include <zyk/platform/gdi/dc/sys_colors.h>
#include <zyk/platform/gdi/guards.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/streams/filer.h>
#include <zyk/platform/rtl/streams/stream.h>

namespace zyk {

namespace {

/// COLORREF (0x00BBGGRR) to a pixel (0x00RRGGBB) and back; the swap is its own inverse.
uint32_t Swap(uint32_t c) { return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF); }
uint32_t PixelOf(TColor color) { return Swap(ColorToRGB(color)); }

/// The pixel at (x, y) of any bitmap, as 0x00RRGGBB.
uint32_t ReadPixel(TBitmap* bitmap, int x, int y) {
  if (uint32_t* row = bitmap->Monochrome() ? nullptr : bitmap->ScanLine(y)) return row[x] & 0xFFFFFF;
  return Swap(win::GetPixel(bitmap->Canvas().Handle(), x, y)) & 0xFFFFFF;
}

uint32_t Blend(uint32_t a, uint32_t b, int percentOfB) {
  auto mix = [&](int shift) {
    uint32_t x = (a >> shift) & 0xFF, y = (b >> shift) & 0xFF;
    return ((x * static_cast<uint32_t>(100 - percentOfB) + y * static_cast<uint32_t>(percentOfB)) / 100) << shift;
  };
  return mix(16) | mix(8) | mix(0);
}

// The stored form of the images: "ZIL1", width, height and count as 32-bit little-endian
// numbers, then each image's pixels (32 bits each, 0x00RRGGBB) and mask (a byte each, 1 clear).
constexpr char kMagic[4] = {'Z', 'I', 'L', '1'};
constexpr int kMaxSide = 4096;

}  // namespace

ZYK_CLASS_DEFINITION(TChangeLink)
void TChangeLink::Describe(ClassBuilder<TChangeLink>&) {}

void TChangeLink::Change() { OnChange(sender_); }

void TChangeLink::Destroy() {
  if (sender_) sender_->UnRegisterChanges(this);
  Inherited::Destroy();
}

ZYK_CLASS_DEFINITION(TCustomImageList)
void TCustomImageList::Describe(ClassBuilder<TCustomImageList>& c) {
  c.Published("AllocBy", &TCustomImageList::AllocBy, &TCustomImageList::SetAllocBy).Default(4);
  c.Published("BkColor", &TCustomImageList::BkColor, &TCustomImageList::SetBkColor).Default(clNone);
  c.Published("BlendColor", &TCustomImageList::BlendColor, &TCustomImageList::SetBlendColor).Default(clNone);
  c.Published("DrawingStyle", &TCustomImageList::DrawingStyle, &TCustomImageList::SetDrawingStyle)
      .Default(TDrawingStyle::dsNormal);
  c.Published("Height", &TCustomImageList::Height, &TCustomImageList::SetHeight).Default(16);
  c.Published("ImageType", &TCustomImageList::ImageType, &TCustomImageList::SetImageType).Default(TImageType::itImage);
  c.Published("Masked", &TCustomImageList::Masked, &TCustomImageList::SetMasked).Default(true);
  c.Published("ShareImages", &TCustomImageList::ShareImages, &TCustomImageList::SetShareImages).Default(false);
  c.Published("Width", &TCustomImageList::Width, &TCustomImageList::SetWidth).Default(16);
  c.Published("OnChange", &TCustomImageList::OnChange);
}

void TImageList::Anchor() {}

ZYK_CLASS_DEFINITION(TImageList)
void TImageList::Describe(ClassBuilder<TImageList>&) {}

void TCustomImageList::Create(TComponent* owner) { Inherited::Create(owner); }

void TCustomImageList::CreateSize(int width, int height) {
  width_ = std::clamp(width, 1, kMaxSide);
  height_ = std::clamp(height, 1, kMaxSide);
}

void TCustomImageList::Destroy() {
  for (TChangeLink* link : links_) link->SetSender(nullptr);
  links_.clear();
  Inherited::Destroy();
}

void TCustomImageList::Change() {
  for (TChangeLink* link : std::vector<TChangeLink*>(links_))
    if (std::count(links_.begin(), links_.end(), link)) link->Change();
  OnChange(this);
}

void TCustomImageList::RegisterChanges(TChangeLink* link) {
  if (!link || std::count(links_.begin(), links_.end(), link)) return;
  links_.push_back(link);
  link->SetSender(this);
}

void TCustomImageList::UnRegisterChanges(TChangeLink* link) {
  if (!link) return;
  std::erase(links_, link);
  if (link->Sender() == this) link->SetSender(nullptr);
}

void TCustomImageList::SetWidth(int value) {
  value = std::clamp(value, 1, kMaxSide);
  if (value == width_) return;
  width_ = value;
  images_.clear();
  Change();
}

void TCustomImageList::SetHeight(int value) {
  value = std::clamp(value, 1, kMaxSide);
  if (value == height_) return;
  height_ = value;
  images_.clear();
  Change();
}

void TCustomImageList::SetBkColor(TColor value) {
  if (bkColor_ == value) return;
  bkColor_ = value;
  Change();
}

void TCustomImageList::SetBlendColor(TColor value) {
  if (blendColor_ == value) return;
  blendColor_ = value;
  Change();
}

void TCustomImageList::SetDrawingStyle(TDrawingStyle value) {
  if (drawingStyle_ == value) return;
  drawingStyle_ = value;
  Change();
}

void TCustomImageList::SetImageType(TImageType value) {
  if (imageType_ == value) return;
  imageType_ = value;
  Change();
}

void TCustomImageList::SetMasked(bool value) {
  if (masked_ == value) return;
  masked_ = value;
  Change();
}

void TCustomImageList::CheckIndex(int index, bool allowEnd) const {
  if (index < 0 || index > Count() || (index == Count() && !allowEnd))
    throw EInvalidOperation("Invalid image list index " + std::to_string(index));
}

std::vector<TCustomImageList::Image> TCustomImageList::Split(TBitmap* image, const std::vector<uint8_t>* mask,
                                                             int maskWidth) const {
  std::vector<Image> out;
  if (!image || image->Empty()) return out;
  const int count = image->Width() / width_;
  const int rows = std::min(image->Height(), height_);
  for (int n = 0; n < count; ++n) {
    Image im;
    im.pixels.assign(static_cast<size_t>(width_) * height_, 0);
    im.clear.assign(static_cast<size_t>(width_) * height_, 0);
    for (int y = 0; y < rows; ++y)
      for (int x = 0; x < width_; ++x) {
        const int sx = n * width_ + x;
        const size_t i = static_cast<size_t>(y) * width_ + x;
        im.pixels[i] = ReadPixel(image, sx, y);
        if (mask && sx < maskWidth) im.clear[i] = (*mask)[static_cast<size_t>(y) * maskWidth + sx];
      }
    out.push_back(std::move(im));
  }
  return out;
}

std::vector<TCustomImageList::Image> TCustomImageList::SplitMasked(TBitmap* image, TColor maskColor) const {
  if (!image || image->Empty()) return {};
  const uint32_t key = maskColor == clDefault ? ReadPixel(image, 0, image->Height() - 1) : PixelOf(maskColor);
  std::vector<uint8_t> mask(static_cast<size_t>(image->Width()) * image->Height());
  for (int y = 0; y < image->Height(); ++y)
    for (int x = 0; x < image->Width(); ++x)
      mask[static_cast<size_t>(y) * image->Width() + x] = ReadPixel(image, x, y) == key;
  return Split(image, &mask, image->Width());
}

TCustomImageList::Image TCustomImageList::FromIcon(TIcon* icon) const {
  Image im;
  im.pixels.assign(static_cast<size_t>(width_) * height_, 0);
  im.clear.assign(static_cast<size_t>(width_) * height_, 1);
  if (!icon || icon->Empty()) return im;
  // The colour part over black, the mask part alone: white where the icon is clear.
  Owned<TBitmap> color(New<TBitmap>()), mask(New<TBitmap>());
  color->SetSize(width_, height_);
  mask->SetSize(width_, height_);
  color->Canvas().Brush().SetColor(clBlack);
  color->Canvas().FillRect(Rect(0, 0, width_, height_));
  win::DrawIconEx(color->Canvas().Handle(), 0, 0, icon->Handle(), width_, height_, 0, 0, win::DI_IMAGE);
  win::DrawIconEx(mask->Canvas().Handle(), 0, 0, icon->Handle(), width_, height_, 0, 0, win::DI_MASK);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      const size_t i = static_cast<size_t>(y) * width_ + x;
      im.pixels[i] = ReadPixel(color.Get(), x, y);
      im.clear[i] = ReadPixel(mask.Get(), x, y) != 0;
    }
  return im;
}

void TCustomImageList::InsertImages(int index, std::vector<Image> images) {
  if (images.empty()) return;
  images_.insert(images_.begin() + index, std::make_move_iterator(images.begin()),
                 std::make_move_iterator(images.end()));
  Change();
}

static std::vector<uint8_t> MaskBits(TBitmap* mask) {
  std::vector<uint8_t> bits;
  if (!mask || mask->Empty()) return bits;
  bits.resize(static_cast<size_t>(mask->Width()) * mask->Height());
  for (int y = 0; y < mask->Height(); ++y)
    for (int x = 0; x < mask->Width(); ++x)
      bits[static_cast<size_t>(y) * mask->Width() + x] = ReadPixel(mask, x, y) != 0;
  return bits;
}

int TCustomImageList::Add(TBitmap* image, TBitmap* mask) {
  const int first = Count();
  Insert(first, image, mask);
  return Count() > first ? first : -1;
}

int TCustomImageList::AddMasked(TBitmap* image, TColor maskColor) {
  const int first = Count();
  InsertMasked(first, image, maskColor);
  return Count() > first ? first : -1;
}

int TCustomImageList::AddIcon(TIcon* icon) {
  if (!icon || icon->Empty()) return -1;
  InsertIcon(Count(), icon);
  return Count() - 1;
}

void TCustomImageList::AddImages(TCustomImageList* value) {
  if (!value || value == this || value->width_ != width_ || value->height_ != height_) return;
  InsertImages(Count(), value->images_);
}

void TCustomImageList::Insert(int index, TBitmap* image, TBitmap* mask) {
  CheckIndex(index, true);
  std::vector<uint8_t> bits = MaskBits(mask);
  InsertImages(index, Split(image, bits.empty() ? nullptr : &bits, mask ? mask->Width() : 0));
}

void TCustomImageList::InsertMasked(int index, TBitmap* image, TColor maskColor) {
  CheckIndex(index, true);
  InsertImages(index, SplitMasked(image, maskColor));
}

void TCustomImageList::InsertIcon(int index, TIcon* icon) {
  CheckIndex(index, true);
  std::vector<Image> one;
  one.push_back(FromIcon(icon));
  InsertImages(index, std::move(one));
}

void TCustomImageList::Replace(int index, TBitmap* image, TBitmap* mask) {
  CheckIndex(index);
  std::vector<uint8_t> bits = MaskBits(mask);
  std::vector<Image> made = Split(image, bits.empty() ? nullptr : &bits, mask ? mask->Width() : 0);
  if (made.empty()) return;
  images_[static_cast<size_t>(index)] = std::move(made.front());
  Change();
}

void TCustomImageList::ReplaceMasked(int index, TBitmap* image, TColor maskColor) {
  CheckIndex(index);
  std::vector<Image> made = SplitMasked(image, maskColor);
  if (made.empty()) return;
  images_[static_cast<size_t>(index)] = std::move(made.front());
  Change();
}

void TCustomImageList::ReplaceIcon(int index, TIcon* icon) {
  CheckIndex(index);
  images_[static_cast<size_t>(index)] = FromIcon(icon);
  Change();
}

void TCustomImageList::Delete(int index) {
  if (index == -1) {
    Clear();
    return;
  }
  CheckIndex(index);
  images_.erase(images_.begin() + index);
  Change();
}

void TCustomImageList::Clear() {
  if (images_.empty()) return;
  images_.clear();
  Change();
}

void TCustomImageList::Move(int curIndex, int newIndex) {
  CheckIndex(curIndex);
  CheckIndex(newIndex);
  if (curIndex == newIndex) return;
  Image im = std::move(images_[static_cast<size_t>(curIndex)]);
  images_.erase(images_.begin() + curIndex);
  images_.insert(images_.begin() + newIndex, std::move(im));
  Change();
}

void TCustomImageList::Draw(TCanvas& canvas, int x, int y, int index, bool enabled) {
  Draw(canvas, x, y, index, drawingStyle_, imageType_, enabled);
}

void TCustomImageList::Draw(TCanvas& canvas, int x, int y, int index, TDrawingStyle style, TImageType type,
                            bool enabled) {
  if (index < 0 || index >= Count()) return;
  const Image& im = images_[static_cast<size_t>(index)];
  // The picture with its clear pixels black, and the mask: white where clear.
  Owned<TBitmap> color(New<TBitmap>()), mask(New<TBitmap>());
  color->SetPixelFormat(pf32bit);
  mask->SetPixelFormat(pf32bit);
  color->SetSize(width_, height_);
  mask->SetSize(width_, height_);
  const bool useMask = masked_;
  const uint32_t blend = PixelOf(blendColor_ == clNone || blendColor_ == clDefault ? clHighlight : blendColor_);
  const int percent = style == TDrawingStyle::dsSelected ? 50 : style == TDrawingStyle::dsFocus ? 25 : 0;
  const bool withBack = bkColor_ != clNone && style != TDrawingStyle::dsTransparent;
  for (int row = 0; row < height_; ++row) {
    uint32_t* c = color->ScanLine(row);
    uint32_t* m = mask->ScanLine(row);
    for (int col = 0; col < width_; ++col) {
      const size_t i = static_cast<size_t>(row) * width_ + col;
      const bool clear = useMask && im.clear[i];
      m[col] = clear ? 0xFFFFFF : 0;
      uint32_t p = type == TImageType::itMask ? (im.clear[i] ? 0xFFFFFF : 0) : im.pixels[i];
      if (percent && type == TImageType::itImage) p = Blend(p, blend, percent);
      c[col] = clear ? 0 : p;
    }
  }
  const win::HDC dst = canvas.Handle();
  const win::HDC colorDC = color->Canvas().Handle(), maskDC = mask->Canvas().Handle();
  if (withBack) {
    win::RECT r{x, y, x + width_, y + height_};
    const gdi::OwnedObject brush(win::CreateSolidBrush(ColorToRGB(bkColor_)));
    win::FillRect(dst, &r, brush.Get());
  }
  if (!enabled) {
    // Etched: the shape in highlight one pixel down and right, then in shadow.
    constexpr win::DWORD kPaintWhereSourceBlack = 0x00B8074A;
    for (auto [dx, colour] : {std::pair{1, win::COLOR_BTNHIGHLIGHT}, std::pair{0, win::COLOR_BTNSHADOW}}) {
      const gdi::SelectedObject brush(dst, win::GetSysColorBrush(colour));
      win::BitBlt(dst, x + dx, y + dx, width_, height_, maskDC, 0, 0, kPaintWhereSourceBlack);
    }
    return;
  }
  if (useMask) {
    win::BitBlt(dst, x, y, width_, height_, maskDC, 0, 0, win::SRCAND);
    win::BitBlt(dst, x, y, width_, height_, colorDC, 0, 0, win::SRCPAINT);
  } else {
    win::BitBlt(dst, x, y, width_, height_, colorDC, 0, 0, win::SRCCOPY);
  }
}

void TCustomImageList::GetBitmap(int index, TBitmap* image) {
  if (!image || index < 0 || index >= Count()) return;
  image->SetSize(width_, height_);
  image->Canvas().Brush().SetColor(clWhite);
  image->Canvas().FillRect(Rect(0, 0, width_, height_));
  Draw(image->Canvas(), 0, 0, index, TDrawingStyle::dsNormal, TImageType::itImage, true);
}

void TCustomImageList::GetIcon(int index, TIcon* icon) {
  if (!icon || index < 0 || index >= Count()) return;
  const Image& im = images_[static_cast<size_t>(index)];
  Owned<TBitmap> color(New<TBitmap>()), mask(New<TBitmap>());
  color->SetPixelFormat(pf32bit);
  color->SetSize(width_, height_);
  mask->SetMonochrome(true);
  mask->SetSize(width_, height_);
  for (int row = 0; row < height_; ++row) {
    uint32_t* c = color->ScanLine(row);
    for (int col = 0; col < width_; ++col) {
      const size_t i = static_cast<size_t>(row) * width_ + col;
      const bool clear = masked_ && im.clear[i];
      c[col] = clear ? 0 : im.pixels[i];
      win::SetPixel(mask->Canvas().Handle(), col, row, clear ? win::RGB(255, 255, 255) : win::RGB(0, 0, 0));
    }
  }
  win::ICONINFO info;
  info.hbmColor = color->Handle();
  info.hbmMask = mask->Handle();
  icon->SetHandle(win::CreateIconIndirect(&info));
}

void TCustomImageList::Assign(TPersistent* source) {
  auto* other = dynamic_cast<TCustomImageList*>(source);
  if (!other) {
    Inherited::Assign(source);
    return;
  }
  width_ = other->width_;
  height_ = other->height_;
  allocBy_ = other->allocBy_;
  bkColor_ = other->bkColor_;
  blendColor_ = other->blendColor_;
  drawingStyle_ = other->drawingStyle_;
  imageType_ = other->imageType_;
  masked_ = other->masked_;
  shareImages_ = other->shareImages_;
  images_ = other->images_;
  Change();
}

void TCustomImageList::DefineProperties(TFiler& filer) {
  Inherited::DefineProperties(filer);
  filer.DefineBinaryProperty(
      "Bitmap", [this](TStream& s) { ReadData(s); }, [this](TStream& s) { WriteData(s); }, !images_.empty());
}

void TCustomImageList::WriteData(TStream& stream) {
  stream.WriteBuffer(kMagic, 4);
  for (int32_t v : {int32_t{width_}, int32_t{height_}, static_cast<int32_t>(images_.size())}) {
    uint8_t b[4] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
                    static_cast<uint8_t>(v >> 24)};
    stream.WriteBuffer(b, 4);
  }
  std::vector<uint8_t> bytes;
  for (const Image& im : images_) {
    bytes.clear();
    for (uint32_t p : im.pixels)
      for (int k = 0; k < 4; ++k) bytes.push_back(static_cast<uint8_t>(p >> (8 * k)));
    bytes.insert(bytes.end(), im.clear.begin(), im.clear.end());
    stream.WriteBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));
  }
}

void TCustomImageList::ReadData(TStream& stream) {
  char magic[4];
  stream.ReadBuffer(magic, 4);
  if (std::memcmp(magic, kMagic, 4) != 0) throw EReadError("Image list data not recognised");
  int32_t v[3];
  for (int32_t& x : v) {
    uint8_t b[4];
    stream.ReadBuffer(b, 4);
    x = static_cast<int32_t>(static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
                             static_cast<uint32_t>(b[2]) << 16 | static_cast<uint32_t>(b[3]) << 24);
  }
  const int32_t width = v[0], height = v[1], count = v[2];
  if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide || count < 0)
    throw EReadError("Image list data has a bad size");
  const int64_t each = int64_t{width} * height * 5;
  // The count cannot promise more than the stream holds.
  if (count > 0 && (stream.Size() - stream.Position()) / each < count) throw EReadError("Image list data is cut short");
  std::vector<Image> images(static_cast<size_t>(count));
  std::vector<uint8_t> bytes(count > 0 ? static_cast<size_t>(each) : 0);
  const size_t n = static_cast<size_t>(width) * height;
  for (Image& im : images) {
    stream.ReadBuffer(bytes.data(), each);
    im.pixels.resize(n);
    for (size_t i = 0; i < n; ++i)
      im.pixels[i] = (static_cast<uint32_t>(bytes[4 * i]) | static_cast<uint32_t>(bytes[4 * i + 1]) << 8 |
                      static_cast<uint32_t>(bytes[4 * i + 2]) << 16) &
                     0xFFFFFF;
    im.clear.resize(n);
    for (size_t i = 0; i < n; ++i) im.clear[i] = bytes[4 * n + i] != 0;
  }
  width_ = width;
  height_ = height;
  images_ = std::move(images);
  Change();
}

}  // namespace zyk
