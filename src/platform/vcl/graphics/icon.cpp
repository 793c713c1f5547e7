#include <zyk/platform/vcl/graphics/icon.h>

#include <cstring>

#include <zyk/platform/gdi/bitmap.h>
#include <zyk/platform/gdi/icon.h>
#include <zyk/platform/gdi/objects.h>
#include <zyk/platform/rtl/stream.h>
#include <zyk/platform/vcl/graphics/canvas.h>

namespace zyk {

namespace {

[[noreturn]] void Bad(const char* why) { throw EInvalidGraphic(std::string("Icon image is not valid: ") + why); }

template <class T>
T Get(const uint8_t* p) {
  T v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

constexpr size_t kDirSize = 6, kEntrySize = 16;

struct Entry {
  int width, height, hotX, hotY;
  uint32_t size, offset;
};

/// The directory, checked against the file's size.
std::vector<Entry> Directory(const std::vector<uint8_t>& file, bool& cursor) {
  if (file.size() < kDirSize) Bad("too short");
  const uint16_t reserved = Get<uint16_t>(file.data()), type = Get<uint16_t>(file.data() + 2);
  const uint16_t count = Get<uint16_t>(file.data() + 4);
  if (reserved != 0 || (type != 1 && type != 2) || count == 0) Bad("header");
  if (kDirSize + kEntrySize * count > file.size()) Bad("directory");
  cursor = type == 2;
  std::vector<Entry> out;
  for (uint16_t i = 0; i < count; ++i) {
    const uint8_t* e = file.data() + kDirSize + kEntrySize * i;
    Entry entry{e[0] ? e[0] : 256,    e[1] ? e[1] : 256,    Get<uint16_t>(e + 4),
                Get<uint16_t>(e + 6), Get<uint32_t>(e + 8), Get<uint32_t>(e + 12)};
    if (entry.offset > file.size() || entry.size > file.size() - entry.offset || entry.size < 40) Bad("entry");
    out.push_back(entry);
  }
  return out;
}

/// The index of the image to show: 32 x 32 if there is one, else the largest; never a PNG-coded one.
int Best(const std::vector<uint8_t>& file, const std::vector<Entry>& entries) {
  int best = -1;
  for (size_t i = 0; i < entries.size(); ++i) {
    const uint8_t* image = file.data() + entries[i].offset;
    if (image[0] == 0x89 && image[1] == 'P') continue;  // PNG
    if (best < 0) {
      best = static_cast<int>(i);
      continue;
    }
    const Entry& b = entries[static_cast<size_t>(best)];
    const bool thisIs32 = entries[i].width == 32 && entries[i].height == 32, bestIs32 = b.width == 32 && b.height == 32;
    if ((thisIs32 && !bestIs32) ||
        (thisIs32 == bestIs32 && entries[i].width * entries[i].height > b.width * b.height)) {
      best = static_cast<int>(i);
    }
  }
  if (best < 0) Bad("no image this layer reads");
  return best;
}

/// Builds the handle of one image: its colour part and its one-bit AND mask.
win::HICON MakeIcon(const std::vector<uint8_t>& file, const Entry& entry, bool cursor, int& width, int& height) {
  const uint8_t* image = file.data() + entry.offset;
  win::BITMAPINFOHEADER h;
  std::memcpy(&h, image, sizeof h);
  if (h.biSize < 40 || h.biSize > entry.size || h.biPlanes != 1 || h.biWidth <= 0 || h.biWidth > 1024 ||
      h.biHeight <= 0 || h.biHeight > 2048 || h.biCompression != win::BI_RGB) {
    Bad("image header");
  }
  const int bits = h.biBitCount;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) Bad("depth");
  width = h.biWidth;
  height = h.biHeight / 2;
  if (height <= 0) Bad("image size");
  const size_t colors = bits <= 8 ? (h.biClrUsed && h.biClrUsed < (1u << bits) ? h.biClrUsed : (1u << bits)) : 0;
  const size_t xorRow = ((static_cast<size_t>(width) * bits + 31) / 32) * 4;
  const size_t andRow = ((static_cast<size_t>(width) + 31) / 32) * 4;
  const size_t need = h.biSize + colors * 4 + xorRow * height + andRow * height;
  if (need > entry.size) Bad("image data end early");
  // Colour part: the header with the true height, its table, its rows.
  struct {
    win::BITMAPINFOHEADER header;
    win::RGBQUAD table[256];
  } info{};
  info.header = h;
  info.header.biSize = sizeof(win::BITMAPINFOHEADER);
  info.header.biHeight = height;
  info.header.biSizeImage = 0;
  info.header.biClrUsed = static_cast<win::DWORD>(colors);
  std::memcpy(info.table, image + h.biSize, colors * 4);
  const uint8_t* xorBits = image + h.biSize + colors * 4;
  const uint8_t* andBits = xorBits + xorRow * height;
  win::HBITMAP color = win::CreateCompatibleBitmap(0, width, height);
  win::SetDIBits(0, color, 0, static_cast<win::UINT>(height), xorBits, reinterpret_cast<win::BITMAPINFO*>(&info),
                 win::DIB_RGB_COLORS);
  info.header.biBitCount = 1;
  info.header.biClrUsed = 2;
  info.table[0] = {0, 0, 0, 0};
  info.table[1] = {255, 255, 255, 0};
  win::HBITMAP mask = win::CreateBitmap(width, height, 1, 1, nullptr);
  win::SetDIBits(0, mask, 0, static_cast<win::UINT>(height), andBits, reinterpret_cast<win::BITMAPINFO*>(&info),
                 win::DIB_RGB_COLORS);
  win::ICONINFO ii;
  ii.fIcon = cursor ? win::FALSE : win::TRUE;
  ii.xHotspot = cursor ? static_cast<win::DWORD>(entry.hotX) : 0;
  ii.yHotspot = cursor ? static_cast<win::DWORD>(entry.hotY) : 0;
  ii.hbmMask = mask;
  ii.hbmColor = color;
  win::HICON icon = win::CreateIconIndirect(&ii);
  win::DeleteObject(mask);
  win::DeleteObject(color);
  return icon;
}

}  // namespace

void TIcon::Describe(ClassBuilder<TIcon>&) {}

void TIcon::Destroy() {
  Clear();
  Inherited::Destroy();
}

void TIcon::Clear() {
  if (handle_) win::DestroyIcon(handle_);
  handle_ = 0;
  data_.clear();
  width_ = height_ = 0;
}

void TIcon::SetWidth(int) { throw EInvalidGraphicOperation("Cannot change the size of an icon"); }
void TIcon::SetHeight(int) { throw EInvalidGraphicOperation("Cannot change the size of an icon"); }

win::HICON TIcon::Handle() {
  if (!handle_ && !data_.empty()) {
    bool cursor = false;
    const auto entries = Directory(data_, cursor);
    handle_ = MakeIcon(data_, entries[static_cast<size_t>(Best(data_, entries))], cursor, width_, height_);
  }
  return handle_;
}

void TIcon::SetHandle(win::HICON icon) {
  if (icon == handle_) return;
  Clear();
  handle_ = icon;
  win::ICONINFO ii;
  if (icon && win::GetIconInfo(icon, &ii)) {
    win::BITMAP bm;
    win::GetObject(ii.hbmMask, sizeof bm, &bm);
    width_ = bm.bmWidth;
    height_ = ii.hbmColor ? bm.bmHeight : bm.bmHeight / 2;
    cursor_ = !ii.fIcon;
    win::DeleteObject(ii.hbmMask);
    if (ii.hbmColor) win::DeleteObject(ii.hbmColor);
  }
  Changed();
}

win::HICON TIcon::ReleaseHandle() {
  const win::HICON h = Handle();
  handle_ = 0;
  Clear();
  Changed();
  return h;
}

void TIcon::Assign(TPersistent* source) {
  if (!source) {
    Clear();
    Changed();
    return;
  }
  if (auto* i = Cast<TIcon>(source)) {
    if (i == this) return;
    Clear();
    if (!i->data_.empty()) {
      data_ = i->data_;
      width_ = i->width_;
      height_ = i->height_;
    } else if (i->handle_) {
      handle_ = win::CopyIcon(i->handle_);
      width_ = i->width_;
      height_ = i->height_;
    }
    cursor_ = i->cursor_;
    Changed();
    return;
  }
  Inherited::Assign(source);
}

void TIcon::LoadFromStream(TStream& stream) {
  // Read the directory first, then exactly the bytes its images span.
  uint8_t dir[kDirSize];
  if (stream.Read(dir, kDirSize) != static_cast<int64_t>(kDirSize)) Bad("too short");
  const uint16_t count = Get<uint16_t>(dir + 4);
  std::vector<uint8_t> file(dir, dir + kDirSize);
  file.resize(kDirSize + kEntrySize * count);
  if (stream.Read(file.data() + kDirSize, static_cast<int64_t>(kEntrySize) * count) !=
      static_cast<int64_t>(kEntrySize) * count) {
    Bad("directory");
  }
  uint64_t end = file.size();
  for (uint16_t i = 0; i < count; ++i) {
    const uint8_t* e = file.data() + kDirSize + kEntrySize * i;
    end = std::max<uint64_t>(end, uint64_t{Get<uint32_t>(e + 8)} + Get<uint32_t>(e + 12));
  }
  if (end - file.size() > static_cast<uint64_t>(stream.Remaining())) Bad("the data end early");
  const size_t have = file.size();
  file.resize(static_cast<size_t>(end));
  stream.ReadBuffer(file.data() + have, static_cast<int64_t>(end - have));
  bool cursor = false;
  const auto entries = Directory(file, cursor);
  int w = 0, h = 0;
  const win::HICON icon = MakeIcon(file, entries[static_cast<size_t>(Best(file, entries))], cursor, w, h);
  Clear();
  data_ = std::move(file);
  handle_ = icon;
  width_ = w;
  height_ = h;
  cursor_ = cursor;
  Changed();
}

void TIcon::SaveToStream(TStream& stream) {
  if (!data_.empty()) {
    stream.WriteBuffer(data_.data(), static_cast<int64_t>(data_.size()));
    return;
  }
  if (!handle_) return;
  // One 32-bit image with its AND mask.
  win::ICONINFO ii;
  if (!win::GetIconInfo(handle_, &ii)) return;
  const int w = width_, h = height_;
  struct {
    win::BITMAPINFOHEADER header;
    win::RGBQUAD table[256];
  } info{};
  info.header.biBitCount = 32;
  info.header.biHeight = h;
  std::vector<uint8_t> colorBits(static_cast<size_t>(w) * 4 * h);
  if (ii.hbmColor) {
    win::GetDIBits(0, ii.hbmColor, 0, static_cast<win::UINT>(h), colorBits.data(),
                   reinterpret_cast<win::BITMAPINFO*>(&info), win::DIB_RGB_COLORS);
  }
  const size_t andRow = ((static_cast<size_t>(w) + 31) / 32) * 4;
  std::vector<uint8_t> maskBits(andRow * h);
  auto maskInfo = info;
  maskInfo.header = {};
  maskInfo.header.biBitCount = 1;
  maskInfo.header.biHeight = h;
  win::GetDIBits(0, ii.hbmMask, 0, static_cast<win::UINT>(h), maskBits.data(),
                 reinterpret_cast<win::BITMAPINFO*>(&maskInfo), win::DIB_RGB_COLORS);
  win::DeleteObject(ii.hbmMask);
  if (ii.hbmColor) win::DeleteObject(ii.hbmColor);
  win::BITMAPINFOHEADER header;
  header.biWidth = w;
  header.biHeight = 2 * h;
  header.biBitCount = 32;
  const auto imageSize = static_cast<uint32_t>(sizeof header + colorBits.size() + maskBits.size());
  uint8_t dir[kDirSize + kEntrySize] = {};
  const uint16_t type = cursor_ ? 2 : 1, count = 1;
  std::memcpy(dir + 2, &type, 2);
  std::memcpy(dir + 4, &count, 2);
  dir[6] = static_cast<uint8_t>(w >= 256 ? 0 : w);
  dir[7] = static_cast<uint8_t>(h >= 256 ? 0 : h);
  const uint16_t planes = 1, bits = 32;
  std::memcpy(dir + 10, &planes, 2);
  std::memcpy(dir + 12, &bits, 2);
  std::memcpy(dir + 14, &imageSize, 4);
  const uint32_t offset = sizeof dir;
  std::memcpy(dir + 18, &offset, 4);
  stream.WriteBuffer(dir, sizeof dir);
  stream.WriteBuffer(&header, sizeof header);
  stream.WriteBuffer(colorBits.data(), static_cast<int64_t>(colorBits.size()));
  stream.WriteBuffer(maskBits.data(), static_cast<int64_t>(maskBits.size()));
}

void TIcon::Draw(TCanvas* canvas, const TRect& r) {
  const win::HICON icon = Handle();
  if (!icon || !canvas) return;
  win::DrawIconEx(canvas->Handle(), r.Left, r.Top, icon, r.Width(), r.Height(), 0, 0, win::DI_NORMAL);
}

}  // namespace zyk
