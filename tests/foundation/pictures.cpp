/*
 * Writes a bitmap as PNG, or quietly returns when the folder or the handle is missing.
 */
#include "pictures.h"

namespace zyk::testing {

void SavePicture(TBitmap& bitmap, const std::string& name) {
  const char* folder = std::getenv("ZYK_PICTURES");
  if (!folder || !*folder || !bitmap.Handle()) return;
  gdi::SaveBitmapPng(bitmap.Handle(), std::string(folder) + "/" + name + ".png");
}

}  // namespace zyk::testing
