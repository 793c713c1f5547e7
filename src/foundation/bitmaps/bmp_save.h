// Bitmaps written as Windows BMP file images at a chosen colour depth, as the typed stream records store them.
#pragma once

#include <array>
#include <cstdint>

#include <zyk/platform/rtl/objects/typeinfo.h>
#include <zyk/platform/rtl/wintypes.h>

namespace zyk {

class TStream;

class TBitmap;

/// The colour depth in which a bitmap is saved in a stream.
ZYK_ENUM(TZYKSavePixelFormat, spfDefault, spfMono, spf4bit, spf8bit)

/// Colour count of each saved pixel format: -1 stands for the bitmap's own stream form.
inline constexpr std::array<int32_t, 4> ZYKPixelFormatColors{-1, 2, 16, 256};

/// Writes `bitmap` as a BMP file image with `colors` colours (0: its own depth, or 2, 16, 256), then seeks the
/// stream to position 0. A monochrome bitmap is always written with 2 colours.
void ZYKBmpSaveDIBStream(TStream& stream, TBitmap& bitmap, int32_t colors);

/// Writes the BMP file image of `bitmap` (through `palette` when not 0) with `colors` colours, preceded by its
/// 32-bit size when `withSize` is set. A handle of 0, or a bitmap whose bits cannot be read, raises Exception
/// with the text of SInvalidBitmap, and nothing is written. A count other than 2, 16 or 256 means 0.
void WriteDIBImage(TStream& stream, win::HBITMAP bitmap, win::HPALETTE palette, int32_t colors, bool withSize);

}  // namespace zyk
