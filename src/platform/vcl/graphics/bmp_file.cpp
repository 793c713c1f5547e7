#include <zyk/platform/vcl/graphics/bmp_file.h>

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <unordered_set>

#include <zyk/platform/gdi/bitmaps/nearest_color.h>
#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/streams/stream.h>
#include <zyk/platform/vcl/graphics/little_endian.h>

namespace zyk::bmp {

namespace {

constexpr uint32_t kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3;
constexpr int kFileHeaderSize = 14;

[[noreturn]] void Invalid() { throw EInvalidGraphic("Bitmap image is not valid"); }

using graphics_io::Put16;
using graphics_io::Put32;
using graphics_io::U16;
using graphics_io::U32;

// A channel of a bit-field pixel, scaled to 8 bits.
struct Field {
  uint32_t mask = 0;
  int shift = 0;
  int bits = 0;
  explicit Field(uint32_t m) : mask(m) {
    if (!m) return;
    while (!((m >> shift) & 1)) ++shift;
    while (shift + bits < 32 && ((m >> (shift + bits)) & 1)) ++bits;
  }
  uint32_t Get(uint32_t pixel) const {
    if (!mask) return 0;
    const uint32_t v = (pixel & mask) >> shift;
    if (bits >= 8) return v >> (bits - 8);
    return bits == 0 ? 0 : (v * 255 + ((1u << bits) - 1) / 2) / ((1u << bits) - 1);
  }
};

size_t RowBytes(int width, int bitCount) { return ((static_cast<size_t>(width) * bitCount + 31) / 32) * 4; }

void DecodeRle(const uint8_t* data, size_t size, bool four, Image& image) {
  // Rows bottom-up, as the file has them; pixels the codes skip keep colour 0 of the table. A run is
  // filled at once, so that a few bytes standing for a large picture cost no more than its memory.
  const int width = image.width, height = image.height;
  const auto& table = image.colorTable;
  std::fill(image.pixels.begin(), image.pixels.end(), table[0]);
  int x = 0, y = 0;
  size_t i = 0;
  auto row = [&] { return image.pixels.data() + static_cast<size_t>(height - 1 - y) * width; };
  while (i + 1 < size && y < height) {
    const uint8_t count = data[i], value = data[i + 1];
    i += 2;
    if (count > 0) {
      const int n = std::min<int>(count, std::max(0, width - x));
      uint32_t* out = n > 0 ? row() + x : nullptr;
      if (!four) {
        std::fill_n(out, n, table[value]);
      } else {
        const uint32_t even = table[value >> 4], odd = table[value & 15];
        for (int k = 0; k < n; ++k) out[k] = (k & 1) ? odd : even;
      }
      x += count;
      continue;
    }
    if (value == 0) {  // end of line
      x = 0;
      ++y;
    } else if (value == 1) {  // end of bitmap
      return;
    } else if (value == 2) {  // delta
      if (i + 1 >= size) Invalid();
      x += data[i];
      y += data[i + 1];
      i += 2;
    } else {  // absolute run of `value` pixels, padded to a word
      const size_t bytes = four ? (value + 1u) / 2 : value;
      if (i + bytes > size) Invalid();
      const int n = std::min<int>(value, std::max(0, width - x));
      uint32_t* out = n > 0 ? row() + x : nullptr;
      for (int k = 0; k < n; ++k)
        out[k] = table[four ? ((k & 1) ? data[i + k / 2] & 15 : data[i + k / 2] >> 4) : data[i + k]];
      x += value;
      i += (bytes + 1) & ~size_t{1};
    }
  }
}

/// What the info header (of either size) says about the picture.
struct InfoHeader {
  int32_t width = 0;
  int64_t height = 0;  ///< negative: stored top-down
  int bitCount = 0;
  uint32_t compression = kRgb;
  uint32_t colorsUsed = 0;
  uint32_t masks[3] = {0, 0, 0};
};

InfoHeader ParseInfoHeader(const uint8_t* header, uint32_t headerSize) {
  InfoHeader info;
  if (headerSize == 12) {  // the old core header
    info.width = U16(header + 4);
    info.height = static_cast<int16_t>(U16(header + 6));
    info.bitCount = U16(header + 10);
    return info;
  }
  info.width = static_cast<int32_t>(U32(header + 4));
  info.height = static_cast<int32_t>(U32(header + 8));
  if (U16(header + 12) != 1) Invalid();
  info.bitCount = U16(header + 14);
  info.compression = U32(header + 16);
  info.colorsUsed = U32(header + 32);
  if (headerSize >= 52) {
    for (int i = 0; i < 3; ++i) info.masks[i] = U32(header + 40 + 4 * i);
  }
  return info;
}

bool IsPaletted(int bitCount) { return bitCount == 1 || bitCount == 4 || bitCount == 8; }

bool IsRle(uint32_t compression) { return compression == kRle4 || compression == kRle8; }

/// Raises unless the size, depth and compression go together.
void CheckFormat(int32_t width, int64_t height, bool topDown, int bitCount, uint32_t compression) {
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide || int64_t{width} * height > kMaxPixels)
    Invalid();
  if (!IsPaletted(bitCount) && bitCount != 16 && bitCount != 24 && bitCount != 32) Invalid();
  if ((compression == kRle8 && bitCount != 8) || (compression == kRle4 && bitCount != 4) ||
      (compression == kBitFields && bitCount != 16 && bitCount != 32) || compression > kBitFields ||
      (topDown && IsRle(compression)))
    Invalid();
}

/// The colour masks of a picture without bit fields: 5-5-5 in 16 bits, 8-8-8 otherwise.
void SetDefaultMasks(uint32_t masks[3], int bitCount) {
  if (bitCount == 16) {
    masks[0] = 0x7C00, masks[1] = 0x03E0, masks[2] = 0x001F;
  } else {
    masks[0] = 0xFF0000, masks[1] = 0x00FF00, masks[2] = 0x0000FF;
  }
}

/// The colour table after the header, widened to all the colours that the depth can name (black past its end).
std::vector<uint32_t> ReadColorTable(TStream& stream, int bitCount, uint32_t colorsUsed, bool coreHeader) {
  const uint32_t maxColors = 1u << bitCount;
  const uint32_t count = colorsUsed ? colorsUsed : maxColors;
  if (count > maxColors) Invalid();
  const int entry = coreHeader ? 3 : 4;
  std::vector<uint8_t> table(static_cast<size_t>(count) * entry);
  if (stream.Read(table.data(), static_cast<int64_t>(table.size())) != static_cast<int64_t>(table.size())) Invalid();
  std::vector<uint32_t> colors(maxColors, 0);
  for (uint32_t i = 0; i < count; ++i)
    colors[i] = table[i * entry] | (table[i * entry + 1] << 8) | (uint32_t{table[i * entry + 2]} << 16);
  return colors;
}

/// One stored row of an uncompressed picture as 0x00RRGGBB pixels.
void DecodeRow(const uint8_t* in, uint32_t* out, const Image& image, const Field (&fields)[3]) {
  const auto& table = image.colorTable;
  for (int x = 0; x < image.width; ++x) {
    switch (image.bitCount) {
      case 1:
        out[x] = table[(in[x >> 3] >> (7 - (x & 7))) & 1];
        break;
      case 4:
        out[x] = table[(x & 1) ? in[x >> 1] & 15 : in[x >> 1] >> 4];
        break;
      case 8:
        out[x] = table[in[x]];
        break;
      case 16: {
        const uint32_t p = U16(in + 2 * x);
        out[x] = (fields[0].Get(p) << 16) | (fields[1].Get(p) << 8) | fields[2].Get(p);
        break;
      }
      case 24:
        out[x] = in[3 * x] | (in[3 * x + 1] << 8) | (uint32_t{in[3 * x + 2]} << 16);
        break;
      default: {
        const uint32_t p = U32(in + 4 * x);
        out[x] = (fields[0].Get(p) << 16) | (fields[1].Get(p) << 8) | fields[2].Get(p);
      }
    }
  }
}

/// Fills the image's pixels from the stored data, bottom-up unless `topDown`.
void DecodePixels(Image& image, const std::vector<uint8_t>& data, uint32_t compression, bool topDown,
                  const uint32_t masks[3]) {
  image.pixels.resize(static_cast<size_t>(image.width) * image.height);
  if (IsRle(compression)) {
    DecodeRle(data.data(), data.size(), compression == kRle4, image);
    return;
  }
  auto target = [&](int fileRow) -> uint32_t* {
    const int y = topDown ? fileRow : image.height - 1 - fileRow;
    return image.pixels.data() + static_cast<size_t>(y) * image.width;
  };
  const Field fields[3] = {Field(masks[0]), Field(masks[1]), Field(masks[2])};
  const size_t rowBytes = RowBytes(image.width, image.bitCount);
  for (int row = 0; row < image.height; ++row) DecodeRow(data.data() + rowBytes * row, target(row), image, fields);
}

}  // namespace

Image Read(TStream& stream) {
  const int64_t start = stream.Position();
  const int64_t available = stream.Size() - start;
  uint8_t fileHeader[kFileHeaderSize];
  if (available < kFileHeaderSize + 12 || stream.Read(fileHeader, kFileHeaderSize) != kFileHeaderSize) Invalid();
  if (fileHeader[0] != 'B' || fileHeader[1] != 'M') Invalid();
  const uint32_t fileSize = U32(fileHeader + 2);
  const uint32_t bitsOffset = U32(fileHeader + 10);

  uint8_t sizeBytes[4];
  stream.ReadBuffer(sizeBytes, 4);
  const uint32_t headerSize = U32(sizeBytes);
  if (headerSize != 12 && (headerSize < 40 || headerSize > 124)) Invalid();
  if (headerSize > available - kFileHeaderSize) Invalid();
  uint8_t header[124] = {};
  std::memcpy(header, sizeBytes, 4);
  stream.ReadBuffer(header + 4, headerSize - 4);

  InfoHeader info = ParseInfoHeader(header, headerSize);
  const bool topDown = info.height < 0;
  if (topDown) info.height = -info.height;
  CheckFormat(info.width, info.height, topDown, info.bitCount, info.compression);
  Image image;
  image.width = info.width;
  image.height = static_cast<int>(info.height);
  image.bitCount = info.bitCount;

  // Bit fields of a 40-byte header follow it as three masks.
  if (info.compression == kBitFields && headerSize == 40) {
    uint8_t m[12];
    stream.ReadBuffer(m, 12);
    for (int i = 0; i < 3; ++i) info.masks[i] = U32(m + 4 * i);
  }
  if (info.compression != kBitFields) SetDefaultMasks(info.masks, info.bitCount);
  if (IsPaletted(info.bitCount))
    image.colorTable = ReadColorTable(stream, info.bitCount, info.colorsUsed, headerSize == 12);

  if (bitsOffset != 0) {
    if (bitsOffset < kFileHeaderSize + headerSize || bitsOffset > available) Invalid();
    stream.SetPosition(start + bitsOffset);
  }
  const int64_t left = stream.Size() - stream.Position();
  std::vector<uint8_t> data;
  if (IsRle(info.compression)) {
    data.resize(static_cast<size_t>(left));
  } else {
    const uint64_t need = uint64_t{RowBytes(image.width, info.bitCount)} * image.height;
    if (need > static_cast<uint64_t>(left)) Invalid();
    data.resize(need);
  }
  stream.ReadBuffer(data.data(), static_cast<int64_t>(data.size()));
  DecodePixels(image, data, info.compression, topDown, info.masks);
  // Leave the stream after the file image, as a record of several pictures needs.
  if (fileSize >= static_cast<uint32_t>(stream.Position() - start) && fileSize <= available)
    stream.SetPosition(start + fileSize);
  return image;
}

namespace {

/// The colours of a picture without a table of its own, in the order they first appear, up to `max` of them.
/// A run of one colour is looked up once, and the colours seen are kept in a hash set.
std::vector<uint32_t> FirstColours(const std::vector<uint32_t>& pixels, size_t max) {
  std::vector<uint32_t> table;
  std::unordered_set<uint32_t> seen;
  bool any = false;
  uint32_t last = 0;
  for (uint32_t p : pixels) {
    if (any && p == last) continue;
    any = true, last = p;
    if (seen.insert(p).second) {
      if (table.size() == max) break;
      table.push_back(p);
    }
  }
  return table;
}

std::vector<uint32_t> BuildTable(const Image& image, int bitCount) {
  const size_t max = size_t{1} << bitCount;
  if (!image.colorTable.empty() && image.colorTable.size() <= max) {
    auto t = image.colorTable;
    t.resize(max, 0);
    return t;
  }
  if (bitCount == 1) return {0x000000, 0xFFFFFF};
  std::vector<uint32_t> table = FirstColours(image.pixels, max);
  table.resize(max, 0);
  return table;
}

/// The index of the table colour nearest each pixel. Pictures repeat few colours in long runs, so the last
/// answer and every answer given are kept: a picture costs one search of the table per distinct colour.
class NearestColour {
 public:
  explicit NearestColour(const std::vector<uint32_t>& table) : table_(table) {}

  uint8_t operator()(uint32_t pixel) {
    if (any_ && pixel == lastPixel_) return lastIndex_;
    auto [it, added] = known_.try_emplace(pixel, 0);
    if (added) it->second = Search(pixel);
    any_ = true, lastPixel_ = pixel, lastIndex_ = it->second;
    return lastIndex_;
  }

 private:
  uint8_t Search(uint32_t pixel) const { return static_cast<uint8_t>(gdi::NearestColor(table_, pixel)); }

  const std::vector<uint32_t>& table_;
  std::unordered_map<uint32_t, uint8_t> known_;
  bool any_ = false;
  uint32_t lastPixel_ = 0;
  uint8_t lastIndex_ = 0;
};

/// The file header and the 40-byte info header, then the colour table.
void PutHeaders(std::vector<uint8_t>& out, const Image& image, int bitCount, const std::vector<uint32_t>& table,
                uint32_t bitsOffset, uint32_t imageSize) {
  out.push_back('B');
  out.push_back('M');
  Put32(out, bitsOffset + imageSize);
  Put32(out, 0);
  Put32(out, bitsOffset);
  Put32(out, 40);
  Put32(out, static_cast<uint32_t>(image.width));
  Put32(out, static_cast<uint32_t>(image.height));
  Put16(out, 1);
  Put16(out, static_cast<uint16_t>(bitCount));
  Put32(out, kRgb);
  Put32(out, imageSize);
  Put32(out, 3780);  // 96 dots per inch
  Put32(out, 3780);
  Put32(out, bitCount <= 8 ? static_cast<uint32_t>(table.size()) : 0);
  Put32(out, 0);
  for (uint32_t c : table) Put32(out, c & 0xFFFFFF);
}

/// One row of pixels stored at `bitCount` bits into `dst`, which starts zeroed.
void PackRow(const uint32_t* in, int width, int bitCount, NearestColour& nearest, uint8_t* dst) {
  for (int x = 0; x < width; ++x) {
    const uint32_t p = in[x] & 0xFFFFFF;
    switch (bitCount) {
      case 1:
        if (nearest(p)) dst[x >> 3] |= static_cast<uint8_t>(0x80 >> (x & 7));
        break;
      case 4:
        dst[x >> 1] |= static_cast<uint8_t>(nearest(p) << ((x & 1) ? 0 : 4));
        break;
      case 8:
        dst[x] = nearest(p);
        break;
      case 16: {
        const auto v = static_cast<uint16_t>((((p >> 19) & 31) << 10) | (((p >> 11) & 31) << 5) | ((p >> 3) & 31));
        dst[2 * x] = static_cast<uint8_t>(v);
        dst[2 * x + 1] = static_cast<uint8_t>(v >> 8);
        break;
      }
      case 24:
        dst[3 * x] = static_cast<uint8_t>(p);
        dst[3 * x + 1] = static_cast<uint8_t>(p >> 8);
        dst[3 * x + 2] = static_cast<uint8_t>(p >> 16);
        break;
      default:
        std::memcpy(dst + 4 * x, &p, 4);
    }
  }
}

}  // namespace

void Write(TStream& stream, const Image& image, int bitCount) {
  if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 16 && bitCount != 24 && bitCount != 32)
    bitCount = 24;
  const bool paletted = bitCount <= 8;
  const std::vector<uint32_t> table = paletted ? BuildTable(image, bitCount) : std::vector<uint32_t>{};
  const size_t rowBytes = RowBytes(image.width, bitCount);
  const uint32_t bitsOffset = kFileHeaderSize + 40 + static_cast<uint32_t>(table.size()) * 4;
  const uint32_t imageSize = static_cast<uint32_t>(rowBytes * image.height);

  std::vector<uint8_t> out;
  out.reserve(bitsOffset + imageSize);
  PutHeaders(out, image, bitCount, table, bitsOffset, imageSize);
  NearestColour nearest(table);
  for (int row = image.height - 1; row >= 0; --row) {  // bottom-up
    const size_t rowStart = out.size();
    out.resize(rowStart + rowBytes, 0);
    PackRow(image.pixels.data() + static_cast<size_t>(row) * image.width, image.width, bitCount, nearest,
            out.data() + rowStart);
  }
  stream.WriteBuffer(out.data(), static_cast<int64_t>(out.size()));
}

}  // namespace zyk::bmp
