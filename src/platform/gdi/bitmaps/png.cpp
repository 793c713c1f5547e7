/*
 * Writes a surface to a file through libpng, converting one row at a time; a bitmap handle is
 * looked up and takes the same path.
 */
#include <zyk/platform/gdi/bitmaps/png.h>

#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

#include <zyk/platform/gdi/detail/objects.h>

namespace zyk::gdi {

bool SavePng(const Surface& surface, const std::string& path) {
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  // libpng reports errors by longjmp: a failure in a later write call comes back here with a
  // nonzero value, frees both structs and returns false.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file.get());
  const int w = surface.Width(), h = surface.Height();
  png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<png_byte> row(static_cast<size_t>(w) * 3);
  for (int y = 0; y < h; ++y) {
    const uint32_t* in = surface.Row(y);
    for (int x = 0; x < w; ++x) {
      // The PNG wants the bytes in the order R, G, B: 0x123456 gives 0x12, 0x34, 0x56. The top
      // byte is dropped.
      row[3 * x] = static_cast<png_byte>(in[x] >> 16);
      row[3 * x + 1] = static_cast<png_byte>(in[x] >> 8);
      row[3 * x + 2] = static_cast<png_byte>(in[x]);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

bool SaveBitmapPng(win::HBITMAP bitmap, const std::string& path) {
  const detail::BitmapObject* b = detail::FindBitmap(bitmap);
  // Unknown handles and empty bitmaps fail here, before a file is created.
  return b && b->surface.Width() > 0 && b->surface.Height() > 0 && SavePng(b->surface, path);
}

}  // namespace zyk::gdi
