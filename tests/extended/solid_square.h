// A solid square bitmap, the image the image-control tests put into their lists.
#pragma once

#include <zyk/platform/vcl/graphics/bitmap.h>

namespace zyk {

inline Owned<TBitmap> Square(int size, TColor color) {
  Owned<TBitmap> image(New<TBitmap>());
  image->SetSize(size, size);
  image->Canvas().Brush().SetColor(color);
  image->Canvas().FillRect(Rect(0, 0, size, size));
  return image;
}

}  // namespace zyk
