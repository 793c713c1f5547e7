// Icons read from ICO and PE files. Every count, offset and length comes from the file, so each is checked
// against the bytes that are there before use; the pictures are drawn at the size asked for.
#include <zyk/platform/system/shell/file_icons.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include <zyk/platform/gdi/bitmaps/bitmap.h>
#include <zyk/platform/gdi/bitmaps/icon.h>
#include <zyk/platform/gdi/guards.h>
#include <zyk/platform/system/shell/detail/pe_resources.h>

namespace zyk {

namespace {

using pe::Bytes;

// Both entry layouts agree up to byte 12; then a file entry holds a 4-byte offset of the picture,
// a group entry a 2-byte resource id.
constexpr int kDirHeader = 6, kFileEntry = 16, kGroupEntry = 14;
constexpr int kMaxSide = 1024;
/// Larger files are not read for their icons.
constexpr off_t kMaxFileBytes = off_t{64} << 20;
constexpr int kLargeIcon = 32, kSmallIcon = 16;

/// The directory at the start of `b` (an ICO file, or a PE file's icon group): its entries, whose pictures
/// `picture(entry)` finds.
template <class Picture>
std::vector<StoredIconPicture> ReadDirectory(const Bytes& b, int entrySize, Picture picture) {
  std::vector<StoredIconPicture> pictures;
  if (!b.Has(0, kDirHeader) || b.U16(0) != 0 || b.U16(2) != 1) return pictures;
  const uint16_t count = b.U16(4);
  // A count larger than the data ends the loop at the first entry that does not fit; the entries
  // before it are kept.
  for (uint32_t i = 0; i < count && b.Has(kDirHeader + uint64_t{i} * entrySize, entrySize); ++i) {
    const uint64_t e = kDirHeader + uint64_t{i} * entrySize;
    const auto bytes = b.Span(e, entrySize);
    StoredIconPicture p;
    // A side is stored in one byte, where 0 stands for 256.
    p.width = bytes[0] ? bytes[0] : 256;
    p.height = bytes[1] ? bytes[1] : 256;
    p.bits = b.U16(e + 6);
    p.data = picture(e);
    if (!p.data.empty()) pictures.push_back(p);
  }
  return pictures;
}

/// A picture read: colours 0x00RRGGBB, and which pixels are see-through.
struct Pixels {
  int width = 0, height = 0;
  std::vector<uint32_t> colour;
  std::vector<uint8_t> clear;
};

// Reads an uncompressed bitmap with a palette or direct colours. The checks come before the first
// write to `out`, so a refused picture leaves it as it was.
bool Decode(const StoredIconPicture& picture, Pixels& out) {
  const Bytes b(picture.data);
  if (b.Size() < 40 || std::memcmp(picture.data.data(), "\x89PNG", 4) == 0) return false;
  const uint32_t header = b.U32(0);
  const auto width = static_cast<int32_t>(b.U32(4)), doubled = static_cast<int32_t>(b.U32(8));
  const int bits = b.U16(14);
  if (header < 40 || header > b.Size() || width <= 0 || width > kMaxSide || doubled <= 0 || doubled % 2 != 0 ||
      doubled / 2 > kMaxSide || b.U32(16) != 0 || (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32))
    return false;
  const int height = doubled / 2;
  const uint32_t used = b.U32(32);
  // A count of 0, or one not below the depth's maximum, means a full table: at 4 bits, 10 gives 10
  // entries, while 0 or 300 gives 16.
  const uint32_t tableColours = bits <= 8 ? (used && used < (1u << bits) ? used : 1u << bits) : 0;
  // Rows are padded to 32 bits: 5 pixels at 24 bits are 120 bits, so 16 bytes, and their mask row
  // takes 4.
  const uint64_t colourRow = ((uint64_t(width) * bits + 31) / 32) * 4, maskRow = ((uint64_t(width) + 31) / 32) * 4;
  const uint64_t table = header, colours = table + tableColours * 4ull, mask = colours + colourRow * height;
  // The mask is the last part, so its presence proves that the header, table and colours before it
  // are there too; the unchecked reads below rest on this.
  if (!b.Has(mask, maskRow * height)) return false;
  const uint8_t* d = picture.data.data();
  out.width = width;
  out.height = height;
  out.colour.assign(static_cast<size_t>(width) * height, 0);
  out.clear.assign(out.colour.size(), 0);
  // A 32-bit picture whose alpha bytes are all 0 would vanish entirely if they were obeyed; one
  // non-zero byte is needed before alpha replaces the mask.
  bool alpha = false;
  if (bits == 32)
    for (int row = 0; row < height && !alpha; ++row)
      for (int x = 0; x < width && !alpha; ++x) alpha = d[colours + row * colourRow + x * 4ull + 3] != 0;
  for (int row = 0; row < height; ++row) {
    const uint8_t* in = d + colours + row * colourRow;
    const uint8_t* maskIn = d + mask + row * maskRow;
    const size_t at = static_cast<size_t>(height - 1 - row) * width;  // rows are stored bottom-up
    for (int x = 0; x < width; ++x) {
      uint32_t c = 0;
      bool clear = (maskIn[x >> 3] >> (7 - (x & 7))) & 1;
      if (bits <= 8) {
        // The leftmost pixel sits in the highest bits: at 4 bits, x = 0 shifts by 4 and x = 1 by
        // 0.
        const int shift = 8 - bits - (x * bits) % 8;
        const uint32_t index = (in[x * bits / 8] >> shift) & ((1u << bits) - 1);
        if (index < tableColours) c = b.U32(table + index * 4ull) & 0xFFFFFF;
      } else {
        const uint8_t* p = in + x * (bits / 8);
        c = uint32_t{p[2]} << 16 | uint32_t{p[1]} << 8 | p[0];
        if (alpha) clear = p[3] < 128;
      }
      out.colour[at + x] = clear ? 0 : c;
      out.clear[at + x] = clear;
    }
  }
  return true;
}

/// The pictures in the order they serve `size`: that size with the most colours first, then the larger ones from
/// the nearest, then the smaller ones from the nearest.
std::vector<const StoredIconPicture*> InOrderFor(const std::vector<StoredIconPicture>& pictures, int size) {
  // One number sorts by three keys: fit from bit 40 up, distance from bit 8 up, then the lacking
  // colour depth. For size 32, a 32-pixel picture at 32 bits gives 223 and at 8 bits 247, both
  // below a 48-pixel one, which is below a 16-pixel one.
  auto rank = [size](const StoredIconPicture* p) {
    const int side = std::max(p->width, p->height);
    const int64_t fit = side == size ? 0 : side > size ? 1 : 2;
    const int64_t distance = side > size ? side - size : size - side;
    return fit << 40 | distance << 8 | (255 - std::clamp(p->bits, 0, 255));
  };
  std::vector<const StoredIconPicture*> order;
  for (const StoredIconPicture& p : pictures) order.push_back(&p);
  std::stable_sort(order.begin(), order.end(), [&](auto* a, auto* b) { return rank(a) < rank(b); });
  return order;
}

std::vector<uint8_t> ReadFile(const char* path) {
  struct stat st {};
  if (!path || ::stat(path, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > kMaxFileBytes) return {};
  // O_NONBLOCK keeps the open from hanging should the path have become a pipe since the stat.
  const int fd = ::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return {};
  std::vector<uint8_t> bytes(static_cast<size_t>(st.st_size));
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
    if (got <= 0) break;
    done += static_cast<size_t>(got);
  }
  ::close(fd);
  bytes.resize(done);
  return bytes;
}

}  // namespace

std::vector<std::vector<StoredIconPicture>> IconsInFile(std::span<const uint8_t> file) {
  std::vector<std::vector<StoredIconPicture>> icons;
  const Bytes b(file);
  // "MZ", the start of a PE file. Such a file is not tried as an ICO file, even when it holds no
  // icon group.
  if (b.Has(0, 2) && b.U16(0) == 0x5A4D) {
    const auto images = pe::ResourcesOf(file, pe::kIconResource);
    for (const pe::Resource& group : pe::ResourcesOf(file, pe::kIconGroupResource)) {
      const Bytes g(group.data);
      auto pictures = ReadDirectory(g, kGroupEntry, [&](uint64_t e) {
        const uint16_t id = g.U16(e + 12);
        // An id with no image gives an empty span, and ReadDirectory then leaves that picture out.
        for (const pe::Resource& image : images)
          if (image.id == id) return image.data;
        return std::span<const uint8_t>();
      });
      if (!pictures.empty()) icons.push_back(std::move(pictures));
    }
    return icons;
  }
  auto pictures = ReadDirectory(b, kFileEntry, [&](uint64_t e) { return b.Span(b.U32(e + 12), b.U32(e + 8)); });
  if (!pictures.empty()) icons.push_back(std::move(pictures));
  return icons;
}

win::HICON IconOfSize(const std::vector<StoredIconPicture>& pictures, int size) {
  if (size <= 0 || size > kMaxSide) return 0;
  Pixels pixels;
  const auto order = InOrderFor(pictures, size);
  // none_of stops at the first picture that decodes, which leaves its contents in `pixels`; the
  // ones after it are not tried.
  if (std::none_of(order.begin(), order.end(), [&](const StoredIconPicture* p) { return Decode(*p, pixels); }))
    return 0;
  // Nearest pixels to the size; the mask one bit a pixel in rows padded to 16 bits, white where see-through.
  std::vector<uint32_t> colour(static_cast<size_t>(size) * size);
  const size_t maskRow = ((static_cast<size_t>(size) + 15) / 16) * 2;
  std::vector<uint8_t> mask(maskRow * size, 0);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Integer scaling, rounded down: from 48 pixels to 32, x = 10 reads column 15. The limit of
      // 1024 on both sizes keeps the products within int.
      const size_t from = static_cast<size_t>(y * pixels.height / size) * pixels.width + x * pixels.width / size;
      colour[static_cast<size_t>(y) * size + x] = pixels.colour[from];
      if (pixels.clear[from]) mask[y * maskRow + x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
    }
  const gdi::OwnedObject colourBitmap(win::CreateBitmap(size, size, 1, 32, colour.data()));
  const gdi::OwnedObject maskBitmap(win::CreateBitmap(size, size, 1, 1, mask.data()));
  win::ICONINFO info;
  info.hbmColor = static_cast<win::HBITMAP>(colourBitmap.Get());
  info.hbmMask = static_cast<win::HBITMAP>(maskBitmap.Get());
  return info.hbmColor && info.hbmMask ? win::CreateIconIndirect(&info) : 0;
}

}  // namespace zyk

namespace zyk::win {

UINT ExtractIconEx(const char* file, int index, HICON* large, HICON* small, UINT count) {
  const std::vector<uint8_t> bytes = ReadFile(file);
  const auto icons = IconsInFile(bytes);
  if (index == -1 && !large && !small) return static_cast<UINT>(icons.size());
  // -1 asks for the count only when no handles are given; with them it ends here.
  if (index < 0) return 0;
  UINT extracted = 0;
  // Slot 0 belongs to icon `index`: with 4 icons, index 2 and count 5, slots 0 and 1 are filled
  // and the answer is 2. An icon that cannot be drawn still takes its slot, with handle 0.
  for (size_t i = static_cast<size_t>(index); i < icons.size() && extracted < count; ++i, ++extracted) {
    if (large) large[extracted] = IconOfSize(icons[i], kLargeIcon);
    if (small) small[extracted] = IconOfSize(icons[i], kSmallIcon);
  }
  return extracted;
}

}  // namespace zyk::win
