// The BMP file format: 1, 4, 8, 16, 24 and 32 bits a pixel, run-length coded 4 and 8 bits.
#pragma once

#include <cstdint>
#include <vector>

namespace zyk {
class TStream;
}

namespace zyk::bmp {

/// A picture as the bitmap classes keep it: rows top-down, pixels 0x00RRGGBB.
struct Image {
  int width = 0;
  int height = 0;
  int bitCount = 24;                 ///< as stored in the file
  std::vector<uint32_t> pixels;      ///< width * height
  std::vector<uint32_t> colorTable;  ///< the file's colours, for 1 to 8 bits
};

/// Sides and pixel counts beyond these are taken for damaged files.
constexpr int kMaxSide = 32768;
#ifdef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
constexpr int64_t kMaxPixels = int64_t{1} << 22;  // 2048 x 2048
#else
constexpr int64_t kMaxPixels = int64_t{1} << 26;  // 8192 x 8192: a picture of 256 MB
#endif

/// Reads a BMP file image from the stream's position and leaves the stream after it.
/// Raises EInvalidGraphic for anything damaged, before allocating on the word of a header.
Image Read(TStream& stream);
/// Writes a BMP file image with `bitCount` bits a pixel (1, 4, 8, 16, 24 or 32). For up to 8 bits the
/// image's colour table is used when it has one, else one is built from the pixels (nearest colours when
/// there are more than the table holds).
void Write(TStream& stream, const Image& image, int bitCount);

}  // namespace zyk::bmp
