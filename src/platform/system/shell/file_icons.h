// The icons that files hold: the pictures of an ICO file, and the icon groups of a PE file (a program or a
// library), as the shell extracts them.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <zyk/platform/rtl/wintypes.h>

namespace zyk {

/// One picture of an icon as the file stores it: a device-independent bitmap of twice the height (the colours,
/// then the one-bit mask), or a PNG, which is not read.
struct StoredIconPicture {
  int width = 0, height = 0, bits = 0;
  std::span<const uint8_t> data;
};

/// The icons in the file's bytes: one for an ICO file, one for each icon group of a PE file, none for anything
/// else. The pictures point into `file`.
std::vector<std::vector<StoredIconPicture>> IconsInFile(std::span<const uint8_t> file);

/// The icon, `size` pixels square, from the picture of that size with the most colours, or else the nearest one
/// scaled; 0 when no picture can be read.
win::HICON IconOfSize(const std::vector<StoredIconPicture>& pictures, int size);

}  // namespace zyk

namespace zyk::win {

/// With index -1 and no handles: the number of icons in the file. Else up to `count` icons from `index` on, the
/// 32 x 32 ones into `large` and the 16 x 16 ones into `small` (either may be null), which the caller destroys;
/// answers how many were extracted. 0 for a file that cannot be read or holds no icons.
UINT ExtractIconEx(const char* file, int index, HICON* large, HICON* small, UINT count);

}  // namespace zyk::win
