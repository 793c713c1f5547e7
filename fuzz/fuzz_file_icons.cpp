// The icon reader on any bytes, as an ICO file or a PE file: every picture it finds lies within the bytes, and
// the icons drawn of them are of the size asked for.
#include <cstdint>

#include <zyk/platform/gdi/bitmaps/icon.h>
#include <zyk/platform/system/shell/file_icons.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto icons = zyk::IconsInFile(std::span(data, size));
  for (const auto& pictures : icons)
    for (const auto& p : pictures)
      if (p.data.data() < data || p.data.data() + p.data.size() > data + size) __builtin_trap();
  for (size_t i = 0; i < icons.size() && i < 4; ++i)
    for (int side : {16, 32}) {
      const zyk::win::HICON icon = zyk::IconOfSize(icons[i], side);
      if (!icon) continue;
      zyk::win::IconImage image;
      if (!zyk::win::GetIconImage(icon, &image) || image.width != side || image.height != side) __builtin_trap();
      zyk::win::DestroyIcon(icon);
    }
  return 0;
}
