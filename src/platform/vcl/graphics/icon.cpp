#include <zyk/platform/vcl/graphics/icon.h>

#include <cstring>

#include <zyk/platform/gdi/gdi.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/streams/stream.h>
#include <zyk/platform/vcl/graphics/bmp_file.h>
#include <zyk/platform/vcl/graphics/little_endian.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TIcon)
void TIcon::Describe(ClassBuilder<TIcon>&) {}

namespace {

constexpr int kDirHeader = 6, kDirEntry = 16;
constexpr int kMaxIconSide = 1024;

[[noreturn]] void Invalid() { throw EInvalidGraphic("Icon image is not valid"); }

using graphics_io::Put16;
using graphics_io::Put32;
using graphics_io::U16;
using graphics_io::U32;

void FillBitmap(TBitmap& target, int width, int height, const std::vector<uint32_t>& pixels) {
  target.SetMonochrome(false);
  target.SetSize(width, height);
  for (int y = 0; y < height; ++y)
    std::memcpy(target.ScanLine(y), pixels.data() + static_cast<size_t>(y) * width, static_cast<size_t>(width) * 4);
}

/// The directory entry of the largest picture, the deepest among those of one size.
const uint8_t* BestEntry(const uint8_t* directory, int count, uint16_t type) {
  int best = -1;
  int64_t bestArea = -1;
  int bestBits = -1;
  for (int i = 0; i < count; ++i) {
    const uint8_t* e = directory + kDirHeader + i * kDirEntry;
    const int w = e[0] ? e[0] : 256, h = e[1] ? e[1] : 256;
    const int bits = type == 1 ? U16(e + 6) : 0;
    if (int64_t{w} * h > bestArea || (int64_t{w} * h == bestArea && bits > bestBits)) {
      best = i;
      bestArea = int64_t{w} * h;
      bestBits = bits;
    }
  }
  return directory + kDirHeader + best * kDirEntry;
}

/// A stored picture: a device-independent bitmap of twice the height, the colours then the one-bit mask.
struct IconPicture {
  const uint8_t* dib;
  uint32_t headerSize, tableSize;
  int width, height;
  size_t colorRow, maskRow;
  uint32_t ColorBytes() const { return static_cast<uint32_t>(colorRow * height); }
};

/// The picture of `bytes` bytes at `dib`, checked to fit.
IconPicture ParsePicture(const uint8_t* dib, uint32_t bytes) {
  if (std::memcmp(dib, "\x89PNG", 4) == 0) throw EInvalidGraphic("Icon pictures stored as PNG are not read");
  IconPicture p{};
  p.dib = dib;
  p.headerSize = U32(dib);
  if (p.headerSize < 40 || p.headerSize > bytes) Invalid();
  const auto width = static_cast<int32_t>(U32(dib + 4));
  const auto doubled = static_cast<int32_t>(U32(dib + 8));
  if (width <= 0 || width > kMaxIconSide || doubled <= 0 || doubled % 2 || doubled / 2 > kMaxIconSide) Invalid();
  p.width = width;
  p.height = doubled / 2;
  const int bits = U16(dib + 14);
  const uint32_t colorsUsed = U32(dib + 32);
  p.tableSize = bits <= 8 ? (colorsUsed ? colorsUsed : 1u << bits) * 4 : 0;
  p.colorRow = ((static_cast<size_t>(width) * bits + 31) / 32) * 4;
  p.maskRow = ((static_cast<size_t>(width) + 31) / 32) * 4;
  if (uint64_t{p.headerSize} + p.tableSize + p.colorRow * p.height + p.maskRow * p.height > bytes) Invalid();
  return p;
}

/// The colour half, read as a BMP of half the height through the BMP reader.
bmp::Image ReadColors(const IconPicture& p) {
  std::vector<uint8_t> bmp = {'B', 'M'};
  const uint32_t colorBytes = p.ColorBytes();
  Put32(bmp, 14 + p.headerSize + p.tableSize + colorBytes);
  Put32(bmp, 0);
  Put32(bmp, 14 + p.headerSize + p.tableSize);
  const size_t headerAt = bmp.size();
  bmp.insert(bmp.end(), p.dib, p.dib + p.headerSize + p.tableSize + colorBytes);
  bmp[headerAt + 8] = static_cast<uint8_t>(p.height);
  bmp[headerAt + 9] = static_cast<uint8_t>(p.height >> 8);
  bmp[headerAt + 10] = bmp[headerAt + 11] = 0;
  if (p.headerSize >= 24) std::memset(&bmp[headerAt + 20], 0, 4);  // the image size of the doubled picture
  Owned<TBytesStream> colorStream(New<TBytesStream>(std::span<const uint8_t>(bmp)));
  return bmp::Read(*colorStream);
}

/// The mask half, top-down, white where the picture is transparent.
std::vector<uint32_t> ReadMask(const IconPicture& p) {
  std::vector<uint32_t> maskPixels(static_cast<size_t>(p.width) * p.height);
  const uint8_t* maskBits = p.dib + p.headerSize + p.tableSize + p.ColorBytes();
  for (int row = 0; row < p.height; ++row) {
    const uint8_t* in = maskBits + p.maskRow * row;
    const int y = p.height - 1 - row;  // bottom-up
    for (int x = 0; x < p.width; ++x)
      maskPixels[static_cast<size_t>(y) * p.width + x] = ((in[x >> 3] >> (7 - (x & 7))) & 1) ? 0xFFFFFF : 0;
  }
  return maskPixels;
}

}  // namespace

void TIcon::Create() {
  Inherited::Create();
  image_ = MakeOwned<TBitmap>();
  mask_ = MakeOwned<TBitmap>();
}

void TIcon::Destroy() {
  DropHandle();
  image_.Reset();
  mask_.Reset();
  Inherited::Destroy();
}

void TIcon::DropHandle() {
  if (handle_) win::DestroyIcon(handle_);
  handle_ = 0;
}

win::HICON TIcon::Handle() {
  if (!handle_ && !Empty()) {
    win::ICONINFO info;
    info.fIcon = cursor_ ? win::FALSE : win::TRUE;
    info.xHotspot = static_cast<win::DWORD>(hotSpot_.X);
    info.yHotspot = static_cast<win::DWORD>(hotSpot_.Y);
    // The mask as one bit a pixel: white (transparent) is 1.
    Owned<TBitmap> mask(New<TBitmap>());
    mask->Assign(mask_.Get());
    mask->Mask(clWhite);
    info.hbmMask = mask->Handle();
    info.hbmColor = image_->Handle();
    handle_ = win::CreateIconIndirect(&info);
  }
  return handle_;
}

void TIcon::SetHandle(win::HICON icon) {
  if (icon == handle_) return;
  win::ICONINFO info;
  if (icon && !win::GetIconInfo(icon, &info)) throw EInvalidGraphic("Icon image is not valid");
  DropHandle();
  if (!icon) {
    image_->Assign(nullptr);
    mask_->Assign(nullptr);
    Changed();
    return;
  }
  Owned<TBitmap> mask(New<TBitmap>());
  mask->SetHandle(info.hbmMask);
  if (info.hbmColor) {
    image_->SetHandle(info.hbmColor);
    image_->SetMonochrome(false);
  } else {
    // A monochrome icon: AND mask above XOR image in one bitmap twice as high.
    const int h = mask->Height() / 2;
    image_->SetSize(mask->Width(), h);
    win::BitBlt(image_->Canvas().Handle(), 0, 0, mask->Width(), h, mask->Canvas().Handle(), 0, h, win::SRCCOPY);
    mask->SetHeight(h);
  }
  mask->SetMonochrome(false);
  mask_->Assign(mask.Get());
  cursor_ = !info.fIcon;
  hotSpot_ = {static_cast<int>(info.xHotspot), static_cast<int>(info.yHotspot)};
  handle_ = icon;
  Changed();
}

win::HICON TIcon::ReleaseHandle() {
  const win::HICON h = Handle();
  handle_ = 0;
  return h;
}

void TIcon::SetWidth(int) { throw EInvalidGraphicOperation("Cannot change the size of an icon"); }
void TIcon::SetHeight(int) { throw EInvalidGraphicOperation("Cannot change the size of an icon"); }

void TIcon::LoadFromStream(TStream& stream) {
  const int64_t start = stream.Position();
  const int64_t size = stream.Size() - start;
  if (size < kDirHeader + kDirEntry) Invalid();
  std::vector<uint8_t> file(static_cast<size_t>(size));
  stream.ReadBuffer(file.data(), size);
  const uint16_t type = U16(file.data() + 2);
  const uint16_t count = U16(file.data() + 4);
  if (U16(file.data()) != 0 || (type != 1 && type != 2) || count == 0 || kDirHeader + int64_t{count} * kDirEntry > size)
    Invalid();
  const uint8_t* e = BestEntry(file.data(), count, type);
  const uint32_t bytes = U32(e + 8), offset = U32(e + 12);
  if (offset < kDirHeader || offset > size || bytes > size - offset || bytes < 40) Invalid();
  const IconPicture picture = ParsePicture(file.data() + offset, bytes);
  bmp::Image colors = ReadColors(picture);
  const std::vector<uint32_t> maskPixels = ReadMask(picture);
  // A 32-bit picture carries its transparency in the alpha channel; the mask may then be empty.
  for (size_t i = 0; i < colors.pixels.size(); ++i)
    if (maskPixels[i]) colors.pixels[i] = 0;

  DropHandle();
  FillBitmap(*image_, picture.width, picture.height, colors.pixels);
  FillBitmap(*mask_, picture.width, picture.height, maskPixels);
  cursor_ = type == 2;
  hotSpot_ = cursor_ ? TPoint{U16(e + 4), U16(e + 6)} : TPoint{};
  Changed();
}

void TIcon::SaveToStream(TStream& stream) {
  if (Empty()) return;
  const int w = Width(), h = Height();
  const size_t colorRow = static_cast<size_t>(w) * 4;
  const size_t maskRow = ((static_cast<size_t>(w) + 31) / 32) * 4;
  const uint32_t dibBytes = static_cast<uint32_t>(40 + colorRow * h + maskRow * h);
  std::vector<uint8_t> out;
  Put16(out, 0);
  Put16(out, cursor_ ? 2 : 1);
  Put16(out, 1);
  out.push_back(static_cast<uint8_t>(w >= 256 ? 0 : w));
  out.push_back(static_cast<uint8_t>(h >= 256 ? 0 : h));
  out.push_back(0);
  out.push_back(0);
  Put16(out, static_cast<uint16_t>(cursor_ ? hotSpot_.X : 1));
  Put16(out, static_cast<uint16_t>(cursor_ ? hotSpot_.Y : 32));
  Put32(out, dibBytes);
  Put32(out, kDirHeader + kDirEntry);
  Put32(out, 40);
  Put32(out, static_cast<uint32_t>(w));
  Put32(out, static_cast<uint32_t>(2 * h));
  Put16(out, 1);
  Put16(out, 32);
  for (int i = 0; i < 6; ++i) Put32(out, 0);
  for (int y = h - 1; y >= 0; --y) {
    const uint32_t* row = image_->ScanLine(y);
    const uint32_t* maskRowPixels = mask_->ScanLine(y);
    for (int x = 0; x < w; ++x) Put32(out, (row[x] & 0xFFFFFF) | ((maskRowPixels[x] & 0xFFFFFF) ? 0 : 0xFF000000u));
  }
  for (int y = h - 1; y >= 0; --y) {
    std::vector<uint8_t> bitsRow(maskRow, 0);
    const uint32_t* maskRowPixels = mask_->ScanLine(y);
    for (int x = 0; x < w; ++x)
      if (maskRowPixels[x] & 0xFFFFFF) bitsRow[static_cast<size_t>(x) >> 3] |= static_cast<uint8_t>(0x80 >> (x & 7));
    out.insert(out.end(), bitsRow.begin(), bitsRow.end());
  }
  stream.WriteBuffer(out.data(), static_cast<int64_t>(out.size()));
}

void TIcon::Assign(TPersistent* source) {
  if (!source) {
    DropHandle();
    image_->Assign(nullptr);
    mask_->Assign(nullptr);
    Changed();
    return;
  }
  if (auto* other = Cast<TIcon>(source)) {
    if (other == this) return;
    DropHandle();
    image_->Assign(other->image_.Get());
    mask_->Assign(other->mask_.Get());
    hotSpot_ = other->hotSpot_;
    cursor_ = other->cursor_;
    Changed();
    return;
  }
  Inherited::Assign(source);
}

void TIcon::Draw(TCanvas& canvas, const TRect& rect) {
  if (Empty()) return;
  win::HDC dst = canvas.Handle();
  const int w = rect.Width(), h = rect.Height();
  win::StretchBlt(dst, rect.Left, rect.Top, w, h, mask_->Canvas().Handle(), 0, 0, Width(), Height(), win::SRCAND);
  win::StretchBlt(dst, rect.Left, rect.Top, w, h, image_->Canvas().Handle(), 0, 0, Width(), Height(), win::SRCPAINT);
}

}  // namespace zyk
