/*
 * Translates device-independent bitmaps to and from 0x00RRGGBB pixels. ParseDib checks the header,
 * then reads the masks and the colour table into a DibFormat, from which the other conversions
 * take their sizes, depth and colours. ReadRow and WriteRow handle one uncompressed row at a time,
 * while DecodeRle unpacks a whole compressed picture. ChooseTable serves the writing direction: it
 * derives a colour table from the pixels to be stored. No state is kept between calls.
 */
#include <zyk/platform/gdi/bitmaps/nearest_color.h>
#include <zyk/platform/gdi/detail/dib.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <unordered_map>

namespace zyk::gdi::detail {

namespace {

// Bytes come blue, green, red, and a fourth is never read, so this serves 3-byte and 4-byte table
// entries as well as 24-bit pixels.
uint32_t FromQuad(const uint8_t* q) { return (uint32_t{q[2]} << 16) | (uint32_t{q[1]} << 8) | q[0]; }

/// Scales a masked field to 8 bits.
uint32_t Field(uint32_t v, uint32_t mask) {
  // Also keeps an empty mask from reaching the division below, where `max` would be 0.
  if (!mask) return 0;
  const int shift = std::countr_zero(mask);
  const int bits = std::popcount(mask);
  const uint32_t raw = (v & mask) >> shift;
  if (bits >= 8) return raw >> (bits - 8);
  const uint32_t max = (1u << bits) - 1;
  // Rounds to nearest so that a full field gives 255: for 5 bits, 31 becomes 7920 / 31 = 255 and
  // 16 becomes 4095 / 31 = 132.
  return (raw * 255 + max / 2) / max;
}

/// The info header, the old 12-byte core header widened to the common one; false if the size is not one we read.
bool ReadHeader(const win::BITMAPINFO* info, size_t infoBytes, win::BITMAPINFOHEADER& h) {
  // An `infoBytes` of 0 means the length is not known: the length checks here and in the helpers
  // below are then skipped, and the caller must vouch for the memory.
  if (infoBytes && infoBytes < 12) return false;
  std::memcpy(&h, static_cast<const void*>(info), std::min<size_t>(sizeof h, infoBytes ? infoBytes : sizeof h));
  const auto* base = reinterpret_cast<const uint8_t*>(info);
  if (h.biSize == 12) {  // the old core header: 16-bit sizes, 3-byte table entries
    uint16_t w, hh, planes, bits;
    std::memcpy(&w, base + 4, 2);
    std::memcpy(&hh, base + 6, 2);
    std::memcpy(&planes, base + 8, 2);
    std::memcpy(&bits, base + 10, 2);
    h.biWidth = w;
    // Read as signed, so that a negative height marks a top-down picture here too: 0xFFF0 is -16.
    h.biHeight = static_cast<int16_t>(hh);
    h.biPlanes = planes;
    h.biBitCount = bits;
    h.biCompression = win::BI_RGB;
    // Makes TakeColors expect the full table for the depth.
    h.biClrUsed = 0;
  } else if (h.biSize < 40 || h.biSize > 1024) {
    return false;
  }
  return !infoBytes || h.biSize <= infoBytes;
}

/// Size, depth and compression from the header, checked against what can be drawn.
bool TakeFormat(const win::BITMAPINFOHEADER& h, DibFormat& f) {
  // INT32_MIN has no positive counterpart in an int, so it must be refused before the height is
  // negated.
  if (h.biPlanes != 1 || h.biWidth <= 0 || h.biHeight == 0 || h.biHeight == INT32_MIN) return false;
  f.width = h.biWidth;
  f.height = h.biHeight < 0 ? -h.biHeight : h.biHeight;
  f.topDown = h.biHeight < 0;
  // The product is formed in 64 bits, as two large sides could overflow an int.
  if (f.width > win::kMaxBitmapSide || f.height > win::kMaxBitmapSide ||
      int64_t{f.width} * f.height > win::kMaxBitmapPixels) {
    return false;
  }
  f.bitCount = h.biBitCount;
  f.compression = h.biCompression;
  if (!DibDepthKnown(f.bitCount)) return false;
  if (f.compression == win::BI_RLE8 && (f.bitCount != 8 || f.topDown)) return false;
  if (f.compression == win::BI_RLE4 && (f.bitCount != 4 || f.topDown)) return false;
  if (f.compression == win::BI_BITFIELDS && f.bitCount != 16 && f.bitCount != 32) return false;
  if (f.compression > win::BI_BITFIELDS) return false;
  // Rows are padded to 4 bytes: 5 pixels of 24 bits are 120 bits, so (120 + 31) / 32 = 4 words, or
  // 16 bytes.
  f.rowBytes = ((static_cast<size_t>(f.width) * f.bitCount + 31) / 32) * 4;
  return true;
}

/// The colour masks of 16- and 32-bit pictures; `at` moves past masks stored after the header.
bool TakeMasks(const uint8_t* base, size_t headerSize, size_t infoBytes, DibFormat& f, size_t& at) {
  if (f.compression == win::BI_BITFIELDS) {
    if (headerSize >= 52) {  // the masks are inside the larger headers
      std::memcpy(f.masks, base + 40, 12);
    } else {
      if (infoBytes && at + 12 > infoBytes) return false;
      std::memcpy(f.masks, base + at, 12);
      at += 12;
    }
  } else if (f.bitCount == 16) {
    f.masks[0] = 0x7C00, f.masks[1] = 0x03E0, f.masks[2] = 0x001F;
  } else if (f.bitCount == 32) {
    f.masks[0] = 0xFF0000, f.masks[1] = 0xFF00, f.masks[2] = 0xFF;
  }
  return true;
}

/// The colour table of a picture of up to 8 bits, at `at`; entries past the end of the info are black.
void TakeColors(const uint8_t* base, size_t at, size_t infoBytes, const win::BITMAPINFOHEADER& h, win::UINT usage,
                DibFormat& f) {
  const size_t max = size_t{1} << f.bitCount;
  size_t count = h.biClrUsed ? std::min<size_t>(h.biClrUsed, max) : max;
  const size_t entry = h.biSize == 12 ? 3 : (usage == win::DIB_PAL_COLORS ? 2 : 4);
  // The inner minimum stops the subtraction from wrapping when the table would start past the end.
  // With 140 bytes, a table at 40 and 4-byte entries, 25 colours are read.
  if (infoBytes) count = std::min(count, (infoBytes - std::min(infoBytes, at)) / entry);
  // Sized for the depth and not for the stored count, so that a pixel's index stays inside the
  // table even when the file holds fewer colours.
  f.colors.assign(max, 0);
  for (size_t i = 0; i < count; ++i) {
    if (usage == win::DIB_PAL_COLORS) {
      uint16_t idx;  // indices into the selected palette: shown as greys of that index
      std::memcpy(&idx, base + at + i * 2, 2);
      f.colors[i] = (idx & 0xFF) * 0x010101u;
    } else {
      f.colors[i] = FromQuad(base + at + i * entry);
    }
  }
}

}  // namespace

// The order matters: masks stored after the header move `at`, where the colour table begins. On
// failure `f` may already be partly filled.
bool ParseDib(const win::BITMAPINFO* info, size_t infoBytes, DibFormat& f, win::UINT usage) {
  if (!info) return false;
  win::BITMAPINFOHEADER h;
  if (!ReadHeader(info, infoBytes, h) || !TakeFormat(h, f)) return false;
  const auto* base = reinterpret_cast<const uint8_t*>(info);
  const size_t headerSize = h.biSize;
  size_t at = headerSize;
  if (!TakeMasks(base, headerSize, infoBytes, f, at)) return false;
  if (f.bitCount <= 8) TakeColors(base, at, infoBytes, h, usage, f);
  return true;
}

void ReadRow(const DibFormat& f, const uint8_t* in, uint32_t* out) {
  const int w = f.width;
  switch (f.bitCount) {
    case 1:
      // The leftmost pixel is the top bit: x = 10 is bit 5 of byte 1.
      for (int x = 0; x < w; ++x) out[x] = f.colors[(in[x >> 3] >> (7 - (x & 7))) & 1];
      break;
    case 4:
      for (int x = 0; x < w; ++x) out[x] = f.colors[(in[x >> 1] >> ((x & 1) ? 0 : 4)) & 15];
      break;
    case 8:
      for (int x = 0; x < w; ++x) out[x] = f.colors[in[x]];
      break;
    case 16:
      for (int x = 0; x < w; ++x) {
        const uint32_t v = in[2 * x] | (uint32_t{in[2 * x + 1]} << 8);
        out[x] = (Field(v, f.masks[0]) << 16) | (Field(v, f.masks[1]) << 8) | Field(v, f.masks[2]);
      }
      break;
    case 24:
      for (int x = 0; x < w; ++x) out[x] = FromQuad(in + 3 * x);
      break;
    default:
      if (f.masks[0] == 0xFF0000 && f.masks[1] == 0xFF00 && f.masks[2] == 0xFF) {
        for (int x = 0; x < w; ++x) {  // as one load a pixel, so that the loop runs in vectors
          uint32_t v;
          std::memcpy(&v, in + 4 * x, 4);
          out[x] = v & 0xFFFFFF;
        }
      } else {
        for (int x = 0; x < w; ++x) {
          uint32_t v;
          std::memcpy(&v, in + 4 * x, 4);
          out[x] = (Field(v, f.masks[0]) << 16) | (Field(v, f.masks[1]) << 8) | Field(v, f.masks[2]);
        }
      }
  }
}

// Rows come out in stored order, the bottom one first, since TakeFormat refuses top-down
// compressed pictures. Pixels that the codes skip stay 0. False means a truncated code or a
// position below the last row.
bool DecodeRle(const DibFormat& f, std::span<const uint8_t> data, std::vector<uint32_t>& pixels) {
  const size_t w = static_cast<size_t>(f.width), h = static_cast<size_t>(f.height);
  pixels.assign(w * h, 0);
  const bool four = f.compression == win::BI_RLE4;
  size_t x = 0, y = 0, i = 0;
  auto put = [&](uint8_t index) {
    // Pixels past the right edge are dropped, but x still advances, so an overlong run does not
    // spill into the next row.
    if (x < w && y < h) pixels[y * w + x] = f.colors[index & (four ? 15 : 255)];
    ++x;
  };
  while (i + 1 < data.size()) {
    const uint8_t count = data[i], value = data[i + 1];
    i += 2;
    if (count > 0) {  // a run
      // A 4-bit run alternates the two halves of its byte: count 5 with 0x12 gives 1, 2, 1, 2, 1.
      for (int k = 0; k < count; ++k) put(four ? ((k & 1) ? value & 15 : value >> 4) : value);
      continue;
    }
    switch (value) {
      case 0:  // end of line
        x = 0;
        ++y;
        break;
      case 1:
        return true;  // end of bitmap
      case 2:         // delta
        if (i + 1 >= data.size()) return false;
        x += data[i];
        y += data[i + 1];
        i += 2;
        break;
      default: {  // absolute: `value` pixels follow, padded to 16 bits
        const size_t bytes = four ? (value + 1) / 2 : value;
        if (i + bytes > data.size()) return false;
        for (int k = 0; k < value; ++k)
          put(four ? ((k & 1) ? data[i + k / 2] & 15 : data[i + k / 2] >> 4) : data[i + k]);
        // Five 4-bit pixels take 3 bytes, and `i` moves on by 4.
        i += (bytes + 1) & ~size_t{1};
      }
    }
    // y may equal h, because an end-of-line code after the last row takes it there before the
    // end-of-bitmap code.
    if (y > h) return false;
  }
  return true;  // data ended without an end code: keep what was decoded
}

void WriteRow(const DibFormat& f, const uint32_t* in, uint8_t* out) {
  const int w = f.width;
  // Clears the padding, and the bits that the 1- and 4-bit cases merge in with OR.
  std::memset(out, 0, f.rowBytes);
  if (f.bitCount <= 8) {
    // Spares the nearest-colour search for colours repeated within the row.
    std::unordered_map<uint32_t, int> cache;
    for (int x = 0; x < w; ++x) {
      const uint32_t c = in[x] & 0xFFFFFF;
      auto it = cache.find(c);
      const int index = it != cache.end() ? it->second : (cache[c] = NearestColor(f.colors, c));
      switch (f.bitCount) {
        case 1:
          out[x >> 3] |= static_cast<uint8_t>((index & 1) << (7 - (x & 7)));
          break;
        case 4:
          out[x >> 1] |= static_cast<uint8_t>((index & 15) << ((x & 1) ? 0 : 4));
          break;
        default:
          out[x] = static_cast<uint8_t>(index);
      }
    }
    return;
  }
  for (int x = 0; x < w; ++x) {
    const uint32_t c = in[x];
    switch (f.bitCount) {
      case 16: {
        // Keeps the top 5 bits of each channel: 0xFF8040 gives 31, 16 and 8, packed as 0x7E08.
        const uint32_t v = (((c >> 19) & 31) << 10) | (((c >> 11) & 31) << 5) | ((c >> 3) & 31);
        out[2 * x] = static_cast<uint8_t>(v);
        out[2 * x + 1] = static_cast<uint8_t>(v >> 8);
        break;
      }
      case 24:
        out[3 * x] = static_cast<uint8_t>(c);
        out[3 * x + 1] = static_cast<uint8_t>(c >> 8);
        out[3 * x + 2] = static_cast<uint8_t>(c >> 16);
        break;
      default: {
        const uint32_t v = c & 0xFFFFFF;
        std::memcpy(out + 4 * x, &v, 4);
      }
    }
  }
}

// Colours that fit are kept exactly; otherwise a fixed table for the depth is returned, and `mono`
// forces black and white.
std::vector<uint32_t> ChooseTable(int bitCount, bool mono, const std::vector<const uint32_t*>& rows, int width) {
  const size_t max = size_t{1} << bitCount;
  if (mono || bitCount == 1) {
    if (mono) return {0x000000, 0xFFFFFF};
  }
  std::vector<uint32_t> seen;
  for (const uint32_t* row : rows) {
    // Stops at one colour more than fits, which is enough to decide and keeps the linear search
    // short.
    for (int x = 0; x < width && seen.size() <= max; ++x) {
      const uint32_t c = row[x] & 0xFFFFFF;
      if (std::find(seen.begin(), seen.end(), c) == seen.end()) seen.push_back(c);
    }
    if (seen.size() > max) break;
  }
  if (seen.size() <= max) {
    // Sorting makes the table depend on which colours occur, not on where; unused entries are
    // black.
    std::sort(seen.begin(), seen.end());
    seen.resize(max, 0);
    return seen;
  }
  std::vector<uint32_t> table;
  if (bitCount == 1) return {0x000000, 0xFFFFFF};
  if (bitCount == 4) {
    return {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
            0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
  }
  // 8 bits: a 6x6x6 cube and 40 greys.
  for (int r = 0; r < 6; ++r) {
    for (int g = 0; g < 6; ++g) {
      for (int b = 0; b < 6; ++b)
        table.push_back((uint32_t(r * 51) << 16) | (uint32_t(g * 51) << 8) | uint32_t(b * 51));
    }
  }
  // Dividing by 39, the last index, makes the greys run from 0 to 255. With the cube's 216 colours
  // they fill all 256 entries.
  for (int i = 0; i < 40; ++i) table.push_back(uint32_t(i * 255 / 39) * 0x010101u);
  return table;
}

}  // namespace zyk::gdi::detail
