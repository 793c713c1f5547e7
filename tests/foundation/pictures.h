// Small pictures for the painting tests, and saving what a test painted when ZYK_PICTURES names a folder.
#pragma once

#include <cstdlib>
#include <string>

#include <zyk/platform/gdi/bitmaps/png.h>
#include <zyk/platform/vcl/graphics/bitmap.h>

namespace zyk::testing {

/// A width x height bitmap whose pixel (x, y) is `paint(x, y)`.
template <class Paint>
Owned<TBitmap> Picture(int width, int height, Paint paint) {
  Owned<TBitmap> bitmap(New<TBitmap>());
  bitmap->SetSize(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) bitmap->Canvas().SetPixels(x, y, paint(x, y));
  return bitmap;
}

/// A bitmap of one colour.
inline Owned<TBitmap> Solid(int width, int height, TColor color) {
  return Picture(width, height, [color](int, int) { return color; });
}

/// Saves the bitmap as NAME.png in the ZYK_PICTURES folder, when one is set.
void SavePicture(TBitmap& bitmap, const std::string& name);

}  // namespace zyk::testing
